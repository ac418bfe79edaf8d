/*
 * Routes each message and question either to the real prompter or, while a TCall lives, into a
 * single held slot. TCall sets and clears the in-call flag and empties the slot at both ends, so a
 * client must read the held text before its TCall is destroyed.
 */
#include "ravo/automation/TAutomationPrompter.h"

namespace Ravo {

TAutomationPrompter::TAutomationPrompter(RavoPlatform::IMessagePrompter &shown)
    : m_shown(shown)
{
}

void TAutomationPrompter::Message(QWidget *parent, const QString &text, const QString &caption)
{
    if (m_in_call)
        Hold(text);
    else
        m_shown.Message(parent, text, caption);
}

RavoPlatform::TAnswer TAutomationPrompter::Dialog(QWidget *parent, const QString &text, const QString &caption,
                                                  RavoPlatform::TButtons buttons)
{
    if (!m_in_call)
        return m_shown.Dialog(parent, text, caption, buttons);
    Hold(text);
    // The held question gets the answer Esc would give for those buttons, as EscapeAnswer picks
    // it.
    return RavoPlatform::EscapeAnswer(buttons);
}

void TAutomationPrompter::Hold(const QString &text)
{
    // Only the first text of a call is kept; later ones are dropped.
    if (m_held.isEmpty())
        m_held = text;
}

TAutomationPrompter::TCall::TCall(TAutomationPrompter &prompter)
    : m_prompter(prompter)
{
    m_prompter.m_in_call = true;
    m_prompter.m_held.clear();
}

TAutomationPrompter::TCall::~TCall()
{
    m_prompter.m_in_call = false;
    m_prompter.m_held.clear();
}

} // namespace Ravo
