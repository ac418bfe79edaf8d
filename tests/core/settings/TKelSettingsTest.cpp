/*
 * Tests a typed parameter store that looks names up regardless of case and saves its values as an
 * XML file. A fixture gives each test its own file and helpers to write raw parameter lists into
 * it and read its text back. So the tests check both what the store writes and how it reads
 * hand-edited or damaged files. The cases cover access by type, the parameter limit, round trips
 * under another locale, names in any case, negative zero, missing or broken files, and booleans
 * bound to checkable actions.
 */
#include "core/settings/TKelSettings.h"

#include "core/xml/K_XMLParser.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Keeps only the checked state, so a test can tick it as a user would and see what the store
// pushed into it.
class FakeAction : public TCheckableAction
{
public:
    bool GetChecked() const override { return checked; }
    void SetChecked(bool value) override { checked = value; }
    bool checked = false;
};

class TKelSettingsTest : public ::testing::Test
{
protected:
    // Each test gets its own file in a temporary directory that is removed with the fixture.
    void SetUp() override { settings.SetFileName(dir.filePath(QStringLiteral("settings.xml"))); }

    // Wraps the entries in the config root and encodes them as the store's files are, so reading
    // them exercises the store's parser on hand-written content.
    void writeFile(const QString &params)
    {
        QFile file(settings.FileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(K_XMLParser::encode_file_text(QStringLiteral("<config>") + params
                                                 + QStringLiteral("</config>")));
    }

    // Gives the decoded text the store wrote, for checks on its exact spelling.
    QString fileText() const
    {
        QFile file(settings.FileName());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return *K_XMLParser::decode_file_bytes(file.readAll());
    }

    QTemporaryDir dir;
    TKelSettings settings;
};

// Each parameter's value as text, whatever its type.
QString Stored(const TKelSettings &s, const QString &name)
{
    // Each getter gets a default that no stored value here matches, so the text shows which type
    // answers; for example, a stored string x gives x|-1|-1|0.
    return s.GetStrParameter(name, QStringLiteral("-")) + QLatin1Char('|')
           + QString::number(s.GetIntParameter(name, -1)) + QLatin1Char('|')
           + QString::number(s.GetFloatParameter(name, -1.0)) + QLatin1Char('|')
           + QString::number(int(s.GetBoolParameter(name, false)));
}

} // namespace

TEST_F(TKelSettingsTest, ValuesAreSetAndReadOnlyThroughTheirOwnType)
{
    const QString initial[] = {QStringLiteral("x|-1|-1|0"), QStringLiteral("-|5|-1|0"),
                               QStringLiteral("-|-1|1.5|0"), QStringLiteral("-|-1|-1|1")};
    const QString changed[] = {QStringLiteral("y|-1|-1|0"), QStringLiteral("-|7|-1|0"),
                               QStringLiteral("-|-1|2.5|0"), QStringLiteral("-|-1|-1|0")};
    // Every stored type is crossed with every setter, using names that differ only in case. Only
    // the setter of the stored type succeeds, and a failed one leaves the value unchanged.
    for (int stored = 0; stored < 4; ++stored) {
        for (int op = 0; op < 4; ++op) {
            TKelSettings s;
            const QString key = QStringLiteral("Key");
            ASSERT_TRUE(stored != 0 || s.AddStrParameter(key, QStringLiteral("x")));
            ASSERT_TRUE(stored != 1 || s.AddIntParameter(key, 5));
            ASSERT_TRUE(stored != 2 || s.AddFloatParameter(key, 1.5));
            ASSERT_TRUE(stored != 3 || s.AddBoolParameter(key, true));
            ASSERT_EQ(Stored(s, key), initial[stored]);

            const bool result = op == 0   ? s.SetStrParameter(QStringLiteral("KEY"), QStringLiteral("y"))
                                : op == 1 ? s.SetIntParameter(QStringLiteral("kEY"), 7)
                                : op == 2 ? s.SetFloatParameter(QStringLiteral("key"), 2.5)
                                          : s.SetBoolParameter(QStringLiteral("Key"), false);
            EXPECT_EQ(result, op == stored) << stored << " " << op;
            EXPECT_EQ(Stored(s, key), op == stored ? changed[stored] : initial[stored]) << stored << " " << op;
            // The same through the index.
            EXPECT_EQ(s.SetIntParameter(0, 9), stored == 1);
            // A failed set never adds a second key.
            EXPECT_EQ(s.Count(), 1);
        }
    }
    // Setting an absent name adds it. A getter of another type, or an absent name without a
    // default, gives empty or 0, and adding the same name in another case fails.
    TKelSettings s;
    EXPECT_TRUE(s.SetIntParameter(QStringLiteral("new"), 3));
    EXPECT_EQ(s.GetIntParameter(0), 3);
    EXPECT_EQ(s.GetStrParameter(0), QString());
    EXPECT_EQ(s.GetIntParameter(QStringLiteral("absent")), 0);
    EXPECT_FALSE(s.AddStrParameter(QStringLiteral("NEW"), QStringLiteral("dup")));
}

