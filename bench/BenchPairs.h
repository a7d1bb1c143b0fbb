#pragma once
// A ratio from runs in pairs: the median over pairs of a measured run's time
// over a baseline run's, each run right after one of its own kind (as a
// benchmark's iterations follow each other) and the two close together. A
// machine busy with other work disturbs a pair far less than two benchmarks
// run some seconds apart.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace bench {

// Seconds the call takes.
inline double secondsOf(const std::function<void()>& run) {
    const auto t0 = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Each function runs once and returns the seconds of what it measures.
inline double pairedMedianRatio(int pairs, const std::function<double()>& measured,
                                const std::function<double()>& baseline) {
    std::vector<double> ratios;
    for (int i = 0; i < pairs; ++i) {
        baseline();
        const double b = baseline();
        measured();
        ratios.push_back(measured() / b);
    }
    const auto middle = ratios.begin() + pairs / 2;
    std::nth_element(ratios.begin(), middle, ratios.end());
    return *middle;
}

// The number of pairs from a "--pairs=<n>" argument, else the fallback; 0
// leaves the paired figures out (as for a run under a profiler).
inline int pairsArgument(int argc, char** argv, int fallback) {
    const std::string flag = "--pairs=";
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).starts_with(flag)) return std::stoi(std::string(argv[i]).substr(flag.size()));
    return fallback;
}

// For each size "<label>, <n> hillslopes, median of <pairs> pairs: <ratio>"
// of the measured cost over the baseline's, from runs in pairs.
inline void printRatios(const std::string& label, int pairs, const std::vector<int>& sizes,
                        const std::function<double(int)>& measured, const std::function<double(int)>& baseline) {
    for (int n : sizes)
        std::cout << label << ", " << n << " hillslopes, median of " << pairs << " pairs: "
                  << pairedMedianRatio(pairs, [&] { return measured(n); }, [&] { return baseline(n); }) << "\n";
}

// How a cost grows with the size of what it works on: the paired median of
// the cost at each larger size over the cost at the size before it, printed
// as "<label>, cost at <b> / cost at <a>, median of <pairs> pairs: <factor>".
// `seconds` runs once at the size and returns the seconds it measures.
inline void printGrowth(const std::string& label, int pairs, const std::vector<int>& sizes,
                        const std::function<double(int)>& seconds) {
    for (size_t i = 1; i < sizes.size(); ++i) {
        const int a = sizes[i - 1], b = sizes[i];
        const double factor =
            pairedMedianRatio(pairs, [&] { return seconds(b); }, [&] { return seconds(a); });
        std::cout << label << ", cost at " << b << " / cost at " << a << ", median of " << pairs
                  << " pairs: " << factor << "\n";
    }
}

}  // namespace bench
