#pragma once

// The online dialogs as the main window sees them. They live in a library that builds on the
// main window, so the program hands the main window an implementation once both are made.

#include "core/net/GameServerReply.h"

#include <QString>

namespace Ravo {

// The caption of the online exchange's questions and messages.
inline const QString OnlineCaption = QStringLiteral("Ravo Онлайн");

// What the login dialog gives: the login (empty when it was cancelled) and the password digest.
struct TCredentials
{
    QString Login;
    QString PswHash;
};

// What the update reminder shows.
struct TUpdateReport
{
    QString OwnVersion;
    QString ServerVersion;
    // CompareVersions of the two: 0 unreadable, 1 a newer version exists, 2 up to date.
    int Comparison = 0;
    QString DownloadPage;
};

class IOnlineDialogs
{
public:
    virtual ~IOnlineDialogs() = default;
    virtual TCredentials AskCredentials() = 0;
    // 1 open, 2 closed, 0 cancelled.
    virtual int AskAccessMode() = 0;
    // True when the stored login or password changed.
    virtual bool EditConnectionSettings() = 0;
    virtual void ShowGameLink() = 0;
    virtual void ShowUpdateReminder(const TUpdateReport &report) = 0;
    // The list of server games, for the account the login request was accepted for.
    virtual void ShowGamesList(const TCredentials &credentials, const TLoginInfo &account) = 0;
};

} // namespace Ravo
