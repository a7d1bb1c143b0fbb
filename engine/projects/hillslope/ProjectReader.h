#pragma once
// Reads a hillslope project file (".prj") into a project: keyword lines and
// brace blocks for the profile, climate, soil and management sections and the
// run options.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Files.h"

class project;
class ProfileBreak;

class ProjectReader {
public:
    // Lines are held to 255 characters; the rest of a longer line is dropped.
    static constexpr size_t kLineLimit = 255;

    explicit ProjectReader(project& p) : p_(p) {}
    void read(const std::string& path);

private:
    // Line handling.
    bool nextLine();
    void skipBlanks();
    bool atLineEnd() const;
    char peek() const;
    bool accept(char c);
    std::string readKeyword();
    std::optional<int> readInteger();
    std::optional<float> readFloat();
    std::string readWord();
    bool blockEnds() const;
    bool isSkippedInBlock() const;
    // "File = word", joined to the folder unless it names its own place.
    std::optional<std::string> fileEntry(const std::string& folder);

    void report(std::string_view text) const;
    // The folder a bare file name of this kind is joined to: the desktop's data
    // folder of the kind, the runner's working directory.
    std::string folderFor(const std::string& desktopFolder) const;
    // A replacement for a missing file: the desktop asks for one; the runner
    // only notes the file and keeps the path. True when path names a replacement.
    bool replaceMissingFile(const std::string& folder, std::string_view filter, std::string& path) const;
    bool isRunner() const;
    void readTopLevelLine();
    void readComments();
    void readProfile();
    void readInlineProfile(const std::string& target);
    void readClimate();
    void readSections(bool soils);
    void readSection(bool soils, std::string_view opening);
    void readRunOptions();
    void readRunOption(const std::string& key);
    void readRunnerRunOption(const std::string& key);

    project& p_;
    std::optional<trov::LineReader> in_;
    std::string line_;
    size_t pos_ = 0;
    int lineNumber_ = 0;
};
