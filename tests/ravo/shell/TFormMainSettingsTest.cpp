/*
 * Checks that the main window reads its settings file at start and writes it back at close. The
 * cases cover first-start defaults, switches carried to the next start, and old, mistyped,
 * out-of-range or differently cased entries being corrected. They also cover an overfull file
 * being trimmed, and style, geometry and the teams buffer being stored, restored or reset. Each
 * test seeds or inspects the files through its own TKelSettings or TSuggestRavoData, then starts
 * the window through Start or Restart. Close must succeed before a file is reread, because the
 * assertions check what the close wrote.
 */
#include "tests/ravo/support/MainWindowFixture.h"

#include "core/model/RavoWWWUnit.h"
#include "core/settings/TKelSettings.h"
#include "core/settings/TSuggestRavoData.h"
#include "gui/frame/WindowGeometry.h"
#include "platform/StyleTable.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TRibbon.h"
#include "ravo/shell/TTimerForm.h"
#include "tests/support/gui/ModalScript.h"

#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QFileInfo>
#include <QMenu>

#include <sys/stat.h>

using namespace Ravo;

using namespace RavoKeys;

namespace {

// Helpers that reach the files behind the window's back, so a test can set what a start reads and
// inspect what a close wrote.
class TFormMainSettingsTest : public MainWindowFixture
{
protected:
    QString SettingsFile() const { return ConfigFolder() + QStringLiteral("settings.xml"); }
    // Window geometry lives in a file of its own beside settings.xml, named by WindowGeometry.
    QString GeometryFile() const { return ConfigFolder() + WindowGeometry::FileName; }

