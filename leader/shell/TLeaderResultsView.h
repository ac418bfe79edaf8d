#pragma once

// The results of the leader programs' main window: the grid under the tabs of the count kinds
// (teams, and while the leaders are on, leaders and their sum) and the ribbon's group box. A
// rebuild reads the document and the view settings and changes nothing in the game; the user's
// choice of a tab or a group goes to the document, which tells when to rebuild.

#include "gui/frame/TGroupChooser.h"
#include "leader/shell/TLeaderResultsCells.h"

#include <QObject>

#include <functional>

class QAction;
class QComboBox;
class QTabBar;
class QWidget;
class TFLGameData;
class TKelSettings;

namespace Leader {

class TLeaderDocument;
class TLeaderGrid;
struct TLeaderProfile;

class TLeaderResultsView : public QObject
{
    Q_OBJECT

public:
    struct TParts
    {
        TLeaderDocument &document;
        std::function<void(const QString &text, const QString &caption)> message;
        TKelSettings &settings;
        const TLeaderProfile &profile;
        // The team-name switch, turned back on when every information column is off.
        QAction *teamNameSwitch = nullptr;
    };

    // The grid and its tabs go on an area of their own, owned by areaParent.
    TLeaderResultsView(QWidget *areaParent, QComboBox &groupsBox, TParts parts, QObject *parent = nullptr);

    QWidget *Area() const { return m_area; }
    TLeaderGrid &Grid() const { return *m_grid; }
    QTabBar &Tabs() const { return *m_tabs; }

    // Rebuilds the grid, its tabs and the group box from the game; false when there is no game to
    // show (no theme and no view team).
    bool OutTable();
    // The position among all teams of the team of the grid's cursor row, else of the view's first
    // team; -1 for none.
    int CursorTeam(const TFLGameData &game) const;
    // The wide highlight changed: the cursor cell is forgotten before the rebuild.
    void ForgetCursor();

signals:
    // After every rebuild.
    void Rebuilt();

private:
    TLeaderGridSettings ReadGridSettings();
    void ShowTabs(int wanted, int current);

    TParts m_parts;
    QWidget *m_area = nullptr;
    QTabBar *m_tabs = nullptr;
    TLeaderGrid *m_grid = nullptr;
    TGroupChooser m_groups;
};

} // namespace Leader
