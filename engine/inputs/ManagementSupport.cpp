/*
 * Answers questions about the management version and event types, and words names and errors for
 * the user. The functions keep no state of their own. Those that read the global configuration
 * also work without one, falling back to an empty contact or the built-in type name.
 */
#include "engine/inputs/ManagementSupport.h"

#include <vector>

#include "engine/config/session/Configuration.h"
#include "engine/config/records/IniDB.h"
#include "engine/config/records/ManagementVersion.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/RotationEvent.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

bool laterManagementVersion() { return managementVersionCode() != kManagementVersion984; }

bool namesPlantRecord(int eventType) { return referencedDatabase(eventType, true) == "CropDef"; }

std::string supportContact() {
    if (!gConfiguration) return {};
    return gConfiguration->getUrl("trov-support").value_or("");
}

std::string croplandOperationName(int type) {
    // This check also guards the index into kCropEventNames below, which is reached when the
    // configured list is too short or its entry is empty.
    if (type < 0 || type >= crop_event::kCount) return "Unknown";
    if (gConfiguration) {
        std::vector<std::string> cropland, rangeland;
        gConfiguration->getOperationTypeNames(cropland, rangeland);
        if (static_cast<size_t>(type) < cropland.size() && !cropland[static_cast<size_t>(type)].empty())
            return cropland[static_cast<size_t>(type)];
    }
    return std::string(kCropEventNames[static_cast<size_t>(type)]);
}

// The record shows its kind as a name, or as the number for a code it has no name for.
void refuseManagement(std::string_view name, std::string_view what) {
    // Copied because a string_view need not end in a NUL, which %s relies on; the other text is
    // passed with its length instead.
    const std::string text(name);
    trov::showErrorBox("Error in management",
                       trov::strprintf("Error in management %s, %.*s.\n\nSimulation will not run correctly.",
                                       text.c_str(), static_cast<int>(what.size()), what.data()));
}
