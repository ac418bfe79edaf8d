#include "core/model/RavoWWWUnit.h"
#include "core/settings/TKelSettings.h"
#include "core/settings/TSuggestRavoData.h"
#include "core/xml/K_XMLParser.h"
#include "tests/support/core/SpecialFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// Half a gigabyte of zeros where an XML file is expected (the settings, the team suggestions, a
// JWizard file, any other document) is refused by its first bytes in every reader, with no room
// taken for the rest.
TEST(XmlFileReadersTest, HalfAGigabyteOfZerosIsRefusedByItsHeadInEveryReader)
{
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString path = tmp.filePath(QStringLiteral("zeros.xml"));
    ASSERT_TRUE(PlantSparse(path, QByteArray(), 500 * 1024 * 1024));
    const struct
    {
        const char *reader;
        std::function<bool()> refuses;
    } readers[] = {
        {"document",
         [&] {
             K_XMLParser document;
             return !document.load_from_file(path)
                    && document.get_last_error() == QStringLiteral("Файл %1 не является документом XML").arg(path);
         }},
        {"settings",
         [&] {
             TKelSettings settings;
             settings.SetFileName(path);
             return !settings.ReadParametersList() && settings.Count() == 0;
         }},
        {"suggestions", [&] { return TSuggestRavoData(path).Teams().isEmpty(); }},
        {"JWizard",
         [&] {
             TWWWGameData game;
             return !game.ImportFileW3W(path) && game.GetQTAll() == 0;
         }},
    };
    for (const auto &r : readers)
        EXPECT_EQ(OutcomeWithinMemory(32 * 1024 * 1024, r.refuses), "true") << r.reader;
}
