#include "core/formats/FileWriter.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNotRegular = QStringLiteral("это не обычный файл, а папка, канал, устройство или сокет");
const QString kLinkFolderMissing = QStringLiteral("ссылка ведет в папку, которой нет");
const QString kFolderTakesNoFiles = QStringLiteral("в этой папке нельзя создавать файлы");

// Links lead on through at most this many others, as the system itself allows.
constexpr int kMostLinkHops = 40;

// The new content is written under a short name of its own beside the target, whatever the
// target's name: a name the system allows must never fail for the temporary name's length.
const QByteArray kTemporaryPrefix = QByteArrayLiteral(".ravo-");
const QByteArray kTemporarySuffix = QByteArrayLiteral(".tmp");
constexpr qsizetype kMostTemporaryDigits = 13; // a 64-bit number in base 36

QByteArray FolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray InFolder(const QByteArray &folder, const QByteArray &name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// Where a name's content goes: a symbolic link is followed, to a file that may not exist yet, so
// that the link stays and leads to the new content. False (errno set) when the links go round.
bool ResolveTarget(const QByteArray &name, QByteArray &target)
{
    QByteArray path = name;
    for (int hop = 0; hop <= kMostLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            target = path;
            return true;
        }
        char link[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), link, sizeof(link));
        if (length < 0)
            return false;
        if (length == ssize_t(sizeof(link))) {
            errno = ENAMETOOLONG;
            return false;
        }
        const QByteArray leadsTo(link, length);
        path = leadsTo.startsWith('/') ? leadsTo : InFolder(FolderOf(path), leadsTo);
    }
    errno = ELOOP;
    return false;
}

bool IsTemporaryName(const char *name)
{
    const QByteArrayView view(name);
    if (!view.startsWith(kTemporaryPrefix) || !view.endsWith(kTemporarySuffix))
        return false;
    const QByteArrayView digits = view.sliced(kTemporaryPrefix.size()).chopped(kTemporarySuffix.size());
    return !digits.isEmpty() && digits.size() <= kMostTemporaryDigits
           && std::all_of(digits.begin(), digits.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// A writer holds its temporary file locked until it is gone; a lock that can be taken is one whose
// writer was killed part-way. Only such regular files of this user, of the writer's own pattern,
// are removed.
void RemoveLeftover(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened {}, named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid()
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.constData(), &named) == 0
        && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        ::unlink(path.constData());
    ::close(fd);
}

void RemoveLeftovers(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        if (IsTemporaryName(entry->d_name))
            RemoveLeftover(InFolder(folder, entry->d_name));
    }
    ::closedir(dir);
}

QByteArray NewTemporaryName(const QByteArray &folder)
{
    return InFolder(folder, kTemporaryPrefix + QByteArray::number(QRandomGenerator::global()->generate64(), 36)
                                + kTemporarySuffix);
}

// Locks a new temporary file for as long as it exists: the lock is held through a second
// descriptor, so that it outlasts the writing descriptor's close until the file has taken the
// target's name. -1 when another writer's clearing got to the file first (it is then gone or
// about to go).
int HoldTemporary(int fd, const QByteArray &name)
{
    struct stat opened {}, named {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &opened) != 0 || ::lstat(name.constData(), &named) != 0
        || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
        return -1;
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

} // namespace

QString FileErrorReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("на диске не осталось места");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на запись");
    case EROFS:
        return QStringLiteral("файловая система доступна только для чтения");
    case ENOENT:
        return QStringLiteral("такой папки нет");
    case ENOTDIR:
        return QStringLiteral("одна из частей пути — не папка");
    case ELOOP:
        return QStringLiteral("символьные ссылки ведут по кругу или их цепочка слишком длинная");
    case EFBIG:
        return QStringLiteral("файл больше, чем позволено");
    case EISDIR:
    case ENXIO:
        return kNotRegular;
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    default:
        return QStringLiteral("системная ошибка %1 (%2)").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString ReasonLine(const QString &reason)
{
    return reason.isEmpty() ? QString() : QStringLiteral("\nПричина: %1.").arg(reason);
}

QString ReasonAfterColon(const QString &reason)
{
    return reason.isEmpty() ? QString() : QStringLiteral(": ") + reason;
}

TFileWriter::TFileWriter(const QString &fileName)
    : m_fileName(fileName)
{
}

TFileWriter::~TFileWriter()
{
    Discard();
}

bool TFileWriter::Fail(int error)
{
    // A folder that is there and still says "no such file" to a new one makes none of its own
    // (the system's folders such as /proc).
    struct stat folder {};
    if (error == ENOENT && !m_target.isEmpty() && ::stat(FolderOf(m_target).constData(), &folder) == 0
        && S_ISDIR(folder.st_mode))
        return FailWith(kFolderTakesNoFiles);
    return FailWith(FileErrorReason(error));
}

