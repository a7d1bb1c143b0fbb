// The rotation file writer.

#include <algorithm>
#include <optional>
#include <string>

#include "engine/config/records/ManagementVersion.h"
#include "engine/config/records/ShareUnit.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/databases/Database.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Rotation.h"
#include "engine/config/text/Timestamp.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace {

std::string keyOf(const rotationEvent& event) { return event.getRecordKey().value_or(std::string()); }

// "\t<database>.<key>\t{}": a reference the program gives no kind, written as it was read.
std::string asReadReference(const rotationEvent& event) {
    const std::string database =
        event.getDatabase() ? event.getDatabase()->getName() : event.getReferenceDatabaseName();
    return trov::strprintf("\t%s.%s\t{}\n", database.c_str(), keyOf(event).c_str());
}

// What follows the date and type name of a cropland event; none for the types a
// line cannot carry (the initial conditions and unknown names).
std::optional<std::string> croplandContinuation(const rotationEvent& event) {
    using namespace crop_event;
    const std::string key = keyOf(event);
    const char* k = key.c_str();
    switch (event.getType()) {
        case Tillage:
            if (event.getInt(1) > 0)
                return trov::strprintf("\tOpCropDef.%s\t{%f, %d, %d}\n", k, static_cast<double>(event.getFloat(0)),
                                       event.getInt(0), event.getInt(1));
            return trov::strprintf("\tOpCropDef.%s\t{%f, %d}\n", k, static_cast<double>(event.getFloat(0)),
                                   event.getInt(0));
        case PlantAnnual:
        case CutPerennialLeave:
        case CutAnnual:
        case CutAnnualLeave:
        case GrazePerennial:
            return trov::strprintf("\tCropDef.%s\t {%f}\n", k, static_cast<double>(event.getFloat(0)));
        case PlantPerennial:
            return trov::strprintf("\tCropDef.%s\t {%f,%d}\n", k, static_cast<double>(event.getFloat(0)),
                                   event.getInt(0));
        case HarvestAnnual:
        case CutPerennial:
        case KillPerennial:
            return trov::strprintf("\tCropDef.%s\t{}\n", k);
        case ResidueAddition:
        case ResidueRemoval:
            return trov::strprintf("\tResidueDef.%s\t{}\n", k);
        case StartContour:
        case StopContour:
            return trov::strprintf("\tContourDef.%s\t{}\n", k);
        case StartIrrigation:
            if (event.getInt(0) > 0 || event.getInt(1) > 0)
                return trov::strprintf("\tIrrDef.%s\t{%d, %d}\n", k, event.getInt(0), event.getInt(1));
            return trov::strprintf("\tIrrDef.%s\t{}\n", k);
        case StopIrrigation:
            return trov::strprintf("\tIrrDef.%s\t{}\n", k);
        case StartGrazing:
        case StopGrazing:
            return trov::strprintf("\tGrazeDef.%s\t{}\n", k);
        case HerbicideApp:
        case Silage:
        case NoOp:
            return std::string("\t\t\t{}\n");
        case Burning:
            return trov::strprintf("\t\t\t{%f, %f}\n", static_cast<double>(event.getFloat(0)),
                                   static_cast<double>(event.getFloat(1)));
        case Shredding:
            return trov::strprintf("\t\t\t{%f}\n", static_cast<double>(event.getFloat(0)));
        case Irrigate:
            return trov::strprintf("\tDailyIrrDef.%s\t{}\n", k);
        case ResidueRemovalFrac:
            return trov::strprintf("\tResidueDef.%s\t{%f %f}\n", k, static_cast<double>(event.getFloat(0)),
                                   static_cast<double>(event.getFloat(1)));
        case StartGrazingAmounts: {
            // The grazed share follows the reference; files without one read as 0.
            std::string line = asReadReference(event);
            if (event.getFloat(0) != 0.0f)
                line.replace(line.size() - 3, 3, trov::strprintf("{%f}\n", static_cast<double>(event.getFloat(0))));
            return line;
        }
        default:
            return std::nullopt;
    }
}

std::optional<std::string> rangelandContinuation(const rotationEvent& event) {
    const char* database = nullptr;
    switch (event.getType()) {
        case range_event::Plant: database = "RangeDef"; break;
        case range_event::StartGrazing:
        case range_event::StopGrazing: database = "GrazeDef"; break;
        case range_event::HerbicideApp:
        case range_event::Burning: database = "ResidueDef"; break;
        default: return std::nullopt;
    }
    return trov::strprintf("\t%s.%s\t{}\n", database, keyOf(event).c_str());
}

std::string eventLine(const rotationEvent& event, bool cropland) {
    std::optional<std::string> rest = cropland ? croplandContinuation(event) : rangelandContinuation(event);
    if (!rest) return {};
    const std::string_view name = cropland ? kCropEventNames[static_cast<size_t>(event.getType())]
                                           : kRangeEventNames[static_cast<size_t>(event.getType())];
    return trov::strprintf("%d  %d  %d  %d %.*s", event.getMonth(), event.getDay(), event.getYear(),
                           event.getSeason(), static_cast<int>(name.size()), name.data()) +
           *rest;
}

std::string managementVersionText() { return gConfiguration ? gConfiguration->getManagementVersion() : "98.4"; }

}  // namespace

std::string rotation::getVersionText() const { return managementVersionText(); }

bool rotation::writesVersion984() const { return managementVersionCode() == kManagementVersion984; }

bool rotation::write(const std::string& path, int first, int last, std::string* why) {
    std::string text;
    text += trov::strprintf("#\n# TROV rotation saved on: %s\n#\n", formatTimestamp().c_str());
    text += share_unit::editorHeaderLine(trov::buildDateText()) + "#\n";
    text += trov::strprintf("Version = %s\n", getVersionText().c_str());
    text += trov::strprintf("Name = %s\n", name_.c_str());
    text += "Description {\n}\n";
    text += trov::strprintf("Color = %d %d %d\n", red_, green_, blue_);
    text += trov::strprintf("LandUse = %d\n", landUse_);
    const std::string initialKey = keyOf(*initial_);
    if (isCropland()) {
        text += trov::strprintf("InitialConditions = IniCropDef.%s {%f, %d}\n\n", initialKey.c_str(),
                                static_cast<double>(initial_->getFloat(0)), initial_->getInt(0));
        if (drainageKey_ && *drainageKey_ != "None")
            text += trov::strprintf("Drainage {\n    0 DrainDef.%s\n}\n", drainageKey_->c_str());
    } else {
        text += trov::strprintf("InitialConditions = IniRangeDef.%s\n\n", initialKey.c_str());
    }
    text += "Operations {\n";
    const int count = countEvents();
    for (int i = std::max(first, 0); i <= last && i < count; ++i)
        text += eventLine(*events_[static_cast<size_t>(i)], isCropland());
    text += "}\n";
    // The rotation takes the new path only once its file is there, so that
    // after a failed Save As the next Save still goes to the old file.
    if (!trov::writeFileSafely(path, text, why)) return false;
    path_ = path;
    return true;
}

bool rotation::save(std::string* why) { return write(path_, 0, kMaxSavedEvents - 1, why); }
