#include "core/formats/FileWriter.h"
#include "core/formats/RegularFile.h"

#include "core/model/RavoFLUnit.h"
#include "core/model/RavoWWWUnit.h"
#include "tests/support/core/PathShapes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A name the system cannot follow to a file is no missing file: every reader and writer names
// why, in the words a message shows after "Причина:".
TEST(PathReasonsTest, ANameThatCannotBeFollowedSaysWhyOnEveryRoad)
{
    using Read = bool (*)(const QString &path, QString *reason);
    const struct
    {
        const char *what;
        Read read;
    } readers[] = {
        {"cgk", [](const QString &path, QString *reason) { return TWWWGameData().OpenFile(path, reason); }},
        {"cgkl", [](const QString &path, QString *reason) { return TFLGameData().OpenFile(path, reason); }},
        {"w3w", [](const QString &path, QString *reason) { return TWWWGameData().ImportFileW3W(path, reason); }},
        {"csv", [](const QString &path, QString *reason) { return TWWWGameData().ImportFileCSV(path, reason); }},
    };
    for (const TPathShapeCase &c : kPathShapes) {
        SCOPED_TRACE(c.what);
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const QString path = PlantPathShape(c.shape, tmp.path(), QStringLiteral("game.cgk"));
        ASSERT_FALSE(path.isEmpty());
        EXPECT_EQ(NoSuchFile(path), c.shape == TPathShape::SystemFolder);
        for (const auto &reader : readers) {
            QString reason;
            EXPECT_FALSE(reader.read(path, &reason)) << reader.what;
            EXPECT_EQ(reason.toStdString(), c.readReason) << reader.what;
        }
        QString reason;
        EXPECT_FALSE(SaveBytesToFile(path, QByteArrayLiteral("game"), &reason));
        EXPECT_EQ(reason.toStdString(), c.writeReason);
    }
}

// Only a name that leads nowhere is a file that does not exist, a link to nothing among them.
TEST(PathReasonsTest, OnlyANameThatLeadsNowhereIsNoSuchFile)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dangling = tmp.filePath(QStringLiteral("dangling.cgk"));
    ASSERT_EQ(::symlink("nowhere.cgk", QFile::encodeName(dangling).constData()), 0);
    EXPECT_TRUE(NoSuchFile(dangling));
    EXPECT_TRUE(NoSuchFile(tmp.filePath(QStringLiteral("missing.cgk"))));
    EXPECT_FALSE(NoSuchFile(tmp.path()));
}
