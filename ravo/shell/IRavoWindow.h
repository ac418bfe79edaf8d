#pragma once

// What the collaborators of Ravo32's main window (the command binders, the online commands and
// dialogs) ask of the window itself. The game they take from the document; the window lends its
// commands, the owner and services of their dialogs, the grid's context cell and its pages.

#include "ravo/shell/TRavoServices.h"

#include <QString>

#include <functional>

class QAction;
class QWidget;
class TSuggestRavoData;

namespace Ravo {

class TMainActions;
class TOnlineCommands;
class TRavoDocument;

class IRavoWindow
{
public:
    virtual ~IRavoWindow() = default;

    virtual TRavoDocument &Document() = 0;
    virtual TMainActions &Actions() = 0;
    // Connects a command to its handler; only such commands are ever enabled.
    virtual void BindCommand(QAction *action, std::function<void()> handler) = 0;
    // The owner of the dialogs and the services they use.
    virtual QWidget *DialogOwner() = 0;
    virtual TRavoServices Services() = 0;
    // The team suggestions registration completes from and feeds.
    virtual TSuggestRavoData &TeamSuggestions() = 0;
    // The configuration folder, where the program keeps its settings and reports.
    virtual QString ConfigFolder() const = 0;
    // The save questions of the game shown: true when the command may go on.
    virtual bool AskSaveQuestions() = 0;

    // The grid's cell of the last header click or context menu: its question (from 1; 0 for
    // none) and the view position of its row's team (from 0; -1 for none).
    virtual int MenuQuestion() const = 0;
    virtual int MenuTeam() const = 0;
    // After the registration dialog committed its game: the game commands open.
    virtual void AfterRegistration() = 0;
    // Rebuilds the results grid from the document and the settings (after the output settings).
    virtual void OutTable() = 0;

    // The online commands, once the program has handed them over; none until then.
    virtual TOnlineCommands *Online() const = 0;
    virtual void SetPanelText(int panel, const QString &text) = 0;
    virtual bool IsAutomated() const = 0;
    // The ribbon's first page, where the game is worked on.
    virtual void ShowGamePage() = 0;
};

} // namespace Ravo
