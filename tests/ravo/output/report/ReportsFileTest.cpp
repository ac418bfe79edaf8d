/*
 * Tests the reports file and its built-in reports. Each default report must run through
 * GenerateReport on a small counted game and give some output. A file that is missing loads the
 * defaults, and a saved list, with awkward names and formats of several lines, must read back
 * field for field. A file that fails to load leaves the list empty and is flagged as unreadable;
 * the first Save then moves it to a numbered ".unreadable" name before writing, leaving any
 * earlier moved file alone.
 */
#include "ravo/output/report/ReportLines.h"
#include "ravo/output/report/ReportScript.h"
#include "ravo/output/report/ReportsFile.h"

#include "tests/support/core/FileBytes.h"
#include "tests/support/core/TestGames.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Ravo;

namespace {

// Every built-in report runs on a counted game.
TEST(ReportsFileTest, DefaultReportsRun)
{
    // Two teams on one three-question tour, counted before any report runs.
    auto game = MakeGame({3}, {QStringLiteral("110"), QStringLiteral("011")});
    game->CountResult(0, 0, false, false);
    const std::vector<report_item> reports = TReportsFile::DefaultReports();
    // At least three defaults are expected, and each run is traced by its report name.
    ASSERT_GE(reports.size(), 3u);
    for (const report_item &report : reports) {
        SCOPED_TRACE(report.m_name.toStdString());
        QString result;
        QString error;
        EXPECT_TRUE(GenerateReport(*game, report.m_format, 0, result, error, 0)) << error.toStdString();
        EXPECT_FALSE(result.isEmpty());
    }
}

TEST(ReportsFileTest, MissingFileGivesDefaultsAndSavedReportsReadBack)
{
    QTemporaryDir folder;
    // The folder is new and empty, so Load finds no file and falls back to the defaults.
    const QString path = folder.filePath(TReportsFile::FileName);
    TReportsFile file(path);
    std::vector<report_item> reports;
    ASSERT_TRUE(file.Load(reports));
    EXPECT_EQ(reports.size(), TReportsFile::DefaultReports().size());

    // The name holds the characters that the file's element markup must escape, and the format
    // joins two lines with a carriage return and keeps leading spaces, so the round trip must keep
    // both as they are.
    reports.push_back({QStringLiteral("Мой <отчет> & \"его\" имя"),
                       JoinLines({QStringLiteral("\"a%NL%\""), QStringLiteral("  C(T,0,0,\"%TEAM%\")")})});
    ASSERT_TRUE(file.Save(reports));
    std::vector<report_item> read;
    // A fresh TReportsFile reads the saved file, so only what was written to disk is compared.
    ASSERT_TRUE(TReportsFile(path).Load(read));
    ASSERT_EQ(read.size(), reports.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].m_name, reports[i].m_name);
        EXPECT_EQ(read[i].m_format, reports[i].m_format);
    }
}

// An unreadable file is never written over: the first save moves it aside, numbered when an
// earlier one is there already.
TEST(ReportsFileTest, UnreadableFileIsMovedAsideBeforeTheFirstSave)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(TReportsFile::FileName);
    // The text stops inside a Report element, so it cannot be read as a whole file.
    const QByteArray broken("<RavoReports><Report Name=\"a\"");
    ASSERT_TRUE(WriteFileBytes(path, broken));
    // The plain ".unreadable" name is already taken, which pushes the move below to
    // ".unreadable1".
    ASSERT_TRUE(WriteFileBytes(path + QStringLiteral(".unreadable"), "older"));
    TReportsFile file(path);
    std::vector<report_item> reports;
    // Unlike a missing file, a broken one gives no defaults: Load fails and the list stays empty.
    EXPECT_FALSE(file.Load(reports));
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(file.HoldsUnreadable());

    reports.push_back({QStringLiteral("Новый"), QStringLiteral("\"x\"")});
    // The broken bytes must survive the save unchanged under the moved name, and the older file
    // must not be touched.
    ASSERT_TRUE(file.Save(reports));
    EXPECT_FALSE(file.HoldsUnreadable());
    EXPECT_EQ(file.MovedAside(), path + QStringLiteral(".unreadable1"));
    EXPECT_EQ(ReadFileBytes(file.MovedAside()), broken);
    EXPECT_EQ(ReadFileBytes(path + QStringLiteral(".unreadable")), QByteArray("older"));
    std::vector<report_item> read;
    ASSERT_TRUE(TReportsFile(path).Load(read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].m_name, QStringLiteral("Новый"));
}

} // namespace
