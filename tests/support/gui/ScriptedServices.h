#pragma once

// Stand-ins for the outside world of the windows: a prompter that answers from a script and
// records what it was asked, and a browser that only records the pages it was to open.

#include "platform/MessagePrompter.h"
#include "platform/SoundPlayer.h"
#include "platform/UrlOpener.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <deque>

class TScriptedPrompter : public RavoPlatform::IMessagePrompter
{
public:
    void Message(QWidget *, const QString &text, const QString &) override { messages.append(text); }
    RavoPlatform::TAnswer Dialog(QWidget *, const QString &text, const QString &, RavoPlatform::TButtons buttons) override
    {
        questions.append(text);
        if (answers.empty())
            return RavoPlatform::EscapeAnswer(buttons);
        const RavoPlatform::TAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<RavoPlatform::TAnswer> answers;
    QStringList questions;
    QStringList messages;
};

class TRecordingOpener : public RavoPlatform::IUrlOpener
{
public:
    // The desktop's answer comes at once here.
    void OpenUrl(const QUrl &url, RavoPlatform::TNotOpened notOpened) override
    {
        opened.append(url);
        if (!opens)
            notOpened();
    }
    // A program takes it on the next turn of the event loop.
    void OpenUrlWatched(const QUrl &url, RavoPlatform::TNotOpened notOpened, RavoPlatform::TOpened tellOpened) override
    {
        OpenUrl(url, std::move(notOpened));
        if (opens)
            QTimer::singleShot(0, std::move(tellOpened));
    }
    QList<QUrl> opened;
    // False: no browser could open the page.
    bool opens = true;
};

// Records the sounds it was to play and counts the stops.
class TRecordingPlayer : public RavoPlatform::ISoundPlayer
{
public:
    void Play(const QByteArray &wav) override { played.append(wav); }
    void Stop() override { ++stops; }

    QList<QByteArray> played;
    int stops = 0;
};
