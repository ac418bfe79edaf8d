/*
 * Holds the classic game and the settings it is counted with, and keeps it counted as the window
 * shows it. Setters of the rating kind and the automatic count recount when automatic counting is
 * on. Each arriving game is counted or not according to how it arrived, and edits run on a copy
 * that is committed as one undo step. The official-only filter lives in the document and is pushed
 * into every game it adopts, and the viewed tour is copied from one game to the next.
 */
#include "ravo/document/TRavoDocument.h"

#include "core/model/NewGameName.h"
#include "core/model/RavoWWWUnit.h"

namespace Ravo {

TRavoDocument::TRavoDocument(QObject *parent)
    : TKindDocument(NewGame(), parent)
{
}

std::unique_ptr<TWWWGameData> TRavoDocument::NewGame()
{
    auto game = std::make_unique<TWWWGameData>();
    NameAsNewGame(*game);
    return game;
}

void TRavoDocument::Edit(const QString &caption, const std::function<bool(TWWWGameData &game)> &edit)
{
    // The edit works on a copy, so a refused edit leaves the document's game untouched and creates
    // no undo step.
    std::unique_ptr<TWWWGameData> copy = GameCopy();
    if (edit(*copy))
        CommitEdit(*copy, caption);
}

void TRavoDocument::SetCountSettings(const TCountSettings &settings)
{
    m_count = settings;
    NotifyChanged();
}

void TRavoDocument::SetRatingKind(quint8 kind)
{
    m_count.ratingKind = kind;
    CountWhenAuto();
    NotifyChanged();
}

void TRavoDocument::SetAutoCount(bool on)
{
    m_count.autoCount = on;
    CountWhenAuto();
    NotifyChanged();
}

void TRavoDocument::SetOfficialOnly(bool on)
{
    m_official_only = on;
    // The current game takes the filter at once; later games take it through AdoptKindGame.
    MutableGame().SetOfficialOnly(on);
    ShowAllTeamsWhenViewEmpty(MutableGame());
    // Here the recount is unconditional, whatever autoCount says.
    Count();
}

void TRavoDocument::Count()
{
    CountGame();
    NotifyChanged();
}

void TRavoDocument::CountGame()
{
    CountAsShown(MutableKindGame());
}

void TRavoDocument::CountAsShown(TWWWGameData &game) const
{
    // The count stops at the document's last question and uses the stored rating kind, tie-break
    // and sort setting.
    game.CountResult(LastQuestion(), m_count.ratingKind, m_count.hiRating, m_count.sortByRating);
}

void TRavoDocument::CountWhenAuto()
{
    if (m_count.autoCount)
        Count();
}

std::unique_ptr<TWWWGameData> TRavoDocument::CountedCopy() const
{
    std::unique_ptr<TWWWGameData> copy = GameCopy();
    // Counting the copy leaves the document's own game and places untouched.
    CountAsShown(*copy);
    return copy;
}

void TRavoDocument::ShowTour(quint16 tour)
{
    MutableKindGame().SetCurTour(tour);
    // Switching tour sets the last question to GetQQ of the game, so the new tour is counted in
    // full.
    SetLastQuestion(Game().GetQQ());
    CountWhenAuto();
}

bool TRavoDocument::ShowGroup(quint16 group)
{
    // Checked before any change, so a refused group leaves the view and places as they were.
    if (GroupHoldsNoTeam(Game(), group))
        return false;
    MutableGame().SetCurGroup(group);
    ShowAllTeamsWhenViewEmpty(MutableGame());
    CountWhenAuto();
    NotifyChanged();
    return true;
}

void TRavoDocument::RegistrationCommitted()
{
    // Passes the current last question back through SetLastQuestion, so it is set again against
    // the newly committed game.
    SetLastQuestion(LastQuestion());
}

void TRavoDocument::AdoptKindGame(TWWWGameData &game)
{
    // The filter is the document's rule for whatever game it holds; a step or a file keeps the
    // filter of its own time.
    game.SetOfficialOnly(m_official_only);
}

void TRavoDocument::GameArrived(TArrival arrival)
{
    // An opened game is always shown counted, and so is an edit counted as part of it; an empty
    // new one has nothing to count.
    if (arrival == TArrival::Opened || arrival == TArrival::CountedEdit
        || (arrival != TArrival::Reset && m_count.autoCount))
        CountGame();
}

void TRavoDocument::KeepKindViewChoices(const TWWWGameData &from, TWWWGameData &to)
{
    to.SetCurTour(from.GetCurTour());
}

quint16 TRavoDocument::QuestionCount() const
{
    // Taken from GetQQ of the game, the same value ShowTour makes the last question.
    return Game().GetQQ();
}

} // namespace Ravo
