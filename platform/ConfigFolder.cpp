/*
 * Chooses where a program keeps its settings and cache on Linux. A program run from a removable
 * drive keeps them beside its own file; the drive is recognised through its device numbers and the
 * sysfs tree under sysRoot. Otherwise the folder levels are made under the XDG data base, then
 * under the config base, falling back to the program's folder. The cache goes under the XDG cache
 * base, else under the temporary folder.
 */
#include "platform/ConfigFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace RavoPlatform {

namespace {

QString FolderOf(const QString &filePath)
{
    return QFileInfo(filePath).absolutePath() + QLatin1Char('/');
}

QString ReadFirstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only a short first line is read; a file that cannot be opened gives an empty string.
    return QString::fromLatin1(file.readLine(64)).trimmed();
}

// $XDG_DATA_HOME, $XDG_CONFIG_HOME or $XDG_CACHE_HOME, with the defaults the XDG rules give when unset or relative.
QString XdgBase(const char *variable, const QString &homeRelativeDefault)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::homePath() + QLatin1Char('/') + homeRelativeDefault;
}

bool MakeOneLevel(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    // Mode 0700 gives only the owner access. A failed mkdir still counts when the folder exists
    // afterwards, for instance when another process made it in the meantime.
    if (::mkdir(QFile::encodeName(path).constData(), 0700) == 0)
        return true;
    return QFileInfo(path).isDir();
}

} // namespace

bool IsRemovableBlockDevice(const QString &sysRoot, unsigned major, unsigned minor)
{
    // /sys/dev/block/M:m leads to the device's folder; a partition's disk is its parent folder,
    // and only the disk carries the "removable" flag.
    const QString link = sysRoot + QStringLiteral("/dev/block/%1:%2").arg(major).arg(minor);
    QString device = QFileInfo(link).canonicalFilePath();
    if (device.isEmpty())
        return false;
    if (QFileInfo::exists(device + QStringLiteral("/partition")))
        device = QFileInfo(device).path();
    // Only a first line of exactly "1" counts; a missing flag file reads as empty and gives false.
    return ReadFirstLine(device + QStringLiteral("/removable")) == QLatin1String("1");
}

bool IsRemovableDrive(const QString &filePath, const QString &sysRoot)
{
    struct stat info {};
    // A path that cannot be stat'ed is treated as not removable.
    if (::stat(QFile::encodeName(filePath).constData(), &info) != 0)
        return false;
    return IsRemovableBlockDevice(sysRoot, ::major(info.st_dev), ::minor(info.st_dev));
}

QString MakeFolderLevels(const QString &base, const QStringList &levels)
{
    QString path = QDir::cleanPath(base);
    // The base may be made together with all its parents; the program's own levels are then made
    // one at a time with mode 0700.
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        return {};
    for (const QString &level : levels) {
        path += QLatin1Char('/') + level;
        if (!MakeOneLevel(path))
            return {};
    }
    // For example, base /h/.local/share with levels a, b and c gives /h/.local/share/a/b/c/,
    // trailing slash included.
    return path + QLatin1Char('/');
}

QString GetConfigFolder(const QString &programFile, const QString &programLevel, const QString &sysRoot)
{
    const QString programFolder = FolderOf(programFile);
    if (IsRemovableDrive(programFile, sysRoot))
        return programFolder;
    const QStringList levels{ConfigLevel1, ConfigLevel2, programLevel};
    for (const QString &base : {XdgBase("XDG_DATA_HOME", QStringLiteral(".local/share")),
                                XdgBase("XDG_CONFIG_HOME", QStringLiteral(".config"))}) {
        const QString folder = MakeFolderLevels(base, levels);
        if (!folder.isEmpty())
            return folder;
    }
    // Neither base could be made, so the settings go beside the program.
    return programFolder;
}

QString GetCacheFolder()
{
    const QString folder = MakeFolderLevels(XdgBase("XDG_CACHE_HOME", QStringLiteral(".cache")), {ConfigLevel1});
    if (!folder.isEmpty())
        return folder;
    // Empty when $TMPDIR names no folder: then there is nowhere to write.
    const QString temp = QDir::tempPath();
    return temp.isEmpty() ? QString() : temp + QLatin1Char('/');
}

} // namespace RavoPlatform
