// Opening the inputs that once froze the window (a game of one-question tours, a question table
// of as many tours, a JWizard file of tens of thousands of teams, an XML element of a hundred
// thousand attributes, a text of half a million "&" before its one ";", a game file's tag before
// half a gigabyte or a gigabyte of junk or of zeros, half a gigabyte of zeros taken for an XML
// file) at a size n and at 2n, each against reading the same file's bytes (the floor). Printed at
// the end, in processor time: every run relative to opening at n (the scaling, to stay near 2,
// and near 1 for a file refused by its first bytes) and the runs at 2n relative to their floor.
#include "bench/RatioReporter.h"
#include "core/formats/ClassicGameFile.h"
#include "core/formats/FileStrings.h"
#include "core/formats/MemoryPolicy.h"
#include "core/formats/TByteStream.h"
#include "core/model/RavoConstants.h"
#include "core/model/RavoFLUnit.h"
#include "core/model/RavoWWWUnit.h"
#include "core/xml/K_XMLParser.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <map>

namespace {

using Opener = std::function<bool(const QString &path)>;
using Writer = std::function<void(QFile &file, int n)>;

struct Input {
    const char *name;
    int n;
    Writer write;
    Opener open;
    bool refused = false; // what the reader must make of it
};

// A writer of a file built whole in memory.
Writer Whole(QByteArray (*make)(int n))
{
    return [make](QFile &file, int n) { file.write(make(n)); };
}

QByteArray Utf16(const QString &text)
{
    return K_XMLParser::encode_file_text(text);
}

QByteArray OneQuestionTours(int n)
{
    TWWWGameData game;
    std::vector<TWWWGameData::Tour> tours(size_t(n), TWWWGameData::Tour{QStringLiteral("Тур"), 1});
    game.AddTours(tours);
    game.AddTeam(game.CreateTeamData());
    return game.WriteToStream(kFormatNewest)->GetString().toLatin1();
}

QByteArray QuestionTable(int n)
{
    QByteArray table = "id;name;town;tour;1\r\n\r\n";
    for (int tour = 1; tour <= n; ++tour)
        table += "1;Team;Town;" + QByteArray::number(tour) + ";1\r\n";
    return table;
}

QByteArray JWizardTeams(int n)
{
    QString text = QStringLiteral("<game name=\"Игра\" date=\"01.02.2024\" questions=\"12\">\r\n"
                                  "<groups><group name=\"Первая\"/></groups>\r\n<teams>\r\n");
    for (int i = 1; i <= n; ++i)
        text += QStringLiteral("<team name=\"Команда %1\" town=\"Город\" captain=\"\" number=\"%1\" "
                               "group=\"1\"><answers>1,5,12</answers></team>\r\n")
                    .arg(i);
    return Utf16(text + QStringLiteral("</teams>\r\n</game>\r\n"));
}

QByteArray ManyAttributes(int n)
{
    QString text = QStringLiteral("<a");
    for (int i = 0; i < n; ++i)
        text += QStringLiteral(" x%1=\"1\"").arg(i);
    return Utf16(text + QStringLiteral("/>"));
}

QByteArray AmpersandsBeforeOneSemicolon(int n)
{
    return Utf16(QStringLiteral("<a>") + QStringLiteral("&x").repeated(n) + QStringLiteral(";</a>"));
}

constexpr int kMegabyte = 1024 * 1024;

// A megabyte of bytes without a pattern, the same in every run.
const QByteArray &JunkBlock()
{
    static const QByteArray block = [] {
        QByteArray bytes(kMegabyte, Qt::Uninitialized);
        quint32 x = 2463534242u;
        for (char &c : bytes) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            c = char(x);
        }
        return bytes;
    }();
    return block;
}

void WriteRepeated(QFile &file, qint64 bytes, const QByteArray &block)
{
    for (; bytes > 0; bytes -= block.size())
        file.write(block.constData(), std::min<qint64>(bytes, block.size()));
}

QByteArray Tag(const char *tag, quint8 width)
{
    TByteStream stream;
    WriteFixedString(stream, QByteArray(tag), width, false);
    return stream.GetString().toLatin1();
}

