#pragma once
// Result-table tests: the sample session of the profile tests, and the outputs
// of a pretended run of a project (the loss summary of the engine's output
// fixtures, a hand-written plot of the three-soil sample).

#include <filesystem>
#include <string>

#include "tests/desktop/hillslope/ProfileTestSupport.h"

namespace tables_testing {

namespace fs = std::filesystem;

inline const std::string kLossMetric = std::string(TROV_FIXTURES_DIR) + "/outputs/loss_metric.txt";
// 30, 50 and 40 m: only detachment, detachment then deposition, only deposition.
inline const std::string kPlotThreeSoils = std::string(TROV_FIXTURES_DIR) + "/hillslope_tables/plot_three_soils.txt";

class TablesTest : public profile_testing::ProfileSampleTest {
protected:
    // The outputs a run of the project would leave in the output folder.
    static void pretendRun(const project& p) {
        fs::copy_file(kLossMetric, p.lossFileName(true), fs::copy_options::overwrite_existing);
        fs::copy_file(kPlotThreeSoils, p.plotFileName(true), fs::copy_options::overwrite_existing);
    }
};

}  // namespace tables_testing
