#pragma once

// Texts that every program's file commands and main window share, so that opening and saving a
// game read the same in each of them.

#include <QString>

namespace GameFileTexts {

inline const QString OpenCaption = QStringLiteral("Открытие игры");
inline const QString SaveCaption = QStringLiteral("Сохранение игры");
// The first undo step of a game an earlier run left unsaved.
inline const QString RecoveredCaption = QStringLiteral("Восстановление игры");
inline const QString FileUnreadableText = QStringLiteral("Не удалось прочитать игру из файла:");
inline const QString WriteFailedText = QStringLiteral("Не удалось записать игру в файл:");

} // namespace GameFileTexts
