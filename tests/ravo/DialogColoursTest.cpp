#include "ravo/entry/EntryCommands.h"
#include "gui/dialogs/TFormResultOptions.h"
#include "gui/dialogs/TFormTransmitter.h"
#include "platform/ButtonTextStyle.h"
#include "platform/StyleTable.h"
#include "ravo/entry/TFormChampSett.h"
#include "ravo/entry/TFormRegTeams.h"
#include "ravo/online/TFormConnectionSett.h"
#include "ravo/online/TFormLogin.h"
#include "ravo/online/TLinkLabel.h"
#include "ravo/online/TRemindForm.h"
#include "ravo/output/TFormPrint.h"
#include "ravo/shell/TRibbon.h"
#include "ravo/shell/TTimerForm.h"
#include "tests/ravo/support/MainWindowFixture.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/CaptionRoom.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QPushButton>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>

using namespace Ravo;

namespace {

using TDialogMaker = std::function<std::unique_ptr<QDialog>(TFormMain &)>;

struct TDialogCase
{
    const char *name;
    TDialogMaker make;
};

// The update reminder with its verdict line: up to date, or the request failed.
std::unique_ptr<QDialog> Reminder(TFormMain &main, bool failed)
{
    auto form = std::make_unique<TRemindForm>(&main, main.Dialogs(), main.UrlOpener());
    form->DownloadLabel->hide();
    form->UptodateLabel->setVisible(!failed);
    form->ErrorLabel->setVisible(failed);
    return form;
}

const std::vector<TDialogCase> &Dialogs()
{
    static const std::vector<TDialogCase> dialogs = {
        {"results-options",
         [](TFormMain &main) { return std::make_unique<TFormResultOptions>(&main, main.Dialogs(), RavoResultOptionsKeys()); }},
        {"timer",
         [](TFormMain &main) {
             TTimerFormEnv env;
             env.services = &main.Dialogs();
             env.pathMain = main.PathMain;
             return std::make_unique<TTimerForm>(&main, std::move(env));
         }},
        {"championship", [](TFormMain &main) { return std::make_unique<TFormChampSett>(&main, main.Dialogs()); }},
        {"connection", [](TFormMain &main) { return std::make_unique<TFormConnectionSett>(&main, main.Dialogs()); }},
        {"output-chooser", [](TFormMain &main) { return std::make_unique<TFormPrint>(&main, main.Services()); }},
        {"login", [](TFormMain &main) { return std::make_unique<TFormLogin>(&main, main.Dialogs(), main.UrlOpener()); }},
        {"update-current", [](TFormMain &main) { return Reminder(main, false); }},
        {"update-failed", [](TFormMain &main) { return Reminder(main, true); }},
    };
    return dialogs;
}

// The colour a caption is really drawn on: the commonest one of the pixels of its first line (a
// group box's title) in the dialog's picture.
QColor BackgroundOf(const QWidget &widget, const QImage &picture)
{
    const QRect area(widget.mapTo(widget.window(), QPoint(0, 0)),
                     QSize(widget.width(), std::min(widget.height(), widget.fontMetrics().height())));
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.valid(x, y))
                ++counts[picture.pixel(x, y)];
        }
    }
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return QColor::fromRgb(commonest);
}

// The captions that lie straight on the window colour.
QList<QWidget *> Captions(QDialog &dialog)
{
    QList<QWidget *> captions;
    for (QWidget *widget : dialog.findChildren<QWidget *>()) {
        auto *tool = qobject_cast<QToolButton *>(widget);
        const bool caption = qobject_cast<QLabel *>(widget) || qobject_cast<QGroupBox *>(widget) ||
                             qobject_cast<QRadioButton *>(widget) || qobject_cast<QCheckBox *>(widget) ||
                             (tool && tool->autoRaise());
        const bool shown = !widget->property("text").toString().isEmpty() ||
                           !widget->property("title").toString().isEmpty();
        if (caption && shown && widget->isVisibleTo(&dialog) && widget->isEnabled())
            captions.append(widget);
    }
    return captions;
}

} // namespace

