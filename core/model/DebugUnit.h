#pragma once

// Arrays that never fail on a bad index: a read answers false, empty or 0, a write answers
// false, and one line naming the array, the operation, the index and the size goes to the error
// log. A mismatch between an array and the counts of its game leaves a trace instead of
// stopping the scorer's work.

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class SafeArray
{
public:
    explicit SafeArray(const QString &comment);
    virtual ~SafeArray();

    virtual int GetSize() const = 0;
    virtual void SetSize(int size) = 0;

    QString GetComment() const;

protected:
    QString m_comment;
};

template <typename E>
class SafeArrayOf : public SafeArray
{
public:
    explicit SafeArrayOf(const QString &comment)
        : SafeArray(comment)
    {
    }

    int GetSize() const override { return int(m_array.size()); }

    // Kept elements keep their values; new ones are false, empty or 0. A negative size is a
    // RangeError.
    void SetSize(int size) override;

    E GetValue(int index) const
    {
        if (index >= 0 && size_t(index) < m_array.size())
            return m_array[size_t(index)];
        LogBadIndex(false, index);
        return E{};
    }

    // By value: a text handed over is moved in, not copied.
    bool SetValue(int index, E value)
    {
        if (index >= 0 && size_t(index) < m_array.size()) {
            m_array[size_t(index)] = std::move(value);
            return true;
        }
        LogBadIndex(true, index);
        return false;
    }

    std::unique_ptr<SafeArrayOf> GetCopy(const QString &comment) const
    {
        auto copy = std::make_unique<SafeArrayOf>(comment);
        copy->m_array = m_array;
        return copy;
    }

    std::unique_ptr<SafeArrayOf> GetCopy() const { return GetCopy(m_comment); }

private:
    void LogBadIndex(bool write, int index) const;

    std::vector<E> m_array;
};

using SafeArrayBoolean = SafeArrayOf<bool>;
using SafeArrayString = SafeArrayOf<QString>;
using SafeArrayWord = SafeArrayOf<quint16>;
using SafeArrayInteger = SafeArrayOf<qint32>;

extern template class SafeArrayOf<bool>;
extern template class SafeArrayOf<QString>;
extern template class SafeArrayOf<quint16>;
extern template class SafeArrayOf<qint32>;

// Appends one line to the error log. Best effort: a log that cannot be written is skipped, the
// access it reports still answers normally.
void LogArrayError(const QString &operation, int index, int size, const QString &comment);

// The error log file: below the common application-data folder ($XDG_DATA_HOME, by default
// ~/.local/share) unless a folder was set; empty when no folder can be found.
QString ErrorLogPath();
// Puts the error log into folder (tests); an empty folder restores the default.
void SetErrorLogFolder(const QString &folder);
