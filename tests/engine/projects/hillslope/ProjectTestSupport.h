/*
 * Gives a project test its surroundings and some ready texts to load. A test makes the sandbox
 * first, writes a project text into it and hands the returned path to the project, which then
 * finds the bare file names of that text in the sandbox's folders. The rotations are filled in
 * from one template, while slopes, soils and climates are copied from the sample installation, so
 * their contents are those of the sample.
 */
#pragma once
// A throw-away data folder for the project tests: gDirectories points at it,
// with sample slopes, soils and climates copied in and small rotations written.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/config/session/Directories.h"
#include "support/TestSupport.h"

namespace project_test {

namespace fs = std::filesystem;

inline const std::string kSampleData = std::string(TROV_SOURCE_DIR) + "/sample/install/data";

// One-year cropland rotation without records: enough for the project layer.
inline constexpr std::string_view kPlainRotation =
    "Version = 2017.1\nName = %NAME%\nColor = 10 20 30\nLandUse = %LANDUSE%\n"
    "InitialConditions = IniCropDef.FALLOW {0.000000, 0}\n\nOperations {\n}\n";

// The folders are set in a global, so the sandbox made last decides where projects look; tests
// that loop over cases keep one alive at a time or share one. It has to exist before the project
// that is to read from it.
class ProjectSandbox {
public:
    ProjectSandbox() {
        gDirectories.set(root_.str(), root_.str(), root_.str());
        for (const char* dir : {"data/slopes", "data/soils", "data/managements", "data/projects",
                                "data/climates/pluvex", "runs", "output", "data/userdb"})
            fs::create_directories(root_ / dir);
        copy("slopes/uniform.slp");
        copy("slopes/concave.slp");
        copy("soils/harrowfield_silt_loam.sol");
        copy("soils/fenwick_loam_over_till.sol");
        copy("climates/pluvex/fernhall_ridge_in.cli");
        copy("climates/pluvex/fernhall_storm_in.cli");
        // Corn and hay share land use 1 and range has 2, which lets a test offer a project a
        // rotation that does not fit its land use.
        rotationFile("corn.rot", "Corn", 1);
        rotationFile("hay.rot", "Hay", 1);
        rotationFile("range.rot", "Range", 2);
    }
    ~ProjectSandbox() {
        // The working folder is put back here because root_ is destroyed only after this body, so
        // the process no longer stands in the temporary folder by then. The error code form keeps
        // a failure from throwing out of the destructor.
        std::error_code ec;
        fs::current_path(old_, ec);
    }

    std::string data(std::string_view relative) const { return (root_ / "data" / relative).string(); }
    std::string path(std::string_view relative) const { return (root_ / relative).string(); }
    std::string writeProject(std::string_view name, std::string_view text) const {
        const std::string p = data(std::string("projects/") + std::string(name));
        testing_support::writeText(p, text);
        return p;
    }
    void rotationFile(std::string_view name, std::string_view title, int landUse) const {
        std::string text(kPlainRotation);
        // The counts are the lengths of the placeholders: 6 for "%NAME%" and 9 for "%LANDUSE%".
        // Renaming one in the template means changing its count here too.
        text.replace(text.find("%NAME%"), 6, title);
        text.replace(text.find("%LANDUSE%"), 9, std::to_string(landUse));
        testing_support::writeText(data(std::string("managements/") + std::string(name)), text);
    }

private:
    void copy(std::string_view relative) const {
        fs::copy_file(kSampleData + "/" + std::string(relative), root_ / "data" / relative,
                      fs::copy_options::overwrite_existing);
    }
    // Initialised with the sandbox, so it holds the working folder as it was before the test body
    // ran.
    fs::path old_ = fs::current_path();
    testing_support::TempDir root_;
};

// A project of two soils and two managements of 180 m on the uniform profile.
inline constexpr std::string_view kTwoByTwo = R"(#
# TROV project written: Tue Dec 15 04:40:39 AM 2026
#
Version = 2017.1
Name = twobytwo
Comments {
First comment
}
Units = Metric
Landuse = 1
Length = 180.000
Profile {
   File = "uniform.slp"
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 1
   Upper {
      Distance = 60.000
      File = "harrowfield_silt_loam.sol"
   }
   Lower {
      Distance = 120.000
      File = "fenwick_loam_over_till.sol"
   }
}
Management {
   Breaks = 1
   corn {
      Distance = 90.000
      File = "corn.rot"
   }
   hay {
      Distance = 90.000
      File = "hay.rot"
   }
}
RunOptions {
   Version = 1
   SummaryFile = AutoName
   SoilLossOutputType = 1
   SoilLossOutputFile = AutoName
   PlotFile = AutoName
   GraphFile = AutoName
   FinalSummaryFile = AutoName
   SimulationYears = 10
   SmallEventByPass = 1
   Contouring2012 = 0
}
)";

}  // namespace project_test
