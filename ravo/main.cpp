#include "CommandLine.h"
#include "FileVersion.h"
#include "MessagePrompter.h"
#include "QuitOnSignal.h"
#include "TAboutForm.h"
#include "TFormMain.h"
#include "UrlOpener.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ravo32"));
    QApplication::setApplicationDisplayName(TFormMain::GetAppName());

    RavoPlatform::TMessageBoxPrompter prompter;
    RavoPlatform::TDesktopUrlOpener urlOpener;
    TFormMainEnv env;
    env.programFile = QCoreApplication::applicationFilePath();
    env.arguments = QCoreApplication::arguments().mid(1);
    env.prompter = &prompter;
    env.urlOpener = &urlOpener;
    env.showSplash = [](QWidget *owner) {
        TAboutForm splash(RavoPlatform::GetFileVersion(QCoreApplication::applicationFilePath()), owner);
        splash.exec();
    };
    TFormMain FormMain(std::move(env));
    RavoPlatform::QuitOnSignal([&FormMain] {
        if (!FormMain.IsAutomated())
            QApplication::closeAllWindows();
        else if (FormMain.close())
            QApplication::quit();
    });
    if (FormMain.IsAutomated())
        FormMain.FormShow();
    else
        FormMain.show();
    return app.exec();
}
