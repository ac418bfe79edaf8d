#include "FileChooser.h"

#include <gtest/gtest.h>

using namespace RavoPlatform;

TEST(FileChooserTest, NameFilterTakesBothLetterCasesOfEveryExtension)
{
    const TFileFilter filter{QStringLiteral("Все файлы (*.cgk, *.w3w)"), {QStringLiteral("cgk"), QStringLiteral("W3W")}};
    EXPECT_EQ(NameFilter(filter), QStringLiteral("Все файлы (*.cgk, *.w3w) (*.cgk *.CGK *.w3w *.W3W)"));
}

TEST(FileChooserTest, NameFilterWithoutExtensionsShowsEveryFile)
{
    EXPECT_EQ(NameFilter({QStringLiteral("Все файлы (*.*)"), {}}), QStringLiteral("Все файлы (*.*) (*)"));
}
