/*
 * Implements TByteStream as a byte image that an open file can back lazily. OpenFile keeps the
 * header bytes in m_data, the descriptor in m_source and the file's length in m_size. Load then
 * brings in further prefixes, each at least double the last, and drops m_source once everything is
 * in or the file ends early. Reads that advance the position go through Load, while ReadDataPos,
 * GetCRC, SaveFile and GetString use CopyOut, which reads the part not yet brought in without
 * keeping it. Writes go through WriteSpace, which first loads the whole file so that the buffer is
 * the complete image.
 */
#include "core/formats/TByteStream.h"

#include "core/formats/RegularFile.h"
#include "core/model/RangeError.h"
#include "core/model/RavoConstants.h"


#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

// m_size and the positions are qint32, so OpenFile and InitFromString refuse anything longer than
// this.
constexpr qint64 kMaxStreamSize = std::numeric_limits<qint32>::max();
// A file comes in by at least this much at a time and then by as much as came before, so that a
// large game costs a few reads and copies, not one per field.
constexpr qint64 kFirstLoad = 64 * 1024;
// What a pass over the part of a file not brought in reads at a time.
constexpr qint64 kPassBlock = 1024 * 1024;

// Whether a byte is added or subtracted repeats with the product of both divisors; a table of
// signs many periods long lets the sum run in blocks without a division or a branch per byte.
constexpr qint64 kSignPeriod = RavoConstants::kSignatureSubtractDivisorA
                               * RavoConstants::kSignatureSubtractDivisorB;
// The table is a whole number of periods long, so after each run the next one can restart at phase
// 0 and still stay in step with the stream position.
constexpr qint64 kSignTableLength = kSignPeriod * 64;

const std::array<qint32, kSignTableLength> &SignTable()
{
    // The table is built once, on first use. Any position divisible by either divisor gets -1, and
    // that includes position 0.
    static const auto table = [] {
        std::array<qint32, kSignTableLength> signs{};
        for (qint64 position = 0; position < kSignTableLength; ++position)
            signs[position] = position % RavoConstants::kSignatureSubtractDivisorA == 0
                                      || position % RavoConstants::kSignatureSubtractDivisorB == 0
                                  ? -1
                                  : 1;
        return signs;
    }();
    return table;
}

// The signed sum of count bytes that stand at position in the stream.
qint64 SignedSum(const quint8 *bytes, qint64 position, qint64 count)
{
    const std::array<qint32, kSignTableLength> &signs = SignTable();
    qint64 sum = 0;
    // The first run goes from the position's phase to the end of the table; every later run starts
    // at 0 and covers up to the table's full length.
    qint64 phase = position % kSignPeriod;
    for (const quint8 *p = bytes, *end = p + count; p < end;) {
        const qint64 run = std::min<qint64>(end - p, kSignTableLength - phase);
        qint32 block = 0; // at most 255 * kSignTableLength
        for (qint64 i = 0; i < run; ++i)
            block += signs[phase + i] * p[i];
        // Each run is added into the 64-bit sum at once, so the 32-bit block never holds more than
        // one table's worth.
        sum += block;
        p += run;
        phase = 0;
    }
    return sum;
}

char LowByte(qint64 value)
{
    // This keeps the low 8 bits, so a negative value wraps around: -1 gives 255.
    return static_cast<char>(static_cast<quint8>(value & 0xFF));
}

} // namespace

// Owns the descriptor and closes it when destroyed, so m_source.reset() closes the file. Copying
// is deleted so the descriptor is closed only once.
struct TByteStream::TFileSource
{
    explicit TFileSource(int descriptor)
        : fd(descriptor)
    {
    }
    ~TFileSource() { RegularFileDetail::Close(fd); }
    TFileSource(const TFileSource &) = delete;
    TFileSource &operator=(const TFileSource &) = delete;

    int fd;
};

TByteStream::TByteStream() = default;
TByteStream::TByteStream(TByteStream &&) noexcept = default;
TByteStream &TByteStream::operator=(TByteStream &&) noexcept = default;
TByteStream::~TByteStream() = default;

