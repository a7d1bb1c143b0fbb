/*
 * Splits configuration lines into words with a small cursor class and classifies them. Both
 * parsers pass over blank and comment lines first, then take the words and the '=' in strict
 * order, giving up at the first part that does not fit. folderWordOf is a separate lookup on a
 * kind word and reads no line.
 */
#include "engine/config/databases/Catalogue.h"

#include <array>
#include <utility>

#include "engine/config/text/TextScanner.h"

namespace {

class WordReader {
public:
    explicit WordReader(std::string_view text) : text_(text) {}
    void skipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }
    // The text up to the first of the stop characters (or the end).
    std::string_view word(std::string_view stops) {
        // The word is empty when the position already stands on a stop character or at the end;
        // the stop itself is left for the next call.
        size_t end = text_.find_first_of(stops, pos_);
        if (end == std::string_view::npos) end = text_.size();
        std::string_view w = text_.substr(pos_, end - pos_);
        pos_ = end;
        return w;
    }
    bool take(char c) {
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    std::string_view rest() const { return text_.substr(pos_); }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

constexpr std::string_view kBlanks = " \t\n";

}  // namespace

CatalogueLine parseCatalogueLine(std::string_view line) {
    CatalogueLine out;
    if (isBlankOrComment(line)) return out;
    WordReader r(line);
    r.skipBlanks();
    // Case counts here and only the beginning is compared: "Databases" passes, "database" makes
    // the line Invalid.
    if (!r.word("= \t\n{").starts_with("Database")) {
        out.kind = CatalogueLine::Kind::Invalid;
        return out;
    }
    out.kind = CatalogueLine::Kind::Incomplete;
    r.skipBlanks();
    std::string_view kind = r.word(kBlanks);
    r.skipBlanks();
    // '=' does not end the kind word: in "Database Soils=x" the kind becomes "Soils=x" with no '='
    // left to take, so the line stays Incomplete.
    if (kind.empty() || !r.take('=')) return out;
    r.skipBlanks();
    std::string_view path = r.word(kBlanks);
    if (path.empty()) return out;
    out.kind = CatalogueLine::Kind::Entry;
    out.kindWord = std::string(kind);
    out.path = std::string(path);
    return out;
}

std::optional<std::string> parseHideLine(std::string_view line) {
    if (isBlankOrComment(line)) return std::nullopt;
    WordReader r(line);
    r.skipBlanks();
    if (!equalsIgnoringCase(r.word(kBlanks), "HIDE")) return std::nullopt;
    r.skipBlanks();
    if (!equalsIgnoringCase(r.word(kBlanks), "database")) return std::nullopt;
    r.skipBlanks();
    r.word(kBlanks);  // the kind is not used
    r.skipBlanks();
    // With the kind left out, as in "HIDE database = x", the '=' has been passed over as the kind
    // and this test fails.
    if (!r.take('=')) return std::nullopt;
    r.skipBlanks();
    return std::string(r.rest());
}

FolderWord folderWordOf(std::string_view kindWord) {
    static constexpr std::array<std::pair<std::string_view, FolderWord>, 6> kWords{{
        {"Soils", FolderWord::Soils},
        {"Management", FolderWord::Managements},  // the first ten characters of "Managements"
        {"Projects", FolderWord::Projects},
        {"Slopes", FolderWord::Slopes},
        {"Climates", FolderWord::Climates},
        {"User", FolderWord::User},
    }};
    for (const auto& [word, folder] : kWords)
        if (startsWithIgnoringCase(kindWord, word)) return folder;
    return FolderWord::None;
}
