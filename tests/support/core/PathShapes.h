#pragma once

// Names the system cannot follow to a file, planted in a test folder, and the reasons a reader
// and a writer give for each.

#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

enum class TPathShape
{
    LinkLoop,      // two links that lead to each other
    LongLinkChain, // a chain of links one longer than the system follows, to a real file
    ThroughAFile,  // a file where the path needs a folder
    SystemFolder,  // a folder of the system's own that makes no file (/proc)
};

struct TPathShapeCase
{
    const char *what;
    TPathShape shape;
    const char *readReason;
    const char *writeReason;
};

inline constexpr char kLinkLoopReason[] = "символьные ссылки ведут по кругу или их цепочка слишком длинная";

inline constexpr TPathShapeCase kPathShapes[] = {
    {"loop of links", TPathShape::LinkLoop, kLinkLoopReason, kLinkLoopReason},
    {"chain of links past the limit", TPathShape::LongLinkChain, kLinkLoopReason, kLinkLoopReason},
    {"path through a file", TPathShape::ThroughAFile, "одна из частей пути — не папка",
     "одна из частей пути — не папка"},
    {"file in /proc", TPathShape::SystemFolder, "такого файла нет", "в этой папке нельзя создавать файлы"},
};

// The path of a file named fileName in the shape, planted in folder (the shape of /proc plants
// nothing); empty when the system refuses to plant it.
inline QString PlantPathShape(TPathShape shape, const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    const auto link = [&dir](const QString &from, const QString &to) {
        return ::symlink(QFile::encodeName(to).constData(), QFile::encodeName(dir.filePath(from)).constData()) == 0;
    };
    switch (shape) {
    case TPathShape::LinkLoop:
        return link(fileName, fileName + QStringLiteral(".back")) && link(fileName + QStringLiteral(".back"), fileName)
                   ? dir.filePath(fileName)
                   : QString();
    case TPathShape::LongLinkChain: {
        constexpr int kLinks = 41;
        QFile end(dir.filePath(fileName + QStringLiteral(".end")));
        if (!end.open(QIODevice::WriteOnly))
            return QString();
        QString next = end.fileName();
        for (int n = kLinks - 1; n > 0; --n) {
            const QString name = QStringLiteral("%1.%2").arg(fileName).arg(n);
            if (!link(name, next))
                return QString();
            next = name;
        }
        return link(fileName, next) ? dir.filePath(fileName) : QString();
    }
    case TPathShape::ThroughAFile: {
        QFile notAFolder(dir.filePath(QStringLiteral("Documents")));
        return notAFolder.open(QIODevice::WriteOnly) ? notAFolder.fileName() + QLatin1Char('/') + fileName : QString();
    }
    case TPathShape::SystemFolder:
        return QStringLiteral("/proc/") + fileName;
    }
    return QString();
}
