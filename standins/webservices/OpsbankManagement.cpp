/*
 * Reads a rotation leniently: the small lookups fall back to empty text, zero or false when a
 * member is absent or of another type, so an event without crop or residue needs no special case.
 * readOpsbankManagement unwraps the rotation, takes its first management, fills one event per
 * array entry and sorts them by date. Two things end the reading with an error: no management
 * object, and a date that readDate refuses.
 */
#include "OpsbankManagement.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <tuple>

#include "TextFormat.h"

namespace webstub {

namespace {

// The type is checked first because RapidJSON asserts when FindMember is called on anything but an
// object. The result points into the document and lives no longer than it.
const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    const auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// Takes a null object so that lookups chain: an event without "crop" gives a null crop and then an
// empty name.
std::string textOf(const rapidjson::Value* object, const char* name) {
    const rapidjson::Value* v = object ? member(*object, name) : nullptr;
    return v && v->IsString() ? std::string(v->GetString(), v->GetStringLength()) : std::string();
}

// A number, or a number written as text (the desktop's files allow both).
double numberOf(const rapidjson::Value* object, const char* name) {
    const rapidjson::Value* v = object ? member(*object, name) : nullptr;
    if (!v) return 0;
    if (v->IsNumber()) return v->GetDouble();
    return v->IsString() ? std::atof(v->GetString()) : 0;
}

bool flagOf(const rapidjson::Value* object, const char* name) {
    const rapidjson::Value* v = object ? member(*object, name) : nullptr;
    return v && v->IsBool() && v->GetBool();
}

// The end check refuses trailing characters, so "07" reads as 7 while "7a" fails.
bool readNumber(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "YYYY-MM-DD": the rotation year from 1, a month and a day of it.
bool readDate(const std::string& date, OpsbankEvent& e) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
    const std::string_view d(date);
    if (!readNumber(d.substr(0, 4), e.year) || !readNumber(d.substr(5, 2), e.month) ||
        !readNumber(d.substr(8, 2), e.day))
        return false;
    // February stops at 28 in every year, so "0004-02-29" is refused.
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month's range is tested before it serves as an index into kDays.
    return e.year >= 1 && e.month >= 1 && e.month <= 12 && e.day >= 1 && e.day <= kDays[e.month - 1];
}

}  // namespace

std::optional<OpsbankManagement> readOpsbankManagement(const rapidjson::Value& rotationFile, std::string& error) {
    const rapidjson::Value* wrapped = member(rotationFile, "rotation");
    const rapidjson::Value& rotation = wrapped ? *wrapped : rotationFile;
    const rapidjson::Value* managements = member(rotation, "managements");
    if (!managements || !managements->IsArray() || managements->Empty() || !(*managements)[0].IsObject()) {
        error = "a rotation without a management";
        return std::nullopt;
    }
    const rapidjson::Value& m = (*managements)[0];
    OpsbankManagement out;
    out.name = textOf(&m, "name");
    const rapidjson::Value* events = member(m, "events");
    // A management without an event array is valid and gives an empty list.
    if (!events || !events->IsArray()) return out;
    for (rapidjson::SizeType i = 0; i < events->Size(); ++i) {
        const rapidjson::Value& json = (*events)[i];
        OpsbankEvent e;
        if (!readDate(textOf(&json, "date"), e)) {
            // Events are counted from 1 in the message, and in file order, since sorting comes
            // later.
            error = format("event %u of \"%s\" has no date of the form YYYY-MM-DD", i + 1, out.name.c_str());
            return std::nullopt;
        }
        const rapidjson::Value* operation = member(json, "operation");
        e.operation = textOf(operation, "name");
        e.beginGrowth = flagOf(operation, "begin_growth");
        e.killCrop = flagOf(operation, "kill_crop");
        const rapidjson::Value* crop = member(json, "crop");
        e.crop = textOf(crop, "name");
        e.yield = numberOf(crop, "yield");
        e.yieldUnit = textOf(crop, "yieldUnit");
        // A residue stated adds residue, whatever the operation says (as the desktop reads it).
        const rapidjson::Value* residue = member(json, "residue");
        e.addResidue = flagOf(operation, "add_residue") || (residue && residue->IsObject());
        e.residue = textOf(residue, "name");
        e.residueAmount = numberOf(residue, "res_added");
        out.events.push_back(std::move(e));
    }
    // Compared by year, then month, then day: October of year 1 comes before April of year 2.
    std::stable_sort(out.events.begin(), out.events.end(), [](const OpsbankEvent& a, const OpsbankEvent& b) {
        return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
    });
    return out;
}

}  // namespace webstub
