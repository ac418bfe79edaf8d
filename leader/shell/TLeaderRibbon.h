#pragma once

// The ribbon of RavoLeader32's main window: its pages and application menu on the shared frame.

#include "TRibbonFrame.h"

class QComboBox;
class QLabel;

namespace Leader {

class TLeaderActions;

class TLeaderRibbon : public TRibbonFrame
{
    Q_OBJECT

public:
    TLeaderRibbon(TLeaderActions &actions, QWidget *parent);

    QComboBox *GroupsBox = nullptr;
    QLabel *Label1 = nullptr;
    // The option button of the "Результаты" group: the output settings.
    QToolButton *OutputOptionButton = nullptr;

private:
    void BuildPages(TLeaderActions &actions);
    void BuildAppMenu(TLeaderActions &actions);
};

} // namespace Leader
