// A game image the size of 2,000 teams x 180 questions in the newest classic layout (texts,
// answers, tours, groups, flags, ids, signature), written to a stream and read back, against the
// same bytes in a plain QByteArray read with memcpy (no bounds checks, no signature); then saved
// (all or nothing, synced), opened and read, which brings the file in as the reading reaches it,
// against a plain QFile write and read whole and the plain reading.
#include "core/formats/FileStrings.h"
#include "core/formats/TByteStream.h"

#include "bench/RatioReporter.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// 180 questions over 12 tours gives 15 questions per tour.
constexpr int kTeams = 2000;
constexpr int kQuestions = 180;
constexpr int kTours = 12;

struct Team
{
    QString name, town, captain, coach, id;
};

// Built once. Only the name and the id differ between teams; town, captain and coach are the same
// for all.
const std::vector<Team> &Teams()
{
    static const std::vector<Team> teams = [] {
        std::vector<Team> list;
        for (int i = 0; i < kTeams; ++i)
            list.push_back({QStringLiteral("Команда знатоков № %1").arg(i),
                            QStringLiteral("Минск"), QStringLiteral("Иванов Пётр"),
                            QStringLiteral("Сидорова Анна"), QString::number(10000 + i)});
        return list;
    }();
    return teams;
}

// Byte i is 1 when (i·7) mod 5 is 0 or 1, which gives the repeating pattern 1,0,0,1,0, so 40 % are
// taken. The matrix is 360,000 bytes.
QByteArray Answers()
{
    QByteArray answers(kTeams * kQuestions, '\0');
    for (int i = 0; i < answers.size(); ++i)
        answers[i] = (i * 7 % 5) < 2 ? 1 : 0;
    return answers;
}

// ReadImage must follow this order exactly: a 41-byte tag, three words, a double, four texts, the
// answers, the team fields, the tours, two words, two flag blocks, the ids, and last a 4-byte
// signature over everything before it.
TByteStream WriteImage(const QByteArray &answers)
{
    TByteStream stream;
    WriteFixedString(stream, QByteArray("Ravo image"), 41, false);
    stream.AppendValue<quint16>(kTeams);
    stream.AppendValue<quint16>(kQuestions);
    stream.AppendValue<quint16>(0);
    stream.AppendValue<double>(45000);
    for (int i = 0; i < 4; ++i)
        stream.AppendStringWide(QStringLiteral("Кубок города"));
    stream.AppendData(answers.constData(), static_cast<qint32>(answers.size()));
    // Field by field: all names first, then all towns, and so on. WritePlain and both readers walk
    // the fields in this same order.
    for (QString Team::*field : {&Team::name, &Team::town, &Team::captain, &Team::coach})
        for (const Team &team : Teams())
            stream.AppendStringWide(team.*field);
    stream.AppendValue<quint16>(kTours);
    for (int t = 0; t < kTours; ++t) {
        stream.AppendValue<quint16>(kQuestions / kTours);
        stream.AppendStringWide(QStringLiteral("Тур %1").arg(t + 1));
    }
    stream.AppendValue<quint16>(0);
    stream.AppendValue<quint16>(0);
    const QByteArray flags(kTeams, '\1');
    stream.AppendData(flags.constData(), kTeams);
    stream.AppendData(flags.constData(), kTeams);
    for (const Team &team : Teams())
        stream.AppendStringWide(team.id);
    const QByteArray signature = stream.GetCRC(0, stream.GetSize());
    stream.AppendData(signature.constData(), 4);
    return stream;
}

// The signature is checked before anything else is read. Each read is chained with &&, so after
// the first failure no further reads run.
bool ReadImage(TByteStream &stream)
{
    char signature[4];
    if (!stream.ReadDataPos(signature, stream.GetSize() - 4, 4)
        || QByteArray(signature, 4) != stream.GetCRC(0, stream.GetSize() - 4))
        return false;
    // With the signature removed, Eof holds exactly when the last id has been read.
    stream.RemoveData(stream.GetSize() - 4, 4);
    stream.SetPosition(0);
    QByteArray tag;
    quint16 teams = 0, questions = 0, online_id = 0, tours = 0, word = 0;
    double date = 0;
    bool ok = ReadFixedString(stream, tag, 41, false) && stream.ReadValue(teams)
              && stream.ReadValue(questions) && stream.ReadValue(online_id)
              && stream.ReadValue(date);
    QString text;
    for (int i = 0; i < 4; ++i)
        ok = ok && stream.ReadStringWide(text);
    // The sizes come from the header that was just read, not from the constants: 2,000 × 180 gives
    // 360,000 bytes.
    QByteArray answers(teams * questions, '\0');
    ok = ok && stream.ReadData(answers.data(), static_cast<qint32>(answers.size()));
    std::vector<Team> read(teams);
    for (QString Team::*field : {&Team::name, &Team::town, &Team::captain, &Team::coach})
        for (Team &team : read)
            ok = ok && stream.ReadStringWide(team.*field);
    ok = ok && stream.ReadValue(tours);
    for (int t = 0; t < tours; ++t)
        ok = ok && stream.ReadValue(word) && stream.ReadStringWide(text);
    ok = ok && stream.ReadValue(word) && stream.ReadValue(word);
    QByteArray flags(teams, '\0');
    ok = ok && stream.ReadData(flags.data(), teams) && stream.ReadData(flags.data(), teams);
    for (Team &team : read)
        ok = ok && stream.ReadStringWide(team.id);
    benchmark::DoNotOptimize(read.data());
    // Bytes left over after the ids make the read fail.
    return ok && stream.Eof();
}

