// Reading a large graphics output with GraphDataFile: 100 years, 10 elements and
// 93 variables per line (about 250 MB), generated once per run in a temporary
// folder. The baseline in the same run only counts the file's lines; the
// reader's time is reported as a ratio to it, and its memory growth beside the
// series it keeps for plotting.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/projects/hillslope/GraphDataFile.h"

namespace fs = std::filesystem;

namespace {

constexpr int kYears = 100;
constexpr int kElements = 10;
constexpr int kHillVariables = 13;
constexpr int kElementVariables = 80;
constexpr int kDays = kYears * 365 + kYears / 4;

// Removes the generated folder when the run ends.
struct Generated {
    fs::path dir;
    fs::path file;
    ~Generated() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
};

// Right-aligned fixed columns, alternating widths as the model's variables have them.
void appendColumn(std::string& line, int column, double value) {
    char text[32];
    const int width = column % 3 == 0 ? 7 : 6;
    const int places = column % 3 == 0 ? 2 : 3;
    std::snprintf(text, sizeof text, " %*.*f", width, places, value);
    line += text;
}

const fs::path& graphFile() {
    static Generated generated;
    if (!generated.file.empty()) return generated.file;
    generated.dir = fs::temp_directory_path() / ("trov-graph-bench-" + std::to_string(::getpid()));
    fs::create_directories(generated.dir);
    generated.file = generated.dir / "grph_1.txt";
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(generated.file.c_str(), "w"), std::fclose);
    std::string header = "# graphics output for the benchmark\n Model TrovVersion 2024.500\n";
    header += " Run NumYears " + std::to_string(kYears) + "\n Run NumOFEs " + std::to_string(kElements) + "\n";
    header += " Hillslope HillVarNames[" + std::to_string(kHillVariables) + "]\n";
    for (int i = 0; i < kHillVariables; ++i) header += "{Hillslope variable " + std::to_string(i) + " (mm)}\n";
    header += " Element OFEVarNames[" + std::to_string(kElementVariables) + "]\n";
    for (int i = 0; i < kElementVariables; ++i) header += "{Element variable " + std::to_string(i) + " (kg/m^2)}\n";
    std::fputs(header.c_str(), out.get());
    std::string line;
    for (int d = 0; d < kDays; ++d)
        for (int e = 1; e <= kElements; ++e) {
            line.clear();
            for (int c = 0; c < kHillVariables + kElementVariables; ++c)
                appendColumn(line, c, ((d * 7 + e * 13 + c * 31) % 1000) / 100.0);
            line += '\n';
            std::fwrite(line.data(), 1, line.size(), out.get());
        }
    return generated.file;
}

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

std::size_t countLines(const fs::path& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), std::fclose);
    std::vector<char> buffer(1 << 20);
    std::size_t lines = 0;
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0;)
        for (const char* p = buffer.data();
             (p = static_cast<const char*>(std::memchr(p, '\n', n - (p - buffer.data())))); ++p)
            ++lines;
    return lines;
}

double secondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of three line counts: the same bytes with nothing but finding line ends.
double baselineSeconds() {
    static double best = 0;
    if (best > 0) return best;
    best = 1e9;
    for (int i = 0; i < 3; ++i)
        best = std::min(best, secondsOf([] { benchmark::DoNotOptimize(countLines(graphFile())); }));
    return best;
}

void BM_CountLines(benchmark::State& state) {
    const fs::path& file = graphFile();
    for (auto _ : state) benchmark::DoNotOptimize(countLines(file));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(file)));
}

// A chart's read: three variables of one element over every day.
void BM_GraphDataFileRead(benchmark::State& state) {
    const fs::path& file = graphFile();
    const double baseline = baselineSeconds();
    const long before = residentKilobytes();
    long growth = 0;
    double total = 0;
    for (auto _ : state) {
        total += secondsOf([&] {
            GraphDataFile graph(file.string());
            graph.selectVariable(1, 5);
            graph.selectVariable(kHillVariables + 9, 5);
            graph.selectVariable(kHillVariables + 78, 5);
            graph.readSelected();
            benchmark::DoNotOptimize(graph.values(2).data());
            growth = std::max(growth, residentKilobytes() - before);  // while the reader still holds its series
        });
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(file)));
    state.counters["ratio_to_line_count"] = total / static_cast<double>(state.iterations()) / baseline;
    state.counters["series_kB"] = 3.0 * kDays * sizeof(float) / 1024.0;
    state.counters["rss_growth_kB"] = static_cast<double>(growth);
    state.counters["file_MB"] = static_cast<double>(fs::file_size(file)) / 1e6;
}

}  // namespace

BENCHMARK(BM_CountLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphDataFileRead)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
