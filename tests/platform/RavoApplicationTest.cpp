// Runs with the programs' own application object, which catches range errors at the event loop.
#include "core/model/RangeError.h"
#include "core/model/RavoWWWUnit.h"
#include "platform/MessagePrompter.h"
#include "platform/RangeErrorText.h"
#include "platform/RavoApplication.h"
#include "tests/support/core/TemporaryHome.h"
#include "tests/support/gui/ModalScript.h"

#include <QEventLoop>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

using namespace RavoPlatform;

namespace {

QString Image(const TWWWGameData &game)
{
    return game.GetByteStream()->GetString();
}

TEST(RavoApplicationTest, RangeErrorOfACommandBecomesAMessageAndTheGameStaysAsItWas)
{
    auto *app = static_cast<TRavoApplication *>(QCoreApplication::instance());
    TMessageBoxPrompter prompter;
    QWidget window;
    app->SetErrorReport([&](const RangeError &error) {
        prompter.Message(&window, OperationEndedText(error), QStringLiteral("Ravo32"));
    });

    TWWWGameData game;
    game.AddTour(12, QStringLiteral("Первый тур"));
    game.AddTeam(game.CreateTeamData());
    game.WWWTeamAll(0)->SetQuestAll(3, true);
    const QString before = Image(game);

    // A tour that would pass 65,535 questions ends the command with a range error.
    QPushButton command(QStringLiteral("Добавить тур"), &window);
    QObject::connect(&command, &QPushButton::clicked, [&] { game.AddTour(65530, QStringLiteral("Лишний тур")); });
    window.show();

    QString text, caption;
    WhenModal<QMessageBox>([&text, &caption](QMessageBox &box) {
        text = box.text();
        caption = box.windowTitle();
        box.button(QMessageBox::Ok)->click();
    });
    QEventLoop loop;
    QTimer::singleShot(0, &window, [&] {
        QTest::mouseClick(&command, Qt::LeftButton);
        loop.quit();
    });
    loop.exec();

    EXPECT_TRUE(text.startsWith(QStringLiteral("Операция не выполнена: "))) << text.toStdString();
    EXPECT_EQ(caption, QStringLiteral("Ravo32"));
    EXPECT_EQ(Image(game), before);
    app->SetErrorReport({});
}

// A Russian desktop writes numbers with a decimal comma; the files the programs write must not.
TEST(RavoApplicationTest, TheCLibraryWritesNumbersWithADotOnARussianDesktop)
{
    if (!QLocale::system().name().startsWith(QLatin1String("ru")))
        GTEST_SKIP() << "the Russian locale is not installed";
    char number[16];
    std::snprintf(number, sizeof number, "%g", 6.7109375);
    EXPECT_STREQ(number, "6.71094");
    EXPECT_EQ(QLocale::system().decimalPoint(), QStringLiteral(",")) << "texts people read keep their locale";
}

} // namespace

int main(int argc, char **argv)
{
    const TTemporaryHome home;
    if (!home.IsValid())
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Started as on a Russian desktop, whatever locale the test run has.
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8"))
        qputenv("LC_ALL", "ru_RU.UTF-8");
    TRavoApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TUnopenedModalCheck);
    return RUN_ALL_TESTS();
}
