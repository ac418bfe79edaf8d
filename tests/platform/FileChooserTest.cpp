#include "FileChooser.h"

#include "RealDialogs.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace RavoPlatform;

namespace {

TFileRequest ThreeFormats()
{
    TFileRequest request;
    request.title = QStringLiteral("Сохранение игры");
    request.filters = {
        {QStringLiteral("Игровые файлы \"Ravo\" (*.cgk)"), {QStringLiteral("cgk")}},
        {QStringLiteral("Игровые файлы \"Ravo 2009\" (*.cgk)"), {QStringLiteral("cgk")}},
        {QStringLiteral("Экспорт для рейтинга МАК (*.csv)"), {QStringLiteral("csv")}},
    };
    request.defaultSuffix = QStringLiteral("cgk");
    return request;
}

} // namespace

TEST(FileChooserTest, NameFilterTakesBothLetterCasesOfEveryExtension)
{
    const TFileFilter filter{QStringLiteral("Все файлы (*.cgk, *.w3w)"), {QStringLiteral("cgk"), QStringLiteral("W3W")}};
    EXPECT_EQ(NameFilter(filter), QStringLiteral("Все файлы (*.cgk, *.w3w) (*.cgk *.CGK *.w3w *.W3W)"));
}

TEST(FileChooserTest, NameFilterWithoutExtensionsShowsEveryFile)
{
    EXPECT_EQ(NameFilter({QStringLiteral("Все файлы (*.*)"), {}}), QStringLiteral("Все файлы (*.*) (*)"));
}

// The captions name their own extensions, so the dialog shows them other than it was given them:
// the chosen filter must come back by its position all the same.
TEST(FileChooserTest, TheRealDialogGivesBackTheChosenFilterAndItsExtension)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    TFileDialogChooser chooser;
    const QString expected[] = {QStringLiteral("game1.cgk"), QStringLiteral("game2.cgk"), QStringLiteral("game3.csv")};
    for (int filter = 1; filter <= 3; ++filter) {
        SCOPED_TRACE(filter);
        FillFileDialog(tmp.filePath(QStringLiteral("game%1").arg(filter)), filter);
        const std::optional<TFileChoice> saved = chooser.ChooseSaveFile(nullptr, ThreeFormats());
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->filterIndex, filter);
        EXPECT_EQ(saved->fileName, tmp.filePath(expected[filter - 1]));

        QFile file(saved->fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        FillFileDialog(saved->fileName, filter);
        const std::optional<TFileChoice> opened = chooser.ChooseOpenFile(nullptr, ThreeFormats());
        ASSERT_TRUE(opened.has_value());
        EXPECT_EQ(opened->filterIndex, filter);
        EXPECT_EQ(opened->fileName, saved->fileName);
    }
}

TEST(FileChooserTest, TheRealDialogSpeaksRussianAndCancelGivesNothing)
{
    QStringList texts;
    WhenModal<QFileDialog>([&texts](QFileDialog &dialog) {
        texts << dialog.windowTitle();
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        ASSERT_NE(buttons, nullptr);
        for (QAbstractButton *button : buttons->buttons())
            texts << button->text().remove(QLatin1Char('&'));
        dialog.reject();
    });
    EXPECT_FALSE(TFileDialogChooser().ChooseSaveFile(nullptr, ThreeFormats()).has_value());
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Сохранение игры"), QStringLiteral("Сохранить"), QStringLiteral("Отмена")}));
}
