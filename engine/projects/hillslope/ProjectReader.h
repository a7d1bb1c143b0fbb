#pragma once
// Reads a hillslope project file (".prj") into a project: keyword lines and
// brace blocks for the profile, climate, soil and management sections and the
// run options. A project of the runner's form is read by RunnerProjectReader,
// which replaces the steps where that form differs.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/config/text/KeywordCursor.h"

class project;

class ProjectReader {
public:
    // Lines are held to 255 characters; the rest of a longer line is dropped.
    static constexpr size_t kLineLimit = 255;

    explicit ProjectReader(project& p) : p_(p) {}
    virtual ~ProjectReader() = default;
    // Reads the file with the reader of the project's form.
    void read(const std::string& path);

protected:
    // A carriage return left in a line ends it.
    static constexpr auto kCarriageReturn = KeywordCursor::CarriageReturn::EndsLine;

    // ---- the steps the runner's form replaces ----
    virtual std::string_view missingProjectCaption() const;
    // The folder a bare file name of this kind is joined to: the desktop's data folder of the kind.
    virtual std::string folderFor(const std::string& desktopFolder) const;
    // Where an inline profile's "hill.slp" goes: the desktop's scratch folder, never the user's
    // slopes folder (where it would show in every slope list).
    virtual std::string inlineProfileFolder(const std::string& folder) const;
    // A replacement for a missing file, chosen by the user; true when path names one.
    virtual bool replaceMissingFile(const std::string& folder, std::string_view filter, std::string& path) const;
    // Whether a section whose file is missing is kept all the same (the project is not valid either way).
    virtual bool keepsSectionOfMissingFile() const { return false; }
    // Whether a management file named as an OPSBANK one is read as such rather than as a rotation.
    virtual bool readsOpsbankManagements() const { return true; }
    virtual bool knowsRunOption(std::string_view key) const;
    // The value of a run option of the form's own after its "="; false when the key is not one.
    virtual bool readOwnRunOption(std::string_view) { return false; }

    // The keys every form knows: the output flags and the plain values but Contouring2012.
    static bool isSharedRunOption(std::string_view key);
    void report(std::string_view text) const;

    project& p_;
    KeywordCursor in_{kLineLimit};

private:
    // The reader of the project's form: the runner's, or this one's.
    static std::unique_ptr<ProjectReader> forProject(project& p);
    void readFile(const std::string& path);
    // "File = word", joined to the folder unless it names its own place.
    std::optional<std::string> fileEntry(const std::string& folder);
    bool nextEntry() { return in_.nextEntry(kCarriageReturn); }

    void readTopLevelLine();
    void readComments();
    void readProfile();
    // The profile held in the project, written to the target: its text, read
    // from memory as the write may wait in a batch; nothing when it failed (no file then).
    std::optional<std::string> readInlineProfile(const std::string& target);
    void readClimate();
    void readSections(bool soils);
    void readSection(bool soils, std::string_view opening);
    void readRunOptions();
    void readRunOption(const std::string& key);

    bool profileBlockRead_ = false;
};

// The runner's form: bare names lie in its working directory, a missing file
// is only noted, sections of missing files are kept, every management is a
// rotation file, and the run options add its own keys but not Contouring2012.
class RunnerProjectReader : public ProjectReader {
public:
    using ProjectReader::ProjectReader;

protected:
    std::string_view missingProjectCaption() const override;
    std::string folderFor(const std::string& desktopFolder) const override;
    std::string inlineProfileFolder(const std::string& folder) const override { return folder; }
    bool replaceMissingFile(const std::string& folder, std::string_view filter, std::string& path) const override;
    bool keepsSectionOfMissingFile() const override { return true; }
    bool readsOpsbankManagements() const override { return false; }
    bool knowsRunOption(std::string_view key) const override;
    bool readOwnRunOption(std::string_view key) override;
};
