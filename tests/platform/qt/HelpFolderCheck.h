#pragma once
// Checks of a laid-out help folder as a reader meets it: the index and every
// page it reaches exist, every link between them resolves, every page is
// reached from the index, and each page says more than its heading.

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace help_check {

namespace fs = std::filesystem;

// The text a reader sees below the page's heading, tags and the link back to the contents left out.
inline std::string textBelowHeading(const std::string& html) {
    static const std::regex heading("<h1>[^<]*</h1>"), contents("<a href=\"index\\.html\">Contents</a>"),
        tag("<[^>]*>"), space("\\s+");
    std::string text = html;
    if (const auto start = text.find("<body>"); start != std::string::npos) text.erase(0, start);
    text = std::regex_replace(text, heading, " ");
    text = std::regex_replace(text, contents, " ");
    text = std::regex_replace(text, tag, " ");
    return std::regex_replace(text, space, " ");
}

inline std::vector<std::string> links(const std::string& html) {
    static const std::regex href("href=\"([^\"]*)\"");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), href); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str());
    return found;
}

// A page with something to read: a few sentences, not a title and a line.
inline constexpr std::size_t kLeastText = 250;

inline bool hasContent(const fs::path& page) {
    std::error_code ec;
    return fs::is_regular_file(page, ec) && textBelowHeading(testing_support::readText(page)).size() >= kLeastText;
}

// What a reader would trip over, starting from the index: missing pages, links that
// lead nowhere (or out of the folder) and pages without content. Empty when sound.
inline std::vector<std::string> faults(const fs::path& folder) {
    std::vector<std::string> found;
    std::set<std::string> seen{"index.html"};
    std::vector<std::string> pending{"index.html"};
    std::error_code ec;
    while (!pending.empty()) {
        const std::string name = pending.back();
        pending.pop_back();
        const fs::path page = folder / name;
        if (!fs::is_regular_file(page, ec)) {
            found.push_back(name + " is missing");
            continue;
        }
        if (name != "index.html" && !hasContent(page)) found.push_back(name + " holds little more than its title");
        for (const std::string& link : links(testing_support::readText(page))) {
            if (link.empty() || link.find('/') != std::string::npos || link.find(':') != std::string::npos) {
                found.push_back(name + " links \"" + link + "\" outside its help");
                continue;
            }
            if (seen.insert(link).second) pending.push_back(link);
        }
    }
    if (seen.size() < 2) found.push_back("the index links no page");
    // The index lists every page the folder holds.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".html" && !seen.count(entry.path().filename().string()))
            found.push_back(entry.path().filename().string() + " is not reached from the index");
    return found;
}

}  // namespace help_check
