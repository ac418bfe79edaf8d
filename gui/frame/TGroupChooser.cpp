/*
 * Keeps a combo box in step with a game's groups, filling it with its signals blocked. Only the
 * user's activation reaches Choose, which asks the hooks for the game, refuses a group without
 * teams and hands any other index to the chosen hook.
 */
#include "gui/frame/TGroupChooser.h"

#include "core/model/RavoBaseUnit.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

namespace {

const QString AllTeamsItem = QStringLiteral("Все команды");
const QString EmptyGroupText = QStringLiteral("В группе \"%1\" нет ни одной команды.\nВыбор группы не изменен.");
const QString GroupCaption = QStringLiteral("Группа");

} // namespace

TGroupChooser::TGroupChooser(QComboBox &box, THooks hooks)
    : m_box(box)
    , m_hooks(std::move(hooks))
{
    // Only the user's choices count: activated is never sent by the program's own filling.
    QObject::connect(&m_box, &QComboBox::activated, &m_box, [this](int index) { Choose(index); });
}

void TGroupChooser::Fill(const TGameData &game)
{
    // The blocker also keeps the clear and setCurrentIndex below from sending index signals to
    // other listeners.
    const QSignalBlocker blocker(m_box);
    m_box.clear();
    m_box.addItem(AllTeamsItem);
    for (quint16 g = 0; g < game.GetGroupsCount(); ++g)
        m_box.addItem(game.GetGroup(g)->GetName());
    // Item 0 is all teams, so the game's group number is used as the item index directly.
    m_box.setCurrentIndex(game.GetCurGroup());
    // With one group or none the box stays disabled and shows only what the game holds.
    m_box.setEnabled(game.GetGroupsCount() >= 2);
}

void TGroupChooser::Empty()
{
    const QSignalBlocker blocker(m_box);
    m_box.clear();
    m_box.setEnabled(false);
}

void TGroupChooser::Choose(int index)
{
    const TGameData *game = m_hooks.game();
    if (!game)
        return;
    // An index of -1 (no item) is taken as 0, all teams.
    const quint16 group = quint16(std::max(0, index));
    if (GroupHoldsNoTeam(*game, group)) {
        // Item index 1 is the game's group 0, hence the minus one.
        const TGroupData *refused = game->GetGroup(quint16(group - 1));
        {
            // The box goes back to the game's current group without any signal, before the message
            // is shown.
            const QSignalBlocker blocker(m_box);
            m_box.setCurrentIndex(game->GetCurGroup());
        }
        m_hooks.message(EmptyGroupText.arg(refused ? refused->GetName() : QString()), GroupCaption);
        return;
    }
    m_hooks.chosen(group);
}
