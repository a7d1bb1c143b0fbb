#pragma once
// Line sources for the record and definition readers: a whole file read into
// memory (one read per file keeps start-up fast), or any input stream. Lines
// come without their end; "\r\n" and "\n" are both accepted, and lines are read
// whole whatever their length.

#include <istream>
#include <optional>
#include <string>
#include <string_view>

class LineSource {
public:
    virtual ~LineSource() = default;
    // The next line; false at the end of the input.
    virtual bool nextLine(std::string& line) = 0;
    // Number of the line last read, from 1.
    virtual int lineNumber() const = 0;
    // The file the lines come from, for messages; empty for lines from memory or a stream.
    virtual std::string_view sourceName() const { return {}; }
};

class TextLineSource : public LineSource {
public:
    explicit TextLineSource(std::string text) : text_(std::move(text)) {}
    // The file's text (exact name first, then a case-insensitive match), named
    // after the file read; nothing when it cannot be read.
    static std::optional<TextLineSource> fromFile(const std::string& path);
    // The same for a file a folder listing has just shown to be a regular file
    // under this very name: read without looking the name up again.
    static std::optional<TextLineSource> fromListedFile(const std::string& path);

    bool nextLine(std::string& line) override;
    int lineNumber() const override { return line_; }
    std::string_view sourceName() const override { return name_; }
    void rewind() {
        pos_ = 0;
        line_ = 0;
    }

private:
    std::string text_;
    std::string name_;
    size_t pos_ = 0;
    int line_ = 0;
};

class StreamLineSource : public LineSource {
public:
    explicit StreamLineSource(std::istream& in) : in_(in) {}
    bool nextLine(std::string& line) override;
    int lineNumber() const override { return line_; }

private:
    std::istream& in_;
    int line_ = 0;
};
