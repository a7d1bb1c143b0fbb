// The management file of a 10-OFE project whose rotations run 100 years, on the
// generated catalogue of bench/BenchInstall.h (5,000 records). The baseline in
// the same run writes a file of the same lines, line by line; the run ends with
// the ratio of the two, and the checksum of the file written, so that a change
// to the writer can be seen to keep its output byte for byte.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchInstall.h"
#include "bench/BenchPairs.h"
#include "bench/BenchRatio.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/inputs/ManagementFile.h"
#include "engine/inputs/ManagementProject.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

// A shared fixture, built on first use, puts the generated catalogue in a temporary folder, starts
// the engine on it and fills a project with ten rotations. Both benchmarks and the paired ratio
// work in its runs folder: the engine's writer leaves p1.man there, and the baseline writes the
// lines of that file back out as baseline.man. Whichever needs p1.man first causes it to be
// written, so a filtered run works too. The checksum passes from the management benchmark to main
// through a global, and the folder is removed at program exit.
constexpr int kOfes = 10;
constexpr int kYears = 100;

// Answers at once and prints nothing, so no message interrupts a timed run; a yes/no question gets
// no.
class QuietReporter : public trov::Reporter {
public:
    int errorBox(const std::string&, const std::string&) override { return 0; }
    void infoBox(const std::string&, const std::string&) override {}
    bool askYesNo(const std::string&, const std::string&) override { return false; }
};

// Sections and OFEs are the same thing here: index i, from 0, names rotation i for both, so there
// is no table to build and buildOfeTable only returns the count.
class BenchProject : public ManagementProject {
public:
    int managementSectionCount() const override { return static_cast<int>(rotations.size()); }
    std::string managementSectionName(int section) const override { return "Section " + std::to_string(section); }
    rotation& managementSectionRotation(int section) override { return *rotations[static_cast<size_t>(section)]; }
    int buildOfeTable() override { return managementSectionCount(); }
    rotation& ofeRotation(int ofe) override { return managementSectionRotation(ofe); }
    int getRunNumber() const override { return 1; }
    // The same constant bounds the loop in benchRotation, so the simulated years and the years
    // with events stay equal.
    int getSimulationYears() const override { return kYears; }
    bool usesContouring2012() const override { return false; }

    std::vector<std::unique_ptr<rotation>> rotations;
};

