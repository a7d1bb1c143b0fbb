/*
 * Reads the graph variable list once, in the constructor, and answers every later lookup from
 * memory. Each variable line is cut into a leading number, a quoted name and units by the helpers
 * here. The lookups by group and index go through variable(), which checks both indices, so a bad
 * index gives nothing or 0. Nothing changes the groups after construction.
 */
#include "engine/projects/hillslope/GraphParFile.h"

#include "engine/config/text/TextScanner.h"
#include "engine/inputs/InputText.h"
#include "engine/projects/hillslope/OutputText.h"

namespace {

constexpr std::size_t kGraphParFileLineLimit = 254;

bool isBlankLine(std::string_view line) {
    for (char c : line)
        if (!output_text::isBlank(c) && c != '\r') return false;
    return true;
}

// The text between the first pair of double quotes; `after` is where the rest begins.
std::optional<std::string> quoted(std::string_view line, std::size_t& after) {
    // For `1 "Precipitation" (mm)` the quotes stand at 2 and 16, so the name is the 13 characters
    // from 3 and `after` becomes 17. A missing closing quote lets the name run to the end of the
    // line. Without an opening quote `after` is not touched.
    const auto open = line.find('"');
    if (open == std::string_view::npos) return std::nullopt;
    const auto close = line.find('"', open + 1);
    const auto end = close == std::string_view::npos ? line.size() : close;
    after = close == std::string_view::npos ? line.size() : close + 1;
    return std::string(line.substr(open + 1, end - open - 1));
}

std::string unitsAfter(std::string_view rest) {
    // No parenthesis gives empty units; an unclosed one takes the rest of the line.
    const auto open = rest.find('(');
    if (open == std::string_view::npos) return {};
    const auto close = rest.find(')', open + 1);
    const auto end = close == std::string_view::npos ? rest.size() : close;
    return input_text::cutToLimit(rest.substr(open + 1, end - open - 1), GraphParFile::kMaxUnits);
}

}  // namespace

GraphParFile::GraphParFile(const std::string& path) {
    output_text::OutputLines lines(path, kGraphParFileLineLimit);
    std::string line;
    if (!lines.isOpen() || !lines.next(line) || !line.starts_with("Version")) return;
    while (lines.next(line)) {
        if (isBlankLine(line)) continue;
        const std::string_view head = output_text::skipBlanks(line);
        Group group;
        // Without a brace, find gives npos and the whole line becomes the name.
        group.name = std::string(head.substr(0, head.find('{')));
        // A group ends at its closing brace or at the end of the file, so a last group without a
        // brace is still kept.
        while (lines.next(line)) {
            const std::string_view text = output_text::skipBlanks(line);
            if (text.starts_with('}')) break;
            // `id "name" (units)`: without a quoted name or a leading number the line is no variable.
            std::size_t after = 0;
            auto name = quoted(text, after);
            const auto id = scanInt(text);
            if (!name || !id) continue;
            group.variables.push_back({*id, std::move(*name), unitsAfter(text.substr(after))});
        }
        // Groups past the table's end are read over and dropped.
        if (groupCount() < kMaxGroups) groups_.push_back(std::move(group));
    }
    // Reached for any versioned file, even one without groups; loaded does not mean that there are
    // variables.
    loaded_ = true;
}

int GraphParFile::variableCount(int group) const {
    if (group < 0 || group >= groupCount()) return 0;
    return static_cast<int>(groups_[static_cast<std::size_t>(group)].variables.size());
}

std::optional<std::string> GraphParFile::groupName(int group) const {
    if (group < 0 || group >= groupCount()) return std::nullopt;
    return groups_[static_cast<std::size_t>(group)].name;
}

const GraphParFile::Variable* GraphParFile::variable(int group, int k) const {
    // variableCount is 0 for a bad group, so this one test also guards the group index used below.
    if (k < 0 || k >= variableCount(group)) return nullptr;
    return &groups_[static_cast<std::size_t>(group)].variables[static_cast<std::size_t>(k)];
}

std::optional<std::string> GraphParFile::variableName(int group, int k) const {
    if (const Variable* v = variable(group, k)) return v->name;
    return std::nullopt;
}

std::optional<std::string> GraphParFile::variableUnits(int group, int k) const {
    if (const Variable* v = variable(group, k)) return v->units;
    return std::nullopt;
}

int GraphParFile::variableId(int group, int k) const {
    const Variable* v = variable(group, k);
    return v ? v->id : 0;
}
