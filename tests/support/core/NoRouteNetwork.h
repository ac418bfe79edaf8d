#pragma once

// While it lives, the calling thread, and every thread it starts, is in a network of its own in
// which no interface is up: a connection to any address fails at once as unreachable, and nothing
// leaves the thread's network. Making one takes the right to (root); Entered says whether it
// could. The sockets made before, the test servers' among them, stay where they were.

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

class TNoRouteNetwork
{
public:
    TNoRouteNetwork()
        : m_home(::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC))
    {
        m_entered = m_home >= 0 && ::unshare(CLONE_NEWNET) == 0;
    }
    ~TNoRouteNetwork()
    {
        if (m_entered)
            ::setns(m_home, CLONE_NEWNET);
        if (m_home >= 0)
            ::close(m_home);
    }
    TNoRouteNetwork(const TNoRouteNetwork &) = delete;
    TNoRouteNetwork &operator=(const TNoRouteNetwork &) = delete;

    bool Entered() const { return m_entered; }

private:
    int m_home;
    bool m_entered = false;
};
