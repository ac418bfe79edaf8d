#include "platform/QuitOnSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace RavoPlatform {

namespace {

int g_signal_pipe[2] = {-1, -1};

void OnSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe calls here: the event loop does the work.
    [[maybe_unused]] const ssize_t written = ::write(g_signal_pipe[0], &byte, 1);
}

} // namespace

void QuitOnSignal(std::function<void()> onSignal, std::function<void()> onSignalAgain)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signal_pipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signal_pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [onSignal = std::move(onSignal), onSignalAgain = std::move(onSignalAgain), seen = false]() mutable {
                         char byte = 0;
                         [[maybe_unused]] const ssize_t got = ::read(g_signal_pipe[1], &byte, 1);
                         // Run from the event queue, not from here: a close may wait in a
                         // question's event loop, and the notifier takes no second signal while
                         // its handler runs.
                         QMetaObject::invokeMethod(QCoreApplication::instance(), seen ? onSignalAgain : onSignal,
                                                   Qt::QueuedConnection);
                         seen = true;
                     });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace RavoPlatform
