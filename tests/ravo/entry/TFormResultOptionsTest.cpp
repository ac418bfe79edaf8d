/*
 * Tests of the result display options dialog, run against the settings store of FakeRavoServices.
 * On show the form reads the stored flags, place mode and page size. OK writes everything back
 * only when the typed page size passes its check. Cancel writes nothing. Helpers find buttons by
 * object name, click check boxes near their left edge, and retype line edits key by key.
 */
#include "gui/dialogs/TFormResultOptions.h"

#include "ravo/entry/EntryCommands.h"

#include "ravo/shell/RavoSettingsKeys.h"
#include "tests/ravo/support/FakeRavoServices.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Ravo;

namespace {

QPushButton *Button(QWidget &form, const char *name)
{
    // Looks the button up by objectName, so these tests depend on the dialog naming its buttons
    // OKButton and CancelButton.
    return form.findChild<QPushButton *>(QString::fromLatin1(name));
}

// A click on the box itself: a stretched check box takes clicks only on its mark and its text.
void Click(QAbstractButton *button)
{
    // Clicks 6 pixels from the left edge at half height, which lands on the mark.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

void Type(QLineEdit *edit, const QString &text)
{
    // Clearing first and then typing each key leaves only the typed text and fires the same edit
    // signals as a user.
    edit->clear();
    QTest::keyClicks(edit, text);
}

} // namespace

TEST(TFormResultOptionsTest, ShowsTheSettings)
{
    FakeRavoServices services;
    services.SettingsStore.SetBoolParameter(RavoKeys::FSOutputCity, false);
    services.SettingsStore.SetBoolParameter(RavoKeys::FSUseCursor, true);
    // Place mode 2 shows as the ChoosePlaceRng radio button. The next test stores 1 by choosing
    // ChoosePlaceAvg over the stored 0.
    services.SettingsStore.SetIntParameter(RavoKeys::PlaceMode, 2);
    services.SettingsStore.SetIntParameter(RavoKeys::ResultsPerPage, 20);
    TFormResultOptions form(nullptr, services, RavoResultOptionsKeys());
    form.show();
    EXPECT_TRUE(form.ScrOptUseCursor->isChecked());
    // ShowProgress was never stored, yet it shows checked.
    EXPECT_TRUE(form.ScrOptShowProgress->isChecked());
    EXPECT_FALSE(form.ScrOptCity->isChecked());
    EXPECT_FALSE(form.ScrOptCitySeparate->isEnabled());
    EXPECT_TRUE(form.ChoosePlaceRng->isChecked());
    EXPECT_EQ(form.EnterQTeams->text(), QStringLiteral("20"));

    // The separate-city option is enabled only while the city box is checked.
    Click(form.ScrOptCity);
    EXPECT_TRUE(form.ScrOptCitySeparate->isEnabled());
    Click(form.ScrOptCity);
    EXPECT_FALSE(form.ScrOptCitySeparate->isEnabled());

    // F1 reaches the services' help with the dialog's own topic.
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_EQ(services.HelpTopics, QStringList{QStringLiteral("resultoptions.html")});
}

// A number is checked first: a refused one stores none of the options.
TEST(TFormResultOptionsTest, StoresAllOrNothing)
{
    struct TCase
    {
        const char *typed;
        bool accepted;
    };
    // 10 and 25 are accepted while 9 and 26 are not, so the accepted range runs from 10 to 25.
    // Non-numeric and empty text are refused as well.
    const TCase cases[] = {{"10", true}, {"25", true}, {"9", false}, {"26", false}, {"x", false}, {"", false}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.typed);
        FakeRavoServices services;
        TFormResultOptions form(nullptr, services, RavoResultOptionsKeys());
        form.show();
        Click(form.ScrOptUseCursor);
        Click(form.ChoosePlaceAvg);
        Type(form.EnterQTeams, QString::fromLatin1(c.typed));
        QTest::mouseClick(Button(form, "OKButton"), Qt::LeftButton);

        TKelSettings &settings = services.SettingsStore;
        // An accepted number closes the dialog. A refused one keeps it open, shows one message and
        // selects the typed text for retyping.
        EXPECT_EQ(form.isVisible(), !c.accepted);
        EXPECT_EQ(settings.GetBoolParameter(RavoKeys::FSUseCursor), c.accepted);
        EXPECT_EQ(settings.GetIntParameter(RavoKeys::PlaceMode), c.accepted ? 1 : 0);
        // 15 is what the fresh store reads for the page size when nothing was written.
        EXPECT_EQ(settings.GetIntParameter(RavoKeys::ResultsPerPage), c.accepted ? QString::fromLatin1(c.typed).toInt() : 15);
        EXPECT_EQ(services.Messages.size(), c.accepted ? 0 : 1);
        if (!c.accepted) {
            EXPECT_EQ(form.EnterQTeams->selectedText(), QString::fromLatin1(c.typed));
        }
    }
}

TEST(TFormResultOptionsTest, CancelStoresNothing)
{
    FakeRavoServices services;
    TFormResultOptions form(nullptr, services, RavoResultOptionsKeys());
    form.show();
    Click(form.ScrOptUseCursor);
    Type(form.EnterQTeams, QStringLiteral("12"));
    QTest::mouseClick(Button(form, "CancelButton"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(services.SettingsStore.GetBoolParameter(RavoKeys::FSUseCursor));
    EXPECT_EQ(services.SettingsStore.GetIntParameter(RavoKeys::ResultsPerPage), 15);
}
