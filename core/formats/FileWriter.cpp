#include "core/formats/FileWriter.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNotRegular = QStringLiteral("это не обычный файл, а папка, канал, устройство или сокет");

// The target a name leads to: a link is followed, so that the link stays and its file is
// written. A name that leads nowhere yet is the target itself.
QByteArray ResolveTarget(const QByteArray &name)
{
    char resolved[PATH_MAX];
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0 && S_ISLNK(info.st_mode) && ::realpath(name.constData(), resolved))
        return QByteArray(resolved);
    return name;
}

QByteArray FolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray FileNameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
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
    case ENOTDIR:
        return QStringLiteral("такой папки нет");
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
}

bool TFileWriter::Open(bool ownerOnly)
{
    m_target = ResolveTarget(QFile::encodeName(m_fileName));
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
    return Fail(besideError);
}

bool TFileWriter::OpenBeside(int mode, bool keepMode)
{
    const QByteArray prefix = FolderOf(m_target) + "/." + FileNameOf(m_target) + ".";
    for (int round = 0; round < 100; ++round) {
        const QByteArray name = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_temporary = name;
            // The user's mask may have taken bits the old file had; they come back here.
            if (keepMode)
                ::fchmod(fd, mode_t(mode));
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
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