bool TFileWriter::FailWith(const QString &reason)
{
    m_failed = true;
    m_reason = reason;
    return false;
}

void TFileWriter::Discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
    ReleaseTemporary();
}

void TFileWriter::ReleaseTemporary()
{
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
}

bool TFileWriter::Open(bool ownerOnly)
{
    const QByteArray name = QFile::encodeName(m_fileName);
    if (!ResolveTarget(name, m_target))
        return Fail(errno);
    struct stat info {};
    const bool exists = ::stat(m_target.constData(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode))
        return FailWith(kNotRegular);
    if (!exists && errno != ENOENT)
        return Fail(errno);
    // A file its owner made read-only is not replaced behind his back.
    if (exists && ::access(m_target.constData(), W_OK) != 0)
        return Fail(errno);
    // A new file gets what the user's mask allows; an old one keeps what it had.
    const bool keepMode = ownerOnly || exists;
    const int mode = ownerOnly ? 0600 : exists ? int(info.st_mode & 07777) : 0666;
    if (OpenBeside(mode, keepMode))
        return true;
    const int besideError = errno;
    if (exists && (besideError == EACCES || besideError == EPERM) && OpenInPlace())
        return true;
    if (besideError == ENOENT && m_target != name)
        return FailWith(kLinkFolderMissing);
    return Fail(besideError);
}

bool TFileWriter::OpenBeside(int mode, bool keepMode)
{
    const QByteArray folder = FolderOf(m_target);
    RemoveLeftovers(folder);
    for (int round = 0; round < 100; ++round) {
        const QByteArray name = NewTemporaryName(folder);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
        if (fd < 0)
            continue;
        const int lock = HoldTemporary(fd, name);
        if (lock < 0) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_lockFd = lock;
        m_temporary = name;
        // The user's mask may have taken bits the old file had; they come back here.
        if (keepMode)
            ::fchmod(fd, mode_t(mode));
        return true;
    }
    errno = EEXIST;
    return false;
}

bool TFileWriter::OpenInPlace()
{
    const int fd = ::open(m_target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = ENXIO;
        return false;
    }
    m_fd = fd;
    return true;
}

bool TFileWriter::Write(const char *data, qint64 size)
{
    if (m_failed || m_fd < 0)
        return false;
    for (qint64 done = 0; done < size;) {
        const ssize_t wrote = ::write(m_fd, data + done, size_t(size - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return Fail(wrote < 0 ? errno : ENOSPC);
        done += wrote;
    }
    m_written += size;
    return true;
}

bool TFileWriter::Commit()
{
    if (m_failed || m_fd < 0) {
        Discard();
        return false;
    }
    // A file system that finds out late that it has no room says so at the sync or the close.
    const bool inPlace = m_temporary.isEmpty();
    if ((inPlace && ::ftruncate(m_fd, off_t(m_written)) != 0) || ::fsync(m_fd) != 0) {
        Fail(errno);
        Discard();
        return false;
    }
    const int closed = ::close(m_fd);
    m_fd = -1;
    if (closed != 0) {
        Fail(errno);
        Discard();
        return false;
    }
    if (!inPlace && ::rename(m_temporary.constData(), m_target.constData()) != 0) {
        Fail(errno);
        Discard();
        return false;
    }
    m_temporary.clear();
    ReleaseTemporary();
    m_reason.clear();
    return true;
}

bool SaveBytesToFile(const QString &file_name, const char *data, qint64 size, QString *reason)
{
    TFileWriter file(file_name);
    const bool saved = file.Open() && file.Write(data, size) && file.Commit();
    if (reason)
        *reason = file.Reason();
    return saved;
}

TTemporaryFile::TTemporaryFile(const QString &folder)
{
    const QByteArray where = QFile::encodeName(folder);
    RemoveLeftovers(where);
    for (int round = 0; round < 100; ++round) {
        const QByteArray name = NewTemporaryName(where);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            m_error = errno;
            return;
        }
        if (fd < 0)
            continue;
        m_lockFd = HoldTemporary(fd, name);
        ::close(fd);
        if (m_lockFd >= 0) {
            m_path = QFile::decodeName(name);
            return;
        }
    }
    m_error = EEXIST;
}

TTemporaryFile::~TTemporaryFile()
{
    if (!m_path.isEmpty())
        ::unlink(QFile::encodeName(m_path).constData());
    Release();
}

bool TTemporaryFile::Sync()
{
    if (m_lockFd >= 0 && ::fsync(m_lockFd) == 0)
        return true;
    m_error = m_lockFd >= 0 ? errno : EBADF;
    return false;
}

int TTemporaryFile::Reserve(qint64 size)
{
    return m_lockFd < 0 ? EBADF : ::posix_fallocate(m_lockFd, 0, off_t(size));
}

void TTemporaryFile::Release()
{
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
    m_path.clear();
}
