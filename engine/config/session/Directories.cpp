#include "engine/config/session/Directories.h"

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

Directories gDirectories;

namespace {

std::string withoutTrailingSeparator(std::string_view p) {
    std::string s = trov::normalizeSeparators(p);
    if (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace

void Directories::set(std::string_view install, std::string_view data, std::string_view session) {
    install_ = withoutTrailingSeparator(install);
    data_ = withoutTrailingSeparator(data);
    session_ = withoutTrailingSeparator(session);
    dataFolder_ = data_ + "/data";
    soils_ = dataFolder_ + "/soils";
    slopes_ = dataFolder_ + "/slopes";
    managements_ = dataFolder_ + "/managements";
    projects_ = dataFolder_ + "/projects";
    climates_ = dataFolder_ + "/climates";
}

std::string Directories::getInstallClimateGeneratorDir() const { return install_ + "/data/climates/pluvex"; }
std::string Directories::climateGeneratorDir() const { return data_ + "/data/climates/pluvex"; }
std::string Directories::getBreakpointGeneratorDir() const { return data_ + "/data/climates/tempra"; }
std::string Directories::getDataSubdir() const { return install_ + "/data"; }
std::string Directories::getUserDbDir() const { return session_ + "/data/userdb"; }
std::string Directories::getRunsDir() const { return session_ + "/runs"; }
std::string Directories::getOutputDir() const { return session_ + "/output"; }
std::string Directories::getWatershedsDir() const { return session_ + "/watersheds"; }
std::string Directories::getProgramDir() const { return install_ + "/trovdesk"; }
std::string Directories::getModelDir() const { return install_ + "/trov"; }
std::string Directories::getGnuplotDir() const { return install_ + "/gnuplot"; }
std::string Directories::getImpoundmentBitmapsDir() const { return install_ + "/bitmap/impoundments"; }
std::string Directories::getBackgroundsDir() const { return data_ + "/bitmap/backgrounds"; }
std::string Directories::getToolsDir() const { return data_ + "/tools"; }

std::string Directories::getModelExePath() const {
    std::string exe = gConfiguration ? gConfiguration->getModelExeName() : trov::programFileName("trov.exe");
    return install_ + "/trov/" + exe;
}

std::string Directories::join(std::string_view directory, std::string_view part) {
    return std::string(directory) + trov::normalizeSeparators(part);
}

bool Directories::writeList() const {
    std::string text = trov::strprintf("Install Directory:\t\t'%s'\n", install_.c_str()) +
                       trov::strprintf("Data Directory:\t\t'%s'\n", data_.c_str()) +
                       trov::strprintf("Session Directory:\t\t'%s'\n", session_.c_str());
    return trov::writeFileSafely(session_ + "/mydirs.txt", text);
}
