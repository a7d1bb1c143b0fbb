/*
 * Fills the slope and climate combos from their folders and selects the project's current file.
 * Both fills empty and reload the combo first, then pass the same folder to selectProjectFile,
 * which looks the path up relative to it.
 */
#include "desktop/hillslope/inputs/InputFileCombos.h"

#include <optional>

#include "desktop/common/CMultiSubCombo.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/hillslope/ProjectPaths.h"

namespace hillslope_inputs {

namespace {

std::string withTrailingSeparator(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

void refill(CMultiSubCombo& combo, const std::string& folder, const char* pattern) {
    // Folder and pattern are set before fill(), which takes no arguments of its own.
    combo.freeItems();
    combo.clear();
    combo.setFolder(withTrailingSeparator(folder));
    combo.setPattern(pattern);
    combo.fill();
}

}  // namespace

int selectProjectFile(CMultiSubCombo& combo, const std::string& folder, const std::string& path,
                      bool outsideSelectsFirst) {
    const std::optional<std::string> sub = DatabaseManager::subdirUnder(folder, path);
    // Row 0 stands in for an outside file; an empty combo gets -1, no selection.
    if (!sub && outsideSelectsFirst) {
        combo.setCurrentIndex(combo.count() > 0 ? 0 : -1);
        return combo.currentIndex();
    }
    // A file outside the folder is looked up by its bare name here.
    return combo.selectFile(sub.value_or(std::string()) + pathBaseName(path));
}

void fillSlopeCombo(CMultiSubCombo& combo, const project& p) {
    const std::string& folder = gDirectories.getSlopesDir();
    refill(combo, folder, "*.slp");
    // A loaded profile's own path wins over the project's stored file name.
    selectProjectFile(combo, folder, p.profile() ? p.profile()->getPath() : p.profileFile(), false);
}

void fillClimateCombo(CMultiSubCombo& combo, const project& p) {
    const std::string& folder = gDirectories.climatesDir();
    refill(combo, folder, "*.cli");
    selectProjectFile(combo, folder, p.climateFile(), true);
}

}  // namespace hillslope_inputs
