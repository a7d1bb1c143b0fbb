#pragma once
// The answer envelope of the web services: "metainfo"."status" tells the
// outcome ("Failed" in any letter case is a failure; no status is none), and
// the "result" array holds result files, query rows or an inline file.
// Values are read as JSON texts only; anything else counts as absent.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

namespace trov::net {

class ServiceAnswer {
public:
    explicit ServiceAnswer(std::string_view text);

    bool isParsed() const { return parseError_.empty(); }
    // "JSON parse error: %s (%u)": the parser's description and the byte offset.
    const std::string& parseError() const { return parseError_; }
    bool isFailed() const;

    struct ResultFile {
        std::string name;
        std::string url;
    };
    // Every entry {"name": file name, "value": URL}, in order; nothing when an
    // entry lacks either text. No "result" array gives an empty list.
    std::optional<std::vector<ResultFile>> resultFiles() const;

    using Row = std::map<std::string, std::string, std::less<>>;
    // The rows of every entry's "value" array, in order, with their text members.
    std::vector<Row> queryRows() const;

    // The first entry's "value" when it is a text.
    std::optional<std::string> firstResultText() const;

private:
    const rapidjson::Value* results() const;

    rapidjson::Document document_;
    std::string parseError_;
};

}  // namespace trov::net
