#include "core/settings/CommandLine.h"
#include "gui/frame/TAboutForm.h"
#include "platform/FileVersion.h"
#include "platform/MessagePrompter.h"
#include "platform/QtTranslations.h"
#include "platform/QuitOnSignal.h"
#include "platform/RangeErrorText.h"
#include "platform/RavoApplication.h"
#include "platform/UrlOpener.h"
#include "ravo/automation/ServiceRegistration.h"
#include "ravo/automation/TAutomationOutputs.h"
#include "ravo/automation/TAutomationPrompter.h"
#include "ravo/automation/TAutomationServer.h"
#include "ravo/automation/TAutomationWindow.h"
#include "ravo/entry/EntryCommands.h"
#include "ravo/online/TOnlineDialogs.h"
#include "ravo/output/OutputCommands.h"
#include "ravo/output/ReportCommands.h"
#include "ravo/shell/TFormMain.h"

#include <cstdio>
#include <memory>

using namespace Ravo;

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
    RavoPlatform::QuitOnSignal(
        [&mainWindow] {
            const auto closeNow = [&mainWindow] {
                if (mainWindow == nullptr || !mainWindow->IsAutomated())
                    QApplication::closeAllWindows();
                else if (mainWindow->close())
                    QApplication::quit();
            };
            if (mainWindow != nullptr)
                mainWindow->CloseOnStop(closeNow);
            else
                closeNow();
        },
        [&mainWindow] {
            if (mainWindow != nullptr)
                mainWindow->CloseUnattended();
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
