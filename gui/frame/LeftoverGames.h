#pragma once

// The games a stop left in a program's configuration folder for its next start: the recovery
// files. The first is the plain name ("recovery.cgk"); a stop that finds a leftover there, which
// the user chose to keep, writes the next numbered one ("recovery-2.cgk"), so that no stop ever
// writes over a game nobody has looked at.

#include <QString>
#include <QStringList>

class QFileInfo;

namespace LeftoverGames {

// The recovery files in folder (plainName and its numbered kin), the plain one first, then by
// number.
QStringList RecoveryFiles(const QString &folder, const QString &plainName);
// The first of those names in folder under which nothing lies yet.
QString FreeRecoveryFile(const QString &folder, const QString &plainName);
// When the file was last written, as the questions name it: "14.12.2026 21:07".
QString WrittenAt(const QFileInfo &file);

} // namespace LeftoverGames
