#pragma once

// The ribbon of a main window: the application menu button, the quick-access bar (save, undo
// with its drop-down, redo) and the pager caption on one line, the page tabs under them, and the
// groups of commands of the chosen page. Each program fills the pages and the application menu.

#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class TElidedLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;

class TRibbonFrame : public QWidget
{
    Q_OBJECT

public:
    struct TQuickAccess
    {
        QAction *save;
        QAction *undo;
        QAction *redo;
    };

    TRibbonFrame(const QString &appButtonText, const QString &caption, const TQuickAccess &quick, QWidget *parent);

    void SetCaption(const QString &text);
    QString Caption() const;
    // 1-based number of the page shown.
    int ActivePageNumber() const;
    void SetActivePage(int index);

    QTabBar *Tabs() const { return m_tabs; }
    // The groups of the page shown.
    QWidget *CurrentPage() const;
    // Fits the pages' height to their contents again, as a new style changes the sizes.
    void FitPagesHeight();
    QMenu *AppMenu() const { return AdvPreviewMenu; }
    QMenu *StyleMenu() const { return m_style_menu; }
    const QList<QAction *> &StyleItems() const { return m_style_items; }

    QMenu *AdvPreviewMenu = nullptr;
    QMenu *UndoMenu = nullptr;
    QToolButton *AppMenuButton = nullptr;
    QToolButton *HelpButton = nullptr;
    // The labels that take the page colour of the style.
    QList<QLabel *> StyledLabels;

signals:
    void HelpClicked();

protected:
    // A ribbon group shows its commands in columns of this many small buttons.
    static constexpr int RowsPerColumn = 3;
    // The grid of a group's commands.
    static QGridLayout *Body(QWidget *group);

    QWidget *AddPage(const QString &caption);
    // A group of commands in columns of small buttons, from column firstColumn and row firstRow of
    // its grid on.
    QWidget *AddGroup(QWidget *page, const QString &caption, const QList<QAction *> &actions, int firstColumn = 0,
                      int firstRow = 0);
    // A row of a label and its box, in the group's first two columns.
    // The caption before a box: a gap short of it, where the group's cells lie edge to edge.
    static QLabel *BoxLabel(const QString &label, QWidget *group);
    QLabel *AddLabeledWidget(QWidget *group, const QString &label, QWidget *widget);
    QComboBox *AddBox(QWidget *group, const QString &name, const QString &label);
    // The small button beside a group's title that opens the settings of its commands.
    QToolButton *AddOptionButton(QWidget *group, QAction *option);
    // The "Тема" menu under parent: one radio item per style, then wideHilight.
    QMenu *AddStyleMenu(QMenu *parent, QAction *wideHilight);

private:
    QWidget *BuildTopLine(const QString &appButtonText, const QString &caption, const TQuickAccess &quick);

    QTabBar *m_tabs = nullptr;
    QStackedWidget *m_pages = nullptr;
    TElidedLabel *m_caption = nullptr;
    QMenu *m_style_menu = nullptr;
    QList<QAction *> m_style_items;
};
