#pragma once

// The automation object: another program opens, builds, edits, counts, saves and outputs the
// game of Ravo32's document through it. Every change takes the document's copy-change-commit
// road, so it shows in the grid and in the undo history as a change made by hand. Team indices are 1-based
// positions in the group view, question indices 1-based in the current tour; an index or count
// outside its range changes nothing and still succeeds. Readers give their value through the
// last parameter.

#include "ravo/automation/AutomationRecords.h"
#include "ravo/automation/TAppStatus.h"

#include <QString>

#include <functional>
#include <memory>

class TTeamData;
class TWWWGameData;

namespace Ravo {

class IAutomationOutputs;
class IAutomationWindow;
class TAutomationPrompter;
class TRavoDocument;

class TApp
{
public:
    TApp(TRavoDocument &document, IAutomationWindow &window, TAutomationPrompter &prompter, IAutomationOutputs &outputs);

    TAppStatus OpenFile(const QString &strFileName);
    TAppStatus SaveFile(const QString &strFileName, bool bOverwrite);
    TAppStatus GetTeamCount(qint32 &result);
    TAppStatus GetQuestionCount(qint32 &result);
    TAppStatus ShowWindow();
    TAppStatus HideWindow();
    TAppStatus GetGameName(QString &result);
    TAppStatus GetGameDate(QString &result);
    TAppStatus GetTeamAtNumber(qint32 nNumber, TeamRec &result);
    TAppStatus GetTeamAtPlace(qint32 nPlace, TeamRec &result);
    TAppStatus SetLastQuestion(qint32 nLastQuestion);
    TAppStatus GetLastQuestion(qint32 &result);
    TAppStatus CountResult();
    TAppStatus AddTeam(const QString &strTeam, const QString &strTown, const QString &strCaptain,
                       const QString &strTrainer, const QString &strId);
    TAppStatus InsertTeam(qint32 nIndex, const QString &strTeam, const QString &strTown, const QString &strCaptain,
                          const QString &strTrainer, const QString &strId);
    TAppStatus DeleteTeam(qint32 nIndex);
    TAppStatus GetCountParam(CountParam &result);
    TAppStatus SetCountParam(bool HiRating, qint32 nRatingMode, bool SortByRating);
    TAppStatus NewGame(const QString &strTourName, qint32 nQuestCount, const QString &strDate,
                       const QString &strPresenter);
    TAppStatus GetPresenter(QString &result);
    TAppStatus SetQuestSign(qint32 nTeam, qint32 nQuest, bool bSign);
    TAppStatus GetQuestSign(qint32 nTeam, qint32 nQuest, bool &result);
    TAppStatus FindTeam(const QString &strName, const QString &strTown, qint32 &result);
    TAppStatus SetTeamName(qint32 nIndex, const QString &strName);
    TAppStatus SetTeamTown(qint32 nIndex, const QString &strTown);
    TAppStatus SetTeamCaptain(qint32 nIndex, const QString &strCaptain);
    TAppStatus SetTeamTrainer(qint32 nIndex, const QString &strTrainer);
    TAppStatus SetTeamId(qint32 nIndex, const QString &strId);
    TAppStatus SetTeamNumber(qint32 nIndex, qint32 nNumber);
    TAppStatus SetQuestionCount(qint32 nCount);
    TAppStatus OutResultExcel(qint32 nResultType);
    TAppStatus OutResultPrinter(qint32 nResultType, bool bOrientation);
    TAppStatus OutResultFile(qint32 nResultType, const QString &strFileName);
    TAppStatus SetPresenter(const QString &strPresenter);
    TAppStatus SetGameDate(const QString &strDate);
    TAppStatus SetGameName(const QString &strGameName);

    // True once a client showed the window: a person may be working in it.
    bool WindowShown() const { return m_window_shown; }

private:
    // Edits a copy of the game and commits it under the caption; an edit that returns false
    // commits nothing. Refused while a modal window works on a copy of its own.
    TAppStatus Change(const QString &caption, const std::function<bool(TWWWGameData &game)> &edit);
    // A team field that must not make the team equal another of the view.
    TAppStatus SetTeamText(qint32 nIndex, const QString &text, const QString &caption, bool name);
    // A team field that may take any text.
    TAppStatus SetTeamField(qint32 nIndex, QString TTeamData::*field, const QString &text);
    TAppStatus Output(qint32 nResultType, const std::function<TAppStatus(int type)> &out);

    TRavoDocument &m_document;
    IAutomationWindow &m_window;
    TAutomationPrompter &m_prompter;
    IAutomationOutputs &m_outputs;
    bool m_window_shown = false;
};

} // namespace Ravo
