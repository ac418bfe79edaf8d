// Every core test runs with its data and configuration folders in a temporary folder: an error
// log line or a settings file written by a test must never reach the user's home folder.
#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TemporaryHomeFolders : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_folder->isValid());
        for (const char *name : kVariables)
            qputenv(name, m_folder->filePath(QString::fromLatin1(name)).toUtf8());
    }

    void TearDown() override
    {
        for (const char *name : kVariables)
            qunsetenv(name);
        m_folder.reset();
    }

private:
    static constexpr const char *kVariables[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME"};

    std::unique_ptr<QTemporaryDir> m_folder;
};

// Registered before main runs; GoogleTest owns the environment.
[[maybe_unused]] ::testing::Environment *const g_temporaryHomeFolders =
    ::testing::AddGlobalTestEnvironment(new TemporaryHomeFolders);

} // namespace
