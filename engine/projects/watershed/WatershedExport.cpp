// The watershed archive: the project file with every file it depends on, in
// one zip file beside it.

#include <algorithm>
#include <filesystem>

#include "engine/config/records/ChannelDB.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/Directories.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/config/session/Session.h"
#include "engine/config/session/ZipArchive.h"
#include "engine/inputs/Rotation.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Files.h"

namespace fs = std::filesystem;

namespace {

// Names compared as texts: each is taken once.
bool addOnce(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) != list.end()) return false;
    list.push_back(name);
    return true;
}

void addUserRecord(std::vector<std::string>& records, std::string_view database, std::string_view key) {
    Database* db = gDatabaseManager ? gDatabaseManager->findDatabase(database) : nullptr;
    const DatabaseRecord* r = db ? db->findRecordByKey(key) : nullptr;
    // The record's own file: two names can share a derived file name, and then hold numbered files.
    if (r && !r->isLocked()) addOnce(records, r->storedFileName());
}

// Makes a folder current for one addition, so that the entry keeps its relative path.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::string& folder) : saved_(fs::current_path(ec_)) { fs::current_path(folder, ec_); }
    ~CurrentFolder() {
        std::error_code ec;
        if (!saved_.empty()) fs::current_path(saved_, ec);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::error_code ec_;
    fs::path saved_;
};

}  // namespace

std::string ProjectNet::archivePath() const {
    fs::path archive(trov::normalizeSeparators(path_));
    archive.replace_extension(".zip");
    return archive.string();
}

bool ProjectNet::exportZip(bool withClimate) const {
    ZipArchive zip;
    if (!zip.create(archivePath())) return false;
    // An archive missing a file that is there is dropped, not left under the name.
    bool complete = true;
    const auto add = [&](const std::string& file) { complete = zip.addFileIfPresent(file) && complete; };
    add(path_);
    if (withClimate) add(climatePath_);

    std::vector<std::string> added, records;
    const auto addFile = [&](const std::string& file) {
        if (addOnce(added, file)) add(file);
    };
    for (const auto& h : hillslopes_) {
        const project* p = h->getProject();
        if (!p) continue;
        for (const auto& m : p->managementBreaks()) {
            if (!addOnce(added, m->file())) continue;
            add(m->file());
            if (m->getRotation()) m->getRotation()->collectReferencedRecords(records);
        }
    }
    for (const auto& c : channels_) {
        addUserRecord(records, "ChannelDef", c->definitionName());
        if (!c->definitionText()) continue;
        const std::string management = trov::joinPath(gDirectories.getManagementsDir(), *c->definitionText());
        if (!addOnce(added, management)) continue;
        add(management);
        rotation(management).collectReferencedRecords(records);
    }
    for (const auto& m : impoundments_) addUserRecord(records, "ImpoundmentDef", m->definition());
    std::vector<std::string> recordsAdded;
    for (const std::string& name : records)
        if (addOnce(recordsAdded, name)) add(trov::joinPath(gDirectories.getUserDbDir(), name + ".db"));

    for (const auto& h : hillslopes_) {
        if (const project* p = h->getProject())
            for (const auto& s : p->soilBreaks()) addFile(s->file());
    }
    for (const auto& c : channels_) addFile(trov::joinPath(gDirectories.soilsDir(), c->soilName()));

    if (imagePath_) {
        // Images of the backgrounds folder keep "bitmap/backgrounds/" in the archive.
        const std::string name = fs::path(*imagePath_).filename().string();
        const std::string inFolder = trov::joinPath(gDirectories.getBackgroundsDir(), name);
        if (*imagePath_ == inFolder) {
            CurrentFolder data(gDirectories.getDataDir());
            add("bitmap/backgrounds/" + name);
        } else {
            add(*imagePath_);
        }
    }
    return complete && zip.close();
}
