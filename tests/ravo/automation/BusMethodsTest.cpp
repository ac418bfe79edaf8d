/*
 * Checks the bus interface of the automation object in two ways. The first tests read the
 * interface XML and the readme, and compare them with the method table BusMethods returns. The
 * table must have the same methods in the same order, with the same in and out signatures.
 * BusMethodsCallTest starts the main window in automation mode, builds outputs, the automation
 * window and a TApp over it, and calls methods by name through the table as the bus would. This
 * checks how arguments are unpacked and checked, how values are packed, and how outputs behave
 * while a modal window holds a copy of the game.
 */
#include "tests/ravo/support/MainWindowFixture.h"

#include "core/document/TUndoRedo.h"
#include "core/formats/TByteStream.h"
#include "core/text/Cp1251.h"
#include "ravo/automation/AutomationWire.h"
#include "ravo/automation/BusMethods.h"
#include "ravo/automation/TApp.h"
#include "ravo/automation/TAutomationOutputs.h"
#include "ravo/automation/TAutomationPrompter.h"
#include "ravo/automation/TAutomationWindow.h"
#include "ravo/automation/TRavoBusObject.h"
#include "ravo/shell/TResultsCells.h"
#include "ravo/shell/TResultsGrid.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/QtPrinters.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/ModalScript.h"

#include <QDialog>
#include <QFile>
#include <QXmlStreamReader>

using namespace Ravo;

namespace {

struct TXmlMethod
{
    // The method's name attribute.
    QString name;
    // Type codes of the method's in arguments, joined in order: args of types s, i and b give
    // "sib".
    QString in;
    // Type codes of the out arguments, joined the same way.
    QString out;
};

// The methods of the interface file in their order, with the signatures of their arguments.
std::vector<TXmlMethod> MethodsOfInterfaceFile()
{
    // Only start elements matter; an arg element appends its type to the last method seen, and an
    // arg before any method is skipped.
    std::vector<TXmlMethod> methods;
    QXmlStreamReader xml(TRavoBusObject::InterfaceFile());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("method"))
            methods.push_back({attributes.value(QLatin1String("name")).toString(), {}, {}});
        else if (xml.name() == QLatin1String("arg") && !methods.empty())
            (attributes.value(QLatin1String("direction")) == QLatin1String("out") ? methods.back().out : methods.back().in)
                += attributes.value(QLatin1String("type")).toString();
    }
    // A parse error is reported but the methods read so far are still returned, so the size
    // comparison that follows also fails.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return methods;
}

// The comment that stands right before a method of the interface file.
QString CommentBeforeMethod(const QString &name)
{
    QXmlStreamReader xml(TRavoBusObject::InterfaceFile());
    // Holds the last comment read, in simplified form. Any token other than character data clears
    // it, so only a comment separated from the method by whitespace alone counts.
    QString comment;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Comment)
            comment = xml.text().toString().simplified();
        else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("method")
                 && xml.attributes().value(QLatin1String("name")) == name)
            return comment;
        else if (token != QXmlStreamReader::Characters)
            comment.clear();
    }
    // A method that is not found gives an empty text.
    return {};
}

QString ReadmeSection(const QString &heading)
{
    // RAVO_README is a path given to the build as a macro.
    QFile file(QStringLiteral(RAVO_README));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The heading must stand alone on its line after "## ", so a heading that only begins with the
    // same words does not match.
    const qsizetype from = text.indexOf(QStringLiteral("\n## ") + heading + QLatin1Char('\n'));
    if (from < 0)
        return {};
    // The section ends at the next level-two heading, or at the end of the text when there is
    // none.
    const qsizetype to = text.indexOf(QStringLiteral("\n## "), from + 1);
    // simplified folds line breaks into single blanks, so a phrase wrapped across readme lines
    // still matches the contains checks in the test.
    return text.mid(from, to < 0 ? -1 : to - from).simplified();
}

} // namespace

