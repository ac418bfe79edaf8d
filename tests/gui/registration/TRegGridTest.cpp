/*
 * Drives the registration grid TRegGrid with real key events on a shown window. It checks
 * committing with Return, Tab or Esc and where the selection goes next, pre-filling cells from
 * stored teams, choosing a group and the official flag from lists, and completion while typing.
 * RegGridHarness builds the stored teams, a three-team game and the grid. Each test opens a cell
 * with Open, sends keys to the visible editor and reads results back from the game through
 * RegCellText. In the classic columns, 0 holds the number, 1 to 5 are text cells and 6 and 7 are
 * lists; row 4 is the empty row after the teams.
 */
#include "gui/registration/TRegGrid.h"

#include "core/settings/TSuggestRavoData.h"
#include "gui/registration/RegEditing.h"
#include "tests/support/core/TestGames.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Turns UTF-8 literals into QString, so the Cyrillic texts compare correctly.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// A shown grid over a game of T1/C1, T2/C2 and "Эрудит" without town; the stored teams
// Знатоки/Москва (captain Иванов, coach Петров, id 77) and Эрудит/Казань (id 55).
struct RegGridHarness
{
    // The third team is renamed to the stored "Эрудит" with its town cleared, so the town cell has
    // a stored value to offer. The window is shown and made active because the tests check
    // isVisible and send key events, which need a shown, active widget.
    RegGridHarness()
    {
        m_stored.AddTeam(S("Знатоки"), S("Москва"), S("Иванов"), S("Петров"), S("77"));
        m_stored.AddTeam(S("Эрудит"), S("Казань"), QString(), QString(), S("55"));
        m_game = MakeGame({3}, {S("000"), S("000"), S("000")});
        TTeamData *third = m_game->GetTeamDataAll(2);
        third->Team = S("Эрудит");
        third->Town.clear();
        m_window.resize(800, 300);
        m_grid = new TRegGrid(&m_window, ClassicRegColumns(), m_stored);
        m_grid->Table->setGeometry(0, 0, 800, 300);
        m_grid->SetGame(m_game.get());
        m_window.show();
        QApplication::setActiveWindow(&m_window);
    }

    // Puts team 0 in group "А" and refreshes the grid's list, so column 6 opens a list instead of
    // nothing.
    void WithGroups()
    {
        PutInGroup(*m_game, 0, S("А"));
        m_grid->FillGroupList();
    }

    void Open(QPoint cell)
    {
        // Redrawing first makes changes made directly to the game, such as a new captain, visible
        // before the cell opens.
        m_grid->OutTable();
        m_grid->OpenCell(cell);
    }

    void Press(QWidget *target, int key, const QString &text = QString())
    {
        // A key of 0 with text types a plain character, as the completion test does.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
    }

    QString Cell(QPoint cell) const { return RegCellText(*m_game, ClassicRegColumns(), cell); }
    QPoint Selected() const { return QPoint(m_grid->SelCol, m_grid->SelRow); }

    // m_tmp is declared before m_stored, so the folder exists when the stored file's path is
    // built; members are initialised in declaration order.
    QTemporaryDir m_tmp;
    TSuggestRavoData m_stored{m_tmp.filePath(QStringLiteral("teams.xml"))};
    std::unique_ptr<TWWWGameData> m_game;
    QWidget m_window;
    TRegGrid *m_grid = nullptr;
};

class RegGridFixture : public ::testing::Test, protected RegGridHarness
{
};

// One commit scenario: the cell to open, whether groups exist, the text typed, the key pressed,
// the text expected in one cell, the team count after the key, and the cell selected next.
struct CommitCase
{
    const char *what;
    QPoint cell;
    bool groups;
    QString typed;
    int key;
    QPoint changedCell; // the cell whose text is checked after the key
    QString changedText;
    int teams;
    QPoint next;
    QString nextEditorText; // when the next cell has the one-line editor
};

} // namespace

