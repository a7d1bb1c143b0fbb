/*
 * Builds the Copy Results text from cell callbacks and keeps the alternate seepage switch as a
 * file in the runs folder. The text is put together from the summary, the soils and the
 * managements in that order and then cut to the clipboard limit. For the switch, only the file's
 * existence is tested, so reading and setting it both go through seepageSwitchPath.
 */
#include "desktop/hillslope/commands/ViewCommandTexts.h"

#include <filesystem>
#include <system_error>

#include "platform/core/Files.h"

namespace view_command {

namespace {

constexpr int kSummaryRows = 4;
constexpr int kSummaryColumns = 3;
constexpr int kSectionRows = 10;
constexpr int kFirstSectionColumn = 2;
constexpr int kLastSectionColumn = 8;

// The closing empty line is added even when the first row has no name, so an empty grid still
// leaves its place in the text.
void appendSectionBlock(std::string& text, const CellText& cell) {
    for (int row = 1; row <= kSectionRows; ++row) {
        if (cell(row, kFirstSectionColumn).empty()) break;
        for (int column = kFirstSectionColumn; column <= kLastSectionColumn; ++column) text += cell(row, column) + "\t";
        text += "\n";
    }
    text += "\n";
}

}  // namespace

std::string copyResultsText(const CellText& summary, const CellText& soils, const CellText& managements) {
    std::string text;
    for (int row = 1; row <= kSummaryRows; ++row) {
        for (int column = 0; column < kSummaryColumns; ++column) text += summary(row, column) + "\t\t";
        text += "\n";
    }
    text += "\n";
    appendSectionBlock(text, soils);
    appendSectionBlock(text, managements);
    // Leaves room for the terminator: with a limit of 2048, a text of 2047 bytes stays whole and
    // one of 2048 or more is cut to 2047.
    if (text.size() >= kCopyResultsLimit) text.resize(kCopyResultsLimit - 1);
    return text;
}

std::string seepageSwitchPath(const std::string& runsDir) { return trov::joinPath(runsDir, "trov_ui.txt"); }

bool alternateSeepageOn(const std::string& runsDir) {
    // The error_code overload keeps a file system error from throwing; exists() then returns
    // false, which reads as the default code.
    std::error_code error;
    return std::filesystem::exists(seepageSwitchPath(runsDir), error);
}

const char* seepageQuestion(bool alternateOn) {
    return alternateOn ? "The alternate hourly seepage code contributed by a university research group is in use "
                         "for the model runs.\n\nSwitch back to the default daily seepage code?"
                       : "The default daily seepage code is in use for the model runs.\n\n"
                         "Switch to the alternate hourly seepage code? The alternate code needs soil files in the "
                         "advanced soil file format; see the example soil file \"example778.sol\".";
}

bool setAlternateSeepage(const std::string& runsDir, bool on) {
    const std::string path = seepageSwitchPath(runsDir);
    if (!on) {
        std::error_code error;
        // Removing a file that is not there sets no error, so switching off twice still returns
        // true.
        std::filesystem::remove(path, error);
        return !error;
    }
    return trov::writeFileSafely(path, "The alternate hourly seepage algorithm is now used for the model runs.\n");
}

}  // namespace view_command
