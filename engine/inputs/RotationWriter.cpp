// The rotation file writer.

#include <algorithm>
#include <optional>
#include <string>

#include "engine/config/records/ManagementVersion.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/databases/Database.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Rotation.h"
#include "engine/config/text/Timestamp.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace {

// An event without a record key still gets its line: the reference then ends at the dot after the
// database name.
std::string keyOf(const rotationEvent& event) { return event.getRecordKey().value_or(std::string()); }

// "\t<database>.<key>\t{}": a reference the program gives no kind, written as it was read.
std::string asReadReference(const rotationEvent& event) {
    const std::string database =
        event.getDatabase() ? event.getDatabase()->getName() : event.getReferenceDatabaseName();
    // The line must end in exactly "{}" and a newline, because the StartGrazingAmounts case below
    // cuts off those last three characters to put its value there.
    return trov::strprintf("\t%s.%s\t{}\n", database.c_str(), keyOf(event).c_str());
}

// What follows the date and type name of a cropland event; none for the types a
// line cannot carry (the initial conditions and unknown names).
std::optional<std::string> croplandContinuation(const rotationEvent& event) {
    using namespace crop_event;
    // "\t<database>.<key>" of the type's database.
    const std::string_view database = referencedDatabase(event.getType(), true);
    // The database name is a view and need not end in a null character, so its length is passed as
    // the precision.
    const std::string reference = trov::strprintf("\t%.*s.%s", static_cast<int>(database.size()), database.data(),
                                                  keyOf(event).c_str());
    const char* r = reference.c_str();
    switch (event.getType()) {
        case Tillage:
            // The second whole number is written only when above zero: values 0.1, 2 and 1 give
            // {0.100000, 2, 1}, while 0.1, 2 and 0 give {0.100000, 2}.
            if (event.getInt(1) > 0)
                return trov::strprintf("%s\t{%f, %d, %d}\n", r, static_cast<double>(event.getFloat(0)),
                                       event.getInt(0), event.getInt(1));
            return trov::strprintf("%s\t{%f, %d}\n", r, static_cast<double>(event.getFloat(0)),
                                   event.getInt(0));
        case PlantAnnual:
        case CutPerennialLeave:
        case CutAnnual:
        case CutAnnualLeave:
        case GrazePerennial:
            return trov::strprintf("%s\t {%f}\n", r, static_cast<double>(event.getFloat(0)));
        case PlantPerennial:
            return trov::strprintf("%s\t {%f,%d}\n", r, static_cast<double>(event.getFloat(0)),
                                   event.getInt(0));
        case StartIrrigation:
            // One positive number is enough to write both, so that each keeps its place: 0 and 3
            // give {0, 3}. The braces are empty only when neither is above zero.
            if (event.getInt(0) > 0 || event.getInt(1) > 0)
                return trov::strprintf("%s\t{%d, %d}\n", r, event.getInt(0), event.getInt(1));
            return trov::strprintf("%s\t{}\n", r);
        case HarvestAnnual:
        case CutPerennial:
        case KillPerennial:
        case ResidueAddition:
        case ResidueRemoval:
        case StartContour:
        case StopContour:
        case StopIrrigation:
        case StartGrazing:
        case StopGrazing:
        case Irrigate:
            return trov::strprintf("%s\t{}\n", r);
        case HerbicideApp:
        case Silage:
        case NoOp:
            return std::string("\t\t\t{}\n");
        case Burning:
            return trov::strprintf("\t\t\t{%f, %f}\n", static_cast<double>(event.getFloat(0)),
                                   static_cast<double>(event.getFloat(1)));
        case Shredding:
            return trov::strprintf("\t\t\t{%f}\n", static_cast<double>(event.getFloat(0)));
        case ResidueRemovalFrac:
            return trov::strprintf("%s\t{%f %f}\n", r, static_cast<double>(event.getFloat(0)),
                                   static_cast<double>(event.getFloat(1)));
        case StartGrazingAmounts: {
            // The grazed share follows the reference; files without one read as 0.
            std::string line = asReadReference(event);
            // Replaces the closing "{}" and newline of the reference line: a share of 0.25 ends it
            // in {0.250000}. A share of zero keeps the empty braces.
            if (event.getFloat(0) != 0.0f)
                line.replace(line.size() - 3, 3, trov::strprintf("{%f}\n", static_cast<double>(event.getFloat(0))));
            return line;
        }
        default:
            return std::nullopt;
    }
}

