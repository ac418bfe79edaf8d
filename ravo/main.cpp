#include "CommandLine.h"
#include "EntryCommands.h"
#include "FileVersion.h"
#include "MessagePrompter.h"
#include "OutputCommands.h"
#include "QtTranslations.h"
#include "QuitOnSignal.h"
#include "RangeErrorText.h"
#include "RavoApplication.h"
#include "ReportCommands.h"
#include "ServiceRegistration.h"
#include "TAboutForm.h"
#include "TAutomationOutputs.h"
#include "TAutomationPrompter.h"
#include "TAutomationServer.h"
#include "TAutomationWindow.h"
#include "TFormMain.h"
#include "TOnlineDialogs.h"
#include "UrlOpener.h"

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    // The registration switches need no window, so no display either.
    if (argc > 1 && ServiceRegistration::IsSwitch(QString::fromLocal8Bit(argv[1]))) {
        QCoreApplication core(argc, argv);
        return ServiceRegistration::RunSwitch(QCoreApplication::arguments().at(1), QCoreApplication::applicationFilePath());
    }
    RavoPlatform::TRavoApplication app(argc, argv);
    // A name but no display name: the desktop would append that to the title of every window.
    QApplication::setApplicationName(QStringLiteral("Ravo32"));
    RavoPlatform::LoadQtTranslations(app);

    // Installed first, so that a stop that comes while the window is being made is not lost.
    TFormMain *mainWindow = nullptr;
    RavoPlatform::QuitOnSignal([&mainWindow] {
        if (mainWindow == nullptr || !mainWindow->IsAutomated())
            QApplication::closeAllWindows();
        else if (mainWindow->close())
            QApplication::quit();
    });

    RavoPlatform::TMessageBoxPrompter boxes;
    // An automation call shows no box: its message goes back to the client.
    TAutomationPrompter prompter(boxes);
    // The last resort for a range error that escaped its command: the main window's box.
    app.SetErrorReport([&prompter, &mainWindow](const RangeError &error) {
        prompter.Message(mainWindow, RavoPlatform::OperationEndedText(error), TFormMain::GetAppName());
    });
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
    mainWindow = &FormMain;
    BindEntryCommands(FormMain);
    BindReportCommands(FormMain);
    BindOutputCommands(FormMain);
    FormMain.SetOnlineDialogs(std::make_unique<TOnlineDialogs>(FormMain));
    TAutomationWindow automatedWindow(FormMain);
    TAutomationOutputs automatedOutputs(FormMain, FormMain.Services());
    std::unique_ptr<TAutomationServer> automation;
    if (FormMain.IsAutomated()) {
        FormMain.FormShow();
        automation = std::make_unique<TAutomationServer>(FormMain.Document(), automatedWindow, automatedOutputs, prompter);
        QString failure;
        if (!automation->Start(failure)) {
            std::fprintf(stderr, "Ravo32: %s\n", qPrintable(failure));
            return 1;
        }
    } else {
        FormMain.show();
    }
    return app.exec();
}