void TByteStream::SetPosition(qint32 pos)
{
    m_pos = std::clamp(pos, 0, std::max(m_size - 1, 0));
}

qint32 TByteStream::BytesLeft() const
{
    // After a short ReadData the position can lie past m_size, so the result is kept at 0 or
    // above.
    return std::max(m_size - m_pos, 0);
}

void TByteStream::AdvancePosition(qint32 count)
{
    m_pos = CheckedAdd(m_pos, count);
}

bool TByteStream::Load(qint64 end)
{
    const auto have = qint64(m_data.size());
    if (end <= have)
        return true;
    if (!m_source || end > m_size)
        return false;
    // The target is at least end, twice what is already held and kFirstLoad, but never more than
    // m_size. For example, with 16 header bytes held, end 20 and a 1 MiB file, 65,536 bytes are
    // loaded; the next load that goes beyond them reaches 131,072.
    const qint64 target = std::min<qint64>(m_size, std::max({end, 2 * have, kFirstLoad}));
    m_data.resize(static_cast<size_t>(target));
    const qint64 got = RegularFileDetail::ReadUpTo(m_source->fd, reinterpret_cast<char *>(m_data.data()) + have,
                                                   target - have, have);
    if (got == target - have) {
        // Once every byte is in, the descriptor is no longer needed and is closed here.
        if (target == m_size)
            m_source.reset();
        return true;
    }
    // The file shrank since it was opened, or the system refused to read on.
    m_read_failed = got < 0;
    // A short read cuts the stream to what did arrive, so later reads see Eof. m_read_failed tells
    // a refused read from a file that shrank, for ReadFailure.
    m_data.resize(static_cast<size_t>(have + std::max<qint64>(got, 0)));
    m_size = static_cast<qint32>(m_data.size());
    m_source.reset();
    return end <= m_size;
}

bool TByteStream::CopyOut(void *p, qint64 pos, qint64 count) const
{
    // Copies the part that lies inside m_data and reads the rest from the file at pos + inMemory.
    // With 100 bytes held, pos 90 and count 20, 10 bytes are copied and 10 are read from offset
    // 100. Without a source, any remainder makes this false.
    const qint64 inMemory = std::clamp<qint64>(qint64(m_data.size()) - pos, 0, count);
    if (inMemory > 0)
        std::memcpy(p, m_data.data() + pos, static_cast<size_t>(inMemory));
    const qint64 rest = count - inMemory;
    return rest == 0
           || (m_source
               && RegularFileDetail::ReadUpTo(m_source->fd, static_cast<char *>(p) + inMemory, rest, pos + inMemory)
                      == rest);
}

TFileRead TByteStream::ReadFailure() const
{
    // A file that simply shrank, with no read refused, also gives Damaged.
    return m_read_failed ? TFileRead::Failed : TFileRead::Damaged;
}

quint8 *TByteStream::WriteSpace(qint32 count)
{
    // The whole file is loaded first so that m_data and m_size agree before the buffer grows; if
    // loading fails, m_size has already been cut to what was read. A write overwrites in place and
    // grows only past the end: at size 10, position 8 and count 4, two bytes are overwritten, two
    // are added, and the size becomes 12.
    Load(m_size);
    const qint32 start = m_pos;
    const qint32 end = CheckedAdd(m_pos, count);
    if (end > m_size) {
        m_data.resize(static_cast<size_t>(end));
        m_size = end;
    }
    m_pos = end;
    return m_data.data() + start;
}

bool TByteStream::AppendData(const void *p, qint32 count)
{
    // A negative count is refused; zero writes nothing and still succeeds.
    if (count < 0)
        return false;
    if (count > 0)
        std::memcpy(WriteSpace(count), p, static_cast<size_t>(count));
    return true;
}

bool TByteStream::AppendStringWide(const QString &str)
{
    // An over-long text throws rather than returning false. Any length that passes fits the qint16
    // count, and the count is followed by 2 * count bytes of UTF-16LE code units.
    if (str.size() > kMaxStringWideLength)
        throw RangeError(RangeError::TFault::FieldTooLong, kMaxStringWideLength);
    const auto count = static_cast<qint32>(str.size());
    AppendValue(static_cast<qint16>(count));
    if (count > 0)
        qToLittleEndian<quint16>(str.utf16(), count, WriteSpace(count * 2));
    return true;
}

