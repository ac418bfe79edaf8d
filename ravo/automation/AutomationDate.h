#pragma once

// Dates as an automation client writes them: the locale's short date with a one- or two-digit
// day and month and a two- or four-digit year, or ISO yyyy-MM-dd. A two-digit year is read the
// same under every locale: 00–49 are 2000–2049, 50–99 are 1950–1999. Only dates a game file can
// hold are taken, and not the day that stands for a game without a date.

#include <QDate>
#include <QString>

#include <optional>

namespace Ravo {

std::optional<QDate> ReadAutomationDate(const QString &text);

// A game's date as a client is given it: the locale's short date with a four-digit year, so that
// every date reads back as itself; empty for a game without a date.
QString AutomationDateText(double day);

} // namespace Ravo
