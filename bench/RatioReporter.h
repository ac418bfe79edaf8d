#pragma once

// Console reporter that keeps the time per iteration of every run, so that a benchmark program
// can print each run's time relative to its baseline at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // With cpu, the ratios are of the processor time the runs took, which a busy machine does not
    // stretch as it stretches the time on the clock.
    explicit RatioReporter(bool cpu = false)
        : m_cpu(cpu)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            m_times[run.benchmark_name()] = m_cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // Each run whose name starts with prefix, relative to the run named baseline.
    void PrintRatios(const std::string &baseline, const std::string &prefix = {}) const
    {
        const auto base = m_times.find(baseline);
        if (base == m_times.end() || base->second <= 0)
            return;
        std::printf("\n%s time relative to %s:\n", m_cpu ? "CPU" : "Real", baseline.c_str());
        for (const auto &[name, time] : m_times) {
            if (name.rfind(prefix, 0) != 0)
                continue;
            const double ratio = time / base->second;
            // A run hundreds of times quicker than its baseline would read 0.00x.
            if (ratio > 0 && ratio < 0.01)
                std::printf("  %-28s %8.2fx (1/%.0f)\n", name.c_str(), ratio, 1 / ratio);
            else
                std::printf("  %-28s %8.2fx\n", name.c_str(), ratio);
        }
    }

private:
    bool m_cpu;
    std::map<std::string, double> m_times;
};

struct RatioGroup
{
    std::string baseline;
    std::string prefix; // the runs compared with it; empty for all
};

// main() of a benchmark program whose runs are compared with their baselines.
inline int RunWithRatios(int argc, char **argv, const std::vector<RatioGroup> &groups, bool cpu = false)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const RatioGroup &group : groups)
        reporter.PrintRatios(group.baseline, group.prefix);
    benchmark::Shutdown();
    return 0;
}
