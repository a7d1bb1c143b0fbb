#pragma once
// A throw-away data folder for the watershed tests (the project sandbox with
// a small channel profile), the text of a hillslope project as a watershed
// holds it inline, and a runner that stands in for the desktop's batch runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/projects/hillslope/ProjectTestSupport.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/Session.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WatershedRunner.h"
#include "platform/core/Format.h"
#include "support/TestSupport.h"

namespace watershed_test {

namespace fs = std::filesystem;

// A straight 2 % channel of 100 m and 2 m width.
inline constexpr std::string_view kChannelSlope =
    "97.5\n#\n#\n#\n#\n1\n0.0000  2.0000\n2  100.0000\n0, 0.02 1, 0.02 \n";

// A hillslope project from its Landuse line on, as the Hillslopes block holds it.
inline constexpr std::string_view kInlineProject = R"(Landuse = 1
Length = 180.000
Profile {
   File = "uniform.slp"
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Upper {
      Distance = 180.000
      File = "harrowfield_silt_loam.sol"
   }
}
Management {
   Breaks = 0
   corn {
      Distance = 180.000
      File = "corn.rot"
   }
}
RunOptions {
   Version = 1
   SoilLossOutputType = 1
   SoilLossOutputFile = AutoName
   PlotFile = AutoName
   SimulationYears = 10
   SmallEventByPass = 1
   Contouring2012 = 0
}
)";

// One hillslope element of a Hillslopes block with its project inline.
inline std::string hillslopeElement(std::string_view name, std::string_view file, std::string_view extra = "") {
    return trov::strprintf("   %.*s {\n      File = \"%.*s\"  {\n", static_cast<int>(name.size()), name.data(),
                           static_cast<int>(file.size()), file.data()) +
           std::string(kInlineProject) + "      }\n      Head = (0.000,0.000)\n" + std::string(extra) + "   }\n";
}

class WatershedSandbox : public project_test::ProjectSandbox {
public:
    WatershedSandbox() { testing_support::writeText(data("slopes/channel.slp"), kChannelSlope); }
    std::string watersheds() const { return path("watersheds"); }
    // Writes a watershed file into the projects folder and returns its path.
    std::string writeWatershed(std::string_view name, std::string_view text) const { return writeProject(name, text); }
};

// The sample installation's channel, impoundment and sprinkler databases,
// loaded into a database manager of the sandbox for the scope.
class DefinitionDatabases {
public:
    explicit DefinitionDatabases(const WatershedSandbox& box) {
        fs::create_directories(box.data("databases"));
        for (const char* file : {"channels.db", "channels.db.par", "impoundments.db", "sprinklers.db"})
            fs::copy_file(project_test::kSampleData + "/databases/" + file, box.data(std::string("databases/") + file),
                          fs::copy_options::overwrite_existing);
        testing_support::writeText(box.path("trovdesk/database.txt"),
                                   "Database ChannelDef = $(ROOTDATA)/databases/channels.db\n"
                                   "Database ImpoundmentDef = $(ROOTDATA)/databases/impoundments.db\n"
                                   "Database CenterPivot = $(ROOTDATA)/databases/sprinklers.db\n");
        manager_ = std::make_unique<DatabaseManager>(box.path("trovdesk/database.txt"));
        gDatabaseManager = manager_.get();
    }
    ~DefinitionDatabases() { gDatabaseManager = nullptr; }
    DefinitionDatabases(const DefinitionDatabases&) = delete;
    DefinitionDatabases& operator=(const DefinitionDatabases&) = delete;

private:
    std::unique_ptr<DatabaseManager> manager_;
};

// Stands in for the desktop's batch runs: records each call and leaves the
// outputs a hillslope run leaves, then answers with `result`.
class FakeRunner : public WatershedRunner {
public:
    FakeRunner() : previous_(setWatershedRunner(this)) {}
    ~FakeRunner() override { setWatershedRunner(previous_); }
    FakeRunner(const FakeRunner&) = delete;
    FakeRunner& operator=(const FakeRunner&) = delete;

    int runWatershedHillslope(project& p, int years, int runIndex) override {
        calls.push_back(trov::strprintf("hillslope %d years %d index %d", p.serialNumber(), years, runIndex));
        asRun.push_back(projectText(p) + (p.isMetric() ? "Units = Metric\n" : "Units = English\n"));
        leaveOutputs(p);
        return result;
    }
    int runPivotHillslopeModel(CenterPivot& pivot, project& p, int years, float x, float y) override {
        calls.push_back(trov::strprintf("pivot %s %d years %d at %g,%g", pivot.name().c_str(), p.serialNumber(), years,
                                        static_cast<double>(x), static_cast<double>(y)));
        asRun.push_back(projectText(p) + (p.isMetric() ? "Units = Metric\n" : "Units = English\n"));
        leaveOutputs(p);
        return result;
    }
    int runWatershedBatch(ProjectNet&, int, int runType) override {
        calls.push_back(trov::strprintf("watershed %d", runType));
        return 0;
    }

    // The project in its embedded form.
    static std::string projectText(const project& p) {
        std::ostringstream out;
        p.write(out, false);
        return out.str();
    }

    int result = 0;
    std::vector<std::string> calls;
    // Each project as the run was given it, its units last.
    std::vector<std::string> asRun;

private:
    static void leaveOutputs(const project& p) {
        testing_support::writeText(p.passFileName(true), "pass");
        testing_support::writeText(p.lossFileName(true), "Single storm\nrainfall amount  12.5 mm\n");
        testing_support::writeText(p.plotFileName(true), "plot");
        testing_support::writeText(p.graphFileName(true), "graph");
        testing_support::writeText(p.runSlopeFileName(true), "slope input");
    }
    WatershedRunner* previous_;
};

// A Channels block of the named channels on the small profile with a definition of the sample databases.
inline std::string channelsBlock(const std::vector<std::string>& names) {
    std::string text = "Channels {\n";
    for (const std::string& n : names)
        text += "   " + n + " {\n      Profile = \"channel.slp\"\n      Definition = \"GRASSWW\"\n   }\n";
    return text + "}\n";
}

inline std::string impoundmentsBlock(const std::vector<std::string>& names) {
    std::string text = "Impoundments {\n";
    for (const std::string& n : names) text += "   " + n + " {\n      Definition = \"FPOND1\"\n   }\n";
    return text + "}\n";
}

inline std::string hillslopesBlock(const std::vector<std::string>& names) {
    std::string text = "Hillslopes {\n";
    for (const std::string& n : names) text += hillslopeElement(n, "slope_" + n);
    return text + "}\n";
}

// The text of a file with its time-stamp line taken out.
inline std::string withoutTimestamp(std::string text) {
    const size_t at = text.find("# Watershed project file modified: ");
    if (at != std::string::npos) text.erase(at, text.find('\n', at) - at);
    return text;
}

}  // namespace watershed_test
