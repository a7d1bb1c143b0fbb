#include "engine/projects/hillslope/MissingFile.h"

#include <array>

#include "engine/config/text/FileNameMap.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

struct Question {
    std::string_view pattern;
    const char* kind;
    const char* end;  // the slope line has no full stop
    const char* title;
};

constexpr std::array<Question, 6> kQuestions{{
    {"*.slp", "slope", "", "Select a slope file:"},
    {"*.cli", "climate", ".", "Select a climate file:"},
    {"*.sol", "soil", ".", "Select a soil file:"},
    {"*.rot", "management", ".", "Select a management file:"},
    {"*.prj", "project", ".", "Select a project file:"},
    {"*.jpg", "image", ".", "Select an image file:"},
}};

}  // namespace

bool chooseMissingFile(const std::string& startFolder, std::string_view pattern, std::string& path) {
    if (gFileNameMap) {
        if (auto replacement = gFileNameMap->lookup(path)) {
            path = *replacement;
            return true;
        }
        // One No for a missing file holds for every reference of the project read.
        if (gFileNameMap->declined(path)) return false;
    }
    std::string text;
    const char* title = "Select a file:";
    for (const Question& q : kQuestions) {
        if (q.pattern != pattern) continue;
        text = trov::strprintf("The %s file %s could not be found%s", q.kind, path.c_str(), q.end);
        title = q.title;
    }
    text += "\n\nDo you want to choose an alternate file and continue loading the project?";
    const auto declineIt = [&path] {
        if (gFileNameMap) gFileNameMap->decline(path);
        return false;
    };
    if (!trov::askYesNo("Project refers to a file that does not exist", text)) return declineIt();
    const std::string folder = trov::normalizeSeparators(startFolder);
    auto chosen = trov::reporter().chooseDataFile({folder, std::string(pattern), title});
    // Cancel leaves the caller's path as it was.
    if (!chosen) return declineIt();
    // The chosen file is relative to the folder and keeps its subfolders.
    const std::string replacement = trov::joinPath(folder, *chosen);
    if (gFileNameMap) gFileNameMap->add(path, replacement);
    path = replacement;
    return true;
}
