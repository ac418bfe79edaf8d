/*
 * Checks that pressing F1 in each of six entry dialogs asks the services for exactly that dialog's
 * own help topic. Each case pairs the expected topic with a factory that builds the dialog on a
 * fresh FakeRavoServices. The group and tour forms are also given the services' game through
 * SetData before they are shown.
 */
#include "ravo/entry/TDigForm.h"
#include "gui/dialogs/TFormGroups.h"
#include "gui/dialogs/TFormTours.h"
#include "ravo/entry/TFormRegTeams.h"
#include "ravo/entry/TStatAllForm.h"
#include "ravo/entry/TStatTeamForm.h"

#include "tests/ravo/support/FakeRavoServices.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Ravo;

// F1 in each entry window opens its own page through the main window.
TEST(DialogHelpTest, F1OpensTheWindowsOwnPage)
{
    struct TCase
    {
        const char *topic;
        // The factory takes the fake by reference, so the dialog reports its help request to the
        // same object whose HelpTopics the check reads.
        std::function<std::unique_ptr<QDialog>(FakeRavoServices &)> make;
    };
    const TCase cases[] = {
        {"register.html", [](FakeRavoServices &s) { return std::make_unique<TFormRegTeams>(nullptr, s, s.Suggest); }},
        {"groups.html",
         [](FakeRavoServices &s) {
             auto form = std::make_unique<TFormGroups>(nullptr, s);
             form->SetData(s.Game());
             // The form is built as its own type so SetData can be called on it, then turned into
             // a QDialog pointer to match the std::function's return type.
             return std::unique_ptr<QDialog>(std::move(form));
         }},
        {"tours.html",
         [](FakeRavoServices &s) {
             auto form = std::make_unique<TFormTours>(nullptr, s);
             form->SetData(s.Game());
             return std::unique_ptr<QDialog>(std::move(form));
         }},
        {"digits.html", [](FakeRavoServices &s) { return std::make_unique<TDigForm>(nullptr, s); }},
        {"statall.html", [](FakeRavoServices &s) { return std::make_unique<TStatAllForm>(nullptr, s); }},
        {"statteam.html", [](FakeRavoServices &s) { return std::make_unique<TStatTeamForm>(nullptr, s); }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.topic);
        // A fresh fake for each case means HelpTopics holds only this dialog's request; comparing
        // against a one-item list also fails if F1 asks more than once.
        FakeRavoServices services;
        std::unique_ptr<QDialog> form = c.make(services);
        form->show();
        QTest::keyClick(form.get(), Qt::Key_F1);
        EXPECT_EQ(services.HelpTopics, QStringList{QString::fromLatin1(c.topic)});
    }
}
