/*
 * Switches the process to the runner's forms with a database manager to match, and copies the
 * extra files a run needs into its runs folder.
 */
#include "engine/config/session/RunnerEngine.h"

#include <filesystem>
#include <string_view>

#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/EngineVariant.h"
#include "engine/config/session/Session.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

bool initRunnerEngine(const std::string& workingDirectory) {
    // The variant comes first, so that the manager is built under the runner's forms.
    setEngineVariant(EngineVariant::Runner, workingDirectory);
    delete gDatabaseManager;
    // The global pointer owns the manager from here; termInterface deletes it.
    gDatabaseManager = DatabaseManager::createDefinitionDatabases().release();
    return gDatabaseManager->isValid();
}

namespace {

constexpr size_t kMaxNameLength = 255;

// A source that is not there leaves the runs folder as it was; one that is
// there must arrive whole, or the run would take other inputs than it was told.
bool copyInto(const fs::path& source, const fs::path& target) {
    // With the error code, a path that cannot be examined counts as not there and does not throw.
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) return true;
    std::string why;
    if (trov::copyFileSafely(source, target, &why)) return true;
    trov::showErrorBox("Could not copy extra file", why, 0);
    return false;
}

}  // namespace

bool copyExtraFiles(const std::string& workingDirectory) {
    const fs::path work = trov::normalizeSeparators(workingDirectory);
    const fs::path runs = work / "runs";
    trov::LineReader in(work / "extrafiles.txt");
    // The list is optional: without it there is nothing to copy and the call succeeds.
    if (!in.isOpen()) return true;
    bool copied = true;
    std::string line;
    while (in.next(line)) {
        std::string_view name(line);
        // The cut comes before the blanks are skipped, so they count: after 2 blanks at most 253
        // characters of the name remain.
        name = name.substr(0, kMaxNameLength);
        const size_t start = name.find_first_not_of(" \t");
        if (start == std::string_view::npos) continue;
        name.remove_prefix(start);
        if (name.find_first_of("/\\") == std::string_view::npos) {
            // copyInto stands left of && so that later files are still copied after one has
            // failed.
            copied = copyInto(work / name, runs / name) && copied;
            continue;
        }
        const fs::path source = trov::normalizeSeparators(name);
        copied = copyInto(source.is_absolute() ? source : work / source, runs / source.filename()) && copied;
    }
    return copied;
}
