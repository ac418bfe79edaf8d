/*
 * Finds, names and dates the recovery files of one folder. RecoveryFiles matches each candidate
 * against the stem with an optional number from 2 to nine digits, counts the plain name as number
 * 1, and orders the files by that number. FreeRecoveryFile tries the same numbered names upward
 * from 1.
 */
#include "gui/frame/LeftoverGames.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

namespace LeftoverGames {

namespace {

// "recovery" and "cgk" of "recovery.cgk".
std::pair<QString, QString> StemAndSuffix(const QString &plainName)
{
    const QFileInfo plain(plainName);
    return {plain.completeBaseName(), plain.suffix()};
}

QString NumberedName(const QString &plainName, qint64 number)
{
    // Number 1 is the plain name; ("recovery.cgk", 3) gives "recovery-3.cgk".
    if (number == 1)
        return plainName;
    const auto [stem, suffix] = StemAndSuffix(plainName);
    return stem + QLatin1Char('-') + QString::number(number) + QLatin1Char('.') + suffix;
}

} // namespace

QStringList RecoveryFiles(const QString &folder, const QString &plainName)
{
    const auto [stem, suffix] = StemAndSuffix(plainName);
    // Nine digits at most: a number that long is nobody's, and it still fits.
    const QRegularExpression numbered(QStringLiteral("^%1(?:-([2-9]|[1-9][0-9]{1,8}))?\\.%2$")
                                          .arg(QRegularExpression::escape(stem), QRegularExpression::escape(suffix)));
    std::vector<std::pair<qint64, QString>> found;
    const QDir dir(folder);
    // The wildcard only narrows the listing; the pattern decides, so "recovery-1.cgk" or
    // "recovery-02.cgk" is skipped.
    for (const QString &name : dir.entryList({stem + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = numbered.match(name);
        if (match.hasMatch())
            found.emplace_back(match.hasCaptured(1) ? match.captured(1).toLongLong() : 1, dir.filePath(name));
    }
    // Sorting by the number puts "recovery-10.cgk" after "recovery-9.cgk", which name order would
    // not.
    std::sort(found.begin(), found.end());
    QStringList files;
    for (const auto &[number, path] : found)
        files.append(path);
    return files;
}

QString FreeRecoveryFile(const QString &folder, const QString &plainName)
{
    const QDir dir(folder);
    // There is no upper bound; the loop ends at the first name that is free.
    for (qint64 number = 1;; ++number) {
        const QString path = dir.filePath(NumberedName(plainName, number));
        // A dangling link still takes the name.
        const QFileInfo file(path);
        if (!file.exists() && !file.isSymLink())
            return path;
    }
}

QString WrittenAt(const QFileInfo &file)
{
    return file.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

} // namespace LeftoverGames
