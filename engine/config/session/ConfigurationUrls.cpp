// The URL table: addresses of web services and pages by key, from "urls.txt".

#include "engine/config/session/Configuration.h"
#include "engine/config/session/ConfigurationText.h"
#include "platform/core/Files.h"

using namespace config_text;

void Configuration::loadUrls(const std::string& installDir, std::string_view fileName) {
    if (!forms_.readsUrlTable) return;
    auto path = findProgramFolderFile(installDir, fileName);
    if (!path) return;
    trov::LineReader in(*path);
    std::string raw;
    while (in.next(raw)) {
        std::string_view line = boundedLine(raw);
        if (!line.empty() && line.front() == '#') continue;
        auto a = splitAssignment(line);
        if (!a) continue;
        std::string_view url = quotedText(a->rest);  // empty without an opening quote
        // An over-long key or URL refuses the line, as does an address of no
        // ".edu" or ".gov" site.
        if (a->key.empty() || url.empty() || a->key.size() > kUrlKeyCapacity || url.size() > kUrlCapacity) continue;
        if (url.find(".edu") == std::string_view::npos && url.find(".gov") == std::string_view::npos) continue;
        urls_.insert_or_assign(std::string(a->key), std::string(url));
    }
}

std::optional<std::string> Configuration::getUrl(std::string_view key) const {
    auto it = urls_.find(key);
    if (it == urls_.end()) return std::nullopt;
    return it->second;
}
