/*
 * Backs the safe arrays with bad-index logging. Each bad access of a SafeArrayOf builds an
 * operation name from the element kind and whether it was a read or a write. LogArrayError then
 * appends one line to the error log file. The log folder is the one given to SetErrorLogFolder,
 * else XDG_DATA_HOME, else HOME's .local/share. The template members defined here are instantiated
 * for four element types only.
 */
#include "core/model/DebugUnit.h"

#include "core/model/RangeError.h"
#include "core/text/Cp1251.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kErrorLogRelativePath = QStringLiteral("Ravo/ravo_errors.log");

QString g_error_log_folder;

QString CommonAppDataFolder()
{
    // XDG_DATA_HOME wins when set, then HOME. With neither, the path is empty and nothing is
    // logged.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty())
        return xdg;
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        return {};
    return home + QStringLiteral("/.local/share");
}

template <typename E> const char *KindName();
template <> const char *KindName<bool>() { return "SafeArrayBoolean"; }
template <> const char *KindName<QString>() { return "SafeArrayString"; }
template <> const char *KindName<quint16>() { return "SafeArrayWord"; }
template <> const char *KindName<qint32>() { return "SafeArrayInteger"; }

} // namespace

SafeArray::SafeArray(const QString &comment)
    : m_comment(comment)
{
}

SafeArray::~SafeArray() = default;

QString SafeArray::GetComment() const
{
    return m_comment;
}

template <typename E>
void SafeArrayOf<E>::SetSize(int size)
{
    // Checked before the cast to size_t, where a negative size would become a huge one.
    if (size < 0)
        throw RangeError(RangeError::TFault::OutOfRange, size);
    m_array.resize(size_t(size));
}

template <typename E>
void SafeArrayOf<E>::LogBadIndex(bool write, int index) const
{
    const QString operation = QString::fromLatin1(KindName<E>())
        + (write ? QStringLiteral(".SetValue") : QStringLiteral(".GetValue"));
    LogArrayError(operation, index, GetSize(), m_comment);
}

// These instantiations match the extern declarations in the header, which keep other units from
// instantiating SetSize and LogBadIndex themselves.
template class SafeArrayOf<bool>;
template class SafeArrayOf<QString>;
template class SafeArrayOf<quint16>;
template class SafeArrayOf<qint32>;

QString ErrorLogPath()
{
    const QString folder = g_error_log_folder.isEmpty() ? CommonAppDataFolder() : g_error_log_folder;
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(kErrorLogRelativePath);
}

void SetErrorLogFolder(const QString &folder)
{
    g_error_log_folder = folder;
}

void LogArrayError(const QString &operation, int index, int size, const QString &comment)
{
    const QString path = ErrorLogPath();
    if (path.isEmpty())
        return;
    // The folder is made first, because opening a file for append does not create missing folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // The line ends in a lone carriage return and is written as Windows-1251 bytes through
    // UnicodeToCp1251.
    const QString line = QStringLiteral("Ошибка индекса массива: ") + operation
        + QStringLiteral(" (") + comment + QStringLiteral("), индекс ") + QString::number(index)
        + QStringLiteral(", размер ") + QString::number(size) + QLatin1Char('\r');
    file.write(UnicodeToCp1251(line));
}