TEST_F(TKelSettingsTest, StoreHoldsAtMostFiveThousandParameters)
{
    QString params;
    // Fills the store to the limit while building the same list as file text for the read check
    // below.
    for (int i = 0; i < TKelSettings::kMaxParameters; ++i) {
        ASSERT_TRUE(settings.AddIntParameter(QStringLiteral("P%1").arg(i), i));
        params += QStringLiteral("<param name=\"P%1\" type=\"1\" value=\"%1\"/>").arg(i);
    }
    // Past the limit a new name can be neither added nor set, and nothing of it is left behind.
    EXPECT_FALSE(settings.AddStrParameter(QStringLiteral("one more"), QStringLiteral("x")));
    EXPECT_FALSE(settings.SetStrParameter(QStringLiteral("one more"), QStringLiteral("x")));
    EXPECT_FALSE(settings.ParameterExists(QStringLiteral("one more")));
    EXPECT_EQ(settings.GetStrParameter(QStringLiteral("one more"), QStringLiteral("d")), QStringLiteral("d"));
    // Indexes run from 0 to Count() - 1, so the limit itself and -1 are both out of range.
    EXPECT_FALSE(settings.DelParameter(TKelSettings::kMaxParameters));
    EXPECT_FALSE(settings.DelParameter(-1));

    // Deleting P0 by its lower-case name shifts the rest down, so index 0 now holds P1's value 1.
    EXPECT_TRUE(settings.DelParameter(QStringLiteral("p0")));
    EXPECT_EQ(settings.GetIntParameter(0), 1);

    // One entry more than the limit: reading keeps the first kMaxParameters and drops the rest.
    writeFile(params + QStringLiteral("<param name=\"EXTRA\" type=\"0\" value=\"x\"/>"));
    settings.ClearParametersList();
    ASSERT_TRUE(settings.ReadParametersList());
    EXPECT_EQ(settings.Count(), TKelSettings::kMaxParameters);
    EXPECT_FALSE(settings.ParameterExists(QStringLiteral("EXTRA")));
}

