/*
 * Checks a store that keeps team suggestion records in an XML file at the path given to its
 * constructor. Each test gets a fresh temporary directory and reads or writes the raw file bytes
 * through the fixture helpers. It then builds one or more stores on that same path, so a later
 * store sees what an earlier one left when it went out of scope. The tests cover how records are
 * keyed and looked up, that a save and reload give identical records and bytes, which foreign or
 * repeated elements a load accepts, and that a file that failed to load or did not change keeps
 * its bytes.
 */
#include "core/settings/TSuggestRavoData.h"

#include "core/model/RavoConstants.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TSuggestRavoDataTest : public ::testing::Test
{
protected:
    // Every test uses the same file name, but inside its own temporary directory, so no file
    // carries over between tests.
    QString path() const { return dir.filePath(QStringLiteral("suggest.xml")); }

    // An ASSERT inside this void helper only returns from the helper; the test goes on with
    // whatever the file holds.
    void writeFile(const QByteArray &bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray fileBytes() const
    {
        QFile file(path());
        // A file that cannot be opened reads as an empty array, so a missing file compares equal
        // to empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

} // namespace

// Records are keyed by name plus town. The third call matches the first and replaces it, and calls
// with an empty town or an empty name add nothing, which leaves Минск at index 0 and Гомель at
// index 1.
TEST_F(TSuggestRavoDataTest, TeamsAreKeptByNameAndTownAndFoundByTheirStart)
{
    TSuggestRavoData store(path());
    store.AddTeam(QStringLiteral("Знатоки"), QStringLiteral("Минск"), QStringLiteral("Иванов"),
                  QStringLiteral("Петров"), QStringLiteral("101"));
    store.AddTeam(QStringLiteral("Знатоки"), QStringLiteral("Гомель"), QStringLiteral("Сидоров"),
                  QString(), QString());
    store.AddTeam(QStringLiteral("Знатоки"), QStringLiteral("Минск"), QStringLiteral("Смирнов"),
                  QString(), QString());
    store.AddTeam(QStringLiteral("Без города"), QString(), QStringLiteral("x"), QString(), QString());
    store.AddTeam(QString(), QStringLiteral("Брест"), QStringLiteral("x"), QString(), QString());

    ASSERT_EQ(store.Teams().size(), 2);
    EXPECT_EQ(store.IndexOfTeam(QStringLiteral("Знатоки"), QStringLiteral("Гомель")), 1);
    EXPECT_EQ(store.IndexOfTeam(QStringLiteral("Знатоки"), QStringLiteral("Брест")), -1);
    // An update overwrites every field, empty ones too.
    EXPECT_EQ(store.FindTeamCaptain(QStringLiteral("Знатоки"), QStringLiteral("Минск")), QStringLiteral("Смирнов"));
    // The "101" id was replaced by the update's empty string.
    EXPECT_EQ(store.FindTeamId(QStringLiteral("Знатоки"), QStringLiteral("Минск")), QString());

    // Lookups return the first stored value that starts with the prefix; matching is
    // case-sensitive, and an empty prefix finds nothing.
    EXPECT_EQ(store.FindTeamName(QStringLiteral("Зна")), QStringLiteral("Знатоки"));
    EXPECT_EQ(store.FindTeamName(QStringLiteral("зна")), QString());
    EXPECT_EQ(store.FindTeamName(QString()), QString());
    EXPECT_EQ(store.FindTown(QStringLiteral("Г")), QStringLiteral("Гомель"));
    // "Смирнов" is found and "Петров" is not, because the update replaced the captain and cleared
    // the trainer.
    EXPECT_EQ(store.FindCaptain(QStringLiteral("С")), QStringLiteral("Смирнов"));
    EXPECT_EQ(store.FindTrainer(QStringLiteral("П")), QString());
    // The town of the first record with this name, which is the Минск record at index 0.
    EXPECT_EQ(store.FindTeamTown(QStringLiteral("Знатоки")), QStringLiteral("Минск"));

    store.AddTeam(QStringLiteral("Эрудит"), QStringLiteral("Брест"), QStringLiteral("Орлов"),
                  QStringLiteral("Волков"), QStringLiteral("7"));
    EXPECT_EQ(store.FindTeamTrainer(QStringLiteral("Эрудит"), QStringLiteral("Брест"), QStringLiteral("Орлов")),
              QStringLiteral("Волков"));
    // The trainer needs an exact match of name, town and captain; "Орлова" starts with the
    // captain's name but finds nothing.
    EXPECT_EQ(store.FindTeamTrainer(QStringLiteral("Эрудит"), QStringLiteral("Брест"), QStringLiteral("Орлова")),
              QString());
}

// The names mix XML special characters, non-Latin letters and empty fields, to check that escaping
// survives a save and a load.
TEST_F(TSuggestRavoDataTest, FileReadsBackIntoTheSameRecords)
{
    QList<TTeamStoredData> written;
    {
        TSuggestRavoData store(path());
        store.AddTeam(QStringLiteral("Ёж & <Ко>"), QStringLiteral("Київ"), QStringLiteral("Ŝ"),
                      QString(), QStringLiteral("12"));
        store.AddTeam(QStringLiteral("Team 2"), QStringLiteral("Riga"), QString(), QStringLiteral("T"),
                      QString());
        written = store.Teams();
    }
    // The saved file must grant no read permission to group or others.
    EXPECT_EQ(QFile::permissions(path()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    const QByteArray bytes = fileBytes();
    {
        TSuggestRavoData store(path());
        EXPECT_EQ(store.Teams(), written);
    }
    // Loading and dropping an unchanged store must leave the file byte for byte as it was.
    EXPECT_EQ(fileBytes(), bytes);
}

TEST_F(TSuggestRavoDataTest, OlderIdChildrenAndForeignElementsAreRead)
{
    // Team A has an id attribute and several id children. Only children named
    // RavoConstants::kIdKey count and the last one wins, giving "4". The foreign element is
    // skipped even though it has a name and a town.
    writeFile(K_XMLParser::encode_file_text(
        QStringLiteral("<teams><team name=\"A\" town=\"B\" id=\"1\">"
                       "<id name=\"%1\" id=\"2\"/><id name=\"other\" id=\"3\"/><id name=\"%1\" id=\"4\"/>"
                       "</team><other name=\"X\" town=\"Y\"/><team name=\"C\"/></teams>")
            .arg(RavoConstants::kIdKey)));
    TSuggestRavoData store(path());
    ASSERT_EQ(store.Teams().size(), 2);
    EXPECT_EQ(store.Teams()[0].m_id, QStringLiteral("4"));
    // A loaded team without a town is kept with an empty town, although AddTeam rejects such a
    // record.
    EXPECT_EQ(store.Teams()[1].m_town, QString());
}

TEST_F(TSuggestRavoDataTest, FileThatFailedToLoadIsNeverOverwritten)
{
    // Truncated XML cannot be parsed, so the load fails.
    const QByteArray broken = K_XMLParser::encode_file_text(QStringLiteral("<teams><team name=\"A\""));
    writeFile(broken);
    {
        TSuggestRavoData store(path());
        EXPECT_TRUE(store.Teams().isEmpty());
        store.AddTeam(QStringLiteral("N"), QStringLiteral("T"), QString(), QString(), QString());
        // After a failed load, saving reports false even with a new record, and dropping the store
        // does not write either.
        EXPECT_FALSE(store.StoreData());
    }
    EXPECT_EQ(fileBytes(), broken);

    // A store that did not change leaves its file alone.
    const QByteArray foreign = K_XMLParser::encode_file_text(QStringLiteral("<x>\t<team name=\"A\" town=\"B\"/></x>"));
    writeFile(foreign);
    {
        TSuggestRavoData store(path());
        store.AddTeam(QStringLiteral("A"), QStringLiteral("B"), QString(), QString(), QString());
    }
    EXPECT_EQ(fileBytes(), foreign);
}
