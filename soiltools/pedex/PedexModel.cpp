/*
 * Keeps the dialog's texts, the list and the destination folder in step as the user picks a state,
 * edits the source or selects rows. chooseState points the destination at the state's subfolder
 * before it lists the files; resetFileList takes that subfolder off again and leaves one message
 * line. The listing code fills the list through setEntries and then calls updateCounts.
 */
#include "soiltools/pedex/PedexModel.h"

#include <algorithm>

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "soiltools/pedex/PedexStates.h"

namespace pedex {

PedexModel::PedexModel(std::string sourceFolder, std::string destinationFolder, std::string workFolder)
    : destination(std::move(destinationFolder)), source(std::move(sourceFolder)), workFolder_(std::move(workFolder)) {}

std::string PedexModel::listingFile() const { return trov::joinPath(scratchFolder(), "filelist.tmp"); }

void PedexModel::resetFileList(const std::string& message) {
    // Done while stateText still names the state: with a state starting "IA", "/soils/IA/" loses
    // its slash, the last part "IA" matches and "/soils" remains. Another folder loses no more
    // than a trailing slash.
    if (destination.size() > 2 && stateText.size() > 2) {
        if (destination.back() == '/') destination.pop_back();
        const auto slash = destination.find_last_of('/');
        const std::string last = slash == std::string::npos ? destination : destination.substr(slash + 1);
        if (last.size() == 2 && sameText(last, stateText.substr(0, 2)) && slash != std::string::npos)
            destination.erase(slash);
    }
    stateText = kNoState;
    archives_.clear();
    selection_.clear();
    statusLine.clear();
    listedCountText = "Total 0 file could be selected.";
    selectedCountText = "0 files have been selected.";
    // The leading "(" of the messages is what listsFiles and extract go by to tell this line from
    // a file.
    entries_ = {message};
    longest_ = message.size();
}

void PedexModel::chooseState(const std::string& newStateText, PedexProgress& progress) {
    const std::string previous = stateText;
    if (sameText(newStateText, previous)) return;
    // From "IA" to "MN", "/soils/IA" first loses three characters, the slash and two letters, and
    // then becomes "/soils/MN"; otherwise the subfolders would nest.
    if (destination.size() > 2 && previous.size() > 2 && destination.ends_with("/" + previous.substr(0, 2)))
        destination.erase(destination.size() - 3);
    selectAllText = "Select All";
    allSelected = false;
    statusLine.clear();
    stateText = newStateText;
    if (!destination.ends_with('/')) destination += '/';
    destination += stateText.substr(0, 2);
    listStateFiles(progress);
}

void PedexModel::sourceEdited(const std::string& text) {
    if (sameText(text, source)) return;
    source = text;
    // The archives were found in the old folder, so the state must be chosen again.
    resetFileList(kSelectState);
}

void PedexModel::setEntries(std::vector<std::string> entries) {
    // The list box sorts its entries, without regard to case.
    std::stable_sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            // tolower is undefined for negative values other than EOF, which a plain char above
            // 127 may become; hence the casts.
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    });
    entries_ = std::move(entries);
    longest_ = 0;
    for (const std::string& e : entries_) longest_ = std::max(longest_, e.size());
}

void PedexModel::updateCounts() {
    listedCountText = trov::strprintf("%d files could be selected.", static_cast<int>(entries_.size()));
    selectedCountText = "0 files have been selected.";
}

void PedexModel::selectionChanged(int n) {
    // The same limit as in extract: 4999 rows pass, 5000 don't, and the count text then stays as
    // it was.
    if (n >= kMaxSelection) {
        trov::showErrorBox("error", trov::strprintf("Too many files seleced.\nThe max num is %d", kMaxSelection));
        return;
    }
    if (n == 1) {
        if (selectAllText == "DeSelect All") {
            selectAllText = "Select All";
            allSelected = false;
        }
        // The one row may be the message line, which counts as no file.
        if (!listsFiles()) n = 0;
    }
    selectedCountText = trov::strprintf(n >= 2 ? "%d files have been selected." : "%d file has been selected.", n);
}

PedexModel::SelectAll PedexModel::selectAll() {
    if (!listsFiles()) return SelectAll::Nothing;
    if (selectAllText == "Select All") {
        // True just when files of all kinds are listed: extractLzh then unpacks the whole
        // selection in one run rather than file by file.
        allSelected = fileKind == AllFiles;
        selectAllText = "DeSelect All";
        return SelectAll::SelectEvery;
    }
    allSelected = false;
    selectAllText = "Select All";
    return SelectAll::DeselectEvery;
}

}  // namespace pedex
