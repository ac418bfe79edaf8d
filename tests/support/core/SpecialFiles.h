#pragma once

// Targets that are not plain files, planted in a test folder, and the guards that keep a reader
// that mistakes them for files from taking the test down with it.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <new>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <cstring>

enum class TSpecialKind
{
    Device,    // a link to /dev/zero: endless bytes of a file size 0
    Pipe,      // a named pipe nobody writes to
    Folder,
    Socket,
    Oversized, // a sparse file one byte beyond the given size
};

inline const char *SpecialKindName(TSpecialKind kind)
{
    switch (kind) {
    case TSpecialKind::Device: return "device";
    case TSpecialKind::Pipe: return "named pipe";
    case TSpecialKind::Folder: return "folder";
    case TSpecialKind::Socket: return "socket";
    case TSpecialKind::Oversized: return "oversized file";
    }
    return "";
}

// Plants the target at path; false when the system refuses. A socket stays bound while its
// descriptor (returned through socketFd) is open.
inline bool PlantSpecial(TSpecialKind kind, const QString &path, qint64 oversizedLimit = 0, int *socketFd = nullptr)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case TSpecialKind::Device:
        return ::symlink("/dev/zero", name.constData()) == 0;
    case TSpecialKind::Pipe:
        return ::mkfifo(name.constData(), 0600) == 0;
    case TSpecialKind::Folder:
        return ::mkdir(name.constData(), 0700) == 0;
    case TSpecialKind::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (name.size() >= qsizetype(sizeof(address.sun_path)))
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0)
            return false;
        if (socketFd)
            *socketFd = fd;
        return true;
    }
    case TSpecialKind::Oversized: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(oversizedLimit + 1);
    }
    }
    return false;
}

// While it lives, the process may map only so much more memory than it has: a reader that reads
// a device without end fails with bad_alloc instead of taking the machine's memory.
class TMemoryLimit
{
public:
    explicit TMemoryLimit(rlim_t extraBytes)
    {
        getrlimit(RLIMIT_AS, &m_saved);
        rlimit limited = m_saved;
        limited.rlim_cur = MappedBytes() + extraBytes;
        setrlimit(RLIMIT_AS, &limited);
    }
    ~TMemoryLimit() { setrlimit(RLIMIT_AS, &m_saved); }
    TMemoryLimit(const TMemoryLimit &) = delete;
    TMemoryLimit &operator=(const TMemoryLimit &) = delete;

private:
    static rlim_t MappedBytes()
    {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return 0;
        return rlim_t(statm.readLine(64).split(' ').first().toULongLong()) * rlim_t(::sysconf(_SC_PAGESIZE));
    }
    rlimit m_saved{};
};

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer reserves more address space than any memory limit leaves.
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// A sparse file of size bytes that begins with head: a file of a gigabyte that costs no disk.
inline bool PlantSparse(const QString &path, const QByteArray &head, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(head) == head.size() && file.resize(size);
}

// Runs the call in a child process that may map only so much more memory than it has and is
// stopped after a while, so that a reader which takes room or time for a whole huge file fails
// the test and says so instead of taking the machine. What became of the call: "true", "false",
// "out of memory", "still running after N s" or the signal that ended the child.
inline std::string OutcomeWithinMemory(rlim_t extraBytes, const std::function<bool()> &call, unsigned seconds = 60)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        TMemoryLimit limit(extraBytes);
        int code = 2;
        try {
            code = call() ? 0 : 1;
        } catch (const std::bad_alloc &) {
        }
        ::_exit(code);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return "no child process";
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? "still running after " + std::to_string(seconds) + " s"
                                           : "ended by signal " + std::to_string(WTERMSIG(status));
    switch (WEXITSTATUS(status)) {
    case 0:
        return "true";
    case 1:
        return "false";
    case 2:
        return "out of memory";
    }
    return "exit code " + std::to_string(WEXITSTATUS(status));
}

// Frees whoever waits to open the named pipe for reading when the guarded call has not returned
// in time, and tells so: a reader that blocks on the pipe then fails the test instead of hanging.
class TPipeWatchdog
{
public:
    explicit TPipeWatchdog(const QString &pipe, std::chrono::seconds timeout = std::chrono::seconds(5))
        : m_pipe(QFile::encodeName(pipe)), m_thread([this, timeout] { Watch(timeout); })
    {
    }
    ~TPipeWatchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    TPipeWatchdog(const TPipeWatchdog &) = delete;
    TPipeWatchdog &operator=(const TPipeWatchdog &) = delete;

    // True when the call had to be freed.
    bool Blocked() const { return m_blocked; }

private:
    void Watch(std::chrono::seconds timeout)
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, timeout, [this] { return m_done; }))
            return;
        // Opening the writing end frees a reader waiting in open(); closing it gives that
        // reader the end of the data.
        for (int round = 0; round < 100 && !m_done; ++round) {
            const int fd = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_blocked = true;
                ::close(fd);
            }
            m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_done; });
        }
    }

    QByteArray m_pipe;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_blocked = false;
    std::thread m_thread;
};
