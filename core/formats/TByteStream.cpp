#include "core/formats/TByteStream.h"

#include "core/formats/RegularFile.h"
#include "core/model/RangeError.h"
#include "core/model/RavoConstants.h"


#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr qint64 kMaxStreamSize = std::numeric_limits<qint32>::max();

// Whether a byte is added or subtracted repeats with the product of both divisors; a table of
// signs many periods long lets the sum run in blocks without a division or a branch per byte.
constexpr qint64 kSignPeriod = RavoConstants::kSignatureSubtractDivisorA
                               * RavoConstants::kSignatureSubtractDivisorB;
constexpr qint64 kSignTableLength = kSignPeriod * 64;

const std::array<qint32, kSignTableLength> &SignTable()
{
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

qint64 SignedSum(const quint8 *data, qint64 first, qint64 count)
{
    const std::array<qint32, kSignTableLength> &signs = SignTable();
    qint64 sum = 0;
    qint64 phase = first % kSignPeriod;
    for (const quint8 *p = data + first, *end = p + count; p < end;) {
        const qint64 run = std::min<qint64>(end - p, kSignTableLength - phase);
        qint32 block = 0; // at most 255 * kSignTableLength
        for (qint64 i = 0; i < run; ++i)
            block += signs[phase + i] * p[i];
        sum += block;
        p += run;
        phase = 0;
    }
    return sum;
}

char LowByte(qint64 value)
{
    return static_cast<char>(static_cast<quint8>(value & 0xFF));
}

} // namespace

void TByteStream::SetPosition(qint32 pos)
{
    m_pos = std::clamp(pos, 0, std::max(m_size - 1, 0));
}

qint32 TByteStream::BytesLeft() const
{
    return std::max(m_size - m_pos, 0);
}

void TByteStream::AdvancePosition(qint32 count)
{
    m_pos = CheckedAdd(m_pos, count);
}

quint8 *TByteStream::WriteSpace(qint32 count)
{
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
    if (count < 0)
        return false;
    if (count > 0)
        std::memcpy(WriteSpace(count), p, static_cast<size_t>(count));
    return true;
}

bool TByteStream::AppendStringWide(const QString &str)
{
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
    const bool whole = count <= BytesLeft();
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
    const bool inside = pos >= 0 && qint64(pos) + count <= m_size;
    if (inside)
        std::memcpy(p, m_data.data() + pos, static_cast<size_t>(count));
    else
        std::memset(p, 0, static_cast<size_t>(count));
    return inside;
}

bool TByteStream::ReadUtf16(QString &str, qint32 count)
{
    if (count < 0 || qint64(count) * 2 > BytesLeft())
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
    m_data.shrink_to_fit();
    m_size = 0;
    m_pos = 0;
    return true;
}

bool TByteStream::RemoveData(qint32 start, qint32 length)
{
    if (start < 0 || length < 0 || qint64(start) + length > m_size)
        return false;
    m_data.erase(m_data.begin() + start, m_data.begin() + start + length);
    m_size -= length;
    m_pos = std::min(m_pos, m_size);
    return true;
}

bool TByteStream::OpenFile(const QString &file_name, const TFileHeader &header, TFileRead *why)
{
    std::vector<quint8> bytes;
    const TFileRead read = ReadRegularFile(file_name, kMaxStreamSize, bytes, header);
    if (why)
        *why = read;
    if (read != TFileRead::Read)
        return false;
    m_data = std::move(bytes);
    m_size = static_cast<qint32>(m_data.size());
    m_pos = 0;
    return true;
}

bool TByteStream::SaveFile(const QString &file_name, QString *reason) const
{
    return SaveBytesToFile(file_name, reinterpret_cast<const char *>(m_data.data()), m_size, reason);
}

QString TByteStream::GetString() const
{
    // Latin-1 is exactly "the character's code equals the byte".
    return QString::fromLatin1(reinterpret_cast<const char *>(m_data.data()), m_size);
}

bool TByteStream::InitFromString(const QString &str)
{
    if (str.size() > kMaxStreamSize)
        return false;
    m_data.resize(static_cast<size_t>(str.size()));
    std::transform(str.cbegin(), str.cend(), m_data.begin(),
                   [](QChar c) { return static_cast<quint8>(c.unicode() & 0xFF); });
    m_size = static_cast<qint32>(str.size());
    m_pos = 0;
    return true;
}

QByteArray TByteStream::GetCRC(qint32 start, qint32 length) const
{
    using namespace RavoConstants;
    const qint64 first = std::clamp<qint64>(start, 0, std::max(m_size - 1, 0));
    const qint64 count = std::clamp<qint64>(length, 0, m_size - first);
    const qint64 sum = SignedSum(m_data.data(), first, count);
    QByteArray signature;
    signature.append(LowByte((sum + count) % kSignatureSumLengthModulus));
    signature.append(LowByte(count * kSignatureLengthFactor % kSignatureLengthModulus
                             + kSignatureLengthOffset));
    signature.append(LowByte(sum % kSignatureSumModulus2 + kSignatureSumOffset2));
    signature.append(LowByte(sum % kSignatureSumModulus3 + kSignatureSumOffset3));
    return signature;
}