bool TByteStream::ReadData(void *p, qint32 count)
{
    if (count <= 0)
        return count == 0;
    // BytesLeft is checked first so Load is never asked to go past m_size. The position advances
    // by count even on failure.
    const bool whole = count <= BytesLeft() && Load(qint64(m_pos) + count);
    if (whole)
        std::memcpy(p, m_data.data() + m_pos, static_cast<size_t>(count));
    else
        std::memset(p, 0, static_cast<size_t>(count));
    AdvancePosition(count);
    return whole;
}

bool TByteStream::ReadDataPos(void *p, qint32 pos, qint32 count) const
{
    if (count <= 0)
        return count == 0;
    // Adding in qint64 keeps pos + count from overflowing. Nothing read here is kept in m_data,
    // and the position does not move.
    const bool inside = pos >= 0 && qint64(pos) + count <= m_size && CopyOut(p, pos, count);
    if (!inside)
        std::memset(p, 0, static_cast<size_t>(count));
    return inside;
}

bool TByteStream::ReadUtf16(QString &str, qint32 count)
{
    // Every check comes before anything is consumed, so a failure leaves both str and the position
    // as they were. The bytes must be loaded because they are decoded straight from m_data.
    if (count < 0 || qint64(count) * 2 > BytesLeft() || !Load(qint64(m_pos) + qint64(count) * 2))
        return false;
    if (count == 0) {
        str.clear();
        return true;
    }
    QString text(count, Qt::Uninitialized);
    qFromLittleEndian<quint16>(m_data.data() + m_pos, count, text.data());
    AdvancePosition(count * 2);
    str = text;
    return true;
}

bool TByteStream::ReadStringWide(QString &str)
{
    // With fewer than 2 bytes left, nothing is consumed. A count of 0 or below uses only its own 2
    // bytes and gives an empty text; a count larger than what is left consumes those 2 bytes, and
    // then ReadUtf16 fails.
    if (BytesLeft() < 2)
        return false;
    qint16 count = 0;
    ReadValue(count);
    if (count <= 0) {
        str.clear();
        return true;
    }
    return ReadUtf16(str, count);
}

bool TByteStream::ClearData()
{
    m_data.clear();
    // shrink_to_fit gives the memory back, and resetting m_source closes any open file.
    m_data.shrink_to_fit();
    m_source.reset();
    m_size = 0;
    m_pos = 0;
    m_read_failed = false;
    return true;
}

bool TByteStream::RemoveData(qint32 start, qint32 length)
{
    if (start < 0 || length < 0 || qint64(start) + length > m_size)
        return false;
    // The signature at a file's end comes off without bringing in what stands before it.
    const bool unreadTail = start >= qint64(m_data.size()) && qint64(start) + length == m_size;
    if (unreadTail) {
        m_size = start;
        if (m_size == qint64(m_data.size()))
            m_source.reset();
    } else {
        // Any other range needs the whole file in memory. The range is checked again because Load
        // may have cut m_size.
        if (!Load(m_size) || qint64(start) + length > m_size)
            return false;
        m_data.erase(m_data.begin() + start, m_data.begin() + start + length);
        m_size -= length;
    }
    m_pos = std::min(m_pos, m_size);
    return true;
}

bool TByteStream::OpenFile(const QString &file_name, const TFileHeader &header, TFileRead *why)
{
    qint64 size = 0;
    QByteArray head;
    TFileRead opened = TFileRead::Read;
    // Passing kMaxStreamSize as the limit makes a longer file come back as TooLarge, so m_size
    // always fits in qint32.
    const int fd = OpenRegularFile(file_name, kMaxStreamSize, header, size, head, opened);
    if (why)
        *why = opened;
    if (fd < 0)
        return false;
    m_source = std::make_unique<TFileSource>(fd);
    m_data.assign(head.cbegin(), head.cend());
    // A file that grew since its size was taken is at least as long as its first bytes.
    m_size = static_cast<qint32>(std::max<qint64>(size, head.size()));
    m_pos = 0;
    m_read_failed = false;
    // A file that its header bytes cover whole, an empty one included, is closed at once.
    if (m_size == qint64(m_data.size()))
        m_source.reset();
    return true;
}

