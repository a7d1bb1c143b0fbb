#pragma once
// What the import dialog's "Create TROV Soil Files" does with the selected
// item: a component is converted on its own and the user may go on; a survey
// area or map unit is converted as a batch with a log in the soil folder.

#include <functional>
#include <string>

#include "soiltools/profimport/BatchProgress.h"
#include "soiltools/profimport/GlebaSoilWriter.h"
#include "soiltools/profimport/GlebaTree.h"

namespace trov {
class SafeWriteBatch;
}

namespace soiltools {

class GlebaImport {
public:
    // Opens a text file for the user (the log).
    using Viewer = std::function<void(const std::string& path)>;

    GlebaImport(SoilDatabase& database, const GlebaKeys& keys, std::string soilFolder, Viewer viewer,
                std::string stamp = GlebaSoilWriter::buildStamp());

    enum class Outcome { KeepOpen, Close };
    Outcome convert(const GlebaItem& selected);

    std::string logPath() const;
    GlebaSoilWriter& writer() { return writer_; }
    // The window a batch reports to (borrowed); none: a batch runs without one.
    void setProgress(BatchProgress* progress) { progress_ = progress; }

private:
    Outcome convertComponent(const GlebaItem& item);
    Outcome convertBatch(const GlebaItem& item);
    // Converts one item of a batch; the log line, or nothing when the item has no key.
    std::string writeLogEntry(const GlebaItem& item);
    [[nodiscard]] bool writeItem(const GlebaItem& item, const std::string& key);
    // Converts the components below the item in tree order; false when the user cancelled.
    bool processTree(const GlebaItem& item, std::string& log, int& done);
    // Logs the batch's soil files that did not take their place and tells the
    // user why; returns how many.
    int logFailedFiles(const trov::SafeWriteBatch& batch, std::string& log);

    const GlebaKeys& keys_;
    std::string soilFolder_;
    Viewer viewer_;
    GlebaSoilWriter writer_;
    BatchProgress* progress_ = nullptr;
};

}  // namespace soiltools
