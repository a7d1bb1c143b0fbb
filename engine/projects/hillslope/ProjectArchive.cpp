// The project archive: the project file beside its inputs and the user
// records its managements name, in one zip file next to the project file.

#include <algorithm>
#include <filesystem>

#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"
#include "engine/config/session/ZipArchive.h"
#include "engine/inputs/Rotation.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"

namespace fs = std::filesystem;

std::string project::archivePath() const {
    fs::path archive = fs::path(trov::normalizeSeparators(path_));
    archive.replace_extension(".zip");
    return archive.string();
}

bool project::exportZip(bool withClimate) const {
    ZipArchive zip;
    if (!zip.create(archivePath())) return false;
    // An archive missing a file that is there is dropped, not left under the name.
    bool complete = true;
    const auto add = [&](const std::string& file) { complete = zip.addFileIfPresent(file) && complete; };
    add(path_);
    add(profilePath_);
    if (withClimate) add(climatePath_);
    std::vector<std::string> added;
    std::vector<std::string> records;
    const auto once = [](std::vector<std::string>& list, const std::string& item) {
        if (std::any_of(list.begin(), list.end(), [&](const std::string& s) { return equalsIgnoringCase(s, item); }))
            return false;
        list.push_back(item);
        return true;
    };
    for (const auto& m : managements_) {
        if (!once(added, m->file())) continue;
        add(m->file());
        if (m->getRotation()) m->getRotation()->collectReferencedRecords(records);
    }
    std::vector<std::string> recordsAdded;
    for (const std::string& name : records)
        if (once(recordsAdded, name)) add(trov::joinPath(gDirectories.getUserDbDir(), name + ".db"));
    std::vector<std::string> soilsAdded;
    for (const auto& s : soils_)
        if (once(soilsAdded, s->file())) add(s->file());
    return complete && zip.close();
}
