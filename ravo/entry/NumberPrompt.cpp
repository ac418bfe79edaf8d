/*
 * Reads a whole number from text, or asks for one in an input dialog.
 */
#include "NumberPrompt.h"

#include "EntryTexts.h"
#include "IRavoMainServices.h"
#include "TKelEnterValueDialog.h"

std::optional<qint64> ParseWholeNumber(const QString &text)
{
    bool ok = false;
    // Spaces around the number are dropped; empty text, other characters or a value beyond qint64
    // fail.
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<qint64> AskWholeNumber(QWidget *owner, IRavoMainServices &services, const QString &title, qint64 shown)
{
    TKelEnterValueDialog KelEnterValue;
    KelEnterValue.ValueType = TValueType::fvtInteger;
    KelEnterValue.Title = title;
    KelEnterValue.Text = QString::number(shown);
    KelEnterValue.Selected = true;
    if (!KelEnterValue.Execute(owner))
        return std::nullopt;
    const std::optional<qint64> value = ParseWholeNumber(KelEnterValue.Value.toString());
    if (!value)
        services.OutMessage(EntryTexts::NotWholeNumber, EntryTexts::ErrorCaption);
    return value;
}
