#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

// Why a file was not read.
enum class TFileRead
{
    Read,
    Missing,     // no such file
    NotFolder,   // a part of its path is no folder
    LinkLoop,    // its symbolic links go round, or on past the system's limit
    Denied,      // no right to read it
    NotRegular,  // a pipe, a device, a socket or a folder
    TooLarge,    // more bytes than the format can hold
    OtherFormat, // its first bytes are not those of the format
    Damaged,     // read whole, but its reader refuses what it holds
    Failed,      // the system refused to read on
};

// Why a file was not read, in Russian, for the line that names a failure's reason.
QString FileReadReason(TFileRead why);
// The reason a file is no file its reader takes: one read whole was refused for what it holds.
QString FileRefusedReason(TFileRead why);

// True only when the system says that nothing is there under the name. A name it cannot follow
// for another reason (links that go round, a path through a file, a folder without the right to
// look into it) is no missing file: its reader tells why it cannot be read.
bool NoSuchFile(const QString &fileName);

// The first bytes a format's files begin with: the first size bytes of a file (all of a shorter
// one) are shown to accepts before anything more is read, so that a file of another kind costs
// no more than those bytes, however large it is.
struct TFileHeader
{
    qint64 size = 0;
    std::function<bool(QByteArrayView head)> accepts;
};

namespace RegularFileDetail {
// An open descriptor of a regular file and its size, or -1 with the reason. Opened without
// waiting: a named pipe without a writer or a device would otherwise hold the caller for good.
int OpenForReading(const QString &fileName, qint64 &size, TFileRead &why);
// Reads up to count bytes from the current place or, given one, from offset; fewer only at the
// end; -1 on an error.
qint64 ReadUpTo(int fd, char *p, qint64 count, qint64 offset = -1);
void Close(int fd);
} // namespace RegularFileDetail

// An open regular file of at most maxBytes whose first bytes, with a header, the format accepts:
// the descriptor (for RegularFileDetail::Close), its size and those first bytes in head; or -1
// with why it is not read.
int OpenRegularFile(const QString &fileName, qint64 maxBytes, const TFileHeader &header, qint64 &size, QByteArray &head,
                    TFileRead &why);

// The whole content of a regular file of at most maxBytes. Anything but a regular file is refused
// before a call that could block, and at most maxBytes + 1 bytes are ever read: a file larger
// than its format allows, or one that grows while it is read, costs no more memory than that.
// With a header, a file whose first bytes the format does not accept is refused once they are
// read.
template <typename Bytes>
TFileRead ReadRegularFile(const QString &fileName, qint64 maxBytes, Bytes &bytes, const TFileHeader &header = {})
{
    qint64 size = 0;
    QByteArray head;
    TFileRead why = TFileRead::Read;
    const int fd = OpenRegularFile(fileName, maxBytes, header, size, head, why);
    if (fd < 0)
        return why;
    Bytes read;
    qint64 have = head.size();
    read.resize(static_cast<size_t>(have));
    if (have > 0)
        std::memcpy(read.data(), head.constData(), static_cast<size_t>(have));
    // The size is a hint only: files of the system's own folders say 0 and a file may grow. The
    // room grows by doubling up to one byte beyond the limit, which tells a larger file.
    qint64 room = std::max(std::min(size, maxBytes), have) + 1;
    for (;;) {
        read.resize(static_cast<size_t>(room));
        const qint64 got = RegularFileDetail::ReadUpTo(fd, reinterpret_cast<char *>(read.data()) + have, room - have);
        if (got < 0)
            why = TFileRead::Failed;
        else
            have += got;
        if (got < 0 || have < room || room > maxBytes)
            break;
        room = std::min(room * 2, maxBytes + 1);
    }
    RegularFileDetail::Close(fd);
    if (why != TFileRead::Read)
        return why;
    if (have > maxBytes)
        return TFileRead::TooLarge;
    read.resize(static_cast<size_t>(have));
    bytes = std::move(read);
    return TFileRead::Read;
}
