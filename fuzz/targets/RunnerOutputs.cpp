// The runner's post-processing of a hillslope run's outputs on the sample's
// corn and soybean project in the runner's forms: TROV_FUZZ_OUTPUT 0 reads the
// input as the graphics output (the plot files), 1 as the crop yield output
// (the yields list), 2 as the event output (the yearly event loss), 3 as the
// loss summary (the runner's additions to the project's reading and the model's version).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/projects/hillslope/Project.h"
#include "fuzz/FuzzSupport.h"
#include "runner/PostProcessing.h"
#include "runner/RunnerLossSummary.h"

namespace fs = std::filesystem;

namespace {

// The runner reads a project's files from its work folder, as runhost is handed them.
project& sampleProject() {
    static const std::unique_ptr<project> p = [] {
        const fs::path work = fs::path(fuzz::installDir()) / "runwork";
        std::error_code ec;
        fs::create_directories(work, ec);
        for (const char* file : {"data/projects/uniform-corn-soybean.prj", "data/slopes/uniform.slp",
                                 "data/climates/pluvex/fernhall_ridge_in.cli", "data/soils/harrowfield_silt_loam.sol",
                                 "data/managements/corn-soybean-contour.rot"})
            fs::copy_file(fs::path(fuzz::installDir()) / file, work / fs::path(file).filename(),
                          fs::copy_options::overwrite_existing, ec);
        auto made = std::make_unique<project>(
            (work / "uniform-corn-soybean.prj").string(),
            RunnerProjectForm{work.string(), [](const std::string&, std::string_view, const std::string&) {}});
        if (!made->isValid()) std::abort();
        made->setWanted(ProjectOutput::Yield, true);
        made->setGraphOutput(true);
        return made;
    }();
    return *p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readInput(data, size, "output.txt", fuzz::World::Session, [](const std::string& path) {
        project& p = sampleProject();
        const std::string output = TROV_FUZZ_OUTPUT == 0   ? p.graphFileName(true)
                                   : TROV_FUZZ_OUTPUT == 1 ? p.yieldFileName(true)
                                   : TROV_FUZZ_OUTPUT == 2 ? p.eventFileName(true)
                                                           : p.lossFileName(true);
        std::error_code ec;
        fs::copy_file(path, output, fs::copy_options::overwrite_existing, ec);
        // A write that fails on what was read is one of the outcomes being tried.
        if (TROV_FUZZ_OUTPUT == 0) {
            (void)writePlotFiles(p, PlotFileOptions{true, true});
        } else if (TROV_FUZZ_OUTPUT == 1) {
            (void)writeYieldsFile(p);
        } else if (TROV_FUZZ_OUTPUT == 2) {
            writeYearlyEventLossFile(p);
        } else {
            readLossSummary(p);
            readModelVersion(p);
        }
    });
    return 0;
}
