#pragma once
// A throw-away session for the chart tests: gDirectories on a folder of the
// test with its runs folder, optionally a gnuplot folder, and a stand-in for
// gnuplot in "<install>/gnuplot/bin" that records its arguments and the
// script it got on standard input (it draws nothing, so no window opens).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <QRect>

#include "desktop/plotting/ChartWindowPlace.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

namespace chart_testing {

namespace fs = std::filesystem;

class ChartSandbox {
public:
    ChartSandbox() : install(tmp.path() / "install") {
        fs::create_directories(install / "runs");
        gDirectories.set(install.string(), install.string(), install.string());
    }
    std::string runs() const { return (install / "runs").string(); }
    std::string gnuplotDir() const { return (install / "gnuplot").string(); }
    std::string imagePath() const { return runs() + "/plot.jpg"; }
    std::string argsPath() const { return (tmp.path() / "args.txt").string(); }
    std::string stdinPath() const { return (tmp.path() / "stdin.txt").string(); }

    void makeGnuplotFolder() const { fs::create_directories(gnuplotDir()); }

    // A program "<install>/gnuplot/bin/gnuplot" running the shell text given.
    void installProgram(const std::string& body) const {
        const fs::path program = fs::path(gnuplotDir()) / "bin" / "gnuplot";
        testing_support::writeText(program, body);
        fs::permissions(program, fs::perms::owner_all);
    }
    // The recording stand-in: arguments one a line, then the script.
    void installRecorder() const {
        installProgram("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + argsPath() + ".part'\ncat > '" + stdinPath() +
                       "'\nmv '" + argsPath() + ".part' '" + argsPath() + "'\n");
    }
    // Waits for the recorder of a run that was not waited for; true when it wrote.
    bool waitForRecorder() const {
        return testing_support::waitUntil([this] { return fs::exists(argsPath()); });
    }
    std::string recordedArgs() const { return testing_support::readText(argsPath()); }
    std::string recordedScript() const { return testing_support::readText(stdinPath()); }
    void forgetRecording() const {
        fs::remove(argsPath());
        fs::remove(stdinPath());
    }

    testing_support::TempDir tmp;
    fs::path install;
};

// The files of a folder whose names begin with the prefix, sorted.
inline std::vector<std::string> filesStarting(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(prefix)) found.push_back(it->path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The script with the paths of its temporary files in the folder written as GA, GB, GC.
inline std::string namedFiles(const std::string& script, const std::string& folder) {
    const std::regex temp("'" + folder + "/G([ABC])_[0-9A-F]+\\.tmp'");
    return std::regex_replace(script, temp, "'G$1'");
}

// The script with the chart window's place written as "position X,Y", once that place
// keeps the whole window on the screen; nothing when the script gives no such place.
inline std::optional<std::string> placedOnScreen(const std::string& script, const QRect& screen) {
    const std::regex terminal("^set terminal qt size 600,400 position (-?[0-9]+),(-?[0-9]+) ");
    std::smatch at;
    if (!std::regex_search(script, at, terminal)) return std::nullopt;
    const QRect window(std::stoi(at[1]), std::stoi(at[2]), chart_window_place::kOuterWidth,
                       chart_window_place::kOuterHeight);
    if (!screen.contains(window)) return std::nullopt;
    return std::regex_replace(script, terminal, "set terminal qt size 600,400 position X,Y ",
                              std::regex_constants::format_first_only);
}

// Runs with PATH set to one folder, and restores it.
class PathOverride {
public:
    explicit PathOverride(const std::string& path) {
        if (const char* old = std::getenv("PATH")) old_ = old;
        setenv("PATH", path.c_str(), 1);
    }
    ~PathOverride() {
        if (old_)
            setenv("PATH", old_->c_str(), 1);
        else
            unsetenv("PATH");
    }
    PathOverride(const PathOverride&) = delete;
    PathOverride& operator=(const PathOverride&) = delete;

private:
    std::optional<std::string> old_;
};

}  // namespace chart_testing
