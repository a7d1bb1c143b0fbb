/*
 * Finds the program that draws charts and manages the files handed to it. The install's own copy
 * is tried before the directories of PATH. Temporary files are claimed by creating them, so a
 * returned path already exists and belongs to one plot. Names made by reserveTempFile have to keep
 * matching isChartTempFile, because that test is all removeChartTempFiles has to recognise them
 * by.
 */
#include "desktop/plotting/ChartFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string_view>

#include "engine/config/session/Directories.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace fs = std::filesystem;

namespace chart_files {

namespace {

std::string programName() { return trov::programFileName("gnuplot.exe"); }

std::string installProgram() { return gDirectories.getGnuplotDir() + "/bin/" + programName(); }

std::optional<std::string> onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    // An unset PATH counts as an empty one, so the loop is skipped and nothing is found.
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        // An empty entry, as in "/usr/bin::/bin", conventionally means the current directory;
        // skipping it keeps that directory out of the search.
        if (dir.empty()) continue;
        const std::string candidate = trov::joinPath(dir, name);
        if (trov::isExecutableFile(candidate)) return candidate;
    }
    return std::nullopt;
}

bool takesFiles(const std::string& folder) {
    // With the error code, a folder that is missing or can't be examined gives false instead of
    // throwing.
    std::error_code ec;
    return fs::is_directory(folder, ec) && !trov::isReadOnlyFile(folder);
}

bool isChartTempFile(const std::string& name) {
    // The "?" of the mask would accept any letter, so the second character is checked on its own:
    // "GA_1F.tmp" passes and "GX_1F.tmp" does not. The length test comes first to keep name[1] in
    // range.
    return name.size() > 3 && (name[1] == 'A' || name[1] == 'B' || name[1] == 'C') &&
           trov::matchesMask(name, "G?_*.tmp");
}

}  // namespace

std::optional<std::string> findGnuplotProgram() {
    const std::string own = installProgram();
    if (trov::isExecutableFile(own)) return own;
    return onPath(programName());
}

std::string gnuplotSearchText() { return installProgram() + " or on the PATH"; }

std::string imagePath() { return gDirectories.getRunsDir() + "/plot.jpg"; }

namespace {

// Creates "<folder>/G<letter>_<hex>.tmp" exclusively; nothing when the folder takes no new file.
std::optional<std::string> reserveTempFile(const std::string& folder, char letter) {
    static std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path = trov::strprintf("%s/G%c_%X.tmp", folder.c_str(), letter,
                                                 static_cast<unsigned>(random() & 0xFFFFFFu));
        // O_EXCL makes the check for an existing name and the creation one step, so two running
        // programs can't both get the same file.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        // Only a name already in use is worth another random number. Other errors, such as a
        // missing folder or denied access, would come back each time.
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// All files of a plot come from one folder. When a later file fails, the earlier ones stay on disk
// until removeChartTempFiles takes them.
std::optional<PlotFiles> reserveIn(const std::string& folder, bool withSeriesTwo) {
    PlotFiles files{folder, {}, {}, {}};
    auto one = reserveTempFile(folder, 'A');
    if (!one) return std::nullopt;
    files.seriesOne = *one;
    if (withSeriesTwo) {
        auto two = reserveTempFile(folder, 'B');
        if (!two) return std::nullopt;
        files.seriesTwo = *two;
    }
    auto script = reserveTempFile(folder, 'C');
    if (!script) return std::nullopt;
    files.script = *script;
    return files;
}

}  // namespace

std::optional<PlotFiles> reservePlotFiles(bool withSeriesTwo) {
    const std::string gnuplot = gDirectories.getGnuplotDir();
    if (takesFiles(gnuplot))
        if (auto files = reserveIn(gnuplot, withSeriesTwo)) return files;
    // Reached both when the gnuplot folder is ruled out beforehand and when creating a file in it
    // fails after all.
    return reserveIn(gDirectories.getRunsDir(), withSeriesTwo);
}

int removeChartTempFiles() {
    int removed = 0;
    for (const std::string& folder : {gDirectories.getGnuplotDir(), gDirectories.getRunsDir()}) {
        std::error_code ec;
        // A missing folder sets ec and the loop never starts. A failed removal is not counted, and
        // a successful increment clears ec, so the remaining files still get their turn.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (isChartTempFile(it->path().filename().string()) && fs::remove(it->path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace chart_files
