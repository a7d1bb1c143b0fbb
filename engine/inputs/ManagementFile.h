#pragma once
// The model's management file "p%d.man" of a hillslope run, generated from the
// project's management sections (each holds a rotation) and the records they
// name. A first pass writes "p%d_1.man" with placeholders where the record
// counts belong; a second pass copies it into "p%d.man" with the counts.
//
// One object serves one generation; the numbers it leaves in records, events
// and rotations are valid until the next generation.

#include <iosfwd>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/inputs/YearlyScenario.h"

class ManagementProject;
class rotation;

// While one lives, a note of operations not simulated is told once however many
// management files give it: a watershed's hillslopes share their rotations.
class NotSimulatedNotesOnce {
public:
    NotSimulatedNotesOnce();
    ~NotSimulatedNotesOnce();
    NotSimulatedNotesOnce(const NotSimulatedNotesOnce&) = delete;
    NotSimulatedNotesOnce& operator=(const NotSimulatedNotesOnce&) = delete;
    // False when the text was told already in this scope; true (and now told) otherwise.
    static bool firstTime(const std::string& text);

private:
    std::set<std::string> told_;
    NotSimulatedNotesOnce* previous_;
};

class ManagementFile {
public:
    explicit ManagementFile(ManagementProject& project);

    // Writes "p%d.man" into the runs folder. False when the file could not be
    // made, when the plant section failed (a missing initial-conditions record
    // or initial crop; then no "p%d.man" exists and "p%d_1.man" is kept), and
    // when the generation knows the file to be wrong (it is still completed so
    // that it can be looked at).
    [[nodiscard]] bool writeManagementFile(const std::string& runsFolder);

    // Sections, each on the open file; the record sections return the number of blocks written.
    int writePlantSection(std::ostream& out);
    int numberPlantRecords(rotation& r, std::ostream& out, int lastNumber);
    int writeOperationSection(std::ostream& out);
    int writeInitialConditionSection(std::ostream& out);
    int writeSurfaceEffectsSection(std::ostream& out);
    int writeContourSection(std::ostream& out);
    int writeDrainageSection(std::ostream& out);
    void writeYearlyScenarios(std::ostream& out, bool& errorFlag);
    void writeManageSection(std::ostream& out, bool errorFlag);

    // Yearly scenarios.
    int buildRotationScenarios(rotation& r, std::span<const YearCalendar> calendars, int years,
                               std::vector<YearlyScenario>& temporary);
    int countExtraYearlyScenarios(int count) const;
    void writeResidueManagement(std::ostream& out, const YearlyScenario& scenario, int i) const;
    void writeYearlyScenarioLines(std::ostream& out, const YearlyScenario& scenario, int i) const;
    // Scenario m of OFE k's rotation year y + 1 (y counted from 0); -1 when it cannot be read.
    int ofeYearValue(int count, int m, int k, int y) const;
    // The day calendars as plant numbers and day codes, for diagnosis when the
    // output folder holds a "debug.txt"; false (reported) when they could not be written.
    [[nodiscard]] bool writeCropNumberListing(std::span<const YearCalendar> calendars, int years) const;

    // The project's yearly scenarios as built by the last writeYearlyScenarios.
    const std::vector<YearlyScenario>& scenarios() const { return scenarios_; }
    // True once the generation has refused data or reported a fault of its own.
    bool failed() const { return failed_; }
    // The runner's forms: the second pass found no "p%d_1.man" to read (it has
    // printed "File not found: "); the runner then ends with -1.
    bool temporaryFileMissing() const { return temporaryMissing_; }

private:
    struct Counts {
        int plants = 0, operations = 0, initial = 0, contours = 0, drains = 0;
    };
    bool writeFirstPass(std::ostream& out, Counts& counts);
    void writeYearlyScenario(std::ostream& out, const YearlyScenario& scenario, int& running, int total) const;
    void writeCroplandScenario(std::ostream& out, const YearlyScenario& scenario) const;
    void writePerennialLines(std::ostream& out, const YearlyScenario& scenario) const;
    void writeRangelandScenario(std::ostream& out, const YearlyScenario& scenario) const;
    // The extra yearly scenarios that the scenario's dated residue treatments need.
    int extraScenarios(const YearlyScenario& scenario) const;
    void buildManagementScenarios(int section, bool& errorFlag);
    // Gives the scenarios a year closed (positions in the temporary table) their
    // drainage, contour, cuttings, grazings and residue treatments, and lists them.
    void attachYearScenarios(rotation& r, int year, std::span<const size_t> closed,
                             std::vector<YearlyScenario>& temporary);
    // Records a year's temporary scenario numbers (at most RotationWork::kScenariosPerYear).
    void listYearScenarios(rotation& r, int year, std::span<const int> temporaryNumbers);
    void reportUnreadableScenario();

    ManagementProject& project_;
    std::vector<YearlyScenario> scenarios_;
    std::vector<YearCalendar> calendars_;
    std::vector<int> yearNumbers_;
    bool failed_ = false;
    bool temporaryMissing_ = false;
    bool unreadableReported_ = false;
};
