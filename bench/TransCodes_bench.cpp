// Text codes over 1 MB of mixed Cyrillic and ASCII text (1,048,576 characters, one byte each
// in Windows-1251), each compared with a plain copy of the same text.
#include "core/text/Cp1251.h"
#include "core/text/TransCodes.h"

#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>

namespace {

// 1 << 20 = 1,048,576 characters.
constexpr qsizetype kTextLength = 1 << 20;

const QString &MixedText()
{
    static const QString text = [] {
        const QString sample = QStringLiteral("Команда «Ёлка» (Минск), вопрос 12: ответ принят; ");
        QString t;
        t.reserve(kTextLength);
        // The sample is repeated past the length and then cut, so the text is exactly kTextLength
        // long and its last sample is partial.
        while (t.size() < kTextLength)
            t += sample;
        t.truncate(kTextLength);
        return t;
    }();
    return text;
}

void SetBytes(benchmark::State &state)
{
    // Counts one byte per input character in every iteration, so the throughput of each code
    // compares directly with the plain copy.
    state.SetBytesProcessed(state.iterations() * kTextLength);
}

void PlainCopy(benchmark::State &state)
{
    const QString &text = MixedText();
    for (auto _ : state)
        benchmark::DoNotOptimize(QString(text.constData(), text.size()));
    SetBytes(state);
}

void Cp1251Encode(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(UnicodeToCp1251(MixedText()));
    SetBytes(state);
}

void Cp1251Decode(benchmark::State &state)
{
    // The encoded input is made once, outside the timed loop.
    const QByteArray bytes = UnicodeToCp1251(MixedText());
    for (auto _ : state)
        benchmark::DoNotOptimize(Cp1251ToUnicode(bytes));
    SetBytes(state);
}

void EntitiesEncode(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(HtmlEntitiesEncode(MixedText(), false));
    SetBytes(state);
}

void EntitiesDecode(benchmark::State &state)
{
    // Decodes the encoded form of the same text, prepared before timing.
    const QString escaped = HtmlEntitiesEncode(MixedText(), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(HtmlEntitiesDecode(escaped, true));
    SetBytes(state);
}

void Scramble(benchmark::State &state)
{
    // The constant draw makes every run scramble the text identically.
    for (auto _ : state)
        benchmark::DoNotOptimize(ScrambleText(MixedText(), [](int) { return 97; }));
    SetBytes(state);
}

void Unscramble(benchmark::State &state)
{
    const QString scrambled = ScrambleText(MixedText(), [](int) { return 97; });
    for (auto _ : state)
        benchmark::DoNotOptimize(UnscrambleText(scrambled));
    SetBytes(state);
}

BENCHMARK(PlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(Cp1251Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(Cp1251Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(EntitiesEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(EntitiesDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(Scramble)->Unit(benchmark::kMillisecond);
BENCHMARK(Unscramble)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWithRatios(argc, argv, {{"PlainCopy", ""}});
}
