#pragma once
// A structural check of a generated management file: every count line equals
// the number of blocks that follow it, and every scenario number points at a
// block that exists. Read independently of the writer, from the file's text.
//
// Beside it, what the management-file tests share: a plain project of
// management sections and OFEs, rotations built event by event on a session of
// the sample installation, and a generation that checks every file it makes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/inputs/ManagementFile.h"
#include "engine/inputs/ManagementProject.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Reporter.h"

namespace management_test {

struct ManagementFileFacts {
    std::string version;
    int ofes = 0;
    int plants = 0;
    int operations = 0;
    int initial = 0;
    int surfaces = 0;
    int contours = 0;
    int drains = 0;
    int yearly = 0;  // the looper count
    int repeats = 0;
    int rotationYears = 0;
    bool manageTruncated = false;  // the Manage section stops after its description lines
    // Every "year index" of the Manage section, in file order.
    std::vector<int> yearIndexes;
    std::vector<std::string> problems;
};

ManagementFileFacts checkManagementText(const std::string& text);
ManagementFileFacts checkManagementFile(const std::string& path);

// Management sections along a slope and the OFEs they manage (one OFE per
// section unless the table is set).
class TestProject : public ManagementProject {
public:
    rotation& addSection(std::string name, int landUse = kLandUseCropland);
    void setOfes(std::vector<int> sections) { ofes_ = std::move(sections); }

    int managementSectionCount() const override { return static_cast<int>(sections_.size()); }
    std::string managementSectionName(int section) const override;
    rotation& managementSectionRotation(int section) override;
    int buildOfeTable() override;
    rotation& ofeRotation(int ofe) override;
    int getRunNumber() const override { return runNumber; }
    int getSimulationYears() const override { return simulationYears; }
    bool usesContouring2012() const override { return contouring2012; }

    int runNumber = 1;
    int simulationYears = 3;
    bool contouring2012 = false;

private:
    struct Section {
        std::string name;
        std::unique_ptr<rotation> rot;
    };
    std::vector<Section> sections_;
    std::vector<int> ofes_;
};

// An event of the given type and date with a reference "Database.key" (none when empty).
rotationEvent& addEvent(rotation& r, int type, int month, int day, int year, std::string_view reference = {});
// A herbicide, silage, burning or shredding event referring to its built-in operation
// (the rotation reader does this for the versions after 98.4).
rotationEvent& addBuiltIn(rotation& r, int type, int month, int day, int year, float first = 0, float second = 0);
// Initial conditions "IniCropDef.<key>" or "IniRangeDef.<key>".
void setInitial(rotation& r, std::string_view reference);

// The lines of a text, and the lines from the first that begins with `from`
// up to (not including) the first after it that begins with `to`.
std::vector<std::string> linesOf(const std::string& text);
// How many lines contain the part.
int countLinesWith(const std::string& text, std::string_view part);
std::string sectionOf(const std::string& text, std::string_view from, std::string_view to);

// A session on a copy of the sample installation, with a runs folder.
class ManagementTest : public database_test::SampleSessionTest {
protected:
    void SetUp() override;
    void useVersion(const char* version);

    struct Generated {
        bool written = false;
        std::string text;
        ManagementFileFacts facts;
        std::vector<YearlyScenario> scenarios;
    };
    // Generates the project's management file; the checker must find no
    // problem (unless allowProblems) and no temporary file may remain.
    Generated generate(TestProject& project, bool allowProblems = false);

    std::string runs;
    // Keeps the messages of the generation out of the test output.
    trov::RecordingReporter reports;
};

// The whole file of one OFE over two years whose rotation has no events, as
// the desktop and the runner both write it; what they write differently is
// handed in.
struct NoEventFile {
    // The version line and the comment lines below it, to the first blank line.
    std::string header;
    // The plant section's crop block and the initial conditions' block.
    std::string crop;
    std::string initial;
    // The blank lines after the count of contour scenarios.
    std::string afterContourCount;
    // What follows "Yearly scenario 1 of 1" on its line.
    std::string yearlyTitleEnd;
};
std::string noEventManagementFile(const NoEventFile& f);

}  // namespace management_test
