/*
 * Checks reading and writing of automation dates under several desktop locales. Each TLocaleDates
 * entry lists texts that must read as a given day, texts that must be refused, and days that must
 * be written as a given text. The test switches the default locale to each entry in turn, reads
 * every text, and writes each day through its OLE day number before reading the written text back.
 * A written day must read back as itself. The day kept as the no-date marker must read as nothing
 * and write as an empty text.
 */
#include "ravo/automation/AutomationDate.h"

#include "core/model/RavoBaseUnit.h"
#include "tests/support/core/DefaultLocale.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Ravo;

namespace {

struct TLocaleDates
{
    QLocale locale;
    // Each pair is a text and the day it must read as; padding with leading zeros and blanks
    // around the text are both allowed.
    std::vector<std::pair<const char *, QDate>> read;
    // Texts that must give no date: the no-date day itself, impossible days or months, malformed
    // numbers, and another locale's form.
    std::vector<const char *> refused;
    // Each pair is a day and its exact written text. Russian pads the day and month, as in
    // 01.02.2026, while the US form does not, as in 3/9/2024.
    std::vector<std::pair<QDate, const char *>> written;
};

// The test treats this day as the one that stands for a game without a date, so it appears in
// every locale's refused list.
const QDate kNoDate(1899, 12, 30);

std::vector<TLocaleDates> LocaleDates()
{
    return {
        {QLocale(QLocale::Russian, QLocale::Russia),
         {{"1.2.2026", {2026, 2, 1}}, {"01.2.2026", {2026, 2, 1}}, {"1.02.2026", {2026, 2, 1}},
          {"01.02.2026", {2026, 2, 1}}, {"1.2.26", {2026, 2, 1}}, {" 9.3.2024 ", {2024, 3, 9}},
          {"2024-03-09", {2024, 3, 9}}, {"31.12.9999", {9999, 12, 31}}, {"31.12.1899", {1899, 12, 31}}},
         {"30.12.1899", "1899-12-30", "32.1.2026", "1.13.2026", "1..2026", "123.1.2026", "1.2", "3/9/2024"},
         {{{2026, 2, 1}, "01.02.2026"}, {{9999, 12, 31}, "31.12.9999"}, {{100, 1, 1}, "01.01.0100"}}},
        {QLocale(QLocale::English, QLocale::UnitedKingdom),
         {{"3/9/2024", {2024, 9, 3}}, {"03/09/2024", {2024, 9, 3}}, {"3/09/24", {2024, 9, 3}},
          {"31/12/9999", {9999, 12, 31}}},
         {"30/12/1899", "1899-12-30", "12/31/2024", "3.9.2024"},
         {{{2024, 9, 3}, "03/09/2024"}, {{9999, 12, 31}, "31/12/9999"}}},
        {QLocale(QLocale::English, QLocale::UnitedStates),
         {{"3/9/2024", {2024, 3, 9}}, {"03/09/2024", {2024, 3, 9}}, {"3/9/24", {2024, 3, 9}},
          {"12/31/99", {1999, 12, 31}}, {"12/31/9999", {9999, 12, 31}}},
         {"12/30/1899", "1899-12-30", "31/12/2024", "13/1/2024"},
         {{{2024, 3, 9}, "3/9/2024"}, {{9999, 12, 31}, "12/31/9999"}, {{1999, 12, 31}, "12/31/1999"}}},
    };
}

} // namespace

// Under every desktop language a day or month may have one digit, the day that stands for a game
// without a date is no date a client can give, and every date a client is given reads back as
// itself: its year has four digits where the short date has two.
TEST(AutomationDateTest, DatesAreReadWithOneOrTwoDigitsAndWrittenWithFourDigitYears)
{
    // Starts from the C locale; each entry below replaces it with Set.
    TDefaultLocale locale(QLocale::c());
    for (const TLocaleDates &l : LocaleDates()) {
        SCOPED_TRACE(l.locale.name().toStdString());
        locale.Set(l.locale);
        for (const auto &[text, day] : l.read) {
            SCOPED_TRACE(text);
            // For example, under the Russian locale "1.2.26" reads as 1 February 2026, with the
            // two-digit year taken as this century's.
            EXPECT_EQ(ReadAutomationDate(QString::fromLatin1(text)), std::optional<QDate>(day));
        }
        for (const char *text : l.refused)
            EXPECT_EQ(ReadAutomationDate(QString::fromLatin1(text)), std::nullopt) << text;
        for (const auto &[day, text] : l.written) {
            SCOPED_TRACE(text);
            // The day goes through its OLE day number because AutomationDateText takes that number
            // rather than a QDate.
            const QString written = AutomationDateText(DateToOleDay(day));
            EXPECT_EQ(written, QString::fromLatin1(text));
            // Reading the written text back must give the same day, so the year written has four
            // digits even where the short date has two.
            EXPECT_EQ(ReadAutomationDate(written), std::optional<QDate>(day));
        }
        // The no-date day is written as an empty text under every locale.
        EXPECT_TRUE(AutomationDateText(DateToOleDay(kNoDate)).isEmpty());
    }
}
