/*
 * Checks the typed question count, and when it is good, writes it into the game's tour layout.
 */
#include "ravo/entry/RegQuestionCount.h"

#include "core/formats/TextLines.h"
#include "core/model/RangeError.h"
#include "core/model/RavoWWWUnit.h"
#include "gui/dialogs/EntryTexts.h"

namespace Ravo {

namespace {

const QString NotANumberText = QStringLiteral("Количество вопросов должно быть целым числом.");
const QString NotPositiveText = QStringLiteral("Количество вопросов должно быть больше нуля.");

TRegCheckFailure AtCountField(const QString &message)
{
    return {message, TRegFocus::QuestionCount, QPoint()};
}

} // namespace

std::optional<TRegCheckFailure> RegApplyQuestionCount(TWWWGameData &game, const QString &text,
                                                      const QString &first_tour_name)
{
    // The checks run in order (not a number, not positive, too many), and each failure points the
    // focus at the count field.
    const std::optional<qint64> count = ParseDecimal(text.trimmed());
    if (!count)
        return AtCountField(NotANumberText);
    if (*count <= 0)
        return AtCountField(NotPositiveText);
    if (*count > kMaxWord)
        return AtCountField(EntryTexts::TooManyQuestions);
    // The game changes only after every check passes. With two or more tours, nothing changes and
    // the count is still accepted.
    if (game.GetToursCount() == 0)
        game.AddTour(quint16(*count), first_tour_name);
    else if (game.GetToursCount() == 1)
        game.SetTourQQ(0, quint16(*count));
    return std::nullopt;
}

} // namespace Ravo