TEST(RegGrid, CommitAndMove)
{
    // Traced first case: " Знатоки " on the empty row is trimmed and added as a fourth team.
    // Return moves to the town cell, pre-filled with the stored "Москва". With Tab, "Новые" is
    // unknown, so the town editor stays empty, and the number cell shows 4.
    const CommitCase cases[] = {
        {"new team by name; its town pre-filled", {1, 4}, false, S(" Знатоки "), Qt::Key_Return, {1, 4}, S("Знатоки"),
         4, {2, 4}, S("Москва")},
        {"new team by Tab", {1, 4}, false, S("Новые"), Qt::Key_Tab, {0, 4}, S("4"), 4, {2, 4}, QString()},
        {"empty name on the empty row adds nothing", {1, 4}, false, S("  "), Qt::Key_Return, {1, 4}, QString(), 3,
         {1, 4}, S("  ")},
        {"empty captain on the empty row adds nothing", {4, 4}, false, QString(), Qt::Key_Return, {4, 4}, QString(), 3,
         {4, 4}, QString()},
        {"a team keeps its town", {2, 1}, false, QString(), Qt::Key_Tab, {2, 1}, S("C1"), 3, {2, 1}, QString()},
        {"town fills in the stored id", {2, 3}, false, S("Казань"), Qt::Key_Return, {3, 3}, S("55"), 3, {3, 3},
         S("55")},
        {"captain on the empty row makes a team", {4, 4}, false, S("Сидоров"), Qt::Key_Return, {4, 4}, S("Сидоров"), 4,
         {5, 4}, QString()},
        {"coach skips the group column without groups", {5, 1}, false, S("Петров"), Qt::Key_Return, {5, 1},
         S("Петров"), 3, {7, 1}, QString()},
        {"coach moves to the group column with groups", {5, 1}, true, S("Петров"), Qt::Key_Tab, {5, 1}, S("Петров"), 3,
         {6, 1}, QString()},
        {"Esc drops the text", {1, 1}, false, S("Другое"), Qt::Key_Escape, {1, 1}, S("T1"), 3, {1, 1}, S("Другое")},
    };
    for (const CommitCase &c : cases) {
        SCOPED_TRACE(c.what);
        RegGridHarness h;
        if (c.groups)
            h.WithGroups();
        h.Open(c.cell);
        ASSERT_TRUE(h.m_grid->EnterValue->isVisible());
        h.m_grid->EnterValue->setText(c.typed);
        h.Press(h.m_grid->EnterValue, c.key);
        EXPECT_EQ(h.Cell(c.changedCell), c.changedText);
        EXPECT_EQ(h.m_game->GetQTAll(), c.teams);
        EXPECT_EQ(h.Selected(), c.next);
        // Columns 6 and 7 use lists and Esc closes the editor, so the one-line editor is expected
        // only after a commit into a column below 6.
        const bool textCell = c.next.x() < 6 && c.key != Qt::Key_Escape;
        EXPECT_EQ(h.m_grid->EnterValue->isVisible(), textCell);
        if (textCell) {
            EXPECT_EQ(h.m_grid->EnterValue->text(), c.nextEditorText);
        }
    }
}

TEST_F(RegGridFixture, EmptyCellsArePreFilledFromTheStoredTeam)
{
    // The team now matches stored Знатоки/Москва, so the stored id 77 and captain Иванов are
    // offered. The coach is offered only while the team's captain is the stored one.
    TTeamData *team = m_game->GetTeamDataAll(0);
    team->Team = S("Знатоки");
    team->Town = S("Москва");
    const struct
    {
        int column;
        QString text;
    } cases[] = {{3, S("77")}, {4, S("Иванов")}, {5, QString()}}; // the coach is stored for the captain
    for (const auto &c : cases) {
        Open(QPoint(c.column, 1));
        EXPECT_EQ(m_grid->EnterValue->text(), c.text) << c.column;
    }
    team->Capt = S("Иванов");
    Open(QPoint(5, 1));
    EXPECT_EQ(m_grid->EnterValue->text(), S("Петров"));
    team->Capt = S("Другой");
    Open(QPoint(5, 1));
    EXPECT_EQ(m_grid->EnterValue->text(), QString()) << "the coach is stored for another captain";
}

