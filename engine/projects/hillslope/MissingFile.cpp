#include "engine/projects/hillslope/MissingFile.h"

#include <array>
#include <filesystem>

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
    }
    std::string text;
    const char* title = "Select a file:";
    for (const Question& q : kQuestions) {
        if (q.pattern != pattern) continue;
        text = trov::strprintf("The %s file %s could not be found%s", q.kind, path.c_str(), q.end);
        title = q.title;
    }
    text += "\n\nDo you want to choose an alternate file and continue loading the project?";
    if (!trov::askYesNo("Project refers to a file that does not exist", text)) return false;
    // The chooser opens in the start folder, offering files of the missing one's kind.
    const std::string name = std::filesystem::path(trov::normalizeSeparators(path)).filename().string();
    auto chosen = trov::reporter().chooseFile(title, trov::joinPath(startFolder, name));
    if (!chosen) return false;
    if (gFileNameMap) gFileNameMap->add(path, *chosen);
    path = *chosen;
    return true;
}
