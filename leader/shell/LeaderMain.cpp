#include "leader/shell/LeaderMain.h"

#include "leader/shell/AboutLeader.h"
#include "leader/shell/TLeaderProfile.h"
#include "platform/MessagePrompter.h"
#include "platform/QtTranslations.h"
#include "platform/QuitOnSignal.h"
#include "platform/RangeErrorText.h"
#include "platform/RavoApplication.h"

namespace Leader {

int RunLeaderProgram(int argc, char *argv[], const QString &programName, const TLeaderProfile &profile,
                     const TMakeMainWindow &makeWindow)
{
    RavoPlatform::TRavoApplication app(argc, argv);
    // A name but no display name: the desktop would append that to the title of every window.
    QApplication::setApplicationName(programName);
    RavoPlatform::LoadQtTranslations(app);
    // Installed first, so that a stop that comes while the window is being made is not lost.
    std::unique_ptr<TFormLeaderMain> mainWindow;
    RavoPlatform::QuitOnSignal(
        [&mainWindow] {
            const auto closeNow = [] { QApplication::closeAllWindows(); };
            if (mainWindow)
                mainWindow->CloseOnStop(closeNow);
            else
                closeNow();
        },
        [&mainWindow] {
            if (mainWindow)
                mainWindow->CloseUnattended();
        });

    RavoPlatform::TMessageBoxPrompter prompter;
    // The last resort for a range error that escaped its command: the main window's box.
    app.SetErrorReport([&prompter, &mainWindow, &profile](const RangeError &error) {
        prompter.Message(mainWindow.get(), RavoPlatform::OperationEndedText(error), profile.appName);
    });
    TFormMainEnv env;
    env.programFile = QCoreApplication::applicationFilePath();
    env.arguments = QCoreApplication::arguments().mid(1);
    env.prompter = &prompter;
    env.showSplash = [&mainWindow, &profile](QWidget *owner) {
        TAboutForm splash(mainWindow->Dialogs(), QCoreApplication::applicationFilePath(), profile.about, owner);
        splash.exec();
    };
    mainWindow = makeWindow(std::move(env));
    mainWindow->show();
    const int result = app.exec();
    // The window goes while the application is still there.
    mainWindow.reset();
    return result;
}

} // namespace Leader
