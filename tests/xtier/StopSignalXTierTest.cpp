// Stops from the desktop, sent to the running programs on a real X server while a scorer has work
// typed into a dialog: the first stop brings the dialog to the front with a notice and the close
// waits for the dialog's OK (then asks to save as the close button does); a second stop ends the
// program at once, the game as it stands in the recovery file and the dropped dialog named in the
// log. The programs are driven through X as a person drives them; where a click is needed, the
// same dialog made here at the program's size tells where to click.
#include "leader/entry/TFormData.h"
#include "leader/entry/TFormLeaderRegTeams.h"
#include "leader/entry/TFormThemes.h"
#include "leaderfill/TFormLeaderFill.h"
#include "tests/leader/support/FillDataClicks.h"
#include "tests/leader/support/LeaderWindowFixture.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/OffscreenProgram.h"
#include "tests/xtier/DialogKeys.h"

#include <QLayout>
#include <QProcess>
#include <QRegularExpression>

#include <functional>
#include <optional>

namespace {

using DialogKeys::Eventually;

const QString NoticeTitle = QStringLiteral("Завершение работы");
const QString SaveTitle = QStringLiteral("Сохранение игры");
const QString RegistrationTitle = QStringLiteral("Регистрация команд");
const QString ThemesTitle = QStringLiteral("Темы игры");
const QString EntryTitle = QStringLiteral("Ввод данных");

// What xdotool printed, line by line; none when it failed.
std::optional<QStringList> Xdotool(const QStringList &arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(XInput::WaitMs) || xdotool.exitStatus() != QProcess::NormalExit
        || xdotool.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(xdotool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QString ActiveTitle()
{
    return Xdotool({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")})
        .value_or(QStringList())
        .value(0);
}

// Waits (bounded) until the window that has the focus is titled so.
bool BecomesActive(const QString &title)
{
    const bool active = Eventually([&] { return ActiveTitle() == title; });
    EXPECT_TRUE(active) << title.toStdString() << " never came to the front; in front: " << ActiveTitle().toStdString();
    return active;
}

bool MainWindowBecomesActive(const QString &titleStart)
{
    const bool active = Eventually([&] { return ActiveTitle().startsWith(titleStart); });
    EXPECT_TRUE(active) << "in front: " << ActiveTitle().toStdString();
    return active;
}

// The id of the shown window of that title; empty for none.
QString ShownWindow(const QString &title)
{
    return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                    QLatin1Char('^') + title + QLatin1Char('$')})
        .value_or(QStringList())
        .value(0);
}

// The size of the inside of the window, as the program lays it out.
QSize InsideSize(const QString &window)
{
    static const QRegularExpression geometry(QStringLiteral("Geometry: (\\d+)x(\\d+)"));
    const QString said = Xdotool({QStringLiteral("getwindowgeometry"), window}).value_or(QStringList()).join(u'\n');
    const QRegularExpressionMatch match = geometry.match(said);
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

// The same dialog made here as the program makes it (twin), laid out at the size of the program's
// window of it, tells where its widgets lie there.
bool LayOutAs(QDialog &twin, const QString &window)
{
    const QSize size = InsideSize(window);
    if (!size.isValid())
        return false;
    twin.setAttribute(Qt::WA_DontShowOnScreen);
    twin.show();
    twin.resize(size);
    QCoreApplication::processEvents();
    twin.layout()->activate();
    return twin.size() == size;
}

bool ClickInWindow(const QString &window, QPoint at)
{
    return Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(at.x()),
                    QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")})
        .has_value();
}

// Clicks the program's window of that title where the point of its widget lies on the twin;
// where returns the point once the twin is laid out.
bool ClickAsOn(QDialog &twin, const QString &title, const QWidget &widget, const std::function<QPoint()> &where)
{
    const QString window = ShownWindow(title);
    return !window.isEmpty() && LayOutAs(twin, window) && ClickInWindow(window, widget.mapTo(&twin, where()));
}

bool ClickCentre(QDialog &twin, const QString &title, const QWidget &widget)
{
    return ClickAsOn(twin, title, widget, [&widget] { return widget.rect().center(); });
}

// The program reads its keys from X in its own time: the wait lets those typed reach it before a
// stop sent after them.
void LetTheKeysArrive()
{
    QTest::qWait(500);
}

// A program on the X server, in a home of its own where its files are laid before it starts.
class TRunningProgram
{
public:
    TRunningProgram(QString binary, QString level)
        : m_binary(std::move(binary))
        , m_level(std::move(level))
    {
    }

    QString File(const QString &name) const { return m_home.filePath(name); }
    QString Config() const { return m_home.filePath(QStringLiteral("data/ravo/config/") + m_level + QLatin1Char('/')); }
    // True once it runs, its window up.
    bool Start(const QStringList &arguments = {})
    {
        m_program = std::make_unique<TOffscreenProgram>(m_binary, m_home, arguments, QStringLiteral("xcb"));
        return m_program->RunsWithConfig(m_level);
    }
    bool Running() const { return m_program->process.state() == QProcess::Running; }
    void Stop() { ::kill(pid_t(m_program->process.processId()), SIGTERM); }
    bool EndsCleanly()
    {
        QProcess &process = m_program->process;
        return process.waitForFinished(15000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }
    QString Log() { return QString::fromLocal8Bit(m_program->process.readAllStandardError()); }

private:
    QTemporaryDir m_home;
    QString m_binary;
    QString m_level;
    std::unique_ptr<TOffscreenProgram> m_program;
};

std::unique_ptr<TWWWGameData> ClassicGame()
{
    std::unique_ptr<TWWWGameData> game = MakeGame({3}, {QStringLiteral("110"), QStringLiteral("011")});
    game->SetGameName(QStringLiteral("Кубок"));
    return game;
}

std::unique_ptr<TFLGameData> LeaderGame()
{
    std::unique_ptr<TFLGameData> game = MakeLeaderGame({{QStringLiteral("Кино")}, {QStringLiteral("Спорт")}},
                                                       {{QStringLiteral("Альфа")}, {QStringLiteral("Бета")}});
    game->SetGameName(QStringLiteral("Кубок лидеров"));
    return game;
}

QStringList TeamNames(const TGameData &game)
{
    QStringList names;
    for (quint16 t = 0; t < game.GetQTAll(); ++t)
        names.append(game.GetTeamDataAll(t)->Team);
    return names;
}

// Keys typed into a program's window reach it before a stop sent after them, and the first stop
// shows its notice in front.
bool FirstStopShowsTheNotice(TRunningProgram &program)
{
    LetTheKeysArrive();
    program.Stop();
    return BecomesActive(NoticeTitle);
}

bool SecondStopEndsIt(TRunningProgram &program)
{
    if (!FirstStopShowsTheNotice(program))
        return false;
    program.Stop();
    return program.EndsCleanly();
}

// The log names the recovery file and every dialog whose typed work the second stop dropped.
void ExpectLogNames(TRunningProgram &program, const QString &recovery, const QStringList &dialogs)
{
    const QString log = program.Log();
    EXPECT_TRUE(log.contains(recovery)) << log.toStdString();
    for (const QString &dialog : dialogs)
        EXPECT_TRUE(log.contains(QStringLiteral("«%1»").arg(dialog))) << log.toStdString();
}

class StopSignalXTierTest : public LeaderWindowFixture
{
protected:
    // Ravo32 over a saved game of two teams, its window in front; the game's file.
    static QString StartRavo(TRunningProgram &ravo)
    {
        const QString game = ravo.File(QStringLiteral("game.cgk"));
        const bool started = ClassicGame()->SaveFile(game, 0) && ravo.Start({QStringLiteral("--open"), game})
                             && MainWindowBecomesActive(QStringLiteral("Ravo - Кубок"));
        return started ? game : QString();
    }
    // Ravo32's registration with a new team typed into the empty row after the two teams (the
    // name's editor is open on the first at the start); Enter goes on to the town, which the
    // registration asks for.
    static bool TypeNewTeam(const QString &name)
    {
        return XInput::Keys({QStringLiteral("ctrl+t")}) && BecomesActive(RegistrationTitle)
               && XInput::Keys({QStringLiteral("Escape"), QStringLiteral("Down"), QStringLiteral("Down")})
               && XInput::Type(name) && XInput::Keys({QStringLiteral("Return")}) && XInput::Type(QStringLiteral("Tver"))
               && XInput::Keys({QStringLiteral("Return")});
    }
    // The editor that Enter opened on the next cell goes, and Enter presses OK.
    static bool PressOkInGrid() { return XInput::Keys({QStringLiteral("Escape"), QStringLiteral("Return")}); }

    // RavoLeader32's registration over game, and its theme editor, made here as the program makes
    // them.
    struct TLeaderTwins
    {
        explicit TLeaderTwins(Leader::TFormLeaderMain &main)
            : registration(&main, main.Services(), main.Suggestions())
            , themes(&registration, main.Dialogs())
        {
            themes.SetData(main.Game());
        }
        Leader::TFormLeaderRegTeams registration;
        Leader::TFormThemes themes;
    };
    std::unique_ptr<TLeaderTwins> LeaderTwins(const QString &game)
    {
        Leader::TFormLeaderMain &main = Start();
        EXPECT_TRUE(main.OpenFile(game));
        return std::make_unique<TLeaderTwins>(main);
    }
    // The registration's theme editor, with the first row's name typed over.
    static bool TypeFirstTheme(TLeaderTwins &twins, const QString &name)
    {
        Leader::TFormThemes &themes = twins.themes;
        return XInput::Keys({QStringLiteral("ctrl+t")}) && BecomesActive(RegistrationTitle)
               && ClickCentre(twins.registration, RegistrationTitle, *twins.registration.AdvGlowButton1)
               && BecomesActive(ThemesTitle)
               && ClickAsOn(themes, ThemesTitle, *themes.Table->viewport(),
                            [&themes] { return themes.Table->visualRect(themes.Table->model()->index(0, 1)).center(); })
               && XInput::Keys({QStringLiteral("ctrl+a")}) && XInput::Type(name)
               && XInput::Keys({QStringLiteral("Return")});
    }

    // The lite program's result entry of the first team (the pointer leaves the main window's
    // rows first), and the "+" of a question of the first theme there.
    bool TakeQuestion(const TFLGameData &game, int question)
    {
        if (!Xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")})
            || !XInput::Keys({QStringLiteral("ctrl+e")}) || !BecomesActive(EntryTitle))
            return false;
        LeaderFill::TFormLeaderFill &lite = StartAs<LeaderFill::TFormLeaderFill>(QStringLiteral("RavoLeaderFill32"));
        Leader::TFormData twin(lite.Services(), &lite);
        twin.SetData(game);
        return ClickAsOn(twin, EntryTitle, *twin.Table->viewport(),
                         [&twin, question] { return GlyphCentre(*twin.Table, QPoint(1, question), 0); });
    }
};

} // namespace

TEST_F(StopSignalXTierTest, Ravo32RegistrationKeepsItsTypedTeamThroughTheFirstStop)
{
    TRunningProgram ravo(QStringLiteral(RAVO32_BINARY), QStringLiteral("Ravo32"));
    const QString game = StartRavo(ravo);
    ASSERT_FALSE(game.isEmpty());
    ASSERT_TRUE(TypeNewTeam(QStringLiteral("Znatoki")));

    ASSERT_TRUE(FirstStopShowsTheNotice(ravo));
    EXPECT_FALSE(ShownWindow(RegistrationTitle).isEmpty());
    ASSERT_TRUE(XInput::Keys({QStringLiteral("Return")}) && BecomesActive(RegistrationTitle));
    EXPECT_TRUE(ravo.Running());
    // OK commits the team; the close goes on with the save question of the game now unsaved.
    ASSERT_TRUE(PressOkInGrid() && BecomesActive(SaveTitle));
    ASSERT_TRUE(XInput::Keys({QStringLiteral("Return")}));
    EXPECT_TRUE(ravo.EndsCleanly());
    TWWWGameData saved;
    ASSERT_TRUE(saved.OpenFile(game));
    EXPECT_EQ(TeamNames(saved), (QStringList{QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("Znatoki")}));
}

// Cancel after the notice: the typed team is dropped at the user's word, and the game, saved, ends
// the program without a question.
TEST_F(StopSignalXTierTest, Ravo32CancelAfterTheFirstStopEndsASavedGameWithoutAQuestion)
{
    TRunningProgram ravo(QStringLiteral(RAVO32_BINARY), QStringLiteral("Ravo32"));
    const QString game = StartRavo(ravo);
    ASSERT_FALSE(game.isEmpty());
    ASSERT_TRUE(TypeNewTeam(QStringLiteral("Znatoki")));

    ASSERT_TRUE(FirstStopShowsTheNotice(ravo));
    ASSERT_TRUE(XInput::Keys({QStringLiteral("Return")}) && BecomesActive(RegistrationTitle));
    // The dialog's close button, as Cancel.
    ASSERT_TRUE(XInput::Keys({QStringLiteral("alt+F4")}));
    EXPECT_TRUE(ravo.EndsCleanly());
    TWWWGameData saved;
    ASSERT_TRUE(saved.OpenFile(game));
    EXPECT_EQ(TeamNames(saved), (QStringList{QStringLiteral("T1"), QStringLiteral("T2")}));
}

TEST_F(StopSignalXTierTest, Ravo32SecondStopKeepsTheGameAsItStandsAndNamesTheDroppedRegistration)
{
    TRunningProgram ravo(QStringLiteral(RAVO32_BINARY), QStringLiteral("Ravo32"));
    ASSERT_FALSE(StartRavo(ravo).isEmpty());
    // One team committed, the next only typed.
    ASSERT_TRUE(TypeNewTeam(QStringLiteral("Alfa")));
    ASSERT_TRUE(PressOkInGrid() && MainWindowBecomesActive(QStringLiteral("Ravo - Кубок")));
    ASSERT_TRUE(TypeNewTeam(QStringLiteral("Beta")));

    EXPECT_TRUE(SecondStopEndsIt(ravo));
    const QString recovery = ravo.Config() + QStringLiteral("recovery.cgk");
    TWWWGameData kept;
    ASSERT_TRUE(kept.OpenFile(recovery));
    EXPECT_EQ(TeamNames(kept), (QStringList{QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("Alfa")}));
    ExpectLogNames(ravo, recovery, {RegistrationTitle});
}

// The theme editor, a dialog of the registration: the close waits for both.
TEST_F(StopSignalXTierTest, RavoLeader32ThemeEditorKeepsItsTypedThemeThroughTheFirstStop)
{
    TRunningProgram leader(QStringLiteral(LEADER_BINARY), QStringLiteral("RavoLeader32"));
    const QString game = leader.File(QStringLiteral("game.cgkl"));
    ASSERT_TRUE(LeaderGame()->SaveFile(game));
    const std::unique_ptr<TLeaderTwins> twins = LeaderTwins(game);
    ASSERT_TRUE(leader.Start({QStringLiteral("--open"), game}));
    ASSERT_TRUE(MainWindowBecomesActive(QStringLiteral("Ravo Лидер - Кубок лидеров")));
    ASSERT_TRUE(TypeFirstTheme(*twins, QStringLiteral("Novaya")));

    ASSERT_TRUE(FirstStopShowsTheNotice(leader));
    EXPECT_FALSE(ShownWindow(ThemesTitle).isEmpty());
    ASSERT_TRUE(XInput::Keys({QStringLiteral("Return")}) && BecomesActive(ThemesTitle));
    ASSERT_TRUE(PressOkInGrid() && BecomesActive(RegistrationTitle));
    // The registration is still open: the close waits for it too.
    QTest::qWait(500);
    EXPECT_EQ(ActiveTitle(), RegistrationTitle);
    EXPECT_TRUE(leader.Running());
    ASSERT_TRUE(ClickCentre(twins->registration, RegistrationTitle, *twins->registration.OKButton)
                && BecomesActive(SaveTitle));
    ASSERT_TRUE(XInput::Keys({QStringLiteral("Return")}));
    EXPECT_TRUE(leader.EndsCleanly());
    TFLGameData saved;
    ASSERT_TRUE(saved.OpenFile(game));
    ASSERT_EQ(saved.GetThemeCount(), 2);
    EXPECT_EQ(saved.GetThemeByIndex(0)->Name, QStringLiteral("Novaya"));
}

TEST_F(StopSignalXTierTest, RavoLeader32SecondStopNamesBothDroppedDialogs)
{
    TRunningProgram leader(QStringLiteral(LEADER_BINARY), QStringLiteral("RavoLeader32"));
    // The teams of a classic game: a game saved nowhere, with no theme yet.
    const QString teams = leader.File(QStringLiteral("teams.cgk"));
    ASSERT_TRUE(ClassicGame()->SaveFile(teams, 0));
    const std::unique_ptr<TLeaderTwins> twins = LeaderTwins(teams);
    ASSERT_TRUE(leader.Start({QStringLiteral("--open"), teams}));
    ASSERT_TRUE(MainWindowBecomesActive(QStringLiteral("Ravo Лидер")));
    ASSERT_TRUE(TypeFirstTheme(*twins, QStringLiteral("Novaya")));

    EXPECT_TRUE(SecondStopEndsIt(leader));
    const QString recovery = leader.Config() + QStringLiteral("recovery.cgkl");
    TFLGameData kept;
    ASSERT_TRUE(kept.OpenFile(recovery));
    EXPECT_EQ(TeamNames(kept), (QStringList{QStringLiteral("T1"), QStringLiteral("T2")}));
    EXPECT_EQ(kept.GetThemeCount(), 0);
    ExpectLogNames(leader, recovery, {ThemesTitle, RegistrationTitle});
}

// The lite program, which takes no command line, opens the game through its Open command.
TEST_F(StopSignalXTierTest, RavoLeaderFill32ResultEntryKeepsItsAnswerThroughTheFirstStop)
{
    TRunningProgram lite(QStringLiteral(LEADERFILL_BINARY), QStringLiteral("RavoLeaderFill32"));
    const QString game = lite.File(QStringLiteral("game.cgkl"));
    const std::unique_ptr<TFLGameData> written = LeaderGame();
    ASSERT_TRUE(written->SaveFile(game));
    ASSERT_TRUE(lite.Start());
    ASSERT_TRUE(MainWindowBecomesActive(QStringLiteral("Ravo Лидер LITE")));
    ASSERT_TRUE(XInput::Keys({QStringLiteral("ctrl+o")}) && BecomesActive(QStringLiteral("Открытие игры")));
    ASSERT_TRUE(XInput::Type(game) && XInput::Keys({QStringLiteral("Return")}));
    ASSERT_TRUE(MainWindowBecomesActive(QStringLiteral("Ravo Лидер LITE - Кубок лидеров")));
    ASSERT_TRUE(TakeQuestion(*written, 1));

    ASSERT_TRUE(FirstStopShowsTheNotice(lite));
    EXPECT_FALSE(ShownWindow(EntryTitle).isEmpty());
    ASSERT_TRUE(XInput::Keys({QStringLiteral("Return")}) && BecomesActive(EntryTitle));
    ASSERT_TRUE(XInput::Keys({QStringLiteral("Return")}) && BecomesActive(SaveTitle));
    ASSERT_TRUE(XInput::Keys({QStringLiteral("Return")}));
    EXPECT_TRUE(lite.EndsCleanly());
    TFLGameData saved;
    ASSERT_TRUE(saved.OpenFile(game));
    EXPECT_EQ(LeaderTeamAt(saved, 0).GetTeamTheme(0)->GetString(), QStringLiteral("+0000"));
}

// The game an earlier run left, opened through the question at the start, takes its newer state
// back into its file.
TEST_F(StopSignalXTierTest, RavoLeaderFill32SecondStopKeepsTheCommittedAnswerOnly)
{
    TRunningProgram lite(QStringLiteral(LEADERFILL_BINARY), QStringLiteral("RavoLeaderFill32"));
    ASSERT_TRUE(QDir().mkpath(lite.Config()));
    const QString left = lite.Config() + QStringLiteral("recovery.cgkl");
    const std::unique_ptr<TFLGameData> game = LeaderGame();
    ASSERT_TRUE(game->SaveFile(left));
    ASSERT_TRUE(lite.Start());
    ASSERT_TRUE(BecomesActive(QStringLiteral("Несохраненная игра")));
    ASSERT_TRUE(XInput::Keys({QStringLiteral("Return")}));
    ASSERT_TRUE(MainWindowBecomesActive(QStringLiteral("Ravo Лидер LITE - Кубок лидеров")));
    // One answer committed, the next only set.
    ASSERT_TRUE(TakeQuestion(*game, 1));
    ASSERT_TRUE(XInput::Keys({QStringLiteral("Return")}));
    ASSERT_TRUE(MainWindowBecomesActive(QStringLiteral("Ravo Лидер LITE - Кубок лидеров")));
    ASSERT_TRUE(TakeQuestion(*game, 2));

    EXPECT_TRUE(SecondStopEndsIt(lite));
    TFLGameData kept;
    ASSERT_TRUE(kept.OpenFile(left));
    EXPECT_EQ(LeaderTeamAt(kept, 0).GetTeamTheme(0)->GetString(), QStringLiteral("+0000"));
    ExpectLogNames(lite, left, {EntryTitle});
}
