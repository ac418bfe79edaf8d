#include "FileVersion.h"
#include "MessagePrompter.h"
#include "QtTranslations.h"
#include "QuitOnSignal.h"
#include "RavoApplication.h"
#include "TAboutForm.h"
#include "TFormMain.h"

int main(int argc, char *argv[])
{
    RavoPlatform::TRavoApplication app(argc, argv);
    // A name but no display name: the desktop would append that to the title of every window.
    QApplication::setApplicationName(QStringLiteral("RavoLeader32"));
    RavoPlatform::LoadQtTranslations(app);
    // Installed first, so that a stop that comes while the window is being made is not lost.
    RavoPlatform::QuitOnSignal([] { QApplication::closeAllWindows(); });

    RavoPlatform::TMessageBoxPrompter prompter;
    Leader::TFormMain *mainWindow = nullptr;
    // A range error ends the command it stopped; the message goes to the main window's box.
    app.SetErrorReport([&prompter, &mainWindow](const QString &message) {
        prompter.Message(mainWindow, message, Leader::TFormMain::GetAppName());
    });
    Leader::TFormMainEnv env;
    env.programFile = QCoreApplication::applicationFilePath();
    env.arguments = QCoreApplication::arguments().mid(1);
    env.prompter = &prompter;
    env.showSplash = [](QWidget *owner) {
        TAboutForm splash(RavoPlatform::GetFileVersion(QCoreApplication::applicationFilePath()), owner,
                          Leader::LeaderAboutLook());
        splash.exec();
    };
    Leader::TFormMain FormMain(std::move(env));
    mainWindow = &FormMain;
    FormMain.show();
    return app.exec();
}
