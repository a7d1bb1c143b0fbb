/*
 * Rebuilds a text line by line: one template walks the lines and hands each to a lambda, and the
 * two public functions differ in what their lambda appends.
 */
#include "platform/net/AnswerLines.h"

namespace trov::net {

namespace {

template <class Visit>
void forEachLine(std::string_view body, Visit visit) {
    std::size_t start = 0;
    while (start < body.size()) {
        const auto feed = body.find('\n', start);
        const auto end = feed == std::string_view::npos ? body.size() : feed;
        visit(body.substr(start, end - start));
        // Steps over the feed, or past the end after a last line without one. "a\n\nb" visits "a",
        // "" and "b".
        start = end + 1;
    }
}

}  // namespace

std::string linesWithCrLf(std::string_view body) {
    std::string out;
    forEachLine(body, [&](std::string_view line) {
        out += line;
        out += "\r\n";
    });
    return out;
}

std::string linesWithExtra(std::string_view body, std::string_view extraText, int lineNumber) {
    std::string out;
    int number = 0;
    forEachLine(body, [&](std::string_view line) {
        out += line;
        if (++number == lineNumber) {
            out += '\t';
            out += extraText;
        }
        out += '\n';
    });
    return out;
}

}  // namespace trov::net
