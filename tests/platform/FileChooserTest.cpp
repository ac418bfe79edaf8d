/*
 * Tests the file-choosing layer. NameFilter turns a caption and its extensions into a Qt name
 * filter, RussianDataSize formats byte counts, and TFileDialogChooser drives a real QFileDialog.
 * The dialog tests script the modal dialog with WhenModal or FillFileDialog before the call that
 * opens it, then read the returned optional TFileChoice, which is empty on cancel. ThreeFormats
 * gives a request whose first two filters share the cgk extension, so those two can only be told
 * apart by position.
 */
#include "platform/FileChooser.h"
#include "platform/FileListColumns.h"

#include "tests/support/gui/RealDialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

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
    // Each extension appears in lower and upper case, in list order, whatever case it was given
    // in: W3W gives *.w3w *.W3W.
    EXPECT_EQ(NameFilter(filter), QStringLiteral("Все файлы (*.cgk, *.w3w) (*.cgk *.CGK *.w3w *.W3W)"));
}

TEST(FileChooserTest, NameFilterWithoutExtensionsShowsEveryFile)
{
    // With no extensions the pattern is *.
    EXPECT_EQ(NameFilter({QStringLiteral("Все файлы (*.*)"), {}}), QStringLiteral("Все файлы (*.*) (*)"));
}

// The captions name their own extensions, so the dialog shows them other than it was given them:
// the chosen filter must come back by its position all the same.
TEST(FileChooserTest, TheRealDialogGivesBackTheChosenFilterAndItsExtension)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    TFileDialogChooser chooser;
    // Names are typed without an extension and receive the chosen filter's extension, so filter 3
    // gives csv rather than the default cgk.
    const QString expected[] = {QStringLiteral("game1.cgk"), QStringLiteral("game2.cgk"), QStringLiteral("game3.csv")};
    for (int filter = 1; filter <= 3; ++filter) {
        SCOPED_TRACE(filter);
        // Scripts the next dialog to take this name with this filter number, counted from 1.
        FillFileDialog(tmp.filePath(QStringLiteral("game%1").arg(filter)), filter);
        const std::optional<TFileChoice> saved = chooser.ChooseSaveFile(nullptr, ThreeFormats());
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->filterIndex, filter);
        EXPECT_EQ(saved->fileName, tmp.filePath(expected[filter - 1]));

        QFile file(saved->fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        // The file now exists, so the open dialog can pick it again with the same filter.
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
    // Reads the title and the button texts with mnemonic ampersands removed, then cancels.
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

// Qt's file list takes size units and type names from outside its translations; the columns must
// read in Russian and show their texts whole in the list as it first opens.
TEST(FileChooserTest, TheFileListShowsSizeTypeAndDateInRussianAndUncut)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("Игры")));
    QFile game(tmp.filePath(QStringLiteral("game.cgk")));
    ASSERT_TRUE(game.open(QIODevice::WriteOnly));
    // 2190 bytes are shown as 2,14 КБ: 2190 / 1024 is about 2.139, rounded to two places with a
    // comma.
    game.write(QByteArray(2190, 'x'));
    game.close();

    QList<QStringList> rows;
    WhenModal<QFileDialog>([&rows](QFileDialog &dialog) {
        auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        const QAbstractItemModel *model = list->model();
        // The list fills in the background, so the check waits until both entries are there.
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(list->rootIndex()) == 2; }));
        // Each cell needs room for its text plus the focus frame margin and one pixel on each
        // side.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
            QStringList texts;
            for (int column = 0; column < model->columnCount(list->rootIndex()); ++column) {
                const QString text = model->index(row, column, list->rootIndex()).data().toString();
                texts << text;
                EXPECT_GE(list->header()->sectionSize(column), list->fontMetrics().horizontalAdvance(text) + 2 * margin)
                    << text.toStdString();
            }
            rows << texts;
        }
        // The whole list shows: no column behind a sideways scroll bar.
        EXPECT_LE(list->header()->length(), list->viewport()->width());
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        dialog.reject();
    });
    TFileRequest request = ThreeFormats();
    request.fileName = tmp.filePath(QStringLiteral("game.cgk"));
    EXPECT_FALSE(TFileDialogChooser().ChooseOpenFile(nullptr, request).has_value());

    // Sorting by name puts "game.cgk" before "Игры", because QString compares UTF-16 code units
    // and Latin letters come before Cyrillic ones.
    std::sort(rows.begin(), rows.end(), [](const QStringList &a, const QStringList &b) { return a.constFirst() < b.constFirst(); });
    const QLocale russian(QLocale::Russian);
    const auto modified = [&](const QString &name) {
        // Dates use the Russian locale with day.month.year and 24-hour time.
        return russian.toString(QFileInfo(tmp.filePath(name)).lastModified(), QStringLiteral("dd.MM.yyyy HH:mm"));
    };
    // A folder shows an empty size cell.
    EXPECT_EQ(rows, (QList<QStringList>{
                        {QStringLiteral("game.cgk"), QStringLiteral("2,14 КБ"), QStringLiteral("Файл CGK"),
                         modified(QStringLiteral("game.cgk"))},
                        {QStringLiteral("Игры"), QString(), QStringLiteral("Папка"), modified(QStringLiteral("Игры"))},
                    }));
}

