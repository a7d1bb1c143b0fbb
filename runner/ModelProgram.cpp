/*
 * Turns the model name given for a run into a full path inside the model folder, or into a reason
 * for refusing it. resolve checks the file name first, then the model folder, then any folder part
 * of the name against that folder. Whether the program exists is not tested here.
 */
#include "runner/ModelProgram.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Files.h"

namespace fs = std::filesystem;

std::string ModelProgram::installedModelFolder() {
    std::error_code ec;
    // The link leads to the running program: /opt/app/bin/runner gives /opt/app/trov. On failure
    // the result is empty, which resolve refuses as a model folder.
    const fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec) return {};
    return (exe.parent_path().parent_path() / "trov").string();
}

bool ModelProgram::isPlainProgramName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // Explicit ranges keep the answer independent of the locale, which std::isalnum would
        // follow.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

std::optional<std::string> ModelProgram::resolve(std::string_view given, const std::string& runsFolder,
                                                 const std::string& modelFolder, std::string& reason) {
    const fs::path path(trov::normalizeSeparators(given));
    const std::string name = path.filename().string();
    if (!isPlainProgramName(name)) {
        reason = "The model program must be named by its file name alone";
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path models = fs::weakly_canonical(modelFolder, ec);
    if (ec || modelFolder.empty()) {
        reason = "The model folder of the installation is not known";
        return std::nullopt;
    }
    if (path.has_parent_path()) {
        // Where the batch line would find it from the runs folder.
        const fs::path from = path.is_absolute() ? path.parent_path() : fs::path(runsFolder) / path.parent_path();
        // Resolving ".." and symbolic links on both sides lets differently spelled paths to the
        // same folder compare equal.
        const fs::path folder = fs::weakly_canonical(from, ec);
        if (ec || folder != models) {
            reason = "The model program must lie in " + models.string();
            return std::nullopt;
        }
    }
    return (models / name).string();
}