    // The settings file as the next start reads it.
    std::unique_ptr<TKelSettings> ReadSettingsFile() const
    {
        // A fresh store, separate from the window's, so the test sees only what reached the disk.
        auto settings = std::make_unique<TKelSettings>();
        settings->SetFileName(SettingsFile());
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions returning void.
        EXPECT_TRUE(settings->ReadParametersList());
        return settings;
    }
    void WriteSettingsFile(const std::function<void(TKelSettings &)> &fill) const
    {
        // On a first start the configuration folder may not exist yet, and writing would fail
        // without it.
        QDir().mkpath(ConfigFolder());
        TKelSettings settings;
        settings.SetFileName(SettingsFile());
        fill(settings);
        ASSERT_TRUE(settings.WriteParametersList());
    }
};

// Returns only the permission bits. The stat result is not checked, so a missing file gives 0 from
// the zeroed info, and a 0600 comparison then fails.
mode_t FileMode(const QString &path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

} // namespace

TEST_F(TFormMainSettingsTest, FirstStartWritesEveryDefaultReadableByTheUserOnly)
{
    TFormMain &window = Start();
    EXPECT_EQ(window.PathConfig, ConfigFolder());
    EXPECT_EQ(window.size(), QSize(WindowGeometry::DefaultWidth, WindowGeometry::DefaultHeight));
    ASSERT_TRUE(Close());

    const auto settings = ReadSettingsFile();
    // Asking with the opposite of the default means an unwritten key would return the wrong value,
    // so a pass proves the key was written.
    for (const TBoundKey &bound : BoundKeys())
        EXPECT_EQ(settings->GetBoolParameter(bound.key, !bound.defaultValue), bound.defaultValue)
            << bound.key.toStdString();
    for (const TDefaultKey &key : DefaultKeys(window.PathMain)) {
        ASSERT_TRUE(settings->ParameterExists(key.key)) << key.key.toStdString();
        // Each default is read back with the getter of its own variant type.
        if (key.defaultValue.typeId() == QMetaType::Bool)
            EXPECT_EQ(settings->GetBoolParameter(key.key), key.defaultValue.toBool()) << key.key.toStdString();
        else if (key.defaultValue.typeId() == QMetaType::Int)
            EXPECT_EQ(settings->GetIntParameter(key.key), key.defaultValue.toInt()) << key.key.toStdString();
        else
            EXPECT_EQ(settings->GetStrParameter(key.key), key.defaultValue.toString()) << key.key.toStdString();
    }
    // Spot checks of single defaults: rating type 1, style 10, the second championship points
    // value 6, and the warning sound under PathMain.
    EXPECT_EQ(settings->GetIntParameter(RatingType), 1);
    EXPECT_EQ(settings->GetIntParameter(StyleIndex), 10);
    EXPECT_EQ(settings->GetIntParameter(Numbered(ChampPoints, 2)), 6);
    EXPECT_EQ(settings->GetStrParameter(WarnSoundFile), window.PathMain + DefaultWarnSound);
    // 0600 is read and write for the owner only, with nothing for group or others.
    EXPECT_EQ(FileMode(SettingsFile()), 0600u);
    EXPECT_EQ(FileMode(GeometryFile()), 0600u);
}

TEST_F(TFormMainSettingsTest, ASwitchToggledBeforeCloseIsWhatTheNextStartShows)
{
    TFormMain &window = Start();
    EXPECT_FALSE(window.Actions().ActOutCapt->isChecked());
    EXPECT_TRUE(window.Actions().ActOutTown->isChecked());
    window.Actions().ActOutCapt->trigger();
    window.Actions().ActOutTown->trigger();
    ASSERT_TRUE(Close());
    const auto settings = ReadSettingsFile();
    EXPECT_TRUE(settings->GetBoolParameter(ShowCaptain));
    EXPECT_FALSE(settings->GetBoolParameter(ShowTown));

    TFormMain &again = Restart();
    EXPECT_TRUE(again.Actions().ActOutCapt->isChecked());
    EXPECT_FALSE(again.Actions().ActOutTown->isChecked());
}

TEST_F(TFormMainSettingsTest, OldZeroRatingFlagBecomesTheRatingTypeAndIsRemoved)
{
    // flag is the old ZeroRatingFlag, and ratingTypeStored says whether a RatingType of 2 is also
    // in the file. The flag alone decides the outcome: {false, true} gives 0 and {true, true}
    // gives 1, and the stored 2 is never kept.
    struct Case
    {
        bool flag;
        bool ratingTypeStored;
        int expected;
    };
    for (const Case &c : {Case{true, false, 1}, Case{false, false, 0}, Case{false, true, 0}, Case{true, true, 1}}) {
        WriteSettingsFile([&](TKelSettings &s) {
            if (c.ratingTypeStored)
                s.AddIntParameter(RatingType, 2);
            s.AddBoolParameter(ZeroRatingFlag, c.flag);
        });
        // Restart reads the file that was just written.
        TFormMain &window = Restart();
        EXPECT_EQ(window.Settings().GetIntParameter(RatingType), c.expected) << c.flag << c.ratingTypeStored;
        EXPECT_FALSE(window.Settings().ParameterExists(ZeroRatingFlag));
        EXPECT_EQ(window.Ribbon().RatingComboBox->currentIndex(), c.expected);
        ASSERT_TRUE(Close());
        // The old flag is dropped from the file written at the close too, not only from the live
        // settings.
        EXPECT_FALSE(ReadSettingsFile()->ParameterExists(ZeroRatingFlag));
    }
}

// A hand-edited file held the timer's seconds and a switch as texts: the timer showed "00", its
// dialog's OK changed nothing and the choices never reached the file.
TEST_F(TFormMainSettingsTest, AKnownKeyOfAnotherTypeTakesItsDefaultAndIsWrittenBackWithItsOwnType)
{
    // The timer seconds and ShowTown are stored as strings, and WarnSoundOn as an integer. An
    // unknown key is added to show that foreign entries survive untouched.
    WriteSettingsFile([](TKelSettings &s) {
        s.AddStrParameter(Numbered(TimerTime, 1), QStringLiteral("45"));
        s.AddStrParameter(ShowTown, QStringLiteral("0"));
        s.AddIntParameter(WarnSoundOn, 1);
        s.AddStrParameter(QStringLiteral("OtherProgramsKey"), QStringLiteral("kept"));
    });
    TFormMain &window = Start();
    // The "45" stored as text is not taken, so the timer's default of 60 shows.
    EXPECT_EQ(window.Ribbon().TimerLabel->text(), QStringLiteral("60"));
    // ShowTown's "0" as text is ignored as well, so the switch keeps its default of on.
    EXPECT_TRUE(window.Actions().ActOutTown->isChecked());
    window.Actions().ActOutTown->trigger();
    // The script is registered before the dialog opens and runs once it becomes modal.
    WhenModal<TTimerForm>([](TTimerForm &form) {
        EXPECT_EQ(form.EnterAllTime->text(), QStringLiteral("60"));
        EXPECT_TRUE(form.CheckWar->isChecked());
        form.EnterAllTime->selectAll();
        QTest::keyClicks(form.EnterAllTime, QStringLiteral("50"));
        QPushButton *ok = nullptr;
        // The OK button is found by its caption, and the last match wins.
        for (QPushButton *button : form.findChildren<QPushButton *>())
            ok = button->text() == QStringLiteral("ОК") ? button : ok;
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    window.Actions().ActTimerSett->trigger();
    EXPECT_EQ(window.Ribbon().TimerLabel->text(), QStringLiteral("50"));
    ASSERT_TRUE(Close());

    const auto settings = ReadSettingsFile();
    // After the dialog's change the close writes the seconds back as an integer, replacing the
    // string.
    EXPECT_EQ(settings->GetParameterType(Numbered(TimerTime, 1)), kParamInteger);
    EXPECT_EQ(settings->GetIntParameter(Numbered(TimerTime, 1)), 50);
    EXPECT_EQ(settings->GetParameterType(ShowTown), kParamBoolean);
    EXPECT_FALSE(settings->GetBoolParameter(ShowTown, true));
    EXPECT_TRUE(settings->GetBoolParameter(WarnSoundOn));
    EXPECT_EQ(settings->GetStrParameter(QStringLiteral("OtherProgramsKey")), QStringLiteral("kept"));
}

// A file of 5,000 parameters of no use to the program filled the store, so the program's own
// keys could never be added, nor written.
TEST_F(TFormMainSettingsTest, AFileFullOfUnknownParametersMakesRoomForTheProgramsKeys)
{
    WriteSettingsFile([](TKelSettings &s) {
        s.AddIntParameter(Numbered(TimerTime, 2), 40);
        for (int i = 0; s.Count() < TKelSettings::kMaxParameters; ++i)
            s.AddStrParameter(QStringLiteral("Unknown%1").arg(i), QStringLiteral("x"));
    });
    TFormMain &window = Start();
    window.Actions().ActOutCapt->trigger();
    ASSERT_TRUE(Close());

    const auto settings = ReadSettingsFile();
    // The store stays within its cap even after the program's own keys are added, so some unknown
    // entries had to go.
    EXPECT_LE(settings->Count(), TKelSettings::kMaxParameters);
    for (const TBoundKey &bound : BoundKeys())
        EXPECT_EQ(settings->GetParameterType(bound.key), kParamBoolean) << bound.key.toStdString();
    for (const TDefaultKey &key : DefaultKeys(window.PathMain))
        EXPECT_TRUE(settings->ParameterExists(key.key)) << key.key.toStdString();
    EXPECT_TRUE(settings->GetBoolParameter(ShowCaptain));
    // A real value placed before the filler is kept.
    EXPECT_EQ(settings->GetIntParameter(Numbered(TimerTime, 2)), 40);
    // The unknown parameters that still fit stay, the first ones first.
    EXPECT_TRUE(settings->ParameterExists(QStringLiteral("Unknown0")));
    // If the cap is 5,000 as the test's comment says, TimerTime2 takes one slot and the filler
    // runs Unknown0 to Unknown4998. The last filler key is therefore the one dropped, so trimming
    // takes from the end.
    EXPECT_FALSE(settings->ParameterExists(QStringLiteral("Unknown4998")));
}

TEST_F(TFormMainSettingsTest, StoredStyleIsAppliedAtStartAndTheStyleMenuStoresItsChoice)
{
    WriteSettingsFile([](TKelSettings &s) { s.AddIntParameter(StyleIndex, 3); });
    TFormMain &window = Start();
    EXPECT_EQ(window.StylerIndex(), 3);
    EXPECT_TRUE(window.Ribbon().StyleItems().at(3)->isChecked());
    // A style item stores its choice in the settings at once, before any close.
    window.Ribbon().StyleItems().at(12)->trigger();
    EXPECT_EQ(window.Settings().GetIntParameter(StyleIndex), 12);
    ASSERT_TRUE(Close());
    EXPECT_EQ(ReadSettingsFile()->GetIntParameter(StyleIndex), 12);

    // A style past the last is the default style, its item checked.
    WriteSettingsFile([](TKelSettings &s) { s.AddIntParameter(StyleIndex, 40); });
    TFormMain &outOfRange = Restart();
    // 40 lies past the style table, so the default index is used instead.
    EXPECT_EQ(outOfRange.StylerIndex(), RavoPlatform::DefaultStyleIndex);
    EXPECT_TRUE(outOfRange.Ribbon().StyleItems().at(RavoPlatform::DefaultStyleIndex)->isChecked());
}

// A hand-edited file held the timer's seconds as -5: the timer showed "00" and Start went straight
// into the writing period. Every number outside what its key may hold takes its default; the ends
// of each range are kept.
TEST_F(TFormMainSettingsTest, ANumberOutsideItsKeysRangeTakesItsDefaultAndTheEndsAreKept)
{
    // Each row gives a stored value and the value a start must load. For example, TimerTime2 at
    // 65536 falls back to 30 while TimerWarn2 at 65535 is kept, and TimerTime3 at 0 is kept as a
    // lower end.
    const struct
    {
        QString key;
        int stored;
        int loaded;
    } cases[] = {
        {Numbered(TimerTime, 1), -5, 60},       {Numbered(TimerWarn, 1), -1, 10},
        {Numbered(TimerTime, 2), 65536, 30},    {Numbered(TimerWarn, 2), 65535, 65535},
        {Numbered(TimerTime, 3), 0, 0},         {Numbered(TimerWarn, 3), -2147483647 - 1, 5},
        {TimerWriteTime, 2147483647, 10},       {RatingType, 3, 1},
        {StyleIndex, -1, 10},                   {PlaceMode, 2, 2},
        {ResultsPerPage, 9, 15},                {ChampGames, 0, 2},
        {Numbered(ChampPoints, 1), -4, 10},     {Numbered(ChampPoints, 2), 10000, 6},
        {Numbered(ChampPoints, 3), 9999, 9999},
    };
    WriteSettingsFile([&](TKelSettings &s) {
        for (const auto &c : cases)
            s.AddIntParameter(c.key, c.stored);
    });
    TFormMain &window = Start();
    for (const auto &c : cases)
        EXPECT_EQ(window.Settings().GetIntParameter(c.key, 12345), c.loaded) << c.key.toStdString() << " " << c.stored;
    // The corrected TimerTime1 of 60 is what the ribbon's timer shows.
    EXPECT_EQ(window.Ribbon().TimerLabel->text(), QStringLiteral("60"));
    // RatingType 3 is out of range, so the combo box shows the default 1.
    EXPECT_EQ(window.Ribbon().RatingComboBox->currentIndex(), 1);
    ASSERT_TRUE(Close());
    const auto settings = ReadSettingsFile();
    for (const auto &c : cases)
        EXPECT_EQ(settings->GetIntParameter(c.key, 12345), c.loaded) << c.key.toStdString();
}

// A key typed by hand in lower case is the program's key: its value is taken, and the next file
// holds the key once, as it was spelled.
TEST_F(TFormMainSettingsTest, AKeyWrittenInAnotherCaseIsTheProgramsKey)
{
    WriteSettingsFile([](TKelSettings &s) { s.AddIntParameter(QStringLiteral("TimerTime1"), 45); });
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds names as UTF-16, two bytes per character. The test works on the raw bytes to
    // replace the upper-case form of the name the file holds (10 characters, 20 bytes) with
    // "timertime1", since TKelSettings would not write that spelling itself.
    QByteArray bytes = file.readAll();
    file.close();
    const QString upper = Numbered(TimerTime, 1).toUpper();
    bytes.replace(QByteArray(reinterpret_cast<const char *>(upper.utf16()), upper.size() * 2),
                  QByteArray(reinterpret_cast<const char *>(u"timertime1"), 20));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    TFormMain &window = Start();
    EXPECT_EQ(window.Ribbon().TimerLabel->text(), QStringLiteral("45"));
    ASSERT_TRUE(Close());
    const auto settings = ReadSettingsFile();
    int found = 0;
    // Counts names equal to the key when case is ignored. Exactly one means no duplicate was added
    // beside the hand-typed key.
    for (int i = 0; i < settings->Count(); ++i)
        found += settings->GetParameterName(i).toUpper() == upper;
    EXPECT_EQ(found, 1);
    // The Count guard avoids asking for index 0 of an empty store. The first entry keeps the
    // hand-typed spelling.
    EXPECT_EQ(settings->GetParameterName(settings->Count() > 0 ? 0 : -1), QStringLiteral("timertime1"));
    // A lookup by the upper-case name still finds the value, so lookups ignore case.
    EXPECT_EQ(settings->GetIntParameter(upper), 45);
}

// Separators part the looks' families, and one more sets the wide highlight apart.
TEST_F(TFormMainSettingsTest, TheStyleMenuPartsTheFamiliesOfLooks)
{
    TFormMain &window = Start();
    QStringList entries;
    // Separators are written as "-", and texts are cut to 14 characters so long style names
    // compare by their prefix.
    for (QAction *entry : window.Ribbon().StyleMenu()->actions())
        entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text().left(14));
    EXPECT_EQ(entries.join(QLatin1Char('|')),
              QStringLiteral("MS Windows XP|MS Windows Vis|MS Windows 7|-|Terminal|-|MS Office 2003|MS Office 2003|"
                             "MS Office 2003|MS Office 2003|-|MS Office 2007|MS Office 2007|MS Office 2007|-|"
                             "MS Office 2010|MS Office 2010|MS Office 2010|-|")
                  + window.Actions().ActWideHilight->text().left(14));
}

TEST_F(TFormMainSettingsTest, GeometryIsStoredAtCloseRestoredAtStartAndReset)
{
    TFormMain &window = Start();
    // The geometry set here is stored to the geometry file by the close.
    window.setGeometry(30, 40, 700, 500);
    ASSERT_TRUE(Close());
    TFormMain &again = Restart();
    EXPECT_EQ(again.size(), QSize(700, 500));
    EXPECT_EQ(again.pos(), QPoint(30, 40));

    // Resetting deletes the geometry file at once and reports this in one message.
    again.Actions().ActResetSettWindows->trigger();
    EXPECT_FALSE(QFileInfo::exists(GeometryFile()));
    EXPECT_EQ(m_prompter.messages.size(), 1);
    again.setGeometry(50, 60, 640, 480); // kept until the close stores it again
    ASSERT_TRUE(Close());
    EXPECT_EQ(Restart().size(), QSize(640, 480));
}

TEST_F(TFormMainSettingsTest, AutomationStartNeitherRestoresNorStoresTheHiddenWindowsGeometry)
{
    TFormMain &window = Start();
    window.setGeometry(30, 40, 700, 500);
    ASSERT_TRUE(Close());
    // An automation start does not restore the stored size, and its own resize is not stored: the
    // next ordinary start still gets 700 by 500.
    TFormMain &automated = Restart({QStringLiteral("--automation")});
    EXPECT_NE(automated.size(), QSize(700, 500));
    automated.resize(300, 200);
    ASSERT_TRUE(Close());
    EXPECT_EQ(Restart().size(), QSize(700, 500));
}

TEST_F(TFormMainSettingsTest, ClearingTheTeamsBufferAsksFirstAndEmptiesTheFile)
{
    {
        QDir().mkpath(ConfigFolder());
        // The buffer is seeded in its own scope, so it has finished with teams.xml before the
        // window starts.
        TSuggestRavoData buffer(ConfigFolder() + QStringLiteral("teams.xml"));
        buffer.AddTeam(QStringLiteral("Знатоки"), QStringLiteral("Минск"), QString(), QString(), QString());
        ASSERT_TRUE(buffer.StoreData());
    }
    TFormMain &window = Start();
    // The first answer, No, keeps the team. The second, Yes, empties the buffer.
    m_prompter.answers = {RavoPlatform::TAnswer::No};
    window.Actions().ActResetTeamsBuffer->trigger();
    EXPECT_EQ(window.Suggestions().Teams().size(), 1);
    m_prompter.answers = {RavoPlatform::TAnswer::Yes};
    window.Actions().ActResetTeamsBuffer->trigger();
    EXPECT_TRUE(window.Suggestions().Teams().isEmpty());
    // Two questions were asked, and only the confirmed clearing showed a message.
    EXPECT_EQ(m_prompter.questions.size(), 2);
    EXPECT_EQ(m_prompter.messages.size(), 1);
    ASSERT_TRUE(Close());
    // A fresh reader confirms the emptied buffer reached the file.
    TSuggestRavoData reread(ConfigFolder() + QStringLiteral("teams.xml"));
    EXPECT_TRUE(reread.Teams().isEmpty());
}
