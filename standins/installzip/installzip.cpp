// installzip (stand-in): unpacks "<install>/Data/trovData.zip" into the folder
// that holds it, as the installer of the real system does at the first start.
// The environment variable INSTALLZIP_FAIL makes it fail on purpose:
//   "exit"  end with code 3 without unpacking anything
//   "crash" end by a signal without unpacking anything
//   "hang"  wait an hour, for callers that must stop it

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/config/session/ZipArchive.h"
#include "platform/core/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr int kUsageExit = 2;
constexpr int kUnpackFailed = 1;
constexpr int kPlannedFailure = 3;

void printUsage() {
    std::printf(
        "installzip (stand-in for the installer): unpacks <install>/Data/trovData.zip\n"
        "into the folder that holds it.\n"
        "usage: installzip <install folder>\n"
        "INSTALLZIP_FAIL=exit|crash|hang makes it fail on purpose.\n");
}

// "Data" and the archive name may differ in letter case from what is on disk.
std::optional<fs::path> findArchive(const fs::path& install) {
    auto dataDir = trov::findFileIgnoringCase(install / "Data");
    if (!dataDir || !fs::is_directory(*dataDir)) return std::nullopt;
    return trov::findFileIgnoringCase(*dataDir / "trovData.zip");
}

void failOnPurpose(std::string_view how) {
    if (how == "exit") std::exit(kPlannedFailure);
    if (how == "crash") std::raise(SIGKILL);
    if (how == "hang") std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        printUsage();
        return kUsageExit;
    }
    if (const char* fail = std::getenv("INSTALLZIP_FAIL")) failOnPurpose(fail);

    const fs::path install(trov::normalizeSeparators(argv[1]));
    const auto archive = findArchive(install);
    if (!archive) {
        std::fprintf(stderr, "installzip: no Data/trovData.zip under %s\n", install.string().c_str());
        return kUnpackFailed;
    }
    ZipArchive zip;
    if (!zip.open(archive->string())) {
        std::fprintf(stderr, "installzip: cannot open %s\n", archive->string().c_str());
        return kUnpackFailed;
    }
    const std::string destination = archive->parent_path().string();
    int failures = 0;
    for (auto entry = zip.firstEntry(); entry; entry = zip.nextEntry())
        if (!zip.extract(*entry, destination)) {
            std::fprintf(stderr, "installzip: cannot extract %s\n", entry->c_str());
            ++failures;
        }
    (void)zip.close();
    return failures == 0 ? 0 : kUnpackFailed;
}