TEST_F(RegGridFixture, ListsChooseGroupAndOfficialAndMoveOn)
{
    WithGroups();
    // A second group "Б" sits at list index 1. Choosing it writes the cell at once, before any key
    // is pressed.
    m_game->AddGroup(std::make_unique<TGroupData>(S("Б")));
    m_grid->FillGroupList();
    Open(QPoint(6, 2));
    ASSERT_TRUE(m_grid->ChooseValue->isVisible());
    m_grid->ChooseValue->setCurrentIndex(1);
    EXPECT_EQ(Cell(QPoint(6, 2)), S("Б"));
    Press(m_grid->ChooseValue, Qt::Key_Return);
    EXPECT_EQ(Selected(), QPoint(7, 2));
    ASSERT_TRUE(m_grid->ChooseYesNo->isVisible());
    m_grid->ChooseYesNo->setCurrentIndex(1);
    // Index 1 of the yes/no list clears Official. Return from the last column wraps to the name
    // cell of the next row.
    Press(m_grid->ChooseYesNo, Qt::Key_Return);
    EXPECT_FALSE(m_game->GetTeamDataAll(1)->Official);
    EXPECT_EQ(Selected(), QPoint(1, 3));

    Open(QPoint(6, 3));
    // The list opens on the group chosen last, while Tab leaves the team with no group.
    EXPECT_EQ(m_grid->ChooseValue->currentIndex(), 1) << "the group last chosen is offered";
    Press(m_grid->ChooseValue, Qt::Key_Tab);
    EXPECT_EQ(Cell(QPoint(6, 3)), RegTexts::NoGroup) << "Tab assigns nothing";
    EXPECT_EQ(Selected(), QPoint(7, 3));
}

TEST_F(RegGridFixture, EmptyRowAndNumberColumnOpenNoList)
{
    // Nothing opens in row 4 because it has no team yet, in column 6 because the game has no
    // groups, or in column 0 because it holds the number.
    Open(QPoint(7, 4));
    EXPECT_FALSE(m_grid->ChooseYesNo->isVisible());
    Open(QPoint(6, 1));
    EXPECT_FALSE(m_grid->ChooseValue->isVisible()) << "no groups in the game";
    Open(QPoint(0, 1));
    EXPECT_FALSE(m_grid->EnterValue->isVisible());
}

TEST(RegCompletion, EachColumnCompletesFromItsOwnStoredTexts)
{
    QTemporaryDir tmp;
    TSuggestRavoData stored(tmp.filePath(QStringLiteral("teams.xml")));
    stored.AddTeam(S("Знатоки"), S("Москва"), S("Иванов"), S("Петров"), S("77"));
    const struct
    {
        int column;
        QString prefix;
        QString found;
    } cases[] = {
        {1, S("Зн"), S("Знатоки")}, {1, S("Мо"), QString()},     {2, S("Мо"), S("Москва")},
        {3, S("7"), QString()},     {4, S("Ив"), S("Иванов")},   {5, S("Пе"), S("Петров")},
        {5, S("Ив"), QString()},    {7, S("Да"), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RegCompletion(ClassicRegColumns(), stored, c.column, c.prefix), c.found) << c.column;
}

TEST(RegCompletion, OnlyLettersDigitsAndSignsStartALookup)
{
    // Accepted: printable ASCII including space and '~', Russian letters including Ё and ё, and
    // '№'. Refused: DEL, tab, 'é', 'Ђ' and '€'.
    for (QChar c : {QChar(u'a'), QChar(u' '), QChar(u'~'), QChar(u'Ё'), QChar(u'ё'), QChar(u'А'), QChar(u'я'),
                    QChar(u'№')})
        EXPECT_TRUE(RegStartsLookup(c)) << int(c.unicode());
    for (QChar c : {QChar(u'\x7f'), QChar(u'\t'), QChar(u'é'), QChar(u'Ђ'), QChar(u'€')})
        EXPECT_FALSE(RegStartsLookup(c)) << int(c.unicode());
}

TEST_F(RegGridFixture, TypingCompletesAndTheNextLetterReplacesTheSelection)
{
    Open(QPoint(2, 1));
    m_grid->EnterValue->clear();
    // "М" then "о" complete to "Москва", with the untyped rest selected and the cursor after the
    // two typed letters. A next letter that matches the selection keeps the completion, while "x"
    // replaces the selection as ordinary typing does.
    Press(m_grid->EnterValue, 0, S("М"));
    Press(m_grid->EnterValue, 0, S("о"));
    EXPECT_EQ(m_grid->EnterValue->text(), S("Москва"));
    EXPECT_EQ(m_grid->EnterValue->selectedText(), S("сква"));
    EXPECT_EQ(m_grid->EnterValue->cursorPosition(), 2);
    Press(m_grid->EnterValue, 0, S("с"));
    EXPECT_EQ(m_grid->EnterValue->text(), S("Москва"));
    EXPECT_EQ(m_grid->EnterValue->selectedText(), S("ква"));
    Press(m_grid->EnterValue, 0, S("x"));
    EXPECT_EQ(m_grid->EnterValue->text(), S("Мосx")) << "no stored town: the key types as usual";
}
