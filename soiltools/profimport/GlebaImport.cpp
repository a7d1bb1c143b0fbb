/*
 * Converts the selected tree item into soil files, through one GlebaSoilWriter that is kept
 * between conversions. A childless item goes through convertComponent, which reports in boxes and
 * may leave the dialog open. Any other item goes through convertBatch: processTree walks its
 * components, writeLogEntry turns each result into log text, and the files are then completed
 * together. Since the writer collects notes and counts, these are cleared before the work they are
 * meant to describe.
 */
#include "soiltools/profimport/GlebaImport.h"

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/core/SafeFiles.h"

namespace soiltools {

namespace {

constexpr const char* kNoData = "Could not get data for selected item";

const std::string& parentText(const GlebaItem* item) {
    static const std::string none;
    return item ? item->text : none;
}

// Counts childless items at any depth, the same ones processTree converts, so the progress total
// agrees with the last count reported. A survey area with map units of 3 and 2 components gives 5.
int componentCount(const GlebaItem& item) {
    int count = 0;
    for (const GlebaItem& child : item.children) count += child.children.empty() ? 1 : componentCount(child);
    return count;
}

// The progress window is told the batch ended however the walk is left.
class ProgressScope {
public:
    // A null progress is allowed and makes both ends do nothing.
    ProgressScope(BatchProgress* progress, int total) : progress_(progress) {
        if (progress_) progress_->start(total);
    }
    ~ProgressScope() {
        if (progress_) progress_->finish();
    }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    BatchProgress* progress_;
};

}  // namespace

// soilFolder is copied into soilFolder_ before it is moved into writer_. Members are initialised
// in the order of their declaration, so declaring writer_ ahead of soilFolder_ would leave the log
// path without its folder.
GlebaImport::GlebaImport(SoilDatabase& database, const GlebaKeys& keys, std::string soilFolder, Viewer viewer,
                         std::string stamp)
    : keys_(keys), soilFolder_(soilFolder), viewer_(std::move(viewer)),
      writer_(database, std::move(soilFolder), std::move(stamp)) {}

std::string GlebaImport::logPath() const { return trov::joinPath(soilFolder_, "glebaimport.txt"); }

GlebaImport::Outcome GlebaImport::convert(const GlebaItem& selected) {
    writer_.clearNotes();
    writer_.forgetFolders();
    return selected.children.empty() ? convertComponent(selected) : convertBatch(selected);
}

// Expects a component at the third level: its parent is the map unit and the next one up the
// survey area. A level that is absent is passed as empty text.
bool GlebaImport::writeItem(const GlebaItem& item, const std::string& key) {
    const GlebaItem* mapUnit = item.parent;
    const GlebaItem* area = mapUnit ? mapUnit->parent : nullptr;
    return writer_.writeSoilFile(item.text, parentText(area), parentText(mapUnit), key);
}

// Just one path closes the dialog: a file written without notes, followed by "No" to making more.
// A missing key, a failed write or notes to read keep it open.
GlebaImport::Outcome GlebaImport::convertComponent(const GlebaItem& item) {
    writer_.setSingleComponent(true);
    const auto key = keys_.key(item.keyIndex);
    if (!key) {
        trov::showErrorBox("Error", kNoData);
        return Outcome::KeepOpen;
    }
    if (!writeItem(item, *key)) return Outcome::KeepOpen;
    if (writer_.noteCount() > 0) {
        trov::showInfoBox("Finished", writer_.notes());
        return Outcome::KeepOpen;
    }
    return trov::askYesNo("Finished", "Trov Soil File Created\n\nCreate more soil files?") ? Outcome::KeepOpen
                                                                                         : Outcome::Close;
}

std::string GlebaImport::writeLogEntry(const GlebaItem& item) {
    // Without this, the notes of the component before would be logged again under this one.
    writer_.clearNotes();
    const auto key = keys_.key(item.keyIndex);
    if (!key) {
        trov::showErrorBox("Error", kNoData);
        return {};
    }
    const std::string& mapUnit = parentText(item.parent);
    std::string entry;
    if (!writeItem(item, *key))
        entry = trov::strprintf("%s - %s Could not get any soil data.\n", mapUnit.c_str(), item.text.c_str());
    else if (writer_.noteCount() == 0)
        entry = trov::strprintf("%s - %s Trov Soil File Created. \n", mapUnit.c_str(), item.text.c_str());
    else
        entry = trov::strprintf("%s - %s TROV soil File Information \n%s\n", mapUnit.c_str(), item.text.c_str(),
                                writer_.notes().c_str());
    return entry + std::string(68, '-') + "\n";
}

// Walks depth first. done is shared by reference through the recursion, so the count runs on from
// one map unit to the next. A false from advance ends every level at once, with the log so far
// kept.
bool GlebaImport::processTree(const GlebaItem& item, std::string& log, int& done) {
    for (const GlebaItem& child : item.children) {
        if (!child.children.empty()) {
            if (!processTree(child, log, done)) return false;
            continue;
        }
        log += writeLogEntry(child);
        if (progress_ && !progress_->advance(++done)) return false;
    }
    return true;
}

int GlebaImport::logFailedFiles(const trov::SafeWriteBatch& batch, std::string& log) {
    int failed = 0;
    for (const std::string& file : writer_.filesWritten()) {
        // A failure of the batch as a whole applies to each file written; otherwise a file counts
        // as failed if it has a reason of its own. With 10 files created and 2 such reasons,
        // convertBatch reports 8.
        const std::string why = batch.failure().empty() ? batch.failureOf(file) : batch.failure();
        if (why.empty()) continue;
        log += file + " Could not create soil file: " + why + "\n" + std::string(68, '-') + "\n";
        ++failed;
    }
    trov::showErrorBox("Could not create soil file", batch.failuresText());
    return failed;
}

GlebaImport::Outcome GlebaImport::convertBatch(const GlebaItem& item) {
    writer_.setSingleComponent(false);
    writer_.resetFilesCreated();
    std::string log;
    int created = 0;
    {
        // The soil files wait for the disk once, at the end: each is whole or absent till then.
        trov::SafeWriteBatch batch;
        {
            // This scope ends before batch.finish() and the boxes that follow, so the progress
            // window is gone by the time the user has to answer one.
            const ProgressScope progress(progress_, componentCount(item));
            int done = 0;
            // A cancelled batch logs the components it converted and ends as a whole one does.
            (void)processTree(item, log, done);
        }
        created = writer_.filesCreated();
        if (!batch.finish()) created -= logFailedFiles(batch, log);
    }
    // The log is written after the batch is finished, so that it includes the entries
    // logFailedFiles adds.
    const std::string path = logPath();
    if (!trov::writeFileSafely(path, log)) trov::showErrorBox("Error", "Could not write the import log " + path);

    if (trov::askYesNo(trov::strprintf("Finished, %d soil files created", created),
                       "Do you want to view details of the GLEBA import to TROV files?")) {
        if (viewer_) viewer_(path);
        trov::showInfoBox("Finished", trov::strprintf("Finished, %d soil files created", created));
    } else {
        trov::showInfoBox("Finished", trov::strprintf("See the file `%s` for any error messages\n\n%d TROV soil files created.",
                                                      path.c_str(), created));
    }
    // A batch closes the dialog whatever the answer, and also when it was cancelled or some files
    // failed.
    return Outcome::Close;
}

}  // namespace soiltools
