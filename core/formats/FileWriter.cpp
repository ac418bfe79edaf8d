#include "core/formats/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/resource.h>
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

// The random part of a writer's own names: a 64-bit number in base 36.
bool IsRandomDigits(QByteArrayView digits)
{
    return !digits.isEmpty() && digits.size() <= kMostTemporaryDigits
           && std::all_of(digits.begin(), digits.end(),
                          [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

bool IsTemporaryName(const char *name)
{
    const QByteArrayView view(name);
    return view.startsWith(kTemporaryPrefix) && view.endsWith(kTemporarySuffix)
           && IsRandomDigits(view.sliced(kTemporaryPrefix.size()).chopped(kTemporarySuffix.size()));
}

// A writer holds its files locked until they are gone or done with; a lock that can be taken is
// one whose writer no longer runs. Such a regular file of this user, opened with its lock taken;
// -1 for any other. The lock goes with the descriptor.
int OpenLeftBehind(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid()
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return fd;
    ::close(fd);
    return -1;
}

// Only the file that was checked goes, not one put under its name meanwhile.
void RemoveLeftover(const QByteArray &path)
{
    const int fd = OpenLeftBehind(path);
    if (fd < 0)
        return;
    struct stat opened {}, named {};
    if (::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && named.st_dev == opened.st_dev
        && named.st_ino == opened.st_ino)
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

// A new temporary file in folder, opened with access (O_WRONLY or O_RDWR) and created with mode,
// held locked through held (see HoldTemporary): the opened descriptor, or -1 (errno set) when the
// folder takes none.
int NewHeldTemporary(const QByteArray &folder, int access, mode_t mode, QByteArray &name, int &held)
{
    for (int round = 0; round < 100; ++round) {
        name = NewTemporaryName(folder);
        const int fd = ::open(name.constData(), access | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            return -1;
        if (fd < 0)
            continue;
        held = HoldTemporary(fd, name);
        if (held >= 0)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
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
    m_reason = reason + OldFileNote();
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
    m_content.clear();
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
    QByteArray name;
    int lock = -1;
    const int fd = NewHeldTemporary(folder, O_WRONLY, mode_t(mode & 0666), name, lock);
    if (fd < 0)
        return false;
    m_fd = fd;
    m_lockFd = lock;
    m_temporary = name;
    // The user's mask may have taken bits the old file had; they come back here.
    if (keepMode)
        ::fchmod(fd, mode_t(mode));
    return true;
}

namespace {

const QString kKeepFailed = QStringLiteral("не удалось сохранить копию старого файла в папке \"%1\": %2");
const QString kOldFileKept = QStringLiteral("; прежнее содержимое файла сохранено в \"%1\"");
const QString kOldFileIntact = QStringLiteral("; старый файл не изменен");

// A copy of a file's old bytes, kept while its write in place runs: a short name of the same
// pattern whatever the file's name, with the file's extension, so that the readers take it as
// the file it came from.
const QByteArray kKeptPrefix = QByteArrayLiteral("ravo-kept-");
constexpr qsizetype kMostKeptExtensionBytes = 16;
constexpr qint64 kCopyChunk = qint64(1) << 20;

struct TKeptCopiesFolder
{
    std::mutex mutex;
    QString folder;
};

TKeptCopiesFolder &KeptCopiesSetting()
{
    static TKeptCopiesFolder setting;
    return setting;
}

QString KeptCopiesFolder()
{
    TKeptCopiesFolder &setting = KeptCopiesSetting();
    const std::lock_guard lock(setting.mutex);
    return setting.folder.isEmpty() ? QDir::tempPath() : setting.folder;
}

// The part of a file's name after its last dot; empty when there is none or it is too long for a
// kept copy's short name.
QByteArray ExtensionOf(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    const qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0 || name.size() - dot - 1 > kMostKeptExtensionBytes)
        return {};
    return name.mid(dot + 1);
}

QByteArray KeptCopyName(const QByteArray &folder, const QString &fileName)
{
    const QByteArray extension = ExtensionOf(fileName);
    return InFolder(folder, kKeptPrefix + QByteArray::number(QRandomGenerator::global()->generate64(), 36)
                                + (extension.isEmpty() ? QByteArray() : '.' + extension));
}

bool IsKeptCopyName(const QByteArray &name, const QString &suffix)
{
    const qsizetype dot = name.indexOf('.');
    return name.startsWith(kKeptPrefix) && dot > kKeptPrefix.size()
           && IsRandomDigits(QByteArrayView(name).sliced(kKeptPrefix.size(), dot - kKeptPrefix.size()))
           && QFile::decodeName(name.mid(dot + 1)).compare(suffix, Qt::CaseInsensitive) == 0;
}

bool IsLeftBehind(const QByteArray &path)
{
    const int fd = OpenLeftBehind(path);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// A new temporary file in folder, locked for as long as the returned descriptor is open; -1
// (errno set) when the folder takes none.
int NewHeldFile(const QByteArray &folder, QByteArray &name)
{
    int held = -1;
    const int fd = NewHeldTemporary(folder, O_RDWR, 0600, name, held);
    if (fd < 0)
        return -1;
    ::close(fd);
    return held;
}

// Writes size bytes at offset; written tells how many went in. False (errno set) when the system
// takes no more.
bool WriteAt(int fd, const char *data, qint64 size, qint64 offset, qint64 &written)
{
    for (written = 0; written < size;) {
        const ssize_t wrote = ::pwrite(fd, data + written, size_t(size - written), off_t(offset + written));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (wrote == 0)
                errno = ENOSPC;
            return false;
        }
        written += wrote;
    }
    return true;
}

// Copies the first length bytes of one file over the same places of another.
bool CopyBytes(int from, int to, qint64 length)
{
    QByteArray buffer(qsizetype(std::min(length, kCopyChunk)), Qt::Uninitialized);
    for (qint64 done = 0; done < length;) {
        const ssize_t got = ::pread(from, buffer.data(), size_t(std::min(length - done, kCopyChunk)), off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got == 0)
                errno = EIO; // the file was cut meanwhile
            return false;
        }
        qint64 written = 0;
        if (!WriteAt(to, buffer.constData(), got, done, written))
            return false;
        done += got;
    }
    return true;
}

// A new name in a folder lasts once the folder is flushed; some file systems flush no folder,
// and their names stand all the same.
void FlushFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool TFileWriter::OpenInPlace()
{
    // Read as well: the old bytes are copied aside before the first of them changes.
    const int fd = ::open(m_target.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = ENXIO;
        return false;
    }
    m_fd = fd;
    m_inPlace = true;
    return true;
}

QString TFileWriter::OldFileNote() const
{
    if (!m_keptCopy.isEmpty())
        return kOldFileKept.arg(QFile::decodeName(m_keptCopy));
    // Only a write in place ever touches the old file, and it notes so where it could not undo it.
    struct stat info {};
    if (!m_target.isEmpty() && ::stat(m_target.constData(), &info) == 0 && S_ISREG(info.st_mode))
        return kOldFileIntact;
    return {};
}

bool TFileWriter::Write(const char *data, qint64 size)
{
    if (m_failed || m_fd < 0)
        return false;
    if (m_inPlace) {
        m_content.append(data, qsizetype(size));
        return true;
    }
    for (qint64 done = 0; done < size;) {
        const ssize_t wrote = ::write(m_fd, data + done, size_t(size - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return Fail(wrote < 0 ? errno : ENOSPC);
        done += wrote;
    }
    return true;
}

bool TFileWriter::Commit()
{
    if (m_failed || m_fd < 0) {
        Discard();
        return false;
    }
    if (m_inPlace) {
        const bool written = CommitInPlace();
        Discard();
        if (written)
            m_reason.clear();
        return written;
    }
    // A file system that finds out late that it has no room says so at the sync or the close.
    if (::fsync(m_fd) != 0) {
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
    if (::rename(m_temporary.constData(), m_target.constData()) != 0) {
        Fail(errno);
        Discard();
        return false;
    }
    m_temporary.clear();
    ReleaseTemporary();
    m_reason.clear();
    return true;
}

// Until the new bytes are whole and flushed, the old ones stand in the file or in a flushed copy
// beside the program's other files: a kill at any moment leaves one whole game, and the copy of
// a killed write is offered at the next start.
bool TFileWriter::CommitInPlace()
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        return Fail(errno);
    const qint64 oldLength = info.st_size;
    if (!ReserveRoom(oldLength))
        return false;
    if (!KeepOldBytes(oldLength)) {
        // What was reserved past the old end goes back to the disk.
        if (m_content.size() > oldLength)
            ::ftruncate(m_fd, off_t(oldLength));
        return false;
    }
    if (OverwriteWithContent(oldLength)) {
        DropKeptCopy();
        return true;
    }
    const int error = errno;
    if (PutBackOldBytes(oldLength))
        DropKeptCopy();
    else
        ReleaseKeptCopy();
    return Fail(error);
}

// A size limit or a full disk fails the write while nothing has changed: the new length is
// checked against the limit and the room past the old end is taken with the length kept, so
// that a kill meanwhile leaves the old file as it was. A file system that reserves nothing
// leaves it to the write, whose failure puts the old bytes back.
bool TFileWriter::ReserveRoom(qint64 oldLength)
{
    const qint64 newLength = m_content.size();
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(newLength) > limit.rlim_cur)
        return Fail(EFBIG);
    if (newLength <= oldLength)
        return true;
    int reserved = 0;
    do
        reserved = ::fallocate(m_fd, FALLOC_FL_KEEP_SIZE, off_t(oldLength), off_t(newLength - oldLength));
    while (reserved != 0 && errno == EINTR);
    if (reserved == 0 || errno == EOPNOTSUPP || errno == ENOSYS)
        return true;
    const int error = errno;
    // A reservation cut short may have taken part of the room.
    ::ftruncate(m_fd, off_t(oldLength));
    return Fail(error);
}

// A whole, flushed copy of the old bytes under its kept name, held locked while this writer runs;
// a copy killed part-way keeps its temporary name, which the next writer in the folder removes.
bool TFileWriter::KeepOldBytes(qint64 oldLength)
{
    const QString folderName = KeptCopiesFolder();
    const QByteArray folder = QFile::encodeName(folderName);
    RemoveLeftovers(folder);
    QByteArray temporary;
    const int fd = NewHeldFile(folder, temporary);
    if (fd < 0)
        return FailKeeping(folderName, errno);
    const QByteArray kept = KeptCopyName(folder, m_fileName);
    if (!CopyBytes(m_fd, fd, oldLength) || ::fsync(fd) != 0 || ::rename(temporary.constData(), kept.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        ::close(fd);
        return FailKeeping(folderName, error);
    }
    FlushFolder(folder);
    m_keptFd = fd;
    m_keptCopy = kept;
    return true;
}

bool TFileWriter::FailKeeping(const QString &folder, int error)
{
    return FailWith(kKeepFailed.arg(QDir::cleanPath(folder), FileErrorReason(error)));
}

bool TFileWriter::OverwriteWithContent(qint64 oldLength)
{
    const qint64 newLength = m_content.size();
    if (!WriteAt(m_fd, m_content.constData(), newLength, 0, m_overwritten))
        return false;
    // The cut takes whatever old bytes the new ones left.
    m_overwritten = std::max(newLength, oldLength);
    return ::ftruncate(m_fd, off_t(newLength)) == 0 && ::fsync(m_fd) == 0;
}

bool TFileWriter::PutBackOldBytes(qint64 oldLength)
{
    return CopyBytes(m_keptFd, m_fd, std::min(m_overwritten, oldLength)) && ::ftruncate(m_fd, off_t(oldLength)) == 0
           && ::fsync(m_fd) == 0;
}

void TFileWriter::DropKeptCopy()
{
    ::unlink(m_keptCopy.constData());
    m_keptCopy.clear();
    ReleaseKeptCopy();
}

// The copy's name stays for the failure's reason; its lock goes, so the next start finds it.
void TFileWriter::ReleaseKeptCopy()
{
    ::close(m_keptFd);
    m_keptFd = -1;
}

void SetKeptCopiesFolder(const QString &folder)
{
    TKeptCopiesFolder &setting = KeptCopiesSetting();
    const std::lock_guard lock(setting.mutex);
    setting.folder = folder;
}

QStringList KeptCopiesLeft(const QString &folder, const QString &suffix)
{
    QStringList left;
    const QByteArray path = QFile::encodeName(folder);
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return left;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (IsKeptCopyName(name, suffix) && IsLeftBehind(InFolder(path, name)))
            left.append(QFile::decodeName(InFolder(path, name)));
    }
    ::closedir(dir);
    left.sort();
    return left;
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
    QByteArray name;
    const int fd = NewHeldTemporary(where, O_WRONLY, 0666, name, m_lockFd);
    if (fd < 0) {
        m_error = errno;
        m_lockFd = -1;
        return;
    }
    ::close(fd);
    m_path = QFile::decodeName(name);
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
