/*
 * Stands in as the program's reporter while a project is read, storing error boxes and passing
 * questions on to the reporter it replaced. Afterwards the stored boxes are either replayed or
 * boiled down to one failure text, depending on whether the project is valid.
 */
#include "desktop/hillslope/window/ProjectOpenReport.h"

#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"

namespace {

// The reader's caption for a line it could not take; its other boxes of such a line hold the
// raw word and the path and say nothing more.
constexpr std::string_view kReaderCaption = "Error in project file";
// askYesNo knows the missing-file question by this exact caption, so the two texts must stay the
// same.
constexpr std::string_view kMissingFileCaption = "Project refers to a file that does not exist";

bool isRawLineBox(const std::string& caption) { return caption == "Error undefined string" || caption == "   File: "; }

}  // namespace

class ProjectOpenReport::HandedBack {
public:
    // Swaps the reporters for one scope; the destructor puts the gathering one back even if the
    // question throws.
    explicit HandedBack(ProjectOpenReport& gathering) : gathering_(gathering) {
        trov::setReporter(gathering.previous_);
    }
    ~HandedBack() { trov::setReporter(&gathering_); }
    HandedBack(const HandedBack&) = delete;
    HandedBack& operator=(const HandedBack&) = delete;

private:
    ProjectOpenReport& gathering_;
};

ProjectOpenReport::ProjectOpenReport() : previous_(trov::setReporter(this)) {}

// Restores the reporter found at construction, so nested reports must end in reverse order.
ProjectOpenReport::~ProjectOpenReport() { trov::setReporter(previous_); }

void ProjectOpenReport::console(const std::string& text, trov::ConsoleStream stream) {
    if (previous_)
        previous_->console(text, stream);
    else
        Reporter::console(text, stream);
}

int ProjectOpenReport::errorBox(const std::string& caption, const std::string& text) {
    boxes_.push_back({caption, text});
    return 0;
}

void ProjectOpenReport::infoBox(const std::string& caption, const std::string& text) {
    const HandedBack user(*this);
    if (previous_) previous_->infoBox(caption, text);
}

bool ProjectOpenReport::askYesNo(const std::string& caption, const std::string& text) {
    bool yes = false;
    {
        const HandedBack user(*this);
        yes = previous_ && previous_->askYesNo(caption, text);
    }
    // With no previous reporter the answer is no, which counts as declining the file.
    if (caption != kMissingFileCaption) return yes;
    // Without a line break the whole text is kept.
    asked_ = text.substr(0, text.find('\n'));
    if (!yes && missingFile_.empty()) missingFile_ = asked_;
    return yes;
}

std::optional<std::string> ProjectOpenReport::chooseDataFile(const trov::DataFileRequest& request) {
    std::optional<std::string> chosen;
    {
        const HandedBack user(*this);
        if (previous_) chosen = previous_->chooseDataFile(request);
    }
    // Covers a user who agreed to look for the file but then chose none; the first missing file is
    // kept.
    if (!chosen && missingFile_.empty()) missingFile_ = asked_;
    return chosen;
}

// A missing file comes first, followed by any file fault, then the reader's own error, then a file
// fault alone, and last the fallback.
std::string ProjectOpenReport::reason(const std::string& fallback) const {
    // A file the project names that did not read tells why (a slope line too long, say).
    std::string fileFault;
    for (const Box& box : boxes_)
        if (box.caption != kReaderCaption && !isRawLineBox(box.caption)) {
            fileFault = box.caption + ": " + box.text;
            break;
        }
    if (!missingFile_.empty()) return fileFault.empty() ? missingFile_ : missingFile_ + "\n" + fileFault;
    for (const Box& box : boxes_)
        if (box.caption == kReaderCaption) return "It is not a readable TROV project: " + box.text + ".";
    if (!fileFault.empty()) return fileFault;
    return fallback.empty() ? "It could not be read as a TROV project." : fallback;
}

std::string ProjectOpenReport::failureText(const std::string& path, const std::string& fallback) const {
    return path + "\n\n" + reason(fallback);
}

void ProjectOpenReport::replay() {
    std::vector<Box> boxes;
    // Emptying the list first means a second replay shows nothing twice.
    boxes.swap(boxes_);
    for (const Box& box : boxes)
        if (previous_) previous_->errorBox(box.caption, box.text);
}

// Returns the project even when it is not valid, so callers have to check; `failure` is left
// untouched on success.
std::unique_ptr<project> readProjectGathered(const std::string& path, std::string& failure) {
    ProjectOpenReport gathered;
    auto hillslope = std::make_unique<project>(path);
    if (hillslope->isValid())
        gathered.replay();
    else
        failure = gathered.failureText(
            path, hillslope->profile() ? std::string()
                                       : "Its slope file " + hillslope->profileFile() + " holds no usable profile.");
    return hillslope;
}