// A client that deletes by a position FindTeam gave deletes another team when a group is chosen;
// the interface keeps that index, so both places a client reads say so.
TEST(BusMethodsTest, TheInterfaceFileAndTheReadmeSayThatDeleteTeamCountsOverAllTeams)
{
    const QString comment = CommentBeforeMethod(QStringLiteral("DeleteTeam"));
    EXPECT_TRUE(comment.contains(QStringLiteral("counts over all teams of the game"))) << comment.toStdString();
    EXPECT_TRUE(comment.contains(QStringLiteral("FindTeam"))) << comment.toStdString();
    const QString automation = ReadmeSection(QStringLiteral("Automation"));
    EXPECT_TRUE(automation.contains(QStringLiteral("`DeleteTeam` counts over all teams of the game")))
        << automation.toStdString();
}

TEST(BusMethodsTest, TheInterfaceFileListsEveryMethodInOrderWithTheSignaturesTheCallsTake)
{
    const std::vector<TXmlMethod> described = MethodsOfInterfaceFile();
    const std::vector<TBusMethod> &methods = BusMethods();
    // The table must hold exactly 36 methods; adding or removing one means changing this count and
    // the XML together.
    ASSERT_EQ(methods.size(), 36u);
    ASSERT_EQ(described.size(), methods.size());
    for (size_t i = 0; i < methods.size(); ++i) {
        SCOPED_TRACE(methods[i].name.toStdString());
        EXPECT_EQ(described[i].name, methods[i].name);
        EXPECT_EQ(described[i].in, methods[i].inSignature);
        EXPECT_EQ(described[i].out, methods[i].outSignature);
    }
    // GetTeamAtPlace returns one struct of five strings and five ints.
    EXPECT_EQ(FindBusMethod(QStringLiteral("GetTeamAtPlace"))->outSignature, QStringLiteral("(sssssiiiii)"));
    EXPECT_EQ(FindBusMethod(QStringLiteral("GetCountParam"))->outSignature, QStringLiteral("(bib)"));
    // A name missing from the table gives a null pointer.
    EXPECT_EQ(FindBusMethod(QStringLiteral("SetScoreDeposit")), nullptr);
    EXPECT_TRUE(TRavoBusObject::InterfaceXml().startsWith(QStringLiteral("<interface name=\"org.ravo.IRavo\">")));
    EXPECT_TRUE(TRavoBusObject::InterfaceXml().trimmed().endsWith(QStringLiteral("</interface>")));
}

// The window as an automation client finds it, and a call of a method by its name as the bus
// makes it, its values in out.
class BusMethodsCallTest : public MainWindowFixture
{
protected:
    TFormMain &StartAutomated()
    {
        // The override is set before Start, so the window is built with the automation prompter in
        // place of the fixture's.
        m_prompterOverride = &m_automationPrompter;
        TFormMain &window = Start({QStringLiteral("--automation")});
        window.FormShow();
        // The outputs and the automation window both need the window already shown; TApp then
        // works on the window's document.
        m_outputs = std::make_unique<TAutomationOutputs>(window, window.Services());
        m_automationWindow = std::make_unique<TAutomationWindow>(window);
        m_app = std::make_unique<TApp>(window.Document(), *m_automationWindow, m_automationPrompter, *m_outputs);
        return window;
    }
    void TearDown() override
    {
        // Objects go in the reverse of their creation order, and all before the base fixture
        // destroys the window they refer to.
        m_app.reset();
        m_automationWindow.reset();
        m_outputs.reset();
        MainWindowFixture::TearDown();
    }
    TAppStatus call(const char *name, const QVariantList &in)
    {
        // out is cleared before every call, so each check sees only the values of the latest call,
        // and empty when that call failed.
        out.clear();
        // The name must be in the table, because the result of FindBusMethod is used without a
        // null check.
        return FindBusMethod(QString::fromLatin1(name))->invoke(*m_app, in, out);
    }

    // Wraps the fixture's prompter, so the tests can still read what reaches that prompter.
    TAutomationPrompter m_automationPrompter{m_prompter};
    std::unique_ptr<TAutomationOutputs> m_outputs;
    std::unique_ptr<TAutomationWindow> m_automationWindow;
    std::unique_ptr<TApp> m_app;
    QVariantList out;
};

