#include "desktop/climate/generator/ClimateBatch.h"

#include <fstream>

#include "desktop/common/CProgressDlg.h"
#include "desktop/common/ProgressBatchRun.h"
#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/BreakpointClimate.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/qt/BatchRunner.h"

namespace {

constexpr int kPollMs = 200;
constexpr int kHeaderLines = 15;

}  // namespace

ClimateRunEnd runClimateBatch(const std::string& command, bool showConsole, QWidget* owner) {
    const std::string batch = Directories::join(gDirectories.getRunsDir(), "/clibat.bat");
    {
        std::ofstream out(batch, std::ios::binary | std::ios::trunc);
        out << command << "\n";
        if (!out) return ClimateRunEnd::Failed;
    }
    const std::string folder = gDirectories.climateGeneratorDir();
    if (showConsole) {
        trov::qt::BatchRunner runner;
        if (!runner.startBatch(batch, folder)) {
            trov::showErrorBox("Could not start pluvex", "error");
            return ClimateRunEnd::Failed;
        }
        runner.wait({kPollMs, -1, false, {}});
        return runner.endedBySignal() ? ClimateRunEnd::Failed : ClimateRunEnd::Finished;
    }
    ProgressBatchRun run{batch, folder, kPollMs, "Stop PLUVEX from running?", {}};
    CProgressDlg progress(CProgressDlg::Pluvex);
    switch (run.run(progress, owner)) {
    case ProgressBatchRun::Outcome::NotStarted:
        trov::showErrorBox("oroc", "error");
        return ClimateRunEnd::Failed;
    case ProgressBatchRun::Outcome::Cancelled: return ClimateRunEnd::Cancelled;
    case ProgressBatchRun::Outcome::Crashed: return ClimateRunEnd::Failed;
    case ProgressBatchRun::Outcome::Finished: break;
    }
    return ClimateRunEnd::Finished;
}

bool isCompleteClimateFile(const std::string& path) {
    trov::LineReader in(path);
    if (!in.isOpen()) return false;
    std::string line;
    int mode = 0;
    int years = 0;
    int days = 0;
    while (in.next(line)) {
        const int n = in.lineNumber();
        if (n == 2) scanFormat(line, "%d", {&mode});
        if (n == 5) {
            float lat = 0, lon = 0, elevation = 0;
            int observed = 0, begin = 0;
            scanFormat(line, "%f %f %f %d %d %d", {&lat, &lon, &elevation, &observed, &begin, &years});
        }
        if (n > kHeaderLines && !isBlankOrComment(line)) ++days;
    }
    if (mode == 2) return days >= 1;
    return mode == 1 && years >= 1 && days >= years * 365;
}

bool isCompleteBreakpointFile(const std::string& path) {
    const breakpointClimate check(path);
    return check.isOpen() && check.isContinuous() && check.getDayCount() >= 1;
}
