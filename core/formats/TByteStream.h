#pragma once

#include "core/formats/FileWriter.h"
#include "core/formats/RegularFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

// The longest text a game file can hold: its count is a signed 16-bit number. Readers refuse
// longer ones, so that whatever they accept can be saved again.
constexpr qint32 kMaxStringWideLength = 32767;
// The bytes of an empty one: its count alone.
constexpr qint32 kMinStringWideSize = 2;
inline bool FitsStringWide(QStringView text)
{
    return text.size() <= kMaxStringWideLength;
}

// A whole game file image: writers append to it and save it in one piece, readers open the file
// and parse it from here. Writes go to the position (overwriting, growing the buffer), reads
// advance it. Reads never go outside the data and never report success for a short read: the
// image is outside input.
class TByteStream
{
public:
    TByteStream();
    TByteStream(const TByteStream &) = delete;
    TByteStream &operator=(const TByteStream &) = delete;
    TByteStream(TByteStream &&) noexcept;
    TByteStream &operator=(TByteStream &&) noexcept;
    ~TByteStream();

    qint32 GetSize() const { return m_size; }
    qint32 GetPosition() const { return m_pos; }
    // Clamped to 0 ... size - 1 (0 for an empty stream).
    void SetPosition(qint32 pos);
    bool Eof() const { return m_pos >= m_size; }

    bool AppendData(const void *p, qint32 count);
    // A text as a 16-bit signed count and its UTF-16LE code units; a text longer than 32,767
    // characters does not fit the count and is a RangeError.
    bool AppendStringWide(const QString &str);

    // False when fewer than count bytes are left: p is then zeroed and the position still
    // advances by count, so the reader sees Eof.
    bool ReadData(void *p, qint32 count);
    // Reads count bytes at pos without moving the position; False (p zeroed) unless the whole
    // range lies inside the data.
    bool ReadDataPos(void *p, qint32 pos, qint32 count) const;
    // False (str unchanged) when the count cannot be read; False (count consumed) when fewer
    // code units are left than it says; a count of 0 or below gives an empty text.
    bool ReadStringWide(QString &str);
    // count UTF-16LE code units; False (nothing consumed, str unchanged) when fewer are left.
    bool ReadUtf16(QString &str, qint32 count);
    // What the readers check where a format has optional parts; 0 once past the end.
    qint32 BytesLeft() const;

    // Little-endian numbers of the file formats (Byte, Word, Integer, Double...).
    template <typename T>
    bool AppendValue(T value);
    template <typename T>
    bool ReadValue(T &value);

    bool ClearData();
    // Removes length bytes from start; False when the range is not inside the data. A position
    // left beyond the new end moves to the end: a reader that had read everything still sees
    // Eof, and one that removes a file's signature tail before reading on does not read its
    // last content byte twice.
    bool RemoveData(qint32 start, qint32 length);

    // False when the file is missing, unreadable, too large for a stream or, with a header, of
    // another kind; why it was not read goes to why when given. The stream is then the file's
    // content as large as the file was when opened, but only the header is read at once: the rest
    // comes in as reads reach it, so that a reader which refuses a tag followed by a gigabyte of
    // junk has read and kept no more than the junk it looked at.
    bool OpenFile(const QString &file_name, const TFileHeader &header = {}, TFileRead *why = nullptr);
    // Why the file of a stream that a reader refused is not read: Failed when the system refused
    // to read on, Damaged when the reader refused what it found.
    TFileRead ReadFailure() const;
    // All or nothing: a failed write keeps the old file and gives False, with the system's
    // reason in reason when given.
    bool SaveFile(const QString &file_name, QString *reason = nullptr) const;

    // The text form of the image (a game travelling to and from the game server): one character
    // per byte, the character's code equal to the byte.
    QString GetString() const;
    bool InitFromString(const QString &str);

    // The 4-byte file signature of a byte range, clamped to the data; empty when the rest of an
    // opened file cannot be read.
    QByteArray GetCRC(qint32 start, qint32 length) const;

private:
    struct TFileSource;

    // Makes room for count bytes at the position and moves the position past them.
    quint8 *WriteSpace(qint32 count);
    void AdvancePosition(qint32 count);
    // Brings the bytes before end in from the file; false when it ends or fails before them, and
    // the stream then ends where the file did.
    bool Load(qint64 end);
    // Copies count bytes at pos, reading those not yet brought in from the file without keeping
    // them: a look at a file's end, or a pass over all of it, costs no room for the file.
    bool CopyOut(void *p, qint64 pos, qint64 count) const;
    // The signature's sum over a range; nothing when the file cannot be read that far.
    std::optional<qint64> SignedSumOf(qint64 first, qint64 count) const;
    // All the bytes: the buffer itself when they are all in, else a copy in scratch that reads the
    // rest of the file; nothing when the file cannot be read to its end.
    std::optional<QByteArrayView> AllBytes(QByteArray &scratch) const;

    // The bytes brought in so far: all m_size of them unless m_source still has some to give.
    std::vector<quint8> m_data;
    std::unique_ptr<TFileSource> m_source;
    qint32 m_size = 0;
    qint32 m_pos = 0;
    bool m_read_failed = false;
};


template <typename T>
bool TByteStream::AppendValue(T value)
{
    static_assert(std::is_arithmetic_v<T>);
    const T little = qToLittleEndian(value);
    return AppendData(&little, sizeof(T));
}

template <typename T>
bool TByteStream::ReadValue(T &value)
{
    static_assert(std::is_arithmetic_v<T>);
    T little{};
    const bool ok = ReadData(&little, sizeof(T));
    value = qFromLittleEndian(little);
    return ok;
}