TEST_F(BusMethodsCallTest, ACallUnpacksItsArgumentsAndPacksTheValue)
{
    StartAutomated();
    // The arguments are the tour name, the question count, the date and the presenter. NewGame
    // returns no value, so out stays empty.
    ASSERT_TRUE(call("NewGame", {QStringLiteral("Игра"), 3, QStringLiteral("2024-05-01"), QStringLiteral("Ведущий")}).Ok());
    EXPECT_TRUE(out.isEmpty());
    ASSERT_TRUE(call("AddTeam", {QStringLiteral("Альфа"), QStringLiteral("Тверь"), QString(), QString(), QStringLiteral("7")}).Ok());
    ASSERT_TRUE(call("SetQuestSign", {1, 2, true}).Ok());
    ASSERT_TRUE(call("GetTeamAtPlace", {1}).Ok());
    ASSERT_EQ(out.size(), 1);
    const TeamRec rec = out.at(0).value<TeamRec>();
    EXPECT_EQ(rec.Name, QStringLiteral("Альфа"));
    EXPECT_EQ(rec.Town, QStringLiteral("Тверь"));
    // One question marked for the only team gives a score of 1.
    EXPECT_EQ(rec.Score, 1);
    ASSERT_TRUE(call("GetQuestSign", {1, 2}).Ok());
    EXPECT_EQ(out, QVariantList{true});
    ASSERT_TRUE(call("GetCountParam", {}).Ok());
    EXPECT_EQ(out.at(0).value<CountParam>().RatingMode, 1);
    // A call with fewer arguments than the signature asks for is refused before TApp runs.
    EXPECT_EQ(call("AddTeam", {QStringLiteral("Бета")}).fault, TAppFault::InvalidArgs);
    // One character over the limit is enough to refuse the call.
    const QString tooLong(kMaxStringWideLength + 1, QLatin1Char('x'));
    EXPECT_EQ(call("AddTeam", {tooLong, QStringLiteral("Тверь"), QString(), QString(), QString()}).fault,
              TAppFault::InvalidArgs);
    ASSERT_TRUE(call("GetTeamCount", {}).Ok());
    EXPECT_EQ(out, QVariantList{1});
    // An output that fails packs no value.
    EXPECT_EQ(call("SaveFile", {QStringLiteral("relative.cgk"), true}).fault, TAppFault::InvalidArgs);
    EXPECT_TRUE(out.isEmpty());
}

// A caller's text with a character below a space is refused before anything changes, and the
// refusal names the argument.
TEST_F(BusMethodsCallTest, TextsWithControlCharactersAreRefusedNamingTheArgument)
{
    TFormMain &window = StartAutomated();
    ASSERT_TRUE(call("NewGame", {QStringLiteral("Игра"), 3, QStringLiteral("2024-05-01"), QString()}).Ok());
    // Steps are counted after the first game is made, so any refused call that changed the
    // document would show in the count below.
    const int steps = window.History().GetStepCount();
    const struct
    {
        const char *method;
        QVariantList in;
        const char *argument;
    } cases[] = {
        {"NewGame", {QStringLiteral("Игра\r\nвторая строка"), 3, QStringLiteral("2024-05-01"), QString()}, "strTourName"},
        {"AddTeam", {QStringLiteral("Аль\r\nфа"), QStringLiteral("Москва"), QString(), QString(), QString()}, "strTeam"},
        {"AddTeam", {QStringLiteral("Альфа"), QStringLiteral("Мос\tква"), QString(), QString(), QString()}, "strTown"},
        {"AddTeam", {QStringLiteral("Альфа"), QStringLiteral("Москва"), QStringLiteral("Кэп\x07"), QString(), QString()},
         "strCaptain"},
        {"SetGameName", {QStringLiteral("\x1f")}, "strGameName"},
        {"SetPresenter", {QStringLiteral("Ведущий\n")}, "strPresenter"},
    };
    // Each case has exactly one bad text, so the argument named in the failure text points to it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.method);
        const TAppStatus status = call(c.method, c.in);
        EXPECT_EQ(status.fault, TAppFault::InvalidArgs);
        EXPECT_TRUE(status.text.contains(QLatin1String(c.argument))) << status.text.toStdString();
    }
    // No refused call added a step, made a team or renamed the game.
    EXPECT_EQ(window.History().GetStepCount(), steps);
    EXPECT_EQ(window.Game().GetQTAll(), 0);
    EXPECT_EQ(window.Game().GetGameName(), QStringLiteral("Игра"));
    // Characters from a space on pass, the Cyrillic ones too.
    EXPECT_TRUE(call("AddTeam", {QStringLiteral("Аль фа"), QStringLiteral("Москва"), QStringLiteral("Кэп!"), QString(),
                                 QString()})
                    .Ok());
}

