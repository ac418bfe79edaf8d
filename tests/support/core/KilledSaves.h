#pragma once

// A save in place killed at random moments, each time in a process of its own run by a user whom
// the folder's permissions bind (see Unprivileged.h): after every kill the file must hold the
// whole old content or the whole new one, or the copy of the old bytes that the writer keeps must
// hold the whole old content and be among the copies left for the next start.
//
// Half the kills come at a moment of the whole save, up to the kept copy's going, the others at a
// moment of the kept copy's life, from its name's appearance, where the old bytes are overwritten:
// a save spends most of its time building its content, and kills spread over the whole of it
// seldom meet the writing.

#include "core/formats/FileWriter.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <poll.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Where a kill found the save, by what it left.
enum class TKillPhase {
    NotBegun, // the old file, no copy yet
    Copying,  // the old file, its copy part-way under a temporary name
    Kept,     // the old file and its whole copy
    Writing,  // neither content whole, the copy whole
    Written,  // the new content and the copy, not yet removed
    Done,     // the new content, the copy gone
    Count
};

inline const char *KillPhaseName(TKillPhase phase)
{
    static constexpr std::array<const char *, size_t(TKillPhase::Count)> names = {
        "before the copy", "during the copy", "copy kept, nothing written", "mid-write", "written, copy not yet gone",
        "after the save"};
    return names[size_t(phase)];
}

struct TKilledSave
{
    QString file;
    QByteArray oldBytes;
    QByteArray newBytes;
    QString keepFolder; // where the writer keeps the old bytes
    QString suffix;     // of the kept copies: the file's extension
    // Starts the save in a process of the test's own, run by a user whom permissions bind; its
    // pid, or -1.
    std::function<pid_t()> start{};
    // Waits for the save started last to end, and for its process to end; true when it saved.
    std::function<bool(pid_t)> awaitSaved{};
};

struct TKillTally
{
    std::array<int, size_t(TKillPhase::Count)> phases{};
    QStringList faults;

    int Kills() const
    {
        int kills = 0;
        for (const int count : phases)
            kills += count;
        return kills;
    }
    int Count(TKillPhase phase) const { return phases[size_t(phase)]; }
    int WhileTheCopyStood() const
    {
        return Count(TKillPhase::Kept) + Count(TKillPhase::Writing) + Count(TKillPhase::Written);
    }
    std::string Text() const
    {
        std::ostringstream text;
        for (size_t phase = 0; phase < phases.size(); ++phase)
            text << (phase ? ", " : "") << KillPhaseName(TKillPhase(phase)) << ' ' << phases[phase];
        return text.str();
    }
};

// The folder takes no new file (its files stay writable), and the test's tree is nobody's where
// the test runs as root: the saves go in place.
inline bool CloseToNewFiles(const QString &folder, const QString &testTree)
{
    const bool closed = QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                          | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                          | QFileDevice::ReadOther | QFileDevice::ExeOther);
    HandToUnprivileged(testTree);
    return closed;
}

// The save run in a child of this process, once it is a user whom permissions bind.
inline pid_t StartSaveInChild(const std::function<void()> &save)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (!BecomeUnprivileged())
            ::_exit(2);
        save();
        ::_exit(0);
    }
    return child;
}

