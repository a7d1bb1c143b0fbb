#pragma once
// Running the built runhost as a process: a flat working directory made from
// a sample project and the files it names, and the command's console, exit
// code and files afterwards.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/ShellQuote.h"
#include "support/TestSupport.h"

namespace runner_test {

namespace fs = std::filesystem;

inline const std::string kInstall = TROV_INSTALL_DIR;
inline const std::string kRunhost = kInstall + "/trovdesk/runhost";
inline const std::string kSampleData = kInstall + "/data";

struct Outcome {
    int exitCode = -1;
    std::string console;
    bool has(const std::string& text) const { return console.find(text) != std::string::npos; }
    // The texts stand in the console in this order.
    bool inOrder(std::initializer_list<std::string> texts) const {
        std::size_t at = 0;
        for (const std::string& t : texts) {
            at = console.find(t, at);
            if (at == std::string::npos) return false;
            at += t.size();
        }
        return true;
    }
};

// Runs a command line (the arguments quoted) with extra environment settings
// ("NAME=value") in the folder, console and errors taken together.
inline Outcome runCommand(const std::vector<std::string>& args, const std::string& folder,
                          const std::vector<std::string>& environment = {}) {
    std::string line = "cd " + trov::shellQuote(folder) + " && ";
    for (const std::string& e : environment) line += e + " ";
    for (const std::string& a : args) line += trov::shellQuote(a) + " ";
    line += "2>&1";
    Outcome out;
    FILE* pipe = ::popen(line.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.console.append(buffer, n);
    const int status = ::pclose(pipe);
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// A working directory holding a sample project and every file it names, side by side.
class FlatWork {
public:
    // project: a file of the sample projects folder; the others by their folder under data.
    FlatWork(const std::string& projectName, std::initializer_list<std::string> files) {
        fs::copy_file(kSampleData + "/projects/" + projectName, dir_ / projectName);
        for (const std::string& f : files) fs::copy_file(kSampleData + "/" + f, dir_ / fs::path(f).filename());
        project_ = (dir_ / projectName).string();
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

private:
    testing_support::TempDir tmp_;
    fs::path dir_ = tmp_.path();
    std::string project_;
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
