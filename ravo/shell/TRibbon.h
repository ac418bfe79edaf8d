#pragma once

// The ribbon of Ravo32's main window: the application menu button, the quick-access bar and the
// pager caption on one line, the page tabs under them, and the tool bars of the chosen page.

#include <QList>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QMenu;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QToolButton;
class TMainActions;

class TRibbon : public QWidget
{
    Q_OBJECT

public:
    TRibbon(TMainActions &actions, QWidget *parent);

    void SetCaption(const QString &text);
    QString Caption() const;
    // 1-based number of the page shown.
    int ActivePageNumber() const;
    void SetActivePage(int index);

    QTabBar *Tabs() const { return m_tabs; }
    // The tool bars of the page shown.
    QWidget *CurrentPage() const;
    // Fits the pages' height to their contents again, as a new style changes the sizes.
    void FitPagesHeight();
    QMenu *AppMenu() const { return AdvPreviewMenu; }
    QMenu *StyleMenu() const { return m_style_menu; }
    const QList<QAction *> &StyleItems() const { return m_style_items; }

    QMenu *AdvPreviewMenu = nullptr;
    QMenu *UndoMenu = nullptr;
    QMenu *GridPopupMenu = nullptr;
    QToolButton *AppMenuButton = nullptr;
    QToolButton *HelpButton = nullptr;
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
    // The labels that take the page colour of the style.
    QList<QLabel *> StyledLabels;

signals:
    void HelpClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *BuildTopLine(TMainActions &actions);
    void BuildPages(TMainActions &actions);
    void BuildAppMenu(TMainActions &actions);
    void BuildGridMenu(TMainActions &actions);
    QWidget *AddPage(const QString &caption);
    // A group of commands in columns of small buttons, from column firstColumn of its grid on.
    QWidget *AddGroup(QWidget *page, const QString &caption, const QList<QAction *> &actions, int firstColumn = 0);
    // A row of a label and its box, in the group's first two columns.
    QLabel *AddLabeledWidget(QWidget *group, const QString &label, QWidget *widget);
    QComboBox *AddBox(QWidget *group, const QString &name, const QString &label);
    void BuildTimerGroup(QWidget *page, TMainActions &actions);
    void BuildResultsGroup(QWidget *page);
    // The small button beside a tool bar's title that opens the settings of its commands.
    QToolButton *AddOptionButton(QWidget *group, QAction *option);

    QTabBar *m_tabs = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_caption = nullptr;
    QMenu *m_style_menu = nullptr;
    QList<QAction *> m_style_items;
};
