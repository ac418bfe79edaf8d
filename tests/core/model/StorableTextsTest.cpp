/*
 * Checks the 32767-character limit a game name, tour name or presenter must keep to be written to
 * a game file. It covers two games' texts joined with " / " and the " (2)" name that splitting a
 * tour adds. JoinTooLongText and SplitTourTooLongText return the refusal message, which is empty
 * when the text fits.
 */
#include "core/model/StorableTexts.h"

#include "core/model/RavoWWWUnit.h"
#include "tests/support/core/TestGames.h"

#include <gtest/gtest.h>

namespace {

// A text exactly at the limit; its left() prefixes give lengths just below it.
const QString Limit(32767, u'Я');

} // namespace

TEST(StorableTextsTest, AJoinedNameOrPresenterMustFitInAFile)
{
    struct Case
    {
        const char *what;
        QString name, otherName, presenter, otherPresenter;
        QString joinedName;
        const char *refusal; // empty: the join fits
    };
    // 32763 + 3 for " / " + 1 makes 32767 and fits, and one more character makes 32768. The
    // presenter case joins 6 + 3 + 32767 = 32776. When both the name and the presenter overflow,
    // the message names the game name.
    const Case cases[] = {
        {"equal names are kept", "Кубок", "Кубок", "", "", "Кубок", ""},
        {"different names are joined", "Кубок", "Осень", "", "", "Кубок / Осень", ""},
        {"joined exactly at the limit", Limit.left(32763), "Б", "", "", Limit.left(32763) + " / Б", ""},
        {"a name at the limit kept as it is", Limit, Limit, "", "", Limit, ""},
        {"one past the limit",
         Limit.left(32764), "Б", "", "", Limit.left(32764) + " / Б",
         "Поле «Название игры» стало бы длиннее 32767 символов (32768), а такой текст не помещается в файл игры."},
        {"a name at the limit joined to an empty one is kept", Limit, "", "", "", Limit, ""},
        {"an empty name takes the other one", "", Limit, "", "", Limit, ""},
        {"two empty names stay empty", "", "", "", "", "", ""},
        {"the presenter", "Кубок", "Кубок", "Иванов", Limit, "Кубок",
         "Поле «Ведущий» стало бы длиннее 32767 символов (32776), а такой текст не помещается в файл игры."},
        {"the name is named first", Limit, "Б", Limit, "Б", Limit + " / Б", "Поле «Название игры»"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TWWWGameData current;
        current.SetGameName(c.name);
        current.SetGamePresenter(c.presenter);
        TWWWGameData other;
        other.SetGameName(c.otherName);
        other.SetGamePresenter(c.otherPresenter);
        EXPECT_EQ(JoinedText(c.name, c.otherName), c.joinedName);
        const QString refusal = JoinTooLongText(current, other);
        // Refusals are matched by prefix, so a case may give only the start of the message.
        if (*c.refusal == '\0')
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        else
            EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(c.refusal))) << refusal.toStdString();
    }
}

TEST(StorableTextsTest, ASplitTourWhoseNewNameWouldNotFitIsRefusedByTheGameToo)
{
    for (const qsizetype length : {32763, 32764, 32767}) {
        SCOPED_TRACE(length);
        // A split name gains " (2)", four characters: 32763 + 4 = 32767 fits, 32764 would make
        // 32768, and the full 32767 makes 32771.
        const bool fits = length == 32763;
        auto game = MakeGame({3, 2}, {"110|01"});
        ASSERT_TRUE(game->SetTourName(0, Limit.left(length)));
        EXPECT_EQ(SplitTourTooLongText(*game, 0).isEmpty(), fits);
        EXPECT_EQ(game->SplitTour(0, 1), fits);
        ASSERT_EQ(game->GetToursCount(), fits ? 3 : 2);
        if (fits)
            EXPECT_EQ(game->GetTourName(1), Limit.left(length) + " (2)");
        // Whether the split happened or was refused, the game must still serialize without
        // throwing.
        EXPECT_NO_THROW(game->GetByteStream());
    }
    auto game = MakeGame({3}, {"110"});
    ASSERT_TRUE(game->SetTourName(0, Limit));
    EXPECT_EQ(SplitTourTooLongText(*game, 0),
              "Поле «Название тура» стало бы длиннее 32767 символов (32771), а такой текст не помещается в файл игры.");
}
