/*
 * Builds the request texts for the survey queries and the soil file, and turns the answers into
 * list entries or file text. The queries form a chain: the key of a chosen survey area goes into
 * mapUnitsRequest, a map unit's key into componentsRequest and a component's key into
 * soilFileRequest. Both readers go through readAnswer, which sorts out empty, unreadable and
 * failed answers and words the error. The functions keep no state and send nothing themselves.
 */
#include "desktop/exchange/SoilSurveyQueries.h"

#include <charconv>
#include <memory>

#include "platform/net/ServiceAnswer.h"
#include "platform/net/ServiceRequest.h"

namespace soil_web {

namespace {

struct QueryForm {
    const char* noun;  // in "Could not get %s, no data returned."
    const char* keyField;
};

QueryForm formOf(SoilQuery query) {
    switch (query) {
        case SoilQuery::SurveyAreas: return {"survey areas", "lkey"};
        case SoilQuery::MapUnits: return {"map units", "mukey"};
        // Components leaves the switch for the return below it, which also gives every path
        // through the function a result.
        case SoilQuery::Components: break;
    }
    return {"components", "cokey"};
}

// The noun is put in as it stands, so "map units" gives "Could not get map units, no data
// returned."
std::string noData(const char* noun) { return std::string("Could not get ") + noun + ", no data returned."; }
std::string serviceFailed(const char* noun) { return std::string("Could not get ") + noun + ", the service reported a failure."; }

// The answer when it is one: not empty, JSON, and not reporting failure.
std::unique_ptr<trov::net::ServiceAnswer> readAnswer(std::string_view text, const char* noun, std::string& error) {
    if (text.empty()) {
        error = noData(noun);
        return nullptr;
    }
    auto answer = std::make_unique<trov::net::ServiceAnswer>(text);
    // Parsing is checked before the failure flag, so text that is no JSON is reported with the
    // parser's own message and not as a service failure.
    if (!answer->isParsed()) {
        error = answer->parseError();
        return nullptr;
    }
    if (answer->isFailed()) {
        error = serviceFailed(noun);
        return nullptr;
    }
    return answer;
}

std::optional<std::string> field(const trov::net::ServiceAnswer::Row& row, const char* name) {
    const auto it = row.find(name);
    // A missing column is kept apart from an empty one: only the missing one gives nothing, and
    // the callers drop the row for it.
    if (it == row.end()) return std::nullopt;
    return it->second;
}

std::optional<std::uint32_t> decimalKey(const std::string& text) {
    std::uint32_t key = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, key);
    // The whole text must be digits. "12a" stops at the "a" and leaves `at` short of the end, "-5"
    // and " 5" stop at once, and 4294967296 is out of range for 32 bits; all give nothing.
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return key;
}

// "%s(%s%%, %sT)": name, percentage, T factor.
std::optional<std::string> shownText(SoilQuery query, const trov::net::ServiceAnswer::Row& row) {
    if (query == SoilQuery::SurveyAreas) return field(row, "areaname");
    if (query == SoilQuery::MapUnits) return field(row, "muname");
    const auto name = field(row, "compname"), share = field(row, "comppct_r"), t = field(row, "tfact");
    if (!name || !share || !t) return std::nullopt;
    // "Miami", "85" and "5" give "Miami(85%, 5T)". componentName cuts the name off again at the
    // first "(", so the bracket has to follow the name directly if this format changes.
    return *name + "(" + *share + "%, " + *t + "T)";
}

std::string queryRequest(const char* query, const char* keyName, std::uint32_t key) {
    trov::net::ServiceRequest request;
    request.addText("query", query);
    // The survey queries send their key as decimal text, while soilFileRequest sends its key as an
    // integer.
    request.addText(keyName, std::to_string(key));
    return request.finish();
}

}  // namespace

std::string surveyAreasRequest(std::string_view stateCode, std::string_view county) {
    trov::net::ServiceRequest request;
    request.addText("query", "pedexsurveys");
    request.addText("state", stateCode);
    request.addText("county", county);
    return request.finish();
}

std::string mapUnitsRequest(std::uint32_t lkey) { return queryRequest("pedexscounty", "lkey", lkey); }
std::string componentsRequest(std::uint32_t mukey) { return queryRequest("pedexcomps", "mukey", mukey); }

std::string soilFileRequest(std::uint32_t cokey) {
    trov::net::ServiceRequest request;
    request.addInteger("cokey", cokey, "Cokey of soil parameters needed");
    request.addBool("stream_file", true);
    return request.finish();
}

std::optional<std::vector<SoilChoice>> readChoices(SoilQuery query, std::string_view answerText, std::string& error) {
    const QueryForm form = formOf(query);
    const auto answer = readAnswer(answerText, form.noun, error);
    if (!answer) return std::nullopt;
    std::vector<SoilChoice> choices;
    for (const auto& row : answer->queryRows()) {
        const auto text = shownText(query, row);
        const auto keyText = field(row, form.keyField);
        // Without a key column there is nothing to parse, so decimalKey is skipped and the row
        // drops out in the next test.
        const auto key = keyText ? decimalKey(*keyText) : std::nullopt;
        if (text && key) choices.push_back({*text, *key});
    }
    // An answer whose rows were all skipped is reported like one without rows, so a returned list
    // has at least one entry.
    if (choices.empty()) {
        error = noData(form.noun);
        return std::nullopt;
    }
    return choices;
}

std::optional<std::string> readSoilFile(std::string_view answerText, std::string& error) {
    const auto answer = readAnswer(answerText, "soil file", error);
    if (!answer) return std::nullopt;
    auto text = answer->firstResultText();
    // A successful answer may still lack a result text or hold an empty one; both are failures
    // here, so a caller never gets an empty soil file to write.
    if (!text || text->empty()) {
        error = "Could not get soil file, the answer holds no soil data.";
        return std::nullopt;
    }
    return text;
}

// Without a "(" find gives npos, and substr then takes the whole text.
std::string componentName(std::string_view entryText) { return std::string(entryText.substr(0, entryText.find('('))); }

}  // namespace soil_web
