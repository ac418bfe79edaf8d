#pragma once

// Which commands of a main window may be enabled: only those bound to a handler (and the
// settings switches), so that a command whose window is not built yet stays disabled whatever
// the game asks for it. A command that a range error ends is told to the user here, where it
// runs.

#include <QList>

#include <functional>
#include <optional>
#include <map>
#include <set>

class QAction;
class QObject;
class RangeError;

class TCommandBinder
{
public:
    using TErrorReport = std::function<void(const RangeError &error)>;

    // Until a report is set, the error goes on to the application's last resort.
    void SetErrorReport(TErrorReport report) { m_report = std::move(report); }
    // A command that works without a handler of its own (a settings switch).
    void MarkBuilt(const QAction *action) { m_built.insert(action); }
    // A program that offers only some commands (the lite one) never binds the others, whoever
    // asks; by default every command is offered.
    void OfferOnly(const QList<QAction *> &offered);
    // Connects an offered command to its handler; from now on it follows what is asked of it.
    void Bind(QObject *context, QAction *action, std::function<void()> handler);
    // Enables or disables a command as asked; one without a handler stays disabled.
    void SetActionOn(QAction *action, bool on);

private:
    void Run(const std::function<void()> &handler) const;

    TErrorReport m_report;
    std::set<const QAction *> m_built;
    std::map<const QAction *, bool> m_wanted_on;
    // None: every command is offered.
    std::optional<std::set<const QAction *>> m_offered;
};
