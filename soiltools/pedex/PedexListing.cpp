// Listing a state's files and refiltering the listing (PedexModel).

#include <filesystem>

#include "engine/config/session/ZipArchive.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "soiltools/pedex/PedexModel.h"
#include "soiltools/pedex/PedexStates.h"
#include "soiltools/pedex/StateArchives.h"

namespace pedex {

namespace {

constexpr int kListingPollMs = 200;

std::string failedStartText(const std::string& folder, const std::string& name) {
    return "Error occurs when extracting file \n\t" + trov::joinPath(folder, name) + "\n";
}

}  // namespace

// Each way out leaves either the state's sorted entries or one message line in the list. A reset
// also clears the chosen state and its archives, so a failed listing leaves nothing to extract.
void PedexModel::listStateFiles(PedexProgress& progress) {
    zip_ = false;
    const std::string code = stateCode(stateText);
    archives_.clear();
    selection_.clear();
    if (code.empty()) return resetFileList(kSelectState);

    StateArchives found = findStateArchives(source, code);
    if (!found.folderHasArchives) {
        trov::showErrorBox("Error", "No Zip or LZH file in the source directory\n");
        return resetFileList(kNoArchive);
    }
    archives_ = std::move(found.archives);
    if (archives_.empty()) return resetFileList(kNoInfo);
    // Empties the file of the state listed before and shows that it can be written, ahead of
    // opening the progress window: the returns up to here have no window to close.
    if (!trov::writeFileSafely(listingFile(), "")) {
        trov::showErrorBox("Error", "can't open file filelist.tmp");
        return resetFileList(kError);
    }
    zip_ = found.zip;
    statusLine = "Extracting file info...";
    progress.open(PedexProgress::Listing, 10, 0, 1);
    if (zip_) {
        listZip();
    } else if (!listLzh(progress)) {
        // listLzh has already closed the window, shown its box and put its own message in the
        // list.
        return;
    }
    progress.close();
    statusLine.clear();
    // listZip returns nothing: when it fails it has shown its box and left entries_ empty, which
    // ends here as kNoInfo.
    if (entries_.empty()) return resetFileList(kNoInfo);
    updateCounts();
}

// Only the first of the state's ZIP archives is listed; its entries are shown as they are named.
void PedexModel::listZip() {
    entries_.clear();
    ZipArchive zip(zipLibraries_);
    const std::string archive = trov::joinPath(source, archives_.front());
    if (!zip.open(archive)) {
        trov::showErrorBox(archives_.front(), "Could not open zip file");
        return;
    }
    std::string lines;
    for (auto name = zip.firstEntry(); name; name = zip.nextEntry()) lines += *name + "\n";
    (void)zip.close();
    std::string why;
    if (!trov::writeFileSafely(listingFile(), lines, &why)) {
        trov::showErrorBox(archives_.front(), why);
        return;
    }
    std::vector<std::string> entries;
    trov::LineReader reader(listingFile());
    for (std::string line; reader.next(line);) entries.push_back(line);
    setEntries(std::move(entries));
}

// Runs the archiver once per archive, all output appended to one raw file, then cuts that down to
// names in the listing file and reads the entries of the chosen kind from there. On false the
// window is closed and the list holds a message.
bool PedexModel::listLzh(PedexProgress& progress) {
    LhaRunner runner(scratchFolder());
    const std::string raw = listingFile() + ".lha";
    std::string why;
    // Has to be empty at the start: each run appends, so lines left by an earlier listing would be
    // taken for this state's.
    if (!trov::writeFileSafely(raw, "", &why)) {
        progress.close();
        trov::showErrorBox("Error", why);
        resetFileList(kError);
        return false;
    }
    for (const std::string& archive : archives_) {
        const auto result = runner.run({{{"-lq", archive}, raw}}, source, kListingPollMs, [&](int ms) {
            // Cancel is looked at before each wait; false makes the runner end the archiver, and
            // the Cancelled branch below reports it.
            if (progress.checkCancel()) return false;
            progress.pause(ms);
            progress.step();
            return true;
        });
        if (result == LhaRunner::Result::NotStarted) {
            progress.close();
            trov::showErrorBox("Error", failedStartText(source, archive));
            resetFileList(kError);
            return false;
        }
        if (result == LhaRunner::Result::Cancelled) {
            progress.close();
            trov::showErrorBox("Warning", "Operation has been canceled!");
            resetFileList(kCanceled);
            return false;
        }
    }
    // The archiver names each entry last on its line; the listing file keeps the names.
    const bool listed = trov::writeFileSafely(listingFile(), listingLinesFromArchiver(trov::readWholeFile(raw).value_or("")), &why);
    std::error_code ec;
    // Removed before the outcome is tested, so that the raw file goes on both paths.
    std::filesystem::remove(raw, ec);
    if (!listed) {
        progress.close();
        trov::showErrorBox("Error", why);
        resetFileList(kError);
        return false;
    }
    // A listing that can't be read counts as an empty one here, which listStateFiles turns into
    // kNoInfo.
    setEntries(readListing(listingFile(), static_cast<FileKind>(fileKind)).value_or(std::vector<std::string>{}));
    return true;
}

void PedexModel::filterFileList(int kind) {
    fileKind = kind;
    // A ZIP list is not filtered by kind and stays as it is. The kind is stored all the same, as
    // selectAll and the next LZH listing read it.
    if (zip_ || stateText.find("None") != std::string::npos) return;
    if (kind != AllFiles && kind != CropLandFiles && kind != RangeLandFiles) {
        trov::showErrorBox("Error", "Radio buttons selection error!");
        return;
    }
    // allSelected stands for the state's whole list, which a narrower kind no longer shows.
    if (kind != AllFiles) allSelected = false;
    auto entries = readListing(listingFile(), static_cast<FileKind>(kind));
    // Without a listing the present entries stay, unlike in listLzh.
    if (!entries) return;
    setEntries(std::move(*entries));
    statusLine.clear();
    // The reset drops the state and its archives too, so after a kind without files the state has
    // to be chosen again.
    if (entries_.empty()) return resetFileList(kNoInfo);
    updateCounts();
}

}  // namespace pedex
