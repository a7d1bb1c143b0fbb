/*
 * Reads a rotation's text into an existing rotation object. The outer loop takes one line at a
 * time and looks up its keyword; single-value keywords set a field, while block keywords run their
 * own loop on the same cursor until the block closes, after which the outer loop goes on. The
 * order of the text matters: the land use decides how operation names are looked up, and comments
 * attach to events already read. A number that is missing or unreadable generally leaves the
 * earlier value in place.
 */
#include "engine/inputs/RotationReader.h"

#include <algorithm>

#include <array>
#include <charconv>

#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/ManagementVersion.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/session/EngineForms.h"
#include "engine/config/session/EngineTrace.h"
#include "engine/config/session/EngineVariant.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

enum class Keyword {
    Version, Name, Description, Units, Color, Years, LandUse, Definitions, InitialConditions,
    Operations, Comments, Drainage, FuelUsage, Stir
};

// The text is a prefix to match, not the whole word. Several entries share the Definitions keyword
// and differ in typeCode, which is -1 for keywords that open no definition block.
struct KeywordEntry {
    std::string_view text;
    bool ignoreCase;
    Keyword keyword;
    int typeCode;  // the database kind of a definition block
};

// Tried in this order; the first whose text begins the line's keyword decides.
constexpr std::array<KeywordEntry, 23> kKeywords{{
    {"Version", true, Keyword::Version, -1},
    {"Name", true, Keyword::Name, -1},
    {"Description", true, Keyword::Description, -1},
    {"Units", true, Keyword::Units, -1},
    {"Color", true, Keyword::Color, -1},
    {"Years", true, Keyword::Years, -1},
    {"LandUse", true, Keyword::LandUse, -1},
    {"CropDB", false, Keyword::Definitions, 0},
    {"OperationsDB", false, Keyword::Definitions, 1},
    {"InitialConditionsDB", false, Keyword::Definitions, 2},
    {"GrazeDB", false, Keyword::Definitions, 8},
    {"RangeDB", false, Keyword::Definitions, 3},
    {"IniRangeDB", false, Keyword::Definitions, 9},
    {"DailyIrrDB", false, Keyword::Definitions, 12},
    {"ResidueDB", false, Keyword::Definitions, 7},
    {"ContourDB", false, Keyword::Definitions, 5},
    {"IrrigationDB", false, Keyword::Definitions, 4},
    {"InitialConditions", true, Keyword::InitialConditions, -1},
    {"Operations", false, Keyword::Operations, -1},
    {"Comments", false, Keyword::Comments, -1},
    {"Drainage", false, Keyword::Drainage, -1},
    {"FuelUsage", false, Keyword::FuelUsage, -1},
    {"STIR", false, Keyword::Stir, -1},
}};

// Since prefixes match, a longer keyword has to stand before the shorter one it begins with:
// "OperationsDB" before "Operations", "InitialConditionsDB" before "InitialConditions". Swapped, a
// definition block would be read as the rotation's own operations.
const KeywordEntry* findKeyword(std::string_view word) {
    for (const KeywordEntry& entry : kKeywords) {
        if (entry.ignoreCase ? startsWithIgnoringCase(word, entry.text) : word.starts_with(entry.text)) return &entry;
    }
    return nullptr;
}

}  // namespace

// The callback captures this and looks at the rotation's path only when a long line turns up, so
// the rotation has to outlive the reader.
RotationReader::RotationReader(rotation& target, LineSource& source)
    : rot_(target), in_(source, kLineLimit, [this](int lineNumber) {
          trov::showErrorBox(trov::strprintf("Error in file: %s", rot_.path_.c_str()),
                             trov::strprintf("Line %d is longer than %zu characters; the rest is ignored.", lineNumber,
                                             kLineLimit));
      }) {}


void RotationReader::read() {
    while (in_.nextLine()) {
        if (in_.lineIsComment(KeywordCursor::CarriageReturn::Blank)) continue;
        readKeywordLine();
    }
}

