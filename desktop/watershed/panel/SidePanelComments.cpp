/*
 * Converts the site description between the edit's text and the project's stored lines.
 */
#include "desktop/watershed/panel/SidePanelComments.h"

namespace side_panel {

std::vector<std::string> commentLines(std::string_view text) {
    std::vector<std::string> lines;
    // Blank lines use up the count too: of "a", "", "b", "c", "d", "e" the last is not read.
    for (int read = 0; read < kCommentLinesRead && !text.empty(); ++read) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Stripped before the empty test, so a bare CR LF counts as blank.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        lines.push_back(std::string(line.substr(0, kCommentLineLength)) + "\n");
    }
    return lines;
}

std::string commentText(std::string_view crlfText) {
    std::string text;
    text.reserve(crlfText.size());
    // A CR not followed by LF is kept.
    for (std::size_t i = 0; i < crlfText.size(); ++i)
        if (!(crlfText[i] == '\r' && i + 1 < crlfText.size() && crlfText[i + 1] == '\n')) text += crlfText[i];
    return text;
}

}  // namespace side_panel
