#pragma once
// A cursor over the lines of a keyword file, as projects, watersheds and
// rotations are written: "Keyword = value" lines and "{" ... "}" blocks. Blanks
// are spaces and tabs; a carriage return left inside a line ends what is read
// on it. A line longer than the limit is cut to it, and the owner is told.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class LineSource;

class KeywordCursor {
public:
    // How a carriage return left inside a line counts when the line is judged.
    enum class CarriageReturn { Blank, EndsLine };
    // Where a quoted word ends besides its closing quote and the line end.
    enum class Quoted { ToQuote, ToQuoteOrBrace };
    // Told the number of each line that was cut.
    using CutLine = std::function<void(int lineNumber)>;

    // Lines of the source (not owned).
    KeywordCursor(LineSource& lines, size_t lineLimit, CutLine onCut = {});
    // No lines until a file is opened.
    explicit KeywordCursor(size_t lineLimit, CutLine onCut = {});
    ~KeywordCursor();
    KeywordCursor(const KeywordCursor&) = delete;
    KeywordCursor& operator=(const KeywordCursor&) = delete;

    // Reads the file named exactly so; false when it does not open.
    bool open(const std::string& path);
    void close();
    // Where the lines come from, for readers that take over whole blocks; null before a file is opened.
    LineSource* source() const { return lines_; }

    // ---- lines ----
    // The next line, the cursor at its start; false at the end (the line is then empty).
    bool nextLine();
    // The next line inside a block: false at its closing "}" line or at the end of the lines.
    bool nextInBlock();
    // The next line inside a block that is not blank or a comment.
    bool nextEntry(CarriageReturn cr);
    // After nextInBlock() or nextEntry() said false: true when a "}" line ended the block.
    bool blockClosed() const { return blockClosed_; }
    // The lines of the block up to its closing "}", each with "\n"; blockClosed() tells whether it closed.
    std::string readBlockText();
    // The lines up to the one that closes the block opened on the current line, each with "\n":
    // a line holding "{" opens one more block, a line holding "}" closes one.
    std::string readNestedBlock();

    const std::string& line() const { return line_; }
    // Number of the current line, from 1.
    int lineNumber() const;
    // The first character that is not a blank; nothing on a blank line.
    std::optional<char> firstNonBlank() const;
    bool lineIsBlockEnd() const { return firstNonBlank() == '}'; }
    // Nothing but blanks, or a "#" after them.
    bool lineIsComment(CarriageReturn cr) const;

    // ---- the place in the line ----
    void rewind() { pos_ = 0; }
    std::string_view rest() const;
    char peek() const { return pos_ < line_.size() ? line_[pos_] : '\0'; }
    bool atLineEnd() const { return pos_ >= line_.size() || line_[pos_] == '\r'; }
    void skipBlanks();
    // After blanks, the character; the cursor moves past it when it is there.
    bool accept(char c);
    // After blanks, the text (letter case ignored or not); the cursor moves past it when it is there.
    bool acceptText(std::string_view text, bool ignoreCase = false);
    // Moves past the next c of the line; false (no move) when there is none.
    bool skipPast(char c);

    // ---- values ----
    // The characters up to one of the stops or the end of the line.
    std::string_view readUntil(std::string_view stops);
    // After blanks, up to a blank, "=", "{" or the line end.
    std::string_view readKeyword();
    // After blanks, a quoted word without its quotes, or up to a blank, "{" or the line end.
    std::string readWord(Quoted quoted = Quoted::ToQuote);
    // After blanks, a run of digits (and dots).
    std::string_view readDigits(bool withDots = false);
    // After blanks, digits; more than the type holds keep its largest value.
    std::optional<unsigned> readUnsigned();
    std::optional<int> readInt();
    // After blanks, a number as "%f" / "%lf" reads it; no move past the blanks when there is none.
    std::optional<float> readFloat();
    std::optional<double> readDouble();
    // From the line start: true when the line is "<keyword> =", the cursor then after the "=".
    bool atStatement(std::string_view keyword);

private:
    struct OwnedFile;
    template <class T>
    std::optional<T> readNumber();

    std::unique_ptr<OwnedFile> file_;
    LineSource* lines_ = nullptr;
    size_t lineLimit_;
    CutLine onCut_;
    std::string line_;
    size_t pos_ = 0;
    bool blockClosed_ = false;
};