// A file whose name tells no type, typed into the dialog as a person does: the dialog takes its
// icon and type from its name and never opens it (a file of the system's own folders may never
// end a read).
TEST(FileChooserTest, TheDialogOpensNoFileToChooseItsIconOrType)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    for (const char *name : {"notes", "game.cgk", "picture"}) {
        QFile file(tmp.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each file gets the same bytes, so only the names differ.
        file.write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    }
    // inotify reports each open inside tmp. The descriptor is nonblocking, so the final read stops
    // once the queue is empty.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(tmp.path()).constData(), IN_OPEN), 0);
    QStringList opened;
    const auto takeOpened = [&] {
        alignas(inotify_event) char buffer[4096];
        // Reads until read returns 0, or -1 once no events are left.
        for (ssize_t got; (got = ::read(watch, buffer, sizeof(buffer))) > 0;) {
            for (char *p = buffer; p < buffer + got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(p);
                // An event with no name concerns the watched folder itself and is skipped.
                if (event->len > 0)
                    opened << QString::fromLocal8Bit(event->name);
                // Each event is a header followed by len bytes of name, padding included.
                p += sizeof(inotify_event) + event->len;
            }
        }
    };
    WhenModal<QFileDialog>([&](QFileDialog &dialog) {
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_NE(name, nullptr);
        ASSERT_NE(list, nullptr);
        name->clear();
        QTest::keyClicks(name, tmp.path() + QStringLiteral("/n"));
        // Typing the folder path plus /n must narrow the list to one row.
        EXPECT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 1; }));
        // Long enough for the list's and the completer's look-ups of every file to have run.
        QTest::qWait(500);
        // Asking for the row's icon makes the list look up its type at this point.
        list->model()->index(0, 0, list->rootIndex()).data(Qt::DecorationRole);
        QTest::qWait(200);
        dialog.reject();
    });
    TFileRequest request = ThreeFormats();
    request.fileName = tmp.filePath(QStringLiteral("game.cgk"));
    EXPECT_FALSE(TFileDialogChooser().ChooseSaveFile(nullptr, request).has_value());
    // Events are read only after the dialog has closed, so opens from the whole dialog session are
    // caught.
    takeOpened();
    ::close(watch);
    EXPECT_EQ(opened, QStringList());
}

TEST(FileChooserTest, RussianDataSizeStepsThroughTheUnits)
{
    // 5.5 MiB gives 5,50 МБ. The qint64 maximum is just under 8 EiB, which is 8192 PiB, so the
    // units stop at ПБ.
    const std::pair<qint64, QString> cases[] = {
        {0, QStringLiteral("0 байт")},
        {1023, QStringLiteral("1023 байт")},
        {1024, QStringLiteral("1,00 КБ")},
        {5 * 1024 * 1024 + 512 * 1024, QStringLiteral("5,50 МБ")},
        {qint64(3) << 40, QStringLiteral("3,00 ТБ")},
        {std::numeric_limits<qint64>::max(), QStringLiteral("8192,00 ПБ")},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(RussianDataSize(bytes), text) << bytes;
}
