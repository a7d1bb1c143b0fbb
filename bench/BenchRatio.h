#pragma once
// The console report of a benchmark program measured against a baseline in the
// same run: it keeps each benchmark's real and CPU time per iteration (the
// median when repeated with --benchmark_repetitions, as the machine may be busy
// with other work) and prints the ratios at the end.

#include <benchmark/benchmark.h>

#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchPairs.h"

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        double real = 0;
        double cpu = 0;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const std::string& name = r.run_name.function_name;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (median || (r.run_type == Run::RT_Iteration && r.iterations > 0 && !medians_.count(name)))
                times_[name] = Times{r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
            if (median) medians_.insert(name);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::optional<Times> times(const std::string& benchmark) const {
        const auto it = times_.find(benchmark);
        return it == times_.end() ? std::nullopt : std::optional<Times>(it->second);
    }

    // The measured benchmark's time over the sum of the baselines' times; nothing
    // when one of them did not run.
    std::optional<Times> ratio(const std::string& measured, const std::vector<std::string>& baselines) const {
        const auto m = times(measured);
        Times sum;
        for (const std::string& b : baselines) {
            const auto t = times(b);
            if (!t) return std::nullopt;
            sum.real += t->real;
            sum.cpu += t->cpu;
        }
        if (!m || sum.real <= 0 || sum.cpu <= 0) return std::nullopt;
        return Times{m->real / sum.real, m->cpu / sum.cpu};
    }

    // Prints "<label>: <real-time ratio> (CPU time <ratio>)" when both ran.
    void printRatio(const std::string& label, const std::string& measured,
                    const std::vector<std::string>& baselines) const {
        if (const auto r = ratio(measured, baselines))
            std::cout << label << ": " << r->real << " (CPU time " << r->cpu << ")\n";
    }

private:
    std::set<std::string> medians_;
    std::map<std::string, Times> times_;
};

// Runs the benchmarks with the ratio reporter and prints the one ratio, then
// hands the reporter to what a program prints after it.
inline int runWithRatio(int argc, char** argv, const std::string& label, const std::string& measured,
                        const std::vector<std::string>& baselines,
                        const std::function<void(const RatioReporter&)>& after = {}) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printRatio(label, measured, baselines);
    if (after) after(reporter);
    return 0;
}

// Runs the benchmarks, then the paired figures when the measured benchmark
// ran and `pairs` ("--pairs=<n>", else as given) is above 0; `atEnd` runs last.
inline int runThenPairs(int argc, char** argv, int& pairs, const std::string& measured,
                        const std::function<void()>& paired, const std::function<void()>& atEnd = {}) {
    benchmark::Initialize(&argc, argv);
    pairs = pairsArgument(argc, argv, pairs);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (pairs > 0 && reporter.times(measured)) paired();
    if (atEnd) atEnd();
    return 0;
}

}  // namespace bench
