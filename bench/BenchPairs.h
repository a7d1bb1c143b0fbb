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

}  // namespace bench
