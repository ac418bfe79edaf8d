#pragma once

// The program's prompter while an automation client may call: outside a call it passes every
// message and question on to the real one; during a call nobody sits at the screen, so it shows
// nothing, keeps the first message for the client and answers every question as Esc would.

#include "platform/MessagePrompter.h"

#include <QString>

namespace Ravo {

class TAutomationPrompter : public RavoPlatform::IMessagePrompter
{
public:
    explicit TAutomationPrompter(RavoPlatform::IMessagePrompter &shown);

    void Message(QWidget *parent, const QString &text, const QString &caption) override;
    RavoPlatform::TAnswer Dialog(QWidget *parent, const QString &text, const QString &caption,
                                 RavoPlatform::TButtons buttons) override;

    // Holds the messages back while it lives; calls do not nest.
    class TCall
    {
    public:
        explicit TCall(TAutomationPrompter &prompter);
        ~TCall();
        TCall(const TCall &) = delete;
        TCall &operator=(const TCall &) = delete;
        // The first message or question of the call; empty when there was none.
        QString Message() const { return m_prompter.m_held; }

    private:
        TAutomationPrompter &m_prompter;
    };

private:
    void Hold(const QString &text);

    RavoPlatform::IMessagePrompter &m_shown;
    bool m_in_call = false;
    QString m_held;
};

} // namespace Ravo
