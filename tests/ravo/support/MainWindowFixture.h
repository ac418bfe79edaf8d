#pragma once

// A main window on a temporary program folder and configuration folder, with a scripted prompter
// and file chooser (or, with m_realDialogs, Qt's own message boxes and file dialogs) and a
// recording browser (or the one m_openerOverride names); the splash only counts its showings.

#include "ravo/document/TRavoDocument.h"
#include "ravo/shell/TFormMain.h"
#include "tests/support/core/TemporaryHome.h"
#include "tests/support/gui/ScriptedFileChooser.h"
#include "tests/support/gui/ScriptedServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Ravo;

class MainWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_home.emplace(m_tmp.path());
        QDir().mkpath(m_tmp.filePath(QStringLiteral("bin/sounds")));
        // The default signals lie beside the program, as installed.
        for (const QString &name : QDir(QStringLiteral(RAVO_SOUNDS_DIR)).entryList(QDir::Files))
            QFile::copy(QStringLiteral(RAVO_SOUNDS_DIR "/") + name, m_tmp.filePath(QStringLiteral("bin/sounds/") + name));
    }
    void TearDown() override
    {
        m_window.reset();
        m_home.reset();
    }

    TFormMain &Start(const QStringList &arguments = {})
    {
        TFormMainEnv env;
        env.programFile = ProgramFile();
        env.arguments = arguments;
        env.prompter = m_prompterOverride ? m_prompterOverride
                       : m_realDialogs    ? static_cast<RavoPlatform::IMessagePrompter *>(&m_boxes)
                                          : &m_prompter;
        env.urlOpener = m_openerOverride ? m_openerOverride : &m_opener;
        env.soundPlayer = &m_player;
        env.showSplash = [this](QWidget *) { ++m_splashes; };
        env.sysRoot = m_tmp.filePath(QStringLiteral("sys"));
        env.openGameFile = m_reader;
        env.fileChooser = m_realDialogs ? nullptr : &m_chooser;
        env.connectivityTest = m_connectivity;
        m_window = std::make_unique<TFormMain>(std::move(env));
        return *m_window;
    }
    // Closes the window as its close button does; false when the close was refused.
    bool Close() { return m_window->close(); }
    // A second start on the same folders, as the next run of the program.
    TFormMain &Restart(const QStringList &arguments = {})
    {
        m_window.reset();
        return Start(arguments);
    }

    QString ProgramFile() const { return m_tmp.filePath(QStringLiteral("bin/Ravo32")); }
    QString ConfigFolder() const { return m_tmp.filePath(QStringLiteral("data/ravo/config/Ravo32/")); }

    QTemporaryDir m_tmp;
    bool m_realDialogs = false;
    // A prompter of the test's own in place of the two above.
    RavoPlatform::IMessagePrompter *m_prompterOverride = nullptr;
    // The desktop's opener, or one of the test's own, in place of the recording one.
    RavoPlatform::IUrlOpener *m_openerOverride = nullptr;
    TScriptedPrompter m_prompter;
    RavoPlatform::TMessageBoxPrompter m_boxes;
    TScriptedFileChooser m_chooser;
    TRecordingOpener m_opener;
    TRecordingPlayer m_player;
    int m_splashes = 0;
    std::function<bool(TWWWGameData &, const QString &, QString *)> m_reader;
    std::function<std::unique_ptr<TDownloadThread>()> m_connectivity;
    std::unique_ptr<TFormMain> m_window;

private:
    std::optional<TTemporaryHome> m_home;
};
