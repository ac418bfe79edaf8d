#pragma once

// The three ways a scorer answers the question about a game an earlier run left at the start,
// and the time such a game was left, as the question names it.

#include <QDateTime>
#include <QFile>
#include <QList>
#include <QMessageBox>

#include <vector>

struct TLeftoverAnswer
{
    const char *what;
    QList<QMessageBox::StandardButton> answers;
    bool opened;
    bool fileStays;
};

inline const std::vector<TLeftoverAnswer> &LeftoverAnswers()
{
    using Button = QMessageBox::StandardButton;
    static const std::vector<TLeftoverAnswer> answers{
        {"Да: opened, and the file stays until the game is safe", {Button::Yes}, true, true},
        {"Нет, then Да: deleted", {Button::No, Button::Yes}, false, false},
        {"Нет, then Нет: kept for the next start", {Button::No, Button::No}, false, true},
    };
    return answers;
}

inline const QString LeftAt = QStringLiteral("14.12.2026 21:07");

// The file was last written at LeftAt.
inline bool SetLeftAt(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(21, 7)), QFileDevice::FileModificationTime);
}
