#pragma once

// The ribbon of Ravo32's main window: its pages, its application menu and the grid's pop-up menu
// on the shared ribbon frame.

#include "gui/frame/TRibbonFrame.h"

class QComboBox;
class QLabel;
class QMenu;
class TKeypadNamesMenu;
class QSpinBox;
class QToolButton;

namespace Ravo {

class TMainActions;

class TRibbon : public TRibbonFrame
{
    Q_OBJECT

public:
    TRibbon(TMainActions &actions, QWidget *parent);

    TKeypadNamesMenu *GridPopupMenu = nullptr;
    QAction *AppMenuHelp = nullptr;
    QLabel *TimerLabel = nullptr;
    // Its menu ChooseTimerMenu holds the timer modes; its face shows the chosen one.
    QToolButton *ChooseTimerModeButton = nullptr;
    // The option button in the corner of the "Таймер" tool bar: the timer settings.
    QToolButton *TimerOptionButton = nullptr;
    // The option button of the "Вывод результатов" tool bar: the output settings.
    QToolButton *OutputOptionButton = nullptr;
    // The option buttons of the "Обновления" and "Интернет" tool bars: the connection settings.
    QToolButton *UpdatesOptionButton = nullptr;
    QToolButton *InternetOptionButton = nullptr;
    QSpinBox *EnterQ = nullptr;
    QToolButton *EnterQMinus = nullptr;
    QToolButton *EnterQPlus = nullptr;
    QComboBox *ToursBox = nullptr;
    QComboBox *GroupsBox = nullptr;
    QComboBox *RatingComboBox = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildPages(TMainActions &actions);
    void BuildAppMenu(TMainActions &actions);
    void BuildGridMenu(TMainActions &actions);
    void BuildTimerGroup(QWidget *page, TMainActions &actions);
    void BuildResultsGroup(QWidget *page);
};

} // namespace Ravo
