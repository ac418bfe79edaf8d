/*
 * Keeps a bounded list of whole-game snapshots, oldest first, where m_step is the index of the
 * current one. AddChangeData appends a snapshot after dropping the redo entries and the oldest one
 * past the depth; GetUndoCopy and GetRedoCopy move m_step and hand back copies. The two saved
 * markers are indices into the same list, which KeepEntries shifts or clears whenever entries go.
 * Changes end in Changed, which refreshes the window's actions and undo menu through the optional
 * controls; Unsaved and Unsaved2 refresh only the actions.
 */
#include "core/document/TUndoRedo.h"

#include "core/model/RavoBaseUnit.h"

#include <algorithm>

namespace {

// Maps a marker at an old index to its index after the entries from first up to first + count - 1
// are kept. For example, with first 10 and count 40, marker 25 becomes 15, and marker 5 becomes
// kNoSavedStep.
quint16 MovedMarker(quint16 marker, int first, int count)
{
    if (marker == TUndoRedo::kNoSavedStep || marker < first || marker >= first + count)
        return TUndoRedo::kNoSavedStep;
    return static_cast<quint16>(marker - first);
}

} // namespace

TUndoRedo::TUndoRedo(TUndoRedoControls *controls)
    : m_controls(controls)
{
    Changed();
}

TUndoRedo::~TUndoRedo() = default;

void TUndoRedo::SetControls(TUndoRedoControls *controls)
{
    m_controls = controls;
    Changed();
}

void TUndoRedo::KeepEntries(int first, int count)
{
    // The tail is erased first, so first + count is still counted in the old indices when the head
    // goes.
    m_data_array.erase(m_data_array.begin() + first + count, m_data_array.end());
    m_data_array.erase(m_data_array.begin(), m_data_array.begin() + first);
    // A step before the kept range is clamped to the oldest kept entry instead of wrapping around
    // the unsigned type.
    m_step = static_cast<quint16>(std::max(m_step - first, 0));
    m_saved_step = MovedMarker(m_saved_step, first, count);
    m_saved2_step = MovedMarker(m_saved2_step, first, count);
}

void TUndoRedo::AddChangeData(const TGameData &data, const QString &Comment)
{
    // Recording after an undo drops the states past the current one: the entries 0 to m_step are
    // kept.
    if (GetStepCount() > m_step + 1)
        KeepEntries(0, m_step + 1);
    // At full depth the oldest entries go, so the new one fits. For example, with depth 50 and 50
    // entries this keeps entries 1 to 49, and the push brings the count back to 50.
    if (GetStepCount() >= m_max_size)
        KeepEntries(GetStepCount() - m_max_size + 1, m_max_size - 1);
    m_data_array.push_back(TUndoStep{data.GetCopy(), Comment});
    m_step = static_cast<quint16>(GetStepCount() - 1);
    Changed();
}

std::unique_ptr<TGameData> TUndoRedo::GetUndoCopy()
{
    // The second test covers an empty history, where m_step is 0 and there is nothing to copy.
    if (m_step == 0 || m_step >= GetStepCount())
        return nullptr;
    --m_step;
    Changed();
    // The copy is taken from the new current entry, so the history keeps its own snapshot.
    return m_data_array[m_step].data->GetCopy();
}

std::unique_ptr<TGameData> TUndoRedo::GetRedoCopy()
{
    if (m_step + 1 >= GetStepCount())
        return nullptr;
    ++m_step;
    Changed();
    return m_data_array[m_step].data->GetCopy();
}

void TUndoRedo::ClearData()
{
    m_data_array.clear();
    m_step = 0;
    m_saved_step = kNoSavedStep;
    m_saved2_step = kNoSavedStep;
    m_saved2 = false;
    Changed();
}

void TUndoRedo::StepSaved()
{
    // With no entries there is no step to mark: the marker would later point at a state that was
    // never saved.
    if (m_data_array.empty())
        return;
    m_saved_step = m_step;
    Changed();
}

void TUndoRedo::StepSaved2()
{
    if (m_data_array.empty())
        return;
    m_saved2 = true;
    m_saved2_step = m_step;
    Changed();
}

bool TUndoRedo::IsLastStepSaved() const
{
    return m_step == m_saved_step;
}

bool TUndoRedo::IsLastStepSaved2() const
{
    // A game never saved on the server counts as saved there.
    return !m_saved2 || m_step == m_saved2_step;
}

void TUndoRedo::Unsaved()
{
    m_saved_step = kNoSavedStep;
    UpdateActions();
}

void TUndoRedo::Unsaved2()
{
    m_saved2_step = kNoSavedStep;
    UpdateActions();
}

void TUndoRedo::SetMaxBufferSize(quint16 size)
{
    // For example, with 30 entries, m_step 25 and a new size of 10, first is 16: entries 16 to 25
    // stay and m_step becomes 9. With m_step at 5 the oldest ten stay instead, and the current
    // state survives both ways.
    m_max_size = std::clamp(size, kMinDepth, kMaxDepth);
    if (GetStepCount() > m_max_size) {
        const int first = m_step >= m_max_size ? m_step + 1 - m_max_size : 0;
        KeepEntries(first, m_max_size);
    }
    Changed();
}

void TUndoRedo::UndoMenuClick(quint16 step)
{
    // A stale item (the menu was not rebuilt yet) names no earlier state: ignore it.
    if (m_controls == nullptr || step >= m_step)
        return;
    // The step is set one past the chosen entry, so the undo run by RunUndo lands on that entry
    // through GetUndoCopy.
    m_step = static_cast<quint16>(step + 1);
    m_controls->RunUndo();
}

void TUndoRedo::Changed()
{
    UpdateActions();
    RebuildUndoMenu();
}

void TUndoRedo::UpdateActions()
{
    if (m_controls == nullptr)
        return;
    using Action = TUndoRedoControls::Action;
    const bool any = !m_data_array.empty();
    m_controls->SetActionEnabled(Action::Undo, m_step > 0);
    m_controls->SetActionEnabled(Action::Redo, m_step + 1 < GetStepCount());
    // Save is offered only while the current state differs from the one marked as saved.
    m_controls->SetActionEnabled(Action::Save, any && m_saved_step != m_step);
    m_controls->SetActionEnabled(Action::Save2, any && !(m_saved2 && m_saved2_step == m_step));
}

void TUndoRedo::RebuildUndoMenu()
{
    if (m_controls == nullptr)
        return;
    QList<TUndoRedoControls::MenuItem> items;
    // Newest first: item i carries the caption of entry i, the state that UndoMenuClick(i) returns
    // to.
    for (int i = m_step - 1; i >= 0; --i)
        items.append({m_data_array[static_cast<size_t>(i)].comment, static_cast<quint16>(i)});
    m_controls->SetUndoMenu(items);
}
