#pragma once
// One project of a project set run through the model, with the set's common
// choices (slope, climate, soil, management, years) put on the project for
// that run only: the project file itself is never written.

#include <array>
#include <functional>
#include <optional>
#include <string>

class QWidget;
class project;

struct ProjectSetCommons {
    // Full paths of the common files; none where the project keeps its own.
    std::optional<std::string> slope, climate, soil, management;
    std::optional<int> years;
    bool keepOutputs = false;
    bool keepInputs = false;
    bool keepGraphics = false;
};

struct ProjectSetRowResult {
    bool ok = false;
    // The years the run covered; none when the project could not be read.
    std::optional<int> years;
    // Precipitation, runoff, soil loss and sediment yield, in the units asked for.
    std::array<float, 4> summary{};
};

// Puts the common choices on the project; a common slope that cannot be read
// is reported and the project keeps its own.
void applyProjectSetCommons(project& p, const ProjectSetCommons& commons);

// The years a run of the project covers: its simulation years, no more than
// its continuous climate holds; 1 for a single storm.
int projectSetRunYears(const project& p);

// Runs the project of the path as row runIndex of the set and reads its
// average annual results. onYears is told the years before the run starts.
ProjectSetRowResult runProjectSetRow(const std::string& path, const ProjectSetCommons& commons, bool metric,
                                     QWidget* owner, int runIndex, const std::function<void(int)>& onYears = {});
