/*
 * Tests three platform parts. The style table is checked for its captions, its distinct style
 * sheets and its index bounds. ShowHelpTopic opens only existing help pages through an opener and
 * reports a browser's refusal. GetFileVersion gives a version only for the running program.
 */
#include "platform/FileVersion.h"
#include "platform/HelpPages.h"
#include "platform/StyleTable.h"
#include "tests/support/gui/ScriptedServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace RavoPlatform;

TEST(StyleTableTest, FourteenNamedStylesEachWithItsOwnLook)
{
    const QStringList captions{
        "MS Windows XP",          "MS Windows Vista",           "MS Windows 7",
        "Terminal",               "MS Office 2003 Синяя",       "MS Office 2003 Классическая",
        "MS Office 2003 Оливковая", "MS Office 2003 Серебряная", "MS Office 2007 Лунная",
        "MS Office 2007 Обсидиановая", "MS Office 2007 Серебряная", "MS Office 2010 Синяя",
        "MS Office 2010 Серебряная", "MS Office 2010 Черная"};
    // The table and the list below must have the same length and order.
    ASSERT_EQ(StyleCount, captions.size());
    QSet<QString> looks;
    for (int index = 0; index < StyleCount; ++index) {
        const TRavoStyle &style = GetStyle(index);
        EXPECT_EQ(style.caption, captions.at(index));
        // Equal sheets collapse in the set, so its size equals StyleCount only if every style
        // looks different.
        looks.insert(StyleSheetFor(style));
    }
    EXPECT_EQ(looks.size(), StyleCount);
    EXPECT_TRUE(IsStyleIndex(0));
    EXPECT_TRUE(IsStyleIndex(13));
    // Valid indexes run from 0 to 13. Both 14 and −1 fall outside.
    EXPECT_FALSE(IsStyleIndex(14));
    EXPECT_FALSE(IsStyleIndex(-1));
    EXPECT_TRUE(IsStyleIndex(DefaultStyleIndex));
}

TEST(HelpPagesTest, ExistingPageOpensInTheBrowserAndMissingPageDoesNothing)
{
    QTemporaryDir program;
    // HelpFolder takes the program's folder with a trailing slash.
    const QString folder = HelpFolder(program.path() + QLatin1Char('/'));
    QDir().mkpath(folder);
    QFile page(folder + QStringLiteral("main.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();

    // Records every URL it is asked to open. Its opens flag decides whether it reports success.
    TRecordingOpener opener;
    int noBrowser = 0;
    const auto refused = [&noBrowser] { ++noBrowser; };
    EXPECT_TRUE(ShowHelpTopic(folder, QStringLiteral("main.html"), opener, refused));
    // A missing page or an empty name returns false without asking the opener.
    EXPECT_FALSE(ShowHelpTopic(folder, QStringLiteral("page9.html"), opener, refused));
    EXPECT_FALSE(ShowHelpTopic(folder, QString(), opener, refused));
    EXPECT_EQ(noBrowser, 0);
    opener.opens = false;
    // A page that exists still counts as shown when the browser refuses. The refusal is reported
    // once through the callback.
    EXPECT_TRUE(ShowHelpTopic(folder, QStringLiteral("main.html"), opener, refused));
    EXPECT_EQ(noBrowser, 1);
    // Both attempts on main.html were recorded, including the refused one, as a local file URL.
    ASSERT_EQ(opener.opened.size(), 2);
    EXPECT_EQ(opener.opened.first(), QUrl::fromLocalFile(folder + QStringLiteral("main.html")));
}

TEST(FileVersionTest, OnlyTheProgramItselfCarriesTheVersion)
{
    EXPECT_FALSE(ProgramVersion().isEmpty());
    EXPECT_EQ(GetFileVersion(QCoreApplication::applicationFilePath()), ProgramVersion());
    QTemporaryDir other;
    // A path with no file behind it gives an empty version, as does an empty path.
    EXPECT_EQ(GetFileVersion(other.filePath(QStringLiteral("missing.exe"))), QString());
    EXPECT_EQ(GetFileVersion(QString()), QString());
}
