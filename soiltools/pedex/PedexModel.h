#pragma once
// The main dialog's data and work, without widgets: the folders, the chosen
// state and its archives, the file list with its message lines, the counts and
// texts the dialog shows, listing a state's files and extracting the selected
// ones. Boxes and questions go through the reporting seam.

#include <string>
#include <vector>

#include "soiltools/pedex/LhaRunner.h"
#include "soiltools/pedex/PedexProgress.h"
#include "soiltools/pedex/SoilListing.h"

namespace pedex {

using LhaRunnerCommand = LhaRunner::Command;

inline constexpr const char* kSelectState = "( Please select a state first )";
inline constexpr const char* kNoArchive = "( No ZIP or LZH file in the source directory )";
inline constexpr const char* kNoInfo = "( No info about this state )";
inline constexpr const char* kError = "( Error )";
inline constexpr const char* kCanceled = "( Canceled )";
inline constexpr int kMaxSelection = 5000;

// An extracted file to take its place in the destination with the others.
struct PendingMove {
    std::string name;
    std::string from;
    std::string to;
};

class PedexModel {
public:
    PedexModel(std::string source, std::string destination, std::string workFolder);

    // The library names tried for ZIP archives; the program's folder first.
    void setZipLibraries(std::vector<std::string> names) { zipLibraries_ = std::move(names); }

    // --- fields the dialog shows and edits
    std::string stateText = "( None )";
    std::string destination;
    std::string source;
    int fileKind = AllFiles;
    std::string statusLine;
    std::string listedCountText = "Total 0 LZH file in this Directory.";
    std::string selectedCountText = "0 File has been selected.";
    std::string selectAllText = "Select All";
    bool allSelected = false;

    // The list entries, in the list's (sorted) order.
    const std::vector<std::string>& entries() const { return entries_; }
    const std::vector<std::string>& archiveList() const { return archives_; }
    const std::vector<std::string>& selection() const { return selection_; }
    bool isZip() const { return zip_; }
    bool listsFiles() const { return !entries_.empty() && !entries_.front().starts_with("("); }
    std::size_t longestEntry() const { return longest_; }
    const std::string& workFolder() const { return workFolder_; }
    // The batch and listing files go here rather than into the work folder (a user's soils folder).
    void setScratchFolder(std::string folder) { scratchFolder_ = std::move(folder); }
    const std::string& scratchFolder() const { return scratchFolder_.empty() ? workFolder_ : scratchFolder_; }
    std::string listingFile() const;

    // A message line as the list's only entry; the state box returns to "( None )".
    void resetFileList(const std::string& message);
    // The state box's choice; lists the state's files.
    void chooseState(const std::string& newStateText, PedexProgress& progress);
    void listStateFiles(PedexProgress& progress);
    // A radio button: lists the listing file's entries of that kind again.
    void filterFileList(int kind);
    // The source edit's text, once the user has finished typing.
    void sourceEdited(const std::string& text);

    // The list's selection changed: the count text (the button may fall back to "Select All").
    void selectionChanged(int selectedCount);
    // Select All / DeSelect All: what the list is to do; nothing when it holds no files.
    enum class SelectAll { Nothing, SelectEvery, DeselectEvery };
    SelectAll selectAll();

    // Extract with the rows selected in the list; true when the user chose to exit.
    bool extract(const std::vector<int>& selectedRows, PedexProgress& progress);

private:
    void setEntries(std::vector<std::string> entries);
    void updateCounts();
    void listZip();
    bool listLzh(PedexProgress& progress);
    int extractZip(PedexProgress& progress, std::vector<std::string>& failures);
    // kept: the files the destination has already, which stay as they are.
    bool extractLzh(PedexProgress& progress, int& moved, std::vector<std::string>& failures,
                    std::vector<std::string>& kept);
    // Queues a file the archiver unpacked into the folder for the destination,
    // unless the destination has a file of that name (in any letter case).
    enum class Unpacked { Queued, KeptThere, Missing };
    [[nodiscard]] Unpacked queueUnpacked(const std::string& unpackedIn, const std::string& fileName,
                                         std::vector<PendingMove>& moves) const;
    bool makeDestination();
    // Asks before replacing a file of the destination; false to skip the entry.
    bool mayReplace(const std::string& entry);
    std::vector<LhaRunnerCommand> extractCommands(const std::string& into, const std::vector<std::string>& files) const;

    std::string workFolder_;
    std::string scratchFolder_;
    std::vector<std::string> zipLibraries_;
    std::vector<std::string> entries_;
    std::vector<std::string> archives_;
    std::vector<std::string> selection_;
    std::size_t longest_ = 0;
    bool zip_ = false;
};

}  // namespace pedex
