/*
 * Parses a service's JSON answer once, in the constructor, and keeps the document for the other
 * methods to read. isFailed looks at the status under "metainfo"; the rest go through results(),
 * which gives the "result" array, or null when the text did not parse or holds no such array. The
 * helpers check the JSON type before each access, so a missing or odd member ends as null or
 * nothing.
 */
#include "platform/net/ServiceAnswer.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <cctype>

namespace trov::net {

namespace {

const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
    // FindMember may be called on an object only, so other types are turned away first.
    if (!object.IsObject()) return nullptr;
    const auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

std::optional<std::string> textMember(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* v = member(object, name);
    if (!v || !v->IsString()) return std::nullopt;
    return std::string(v->GetString(), v->GetStringLength());
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // With both ends given, texts of different length are unequal. The characters are taken as
    // unsigned because tolower is undefined for other negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

}  // namespace

ServiceAnswer::ServiceAnswer(std::string_view text) {
    document_.Parse(text.data(), text.size());
    if (document_.HasParseError())
        parseError_ = "JSON parse error: " + std::string(rapidjson::GetParseError_En(document_.GetParseError())) +
                      " (" + std::to_string(document_.GetErrorOffset()) + ")";
}

bool ServiceAnswer::isFailed() const {
    if (!isParsed()) return false;
    const rapidjson::Value* meta = member(document_, "metainfo");
    const auto status = meta ? textMember(*meta, "status") : std::nullopt;
    return status && equalsIgnoringCase(*status, "failed");
}

// The pointer leads into document_ and is good only as long as this answer lives.
const rapidjson::Value* ServiceAnswer::results() const {
    if (!isParsed()) return nullptr;
    const rapidjson::Value* r = member(document_, "result");
    return r && r->IsArray() ? r : nullptr;
}

// No result array gives an empty list, but one entry without a text "name" or "value" voids the
// whole list, so callers can tell the two apart.
std::optional<std::vector<ServiceAnswer::ResultFile>> ServiceAnswer::resultFiles() const {
    std::vector<ResultFile> files;
    const rapidjson::Value* r = results();
    if (!r) return files;
    for (const auto& entry : r->GetArray()) {
        auto name = textMember(entry, "name");
        auto url = textMember(entry, "value");
        if (!name || !url) return std::nullopt;
        files.push_back({std::move(*name), std::move(*url)});
    }
    return files;
}

// Skips what does not fit instead of giving up: a "value" of [{"a":"1","b":2}, 5] gives one row
// holding just a = "1". An object without text members still gives an empty row.
std::vector<ServiceAnswer::Row> ServiceAnswer::queryRows() const {
    std::vector<Row> rows;
    const rapidjson::Value* r = results();
    if (!r) return rows;
    for (const auto& entry : r->GetArray()) {
        const rapidjson::Value* value = member(entry, "value");
        if (!value || !value->IsArray()) continue;
        for (const auto& object : value->GetArray()) {
            if (!object.IsObject()) continue;
            Row row;
            for (const auto& m : object.GetObject())
                if (m.value.IsString())
                    row.emplace(std::string(m.name.GetString(), m.name.GetStringLength()),
                                std::string(m.value.GetString(), m.value.GetStringLength()));
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::optional<std::string> ServiceAnswer::firstResultText() const {
    const rapidjson::Value* r = results();
    if (!r || r->Empty()) return std::nullopt;
    return textMember((*r)[0], "value");
}

}  // namespace trov::net
