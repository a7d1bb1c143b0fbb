#include "engine/inputs/ServiceRotationShares.h"

#include <vector>

#include "engine/config/records/ShareUnit.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Format.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view withoutLeadingBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    return s;
}

// The next word of the line (up to a blank or a brace), taken off it.
std::string_view takeWord(std::string_view& s) {
    s = withoutLeadingBlanks(s);
    std::size_t n = 0;
    while (n < s.size() && !isBlank(s[n]) && s[n] != '{') ++n;
    const std::string_view word = s.substr(0, n);
    s.remove_prefix(n);
    return word;
}

// As the rotation reader tells the block from the operation records' block.
bool opensOperations(std::string_view start) {
    return start.starts_with("Operations") && !start.starts_with("OperationsDB");
}

// An operation line of a burning or shredding: four date numbers, then the name.
bool isShareLine(std::string_view line) {
    for (int i = 0; i < 4; ++i)
        if (!scanInt(takeWord(line))) return false;
    const std::string_view name = takeWord(line);
    return name == "Burning" || name == "Shredding";
}

// The braced values in percent; the line as it was when it holds no number.
std::string inPercent(std::string_view line) {
    const std::size_t open = line.find('{');
    const std::size_t close = open == std::string_view::npos ? open : line.find('}', open);
    if (close == std::string_view::npos) return std::string(line);
    std::vector<std::string> values;
    std::string_view inside = line.substr(open + 1, close - open - 1);
    while (!inside.empty()) {
        const std::size_t end = inside.find_first_of(", \t");
        const std::string_view item = inside.substr(0, end);
        if (!item.empty()) {
            const auto fraction = scanFloat(item);
            if (!fraction) return std::string(line);
            values.push_back(trov::strprintf("%g", static_cast<double>(share_unit::percentOf(*fraction))));
        }
        if (end == std::string_view::npos) break;
        inside.remove_prefix(end + 1);
    }
    if (values.empty()) return std::string(line);
    std::string out(line.substr(0, open + 1));
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + values[i];
    out += line.substr(close);
    return out;
}

}  // namespace

std::string withServiceSharesInPercent(std::string_view rotationText) {
    std::string out;
    out.reserve(rotationText.size() + 16);
    bool inOperations = false;
    while (!rotationText.empty()) {
        const std::size_t end = rotationText.find('\n');
        const std::string_view line = rotationText.substr(0, end);
        const std::string_view start = withoutLeadingBlanks(line);
        if (inOperations && start.starts_with('}'))
            inOperations = false;
        else if (!inOperations && opensOperations(start) && line.find('{') != std::string_view::npos)
            inOperations = true;
        out += inOperations && isShareLine(line) ? inPercent(line) : std::string(line);
        if (end == std::string_view::npos) break;
        out += '\n';
        rotationText.remove_prefix(end + 1);
    }
    return out;
}
