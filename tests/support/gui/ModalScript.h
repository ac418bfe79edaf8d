#pragma once

// Acts on the next modal dialog once it is up, from inside its own event loop.
//
// A script whose dialog has not opened by the end of its test fails that test: the checks kept
// inside a script would otherwise pass unseen. The script is dropped then as well, so that it
// never acts inside a later test. A test program installs the check once, in its main:
//   testing::UnitTest::GetInstance()->listeners().Append(new TUnopenedModalCheck);

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <source_location>
#include <vector>

namespace ModalScript {

// A script waiting for its dialog: the timer that looks for it at every turn of the event loop.
struct TWaiting
{
    QTimer *look;
    const char *dialogClass;
    std::source_location where;
};

inline std::vector<TWaiting> &Waiting()
{
    static std::vector<TWaiting> waiting;
    return waiting;
}

inline void StopLooking(QTimer *look)
{
    std::erase_if(Waiting(), [look](const TWaiting &w) { return w.look == look; });
    look->stop();
    look->deleteLater();
}

// Drops every script still waiting and hands them back.
inline std::vector<TWaiting> DropWaiting()
{
    std::vector<TWaiting> dropped;
    dropped.swap(Waiting());
    for (const TWaiting &w : dropped)
        delete w.look;
    return dropped;
}

} // namespace ModalScript

template <typename Dialog>
void WhenModal(std::function<void(Dialog &)> act, std::source_location where = std::source_location::current())
{
    auto *look = new QTimer(qApp);
    ModalScript::Waiting().push_back({look, Dialog::staticMetaObject.className(), where});
    QObject::connect(look, &QTimer::timeout, [look, act] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The script is the timer's: a copy outlives the timer, which goes once it has fired.
        const std::function<void(Dialog &)> script = act;
        ModalScript::StopLooking(look);
        script(*dialog);
    });
    look->start(0);
}

// Fails a test that ends with a script whose dialog never opened, and drops the script. Listeners
// hear of a test's end in the reverse of their order and while the test is still the current one:
// appended after the result printer, this check's failure is printed and counted for that test.
class TUnopenedModalCheck : public testing::EmptyTestEventListener
{
public:
    void OnTestEnd(const testing::TestInfo &) override
    {
        for (const ModalScript::TWaiting &w : ModalScript::DropWaiting())
            ADD_FAILURE_AT(w.where.file_name(), static_cast<int>(w.where.line()))
                << "This modal script waited for a " << w.dialogClass << " that never opened";
    }
};