inline bool ChildEndedWell(pid_t child)
{
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

namespace KilledSavesDetail {

using Clock = std::chrono::steady_clock;

const QRegularExpression kTemporary(QStringLiteral("^\\.ravo-.*\\.tmp$"));
const QRegularExpression kKept(QStringLiteral("^ravo-kept-"));

// The kept copy's name appearing and going, as the folder tells.
class TKeptCopyWatch
{
public:
    explicit TKeptCopyWatch(const QString &folder)
        : m_fd(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    {
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_DELETE);
    }
    ~TKeptCopyWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TKeptCopyWatch(const TKeptCopyWatch &) = delete;
    TKeptCopyWatch &operator=(const TKeptCopyWatch &) = delete;

    // The moment the kept copy's name next appears (mask IN_MOVED_TO) or goes (IN_DELETE), as
    // near as the events are read; events read with an earlier one wait for the next call.
    std::optional<Clock::time_point> Next(uint32_t mask, std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        const Clock::time_point end = Clock::now() + timeout;
        while (m_fd >= 0) {
            while (m_at < m_got) {
                const auto *event = reinterpret_cast<const inotify_event *>(m_buffer + m_at);
                m_at += ssize_t(sizeof(inotify_event) + event->len);
                // No Qt here: the watch may run in a thread while the save's process is forked.
                if ((event->mask & mask) && event->len > 0 && std::strncmp(event->name, "ravo-kept-", 10) == 0)
                    return m_readAt;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            pollfd ready{m_fd, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&ready, 1, int(left.count())) < 0)
                return std::nullopt;
            m_readAt = Clock::now();
            m_got = std::max<ssize_t>(::read(m_fd, m_buffer, sizeof(m_buffer)), 0);
            m_at = 0;
        }
        return std::nullopt;
    }

private:
    int m_fd;
    alignas(inotify_event) char m_buffer[4096];
    ssize_t m_got = 0;
    ssize_t m_at = 0;
    Clock::time_point m_readAt;
};

// Back to the old content, and nothing of an earlier round in the keep folder.
inline bool Restore(const TKilledSave &s)
{
    const QDir keep(s.keepFolder);
    for (const QString &name : keep.entryList(QDir::Files | QDir::Hidden)) {
        if (kKept.match(name).hasMatch() || kTemporary.match(name).hasMatch())
            QFile::remove(keep.filePath(name));
    }
    return WriteFileBytes(s.file, s.oldBytes);
}

// The phase the kill left, or a fault said in fault.
inline TKillPhase LeftToTheUser(const TKilledSave &s, QString &fault)
{
    const QByteArray file = ReadFileBytes(s.file);
    const QStringList kept = KeptCopiesLeft(s.keepFolder, s.suffix);
    const bool isOld = file == s.oldBytes;
    const bool isNew = file == s.newBytes;
    if (kept.size() > 1 || (kept.size() == 1 && ReadFileBytes(kept.first()) != s.oldBytes))
        fault = QStringLiteral("the kept copies %1 are not the one old content").arg(kept.join(QLatin1Char(' ')));
    else if (kept.isEmpty() && !isOld && !isNew)
        fault = QStringLiteral("the file is cut (%1 bytes) and no copy of the old bytes is left").arg(file.size());
    if (!kept.isEmpty())
        return isOld ? TKillPhase::Kept : isNew ? TKillPhase::Written : TKillPhase::Writing;
    if (isNew)
        return TKillPhase::Done;
    return QDir(s.keepFolder).entryList(QDir::Files | QDir::Hidden).filter(kTemporary).isEmpty() ? TKillPhase::NotBegun
                                                                                                 : TKillPhase::Copying;
}

// The same, as the user who saved finds it.
inline TKillPhase WhatWasLeft(const TKilledSave &s, QString &fault)
{
    const TActingUnprivileged user;
    if (!user.Acting()) {
        fault = QStringLiteral("what the kill left could not be seen as the user who saved");
        return TKillPhase::NotBegun;
    }
    return LeftToTheUser(s, fault);
}

inline ino_t InodeOf(const QString &path)
{
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace KilledSavesDetail

// Runs the save once whole, which must write the file in place (the same file, the new content,
// no copy left) and gives the spans of the kills, then kills it count times at random moments. A
// fault of the setup comes back as the only fault.
inline TKillTally KillSavesAtRandom(const TKilledSave &s, int count)
{
    using namespace KilledSavesDetail;
    TKillTally tally;
    const ino_t inode = InodeOf(s.file);
    QString fault;
    std::optional<Clock::time_point> kept;
    std::optional<Clock::time_point> gone;
    if (!Restore(s)) {
        tally.faults << QStringLiteral("the old file could not be put in place");
        return tally;
    }
    TKeptCopyWatch lifeWatch(s.keepFolder);
    // The watch runs beside the save; the save's process is forked only once the watch waits, so
    // that no lock of its start-up is held in the child.
    std::atomic<bool> watching = false;
    std::thread watcher([&] {
        watching = true;
        kept = lifeWatch.Next(IN_MOVED_TO);
        if (kept)
            gone = lifeWatch.Next(IN_DELETE);
    });
    while (!watching)
        std::this_thread::yield();
    const pid_t pid = s.start();
    const Clock::time_point started = Clock::now();
    const bool saved = s.awaitSaved(pid);
    watcher.join();
    if (!saved || WhatWasLeft(s, fault) != TKillPhase::Done || !fault.isEmpty() || InodeOf(s.file) != inode || !kept
        || !gone) {
        tally.faults
            << QStringLiteral("the whole save did not write the file in place, through a kept copy: %1").arg(fault);
        return tally;
    }
    std::mt19937_64 random(std::random_device{}());
    std::uniform_int_distribution<Clock::rep> inWhole(0, (*gone - started).count());
    std::uniform_int_distribution<Clock::rep> inCopysLife(0, (*gone - *kept).count());
    for (int kill = 0; kill < count; ++kill) {
        TKeptCopyWatch watch(s.keepFolder);
        const pid_t pid = Restore(s) ? s.start() : -1;
        if (pid <= 0) {
            tally.faults << QStringLiteral("kill %1: the save could not start").arg(kill);
            continue;
        }
        const bool whileKept = kill % 2 == 1;
        const std::optional<Clock::time_point> from = whileKept ? watch.Next(IN_MOVED_TO) : Clock::now();
        if (from)
            std::this_thread::sleep_until(*from + Clock::duration(whileKept ? inCopysLife(random) : inWhole(random)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        fault.clear();
        ++tally.phases[size_t(WhatWasLeft(s, fault))];
        if (!from)
            fault = QStringLiteral("no copy of the old bytes appeared");
        if (!fault.isEmpty())
            tally.faults << QStringLiteral("kill %1: %2").arg(kill).arg(fault);
    }
    return tally;
}

// What every kill of a save must leave, shown with where the kills landed; some must have met the
// kept copy.
inline void ExpectEveryKillLeftAWholeGame(const TKillTally &tally, int kills)
{
    std::cout << "[   KILLS  ] " << tally.Text() << '\n';
    EXPECT_TRUE(tally.faults.isEmpty()) << tally.faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(tally.Kills(), kills);
    EXPECT_GT(tally.WhileTheCopyStood(), 0);
}
