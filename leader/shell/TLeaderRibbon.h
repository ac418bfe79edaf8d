#pragma once

// The ribbon of the leader programs' main window: its pages and application menu on the shared
// frame, with the commands the program offers; a group or menu left without one is not shown.

#include "gui/frame/TRibbonFrame.h"

class QComboBox;
class QLabel;

namespace Leader {

class TLeaderActions;

class TLeaderRibbon : public TRibbonFrame
{
    Q_OBJECT

public:
    TLeaderRibbon(TLeaderActions &actions, const QList<QAction *> &offered, const QString &caption, QWidget *parent);

    QComboBox *GroupsBox = nullptr;
    QLabel *Label1 = nullptr;
    // The option button of the "Результаты" group: the output settings.
    QToolButton *OutputOptionButton = nullptr;

private:
    void BuildPages(TLeaderActions &actions);
    void BuildAppMenu(TLeaderActions &actions);
    // The offered ones of actions, in their order.
    QList<QAction *> Only(const QList<QAction *> &actions) const;
    // A group of the offered ones of actions; none when none is offered.
    QWidget *AddOffered(QWidget *page, const QString &caption, const QList<QAction *> &actions);
    void AddMenuOf(QMenu *parent, const QString &title, const QList<QAction *> &actions);

    QList<QAction *> m_offered;
};

} // namespace Leader