// While a window works on a copy of the game (the bus's changes and counts answer that it is
// busy), an output over the bus writes the game counted now, from a copy: the game shown keeps
// the figures of its last count, in the game and in the grid.
TEST_F(BusMethodsCallTest, OutputsWhileAWindowWorksOnACopyCountACopyOfTheirOwn)
{
    // The old value is kept so it can be put back at the end; CUPS_SERVER then points at a socket
    // file that does not exist, so printing finds no print server.
    const QByteArray oldCups = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", m_tmp.filePath(QStringLiteral("no-printer.sock")).toUtf8());
    TFormMain &window = StartAutomated();
    ASSERT_TRUE(call("NewGame", {QStringLiteral("Игра"), 3, QStringLiteral("2024-05-01"), QString()}).Ok());
    for (const QString &team : {QStringLiteral("Alpha"), QStringLiteral("Beta")})
        ASSERT_TRUE(call("AddTeam", {team, QStringLiteral("Тверь"), QString(), QString(), QString()}).Ok());
    // Alpha takes question 1 and the count places it first with a score of 1.
    ASSERT_TRUE(call("SetQuestSign", {1, 1, true}).Ok());
    ASSERT_TRUE(call("CountResult", {}).Ok());
    // Beta takes the lead, but the count is not automatic: the window still shows Alpha first.
    window.Document().SetAutoCount(false);
    // Beta takes questions 1 and 2, so by the answers it now leads 2 to 1, but no count has run.
    for (const int question : {1, 2})
        ASSERT_TRUE(call("SetQuestSign", {2, question, true}).Ok());
    // Gathers each team's name, score and lowest place from the game, and the text of every grid
    // cell, so that any change to the shown figures makes the lists differ.
    const auto shown = [&window] {
        QStringList figures;
        for (quint16 t = 0; t < window.Game().GetQTAll(); ++t) {
            const TWWWTeamData *team = window.Game().WWWTeamAll(t);
            figures << QStringLiteral("%1 %2 %3").arg(team->Team).arg(team->Score).arg(team->PlaceMin);
        }
        const TResultsCells &cells = window.findChild<TResultsGrid *>()->Cells();
        for (int row = 0; row < cells.RowCount(); ++row)
            for (int col = 0; col < cells.ColCount(); ++col)
                figures << cells.CellText({col, row});
        return figures;
    };
    const QStringList before = shown();
    // Alpha's entry reads "Alpha 1 1", that is its name, a score of 1 and place 1.
    ASSERT_TRUE(before.contains(QStringLiteral("Alpha 1 1")));

    const QString file = m_tmp.filePath(QStringLiteral("results.txt"));
    // An empty dialog opened modally stands for a window working on a copy of the game; the script
    // given to WhenModal runs while exec has it open.
    QDialog copyWorker(&window);
    WhenModal<QDialog>([&](QDialog &open) {
        // A count is a change, so it is refused as busy while the dialog is open.
        EXPECT_EQ(call("CountResult", {}).fault, TAppFault::Busy);
        // Outputs are still allowed, and each is checked to leave the shown figures as they were.
        EXPECT_TRUE(call("OutResultFile", {1, file}).Ok());
        EXPECT_EQ(shown(), before) << "the text file";
        EXPECT_TRUE(call("OutResultExcel", {1}).Ok());
        EXPECT_EQ(shown(), before) << "the workbook";
        EXPECT_TRUE(call("OutResultPrinter", {1, true}).Ok());
        EXPECT_EQ(shown(), before) << "the printout";
        // Rejecting the dialog ends exec, so the test goes on after the script.
        open.reject();
    });
    copyWorker.exec();
    const QString text = Cp1251ToUnicode(ReadFileBytes(file));
    // Beta comes before Alpha in the file, so the output counted the answers as they are now
    // rather than using the figures shown.
    EXPECT_LT(text.indexOf(QStringLiteral("Beta")), text.indexOf(QStringLiteral("Alpha"))) << text.toStdString();
    // The workbook was handed to the opener exactly once.
    EXPECT_EQ(m_opener.opened.size(), 1) << "the workbook";
    qputenv("CUPS_SERVER", oldCups);
}
