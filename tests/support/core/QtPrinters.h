#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>

// Readable Qt texts in GoogleTest's failure messages (instead of dumps of 2-byte objects).
void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);
