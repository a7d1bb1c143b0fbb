/*
 * Gives a fuzz target a private copy of the sample installation and hands its reader each input as
 * a file inside it. The first readInput call builds the installation and, if asked, a session;
 * later calls reuse both and only rewrite the input file. That state is shared for the life of the
 * process, so what one read changes in it is there for the next.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/RunnerEngine.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// The folders a session expects beside the sample's files (as the build lays them out).
constexpr const char* kWorkingFolders[] = {
    "runs", "output", "watersheds", "data/userdb", "data/soils", "data/slopes", "data/managements",
    "data/projects", "data/climates/pluvex", "data/climates/tempra", "trov", "fuzz",
};

// Aborts instead of returning, so a broken set-up cannot be taken for a clean read.
[[noreturn]] void giveUp(const char* what) {
    std::fprintf(stderr, "fuzz set-up failed: %s\n", what);
    std::abort();
}

fs::path& scratchRoot() {
    static fs::path root;
    return root;
}

void removeScratch() {
    std::error_code ec;
    if (!scratchRoot().empty()) fs::remove_all(scratchRoot(), ec);
}

std::string makeInstall() {
    std::string pattern = (fs::temp_directory_path() / "trov-fuzz-XXXXXX").string();
    // mkdtemp writes the final name over the X's in the string's own buffer, so pattern is the
    // real path afterwards.
    if (!mkdtemp(pattern.data())) giveUp("no scratch folder");
    scratchRoot() = pattern;
    // Registered after scratchRoot's static exists, so at exit the removal runs before that path
    // is destroyed.
    std::atexit(removeScratch);
    const fs::path install = scratchRoot() / "install";
    std::error_code ec;
    fs::copy(TROV_SAMPLE_INSTALL, install, fs::copy_options::recursive, ec);
    if (ec) giveUp("the sample installation could not be copied");
    for (const char* folder : kWorkingFolders) fs::create_directories(install / folder, ec);
    // Relative paths now resolve inside the copy, not in the folder the target was started from.
    fs::current_path(install, ec);
    return install.string();
}

// The session in the target's forms, as each program starts one.
void startSession(EngineVariant forms) {
    const std::string& install = installDir();
    if (forms == EngineVariant::Runner) {
        gDirectories.set(install, install, install);
        if (!initRunnerEngine(install)) giveUp("the runner's database manager is not valid");
        // The runner's branch builds its configuration itself, after the directories are set; an
        // earlier one is released first.
        delete gConfiguration;
        gConfiguration = new Configuration(install);
        return;
    }
    if (initInterface(install + "/trovdesk/database.txt", install, install, install) != 1)
        giveUp("the sample session did not start");
    if (!initConfiguration()) giveUp("the sample configuration is not valid");
}

void prepare(World world, EngineVariant forms) {
    // The world and forms of the first call hold for the whole process; later calls return before
    // looking at theirs.
    static bool ready = false;
    if (ready) return;
    ready = true;
    trov::RecordingReporter quiet;  // what the start-up loads announce
    if (world == World::Session) {
        startSession(forms);
        return;
    }
    gDirectories.set(installDir(), installDir(), installDir());
    if (forms == EngineVariant::Runner) setEngineVariant(forms, installDir());
}

}  // namespace

const std::string& installDir() {
    static const std::string install = makeInstall();
    return install;
}

void readInput(const std::uint8_t* data, std::size_t size, std::string_view fileName, World world,
               EngineVariant forms, const std::function<void(const std::string& path)>& read) {
    prepare(world, forms);
    const fs::path path = fs::path(installDir()) / "fuzz" / fileName;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    {
        // Truncating keeps the tail of a longer earlier input out of this one, and the inner scope
        // closes the file before the reader opens it.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) giveUp("the input could not be written");
    }
    // Lives until the read is over, so it takes the reports made during it.
    trov::RecordingReporter reports;
    read(path.string());
}

void inEachForm(const std::function<void()>& read) {
    read();
    // Set up only after the first read, and in force through the second.
    EngineVariantScope runner(EngineVariant::Runner, installDir());
    read();
}

}  // namespace fuzz
