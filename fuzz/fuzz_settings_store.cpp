// The settings file and the team suggestion file are read at every start and written at every
// end: whatever is read from any bytes must be saved and read back the same, or the user's
// options and teams would drift from session to session.
#include "core/settings/TKelSettings.h"
#include "core/settings/TSuggestRavoData.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QString FolderFile(const char *name)
{
    static const QTemporaryDir folder;
    return folder.filePath(QString::fromLatin1(name));
}

void WriteInput(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        __builtin_trap();
}

bool SameParameters(const TKelSettings &a, const TKelSettings &b)
{
    if (a.Count() != b.Count())
        return false;
    for (int i = 0; i < a.Count(); ++i) {
        if (a.GetStrParameter(i) != b.GetStrParameter(i) || a.GetIntParameter(i) != b.GetIntParameter(i)
            || a.GetBoolParameter(i) != b.GetBoolParameter(i)
            || QByteArray::number(a.GetFloatParameter(i), 'g', 17)
                   != QByteArray::number(b.GetFloatParameter(i), 'g', 17))
            return false;
    }
    return true;
}

void CheckSettings(const uint8_t *data, size_t size)
{
    const QString input = FolderFile("settings.xml");
    const QString saved = FolderFile("settings-saved.xml");
    WriteInput(input, data, size);
    TKelSettings read;
    read.SetFileName(input);
    if (!read.ReadParametersList())
        return;
    read.SetFileName(saved);
    if (!read.WriteParametersList())
        __builtin_trap();
    TKelSettings again;
    again.SetFileName(saved);
    if (!again.ReadParametersList() || !SameParameters(read, again))
        __builtin_trap();
}

void CheckSuggestions(const uint8_t *data, size_t size)
{
    const QString path = FolderFile("teams.xml");
    WriteInput(path, data, size);
    QList<TTeamStoredData> stored;
    {
        TSuggestRavoData read(path);
        // A new team makes the buffer write all it holds when it is stored.
        read.AddTeam(QStringLiteral("Новая команда"), QStringLiteral("Новый город"), {}, {}, {});
        stored = read.Teams();
        // A file that could not be read is kept as it is, not replaced.
        if (!read.StoreData())
            return;
    }
    const TSuggestRavoData again(path);
    if (again.Teams() != stored)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    CheckSettings(data, size);
    CheckSuggestions(data, size);
    return 0;
}
