/*
 * Lines are pulled one at a time from a LineSource into line_, and the reading calls then move
 * pos_ along that copy. nextInBlock() builds on nextLine() and records in blockClosed_ whether a
 * "}" line ended the block; nextEntry() and readBlockText() loop over it. The views returned by
 * rest(), readUntil(), readKeyword() and readDigits() point into line_, so they must be used or
 * copied before the next line is read or the cursor is closed.
 */
#include "engine/config/text/KeywordCursor.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <type_traits>

#include "engine/config/text/LineSource.h"
#include "engine/config/text/TextScanner.h"

namespace {

bool keywordCursorIsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// A file opened by the cursor: its stream and the lines read from it.
struct KeywordCursor::OwnedFile {
    explicit OwnedFile(const std::string& path) : in(path, std::ios::binary) {}
    // Must stay declared before lines, which binds a reference to it and is built after it in
    // member order.
    std::ifstream in;
    StreamLineSource lines{in};
};

KeywordCursor::KeywordCursor(LineSource& lines, size_t lineLimit, CutLine onCut)
    : lines_(&lines), lineLimit_(lineLimit), onCut_(std::move(onCut)) {}

KeywordCursor::KeywordCursor(size_t lineLimit, CutLine onCut) : lineLimit_(lineLimit), onCut_(std::move(onCut)) {}

KeywordCursor::~KeywordCursor() = default;

bool KeywordCursor::open(const std::string& path) {
    // Closing first means a failed open leaves no lines at all, not even those of a source given
    // to the constructor.
    close();
    auto file = std::make_unique<OwnedFile>(path);
    if (!file->in.is_open()) return false;
    file_ = std::move(file);
    lines_ = &file_->lines;
    return true;
}

void KeywordCursor::close() {
    lines_ = nullptr;
    file_.reset();
    line_.clear();
    pos_ = 0;
}

// ---- lines ----

bool KeywordCursor::nextLine() {
    pos_ = 0;
    if (!lines_ || !lines_->nextLine(line_)) {
        line_.clear();
        return false;
    }
    // The source has already delivered the whole line, so the cut tail is lost and does not come
    // back as a next line.
    if (line_.size() > lineLimit_) {
        line_.resize(lineLimit_);
        if (onCut_) onCut_(lineNumber());
    }
    return true;
}

bool KeywordCursor::nextInBlock() {
    blockClosed_ = false;
    if (!nextLine()) return false;
    blockClosed_ = lineIsBlockEnd();
    return !blockClosed_;
}

bool KeywordCursor::nextEntry(CarriageReturn cr) {
    while (nextInBlock())
        if (!lineIsComment(cr)) return true;
    return false;
}

std::string KeywordCursor::readBlockText() {
    std::string text;
    while (nextInBlock()) text += line_ + "\n";
    return text;
}

std::string KeywordCursor::readNestedBlock() {
    std::string text;
    int depth = 1;
    blockClosed_ = false;
    while (nextLine()) {
        // Each test counts once per line, however many braces it holds. At depth 1 a line such as
        // "{ x }" goes to 2 and back to 1, so it is kept as text.
        if (line_.find('{') != std::string::npos) ++depth;
        if (line_.find('}') != std::string::npos) --depth;
        if (depth == 0) {
            blockClosed_ = true;
            break;
        }
        text += line_ + "\n";
    }
    return text;
}

int KeywordCursor::lineNumber() const { return lines_ ? lines_->lineNumber() : 0; }

std::optional<char> KeywordCursor::firstNonBlank() const {
    const size_t first = line_.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    return line_[first];
}

bool KeywordCursor::lineIsComment(CarriageReturn cr) const {
    if (cr == CarriageReturn::Blank) return isBlankOrComment(line_);
    const std::optional<char> c = firstNonBlank();
    // With EndsLine, "\rA" counts as blank because the return comes first; with Blank the return
    // is passed over and the A makes the line an entry.
    return !c || *c == '\r' || *c == '#';
}

// ---- the place in the line ----

std::string_view KeywordCursor::rest() const { return std::string_view(line_).substr(std::min(pos_, line_.size())); }

void KeywordCursor::skipBlanks() {
    while (pos_ < line_.size() && keywordCursorIsBlank(line_[pos_])) ++pos_;
}

bool KeywordCursor::accept(char c) {
    // The blanks stay skipped even when the character is not there.
    skipBlanks();
    if (pos_ >= line_.size() || line_[pos_] != c) return false;
    ++pos_;
    return true;
}

bool KeywordCursor::acceptText(std::string_view text, bool ignoreCase) {
    skipBlanks();
    if (!(ignoreCase ? startsWithIgnoringCase(rest(), text) : rest().starts_with(text))) return false;
    pos_ += text.size();
    return true;
}

bool KeywordCursor::skipPast(char c) {
    const size_t at = line_.find(c, pos_);
    if (at == std::string::npos) return false;
    pos_ = at + 1;
    return true;
}

// ---- values ----

std::string_view KeywordCursor::readUntil(std::string_view stops) {
    const size_t start = std::min(pos_, line_.size());
    pos_ = start;
    while (pos_ < line_.size() && stops.find(line_[pos_]) == std::string_view::npos) ++pos_;
    return std::string_view(line_).substr(start, pos_ - start);
}

std::string_view KeywordCursor::readKeyword() {
    skipBlanks();
    return readUntil(" \t={\r");
}

std::string KeywordCursor::readWord(Quoted quoted) {
    skipBlanks();
    if (peek() != '"') return std::string(readUntil(" \t{\r"));
    ++pos_;
    // Without a closing quote the word ends at a carriage return, at the line end or, with
    // ToQuoteOrBrace, at a "{", which stays unread.
    std::string word(readUntil(quoted == Quoted::ToQuoteOrBrace ? "\"{\r" : "\"\r"));
    if (peek() == '"') ++pos_;
    return word;
}

std::string_view KeywordCursor::readDigits(bool withDots) {
    skipBlanks();
    const size_t start = pos_;
    while (pos_ < line_.size() && ((line_[pos_] >= '0' && line_[pos_] <= '9') || (withDots && line_[pos_] == '.')))
        ++pos_;
    return std::string_view(line_).substr(start, pos_ - start);
}

std::optional<unsigned> KeywordCursor::readUnsigned() {
    const std::string_view digits = readDigits();
    if (digits.empty()) return std::nullopt;
    unsigned long long value = 0;
    // Capped after each digit, so a long run cannot wrap: 4294967296 reaches 429496729 * 10 + 6
    // and is held at 4294967295, and later digits keep it there.
    for (char d : digits)
        value = std::min<unsigned long long>(value * 10 + static_cast<unsigned>(d - '0'),
                                             std::numeric_limits<unsigned>::max());
    return static_cast<unsigned>(value);
}

std::optional<int> KeywordCursor::readInt() {
    const std::optional<unsigned> value = readUnsigned();
    if (!value) return std::nullopt;
    return static_cast<int>(std::min<unsigned>(*value, std::numeric_limits<int>::max()));
}

template <class T>
std::optional<T> KeywordCursor::readNumber() {
    skipBlanks();
    TextScanner scan(rest());
    std::optional<T> value;
    if constexpr (std::is_same_v<T, float>)
        value = scan.readFloat();
    else
        value = scan.readDouble();
    // The scanner works on its own view, so what it consumed is the difference of the two lengths:
    // "12.5 x" leaves 2 of 6 characters, and the cursor moves by 4.
    if (value) pos_ += rest().size() - scan.rest().size();
    return value;
}

std::optional<float> KeywordCursor::readFloat() { return readNumber<float>(); }
std::optional<double> KeywordCursor::readDouble() { return readNumber<double>(); }

bool KeywordCursor::atStatement(std::string_view keyword) {
    // Starting over each time lets a caller test one line against several keywords in turn.
    rewind();
    return readKeyword() == keyword && accept('=');
}
