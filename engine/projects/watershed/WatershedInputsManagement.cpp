// The channels' management input "pw%d.man": a temporary hillslope project
// whose overland flow elements are the channels, in element order, writes its
// management file, which becomes the watershed's.

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/EngineForms.h"
#include "engine/config/session/EngineTrace.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/hillslope/ProjectPaths.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace fs = std::filesystem;

namespace {

using trov::strprintf;

std::string fileLine(const char* indent, std::string_view path, std::string_view folder) {
    return strprintf("%sFile = \"%s\"\n", indent, watershedFileName(path, folder).c_str());
}

// The channels' hillslope project, in the projects folder.
std::string channelProjectPath(int runNumber) {
    return trov::joinPath(gDirectories.getProjectsDir(), strprintf("w%d_999.prj", runNumber));
}

}  // namespace

// Builds the text of a hillslope project, saves it, opens it as a project and lets that write its
// management file, which is then moved to the watershed's name. The element numbers must already
// be assigned, since the sections follow channelsInElementOrder.
bool ProjectNet::writeChannelManagement() {
    const std::string target = runManagementFileName(true);
    removeRunFile(target);
    // Without channels there is no first channel to take a slope and soil from, so a management
    // file with a count of 0 is written directly.
    if (channels_.empty()) {
        const std::string model = gConfiguration ? gConfiguration->getModelText() : std::string("98.4");
        return writeRunText(target, model + "\n#\n#\n#\n#\n\n0 # number of OFE's\n");
    }

    const climate* c = climate_.get();
    const int years = yearsRunCovers(c, options_.simulationYears);
    const WsChannel& first = *channels_.front();
    // Each channel takes 10 units of length. Three channels give a length of 30, two breaks and
    // three sections of distance 10.
    const int length = 10 * channelCount();
    std::string text = strprintf(
        "Version = 98.6\nName = watershedChannel\nComments {\n}\nUnits = English\nLanduse = 1\nLength = %d\n", length);
    // The slope and soil of the first channel serve for the whole length: the project has to open,
    // but only its management file is used.
    text += "Profile {\n" + fileLine("   ", channelProfilePath(first.profileFileName()), gDirectories.getSlopesDir()) + "}\n";
    text += "Climate {\n" + fileLine("   ", climatePath_, gDirectories.climateGeneratorDir()) + "}\n";
    text += strprintf("Soil {\n   Breaks = 0\n   Soil {\n      Distance = %d\n", length) +
            fileLine("      ", first.soilName(), gDirectories.soilsDir()) + "   }\n}\n";
    text += strprintf("Management {\n   Breaks = %d\n", channelCount() - 1);
    const std::vector<WsChannel*> inOrder = channelsInElementOrder();
    // This loop only traces. With 3 hillslopes, 2 channels and 1 impoundment it tries 4 to 6 and
    // reports the number that belongs to the impoundment.
    for (int e = hillslopeCount() + 1; e <= hillslopeCount() + channelCount() + impoundmentCount(); ++e) {
        const bool channel = std::any_of(inOrder.begin(), inOrder.end(), [&](const WsChannel* listed) {
            return channelElementNumber(listed->number()) == e;
        });
        if (!channel)
            engineTrace(strprintf(
                "In creating channel management...Could not find id %d, assuming this is an impoundment\n", e));
    }
    int k = 0;
    for (const WsChannel* channel : inOrder) {
        text += strprintf("   man_%d {\n      Distance = 10\n", k++) +
                fileLine("      ", channel->definitionText().value_or(""), gDirectories.getManagementsDir()) +
                "   }\n";
    }
    // Fewer sections than channels means that a channel has no element number within the range
    // searched. The breaks written above then do not match, but only the trace tells; the work
    // goes on.
    if (k != channelCount()) engineTrace(strprintf("Error: not enough breaks in management (%d sections)\n", k));
    text += strprintf("}\nRunOptions {\n  Version = 1\n  SoilLossOutputType = 1\n  SimulationYears = %d\n}\n", years);

    const std::string prj = channelProjectPath(runNumber_);
    if (!writeRunText(prj, text)) return false;
    bool made = false;
    {
        // The inner block destroys the project before its file is removed below.
        const std::unique_ptr<project> channelProject = openHillslopeProject(prj);
        if (channelProject->isValid()) {
            // The project takes the units of the watershed, although its text says English.
            if (isMetric())
                channelProject->setMetric();
            else
                channelProject->setEnglish();
            if (channelProject->prepareManagementOnly()) {
                std::error_code ec;
                // With the error code a failed move does not throw; it leaves made false and ends
                // in the message of inputFailed.
                fs::rename(channelProject->runManagementFileName(true), target, ec);
                made = !ec;
            }
        }
    }
    // The project file is removed whether or not the management was made, unless the run works in
    // the working directory.
    if (!forms().watersheds.inWorkingDirectory) removeRunFile(prj);
    return made || inputFailed(target);
}
