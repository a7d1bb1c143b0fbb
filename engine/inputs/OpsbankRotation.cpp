/*
 * Turns a JSON management into a fixed table of event slots and back into JSON. The constructor
 * locates the file and fills the slots from the first management in the document, while an editor
 * refills them by clearing and then storing rows in order. The slots and the count of those in use
 * are shared by the getters, which turn an index into display text, and by the writer, which emits
 * the used slots in index order. Saving builds the document around the new path first and adopts
 * that path only once the write has succeeded.
 */
#include "engine/inputs/OpsbankRotation.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cfloat>
#include <cmath>

#include "engine/config/text/TextScanner.h"
#include "engine/inputs/InputText.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

using Value = rapidjson::Value;
using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Looks the name up only after checking the type, because RapidJSON asserts when FindMember is
// called on a value that is not an object. A null result therefore covers both a wrong parent and
// an absent name. The pointer leads into the parsed document and is good only as long as that
// lives.
const Value* member(const Value& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

const Value* objectMember(const Value& object, const char* name) {
    const Value* v = member(object, name);
    return v && v->IsObject() ? v : nullptr;
}

// Copies by length, so a string with an embedded null character is kept whole and outlives the
// document. An absent member and one of another type both read as empty.
std::string textOf(const Value& object, const char* name) {
    const Value* v = member(object, name);
    return v && v->IsString() ? std::string(v->GetString(), v->GetStringLength()) : std::string();
}

// Only a JSON true counts: the number 1 or the string "true" reads as false.
bool flagOf(const Value& object, const char* name) {
    const Value* v = member(object, name);
    return v && v->IsBool() && v->GetBool();
}

// A number, or a number written as a JSON string. Values a float cannot hold
// read as 0, so that writing the document again stays valid JSON.
float numberOf(const Value& object, const char* name) {
    const Value* v = member(object, name);
    double d = 0;
    if (v && v->IsNumber())
        d = v->GetDouble();
    else if (v && v->IsString())
        d = static_cast<double>(scanFloat(std::string_view(v->GetString(), v->GetStringLength())).value_or(0.0f));
    // The range is tested while the value is still a double, since converting one beyond the float
    // range is undefined. 1e300, for example, becomes 0. RapidJSON's writer also refuses NaN and
    // infinity, which would leave a key without a value.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return 0.0f;
    return static_cast<float>(d);
}

// The three numbers of a date text split at the separator; missing parts are 0.
std::array<int, 3> splitNumbers(std::string_view text, char separator) {
    // Starts at zeros, so leaving the loop early still gives three defined numbers. "0002-10-15"
    // split at '-' gives 2, 10, 15, while "0002-10" gives 2, 10, 0.
    std::array<int, 3> out{};
    for (int& n : out) {
        const auto end = text.find(separator);
        n = scanInt(text.substr(0, end)).value_or(0);
        // The last part has no separator after it; without this stop, end + 1 would wrap round to
        // 0 and the same part would be read again.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}

void writeText(JsonWriter& w, const char* key, const std::string& text) {
    w.Key(key);
    w.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void writeNumber(JsonWriter& w, const char* key, float v) {
    w.Key(key);
    w.Double(static_cast<double>(v));
}

void writeFlag(JsonWriter& w, const char* key, bool v) {
    w.Key(key);
    w.Bool(v);
}

// Writes the layout that read() takes apart, so a member name changed here must change there too.
// Crop and residue objects appear only for a name that is not empty, and the residue amount and
// the yield are each written under two names.
void writeEvent(JsonWriter& w, const OpsbankEvent& e) {
    w.StartObject();
    writeText(w, "date", e.date);
    w.Key("operation");
    w.StartObject();
    writeText(w, "name", e.operationName);
    writeNumber(w, "defaultResidueAdded", e.residueAmount);
    writeFlag(w, "begin_growth", e.beginGrowth);
    writeFlag(w, "kill_crop", e.killCrop);
    writeFlag(w, "add_residue", e.addResidue);
    writeNumber(w, "stir", e.stir);
    w.Key("id");
    w.Int(999);
    w.EndObject();
    if (e.cropName && !e.cropName->empty()) {
        w.Key("crop");
        w.StartObject();
        writeText(w, "name", *e.cropName);
        writeNumber(w, "yield", e.yield);
        writeText(w, "yieldUnit", e.yieldUnit);
        writeText(w, "id", "999");
        writeNumber(w, "defaultYield", e.yield);
        w.EndObject();
    }
    if (e.residueName && !e.residueName->empty()) {
        w.Key("residue");
        w.StartObject();
        writeNumber(w, "res_added", e.residueAmount);
        writeText(w, "name", *e.residueName);
        w.Key("id");
        w.Int(999);
        w.EndObject();
    }
    writeFlag(w, "interval", e.interval);
    w.EndObject();
}

}  // namespace

// All slots are created at once, so setEvent can assign by index without growing the vector. A
// path that does not fit leaves the object without path and events.
OpsbankRotation::OpsbankRotation(std::string_view path) : events_(kMaxEvents) {
    const std::string located = input_text::locateFile(path);
    if (!input_text::pathFits(located, kPathLimit)) return;
    // Set before reading, because the messages raised while reading name this path.
    path_ = located;
    if (auto text = trov::readWholeFile(located)) read(*text);
}

std::string OpsbankRotation::bounded(std::string_view text, std::size_t limit, const char* what) const {
    return input_text::boundedField(text, limit, what, path_);
}

// Each step down the document checks the type and returns when it does not match, so the members
// filled up to then stay and the rest keep their defaults. Only the first management is used.
void OpsbankRotation::read(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    if (doc.HasParseError()) return;
    const Value* rotationObject = objectMember(doc, "rotation");
    if (!rotationObject) return;
    const Value* managements = member(*rotationObject, "managements");
    // The Empty test must precede the access to element 0, which RapidJSON asserts to exist.
    if (!managements || !managements->IsArray() || managements->Empty()) return;
    const Value& m = (*managements)[0];
    managementName_ = bounded(textOf(m, "name"), kNameLimit, "The management name");
    contours_ = textOf(m, "contours");
    contourYears_ = textOf(m, "contour_years");
    const Value* events = member(m, "events");
    if (!events || !events->IsArray()) return;
    for (const Value& item : events->GetArray()) {
        // An entry that is no object takes no slot, so event indexes count the kept events and may
        // differ from positions in the JSON array.
        if (!item.IsObject()) continue;
        // Tested before an entry is stored, so exactly 200 events pass without a message and the
        // 201st object raises it once and ends the loop.
        if (count_ >= kMaxEvents) {
            trov::showErrorBox("Too many events",
                               trov::strprintf("%s holds more than %d events; only the first %d are kept.",
                                               path_.c_str(), kMaxEvents, kMaxEvents));
            break;
        }
        OpsbankEvent e;
        e.date = bounded(textOf(item, "date"), kDateLimit, "The date of an event");
        if (const Value* op = objectMember(item, "operation")) {
            e.operationName = textOf(*op, "name");
            e.beginGrowth = flagOf(*op, "begin_growth");
            e.killCrop = flagOf(*op, "kill_crop");
            e.addResidue = flagOf(*op, "add_residue");
            e.stir = numberOf(*op, "stir");
        }
        std::string cropName, unit;
        if (const Value* crop = objectMember(item, "crop")) {
            cropName = textOf(*crop, "name");
            unit = textOf(*crop, "yieldUnit");
            e.yield = numberOf(*crop, "yield");
        }
        std::optional<std::string> residueName;
        if (const Value* residue = objectMember(item, "residue")) {
            residueName = textOf(*residue, "name");
            e.residueAmount = numberOf(*residue, "res_added");
            // A residue object implies added residue, whatever the operation's own flag said. This
            // has to follow the operation block, which would otherwise overwrite it.
            e.addResidue = true;
        }
        e.interval = flagOf(item, "interval");
        // The crop's name and unit are kept only for an operation that begins growth. The yield
        // has already been stored by then and stays in either case.
        if (e.beginGrowth && objectMember(item, "crop")) {
            e.cropName = cropName;
            e.yieldUnit = bounded(unit, kUnitLimit, "The yield unit of an event");
        }
        if (e.addResidue) e.residueName = residueName;
        events_[static_cast<std::size_t>(count_++)] = std::move(e);
    }
}

const OpsbankEvent* OpsbankRotation::getEvent(int index) const {
    return hasEvent(index) ? &events_[static_cast<std::size_t>(index)] : nullptr;
}

// Reorders the stored year-month-day into the grid's form without leading zeros: "0002-10-15"
// becomes "10/15/2". An index outside the used slots gives an empty text.
std::string OpsbankRotation::getDateMdy(int index) const {
    const OpsbankEvent* e = getEvent(index);
    if (!e) return {};
    const auto [year, month, day] = splitNumbers(e->date, '-');
    return trov::strprintf("%d/%d/%d", month, day, year);
}

std::string OpsbankRotation::getOperationName(int index) const {
    const OpsbankEvent* e = getEvent(index);
    return e ? e->operationName : std::string();
}

std::string OpsbankRotation::getCropName(int index) const {
    const OpsbankEvent* e = getEvent(index);
    return e && e->cropName ? *e->cropName : std::string();
}

std::string OpsbankRotation::getResidueName(int index) const {
    const OpsbankEvent* e = getEvent(index);
    return e && e->residueName ? *e->residueName : std::string();
}

// An amount of zero or less shows as an empty cell; 1500 shows as "1500.000000", as %f prints six
// decimals.
std::string OpsbankRotation::getResidueAmountText(int index) const {
    const OpsbankEvent* e = getEvent(index);
    return e && e->residueAmount > 0 ? trov::strprintf("%f", static_cast<double>(e->residueAmount)) : std::string();
}

std::string OpsbankRotation::getYieldText(int index) const {
    const OpsbankEvent* e = getEvent(index);
    return e && e->yield > 0 ? trov::strprintf("%.1f", static_cast<double>(e->yield)) : std::string();
}

std::string OpsbankRotation::getYieldUnit(int index) const {
    const OpsbankEvent* e = getEvent(index);
    return e ? e->yieldUnit : std::string();
}

bool OpsbankRotation::getDetailFlag(int index) const {
    const OpsbankEvent* e = getEvent(index);
    return e && e->interval;
}

// Resets the used slots but keeps the vector at full size, which setEvent relies on for its
// indexing.
void OpsbankRotation::clearEvents() {
    for (int i = 0; i < count_; ++i) events_[static_cast<std::size_t>(i)] = OpsbankEvent{};
    count_ = 0;
}

// The count rises by one with each stored row and is not derived from the index. Storing a row
// twice, or skipping one, would make the count disagree with the filled slots, hence the clear and
// the ascending order.
void OpsbankRotation::setEvent(int index, const OpsbankEventRow& row) {
    if (index < 0 || index >= kMaxEvents || count_ >= kMaxEvents) {
        trov::showErrorBox("Too many events",
                           trov::strprintf("A management holds at most %d events; event %d of %s is not kept.",
                                           kMaxEvents, index + 1, path_.c_str()));
        return;
    }
    OpsbankEvent e = row;
    const auto [month, day, year] = splitNumbers(row.date, '/');
    // The reverse of getDateMdy: "10/15/2" becomes "0002-10-15". With a year of up to four digits
    // and two-digit month and day this is exactly the 10 characters of kDateLimit.
    e.date = bounded(trov::strprintf("%04d-%02d-%02d", year, month, day), kDateLimit, "The date of an event");
    // The grid's empty name becomes no name, so the stored event has one form for "none".
    if (e.cropName && e.cropName->empty()) e.cropName.reset();
    if (e.residueName && e.residueName->empty()) e.residueName.reset();
    e.yieldUnit = bounded(row.yieldUnit, kUnitLimit, "The yield unit of an event");
    events_[static_cast<std::size_t>(index)] = std::move(e);
    ++count_;
}

void OpsbankRotation::setManagementName(std::string_view text) {
    managementName_ = bounded(text, kNameLimit, "The management name");
}

std::string OpsbankRotation::writeJson() const { return documentText(path_); }

// The path is a parameter so that saveJson can build the document for a new file before path_
// changes. The nesting mirrors what read() expects: a rotation object, a managements array of one,
// and its events.
std::string OpsbankRotation::documentText(const std::string& path) const {
    rapidjson::StringBuffer buffer;
    JsonWriter w(buffer);
    w.StartObject();
    w.Key("rotation");
    w.StartObject();
    w.Key("duration");
    w.Int(1);
    writeText(w, "name", "FLDOP");
    w.Key("managements");
    w.StartArray();
    w.StartObject();
    writeText(w, "path", path);
    writeText(w, "stir", "0");
    writeText(w, "id", "999");
    writeText(w, "name", managementName_);
    // Empty contour texts are left out; read() turns an absent member back into an empty text, so
    // nothing is lost.
    if (!contours_.empty()) writeText(w, "contours", contours_);
    if (!contourYears_.empty()) writeText(w, "contour_years", contourYears_);
    w.Key("events");
    w.StartArray();
    for (int i = 0; i < count_; ++i) writeEvent(w, events_[static_cast<std::size_t>(i)]);
    w.EndArray();
    w.EndObject();
    w.EndArray();
    w.EndObject();
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool OpsbankRotation::saveJson(std::string_view pathText) {
    const std::string path = trov::normalizeSeparators(pathText);
    if (!input_text::pathFits(path, kPathLimit)) return false;
    // The document names the file it is in: a copy names its own.
    if (!trov::writeFileSafely(path, documentText(path))) return false;
    path_ = path;
    return true;
}
