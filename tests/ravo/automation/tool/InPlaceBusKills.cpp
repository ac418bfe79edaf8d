// Ravo32 serving the bus, killed at random moments of its SaveFile of a large game into a file
// whose folder takes no new file (see KilledSaves.h): each time a new Ravo32 opens the new game
// and saves it over the old one. Run by a user whom permissions bind, under a session bus of its
// own, in the program's temporary home. Prints where the kills landed, how many met the kept copy
// and every fault; exit code 1 for a fault.
// Usage: in_place_bus_kills RAVO32 FOLDER KILLS

#include "core/formats/ClassicGameFile.h"
#include "tests/support/core/KilledSaves.h"
#include "tests/support/core/TestGames.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QThread>

#include <cstdio>
#include <optional>

namespace {

const QString kService = QStringLiteral("org.ravo.Ravo32");

// Ravo32 started for the bus, serving it, with the game of file open; -1 when it does not.
pid_t StartRavo(const QByteArray &program, const QString &file)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(program.constData(), program.constData(), "--automation", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    for (int round = 0; pid > 0 && round < 200; ++round) {
        // The name of a killed Ravo32 may stand a moment longer.
        if (bus->servicePid(kService).value() == uint(pid)) {
            QDBusInterface app(kService, QStringLiteral("/App"), QStringLiteral("org.ravo.IRavo"));
            const QDBusReply<void> reply = app.call(QStringLiteral("OpenFile"), file);
            if (reply.isValid())
                return pid;
            std::fprintf(stderr, "in_place_bus_kills: OpenFile: %s\n", qPrintable(reply.error().message()));
            break;
        }
        QThread::msleep(50);
    }
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: in_place_bus_kills RAVO32 FOLDER KILLS\n", stderr);
        return 2;
    }
    const QByteArray program = QFile::encodeName(arguments.at(1));
    const QDir folder(arguments.at(2));
    const QString games = folder.filePath(QStringLiteral("games"));
    const QString file = games + QStringLiteral("/game.cgk");
    const QString newGame = folder.filePath(QStringLiteral("new.cgk"));
    if (!QDir().mkpath(games) || !MakeLargeGame(QStringLiteral("10"))->SaveFile(newGame, kFormatNewest)
        || !MakeLargeGame(QStringLiteral("0110"))->SaveFile(file, kFormatNewest)
        || !CloseToNewFiles(games, folder.path())) {
        std::fputs("in_place_bus_kills: the games could not be written\n", stderr);
        return 1;
    }
    // Where Ravo32 keeps the old bytes, watched from before its first start.
    const QString keep = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/ravo/config/Ravo32");
    QDir().mkpath(keep);
    std::optional<QDBusPendingCall> saving;
    const auto startSaving = [&] {
        const pid_t pid = StartRavo(program, newGame);
        saving.reset();
        if (pid > 0)
            saving = QDBusInterface(kService, QStringLiteral("/App"), QStringLiteral("org.ravo.IRavo"))
                         .asyncCall(QStringLiteral("SaveFile"), file, true);
        return pid;
    };
    const auto awaitSaved = [&](pid_t pid) {
        if (!saving)
            return false;
        saving->waitForFinished();
        if (saving->isError())
            std::printf("SaveFile: %s\n", qPrintable(saving->error().message()));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return !saving->isError();
    };
    const TKilledSave save{.file = file,
                           .oldBytes = ReadFileBytes(file),
                           .newBytes = ReadFileBytes(newGame),
                           .keepFolder = keep,
                           .suffix = QStringLiteral("cgk"),
                           .start = startSaving,
                           .awaitSaved = awaitSaved};
    const TKillTally tally = KillSavesAtRandom(save, arguments.at(3).toInt());
    std::printf("kills: %s\n", tally.Text().c_str());
    std::printf("while the copy stood: %d\n", tally.WhileTheCopyStood());
    for (const QString &fault : tally.faults)
        std::printf("FAIL: %s\n", qPrintable(fault));
    QFile::setPermissions(games, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return tally.faults.isEmpty() && tally.Kills() == arguments.at(3).toInt() ? 0 : 1;
}
