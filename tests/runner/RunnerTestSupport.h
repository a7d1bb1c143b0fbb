#pragma once
// Running the built runhost as a process: a flat working directory made from
// a sample project and the files it names, with the records its rotations need
// the way the runner gets them, and the command's console, exit code and files
// afterwards.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/config/session/RunnerEngineFixture.h"
#include "platform/core/ShellQuote.h"
#include "support/CommandRun.h"
#include "support/TestSupport.h"

namespace runner_test {

namespace fs = std::filesystem;

inline const std::string kInstall = TROV_INSTALL_DIR;
inline const std::string kRunhost = kInstall + "/trovdesk/runhost";
inline const std::string kSampleData = kInstall + "/data";

using testing_support::Outcome;
using testing_support::runCommand;

// Starts a command line in the folder with extra environment settings
// ("NAME=value", ahead of this process's own), waits until it stops itself (a
// save's fault "stop-before-rename") and kills it there. False when it ended
// without stopping.
inline bool killWhenStopped(const std::vector<std::string>& args, const std::string& folder,
                            const std::vector<std::string>& environment) {
    std::vector<std::string> settings = environment;
    for (char** e = environ; *e; ++e) settings.emplace_back(*e);
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& t : texts) list.push_back(t.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<std::string> argTexts = args;
    std::vector<char*> argv = pointers(argTexts);
    std::vector<char*> envp = pointers(settings);
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        if (::chdir(folder.c_str()) == 0) ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, WUNTRACED);
    if (!WIFSTOPPED(status)) return false;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return true;
}

// The names of the temporaries that saves left in a folder (".<name>.tmp-<pid>-<n>").
inline std::vector<std::string> temporariesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(".") && name.find(".tmp-") != std::string::npos) names.push_back(name);
    }
    return names;
}

using runner_engine_test::CropKeyLines;
using runner_engine_test::everyKind;
using runner_engine_test::isCrop;
using runner_engine_test::kRecordKinds;
using runner_engine_test::RecordKind;
using runner_engine_test::rotationWithRecords;
using runner_engine_test::withKeyLines;

// A working directory holding a sample project and every file it names, side by side.
class FlatWork {
public:
    // project: a file of the sample projects folder (hillslope or watershed); the others by their folder under data.
    FlatWork(const std::string& projectName, std::initializer_list<std::string> files) {
        fs::copy_file(kSampleData + "/projects/" + projectName, dir_ / projectName);
        // A sample watershed's map background, where runhost looks for backgrounds.
        const fs::path background =
            fs::path(kInstall) / "bitmap/backgrounds" / (fs::path(projectName).stem().string() + ".jpg");
        if (fs::exists(background)) {
            fs::create_directories(dir_ / "bitmap/backgrounds");
            fs::copy_file(background, dir_ / "bitmap/backgrounds" / background.filename());
        }
        // A rotation named by an absolute path (a fixture) stands in for the sample's of its name.
        for (const std::string& f : files) {
            const std::string name = fs::path(f).filename().string();
            if (fs::path(f).extension() == ".rot")
                rotations_.push_back({name, fs::path(f).is_absolute() ? f : kSampleData + "/" + f});
            else
                fs::copy_file(kSampleData + "/" + f, dir_ / name);
        }
        project_ = (dir_ / projectName).string();
        provideRecords({});
    }
    std::string path(const std::string& relative = "") const { return (dir_ / relative).string(); }
    const std::string& project() const { return project_; }
    std::string read(const std::string& relative) const { return testing_support::readText(dir_ / relative); }
    bool exists(const std::string& relative) const { return fs::exists(dir_ / relative); }
    // The sample project's text with one line replaced, saved under another name.
    std::string variant(const std::string& name, const std::string& from, const std::string& to) const {
        std::string text = testing_support::readText(project_);
        const std::size_t at = text.find(from);
        if (at != std::string::npos) text.replace(at, from.size(), to);
        testing_support::writeText(dir_ / name, text);
        return path(name);
    }

    // The crops travel in the rotations' blocks, with these key lines (calibrate
    // flag and target yield); no database line adds crops, so the blocks' records are the ones found.
    void calibrateCrops(const CropKeyLines& keyLines) { provideRecords(keyLines); }

