#pragma once

// The application object of every program, and the one place where a range error is caught. An
// operation that meets a count or sum beyond its limit ends with that error before it changes
// anything, so the game on screen stays as it was; the user is told why the command did nothing
// instead of the program ending with the game lost.

#include <QApplication>

#include <functional>

namespace RavoPlatform {

class TRavoApplication : public QApplication
{
public:
    // Shows the message of an ended operation; the programs pass their main window's message box.
    using ErrorReport = std::function<void(const QString &message)>;

    TRavoApplication(int &argc, char **argv);

    // Until a report is set, the message goes to the log.
    void SetErrorReport(ErrorReport report);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    ErrorReport m_report;
};

} // namespace RavoPlatform