void RotationReader::readKeywordLine() {
    const KeywordEntry* entry = findKeyword(readKeyword());
    // Lines with an unknown keyword are skipped without a message.
    if (!entry) return;
    switch (entry->keyword) {
        case Keyword::Version:
            // Not kept: a rotation is written in the configured version.
            break;
        case Keyword::Name:
            // Without the equals sign the rotation keeps the name it has; the other single-value
            // keywords behave alike.
            if (in_.accept('=')) {
                in_.skipBlanks();
                rot_.setName(readRestOfLine());
            }
            break;
        case Keyword::Description:
            skipDescription();
            break;
        case Keyword::Units:
        case Keyword::Years:
        case Keyword::LandUse: {
            if (!in_.accept('=')) break;
            // The three integer fields share one path: the reference picks the field, and it is
            // written only when a number was read.
            int& field = entry->keyword == Keyword::Units   ? rot_.units_
                         : entry->keyword == Keyword::Years ? rot_.years_
                                                            : rot_.landUse_;
            if (auto v = readInt()) field = *v;
            break;
        }
        case Keyword::Color:
            if (!in_.accept('=')) break;
            // Components beyond a byte would overflow the packed colour value.
            for (int* component : {&rot_.red_, &rot_.green_, &rot_.blue_})
                if (auto v = readInt()) *component = std::clamp(*v, 0, 255);
            break;
        case Keyword::FuelUsage:
        case Keyword::Stir:
            if (!in_.accept('=')) break;
            if (auto v = readFloat()) (entry->keyword == Keyword::FuelUsage ? rot_.fuelUsage_ : rot_.stir_) = *v;
            break;
        // The definitions are read from the same source as this cursor, so lines taken there do
        // not come back here.
        case Keyword::Definitions:
            // The databases read what they keep of the block; its other lines
            // fall through the keyword table below.
            if (gDatabaseManager) gDatabaseManager->readDefinitions(*in_.source(), entry->typeCode);
            break;
        case Keyword::InitialConditions:
            readInitialConditions();
            break;
        case Keyword::Operations:
            readOperations();
            break;
        case Keyword::Comments:
            readComments();
            break;
        case Keyword::Drainage:
            readDrainage();
            break;
    }
}

std::string_view RotationReader::readKeyword() { return in_.readKeyword().substr(0, kKeywordLimit); }

// A number too long for its field, or for an int, leaves the field unchanged.
std::optional<int> RotationReader::readInt() {
    const std::string_view run = in_.readDigits();
    int value = 0;
    // Checked before converting, so an overlong run of digits is refused as a whole and not cut to
    // a different number.
    if (run.empty() || run.size() > kNumberLimit) return std::nullopt;
    auto [end, ec] = std::from_chars(run.data(), run.data() + run.size(), value);
    if (ec != std::errc()) return std::nullopt;
    return value;
}

std::optional<float> RotationReader::readFloat() {
    const std::string_view run = in_.readDigits(true);
    if (run.empty() || run.size() > kNumberLimit) return std::nullopt;
    // The leading decimal number of the run ("1.2.3" is 1.2); a run of dots is 0.
    return scanFloat(run).value_or(0.0f);
}

// A blank, a comma or a closing bracket ends the word, so a value inside brackets can be read
// without its delimiter.
std::string_view RotationReader::readWord() {
    in_.skipBlanks();
    return in_.readUntil(" \t\r,}").substr(0, kWordLimit);
}

// Blanks do not end this text, which lets a rotation name consist of several words.
std::string_view RotationReader::readRestOfLine() { return in_.readUntil("\r{").substr(0, kWordLimit); }

// Stops at an opening bracket so that the caller can still accept it and go on to the parameters.
// Commas stay in the reference, unlike in readWord.
std::string_view RotationReader::readReferenceText() {
    in_.skipBlanks();
    return in_.readUntil(" \t\r{").substr(0, kWordLimit);
}

// Reads a reference and up to two bracketed values: "= IniCropDef.wheat {30, 250}" gives float 0
// the value 30 and integer 0 the value 250. The rotation's initial event must exist already, as it
// is changed in place.
void RotationReader::readInitialConditions() {
    if (!in_.accept('=')) return;
    rotationEvent& initial = *rot_.initial_;
    initial.setReference(readWord());
    // Zeroed first, so that a line without brackets, or with one value only, does not keep values
    // from before.
    initial.setFloat(0, 0.0f);
    initial.setInt(0, 0);
    if (!in_.accept('{')) return;
    if (auto width = readFloat()) initial.setFloat(0, *width);
    if (!in_.accept(',')) return;
    if (auto day = readInt()) initial.setInt(0, *day);
}

void RotationReader::skipDescription() {
    // The text is read only to get past it; the empty body is intended, as the loop condition
    // moves the cursor.
    while (in_.nextInBlock()) {
    }
    if (in_.blockClosed()) return;
    engineTrace("Missing ending } in description section.\n", trov::ConsoleStream::Error);
    trov::showErrorBox("Error in project file", "Missing ending } in description section.");
}

// Pairs comments with events by position: the third line of the block goes to the third event. The
// operations therefore have to come first in the text.
void RotationReader::readComments() {
    size_t next = 0;
    while (in_.nextInBlock()) {
        // Lines beyond the last event are dropped, yet the loop runs on so that the whole block is
        // consumed.
        if (next < rot_.events_.size()) rot_.events_[next]->setComment(in_.line());
        ++next;
    }
    if (!in_.blockClosed()) trov::showErrorBox("Error in project file", "Missing ending } in comment section");
}

