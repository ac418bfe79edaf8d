// A suggestion file of 100,000 teams (Cyrillic names, towns, captains and coaches, ids) loaded
// into the buffer and stored back, against reading and writing the same bytes with plain files.
// Peak heap memory of each run is counted by wrapping the C allocator of this program; both the
// load and the store are set against the peak of reading the file's bytes.
#include "core/settings/TSuggestRavoData.h"

#include "bench/RatioReporter.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <string>

extern "C" {
// The C library's own allocation entry points; the replacements below call them directly so that
// counting never calls back into itself.
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *block, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *block);
}

namespace {

// Live heap in usable bytes, and the highest value it has reached since Measure last reset the
// peak.
std::atomic<long long> g_heap{0};
std::atomic<long long> g_peak{0};

// A null block passes through uncounted; otherwise the usable size, which can exceed the size
// asked for, is added to the live total.
void *Counted(void *block)
{
    if (!block)
        return block;
    const long long now = g_heap += static_cast<long long>(malloc_usable_size(block));
    long long peak = g_peak.load();
    // A failed compare_exchange_weak reloads peak, so the loop ends once another thread has stored
    // a peak at least as high, or this one stores now; e.g. heap 100 plus a 40-byte block gives
    // 140, which replaces a peak of 120.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return block;
}

void Uncount(void *block)
{
    if (block)
        g_heap -= static_cast<long long>(malloc_usable_size(block));
}

} // namespace

extern "C" {
// These definitions stand in for the C library's functions in this program, so allocations that go
// through them are counted as well.
void *malloc(size_t size) { return Counted(__libc_malloc(size)); }
void *calloc(size_t count, size_t size) { return Counted(__libc_calloc(count, size)); }
void free(void *block)
{
    // The size is read before freeing, since malloc_usable_size needs a block that is still
    // allocated.
    Uncount(block);
    __libc_free(block);
}
void *realloc(void *block, size_t size)
{
    // The old size is taken before the call because the block may be gone afterwards.
    const long long old = block ? static_cast<long long>(malloc_usable_size(block)) : 0;
    void *moved = __libc_realloc(block, size);
    // Only a released old block is subtracted: on success, or for size 0. A failed growth keeps
    // the old block, and Counted(null) adds nothing; e.g. 64 usable bytes grown to 200 gives -64
    // then +200.
    if (moved || size == 0)
        g_heap -= old;
    return Counted(moved);
}
void *memalign(size_t alignment, size_t size) { return Counted(__libc_memalign(alignment, size)); }
// Routed through memalign so that the block is counted exactly once.
void *aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }
int posix_memalign(void **out, size_t alignment, size_t size)
{
    *out = memalign(alignment, size);
    return *out ? 0 : 12; // ENOMEM
}
}

namespace {

constexpr int kTeams = 100000;

// Peak growth per benchmark name in megabytes, written by Measure and read by PrintMemoryRatio
// after every run has finished.
std::map<std::string, double> g_peakMegabytes;

QString FilePath()
{
    // The directory is static, so the file lives until exit. The lambda runs only on the first
    // call, and later calls return the same path.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("suggest.xml"));
        TSuggestRavoData store(file);
        // Towns cycle through 300 values and ids start at 10000; e.g. team 300 gets town index 0
        // and id 10300.
        for (int i = 0; i < kTeams; ++i)
            store.AddTeam(QStringLiteral("Команда знатоков № %1").arg(i),
                          QStringLiteral("Минск %1").arg(i % 300), QStringLiteral("Иванов Пётр"),
                          QStringLiteral("Сидорова Анна"), QString::number(10000 + i));
        store.StoreData();
        return file;
    }();
    return path;
}

QByteArray FileBytes()
{
    QFile file(FilePath());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Runs the body once per iteration and records its peak heap above what was held before.
template <typename Body>
void Measure(benchmark::State &state, const std::string &name, Body body)
{
    // Before each run the peak is reset to the current heap, so g_peak minus before is only what
    // the body grew; the largest growth over all iterations is kept.
    long long peak = 0;
    for (auto _ : state) {
        const long long before = g_heap.load();
        g_peak = before;
        body();
        peak = std::max(peak, g_peak.load() - before);
    }
    const double megabytes = double(peak) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = megabytes;
    // Read once more after the loop, so the size lookup falls outside every measured run.
    state.counters["file_MB"] = double(FileBytes().size()) / (1024.0 * 1024.0);
    g_peakMegabytes[name] = megabytes;
}

void BM_ReadBytes(benchmark::State &state)
{
    // Builds the file here, outside Measure, so its one-time creation does not enter the first
    // measured run.
    FilePath();
    Measure(state, "BM_ReadBytes", [] { benchmark::DoNotOptimize(FileBytes()); });
}

void BM_LoadSuggestions(benchmark::State &state)
{
    const QString path = FilePath();
    Measure(state, "BM_LoadSuggestions", [&] {
        // A fresh store per iteration loads the whole file and is destroyed when the lambda ends,
        // so no memory carries over to the next run.
        TSuggestRavoData store(path);
        benchmark::DoNotOptimize(store.Teams().size());
    });
}

void BM_WriteBytes(benchmark::State &state)
{
    const QByteArray bytes = FileBytes();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.xml"));
    Measure(state, "BM_WriteBytes", [&] {
        // QSaveFile writes into a temporary file and replaces the target only on commit.
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
    });
}

void BM_StoreSuggestions(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.xml"));
    // The store works on a copy, so the shared file stays the same for the other benchmarks.
    QFile::copy(FilePath(), path);
    TSuggestRavoData store(path);
    int round = 0;
    Measure(state, "BM_StoreSuggestions", [&] {
        // The captain text is the iteration counter, so it differs in every store.
        store.AddTeam(QStringLiteral("Команда знатоков № 1"), QStringLiteral("Минск 1"),
                      QString::number(++round), QString(), QString());
        store.StoreData();
    });
}

BENCHMARK(BM_ReadBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSuggestions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreSuggestions)->Unit(benchmark::kMillisecond);

void PrintMemoryRatio(const std::string &baseline, const std::string &run)
{
    const double base = g_peakMegabytes[baseline];
    // No line is printed when the baseline recorded no peak; if the baseline did not run, the map
    // lookup inserts 0.
    if (base > 0)
        std::printf("  peak heap of %-20s %8.2fx that of %s\n", run.c_str(),
                    g_peakMegabytes[run] / base, baseline.c_str());
}

} // namespace

int main(int argc, char **argv)
{
    const int result = RunWithRatios(argc, argv,
                                     {{"BM_ReadBytes", "BM_Load"}, {"BM_WriteBytes", "BM_Store"}});
    // Memory ratios come after the time report and use only the peaks of the benchmarks that
    // actually ran.
    std::printf("\nMemory:\n");
    PrintMemoryRatio("BM_ReadBytes", "BM_LoadSuggestions");
    PrintMemoryRatio("BM_ReadBytes", "BM_StoreSuggestions");
    return result;
}
