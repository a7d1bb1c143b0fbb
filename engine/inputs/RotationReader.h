#pragma once
// The reader of rotation files: keyword lines and blocks, the initial
// conditions, the drainage block and the dated operations. It fills a rotation
// that starts empty; after a message it goes on with the next line.

#include <optional>
#include <string>
#include <string_view>

#include "engine/config/text/KeywordCursor.h"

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

    RotationReader(rotation& target, LineSource& source);
    // Reads every line to the end of the source.
    void read();

private:
    void readKeywordLine();
    // The keyword at the line's first non-blank: up to "=", a blank, "{" or the end.
    std::string_view readKeyword();
    // After blanks, a run of digits (and dots).
    std::optional<int> readInt();
    std::optional<float> readFloat();
    // Up to a blank, a line end, "," or "}".
    std::string_view readWord();
    // Up to the line end or "{".
    std::string_view readRestOfLine();
    // Up to a blank, a line end or "{".
    std::string_view readReferenceText();

    void readInitialConditions();
    void skipDescription();
    void readComments();
    void readDrainage();
    void readOperations();
    void readOperationLine(int values[4]);
    void readParameters(rotationEvent& event);

    rotation& rot_;
    KeywordCursor in_;
};
