/*
 * Keeps the leader count's settings beside the document's game. Setters store their value and call
 * Recount, which counts and then signals a change. Each arriving game first gets the current
 * "official only" flag in AdoptKindGame, then GameArrived decides whether to count it. Count ranks
 * by CountKind with the hard-first tie-break.
 */
#include "leader/document/TLeaderDocument.h"

#include "core/model/NewGameName.h"
#include "core/model/RavoFLUnit.h"
#include "leader/output/text/LeaderRanking.h"

namespace Leader {

namespace {

std::unique_ptr<TFLGameData> NewGame()
{
    auto game = std::make_unique<TFLGameData>();
    NameAsNewGame(*game);
    return game;
}

} // namespace

TLeaderDocument::TLeaderDocument(QObject *parent)
    : TKindDocument(NewGame(), parent)
{
}

void TLeaderDocument::StartNewGame()
{
    ResetGame(NewGame());
}

void TLeaderDocument::SetOfficialOnly(bool on)
{
    m_official_only = on;
    AdoptGame(MutableGame());
    ShowAllTeamsWhenViewEmpty(MutableGame());
    Recount();
}

void TLeaderDocument::SetTab(int tab)
{
    m_tab = tab;
    Recount();
}

int TLeaderDocument::CountKind() const
{
    return ShownCountKind(Game(), m_tab);
}

void TLeaderDocument::SetHardFirst(bool on)
{
    m_hard_first = on;
    Recount();
}

void TLeaderDocument::SetCountAfterChange(bool on)
{
    m_count_after_change = on;
    // Switching it off leaves the last count as it stands.
    if (on)
        Recount();
}

void TLeaderDocument::SetGroup(quint16 group)
{
    MutableGame().SetCurGroup(group);
    if (m_count_after_change)
        Count();
    NotifyChanged();
}

void TLeaderDocument::Recount()
{
    Count();
    NotifyChanged();
}

void TLeaderDocument::RunCount()
{
    if (Game().GetQT() != 0)
        Recount();
}

void TLeaderDocument::AdoptKindGame(TFLGameData &game)
{
    // A history step or a file keeps the filter of its own time; the tick is the rule now.
    game.SetOfficialOnly(m_official_only);
    if (!game.IsLeaderOn())
        m_tab = kCountTeams;
}

void TLeaderDocument::GameArrived(TArrival arrival)
{
    // Opening a file and a counted edit always count, a reset never does, and any other arrival
    // counts only while every change is counted.
    const bool counted = arrival == TArrival::Opened || arrival == TArrival::CountedEdit
                         || (arrival != TArrival::Reset && m_count_after_change);
    if (counted)
        Count();
}

void TLeaderDocument::Count()
{
    MutableKindGame().CountResult(CountKind(), m_hard_first);
}

} // namespace Leader