// Rangeland lines carry a reference and empty braces, without values. Whether a type can be
// written rests on referencedDatabase alone: an empty name means the event is left out.
std::optional<std::string> rangelandContinuation(const rotationEvent& event) {
    const std::string_view database = referencedDatabase(event.getType(), false);
    if (database.empty()) return std::nullopt;
    return trov::strprintf("\t%.*s.%s\t{}\n", static_cast<int>(database.size()), database.data(),
                           keyOf(event).c_str());
}

std::string eventLine(const rotationEvent& event, bool cropland) {
    std::optional<std::string> rest = cropland ? croplandContinuation(event) : rangelandContinuation(event);
    // Must stay ahead of the name lookup: the type is used as an index into the name table without
    // a range check of its own, and the cropland switch has turned away unknown types by then.
    if (!rest) return {};
    const std::string_view name = cropland ? kCropEventNames[static_cast<size_t>(event.getType())]
                                           : kRangeEventNames[static_cast<size_t>(event.getType())];
    // The continuation brings its own leading tab and closing newline, so nothing is added between
    // the parts. Month 4, day 15, year 2 and season 1 start the line as "4  15  2  1 ", then the
    // type name.
    return trov::strprintf("%d  %d  %d  %d %.*s", event.getMonth(), event.getDay(), event.getYear(),
                           event.getSeason(), static_cast<int>(name.size()), name.data()) +
           *rest;
}

std::string managementVersionText() { return gConfiguration ? gConfiguration->getManagementVersion() : "98.4"; }

}  // namespace

std::string rotation::getVersionText() const { return managementVersionText(); }

bool rotation::writesVersion984() const { return managementVersionCode() == kManagementVersion984; }

// Builds the whole text in memory before the file is touched, with the events first to last, both
// counted from 0 and included. The initial conditions event must be set, as it is read without a
// check.
bool rotation::write(const std::string& path, int first, int last, std::string* why) {
    std::string text;
    text += trov::strprintf("#\n# TROV rotation saved on: %s\n#\n", formatTimestamp().c_str());
    text += trov::strprintf("# Created with TROVDESK verion: %s \n#\n", trov::buildDateText().c_str());
    text += trov::strprintf("Version = %s\n", getVersionText().c_str());
    text += trov::strprintf("Name = %s\n", name_.c_str());
    text += "Description {\n}\n";
    text += trov::strprintf("Color = %d %d %d\n", red_, green_, blue_);
    text += trov::strprintf("LandUse = %d\n", landUse_);
    const std::string initialKey = keyOf(*initial_);
    if (isCropland()) {
        text += trov::strprintf("InitialConditions = IniCropDef.%s {%f, %d}\n\n", initialKey.c_str(),
                                static_cast<double>(initial_->getFloat(0)), initial_->getInt(0));
        // Only cropland gets a drainage block; a key of "None" counts the same as no key.
        if (drainageKey_ && *drainageKey_ != "None")
            text += trov::strprintf("Drainage {\n    0 DrainDef.%s\n}\n", drainageKey_->c_str());
    } else {
        text += trov::strprintf("InitialConditions = IniRangeDef.%s\n\n", initialKey.c_str());
    }
    text += "Operations {\n";
    const int count = countEvents();
    // The range is clipped to the events there are: with 10 events, first -1 and last 20 write
    // events 0 to 9.
    for (int i = std::max(first, 0); i <= last && i < count; ++i)
        text += eventLine(*events_[static_cast<size_t>(i)], isCropland());
    text += "}\n";
    // The rotation takes the new path only once its file is there, so that
    // after a failed Save As the next Save still goes to the old file.
    if (!trov::writeFileSafely(path, text, why)) return false;
    path_ = path;
    return true;
}

// The last index is included, hence the minus one: at most kMaxSavedEvents events are written.
bool rotation::save(std::string* why) { return write(path_, 0, kMaxSavedEvents - 1, why); }
