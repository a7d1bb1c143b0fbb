// A whole run of the generated watershed of 50 hillslopes without a pivot
// through the model stand-in: from the desktop's watershed window (its run
// command, with the progress window of every model run) against the same run
// by runhost on a working directory that holds the project and every file it
// names. Wall time, from runs in pairs; the ratio (desktop over runhost) is
// printed at the end.

#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "bench/BenchPairs.h"
#include "bench/BenchWatershedMap.h"
#include "platform/core/Reporter.h"
#include "runner/RunnerTestSupport.h"

namespace {

constexpr int kHillslopes = 50;
constexpr int kPairs = 7;  // "--pairs=<n>" takes another number

// The generated watershed for as many years as the sample climate holds (two),
// so that neither run asks or runs longer than the other.
std::string runProject() {
    const std::string path = bench::generatedWatershedPath(kHillslopes, false);
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::string from = "   SimulationYears = 10\n   CalcMethod";
    if (const size_t at = text.rfind(from); at != std::string::npos) text.replace(at, from.size(), "   SimulationYears = 2\n   CalcMethod");
    const std::string out = (std::filesystem::path(path).parent_path() / "generated-run.prw").string();
    bench::writeFile(out, text);
    return out;
}

// A working directory for runhost with what the generated watershed names.
std::unique_ptr<runner_test::FlatWork> runhostWork(const std::string& project) {
    auto work = std::unique_ptr<runner_test::FlatWork>(new runner_test::FlatWork("fernhall-creek.prw",
                               {"climates/pluvex/fernhall_ridge_in.cli", "soils/harrowfield_silt_loam.sol",
                                "soils/old_quarry_clay_loam.sol", "soils/brackenmoor_sandy_loam.sol",
                                "soils/fenwick_loam_over_till.sol", "managements/corn-soybean-contour.rot",
                                "managements/wheat-fallow-residue.rot", "managements/alfalfa-hay-grazing.rot",
                                "managements/brome-pasture.rot"}));
    std::error_code ec;
    std::filesystem::copy_file(project, work->path("generated.prw"), ec);
    return work;
}

}  // namespace

int main(int argc, char** argv) {
    const int pairs = bench::pairsArgument(argc, argv, kPairs);
    bench::desktopApplication();
    trov::RecordingReporter quiet;
    bench::WatershedWindows windows;
    const std::string project = runProject();
    CWaterView* view = windows.open(project);
    CWaterDoc* doc = view ? view->getDocument() : nullptr;
    if (!doc) {
        std::cerr << "the generated watershed did not open\n";
        return 1;
    }
    const std::unique_ptr<runner_test::FlatWork> work = runhostWork(project);
    bool desktopCompleted = true, runhostCompleted = true;
    const auto desktop = [&] {
        const double seconds = bench::secondsOf([&] { doc->OnRunTotalWatershed(); });
        desktopCompleted = desktopCompleted && doc->hasRunResults() && view->summaryWindow();
        view->closeWatershedSummary();
        QCoreApplication::processEvents();
        return seconds;
    };
    const auto runhost = [&] {
        runner_test::Outcome out;
        const double seconds = bench::secondsOf([&] { out = work->run(work->path("generated.prw")); });
        runhostCompleted = runhostCompleted && out.exitCode == 0 && out.has("Run complete\n");
        return seconds;
    };
    const double ratio = bench::pairedMedianRatio(pairs, desktop, runhost);
    std::cout << "desktop run / runhost run, " << kHillslopes << " hillslopes, wall time, median of " << pairs
              << " pairs: " << ratio << "\n";
    std::cout << "one desktop run: " << desktop() << " s, one runhost run: " << runhost() << " s\n";
    if (!desktopCompleted || !runhostCompleted) {
        std::cerr << (desktopCompleted ? "runhost" : "the desktop") << " did not complete the watershed run\n";
        for (const auto& e : quiet.entries()) std::cerr << e.caption << ": " << e.text << "\n";
        return 1;
    }
    return 0;
}
