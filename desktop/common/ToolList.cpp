/*
 * Turns the lines of a tools file into entries of a name, a program, parameters and an optional
 * comment, and hands them out by index. read() empties the list, passes each line through
 * parseLine() and keeps an entry only when programExists() finds its program. takeQuoted() removes
 * what it reads from the front of the view, so the order of calls in parseLine() is the order of
 * the fields on the line. The accessors go through at(), which checks the index.
 */
#include "desktop/common/ToolList.h"

#include <fstream>

#include "platform/core/Files.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

void skipBlanks(std::string_view& s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
}

// A text in double quotes at the front; nothing when it does not start or end with one.
std::optional<std::string> takeQuoted(std::string_view& s) {
    skipBlanks(s);
    if (s.empty() || s.front() != '"') return std::nullopt;
    // The search starts past the opening quote, so an empty pair of quotes gives an empty text,
    // not a failure.
    const auto close = s.find('"', 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string text(s.substr(1, close - 1));
    s.remove_prefix(close + 1);
    return text;
}

bool programExists(const std::string& toolsFolder, const std::string& program) {
    // The name is matched without regard to case, and the file must also open for reading to
    // count.
    const auto found = trov::findFileIgnoringCase(trov::joinPath(toolsFolder, program));
    return found && std::ifstream(*found).is_open();
}

}  // namespace

std::optional<ToolList::Tool> ToolList::parseLine(std::string_view line, char kind) {
    skipBlanks(line);
    if (line.empty() || line.front() == '#' || line.front() != kind) return std::nullopt;
    line.remove_prefix(1);
    Tool tool;
    auto name = takeQuoted(line);
    if (!name) return std::nullopt;
    auto program = takeQuoted(line);
    if (!program) return std::nullopt;
    tool.name = std::move(*name);
    tool.program = std::move(*program);

    // Both quoted texts are already removed here, so a '#' inside a name or program does not start
    // the comment. Without a '#', the substr below takes the whole rest.
    const auto hash = line.find('#');
    std::string_view params = line.substr(0, hash);
    if (hash != std::string_view::npos) {
        std::string_view comment = line.substr(hash + 1);
        skipBlanks(comment);
        tool.comment = std::string(comment);
    }
    // Each parameter runs up to and including the next '>', so placeholders stay whole.
    for (skipBlanks(params); !params.empty(); skipBlanks(params)) {
        // For example "<a b> -x <c>" gives "<a b>" and "-x <c>": text before a placeholder stays
        // with it.
        const auto end = params.find('>');
        std::string_view p = params.substr(0, end == std::string_view::npos ? params.size() : end + 1);
        params.remove_prefix(p.size());
        while (!p.empty() && isBlank(p.back())) p.remove_suffix(1);
        // Parameters past the limit are read over and dropped; the entry itself is kept.
        if (static_cast<int>(tool.parameters.size()) < kMaxParameters) tool.parameters.emplace_back(p);
    }
    return tool;
}

int ToolList::read(const std::string& path, const std::string& toolsFolder, char kind) {
    tools_.clear();
    trov::LineReader in(path);
    if (!in.isOpen()) return 0;
    std::string line;
    while (in.next(line) && count() < kMaxTools) {
        // Longer lines are taken up to the limit; the rest of them is dropped.
        if (line.size() > kMaxLineLength) line.resize(kMaxLineLength);
        auto tool = parseLine(line, kind);
        if (tool && programExists(toolsFolder, tool->program)) tools_.push_back(std::move(*tool));
    }
    return count();
}

void ToolList::clear() { tools_.clear(); }

const ToolList::Tool* ToolList::at(int tool) const {
    // The pointer goes into tools_ and holds only until the next read() or clear().
    return tool >= 0 && tool < count() ? &tools_[static_cast<std::size_t>(tool)] : nullptr;
}

std::optional<std::string> ToolList::name(int tool) const {
    if (const Tool* t = at(tool)) return t->name;
    return std::nullopt;
}

std::optional<std::string> ToolList::program(int tool) const {
    if (const Tool* t = at(tool)) return t->program;
    return std::nullopt;
}

std::optional<std::string> ToolList::parameter(int tool, int index) const {
    const Tool* t = at(tool);
    if (!t || index < 0 || index >= static_cast<int>(t->parameters.size())) return std::nullopt;
    return t->parameters[static_cast<std::size_t>(index)];
}

std::optional<std::string> ToolList::comment(int tool) const {
    if (const Tool* t = at(tool)) return t->comment;
    return std::nullopt;
}