using DialogColoursTest = MainWindowFixture;

// The dialogs take the main window's colour, which is dark in some styles; the captions on it must
// read in a dark style and in a light one alike.
// RAVO_SCREENSHOTS names a folder for pictures of the dialogs, to look at them.
TEST_F(DialogColoursTest, CaptionsReadOnTheMainWindowsColourInDarkAndLightStyles)
{
    TFormMain &main = Start();
    BindEntryCommands(main);
    main.Document().OpenGame(MakeGame({3}, {"100", "010"}), {.comment = QStringLiteral("Тест")});
    main.resize(1024, 600);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const QString shots = qEnvironmentVariable("RAVO_SCREENSHOTS");
    // The two dark styles and the default light one.
    for (int style : {9, 13, 10}) {
        main.Ribbon().StyleItems().at(style)->trigger();
        const std::string styleName = RavoPlatform::GetStyle(style).caption.toStdString();
        for (const TDialogCase &entry : Dialogs()) {
            std::unique_ptr<QDialog> dialog = entry.make(main);
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
            const QImage picture = dialog->grab().toImage();
            if (!shots.isEmpty())
                picture.save(QDir(shots).filePath(QStringLiteral("%1-style%2.png").arg(entry.name).arg(style)));
            const QList<QWidget *> captions = Captions(*dialog);
            EXPECT_FALSE(captions.isEmpty()) << entry.name;
            for (QWidget *caption : captions) {
                const QColor text = caption->palette().color(caption->foregroundRole());
                EXPECT_GE(RavoPlatform::ContrastRatio(text, BackgroundOf(*caption, picture)), 4.5)
                    << styleName << ", " << entry.name << ", " << caption->metaObject()->className() << " "
                    << caption->objectName().toStdString();
            }
        }
    }
}

// The dark styles draw the dialogs' captions by a style sheet of their own, with its own measures;
// in every look a caption keeps inside its control and a gap short of the next one on its line
// ("Среднее значение мест" before its example).
TEST_F(DialogColoursTest, CaptionsKeepToTheirRoomInDarkAndLightStyles)
{
    TFormMain &main = Start();
    BindEntryCommands(main);
    main.resize(1024, 600);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    for (int style : {9, 13, 10}) {
        main.Ribbon().StyleItems().at(style)->trigger();
        for (const TDialogCase &entry : Dialogs()) {
            std::unique_ptr<QDialog> dialog = entry.make(main);
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
            EXPECT_EQ(CrowdedCaptions(*dialog, CaptionGap).join(QStringLiteral("; ")), QString())
                << RavoPlatform::GetStyle(style).caption.toStdString() << ", " << entry.name;
        }
    }
}

// A long button caption ("Найти ID всех команд") keeps the margin on both sides that a short one
// has, in every style: the dark ones lay a style sheet of their own over the dialogs.
TEST_F(DialogColoursTest, ButtonTextsKeepTheirMarginInEveryStyle)
{
    TFormMain &main = Start();
    main.resize(1024, 600);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    for (int style = 0; style < RavoPlatform::StyleCount; ++style) {
        main.Ribbon().StyleItems().at(style)->trigger();
        TFormRegTeams registration(&main, main.Services(), main.TeamSuggestions());
        registration.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&registration));
        const QList<QPushButton *> buttons = registration.findChildren<QPushButton *>();
        ASSERT_FALSE(buttons.isEmpty());
        for (const QPushButton *button : buttons) {
            if (!button->isVisibleTo(&registration) || button->text().isEmpty())
                continue;
            const int text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
            const int room = 2 * RavoPlatform::ButtonTextMargin;
            EXPECT_GE(button->sizeHint().width() - text, room)
                << RavoPlatform::GetStyle(style).caption.toStdString() << ", " << button->text().toStdString();
            EXPECT_GE(button->width() - text, room)
                << RavoPlatform::GetStyle(style).caption.toStdString() << ", " << button->text().toStdString();
        }
    }
}

