#pragma once

// Dates as an automation client writes them: the locale's short date, the same with a four-digit
// year, or ISO yyyy-MM-dd. Only dates a game file can hold are taken.

#include <QDate>
#include <QString>

#include <optional>

std::optional<QDate> ReadAutomationDate(const QString &text);
