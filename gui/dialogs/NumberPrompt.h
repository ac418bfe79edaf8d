#pragma once

// Asks for one whole number with the prompt form: the registration dialog (a team's number) and
// the tour editor (a split point, a tour's number) use it the same way.
//
//     if (const auto n = AskWholeNumber(this, services, title, current)) ... use *n ...
//
// Nothing comes back after Cancel, nor for a text that is not a whole number, which gets its
// message through the main window first.

#include <QString>

#include <optional>

class IDialogServices;
class QWidget;

std::optional<qint64> AskWholeNumber(QWidget *owner, IDialogServices &services, const QString &title, qint64 shown);

// Asks for the new number of the item numbered current among count: a number from 1 to count
// other than current comes back; one out of that range gets its message first, and the item's own
// number, like Cancel, gives none.
std::optional<int> AskNewNumber(QWidget *owner, IDialogServices &services, const QString &title, int current,
                                int count);