void RotationReader::readDrainage() {
    while (in_.nextEntry(KeywordCursor::CarriageReturn::Blank)) {
        if (auto number = readInt()) rot_.drainageSlotNumber_ = *number;
        // What stands before the dot is skipped; only the name after it is kept. An entry without
        // a dot leaves the drainage name alone.
        if (in_.skipPast('.')) rot_.setDrainageName(readWord());
    }
}

void RotationReader::readOperations() {
    // Lives across the lines of the block, so a date part that a line leaves out repeats the one
    // of the line before.
    int date[4] = {0, 0, 0, 0};
    while (in_.nextInBlock()) {
        in_.skipBlanks();
        // An opening bracket on its own line is passed over here, as are blank lines and remarks.
        if (in_.atLineEnd() || in_.peek() == '#' || in_.peek() == '{') continue;
        readOperationLine(date);
    }
    if (!in_.blockClosed())
        trov::showErrorBox(trov::strprintf("Error in file: %s", rot_.path_.c_str()),
                           "Missing ending bracket { in rotation file.");
}

void RotationReader::readOperationLine(int date[4]) {
    // The order is month, day, year, season, as the constructor below takes them.
    for (int i = 0; i < 4; ++i)
        if (auto v = readInt()) date[i] = *v;
    auto event = std::make_unique<rotationEvent>(&rot_, date[0], date[1], date[2], date[3]);
    event->setTypeByName(readWord(), rot_.landUse_);
    const int type = event->getType();
    // The cropland codes 14 to 17 carry no reference in the text. Unknown names (-1) and rangeland
    // types lie below 14, so their reference is read and kept.
    if (type < crop_event::HerbicideApp || type > crop_event::Shredding) event->setReference(readReferenceText());
    // The cases of readParameters are cropland codes; on rangeland the bracketed values are not
    // read.
    if (in_.accept('{') && rot_.isCropland()) readParameters(*event);
    // The event is handed over once it is filled, and the rotation owns it from here on.
    rot_.appendEvent(std::move(event));
}

// Reads the bracketed values that the event's type calls for. A value left out keeps what the
// event holds, which is 0 for a new one.
void RotationReader::readParameters(rotationEvent& event) {
    auto readFloatInto = [&](int i) {
        if (auto v = readFloat()) event.setFloat(i, *v);
    };
    auto readIntInto = [&](int i) {
        if (auto v = readInt()) event.setInt(i, *v);
    };
    const bool readsBuiltIns = managementVersionCode() != kManagementVersion984;
    switch (event.getType()) {
        case crop_event::Tillage:
            readFloatInto(0);
            // The comma between the first two values is optional, but the third is read only after
            // one: "{4.5, 1, 2}" gives float 0 = 4.5, integer 0 = 1 and integer 1 = 2.
            in_.accept(',');
            readIntInto(0);
            if (in_.accept(',')) readIntInto(1);
            break;
        case crop_event::PlantAnnual:
            readFloatInto(0);
            break;
        case crop_event::PlantPerennial:
            readFloatInto(0);
            event.setInt(0, 0);
            if (in_.accept(',')) readIntInto(0);
            break;
        case crop_event::StartIrrigation:
            // Held under every version, so that writing keeps them; version 98.4
            // leaves them out of the management file.
            event.setInt(0, 0);
            event.setInt(1, 0);
            // The second value is looked for only when the first is there, so a lone missing day
            // leaves both at 0.
            if (auto endDay = readInt()) {
                event.setInt(0, *endDay);
                in_.accept(',');
                readIntInto(1);
            }
            break;
        case crop_event::HerbicideApp:
        case crop_event::Silage:
            if (readsBuiltIns) event.attachBuiltInOperation();
            break;
        case crop_event::ResidueRemovalFrac:
        case crop_event::Burning:
            readFloatInto(0);
            in_.accept(',');
            readFloatInto(1);
            // Has to follow both reads, because the burning record is chosen by floats 0 and 1.
            if (readsBuiltIns && event.getType() == crop_event::Burning) event.attachBuiltInOperation();
            break;
        case crop_event::Shredding:
            readFloatInto(0);
            // Likewise after the read, as float 0 selects the shredding record.
            if (readsBuiltIns) event.attachBuiltInOperation();
            break;
        case crop_event::CutPerennialLeave:
        case crop_event::CutAnnual:
        case crop_event::CutAnnualLeave:
        case crop_event::GrazePerennial:
        case crop_event::StartGrazingAmounts:
            readFloatInto(0);
            break;
        default:
            break;
    }
}

