/*
 * Prints Qt texts in quotes for GoogleTest; byte arrays are percent-encoded but for alphanumerics
 * and the listed punctuation.
 */
#include "tests/support/core/QtPrinters.h"

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << '"' << bytes.toPercentEncoding(" ;=&:/,.\"'()-_").toStdString() << '"';
}
