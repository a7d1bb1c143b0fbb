// Extracting the selected soil files into the destination (PedexModel).

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/config/session/ZipArchive.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "soiltools/pedex/PedexModel.h"
#include "soiltools/pedex/PedexStates.h"

namespace pedex {

namespace fs = std::filesystem;

namespace {

constexpr int kExtractPollMs = 100;

// A failed file's line of the failure box: its name, and why when known.
std::string failedEntry(const std::string& name, const std::string& why) {
    return why.empty() ? name : name + " (" + why + ")";
}

// Copies each file over its target as one batch of safe writes: every target
// is whole after a kill, a full disk or a power cut, whatever file system the
// sources are on, and the batch waits for the disk once for all of them. The
// sources that took their place are removed; the others are added to the
// failures with the reason. Returns how many took their place.
int moveAll(const std::vector<PendingMove>& moves, std::vector<std::string>& failures) {
    std::vector<std::string> why(moves.size());
    {
        trov::SafeWriteBatch batch;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            std::error_code ec;
            fs::create_directories(fs::path(moves[i].to).parent_path(), ec);
            if (!trov::copyFileSafely(moves[i].from, moves[i].to, &why[i]) && why[i].empty())
                why[i] = "Could not copy " + moves[i].from;
        }
        if (!batch.finish())
            for (std::size_t i = 0; i < moves.size(); ++i)
                if (why[i].empty()) why[i] = batch.failure().empty() ? batch.failureOf(moves[i].to) : batch.failure();
    }
    int moved = 0;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!why[i].empty()) {
            failures.push_back(failedEntry(moves[i].name, why[i]));
            continue;
        }
        std::error_code ec;
        fs::remove(moves[i].from, ec);
        ++moved;
    }
    return moved;
}

// A folder of its own inside the destination for one ZIP extraction, removed afterwards.
struct StagingFolder {
    fs::path path;
    explicit StagingFolder(const fs::path& destination)
        : path(destination / (".pedex-" + std::to_string(::getpid()))) {
        std::error_code ec;
        fs::remove_all(path, ec);
        fs::create_directories(path, ec);
    }
    ~StagingFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;
};

std::string joinedNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += "\n\t" + n;
    return text;
}

std::string keptFilesText(int count) {
    if (count == 1) return "1 of the selected files is in the destination already and was left as it was:";
    return trov::strprintf("%d of the selected files are in the destination already and were left as they were:",
                           count);
}

}  // namespace

bool PedexModel::makeDestination() {
    std::error_code ec;
    if (!fs::exists(destination, ec)) {
        if (!trov::askYesNo("Warning", "Destination directory doesn't exist.\nDo you want to create it?\n"))
            return false;
        // Every missing folder of the path, from the top down.
        fs::path made;
        for (const auto& part : fs::path(destination)) {
            made /= part;
            if (fs::is_directory(made, ec)) continue;
            if (!fs::create_directory(made, ec) && !fs::is_directory(made, ec)) {
                trov::showErrorBox(made.string(), "\nCan't create destination directory.");
                return false;
            }
        }
    }
    if (!fs::is_directory(destination, ec) || ::access(destination.c_str(), W_OK | X_OK) != 0) {
        trov::showErrorBox("Warning", "\nCan't work in destination directory.");
        return false;
    }
    return true;
}

bool PedexModel::mayReplace(const std::string& entry) {
    const fs::path target = fs::path(destination) / trov::normalizeSeparators(entry);
    std::error_code ec;
    if (!fs::exists(target, ec)) return true;
    return trov::askYesNo(target.string(),
                          trov::strprintf("The soil file %s already exists. \n\nDo you want to overwrite with the "
                                          "soil file from the archive?",
                                          entry.c_str()));
}

PedexModel::Unpacked PedexModel::queueUnpacked(const std::string& unpackedIn, const std::string& fileName,
                                               std::vector<PendingMove>& moves) const {
    const fs::path from = fs::path(unpackedIn) / fileName;
    const fs::path to = fs::path(destination) / fileName;
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) return Unpacked::Missing;
    // A file of the destination, in whatever letter case, stays as it was; the new copy goes with its staging folder.
    if (trov::findFileIgnoringCase(to)) return Unpacked::KeptThere;
    moves.push_back({fileName, from.string(), to.string()});
    return Unpacked::Queued;
}

int PedexModel::extractZip(PedexProgress& progress, std::vector<std::string>& failures) {
    // The archive listed is the one extracted from.
    ZipArchive zip(zipLibraries_);
    // An archive that does not open fails each selected file, as the box then lists.
    const bool opened = zip.open(trov::joinPath(source, archives_.front()));
    const StagingFolder staging(destination);
    std::vector<PendingMove> moves;
    for (const std::string& entry : selection_) {
        if (!staysInFolder(entry)) {
            failures.push_back(entry);
        } else if (mayReplace(entry)) {
            const std::string relative = trov::normalizeSeparators(entry);
            if (opened && zip.extract(entry, staging.path.string()))
                moves.push_back(
                    {entry, (staging.path / relative).string(), (fs::path(destination) / relative).string()});
            else
                failures.push_back(entry);
        }
        progress.step();
    }
    (void)zip.close();
    const int extracted = moveAll(moves, failures);
    statusLine = trov::strprintf("%3d file extracted successfully", extracted);
    return extracted;
}