// A ticked box on a dark window shows a tick: inside its frame both the window's colour and the
// text's, where a box filled with the text colour would read as neither on nor off.
TEST_F(DialogColoursTest, ATickedBoxShowsATickOnADarkWindow)
{
    TFormMain &main = Start();
    main.show();
    main.Ribbon().StyleItems().at(13)->trigger();
    TFormResultOptions dialog(&main, main.Dialogs(), RavoResultOptionsKeys());
    dialog.ScrOptShowProgress->setChecked(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QCheckBox &box = *dialog.ScrOptShowProgress;
    QStyleOptionButton option;
    option.initFrom(&box);
    const QRect mark = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    const QImage picture = box.grab().toImage();
    const QColor text = box.palette().color(QPalette::WindowText);
    const QColor under = dialog.palette().color(QPalette::Window);
    int textPixels = 0;
    int underPixels = 0;
    for (int y = mark.top() + 2; y < mark.bottom() - 1; ++y) {
        for (int x = mark.left() + 2; x < mark.right() - 1; ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            textPixels += RavoPlatform::ContrastRatio(pixel, text) < 1.5;
            underPixels += RavoPlatform::ContrastRatio(pixel, under) < 1.5;
        }
    }
    EXPECT_GT(textPixels, 3);
    EXPECT_GT(underPixels, 3);
}

// A pressed flat button (the preview's scale and orientation) is drawn on the standard light
// button colour, where the dark window's light text would not read; its text reads in every style.
TEST_F(DialogColoursTest, APressedFlatButtonReadsInDarkAndLightStyles)
{
    TFormMain &main = Start();
    main.resize(1024, 600);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    for (int style : {9, 13, 10}) {
        main.Ribbon().StyleItems().at(style)->trigger();
        TFormTransmitter dialog(&main, &main);
        auto *button = new QToolButton(&dialog);
        button->setText(QStringLiteral("Книжная"));
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setChecked(true);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // The ink of the letters as drawn: the pixel that stands out most from the button's colour.
        const QImage picture = button->grab().toImage();
        const QColor under = BackgroundOf(*button, dialog.grab().toImage());
        double ink = 1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ink = std::max(ink, RavoPlatform::ContrastRatio(picture.pixelColor(x, y), under));
        EXPECT_GE(ink, 4.5) << RavoPlatform::GetStyle(style).caption.toStdString();
    }
}

// Qt's own dialogs that a dialog opens keep the standard light window colour; the dark dialog's
// light captions must not reach them (the championship's file chooser showed white labels on
// light grey).
TEST_F(DialogColoursTest, TheFileChooserAndMessageBoxOfADarkDialogRead)
{
    TFormMain &main = Start();
    main.resize(1024, 600);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    main.Ribbon().StyleItems().at(13)->trigger();
    TFormTransmitter owner(&main, &main);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QFileDialog files(&owner, QStringLiteral("Добавить игру в чемпионат"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Ravo"), QStringLiteral("Удалить игру?"),
                    QMessageBox::Yes | QMessageBox::No, &owner);
    for (QDialog *dialog : {static_cast<QDialog *>(&files), static_cast<QDialog *>(&box)}) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        const QImage picture = dialog->grab().toImage();
        const QList<QWidget *> captions = Captions(*dialog);
        EXPECT_FALSE(captions.isEmpty()) << dialog->metaObject()->className();
        for (QWidget *caption : captions) {
            const QColor text = caption->palette().color(caption->foregroundRole());
            EXPECT_GE(RavoPlatform::ContrastRatio(text, BackgroundOf(*caption, picture)), 4.5)
                << dialog->metaObject()->className() << ", " << caption->metaObject()->className() << " "
                << caption->property("text").toString().toStdString();
        }
        dialog->hide();
    }
}