// FNV-1a of the file's bytes.
std::uint32_t checksum(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::uint32_t hash = 2166136261u;
    // The cast matters where char is signed: byte 0x80 would otherwise extend to 0xFFFFFF80 and
    // change the upper bits of the hash. The product wraps modulo 2^32, as FNV-1a expects.
    for (char c; in.get(c);) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

// Zero means that BM_ManagementFile has not run, for example because a filter left it out; main
// then prints no checksum.
std::uint32_t writtenChecksum = 0;

// Builds a catalogue key, so key(6, 3) is "K6_3". The first number picks the kind of record: here
// 0 goes with CropDef, 1 with OpCropDef, 2 with IniCropDef, 5 with ContourDef and 6 with drainage.
std::string key(int code, int i) { return "K" + std::to_string(code) + "_" + std::to_string(i); }

void add(rotation& r, int type, int month, int day, int year, const std::string& reference) {
    rotationEvent& e = r.appendEvent(month, day, year, 1);
    e.setType(type);
    e.setReference(reference);
}

// Each OFE rotates two of the catalogue's crops over 100 years with its own
// tillage, contouring and drainage records; its initial conditions name its first crop.
std::unique_ptr<rotation> benchRotation(int ofe) {
    using namespace crop_event;
    auto r = std::make_unique<rotation>();
    // One initial-conditions record for each OFE, because the record itself is edited below and a
    // shared one would keep only the last OFE's crop.
    const std::string ini = key(2, ofe);
    auto* iniRecord = gDatabaseManager->findDatabase("IniCropDef")->findRecordByKey(ini);
    // The record takes the crop's name, not its key. Key 2 * ofe is the crop of the even years;
    // year 1 plants the other one.
    const std::string firstCrop = gDatabaseManager->findDatabase("CropDef")->findRecordByKey(key(0, 2 * ofe))->getName();
    iniRecord->setParameterText(0, firstCrop, false);
    iniRecord->setParameterText(7, "1", false);
    r->getInitialConditions().setReference("IniCropDef." + ini);
    r->setDrainageName(key(6, ofe));
    for (int y = 1; y <= kYears; ++y) {
        // OFE 3 grows K0_7 in odd years and K0_6 in even ones; no two OFEs share a crop.
        const std::string crop = "CropDef." + key(0, 2 * ofe + y % 2);
        // Days 10 to 19 for the ten OFEs, so this tillage comes before the planting on the 25th.
        add(*r, Tillage, 4, 10 + ofe, y, "OpCropDef." + key(1, ofe));
        add(*r, PlantAnnual, 4, 25, y, crop);
        add(*r, StartContour, 5, 1, y, "ContourDef." + key(5, ofe));
        // Records 20 to 22 in turn, shared by all OFEs. With the two-year crop cycle, the events
        // repeat every six years.
        add(*r, Tillage, 6, 1, y, "OpCropDef." + key(1, 20 + y % 3));
        add(*r, HarvestAnnual, 10, 15, y, crop);
        // The last of six events a year, added in date order: 600 for each rotation, 6,000 for the
        // project.
        add(*r, StopContour, 10, 20, y, "ContourDef." + key(5, ofe));
    }
    return r;
}

struct Fixture {
    fs::path install;
    fs::path runs;
    BenchProject project;
    QuietReporter quiet;

    Fixture() {
        // Set first, so that messages from the set-up below are silenced as well.
        trov::setReporter(&quiet);
        install = fs::temp_directory_path() / ("trov-management-bench-" + std::to_string(::getpid()));
        fs::remove_all(install);
        bench::generateCatalogue(install);
        bench::writeFile(install / "trovdesk" / "trovdesk.cfg", "profile = default.pro\n");
        bench::writeFile(install / "trovdesk" / "urls.txt", "trov-support = \"support@example.org\"\n");
        const std::string dir = install.string();
        // The catalogue and both configuration files must be on disk by now, and the rotations can
        // only be built afterwards, since benchRotation looks its records up through
        // gDatabaseManager.
        initInterface(dir + "/trovdesk/database.txt", dir, dir, dir);
        initConfiguration();
        gConfiguration->setManagementVersion("2017.1");
        runs = install / "runs";
        fs::create_directories(runs);
        for (int ofe = 0; ofe < kOfes; ++ofe) project.rotations.push_back(benchRotation(ofe));
    }
    ~Fixture() {
        // The rotations go while the engine is still up, and the reporter is detached before the
        // member it points to is destroyed.
        project.rotations.clear();
        termInterface();
        trov::setReporter(nullptr);
        fs::remove_all(install);
    }
};

Fixture& fixture() {
    // Callers fetch the fixture before their timed loops, so its construction is not counted.
    static Fixture f;
    return f;
}

bool writeManagement(Fixture& f) {
    const bool written = ManagementFile(f.project).writeManagementFile(f.runs.string());
    benchmark::DoNotOptimize(written);
    return written;
}

// The file's lines, from a management file written for them.
std::vector<std::string> sameLines(Fixture& f) {
    if (!fs::exists(f.runs / "p1.man")) writeManagement(f);
    std::vector<std::string> lines;
    std::ifstream in(f.runs / "p1.man");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void writeLines(const std::vector<std::string>& lines, const fs::path& copy) {
    std::ofstream out(copy, std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
    // Closing inside the timed work counts the flush of the stream's buffer, and lets good()
    // reflect a failed flush.
    out.close();
    benchmark::DoNotOptimize(out.good());
}

void BM_ManagementFile(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        if (!writeManagement(f)) state.SkipWithError("the management file was not written");
    state.counters["bytes"] = static_cast<double>(fs::file_size(f.runs / "p1.man"));
    // Taken after the loop, so hashing is not timed; it covers the file of the last iteration.
    writtenChecksum = checksum(f.runs / "p1.man");
}

void BM_WriteSameLines(benchmark::State& state) {
    Fixture& f = fixture();
    const std::vector<std::string> lines = sameLines(f);
    const fs::path copy = f.runs / "baseline.man";
    for (auto _ : state) writeLines(lines, copy);
    state.counters["bytes"] = static_cast<double>(fs::file_size(copy));
}

BENCHMARK(BM_WriteSameLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManagementFile)->Unit(benchmark::kMillisecond);

// The median over pairs of one management file / one writing of its lines.
double pairedRatio(int pairs) {
    Fixture& f = fixture();
    // Read before the pairs start, so the baseline side times writing alone.
    const std::vector<std::string> lines = sameLines(f);
    const fs::path copy = f.runs / "baseline.man";
    return bench::pairedMedianRatio(
        pairs, [&] { return bench::secondsOf([&] { writeManagement(f); }); },
        [&] { return bench::secondsOf([&] { writeLines(lines, copy); }); });
}

}  // namespace

int main(int argc, char** argv) {
    const std::string label = "management file / same lines";
    // "--pairs=0" leaves the paired figure out, as for a run under a profiler.
    const int pairs = bench::pairsArgument(argc, argv, 200);
    bench::runWithRatio(argc, argv, label, "BM_ManagementFile", {"BM_WriteSameLines"},
                        [&](const bench::RatioReporter& reporter) {
                            // Without a result for the management benchmark, as when a filter
                            // excludes it, the paired runs are skipped too.
                            if (pairs > 0 && reporter.times("BM_ManagementFile"))
                                std::printf("%s, median of %d pairs: %g\n", label.c_str(), pairs, pairedRatio(pairs));
                        });
    if (writtenChecksum != 0) std::printf("management file checksum (FNV-1a): %08x\n", writtenChecksum);
    return 0;
}
