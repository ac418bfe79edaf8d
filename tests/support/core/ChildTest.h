#pragma once

// Runs the current test once more in a child process of the same test program, for the part that
// must run apart: in a file system of its own, or killed on the way. The child finds the variable
// named in its environment and plays that part; the parent hears how it ended.

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

struct TChildTest
{
    bool started = false;
    bool crashed = false;
    int exitCode = -1;
    QString output;
};

// wrapper: a command that runs the test program (its arguments follow), empty for none.
inline TChildTest RunTestInChild(const QString &variable, const QString &value, const QStringList &wrapper = {})
{
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    QStringList command = wrapper;
    command << QCoreApplication::applicationFilePath()
            << QStringLiteral("--gtest_filter=%1.%2")
                   .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variable, value);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(command.takeFirst(), command);
    TChildTest run;
    run.started = child.waitForStarted() && child.waitForFinished(120000);
    run.crashed = child.exitStatus() == QProcess::CrashExit;
    run.exitCode = child.exitCode();
    run.output = QString::fromLocal8Bit(child.readAll());
    return run;
}

// A full disk in small: the current test runs again in a child, in a user and mount namespace of
// its own, where the folder the variable names is a file system of only bytes bytes. Empty when it
// ran; else why it could not, for the test's skip.
class TSmallFolderRun
{
public:
    static constexpr int CannotMount = 77;

    TSmallFolderRun(const QString &variable, qint64 bytes)
    {
        const QString mount = QStringLiteral("mount -t tmpfs -o size=%1 tmpfs \"$0\" || exit %2; exec \"$@\"")
                                  .arg(bytes)
                                  .arg(CannotMount);
        m_run = RunTestInChild(variable, m_folder.path(),
                               {QStringLiteral("unshare"), QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                                QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"), mount,
                                m_folder.path()});
    }

    // Why no small folder could be made here; empty when the child ran in one.
    QString Impossible() const
    {
        if (!m_run.started)
            return QStringLiteral("unshare did not run");
        if (m_run.exitCode == CannotMount || m_run.output.startsWith(QStringLiteral("unshare:")))
            return m_run.output.trimmed();
        return {};
    }
    bool Passed() const { return m_run.started && !m_run.crashed && m_run.exitCode == 0; }
    QString Output() const { return m_run.output; }

private:
    QTemporaryDir m_folder;
    TChildTest m_run;
};
