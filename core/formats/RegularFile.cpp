/*
 * Opens a named file only when it is a regular file, turns the system's reasons for refusing it
 * into TFileRead values, and turns those into text. OpenRegularFile calls OpenForReading, checks
 * the size against the limit, reads the first bytes with ReadUpTo for the header test, and then
 * either hands back the descriptor or closes it. Callers go on reading through ReadUpTo and
 * release the descriptor with Close. NoSuchFile stands apart: it asks stat about the name and
 * opens nothing.
 */
#include "core/formats/RegularFile.h"

#include "core/formats/FileWriter.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only the errno values listed get their own reason; any other value, such as running out of
// descriptors, becomes Failed.
TFileRead OpenFailure(int error)
{
    switch (error) {
    case ENOENT:
        return TFileRead::Missing;
    case ENOTDIR:
        return TFileRead::NotFolder;
    case ELOOP:
        return TFileRead::LinkLoop;
    case EACCES:
    case EPERM:
        return TFileRead::Denied;
    case ENXIO:
    case ENODEV:
    case EISDIR:
        return TFileRead::NotRegular;
    default:
        return TFileRead::Failed;
    }
}

} // namespace

QString FileReadReason(TFileRead why)
{
    // Three cases reuse the system's message through FileErrorReason with a matching errno. Read
    // gives an empty string, and the return after the switch covers a value outside the enum.
    switch (why) {
    case TFileRead::Read:
        return QString();
    case TFileRead::Missing:
        return QStringLiteral("такого файла нет");
    case TFileRead::NotFolder:
        return FileErrorReason(ENOTDIR);
    case TFileRead::LinkLoop:
        return FileErrorReason(ELOOP);
    case TFileRead::Denied:
        return QStringLiteral("нет прав на чтение");
    case TFileRead::NotRegular:
        return FileErrorReason(EISDIR);
    case TFileRead::TooLarge:
        return QStringLiteral("файл больше, чем бывают файлы этого вида");
    case TFileRead::OtherFormat:
        return QStringLiteral("это файл другого вида");
    case TFileRead::Damaged:
        return QStringLiteral("файл поврежден");
    case TFileRead::Failed:
        return FileErrorReason(EIO);
    }
    return QString();
}

QString FileRefusedReason(TFileRead why)
{
    // A file read whole that its reader still refuses counts as Damaged, so this never gives the
    // empty reason that Read would.
    return FileReadReason(why == TFileRead::Read ? TFileRead::Damaged : why);
}

bool NoSuchFile(const QString &fileName)
{
    struct stat info {};
    // errno is looked at only when stat fails, so a link loop, a path through a file or a denied
    // folder all give false.
    return ::stat(QFile::encodeName(fileName).constData(), &info) != 0 && errno == ENOENT;
}

namespace RegularFileDetail {

int OpenForReading(const QString &fileName, qint64 &size, TFileRead &why)
{
    // O_NONBLOCK makes the opening of a pipe return at once; the type is then checked on the
    // descriptor itself, so a file swapped in between is seen as what was opened.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = OpenFailure(errno);
        return -1;
    }
    struct stat info {};
    // When fstat fails, that is also reported as NotRegular. The descriptor is closed on this path
    // so that none is left open.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        why = TFileRead::NotRegular;
        return -1;
    }
    // The size can be 0 for files that report none, so callers treat it only as a hint.
    size = info.st_size;
    return fd;
}

qint64 ReadUpTo(int fd, char *p, qint64 count, qint64 offset)
{
    qint64 done = 0;
    // read and pread may return fewer bytes than asked, so the loop repeats until count is
    // reached. It retries after EINTR and stops at 0, which means the end of the file. For
    // example, asking for 10 bytes may give 6 and then 4. pread reads at offset + done and leaves
    // the descriptor's own place alone.
    while (done < count) {
        const auto part = static_cast<size_t>(count - done);
        const ssize_t got = offset < 0 ? ::read(fd, p + done, part) : ::pread(fd, p + done, part, offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

void Close(int fd)
{
    ::close(fd);
}

} // namespace RegularFileDetail

int OpenRegularFile(const QString &fileName, qint64 maxBytes, const TFileHeader &header, qint64 &size, QByteArray &head,
                    TFileRead &why)
{
    head.clear();
    why = TFileRead::Read;
    const int fd = RegularFileDetail::OpenForReading(fileName, size, why);
    if (fd < 0)
        return -1;
    // The limit is checked against the fstat size before anything is read. The header read is
    // capped by the limit too: with a header size of 8 and maxBytes 4, only 4 bytes are read.
    if (size > maxBytes) {
        why = TFileRead::TooLarge;
    } else if (header.accepts) {
        head.resize(std::min(header.size, maxBytes));
        const qint64 have = RegularFileDetail::ReadUpTo(fd, head.data(), head.size());
        // head is cut to what was actually read, so a 3-byte file with an 8-byte header shows 3
        // bytes to accepts. After an error head is left empty.
        head.resize(std::max<qint64>(have, 0));
        if (have < 0)
            why = TFileRead::Failed;
        else if (!header.accepts(head))
            why = TFileRead::OtherFormat;
    }
    // The caller owns the descriptor only when why is still Read. On every other path it is closed
    // here and head is emptied.
    if (why == TFileRead::Read)
        return fd;
    RegularFileDetail::Close(fd);
    head.clear();
    return -1;
}
