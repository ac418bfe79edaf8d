/*
 * Tests of the SafeArray types. A bad index makes them return the neutral value of their kind
 * (false, empty string or 0) and append one line to an error log, instead of failing. The fixture
 * points the log folder at a temporary directory for each test and clears it afterwards. LogLines
 * reads the log back as Windows-1251 text whose lines each end with a lone CR. The last test
 * checks where the log goes when no folder is set.
 */
#include "core/text/Cp1251.h"
#include "core/model/DebugUnit.h"
#include "core/model/RangeError.h"
#include "tests/support/core/TemporaryHome.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DebugUnitTest : public ::testing::Test
{
protected:
    // Each test logs into its own empty temporary folder, so lines from one test never reach
    // another.
    void SetUp() override { SetErrorLogFolder(m_dir.path()); }
    // Clearing the folder lets code outside this fixture use the default log location again.
    void TearDown() override { SetErrorLogFolder({}); }

    // A missing log returns an empty list, so "nothing logged" and "log not written" look the same
    // here.
    QStringList LogLines() const
    {
        QFile file(ErrorLogPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        // Every log line must end with CR alone, with no LF anywhere in the file.
        EXPECT_FALSE(bytes.contains('\n'));
        EXPECT_TRUE(bytes.endsWith('\r'));
        QStringList lines = Cp1251ToUnicode(bytes).split(QLatin1Char('\r'));
        // Splitting on the final CR leaves one empty piece at the end, which is not a line.
        lines.removeLast();
        return lines;
    }

    QTemporaryDir m_dir;
};

} // namespace

// After SetSize(3), index 3 and index -1 each add one line. Each line names the index, the size,
// the array's comment and the method that was called.
TEST_F(DebugUnitTest, BadIndexesAnswerNeutrallyAndLogOneLineEach)
{
    SafeArrayBoolean answers(QStringLiteral("Ответы команды"));
    answers.SetSize(3);
    EXPECT_TRUE(answers.SetValue(2, true));
    EXPECT_TRUE(answers.GetValue(2));
    EXPECT_TRUE(LogLines().isEmpty());

    EXPECT_FALSE(answers.GetValue(3));
    EXPECT_FALSE(answers.SetValue(-1, true));
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("индекс 3, размер 3")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Ответы команды")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("GetValue")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("индекс -1, размер 3")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("SetValue")));
}

// The arrays are never sized here, so even index 0 is out of range. The three reads and one write
// give four lines, each starting with the type and method name. The third line is not checked.
TEST_F(DebugUnitTest, EveryKindHasItsNeutralValue)
{
    SafeArrayString names(QStringLiteral("names"));
    SafeArrayWord words(QStringLiteral("words"));
    SafeArrayInteger integers(QStringLiteral("integers"));
    EXPECT_EQ(names.GetValue(0), QString());
    EXPECT_EQ(words.GetValue(0), 0);
    EXPECT_EQ(integers.GetValue(5), 0);
    EXPECT_FALSE(integers.SetValue(0, 1));
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("SafeArrayString.GetValue")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("SafeArrayWord.GetValue")));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("SafeArrayInteger.SetValue")));
}

// Growing keeps the existing elements and fills the new ones with 0. Shrinking keeps the front. A
// negative size throws RangeError and leaves the size at 2. None of these resizes writes to the
// log.
TEST_F(DebugUnitTest, ResizeKeepsElements)
{
    SafeArrayInteger values(QStringLiteral("values"));
    values.SetSize(3);
    for (int i = 0; i < 3; ++i)
        values.SetValue(i, i + 10);
    values.SetSize(5);
    EXPECT_EQ(values.GetSize(), 5);
    EXPECT_EQ(values.GetValue(2), 12);
    EXPECT_EQ(values.GetValue(3), 0);
    EXPECT_EQ(values.GetValue(4), 0);
    values.SetSize(2);
    EXPECT_EQ(values.GetSize(), 2);
    EXPECT_EQ(values.GetValue(1), 11);
    EXPECT_THROW(values.SetSize(-1), RangeError);
    EXPECT_EQ(values.GetSize(), 2);
    EXPECT_TRUE(LogLines().isEmpty());
}

TEST_F(DebugUnitTest, CopiesAreIndependent)
{
    SafeArrayString names(QStringLiteral("Названия туров"));
    names.SetSize(2);
    names.SetValue(0, QStringLiteral("Первый"));
    // Without an argument the copy keeps the comment, and with one it takes the new comment. Both
    // copies hold their own elements, as the change through copy shows.
    auto copy = names.GetCopy();
    auto renamed = names.GetCopy(QStringLiteral("другой"));
    copy->SetValue(0, QStringLiteral("Изменён"));
    EXPECT_EQ(names.GetValue(0), QStringLiteral("Первый"));
    EXPECT_EQ(copy->GetComment(), QStringLiteral("Названия туров"));
    EXPECT_EQ(renamed->GetComment(), QStringLiteral("другой"));
    EXPECT_EQ(renamed->GetSize(), 2);
    EXPECT_EQ(renamed->GetValue(0), QStringLiteral("Первый"));
}

TEST_F(DebugUnitTest, AnUnwritableLogNeverStopsTheAccess)
{
    // A plain file where the log's folder should be: the folder cannot be made.
    QFile blocker(m_dir.filePath(QStringLiteral("Ravo")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SafeArrayWord words(QStringLiteral("words"));
    EXPECT_EQ(words.GetValue(7), 0);
    EXPECT_FALSE(words.SetValue(7, 1));
    EXPECT_TRUE(LogLines().isEmpty());
}

// Without a folder set, the log is expected under the temporary home's data folder, in
// Ravo/ravo_errors.log. Setting a folder replaces only the part before Ravo. The reset at the end
// puts the default back.
TEST(DebugUnitFolderTest, LogFollowsXdgDataHome)
{
    const TTemporaryHome home;
    ASSERT_TRUE(home.IsValid());
    EXPECT_EQ(ErrorLogPath(), home.Root() + QStringLiteral("/data/Ravo/ravo_errors.log"));
    SetErrorLogFolder(QStringLiteral("/elsewhere"));
    EXPECT_EQ(ErrorLogPath(), QStringLiteral("/elsewhere/Ravo/ravo_errors.log"));
    SetErrorLogFolder({});
}