// A file of n bytes: a game file's tag, then the rest of block again and again.
Writer TagBefore(const char *tag, quint8 width, const QByteArray &(*block)())
{
    return [tag, width, block](QFile &file, int n) {
        const QByteArray head = Tag(tag, width);
        file.write(head);
        WriteRepeated(file, n - head.size(), block());
    };
}

const QByteArray &ZeroBlock()
{
    static const QByteArray block(kMegabyte, '\0');
    return block;
}

void Zeros(QFile &file, int n)
{
    WriteRepeated(file, n, ZeroBlock());
}

// Every way in for a classic game, into a freshly created one.
template <bool (TWWWGameData::*Read)(const QString &, QString *)>
bool IntoNewGame(const QString &path)
{
    TWWWGameData game;
    return (game.*Read)(path, nullptr);
}

bool OpenGameFile(const QString &path)
{
    TWWWGameData game;
    return game.OpenFile(path);
}

bool OpenLeaderFile(const QString &path)
{
    TFLGameData game;
    return game.OpenFile(path);
}

bool LoadXml(const QString &path)
{
    K_XMLParser document;
    return document.load_from_file(path);
}

const Input kInputs[] = {
    {"Tours", 32767, Whole(OneQuestionTours), OpenGameFile},
    {"Table", 32767, Whole(QuestionTable), IntoNewGame<&TWWWGameData::ImportFileCSV>},
    {"JWizard", 32767, Whole(JWizardTeams), IntoNewGame<&TWWWGameData::ImportFileW3W>},
    {"Attributes", 50000, Whole(ManyAttributes), LoadXml},
    {"Entities", 250000, Whole(AmpersandsBeforeOneSemicolon), LoadXml},
    {"ClassicJunk", 512 * kMegabyte, TagBefore(RavoConstants::kNameFileRVonline13, 41, JunkBlock), OpenGameFile, true},
    {"ClassicZeros", 512 * kMegabyte, TagBefore(RavoConstants::kNameFileRVonline13, 41, ZeroBlock), OpenGameFile, true},
    {"LeaderJunk", 512 * kMegabyte, TagBefore(RavoConstants::kNameFileRVLeader13, 42, JunkBlock), OpenLeaderFile, true},
    {"XmlZeros", 250 * kMegabyte, Zeros, LoadXml, true},
};

QTemporaryDir &Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// Written once per input and size, before the first run that needs it.
QString FileOf(const Input &input, int n)
{
    static std::map<std::pair<std::string, int>, QString> written;
    const auto key = std::make_pair(std::string(input.name), n);
    if (const auto found = written.find(key); found != written.end())
        return found->second;
    const QString path = Folder().filePath(QStringLiteral("%1-%2").arg(QLatin1String(input.name)).arg(n));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    input.write(file, n);
    file.close();
    return written[key] = path;
}

void Open(benchmark::State &state, const Input &input, int n)
{
    const QString path = FileOf(input, n);
    for (auto _ : state) {
        if (input.open(path) == input.refused)
            state.SkipWithError(input.refused ? "the input was accepted" : "the input was refused");
    }
}

void Read(benchmark::State &state, const Input &input, int n)
{
    const QString path = FileOf(input, n);
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}

void RegisterAll()
{
    for (const Input &input : kInputs) {
        for (const auto &[size, n] : {std::pair{"n", input.n}, std::pair{"2n", 2 * input.n}}) {
            const std::string prefix = std::string(input.name) + "/" + size + "/";
            benchmark::RegisterBenchmark((prefix + "Open").c_str(), Open, input, n)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((prefix + "Read").c_str(), Read, input, n)->Unit(benchmark::kMillisecond);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Measured as the programs open files: with the memory policy they set at start.
    KeepFreedMemoryForReuse();
    RegisterAll();
    std::vector<RatioGroup> groups;
    for (const Input &input : kInputs) {
        groups.push_back({std::string(input.name) + "/n/Open", std::string(input.name) + "/"});
        groups.push_back({std::string(input.name) + "/2n/Read", std::string(input.name) + "/2n/"});
    }
    return RunWithRatios(argc, argv, groups, true);
}