std::vector<LhaRunnerCommand> PedexModel::extractCommands(const std::string& into,
                                                          const std::vector<std::string>& files) const {
    std::vector<LhaRunnerCommand> commands;
    for (const std::string& archive : archives_) {
        LhaRunnerCommand c{{"-xfqw=" + into, archive}, {}};
        c.arguments.insert(c.arguments.end(), files.begin(), files.end());
        commands.push_back(std::move(c));
    }
    return commands;
}

// False when the archiver could not be started or the user cancelled (both reported).
bool PedexModel::extractLzh(PedexProgress& progress, int& moved, std::vector<std::string>& failures,
                            std::vector<std::string>& kept) {
    LhaRunner runner(scratchFolder());
    // The archiver unpacks into a folder of its own in the work folder: it never
    // overwrites a file there, and what is not moved goes with the folder.
    const StagingFolder staging(workFolder_);
    const std::string unpacked = staging.path.string();
    const auto poll = [&](int ms) {
        if (progress.checkCancel()) return false;
        progress.pause(ms);
        return true;
    };
    const auto stopped = [&](LhaRunner::Result result, const std::string& file) {
        if (result == LhaRunner::Result::Finished) return false;
        progress.close();
        if (result == LhaRunner::Result::NotStarted) {
            trov::showErrorBox("Error", "Error occurs when extracting file \n\t" + trov::joinPath(source, file) + "\n");
            resetFileList(kError);
        } else {
            trov::showErrorBox("Warning", "Operation has been canceled!");
        }
        return true;
    };
    // The list shows names lower-cased; the archiver is asked for them as the archive spells them.
    const auto spellings = archiveSpellings(listingFile());
    std::vector<std::string> files;
    for (const std::string& entry : selection_) {
        const auto spelt = spellings.find(entry + ".sol");
        files.push_back(spelt == spellings.end() ? entry + ".sol" : spelt->second);
    }

    if (allSelected) {
        // Every selected file in one run, then moved one by one.
        const auto result = runner.run(extractCommands(unpacked, files), source, kExtractPollMs, [&](int ms) {
            const bool go = poll(ms);
            if (go) progress.step();
            return go;
        });
        if (stopped(result, files.front())) return false;
        progress.setRange(0, static_cast<int>(files.size()));
        progress.setPos(0);
        progress.setMode(PedexProgress::Extracting);
        progress.setDone(0);
    }
    // The files taken out so far go to the destination together, also when a later run is stopped.
    std::vector<PendingMove> moves;
    const auto moveQueued = [&] { moved = moveAll(moves, failures); };
    for (const std::string& file : files) {
        if (!allSelected && stopped(runner.run(extractCommands(unpacked, {file}), source, kExtractPollMs, poll), file)) {
            moveQueued();
            return false;
        }
        switch (queueUnpacked(unpacked, file, moves)) {
            case Unpacked::Queued: break;
            case Unpacked::KeptThere: kept.push_back(file); break;
            case Unpacked::Missing: failures.push_back(file); break;
        }
        progress.step();
    }
    moveQueued();
    statusLine = allSelected && failures.empty() && kept.empty()
                     ? "All files extracted successfully"
                     : trov::strprintf("%3d file extracted successfully", moved);
    return true;
}

bool PedexModel::extract(const std::vector<int>& selectedRows, PedexProgress& progress) {
    if (selectedRows.size() >= static_cast<std::size_t>(kMaxSelection)) {
        trov::showErrorBox("error", trov::strprintf("Too many files seleced.\nThe max num is %d", kMaxSelection));
        return false;
    }
    std::vector<int> rows = selectedRows;
    std::sort(rows.begin(), rows.end());
    selection_.clear();
    for (const int r : rows)
        if (r >= 0 && r < static_cast<int>(entries_.size()) && !entries_[static_cast<std::size_t>(r)].starts_with("("))
            selection_.push_back(entries_[static_cast<std::size_t>(r)]);
    if (selection_.empty()) {
        trov::showErrorBox("Warning", "No file selected.\n");
        return false;
    }
    if (!makeDestination()) return false;

    statusLine = "Extracting...";
    progress.open(PedexProgress::Extracting, allSelected ? 100 : static_cast<int>(selection_.size()), 0, 1);
    if (allSelected) progress.setMode(PedexProgress::Preparing);
    std::vector<std::string> failures, kept;
    int counted = 0;
    if (zip_)
        counted = extractZip(progress, failures);
    else if (!extractLzh(progress, counted, failures, kept))
        return false;
    progress.close();

    if (!kept.empty())
        trov::showInfoBox("Extract Soil Data File", keptFilesText(static_cast<int>(kept.size())) + joinedNames(kept));
    if (!failures.empty())
        trov::showErrorBox("Warning", trov::strprintf("%d of the selected files could not be extracted:",
                                                      static_cast<int>(failures.size())) +
                                          joinedNames(failures));
    return counted > 0 && trov::askYesNo("Success", "\nFiles are extracted successfully. Do you want to exit?\n");
}

}  // namespace pedex
