#pragma once

// Where a program keeps its settings, window geometry and team suggestions.
//
// Run from a removable drive, the program keeps them beside itself so that the stick carries them
// to the next machine; otherwise they live in the user's data folder, below two levels shared by
// the three programs and one level of the program's own.

#include <QString>

namespace RavoPlatform {

// The two folder levels shared by the three programs.
inline const QString ConfigLevel1 = QStringLiteral("ravo");
inline const QString ConfigLevel2 = QStringLiteral("config");

// True when the file lies on a block device that the kernel reports as removable. sysRoot is the
// root of the sysfs tree (tests build a fake one).
bool IsRemovableDrive(const QString &filePath, const QString &sysRoot = QStringLiteral("/sys"));

// The same answer for a device given by its major and minor numbers.
bool IsRemovableBlockDevice(const QString &sysRoot, unsigned major, unsigned minor);

// programFile: the program's own file; programLevel: the program's own folder level.
// Returns the folder with a trailing "/", created with mode 0700 when missing. Falls back to the
// $XDG_CONFIG_HOME tree, then to the program folder, when the data folder cannot be made.
QString GetConfigFolder(const QString &programFile, const QString &programLevel,
                        const QString &sysRoot = QStringLiteral("/sys"));

// Creates base/level1/level2/... one level at a time (mode 0700 for each one made); the full path
// with a trailing "/", or empty when a level neither exists nor can be created.
QString MakeFolderLevels(const QString &base, const QStringList &levels);

// Where exported files wait for the program that opens them: $XDG_CACHE_HOME/ravo/ (mode 0700),
// or the temporary folder when that cannot be made. With a trailing "/"; empty when neither is there.
QString GetCacheFolder();

} // namespace RavoPlatform
