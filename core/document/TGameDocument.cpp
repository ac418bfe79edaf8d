/*
 * Keeps the current game and its undo history. Every incoming game passes through Take, which runs
 * the AdoptGame hook and the empty-view check before replacing the current game. The caller then
 * runs GameArrived, records a history step where it has one, and emits Changed. Here the hooks do
 * nothing and QuestionCount gives 0; a subclass supplies the rules.
 */
#include "core/document/TGameDocument.h"

#include "core/document/TUndoRedo.h"
#include "core/model/RavoBaseUnit.h"

TGameDocument::TGameDocument(std::unique_ptr<TGameData> game, QObject *parent)
    : QObject(parent)
    , m_game(std::move(game))
    , m_history(std::make_unique<TUndoRedo>(nullptr))
{
}

TGameDocument::~TGameDocument() = default;

void TGameDocument::SetHistoryControls(TUndoRedoControls *controls)
{
    m_history->SetControls(controls);
}

void TGameDocument::Take(std::unique_ptr<TGameData> game)
{
    // The hooks run while the old game is still current. The empty-view check follows AdoptGame
    // because its filters may leave the chosen group with no shown team.
    AdoptGame(*game);
    ShowAllTeamsWhenViewEmpty(*game);
    m_game = std::move(game);
}

void TGameDocument::ShowAllTeamsWhenViewEmpty(TGameData &game)
{
    if (game.GetCurGroup() != 0 && game.GetQT() == 0)
        game.SetCurGroup(0);
}

void TGameDocument::OpenGame(std::unique_ptr<TGameData> game, const TOrigin &origin)
{
    Take(std::move(game));
    m_file_name = origin.fileName;
    m_file_format = origin.fileFormat;
    // Read after Take, so it counts the new game's questions.
    m_last_question = QuestionCount();
    GameArrived(TArrival::Opened);
    // GameArrived has already run, so the step records the counted game. The saved marks below
    // fall on that step.
    if (!origin.asStep)
        m_history->ClearData();
    m_history->AddChangeData(*m_game, origin.comment);
    if (origin.savedToFile)
        m_history->StepSaved();
    if (origin.savedOnServer)
        m_history->StepSaved2();
    NotifyChanged();
    emit Opened();
}

void TGameDocument::ResetGame(std::unique_ptr<TGameData> game)
{
    Take(std::move(game));
    // Unlike OpenGame, no step is recorded after clearing.
    m_history->ClearData();
    m_file_name.clear();
    m_file_format = 0;
    m_last_question = 0;
    GameArrived(TArrival::Reset);
    NotifyChanged();
}

void TGameDocument::CommitEdit(const TGameData &edited, const QString &comment, TEditCount count)
{
    Take(edited.GetCopy());
    GameArrived(count == TEditCount::Always ? TArrival::CountedEdit : TArrival::Edited);
    m_history->AddChangeData(*m_game, comment);
    NotifyChanged();
}

bool TGameDocument::Undo()
{
    return Step(&TUndoRedo::GetUndoCopy);
}

bool TGameDocument::Redo()
{
    return Step(&TUndoRedo::GetRedoCopy);
}

bool TGameDocument::Step(std::unique_ptr<TGameData> (TUndoRedo::*take)())
{
    std::unique_ptr<TGameData> step = (m_history.get()->*take)();
    if (!step)
        return false;
    // Groups count from 1, with 0 for all teams, hence group - 1. The name comes from the game
    // being left.
    const quint16 group = m_game->GetCurGroup();
    const TGroupData *shown = group == 0 ? nullptr : m_game->GetGroup(quint16(group - 1));
    const QString groupName = shown ? shown->GetName() : QString();
    KeepViewChoices(*m_game, *step);
    const bool groupGone = GroupHoldsNoTeam(*step, group);
    // Set before Take, whose empty-view check can still fall back to all teams.
    step->SetCurGroup(groupGone ? 0 : group);
    Take(std::move(step));
    GameArrived(TArrival::Stepped);
    NotifyChanged();
    // Only now: whoever shows the message may repaint, and the views read the new game already.
    if (groupGone)
        emit GroupGone(groupName);
    return true;
}

quint16 TGameDocument::LastQuestion() const
{
    const quint16 count = QuestionCount();
    // With 36 questions, 0 or 40 gives 36 and 20 gives 20. The stored value is clamped only when
    // read, so it still holds if the game grows again.
    return (m_last_question == 0 || m_last_question > count) ? count : m_last_question;
}

void TGameDocument::SetLastQuestion(quint16 question)
{
    m_last_question = question;
    NotifyChanged();
}

void TGameDocument::SetFile(const QString &fileName, int fileFormat)
{
    m_file_name = fileName;
    m_file_format = fileFormat;
    NotifyChanged();
}

void TGameDocument::MarkSaved(TSaveTarget target)
{
    if (target == TSaveTarget::File)
        m_history->StepSaved();
    else
        m_history->StepSaved2();
    NotifyChanged();
}

bool TGameDocument::IsSaved(TSaveTarget target) const
{
    return target == TSaveTarget::File ? m_history->IsLastStepSaved() : m_history->IsLastStepSaved2();
}

bool TGameDocument::SaveQuestionDue(TSaveTarget target) const
{
    // A game without teams never asks to be saved.
    return m_game->GetQTAll() > 0 && !IsSaved(target);
}

void TGameDocument::NotifyChanged()
{
    emit Changed();
}

void TGameDocument::AdoptGame(TGameData &)
{
}

void TGameDocument::GameArrived(TArrival)
{
}

void TGameDocument::KeepViewChoices(const TGameData &, TGameData &)
{
}

quint16 TGameDocument::QuestionCount() const
{
    return 0;
}