TEST_F(TKelSettingsTest, FileKeepsEveryTypeAndSkipsOnlyValuesThatDoNotFit)
{
    // Under a German default locale the float must still be written with a point.
    QLocale::setDefault(QLocale(QLocale::German));
    settings.AddStrParameter(QStringLiteral("name"), QStringLiteral("Кубок <города> № 1"));
    settings.AddIntParameter(QStringLiteral("count"), -12);
    settings.AddFloatParameter(QStringLiteral("ratio"), 0.1);
    settings.AddBoolParameter(QStringLiteral("flag"), true);
    ASSERT_TRUE(settings.WriteParametersList());
    EXPECT_TRUE(fileText().contains(QStringLiteral("value=\"0.1\"")));
    // The file is written without read permission for group and others.
    EXPECT_EQ(QFile::permissions(settings.FileName()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());

    TKelSettings read;
    read.SetFileName(settings.FileName());
    ASSERT_TRUE(read.ReadParametersList());
    // The name is asked in another case, and the angle brackets and Cyrillic text survive the XML
    // round trip.
    EXPECT_EQ(read.GetStrParameter(QStringLiteral("NAME")), QStringLiteral("Кубок <города> № 1"));
    EXPECT_EQ(read.GetIntParameter(QStringLiteral("count")), -12);
    EXPECT_EQ(read.GetFloatParameter(QStringLiteral("ratio")), 0.1);
    EXPECT_TRUE(read.GetBoolParameter(QStringLiteral("flag")));
    QLocale::setDefault(QLocale::c());

    // Among these, a non-numeric integer, the unknown type codes and a float written with a comma
    // are dropped. A boolean written as 2 is kept and reads as false, and the spaces around a
    // string are trimmed.
    writeFile(QStringLiteral("<param name=\"A\" type=\"1\" value=\"1\"/>"
                             "<param name=\"BAD\" type=\"1\" value=\"abc\"/>"
                             "<param name=\"HUGE\" type=\"300\" value=\"1\"/>"
                             "<param name=\"ODD\" type=\"7\" value=\"1\"/>"
                             "<param name=\"B\" type=\"3\" value=\"2\"/>"
                             "<param name=\"lower\" type=\"0\" value=\"v\"/>"
                             "<param name=\"C\" type=\"2\" value=\"2,5\"/>"
                             "<param name=\"D\" type=\"0\" value=\" kept \"/>"));
    TKelSettings damaged;
    damaged.SetFileName(settings.FileName());
    ASSERT_TRUE(damaged.ReadParametersList());
    EXPECT_EQ(damaged.Count(), 4);
    EXPECT_EQ(damaged.GetIntParameter(QStringLiteral("A")), 1);
    EXPECT_FALSE(damaged.GetBoolParameter(QStringLiteral("B"), true));
    EXPECT_EQ(damaged.GetStrParameter(QStringLiteral("D")), QStringLiteral("kept"));
    // A key edited into lower case is kept as it is, and found by name.
    EXPECT_TRUE(damaged.ParameterExists(QStringLiteral("LOWER")));
    // Its place is index 2, after A and B, in file order.
    EXPECT_EQ(damaged.GetParameterName(2), QStringLiteral("lower"));
    EXPECT_EQ(damaged.GetStrParameter(2), QStringLiteral("v"));
}

// A key typed by hand in any case is the program's key: it is found, set in place and written
// back as the file spelled it, and the program adds no second key of that name.
TEST_F(TKelSettingsTest, NamesAreFoundWhateverTheCaseTheFileSpellsThemIn)
{
    const struct
    {
        const char *inFile;
        const char *askedFor;
    } cases[] = {
        {"timertime1", "TimerTime1"}, {"TimerTime1", "TIMERTIME1"}, {"tImErTiMe1", "timertime1"},
        {"стильокна", "СтильОкна"},  {"ÉTÉ", "été"},
    };
    // Each case rewrites the one file with a single key whose spelling differs from the asked name
    // only in case, accented and Cyrillic letters included.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.inFile);
        writeFile(QStringLiteral("<param name=\"%1\" type=\"1\" value=\"45\"/>").arg(QString::fromUtf8(c.inFile)));
        TKelSettings read;
        read.SetFileName(settings.FileName());
        ASSERT_TRUE(read.ReadParametersList());
        const QString asked = QString::fromUtf8(c.askedFor);
        EXPECT_TRUE(read.ParameterExists(asked));
        EXPECT_EQ(read.GetIntParameter(asked, -1), 45);
        EXPECT_EQ(read.GetParameterType(asked), kParamInteger);
        // Add finds the existing key and fails, while Set changes it in place, so Count stays 1.
        EXPECT_FALSE(read.AddIntParameter(asked, 60));
        EXPECT_TRUE(read.SetIntParameter(asked, 50));
        EXPECT_EQ(read.Count(), 1);
        // The key keeps the file's spelling after being set.
        EXPECT_EQ(read.GetParameterName(0), QString::fromUtf8(c.inFile));
        EXPECT_TRUE(read.DelParameter(asked));
        EXPECT_EQ(read.Count(), 0);
    }
}

