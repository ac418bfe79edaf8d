#pragma once

// Texts that team registration and its group and tour editors share: one error caption for
// every refused entry, and the messages about typed numbers.

#include <QString>

namespace EntryTexts {

inline const QString ErrorCaption = QStringLiteral("Ошибка");
inline const QString NewNumberTitle = QStringLiteral("Новый номер команды");
inline const QString NewThemeNumberTitle = QStringLiteral("Новый номер темы");
inline const QString NumberOutOfRange = QStringLiteral("Номер вне допустимого диапазона.");
inline const QString NumberNotChanged = QStringLiteral("Не удалось изменить номер.");
inline const QString NotWholeNumber = QStringLiteral("Введите целое число.");
inline const QString TooManyQuestions = QStringLiteral("Вопросов в игре не может быть больше 65535.");

} // namespace EntryTexts
