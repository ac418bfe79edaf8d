#pragma once

// A program of the suite run as the desktop runs it, but offscreen (or on the X tier's display) and
// with its home (data, configuration, cache and runtime folders) in a temporary folder, then
// stopped as a desktop session does at logout.

#include "tests/support/core/TemporaryHome.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

#include <vector>

class TOffscreenProgram
{
public:
    // platform: offscreen, or xcb for the X tier's display.
    TOffscreenProgram(const QString &binary, const QTemporaryDir &tmp, const QStringList &arguments,
                      const QString &platform = QStringLiteral("offscreen"))
        : m_tmp(tmp)
    {
        process.setProcessEnvironment(Environment(tmp, platform));
        // A desktop starts programs with the signals at their defaults, whatever this test
        // program ignores.
        process.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
        process.start(binary, arguments);
    }

    // The configuration folder of the program whose folder level is level.
    QString ConfigFolder(const QString &level) const
    {
        return m_tmp.filePath(QStringLiteral("data/ravo/config/") + level + QLatin1Char('/'));
    }
    // True once the program has made its configuration folder (about ten seconds at most) and is
    // still running half a second later, its window shown.
    bool RunsWithConfig(const QString &level)
    {
        if (!process.waitForStarted())
            return false;
        const QString folder = ConfigFolder(level);
        for (int round = 0; round < 100 && !QFileInfo(folder).isDir(); ++round)
            QTest::qWait(100);
        QTest::qWait(500);
        return QFileInfo(folder).isDir() && process.state() == QProcess::Running;
    }
    // Stops the program with SIGTERM; true when it ended normally with exit code 0.
    bool StopsCleanly()
    {
        process.terminate();
        return process.waitForFinished(15000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }

    // A stop of a desktop session that gives up waiting for the answer to the save question of
    // its first signal and sends the second.
    struct TTwoStops
    {
        TOffscreenProgram *program;
        int first;
        int second;
    };
    // Stops every program twice as such a session does, all at once, since each waits as long;
    // true when every one then ended normally with exit code 0.
    static bool StopCleanlyWhenStoppedTwice(const std::vector<TTwoStops> &stops)
    {
        // The window has its game once the splash has closed itself.
        QTest::qWait(4000);
        for (const TTwoStops &stop : stops)
            ::kill(pid_t(stop.program->process.processId()), stop.first);
        // A program that ended on the first signal did not wait for the answer.
        QTest::qWait(1000);
        bool clean = true;
        for (const TTwoStops &stop : stops) {
            QProcess &process = stop.program->process;
            if (process.state() != QProcess::Running) {
                clean = false;
                continue;
            }
            ::kill(pid_t(process.processId()), stop.second);
        }
        for (const TTwoStops &stop : stops) {
            QProcess &process = stop.program->process;
            clean = process.waitForFinished(15000) && process.exitStatus() == QProcess::NormalExit
                    && process.exitCode() == 0 && clean;
        }
        return clean;
    }

    // Whether the running program ignores the signal, as the system shows it.
    bool IgnoresSignal(int signal) const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("SigIgn:"))
                return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
        }
        return false;
    }

    QProcess process;

private:
    // This program's environment with the home in tmp, on the platform.
    static QProcessEnvironment Environment(const QTemporaryDir &tmp, const QString &platform)
    {
        const TTemporaryHome home(tmp.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        return environment;
    }

    const QTemporaryDir &m_tmp;
};
