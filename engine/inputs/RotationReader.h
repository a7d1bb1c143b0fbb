#pragma once
// The reader of rotation files: keyword lines and blocks, the initial
// conditions, the drainage block and the dated operations. It fills a rotation
// that starts empty; after a message it goes on with the next line.

#include <optional>
#include <string>
#include <string_view>

class LineSource;
class rotation;
class rotationEvent;

class RotationReader {
public:
    // Lines are at most this long; a longer one is reported and cut.
    static constexpr size_t kLineLimit = 255;
    // Room of a keyword, a number and a word of a line.
    static constexpr size_t kKeywordLimit = 63;
    static constexpr size_t kNumberLimit = 63;
    static constexpr size_t kWordLimit = 255;

    RotationReader(rotation& target, LineSource& source) : rot_(target), in_(source) {}
    // Reads every line to the end of the source.
    void read();

private:
    bool nextLine();
    void readKeywordLine();
    // The keyword at the line's first non-blank: up to "=", a blank, "{" or the end.
    std::string_view readKeyword();

    void skipBlanks();
    bool expectEquals();
    // The characters up to one of the stops (at most limit of them).
    std::string_view readUntil(std::string_view stops, size_t limit);
    // After blanks, a run of digits (and dots).
    std::string_view readNumberRun(bool withDots);
    std::optional<int> readInt();
    std::optional<float> readFloat();
    // Up to a blank, a line end, "," or "}".
    std::string_view readWord();
    // Up to the line end or "{".
    std::string_view readRestOfLine();
    // Up to a blank, a line end or "{".
    std::string_view readReferenceText();
    bool peek(char c);
    // After blanks, one optional ",".
    void skipSeparator();

    void readInitialConditions();
    void skipDescription();
    void readComments();
    void readDrainage();
    void readOperations();
    void readOperationLine(int values[4]);
    void readParameters(rotationEvent& event);
    // The reference of a built-in operation record, when the version reads them.
    void attachBuiltIn(rotationEvent& event);
    // True when the current line's first non-blank character is "}".
    bool atClosingBrace() const;

    rotation& rot_;
    LineSource& in_;
    std::string line_;
    size_t pos_ = 0;
};
