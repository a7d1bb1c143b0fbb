// The Manage section: the initial conditions of every OFE and, for every year
// of the rotation repeats, the yearly scenarios each OFE uses.

#include <climits>
#include <numeric>
#include <string>
#include <vector>

#include "engine/config/records/ModelLine.h"
#include "engine/inputs/ManagementFile.h"
#include "engine/inputs/ManagementProject.h"
#include "engine/inputs/ManagementSupport.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

using trov::strprintf;

// Gives -1 for a year or position outside the table and for a stored number out of range, while 0
// passes as a valid value. The OFE index k is not checked here, so callers must keep it below the
// OFE count.
int ManagementFile::ofeYearValue(int /*count*/, int m, int k, int y) const {
    if (y < 0 || y >= RotationWork::kScenarioYears || m < 0 || m >= RotationWork::kScenariosPerYear) return -1;
    const int value = project_.ofeRotation(k).work().years[static_cast<size_t>(y)].numbers[static_cast<size_t>(m)];
    return value >= 0 && value <= MAX_YEARLY_SCENARIOS ? value : -1;
}

void ManagementFile::reportUnreadableScenario() {
    // Marks the generation as failed at every call, though the two boxes appear only once until
    // writeManagementFile clears the flag.
    failed_ = true;
    if (unreadableReported_) return;
    unreadableReported_ = true;
    trov::showErrorBox("Error in TROV File Creation",
                       "Internal Error in generating TROV management file.\n\nContact TROV suuport: " + supportContact());
    trov::showErrorBox("There was an error creating the management file",
                       "This was an internal error in generating a trov .man file.\nThe simulation may run but the "
                       "outputs will be incorrect.\nIf your rotation file is correct this is probably an internal "
                       "error\nin the TROV windows interface.\n\nContact trov technical support for assistance:\n" +
                           supportContact());
}

// Relies on scenarios_ being filled already, so the yearly section has to be written first. With
// errorFlag set, only the heading and description lines go out.
void ManagementFile::writeManageSection(std::ostream& out, bool errorFlag) {
    out << "Manage\n" << "description 1\n" << "description 2\n" << "description 3\n";
    if (errorFlag) return;

    // The common cycle is the least common multiple of the rotation lengths: 2 and 3 years give 6.
    // A length below 1 counts as 1, since a zero would make the multiple zero and break the
    // division for the repeats.
    long long years = 1;
    for (int s = 0; s < project_.managementSectionCount(); ++s) {
        years = std::lcm(years, static_cast<long long>(std::max(project_.managementSectionRotation(s).countYears(), 1)));
        // Testing after each step keeps the next multiple within long long, and the final value
        // within the int it is cast to.
        if (years > INT_MAX) {
            trov::showErrorBox("Error in rotation", "The rotations of this project repeat only after more than "
                                                    "2147483647 years.\n\nSimulation will not run correctly.");
            failed_ = true;
            return;
        }
    }
    const int rotationYears = static_cast<int>(years);

    const int ofes = project_.buildOfeTable();
    out << strprintf("%d   # number of OFE's\n", ofes);
    for (int k = 0; k < ofes; ++k)
        out << strprintf("    %d   # initial condition index\n",
                         project_.ofeRotation(k).getInitialConditions().getRecordIndex());

    const int simulationYears = project_.getSimulationYears();
    // Rounds up so that the repeats cover the whole simulation: 10 years of a 4-year cycle give
    // (10 + 3) / 4 = 3. Without a positive simulation length, one repeat is written.
    const int repeats = std::max(1, simulationYears > 0 ? (simulationYears + rotationYears - 1) / rotationYears : 1);
    out << strprintf("%d  # rotation repeats\n", repeats);
    out << strprintf("%d  # years in rotation\n", rotationYears);

    // Where each project scenario's first written scenario stands, after the
    // extra scenarios of the scenarios before it.
    const int count = static_cast<int>(scenarios_.size());
    std::vector<int> extraCounts(static_cast<size_t>(count), 0);
    for (size_t s = 0; s < extraCounts.size(); ++s) extraCounts[s] = extraScenarios(scenarios_[s]);
    // Indexed by scenario number from 1, whereas extraCounts counts from 0; entry 0 is unused.
    // Extras of 0, 2 and 1 give first numbers 1, 2 and 5, because the second scenario takes up 2,
    // 3 and 4.
    std::vector<int> firstWritten(static_cast<size_t>(count) + 1, 0);
    for (int s = 1; s <= count; ++s)
        firstWritten[static_cast<size_t>(s)] =
            (s == 1 ? 1 : firstWritten[static_cast<size_t>(s - 1)] + 1 + extraCounts[static_cast<size_t>(s - 2)]);

    // Many short lines: put together in one buffer, numbers as %d writes them.
    model_line::Line line(out);
    std::vector<int> listed;
    for (int r = 1; r <= repeats; ++r) {
        line.put("\n#\n# Rotation ");
        line.put(r);
        line.put(": year ");
        line.put((r - 1) * rotationYears + 1);
        line.put(" to ");
        line.put(r * rotationYears);
        line.put("\n#\n");
        for (int j = 0; j < rotationYears; ++j) {
            if (j > 0) line.put("#-----------------------------------");
            for (int k = 0; k < ofes; ++k) {
                const rotation& rot = project_.ofeRotation(k);
                // A rotation shorter than the common cycle starts over within it: with 2 years in
                // a cycle of 6, y runs 0, 1, 0, 1, 0, 1. The scenario count is asked for by year
                // from 1, hence y + 1.
                const int y = j % std::max(rot.countYears(), 1);
                const int n = rot.yearScenarioCount(y + 1);
                // The numbers are gathered first because their count, extras included, has to
                // stand before them in the file.
                listed.clear();
                for (int m = 0; m < n; ++m) {
                    const int s = ofeYearValue(count, m, k, y);
                    // A number above count would index past firstWritten. The -1 is still listed,
                    // so the section is completed while the generation is marked as failed.
                    if (s < 0 || s > count) {
                        listed.push_back(-1);
                        reportUnreadableScenario();
                    } else if (s == 0) {
                        listed.push_back(0);
                    } else {
                        const int first = firstWritten[static_cast<size_t>(s)];
                        const int extras = extraCounts[static_cast<size_t>(s - 1)];
                        // Lists the scenario with its extras as consecutive numbers: first 2 with
                        // 2 extras gives 2, 3 and 4.
                        for (int x = 0; x <= extras; ++x) listed.push_back(first + x);
                    }
                }
                line.put("\n   ");
                line.put(static_cast<int>(listed.size()));
                line.put("\t#  <plants/yr ");
                line.put(j + 1);
                line.put("> - OFE: ");
                line.put(k + 1);
                line.put(">\n");
                for (int value : listed) {
                    line.put("      ");
                    line.put(value);
                    line.put("\t# year index\n");
                }
            }
        }
    }
}