TEST_F(TKelSettingsTest, ANegativeZeroIsWrittenAsZero)
{
    const struct
    {
        const char *inFile;
        double value;
        bool zeroText;
    } cases[] = {{"-0", 0.0, true}, {"0", 0.0, true}, {"-0.0", 0.0, true}, {"-0.5", -0.5, false}, {"-1e-300", -1e-300, false}};
    // Any zero, with or without a minus, is written as 0. A small negative such as -1e-300 keeps
    // its sign.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.inFile);
        writeFile(QStringLiteral("<param name=\"RATIO\" type=\"2\" value=\"%1\"/>").arg(QLatin1String(c.inFile)));
        // Starts from an empty store, so the written file holds only what was just read.
        settings.ClearParametersList();
        ASSERT_TRUE(settings.ReadParametersList());
        ASSERT_TRUE(settings.WriteParametersList());
        EXPECT_EQ(fileText().contains(QStringLiteral("value=\"0\"")), c.zeroText) << fileText().toStdString();
        TKelSettings read;
        read.SetFileName(settings.FileName());
        ASSERT_TRUE(read.ReadParametersList());
        // Equality on doubles treats -0.0 and 0.0 as equal, so only the text check above tells
        // them apart.
        EXPECT_EQ(read.GetFloatParameter(QStringLiteral("RATIO")), c.value);
    }
}

TEST_F(TKelSettingsTest, MissingOrBrokenFilesAndEmptyStores)
{
    TKelSettings unnamed;
    // Without a file name nothing is read or written, and reading a file that does not exist yet
    // fails.
    EXPECT_FALSE(unnamed.WriteParametersList());
    EXPECT_FALSE(unnamed.ReadParametersList());
    EXPECT_FALSE(settings.ReadParametersList());

    ASSERT_TRUE(settings.WriteParametersList());
    // An empty store still writes a config root, ending in CR LF.
    EXPECT_EQ(fileText(), QStringLiteral("<config/>\r\n"));

    QFile file(settings.FileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Raw bytes of an unfinished element, written without the helper, so reading must fail.
    file.write("<config><param");
    file.close();
    EXPECT_FALSE(settings.ReadParametersList());
}

TEST_F(TKelSettingsTest, BoundActionMirrorsItsBooleanAndIsWhatGetsWritten)
{
    FakeAction action;
    settings.AddStrParameter(QStringLiteral("text"), QStringLiteral("x"));
    // Binding fails for a non-boolean parameter even when creation is asked, for an absent name
    // without creation, and for a null action. None of these creates the parameter.
    EXPECT_FALSE(settings.AssignActionCheck(QStringLiteral("text"), &action));
    EXPECT_FALSE(settings.AssignActionCheck(QStringLiteral("text"), &action, true));
    EXPECT_FALSE(settings.AssignActionCheck(QStringLiteral("absent"), &action));
    EXPECT_FALSE(settings.AssignActionCheck(QStringLiteral("check"), nullptr, true));
    EXPECT_FALSE(settings.ParameterExists(QStringLiteral("check")));

    // With creation asked, the boolean is created as true and the action is checked to match.
    ASSERT_TRUE(settings.AssignActionCheck(QStringLiteral("check"), &action, true));
    EXPECT_TRUE(action.checked);
    // Setting the boolean pushes the new value to the action.
    EXPECT_TRUE(settings.SetBoolParameter(QStringLiteral("CHECK"), false));
    EXPECT_FALSE(action.checked);

    action.checked = true; // the user ticks it on screen
    // A tick on the action reaches the store only when WriteParametersList reads the action back.
    // That value is then the one written, under the name in upper case.
    EXPECT_FALSE(settings.GetBoolParameter(QStringLiteral("check")));
    ASSERT_TRUE(settings.WriteParametersList());
    EXPECT_TRUE(settings.GetBoolParameter(QStringLiteral("check")));
    EXPECT_TRUE(fileText().contains(QStringLiteral("name=\"CHECK\" type=\"3\" value=\"1\"")));

    FakeAction other;
    settings.AddBoolParameter(QStringLiteral("second"), true);
    // Binding by index, here the third parameter, also makes the action mirror its current value.
    ASSERT_TRUE(settings.AssignActionCheck(2, &other));
    EXPECT_TRUE(other.checked);
    EXPECT_TRUE(settings.SetBoolParameter(2, false));
    EXPECT_FALSE(other.checked);
}
