// The climate service's answer, read apart from its downloads so that its
// reading links without the HTTP client.
#include <rapidjson/document.h>

#include "desktop/climate/web/ClimateWebService.h"
#include "engine/config/text/TextScanner.h"
#include "platform/net/ServiceAnswer.h"

namespace {

// Must match the outputFile name that climateRequestBody sends, or no entry of an answer is found.
constexpr const char* kClimateName = "trov.cli";

}  // namespace

// The text is parsed twice: the envelope tells the status, the document gives the entries. Both
// must succeed before parsed is set.
ClimateWebService::Answer ClimateWebService::readAnswer(std::string_view text) {
    Answer answer;
    const trov::net::ServiceAnswer envelope(text);
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    if (!envelope.isParsed() || doc.HasParseError() || !doc.IsObject()) return answer;
    answer.parsed = true;
    answer.failed = envelope.isFailed();
    const rapidjson::Value& root = doc;
    const auto result = root.FindMember("result");
    // Still parsed, only without addresses, which requestClimateFile tells apart from an
    // unreadable answer.
    if (result == root.MemberEnd() || !result->value.IsArray()) return answer;
    for (const auto& entry : result->value.GetArray()) {
        if (!entry.IsObject()) continue;
        const auto name = entry.FindMember("name");
        if (name == entry.MemberEnd() || !name->value.IsString() ||
            !equalsIgnoringCase(std::string_view(name->value.GetString(), name->value.GetStringLength()), kClimateName))
            continue;
        const auto value = entry.FindMember("value");
        // A matching entry without a text value keeps its place as nullopt, so the list is not
        // empty and the caller reports a failed download, not a missing name.
        answer.climateUrls.push_back(value != entry.MemberEnd() && value->value.IsString()
                                         ? std::optional<std::string>(value->value.GetString())
                                         : std::nullopt);
    }
    return answer;
}
