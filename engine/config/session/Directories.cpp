/*
 * Builds the folder and program paths of a session from three roots and, for the runner, a working
 * directory. set and setRunnerWorkDir store their input and then call deriveFolders, which works
 * out the stored folders anew; the getters return those or compose a path from a root on the spot.
 * The two may be called in either order, since each keeps what the other stored.
 */
#include "engine/config/session/Directories.h"

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

Directories gDirectories;

namespace {

std::string withoutTrailingSeparator(std::string_view p) {
    std::string s = trov::normalizeSeparators(p);
    // Drops one separator only, and the size test keeps a lone "/" whole: "/srv/data/" becomes
    // "/srv/data".
    if (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace

void Directories::set(std::string_view install, std::string_view data, std::string_view session) {
    install_ = withoutTrailingSeparator(install);
    data_ = withoutTrailingSeparator(data);
    session_ = withoutTrailingSeparator(session);
    // Has to be set before deriveFolders, which otherwise leaves the data folders empty.
    rootsSet_ = true;
    deriveFolders();
}

void Directories::setRunnerWorkDir(std::optional<std::string> work) {
    runnerWork_ = std::move(work);
    deriveFolders();
}

void Directories::deriveFolders() {
    // The data folders stay empty until set() gives the roots.
    const auto inData = [&](std::string_view folder) { return rootsSet_ ? data_ + "/data" + std::string(folder) : ""; };
    dataFolder_ = inData("");
    soils_ = inData("/soils");
    slopes_ = inData("/slopes");
    managements_ = inData("/managements");
    projects_ = inData("/projects");
    climates_ = inData("/climates");
    dataSubdir_ = install_ + "/data";
    outputDir_ = session_ + "/output";
    backgroundsDir_ = data_ + "/bitmap/backgrounds";
    rootDataMacro_ = dataSubdir_;
    installMacro_ = install_;
    // The desktop's folders are complete here; below, the runner's overwrite part of them. Slopes,
    // managements, climates and dataFolder_ stay under the data root.
    if (!runnerWork_) return;
    // The runner's paths are built from its working directory as it was given;
    // output and backgrounds as runhost's roots (<work> without its separator) give them.
    const std::string& work = *runnerWork_;
    const std::string root = withoutTrailingSeparator(work);
    // A working directory "/w/" gives soils_ "/w/" with its separator, but outputDir_ "/w/output"
    // from the trimmed root.
    soils_ = projects_ = rootDataMacro_ = installMacro_ = work;
    dataSubdir_ = work + "/data";
    outputDir_ = root + "/output";
    backgroundsDir_ = root + "/bitmap/backgrounds";
}

std::string Directories::getInstallClimateGeneratorDir() const { return install_ + "/data/climates/pluvex"; }
std::string Directories::climateGeneratorDir() const { return data_ + "/data/climates/pluvex"; }
std::string Directories::getBreakpointGeneratorDir() const { return data_ + "/data/climates/tempra"; }
std::string Directories::getDataSubdir() const { return dataSubdir_; }
std::string Directories::getUserDbDir() const { return session_ + "/data/userdb"; }
std::string Directories::getRunsDir() const { return session_ + "/runs"; }
std::string Directories::getOutputDir() const { return outputDir_; }
std::string Directories::getWatershedsDir() const { return session_ + "/watersheds"; }
std::string Directories::getProgramDir() const { return install_ + "/trovdesk"; }
std::string Directories::getModelDir() const { return install_ + "/trov"; }
std::string Directories::getGnuplotDir() const { return install_ + "/gnuplot"; }
std::string Directories::getImpoundmentBitmapsDir() const { return install_ + "/bitmap/impoundments"; }
std::string Directories::getBackgroundsDir() const { return backgroundsDir_; }
std::string Directories::getToolsDir() const { return data_ + "/tools"; }

std::string Directories::getModelExePath() const {
    // While gConfiguration is null, the name falls back to that of "trov.exe".
    std::string exe = gConfiguration ? gConfiguration->getModelExeName() : trov::programFileName("trov.exe");
    return install_ + "/trov/" + exe;
}

std::string Directories::join(std::string_view directory, std::string_view part) {
    // No separator is put in: "/a" and "/b.txt" give "/a/b.txt", but "/a" and "b.txt" give
    // "/ab.txt".
    return std::string(directory) + trov::normalizeSeparators(part);
}

bool Directories::writeList() const {
    std::string text = trov::strprintf("Install Directory:\t\t'%s'\n", install_.c_str()) +
                       trov::strprintf("Data Directory:\t\t'%s'\n", data_.c_str()) +
                       trov::strprintf("Session Directory:\t\t'%s'\n", session_.c_str());
    // Needs set() beforehand, as the file's place comes from session_.
    const std::string path = session_ + "/mydirs.txt";
    // Written at every start: the same list stays as it is, which spares a start the write.
    if (trov::readWholeFile(path) == text) return true;
    return trov::writeFileSafely(path, text);
}
