#pragma once

// RavoLeader32's main window on a temporary program folder and configuration folder, with a
// scripted prompter and file chooser (or, with m_realDialogs, Qt's own message boxes and file
// dialogs); the splash only counts its showings.

#include "MessagePrompter.h"
#include "ScriptedFileChooser.h"
#include "ScriptedServices.h"
#include "TFormMain.h"
#include "TestLeaderGames.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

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
        m_oldData = qgetenv("XDG_DATA_HOME");
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_DATA_HOME", m_tmp.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", m_tmp.filePath(QStringLiteral("config")).toUtf8());
        QDir().mkpath(m_tmp.filePath(QStringLiteral("bin")));
    }
    void TearDown() override
    {
        m_window.reset();
        qputenv("XDG_DATA_HOME", m_oldData);
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }

    Leader::TFormMain &Start(const QStringList &arguments = {})
    {
        Leader::TFormMainEnv env;
        env.programFile = m_tmp.filePath(QStringLiteral("bin/RavoLeader32"));
        env.arguments = arguments;
        env.prompter = m_realDialogs ? static_cast<RavoPlatform::IMessagePrompter *>(&m_boxes) : &m_prompter;
        env.showSplash = [this](QWidget *) { ++m_splashes; };
        env.sysRoot = m_tmp.filePath(QStringLiteral("sys"));
        env.fileChooser = m_realDialogs ? nullptr : &m_chooser;
        m_window = std::make_unique<Leader::TFormMain>(std::move(env));
        return *m_window;
    }
    // Closes the window as its close button does; false when the close was refused.
    bool Close() { return m_window->close(); }

    QString ConfigFolder() const { return m_tmp.filePath(QStringLiteral("data/ravo/config/RavoLeader32/")); }
    QString TmpFile(const QString &name) const { return m_tmp.filePath(name); }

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
    std::unique_ptr<Leader::TFormMain> m_window;

private:
    QByteArray m_oldData;
    QByteArray m_oldConfig;
};
