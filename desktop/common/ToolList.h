#pragma once
// The user's external programs of one window kind, read from "tools.txt":
//   H "Display name" "program" <param1> <param2> # comment
// Only entries whose program exists in the tools folder are kept.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ToolList {
public:
    static constexpr int kMaxTools = 10;
    static constexpr int kMaxParameters = 10;
    static constexpr std::size_t kMaxLineLength = 255;

    ToolList() = default;
    virtual ~ToolList() = default;

    // Reads the entries of the kind ('H' hillslope, 'W' watershed); returns the count.
    // A missing file gives an empty list; malformed lines are skipped.
    int read(const std::string& path, const std::string& toolsFolder, char kind);
    void clear();
    int count() const { return static_cast<int>(tools_.size()); }

    // Each gives the text, or nothing for an entry or parameter not there.
    std::optional<std::string> name(int tool) const;
    std::optional<std::string> program(int tool) const;
    std::optional<std::string> parameter(int tool, int index) const;
    std::optional<std::string> comment(int tool) const;

    struct Tool {
        std::string name;
        std::string program;
        std::vector<std::string> parameters;
        std::optional<std::string> comment;
    };
    // The entry of one line of the kind, or nothing for a comment, another kind or a malformed line.
    static std::optional<Tool> parseLine(std::string_view line, char kind);

private:
    const Tool* at(int tool) const;

    std::vector<Tool> tools_;
};
