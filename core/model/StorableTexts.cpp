/*
 * Checks, before two games are joined or a tour is split, whether the texts that change would make
 * still fit in a game file, and returns a message naming the field when one would not.
 * JoinTooLongText tests the joined name first and looks at the presenter only when the name fits,
 * so the message names one field.
 */
#include "core/model/StorableTexts.h"

#include "core/formats/TByteStream.h"
#include "core/model/RavoWWWUnit.h"

namespace {

const QString NameJoint = QStringLiteral(" / ");
const QString TooLongText = QStringLiteral(
    "Поле «%1» стало бы длиннее %2 символов (%3), а такой текст не помещается в файл игры.");
const QString GameNameField = QStringLiteral("Название игры");
const QString PresenterField = QStringLiteral("Ведущий");
const QString TourNameField = QStringLiteral("Название тура");

// Empty when text fits in a game file.
QString TooLong(const QString &field, const QString &text)
{
    return FitsStringWide(text) ? QString() : TooLongText.arg(field).arg(kMaxStringWideLength).arg(text.size());
}

} // namespace

QString JoinedText(const QString &current, const QString &other)
{
    if (other.isEmpty() || current == other)
        return current;
    // Example: "Cup" and "Final" give "Cup / Final"; "" and "Final" give "Final"; "Cup" and "Cup"
    // give "Cup".
    return current.isEmpty() ? other : current + NameJoint + other;
}

QString JoinTooLongText(const TGameData &current, const TGameData &other)
{
    const QString name = TooLong(GameNameField, JoinedText(current.GetGameName(), other.GetGameName()));
    return !name.isEmpty() ? name
                           : TooLong(PresenterField, JoinedText(current.GetGamePresenter(), other.GetGamePresenter()));
}

QString SplitTourTooLongText(const TWWWGameData &game, quint16 index)
{
    return TooLong(TourNameField, SplitTourName(game.GetTourName(index)));
}
