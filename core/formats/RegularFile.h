#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <vector>

// Why a file was not read.
enum class TFileRead
{
    Read,
    Missing,     // no such file, or no right to open it
    NotRegular,  // a pipe, a device, a socket or a folder
    TooLarge,    // more bytes than the format can hold
    Failed,      // the system refused to read on
};

namespace RegularFileDetail {
// An open descriptor of a regular file and its size, or -1 with the reason. Opened without
// waiting: a named pipe without a writer or a device would otherwise hold the caller for good.
int OpenForReading(const QString &fileName, qint64 &size, TFileRead &why);
// Reads up to count bytes, fewer only at the end; -1 on an error.
qint64 ReadUpTo(int fd, char *p, qint64 count);
void Close(int fd);
} // namespace RegularFileDetail

// The whole content of a regular file of at most maxBytes. Anything but a regular file is refused
// before a call that could block, and at most maxBytes + 1 bytes are ever read: a file larger
// than its format allows, or one that grows while it is read, costs no more memory than that.
template <typename Bytes>
TFileRead ReadRegularFile(const QString &fileName, qint64 maxBytes, Bytes &bytes)
{
    qint64 size = 0;
    TFileRead why = TFileRead::Read;
    const int fd = RegularFileDetail::OpenForReading(fileName, size, why);
    if (fd < 0)
        return why;
    if (size > maxBytes) {
        RegularFileDetail::Close(fd);
        return TFileRead::TooLarge;
    }
    // The size is a hint only: files of the system's own folders say 0 and a file may grow. The
    // room grows by doubling up to one byte beyond the limit, which tells a larger file.
    Bytes read;
    qint64 room = std::min(size, maxBytes) + 1;
    qint64 have = 0;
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
