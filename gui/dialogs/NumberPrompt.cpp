/*
 * Prompts for a whole number through the value-entry form. AskWholeNumber parses the trimmed
 * answer as a decimal, and AskNewNumber adds a range check on top of it and ignores an unchanged
 * number.
 */
#include "gui/dialogs/NumberPrompt.h"

#include "core/formats/TextLines.h"
#include "gui/dialogs/EntryTexts.h"
#include "gui/dialogs/TKelEnterValueDialog.h"
#include "gui/frame/IDialogServices.h"

std::optional<qint64> AskWholeNumber(QWidget *owner, IDialogServices &services, const QString &title, qint64 shown)
{
    TKelEnterValueDialog KelEnterValue;
    KelEnterValue.ValueType = TValueType::fvtInteger;
    KelEnterValue.Title = title;
    KelEnterValue.Text = QString::number(shown);
    KelEnterValue.Selected = true;
    if (!KelEnterValue.Execute(owner))
        return std::nullopt;
    // A parse failure shows its message and then returns empty, the same result a caller gets
    // after Cancel.
    const std::optional<qint64> value = ParseDecimal(KelEnterValue.Value.toString().trimmed());
    if (!value)
        services.OutMessage(EntryTexts::NotWholeNumber, EntryTexts::ErrorCaption);
    return value;
}

std::optional<int> AskNewNumber(QWidget *owner, IDialogServices &services, const QString &title, int current,
                                int count)
{
    const std::optional<qint64> value = AskWholeNumber(owner, services, title, current);
    // With current 3 and count 5, typing 3 returns nothing silently, and typing 7 fails the range
    // check below with a message.
    if (!value || *value == current)
        return std::nullopt;
    if (*value < 1 || *value > count) {
        services.OutMessage(EntryTexts::NumberOutOfRange, EntryTexts::ErrorCaption);
        return std::nullopt;
    }
    return int(*value);
}