// The same bytes without the stream: a QByteArray appended to and read back with memcpy.
void AppendPlain(QByteArray &image, const QString &text)
{
    // A 2-byte count followed by 2 bytes per UTF-16 unit, so a 12-character text adds 26 bytes.
    const auto count = static_cast<qint16>(text.size());
    image.append(reinterpret_cast<const char *>(&count), 2);
    image.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

QByteArray WritePlain(const QByteArray &answers)
{
    // These 55 zero bytes take the place of the tag and header: three 2-byte words plus an 8-byte
    // double make 14.
    QByteArray image(41 + 14, '\0');
    for (int i = 0; i < 4; ++i)
        AppendPlain(image, QStringLiteral("Кубок города"));
    image.append(answers);
    for (QString Team::*field : {&Team::name, &Team::town, &Team::captain, &Team::coach})
        for (const Team &team : Teams())
            AppendPlain(image, team.*field);
    // The tour count, the 12 tour lengths and the two words, taken as one 30-byte block.
    image.append(kTours * 2 + 6, '\0');
    for (int t = 0; t < kTours; ++t)
        AppendPlain(image, QStringLiteral("Тур %1").arg(t + 1));
    image.append(QByteArray(2 * kTeams, '\1'));
    for (const Team &team : Teams())
        AppendPlain(image, team.id);
    // Four zero bytes where the signature goes. No reader checks them.
    image.append(4, '\0');
    return image;
}

// Moves p past the count and the text. Nothing checks the pointer against the end of the buffer.
QString ReadPlain(const char *&p)
{
    qint16 count = 0;
    std::memcpy(&count, p, 2);
    QString text(reinterpret_cast<const QChar *>(p + 2), count);
    p += 2 + count * 2;
    return text;
}

void ReadPlainImage(const QByteArray &image)
{
    // Skips the 55 header bytes that WritePlain left zeroed.
    const char *p = image.constData() + 41 + 14;
    for (int i = 0; i < 4; ++i)
        ReadPlain(p);
    QByteArray answers(p, kTeams * kQuestions);
    p += answers.size();
    std::vector<Team> read(kTeams);
    for (QString Team::*field : {&Team::name, &Team::town, &Team::captain, &Team::coach})
        for (Team &team : read)
            team.*field = ReadPlain(p);
    // Skips the 30-byte block WritePlain appended before the tour names.
    p += kTours * 2 + 6;
    for (int t = 0; t < kTours; ++t)
        ReadPlain(p);
    p += 2 * kTeams;
    for (Team &team : read)
        team.id = ReadPlain(p);
    benchmark::DoNotOptimize(read.data());
}

// Times writing and reading together. The byte count is taken from the last image built.
void PlainBuffer(benchmark::State &state)
{
    const QByteArray answers = Answers();
    qint64 size = 0;
    for (auto _ : state) {
        const QByteArray image = WritePlain(answers);
        ReadPlainImage(image);
        size = image.size();
    }
    state.SetBytesProcessed(state.iterations() * size);
}

void StreamWriteAndRead(benchmark::State &state)
{
    const QByteArray answers = Answers();
    qint64 size = 0;
    for (auto _ : state) {
        // The size is taken before reading, because ReadImage strips the 4-byte signature from the
        // stream.
        TByteStream stream = WriteImage(answers);
        size = stream.GetSize();
        if (!ReadImage(stream))
            state.SkipWithError("the image did not read back");
    }
    state.SetBytesProcessed(state.iterations() * size);
}

// The file is closed before it is reopened, so the read sees the full write. The directory is
// removed when the function returns.
void PlainFileRoundTrip(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("plain.cgk"));
    const QByteArray image = WritePlain(Answers());
    for (auto _ : state) {
        QFile out(name);
        out.open(QIODevice::WriteOnly);
        out.write(image);
        out.close();
        QFile in(name);
        in.open(QIODevice::ReadOnly);
        ReadPlainImage(in.readAll());
    }
}

void StreamFileRoundTrip(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("stream.cgk"));
    // The image is built once. Each iteration saves it, then opens and reads it into a fresh
    // stream.
    const TByteStream image = WriteImage(Answers());
    for (auto _ : state) {
        TByteStream loaded;
        if (!image.SaveFile(name) || !loaded.OpenFile(name) || !ReadImage(loaded))
            state.SkipWithError("the file did not round-trip");
    }
}

// These names group the runs into Memory and File, the groups main compares.
BENCHMARK(PlainBuffer)->Name("Memory/Plain")->Unit(benchmark::kMillisecond);
BENCHMARK(StreamWriteAndRead)->Name("Memory/Stream")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainFileRoundTrip)->Name("File/Plain")->Unit(benchmark::kMillisecond);
BENCHMARK(StreamFileRoundTrip)->Name("File/Stream")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWithRatios(argc, argv, {{"Memory/Plain", "Memory/"}, {"File/Plain", "File/"}});
}