std::optional<QByteArrayView> TByteStream::AllBytes(QByteArray &scratch) const
{
    // Without a source, m_data holds all m_size bytes. The view points into the buffer and stays
    // valid only until the stream changes.
    if (!m_source)
        return QByteArrayView(reinterpret_cast<const char *>(m_data.data()), m_size);
    scratch.resize(m_size);
    if (!CopyOut(scratch.data(), 0, m_size))
        return std::nullopt;
    return QByteArrayView(scratch);
}

bool TByteStream::SaveFile(const QString &file_name, QString *reason) const
{
    QByteArray scratch;
    const std::optional<QByteArrayView> bytes = AllBytes(scratch);
    if (!bytes) {
        if (reason)
            *reason = FileReadReason(TFileRead::Failed);
        return false;
    }
    return SaveBytesToFile(file_name, bytes->data(), bytes->size(), reason);
}

QString TByteStream::GetString() const
{
    QByteArray scratch;
    const std::optional<QByteArrayView> bytes = AllBytes(scratch);
    // Latin-1 is exactly "the character's code equals the byte".
    return bytes ? QString::fromLatin1(*bytes) : QString();
}

bool TByteStream::InitFromString(const QString &str)
{
    if (str.size() > kMaxStreamSize)
        return false;
    m_source.reset();
    m_read_failed = false;
    m_data.resize(static_cast<size_t>(str.size()));
    // Each byte is taken from the low 8 bits of a character, so only text of codes 0 to 255 comes
    // back unchanged through GetString.
    std::transform(str.cbegin(), str.cend(), m_data.begin(),
                   [](QChar c) { return static_cast<quint8>(c.unicode() & 0xFF); });
    m_size = static_cast<qint32>(str.size());
    m_pos = 0;
    return true;
}

QByteArray TByteStream::GetCRC(qint32 start, qint32 length) const
{
    using namespace RavoConstants;
    // start is clamped to the last byte and length to what follows it. With size 10, start 20 and
    // length 5, first becomes 9 and count becomes 1; an empty stream gives a count of 0 and a sum
    // of 0.
    const qint64 first = std::clamp<qint64>(start, 0, std::max(m_size - 1, 0));
    const qint64 count = std::clamp<qint64>(length, 0, m_size - first);
    const std::optional<qint64> summed = SignedSumOf(first, count);
    if (!summed)
        return QByteArray();
    const qint64 sum = *summed;
    QByteArray signature;
    // Each of the four bytes is a remainder taken from the sum or the count, cut to its low byte.
    // C++ % keeps the sign of a negative sum, and LowByte then wraps the result.
    signature.append(LowByte((sum + count) % kSignatureSumLengthModulus));
    signature.append(LowByte(count * kSignatureLengthFactor % kSignatureLengthModulus
                             + kSignatureLengthOffset));
    signature.append(LowByte(sum % kSignatureSumModulus2 + kSignatureSumOffset2));
    signature.append(LowByte(sum % kSignatureSumModulus3 + kSignatureSumOffset3));
    return signature;
}

std::optional<qint64> TByteStream::SignedSumOf(qint64 first, qint64 count) const
{
    const qint64 inMemory = std::clamp<qint64>(qint64(m_data.size()) - first, 0, count);
    qint64 sum = inMemory > 0 ? SignedSum(m_data.data() + first, first, inMemory) : 0;
    std::vector<quint8> block;
    // The rest is read in blocks of at most kPassBlock and then thrown away. Each block's stream
    // position is passed on so that its signs line up with the bytes held in memory.
    for (qint64 pos = first + inMemory, end = first + count; pos < end; pos += qint64(block.size())) {
        block.resize(static_cast<size_t>(std::min(end - pos, kPassBlock)));
        if (!CopyOut(block.data(), pos, qint64(block.size())))
            return std::nullopt;
        sum += SignedSum(block.data(), pos, qint64(block.size()));
    }
    return sum;
}
