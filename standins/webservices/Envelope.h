#pragma once
// The JSON envelope as the services see it: requests with "metainfo" and a
// "parameter" array of name and value pairs, answers with "metainfo"."status"
// and a "result" array.

#include <optional>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace webstub {

class RequestEnvelope {
public:
    // A body that is not an envelope in "sync" mode leaves error() set.
    explicit RequestEnvelope(const std::string& body);
    const std::string& error() const { return error_; }

    // The last parameter of that name (a name may stand twice); null when none.
    const rapidjson::Value* value(std::string_view name) const;
    // A text value, or a whole number given as a number, as text.
    std::optional<std::string> text(std::string_view name) const;

private:
    rapidjson::Document doc_;
    std::string error_;
};

// {"metainfo":{"status":...,"service":"trovwebstub (stand-in)"[,"message":...]}[,"result":...]};
// a null result leaves the member out.
std::string answerText(std::string_view status, rapidjson::Value* result, rapidjson::Document::AllocatorType& alloc,
                       std::string_view message = {});
// A failed answer telling what was wrong with the request.
std::string refusal(std::string_view message);

rapidjson::Value jsonText(std::string_view text, rapidjson::Document::AllocatorType& alloc);

}  // namespace webstub
