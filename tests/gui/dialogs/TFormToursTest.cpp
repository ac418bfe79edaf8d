/*
 * Tests the tours editor, which edits DataTemp, a copy of the game given to SetData. Column 1 of
 * the grid holds question counts, column 2 holds names, and the last row is empty so new tours can
 * be added. OutQQ shows the total question count. The Split and exchange buttons ask for a tour or
 * question number through a TDForm prompt, which AnswerPrompt answers. FakeDialogServices records
 * messages and answers questions. RunToursEditor copies the edits back only on OK, and Image
 * compares whole serialized games to prove the caller's game is unchanged.
 */
#include "gui/dialogs/TFormTours.h"

#include "gui/dialogs/TKelEnterValueDialog.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/FakeDialogServices.h"
#include "tests/support/gui/ModalScript.h"
#include "tests/support/gui/TypeText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// "count:name" per tour.
QStringList Tours(const TWWWGameData &game)
{
    // Each tour becomes "count:name" so one string list holds both order and content.
    QStringList tours;
    for (quint16 i = 0; i < game.GetToursCount(); ++i)
        tours.append(QStringLiteral("%1:%2").arg(game.GetTourQQ(i)).arg(game.GetTourName(i)));
    return tours;
}

std::unique_ptr<TWWWGameData> GameWithTours(const QStringList &tours)
{
    auto game = std::make_unique<TWWWGameData>();
    for (const QString &tour : tours)
        game->AddTour(quint16(tour.section(':', 0, 0).toUInt()), tour.section(':', 1));
    return game;
}

QString Image(const TWWWGameData &game)
{
    // The serialized game as text; equal images mean identical games, and a non-empty image means
    // the game could be written.
    return game.GetByteStream()->GetString();
}

// Answers the next number prompt with a typed text.
void AnswerPrompt(const QString &typed)
{
    // This must be called before the click that opens the prompt, since the click blocks until the
    // prompt closes.
    WhenModal<TDForm>([typed](TDForm &form) {
        form.EnterValue->setText(typed);
        form.OkButton->click();
    });
}

// Members are initialized in the order they are declared, so services and game exist before form
// is built with services. The form is destroyed first.
struct Editor
{
    explicit Editor(const QStringList &tours) : game(GameWithTours(tours)), form(nullptr, services)
    {
        form.SetData(*game);
        form.show();
    }
    FakeDialogServices services;
    std::unique_ptr<TWWWGameData> game;
    TFormTours form;
};

const QString TooMany = QStringLiteral("Вопросов в игре не может быть больше 65535.");
const QString OutOfRange = QStringLiteral("Номер вне допустимого диапазона.");
const QString NoQuestions = QStringLiteral("В туре должен быть хотя бы один вопрос.");

} // namespace