    // runhost <work> <project> <result> <model> <calibrate> and the further arguments.
    Outcome run(const std::string& projectFile, std::vector<std::string> more = {"0"},
                const std::vector<std::string>& environment = {}, const std::string& model = "trov_2024") const {
        std::vector<std::string> args{kRunhost, path(), projectFile, path("result.txt"), model};
        args.insert(args.end(), more.begin(), more.end());
        return runCommand(args, path(), environment);
    }
    // The same for the sample project itself.
    Outcome runSample(std::vector<std::string> more = {"0"}, const std::vector<std::string>& environment = {}) const {
        return run(project_, std::move(more), environment);
    }
    // A run of the sample project killed where the environment makes it stop; false when it did not stop.
    bool runSampleUntilKilled(const std::vector<std::string>& environment) const {
        return killWhenStopped({kRunhost, path(), project_, path("result.txt"), "trov_2024", "0"}, path(), environment);
    }

private:
    // Crops, operations and initial conditions through the configuration's
    // database lines (crops in the blocks instead when key lines are given), every other kind in blocks.
    void provideRecords(const CropKeyLines& cropKeyLines) {
        const bool cropsInBlocks = !cropKeyLines.empty();
        std::string cfg = "# The runner's databases, with \"loadconfig.txt\" in the folder it starts in.\n";
        for (const RecordKind& k : kRecordKinds) {
            if (!k.addKind || (cropsInBlocks && isCrop(k))) continue;
            fs::create_directories(dir_ / "data/databases");
            fs::copy_file(kSampleData + "/databases/" + k.database, dir_ / "data/databases" / k.database,
                          fs::copy_options::overwrite_existing);
            cfg += std::string("add database ") + k.addKind + " = $(ROOTDATA)/data/databases/" + k.database + "\n";
        }
        testing_support::writeText(dir_ / "trovdesk/trovdesk.cfg", cfg);
        testing_support::writeText(dir_ / "loadconfig.txt", "");
        const auto embed = [&](const RecordKind& k) { return !k.addKind || (cropsInBlocks && isCrop(k)); };
        for (const auto& [name, source] : rotations_)
            testing_support::writeText(dir_ / name,
                                       rotationWithRecords(testing_support::readText(source), embed, cropKeyLines));
    }
    testing_support::TempDir tmp_;
    fs::path dir_ = tmp_.path();
    std::string project_;
    std::vector<std::pair<std::string, std::string>> rotations_;  // name in the work folder, file read
};

// The corn and soybean project on one uniform element.
inline FlatWork cornSoybean() {
    return FlatWork("uniform-corn-soybean.prj", {"slopes/uniform.slp", "soils/harrowfield_silt_loam.sol",
                                                 "managements/corn-soybean-contour.rot",
                                                 "climates/pluvex/fernhall_ridge_in.cli"});
}

// Three soils and two managements down a concave slope.
inline FlatWork concaveThreeSoils() {
    return FlatWork("concave-three-soils.prj",
                    {"slopes/concave.slp", "soils/harrowfield_silt_loam.sol", "soils/fenwick_loam_over_till.sol",
                     "soils/old_quarry_clay_loam.sol", "managements/wheat-fallow-residue.rot",
                     "managements/alfalfa-hay-grazing.rot", "climates/pluvex/fernhall_ridge_in.cli"});
}

// A rotation with rows of the kinds the shipped samples no longer hold, in
// place of the sample of its name.
inline std::string editorRotation(const std::string& name) {
    return std::string(TROV_FIXTURES_DIR) + "/editor-rotations/" + name;
}

// The sample watershed: three hillslopes, two channels, a pond, and what each names.
inline FlatWork fernhallCreek() {
    return FlatWork("fernhall-creek.prw",
                    {"climates/pluvex/fernhall_ridge_in.cli", "soils/harrowfield_silt_loam.sol",
                     "soils/old_quarry_clay_loam.sol", "soils/brackenmoor_sandy_loam.sol",
                     "managements/corn-soybean-contour.rot", "managements/wheat-fallow-residue.rot",
                     "managements/alfalfa-hay-grazing.rot", "managements/brome-pasture.rot"});
}

// The lines of a text.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The number between <tag> and </tag>; NaN when the tag is missing.
inline double tagValue(const std::string& text, const std::string& tag) {
    const std::size_t at = text.find("<" + tag + ">");
    if (at == std::string::npos) return std::numeric_limits<double>::quiet_NaN();
    return std::stod(text.substr(at + tag.size() + 2));
}

}  // namespace runner_test
