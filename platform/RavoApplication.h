#pragma once

// The application object of every program, and the last resort for a range error. An operation
// that meets a count or sum beyond its limit ends with that error before it changes anything, so
// the game on screen stays as it was. The commands catch it where they run; one that escapes
// them (a handler no command binds) is still told to the user here instead of the program ending
// with the game lost.

#include <QApplication>

#include <functional>

class RangeError;

namespace RavoPlatform {

class TRavoApplication : public QApplication
{
public:
    // Tells the user of an ended operation; the programs pass their main window's message box.
    using ErrorReport = std::function<void(const RangeError &error)>;

    TRavoApplication(int &argc, char **argv);

    // Until a report is set, the message goes to the log.
    void SetErrorReport(ErrorReport report);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    ErrorReport m_report;
};

} // namespace RavoPlatform
