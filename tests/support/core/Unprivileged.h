#pragma once

// Parts of a test that must run as a user whom permissions bind, in a child process of their own:
// root writes into any folder, so as root a folder that takes no new file would never be one.
// The child becomes nobody when the test runs as root; it may first mount a small file system of
// its own (a tmpfs, mounted as root, or by another user in a user and mount namespace of the
// child's), which goes with the child. What the child found comes back as bytes.

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

constexpr uid_t kNobodyUser = 65534;
constexpr gid_t kNobodyGroup = 65534;

// Gives the tree under root to nobody when the test runs as root, so that the child may write in
// it.
inline void HandToUnprivileged(const QString &root)
{
    if (::geteuid() != 0)
        return;
    const auto give = [](const QString &path) {
        return ::lchown(QFile::encodeName(path).constData(), kNobodyUser, kNobodyGroup);
    };
    give(root);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        give(it.next());
}

namespace UnprivilegedDetail {

inline bool WriteProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && ::write(fd, text.constData(), size_t(text.size())) == ssize_t(text.size());
    if (fd >= 0)
        ::close(fd);
    return written;
}

// In a user namespace of its own the child keeps its user but holds every capability there,
// which would let it write its own read-only folders: they all go once the mount is made.
inline bool MountAsUser(const QByteArray &folder, const char *options)
{
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray gid = QByteArray::number(::getgid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteProcFile("/proc/self/setgroups", "deny")
        || !WriteProcFile("/proc/self/uid_map", uid + ' ' + uid + " 1")
        || !WriteProcFile("/proc/self/gid_map", gid + ' ' + gid + " 1")
        || ::mount("ravo-test", folder.constData(), "tmpfs", 0, options) != 0)
        return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[2]{};
    return ::syscall(SYS_capset, &header, none) == 0;
}

inline bool MountAsRoot(const QByteArray &folder, const char *options)
{
    const QByteArray owned = QByteArray(options) + ",uid=" + QByteArray::number(kNobodyUser)
                             + ",gid=" + QByteArray::number(kNobodyGroup);
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
           && ::mount("ravo-test", folder.constData(), "tmpfs", 0, owned.constData()) == 0;
}

} // namespace UnprivilegedDetail

// In the child: a tmpfs with options (its size, say) at the existing folder when options are
// given, then a user whom permissions bind. False when the machine allows it no such file system.
inline bool BecomeUnprivileged(const QString &mountAt = QString(), const char *options = nullptr)
{
    const QByteArray folder = QFile::encodeName(mountAt);
    const bool root = ::geteuid() == 0;
    if (options
        && !(root ? UnprivilegedDetail::MountAsRoot(folder, options)
                  : UnprivilegedDetail::MountAsUser(folder, options)))
        return false;
    return !root || (::setgroups(0, nullptr) == 0 && ::setgid(kNobodyGroup) == 0 && ::setuid(kNobodyUser) == 0);
}

// While it lives, this process acts as nobody where it runs as root: it finds files as the user
// of the child processes finds them (its own files, its locks), and the root's rights come back
// at the end.
class TActingUnprivileged
{
public:
    TActingUnprivileged()
        : m_root(::geteuid() == 0)
    {
        m_acting = m_root && ::setegid(kNobodyGroup) == 0 && ::seteuid(kNobodyUser) == 0;
    }
    ~TActingUnprivileged()
    {
        if (m_root) {
            ::seteuid(0);
            ::setegid(0);
        }
    }
    TActingUnprivileged(const TActingUnprivileged &) = delete;
    TActingUnprivileged &operator=(const TActingUnprivileged &) = delete;

    // False when the test runs as root and could not give its rights up.
    bool Acting() const { return !m_root || m_acting; }

private:
    bool m_root;
    bool m_acting = false;
};

// Runs body in a child process and gives back what it returned; an empty report when the child
// did not end by itself with a report.
inline QByteArray RunInChild(const std::function<QByteArray()> &body)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        const QByteArray report = body();
        for (qsizetype done = 0; done < report.size();) {
            const ssize_t wrote = ::write(pipeFds[1], report.constData() + done, size_t(report.size() - done));
            if (wrote <= 0)
                ::_exit(1);
            done += wrote;
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t got; child > 0 && (got = ::read(pipeFds[0], buffer, sizeof(buffer))) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        report.append(buffer, got);
    }
    ::close(pipeFds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return report;
}
