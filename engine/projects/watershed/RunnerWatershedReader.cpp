/*
 * Resolves the file names in a watershed project against the runner's root directory, then loads,
 * copies, writes or unpacks what they refer to. The definition blocks and the other file blocks
 * share one statement parser, which returns a path without checking that the file exists. Parsing
 * moves the one cursor in_ forward, so calls on it must keep the order of the text. An unclosed
 * definition block or a failed inline profile raises an error box, while a failed unpacking is
 * traced.
 */
#include "engine/projects/watershed/RunnerWatershedReader.h"

#include <filesystem>
#include <fstream>

#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/EngineTrace.h"
#include "engine/config/session/EngineVariant.h"
#include "engine/config/session/Session.h"
#include "engine/projects/hillslope/ProjectPaths.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

// True claims the keyword even when no opening brace follows it; false leaves the keyword to the
// caller.
bool RunnerWatershedReader::readOwnSection(std::string_view keyword) {
    if (keyword == "ChannelDB") {
        engineTrace("Reading channelDB...\n");
        if (in_.accept('{')) readDefinitionFiles("ChannelDef", "Missing ending } in channelDB section.");
        engineTrace("Done Reading channelDB...\n");
        return true;
    }
    if (keyword == "ImpoundmentDB") {
        if (in_.accept('{')) readDefinitionFiles("ImpoundmentDef", "Missing ending } in impoundmentDB section.");
        return true;
    }
    return false;
}

void RunnerWatershedReader::readDefinitionFiles(const char* database, const char* missingText) {
    Database* db = gDatabaseManager ? gDatabaseManager->findDatabase(database) : nullptr;
    const std::string folder = runnerRootDir();
    // Entries are consumed even when the database was not found, so the cursor still moves through
    // the block. A line without a File statement loads nothing and the loop goes on.
    while (in_.nextEntry(KeywordCursor::CarriageReturn::EndsLine)) {
        const std::optional<std::string> path = readFileStatement(folder);
        if (db && path) db->loadMore(*path);
    }
    if (!in_.blockClosed()) trov::showErrorBox(kCaption, missingText, 0);
}

std::string RunnerWatershedReader::climateFolder() const { return runnerRootDir(); }

std::string RunnerWatershedReader::imageFolder() const { return runnerRootDir() + "/bitmap/backgrounds"; }

std::optional<std::string> RunnerWatershedReader::readBlockFile(const std::string& folder) {
    return readFileStatement(folder);
}

std::optional<std::string> RunnerWatershedReader::readFileStatement(const std::string& folder) {
    engineTrace("In readFile ...\n");
    if (!in_.acceptText("File") || !in_.accept('=')) {
        engineTrace("returning...\n");
        return std::nullopt;
    }
    engineTrace("Found File stmt\n");
    const std::string name = readToken();
    engineTrace(trov::strprintf("Filetemp: >%s<\nafter split\n", name.c_str()));
    std::string path;
    // A leading dot or slash, or a colon in second place, marks a name that is used as written:
    // "./a.txt" and "D:a.txt" stay as they are, while "sub/a.txt" is joined to the folder.
    const bool hasPath = (!name.empty() && (name.front() == '.' || name.front() == '/' || name.front() == '\\')) ||
                         (name.size() > 1 && name[1] == ':');
    if (hasPath) {
        engineTrace("already has path\n");
        path = name;
    } else {
        engineTrace("found path after split\n");
        path = folder + "/";
        // The joined path is held below 255 characters: with a folder of 20 characters plus the
        // slash, names of up to 233 characters are appended.
        if (path.size() + name.size() < 255) path += name;
        engineTrace(trov::strprintf("final: >%s< >%s<\n", path.c_str(), name.c_str()));
    }
    engineTrace("returning...\n");
    return path;
}

bool RunnerWatershedReader::findMissingFile(const std::string& folder, std::string_view pattern, std::string& path) {
    // No one to ask: noted, and the same path tried once more.
    engineTrace(trov::strprintf("Could not file: %s - %.*s - %s\n", folder.c_str(), static_cast<int>(pattern.size()),
                                pattern.data(), path.c_str()));
    net_.mustExist(path);
    return fileExists(path);
}

void RunnerWatershedReader::readChannelProfile(ChannelValues& v) {
    const std::string& work = runnerRootDir();
    if (!in_.accept('{')) {
        // A named profile: copied from the working directory to "temporary.slp" there.
        v.profile = work + "/temporary.slp";
        return copyProfile(inFolder(work, readToken()), v.profile);
    }
    // Inline: "chan.slp" in the runs folder, read by the channel when its block closes.
    const std::string file = work + "/runs/chan.slp";
    v.profile = file;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) trov::showErrorBox("Can not create file: ", file, 0);
    // The block text is read even if the file could not be opened, so the cursor still moves past
    // the block.
    out << "97.5\n1\n" << in_.readBlockText();
    out.close();
    // Closing comes before this test because buffered text may fail to reach the disk until then.
    // A partial file is removed so that it cannot be read as a whole profile.
    if (!out || !in_.blockClosed()) {
        std::error_code ec;
        fs::remove(file, ec);
        trov::showErrorBox("unable to create file", file, in_.lineNumber());
    }
}

void RunnerWatershedReader::startNextChannel(ChannelValues& v) {
    v.soil.clear();
    v.management.clear();
}

std::string RunnerWatershedReader::unpackHillslopeProject(const std::string& token, std::string file) {
    // The runner's projects lie in its working directory under the name as written.
    const std::string target = runnerRootDir() + "/" + file;
    if (!unpackProject(target, token)) engineTrace(trov::strprintf("Could not create file: %s\n", target.c_str()));
    // The bare name goes back, without the root directory used for unpacking, and it does so even
    // when unpacking failed.
    return file;
}
