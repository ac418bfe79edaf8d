#pragma once

// RavoLeader32's main window on a temporary program folder and configuration folder, with a
// scripted prompter and file chooser (or, with m_realDialogs, Qt's own message boxes and file
// dialogs); the splash only counts its showings.

#include "leader/shell/TFormLeaderMain.h"
#include "platform/MessagePrompter.h"
#include "tests/support/core/TemporaryHome.h"
#include "tests/support/core/TestLeaderGames.h"
#include "tests/support/gui/ScriptedFileChooser.h"
#include "tests/support/gui/ScriptedServices.h"

#include "leader/document/TLeaderDocument.h"
#include "leader/shell/TLeaderGrid.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// Two themes (the second doubled, with a minus), three teams with leaders:
// the leader game that most tests open.
inline std::unique_ptr<TFLGameData> SmallGame()
{
    auto game = MakeLeaderGame({{QStringLiteral("Кино"), 1, false}, {QStringLiteral("Спорт"), 2, true}},
                               {{QStringLiteral("Альфа"), {QStringLiteral("++000"), QStringLiteral("0-000")},
                                 {QStringLiteral("+0000"), QStringLiteral("00+00")}, QStringLiteral("Иванов")},
                                {QStringLiteral("Бета"), {QStringLiteral("00000"), QStringLiteral("0000+")},
                                 {QStringLiteral("-0000"), QStringLiteral("00000")}, QStringLiteral("Петров")},
                                {QStringLiteral("Гамма"), {QStringLiteral("+++++"), QStringLiteral("00000")},
                                 {}, QStringLiteral("Сидоров")}});
    game->SetLeaderOn(true);
    game->SetGameName(QStringLiteral("Кубок лидеров"));
    return game;
}

class LeaderWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_home.emplace(m_tmp.path());
        QDir().mkpath(m_tmp.filePath(QStringLiteral("bin")));
    }
    void TearDown() override
    {
        m_window.reset();
        m_home.reset();
    }

    Leader::TFormLeaderMain &Start(const QStringList &arguments = {})
    {
        return StartAs<Leader::TFormLeaderMain>(QStringLiteral("RavoLeader32"), arguments);
    }
    // The main window of the leader program named program, which is the folder of its settings.
    template <class Window>
    Window &StartAs(const QString &program, const QStringList &arguments = {})
    {
        m_window.reset();
        auto window = std::make_unique<Window>(Env(program, arguments));
        Window &started = *window;
        m_window = std::move(window);
        return started;
    }
    // What the main window of the leader program named program is started with; a test that
    // keeps two programs open makes the second window with it.
    Leader::TFormMainEnv Env(const QString &program, const QStringList &arguments = {})
    {
        Leader::TFormMainEnv env;
        env.programFile = m_tmp.filePath(QStringLiteral("bin/") + program);
        env.arguments = arguments;
        env.prompter = m_realDialogs ? static_cast<RavoPlatform::IMessagePrompter *>(&m_boxes) : &m_prompter;
        env.showSplash = [this](QWidget *) { ++m_splashes; };
        env.sysRoot = m_tmp.filePath(QStringLiteral("sys"));
        env.fileChooser = m_realDialogs ? nullptr : &m_chooser;
        return env;
    }
    // Closes the window as its close button does; false when the close was refused.
    bool Close() { return m_window->close(); }

    QString ConfigFolder(const QString &program = QStringLiteral("RavoLeader32")) const
    {
        return m_tmp.filePath(QStringLiteral("data/ravo/config/") + program + QLatin1Char('/'));
    }
    QString TmpFile(const QString &name) const { return m_tmp.filePath(name); }
    // A copy of a fixture of tests/data/leader that the test may write.
    QString CopyFixture(const QString &fixture, const QString &name) const
    {
        const QString path = TmpFile(name);
        EXPECT_TRUE(QFile::copy(QStringLiteral(RAVO_TEST_DATA_DIR "/leader/") + fixture, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }
    // A double click (or a click) on a cell of the main window's grid, as a person makes it: the
    // mouse comes over the cell first, when the window has settled.
    void DoubleClickCell(QPoint cell) { MoveAndClick(cell, true); }
    void MoveAndClick(QPoint cell, bool twice = false)
    {
        QCoreApplication::processEvents();
        TFrozenGrid &grid = m_window->Table();
        const QPoint centre = grid.CellRect(cell).center();
        QTest::mouseMove(grid.viewport(), centre);
        if (twice)
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        else
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    // The main window (or another program's) takes the keys again, as after a click on it once a
    // dialog has closed.
    void Activate(QWidget *window = nullptr)
    {
        QWidget *target = window ? window : m_window.get();
        target->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(target));
    }

    QString WriteGame(const TFLGameData &game, const QString &name) const
    {
        const QString path = TmpFile(name);
        EXPECT_TRUE(game.SaveFile(path));
        return path;
    }

    QTemporaryDir m_tmp;
    bool m_realDialogs = false;
    TScriptedPrompter m_prompter;
    RavoPlatform::TMessageBoxPrompter m_boxes;
    TScriptedFileChooser m_chooser;
    int m_splashes = 0;
    std::unique_ptr<Leader::TFormLeaderMain> m_window;

private:
    std::optional<TTemporaryHome> m_home;
};
