#pragma once

// A desktop launcher of the test's own, first on PATH under the real launcher's name while it
// lives: it notes what it was handed in a file beside it, then ends with the given exit status,
// after the given delay. A failing one complains on stderr as the real one does.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TFakeLauncher
{
public:
    explicit TFakeLauncher(int exitStatus, int delayMs = 0)
        : m_old_path(qgetenv("PATH"))
    {
        QFile script(m_dir.filePath(QStringLiteral("xdg-open")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        const QByteArray handed = m_dir.filePath(QStringLiteral("handed")).toUtf8();
        script.write("#!/bin/sh\nsleep " + QByteArray::number(delayMs / 1000.0) + "\nprintf '%s' \"$1\" > '" + handed +
                     "'\n");
        if (exitStatus != 0)
            script.write("echo \"xdg-open: no method available for opening '$1'\" >&2\n");
        script.write("exit " + QByteArray::number(exitStatus) + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", m_dir.path().toUtf8() + ':' + m_old_path);
    }
    ~TFakeLauncher() { qputenv("PATH", m_old_path); }
    TFakeLauncher(const TFakeLauncher &) = delete;
    TFakeLauncher &operator=(const TFakeLauncher &) = delete;

    // What it was handed last; empty when it has not got that far.
    QString Handed() const
    {
        QFile file(m_dir.filePath(QStringLiteral("handed")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_old_path;
};