TEST(TFormToursTest, TypingCountsAndNames)
{
    struct Case
    {
        const char *what;
        QStringList tours;
        int column, row;
        QString typed;
        QStringList expected;
        int nextColumn, nextRow;
        QString message;
    };
    // Committing a count moves to the name cell of the same row, and committing a name moves to
    // the count cell of the next row. A count on the empty row adds an unnamed tour, and a name
    // there adds a one-question tour. "1234567" keeps its first five digits, 12345. The total
    // check adds the new count to the rest: 65000 + 600 = 65600, which is over 65535 and is
    // refused.
    const Case cases[] = {
        {"a count on the empty row adds an unnamed tour", {}, 1, 0, "12", {"12:"}, 2, 0, ""},
        {"a name on the empty row adds a one-question tour", {"12:А"}, 2, 1, "Финал", {"12:А", "1:Финал"}, 1, 2, ""},
        {"a count changes the tour's length", {"12:А", "6:Б"}, 1, 1, "5", {"12:А", "5:Б"}, 2, 1, ""},
        {"a name renames the tour", {"12:А"}, 2, 0, "Разминка", {"12:Разминка"}, 1, 1, ""},
        {"zero is refused", {"12:А"}, 1, 0, "0", {"12:А"}, 1, 0, NoQuestions},
        {"zero on the empty row adds nothing", {"12:А"}, 1, 1, "00", {"12:А"}, 1, 1, NoQuestions},
        {"an empty count does nothing", {"12:А"}, 1, 1, "", {"12:А"}, 1, 1, ""},
        {"letters in the count are dropped", {}, 1, 0, "1x2", {"12:"}, 2, 0, ""},
        {"at most five digits", {}, 1, 0, "1234567", {"12345:"}, 2, 0, ""},
        {"a count above 65535 is refused", {"12:А"}, 1, 0, "70000", {"12:А"}, 1, 0, TooMany},
        {"a total above 65535 is refused", {"65000:А"}, 1, 1, "600", {"65000:А"}, 1, 1, TooMany},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Editor editor(c.tours);
        TFormTours &form = editor.form;
        form.OpenCell(c.column, c.row);
        form.EnterValue->clear();
        TypeText(form.EnterValue, c.typed);
        QTest::keyClick(form.EnterValue, Qt::Key_Return);
        EXPECT_EQ(Tours(*form.DataTemp), c.expected);
        // The total field is updated after every edit, refused ones included.
        EXPECT_EQ(form.OutQQ->text(), QString::number(form.DataTemp->GetQQAll()));
        EXPECT_EQ(form.Table->rowCount(), c.expected.size() + 1);
        EXPECT_EQ(form.Table->currentColumn(), c.nextColumn);
        EXPECT_EQ(form.Table->currentRow(), c.nextRow);
        EXPECT_EQ(editor.services.Messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(Tours(*editor.game), c.tours);
    }
}

TEST(TFormToursTest, PromptedNumbersSplitAndRenumber)
{
    struct Case
    {
        bool split; // else renumber
        QString typed;
        QStringList expected;
        QString message;
    };
    const QStringList three = {"5:А", "2:Б", "3:В"};
    // Splitting "5:А" at 2 keeps 2 questions and moves the other 3 to "А (2)". A split at 5 would
    // leave an empty tour, so nothing happens and no message is shown. The renumber button
    // exchanges two tours: 3 swaps А and В and leaves Б in place, while 1 names the tour itself
    // and changes nothing.
    const Case cases[] = {
        {true, "2", {"2:А", "3:А (2)", "2:Б", "3:В"}, ""},
        {true, "5", three, ""},
        {true, "0", three, OutOfRange},
        {true, "6", three, OutOfRange},
        {true, "пять", three, "Введите целое число."},
        {false, "3", {"3:В", "2:Б", "5:А"}, ""},
        {false, "1", three, ""},
        {false, "4", three, OutOfRange},
        {false, "-1", three, OutOfRange},
        {false, "1.5", three, "Введите целое число."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.split ? "split " : "renumber ") + c.typed.toStdString());
        Editor editor(three);
        editor.form.OpenCell(0, 0);
        // The prompt script is registered before the click, because the click blocks while the
        // prompt is open.
        AnswerPrompt(c.typed);
        (c.split ? editor.form.SplitButton : editor.form.ChangeTourButton)->click();
        EXPECT_EQ(Tours(*editor.form.DataTemp), c.expected);
        EXPECT_EQ(editor.services.Messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

TEST(TFormToursTest, ButtonsFollowTheRowSelectedNow)
{
    Editor one({"12:А"});
    for (QPushButton *button : {one.form.UniteNextButton, one.form.SplitButton, one.form.ChangeTourButton, one.form.DelTourButton})
        EXPECT_FALSE(button->isEnabled());
    one.form.OpenCell(2, 0);
    EXPECT_TRUE(one.form.SplitButton->isEnabled());
    EXPECT_TRUE(one.form.DelTourButton->isEnabled());
    EXPECT_FALSE(one.form.ChangeTourButton->isEnabled()); // one tour: nothing to exchange with
    EXPECT_FALSE(one.form.UniteNextButton->isEnabled());

    Editor three({"1:А", "2:Б", "3:В"});
    TFormTours &form = three.form;
    form.OpenCell(2, 0);
    EXPECT_TRUE(form.UniteNextButton->isEnabled());
    form.OpenCell(0, 2);
    EXPECT_FALSE(form.UniteNextButton->isEnabled()); // the last tour
    form.OpenCell(0, 1); // the name cell of row 0 was opened first; the row chosen now counts
    form.UniteNextButton->click();
    // Joining the tour in row 1 with row 2 adds their counts, 2 + 3 = 5, and keeps the first
    // tour's name.
    EXPECT_EQ(Tours(*form.DataTemp), (QStringList{"1:А", "5:Б"}));
    form.OpenCell(0, 2); // the empty row
    for (QPushButton *button : {form.UniteNextButton, form.SplitButton, form.ChangeTourButton, form.DelTourButton})
        EXPECT_FALSE(button->isEnabled());
}

TEST(TFormToursTest, DeleteAsksFirst)
{
    for (const RavoPlatform::TAnswer answer : {RavoPlatform::TAnswer::No, RavoPlatform::TAnswer::Yes}) {
        Editor editor({"1:А", "2:Б"});
        editor.services.Answers = {answer};
        editor.form.OpenCell(1, 0);
        editor.form.DelTourButton->click();
        EXPECT_EQ(editor.services.Questions.size(), 1);
        EXPECT_EQ(Tours(*editor.form.DataTemp), answer == RavoPlatform::TAnswer::Yes ? QStringList{"2:Б"} : (QStringList{"1:А", "2:Б"}));
        // Deleting the one-question tour brings the total down from 3 to 2.
        EXPECT_EQ(editor.form.OutQQ->text(), answer == RavoPlatform::TAnswer::Yes ? "2" : "3");
    }
}

TEST(TFormToursTest, OkRefusesToursOfOneName)
{
    struct Case
    {
        QStringList tours;
        QString message; // empty: accepted
    };
    // Two empty names count as a clash, as do names that differ only in case. Tours are named by
    // their 1-based positions. An editor with no tours accepts OK.
    const Case cases[] = {
        {{"12:", "12:"}, "Два тура называются одинаково: 1, 2"},
        {{"1:Финал", "2:Б", "3:ФИНАЛ"}, "Два тура называются одинаково: 1, 3"},
        {{"1:А", "2:Б"}, ""},
        {{}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tours.join(',').toStdString());
        Editor editor(c.tours);
        editor.form.OKButton->click();
        EXPECT_EQ(editor.form.OKButtonClicked, c.message.isEmpty());
        EXPECT_EQ(editor.services.Messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

// Edits that move answers around must stay in the editor's copy until OK.
TEST(TFormToursTest, CancelLeavesTheGameAndOkTakesTheEdits)
{
    for (const bool ok : {false, true}) {
        FakeDialogServices services;
        // The first string expected below shows the exchange: team 0's answers 10|011 come out as
        // 011, then 10, then four zeros for the added tour.
        auto game = MakeGame({2, 3}, {"10|011", "01|100"});
        const QString before = Image(*game);
        WhenModal<TFormTours>([ok](TFormTours &form) {
            form.OpenCell(0, 0);
            AnswerPrompt(QStringLiteral("2"));
            form.ChangeTourButton->click();
            // With two tours, row 2 is the empty row, so entering 4 in its count cell adds a
            // four-question tour with no name.
            form.OpenCell(1, 2);
            form.EnterValue->setText(QStringLiteral("4"));
            QTest::keyClick(form.EnterValue, Qt::Key_Return);
            (ok ? form.OKButton : form.CancelButton)->click();
        });
        EXPECT_EQ(RunToursEditor(nullptr, services, *game), ok);
        if (!ok) {
            // The cancelled dialog left the serialized game unchanged.
            EXPECT_EQ(Image(*game), before);
            continue;
        }
        EXPECT_EQ(Tours(*game), (QStringList{"3:Тур 2", "2:Тур 1", "4:"}));
        auto *team = game->WWWTeamAll(0);
        QString answers;
        for (quint16 q = 0; q < game->GetQQAll(); ++q)
            answers += team->GetQuestAll(q) ? '1' : '0';
        EXPECT_EQ(answers, "011100000");
    }
}

// The later half of a split tour is named after it with " (2)": a name that would outgrow what a
// game file holds is refused with the field named, and the edited game can always be saved.
TEST(TFormToursTest, ASplitWhoseNewNameNoFileCouldHoldIsRefused)
{
    // The " (2)" suffix adds four characters. A name of 32763 gives a new name of exactly 32767,
    // while 32764 would give 32768 and is refused.
    const QString limit(32767, u'Я');
    struct Case
    {
        const char *what;
        QString name;
        bool splits;
    };
    const Case cases[] = {
        {"name of the new tour exactly at the limit", limit.left(32763), true},
        {"one character more", limit.left(32764), false},
        {"name at the limit", limit, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Editor editor({"5:" + c.name, "2:Б"});
        editor.form.OpenCell(0, 0);
        AnswerPrompt(QStringLiteral("2"));
        editor.form.SplitButton->click();
        const TWWWGameData &edited = *editor.form.DataTemp;
        ASSERT_EQ(edited.GetToursCount(), c.splits ? 3 : 2);
        if (c.splits) {
            EXPECT_TRUE(editor.services.Messages.isEmpty());
            EXPECT_EQ(edited.GetTourName(1), c.name + " (2)");
        } else {
            ASSERT_EQ(editor.services.Messages.size(), 1);
            EXPECT_TRUE(editor.services.Messages.first().contains("«Название тура»"));
            EXPECT_TRUE(editor.services.Messages.first().endsWith("Тур не разбит."));
            // A refused split leaves the first tour whole, with its 5 questions.
            EXPECT_EQ(edited.GetTourQQ(0), 5);
        }
        EXPECT_FALSE(Image(edited).isEmpty());
    }
}
