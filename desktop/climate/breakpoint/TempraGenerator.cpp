#include "desktop/climate/breakpoint/TempraGenerator.h"

#include <fstream>

#include "desktop/common/CProgressDlg.h"
#include "desktop/common/ProgressBatchRun.h"
#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/core/ShellQuote.h"

namespace tempra {

namespace {

constexpr int kPollMs = 200;

}  // namespace

bool writeAnswers(const std::string& folder, const std::string& stateCode, int stationNumber) {
    std::ofstream out(trov::joinPath(folder, kAnswerFile), std::ios::binary | std::ios::trunc);
    out << stateCode << "\n" << stationNumber << "\n";
    return static_cast<bool>(out);
}

std::string commandLine(const std::string& folder) {
    return trov::shellQuote(trov::joinPath(folder, trov::programFileName("tempra.exe"))) + " < " +
           trov::shellQuote(kAnswerFile) + " > " + trov::shellQuote(kConsoleFile);
}

bool runBatch(const std::string& command, const std::string& folder, QWidget* owner) {
    const std::string batch = Directories::join(gDirectories.getRunsDir(), "/clibat.bat");
    {
        std::ofstream out(batch, std::ios::binary | std::ios::trunc);
        out << command << "\n";
        if (!out) return false;
    }
    ProgressBatchRun run{batch, folder, kPollMs, "Stop TEMPRA from running?", {}};
    CProgressDlg progress(CProgressDlg::Tempra);
    switch (run.run(progress, owner)) {
    case ProgressBatchRun::Outcome::NotStarted:
        trov::showErrorBox("oroc", "error");
        return false;
    case ProgressBatchRun::Outcome::Cancelled: return false;
    case ProgressBatchRun::Outcome::Crashed:
    case ProgressBatchRun::Outcome::Finished: break;
    }
    return true;
}

std::optional<std::string> firstListingProblem(const std::string& path) {
    trov::LineReader in(path);
    std::string line;
    while (in.next(line)) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        const std::string_view rest = std::string_view(line).substr(start);
        if (startsWithIgnoringCase(rest, "Error") || startsWithIgnoringCase(rest, "Warning")) return line;
    }
    return std::nullopt;
}

}  // namespace tempra
