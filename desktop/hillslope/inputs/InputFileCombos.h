#pragma once
// The file combos of the input selections: filled from the slope or climate
// folder with the project's file selected.

#include <string>

class CMultiSubCombo;
class project;

namespace hillslope_inputs {

// Selects a file of the project in a combo filled from the folder: its subfolder
// and name without extension, or only its name when it lies outside the folder
// (or, when outsideSelectsFirst, the first entry). The selected row.
int selectProjectFile(CMultiSubCombo& combo, const std::string& folder, const std::string& path,
                      bool outsideSelectsFirst);
// Empties the combo, fills it from the slopes folder ("*.slp") and selects the profile's file.
void fillSlopeCombo(CMultiSubCombo& combo, const project& p);
// The same from the climates folder ("*.cli") with the project's climate file;
// a climate outside the folder selects the first entry. The State and Station
// label texts are hillslope_tables::stateLabel and stationLabel.
void fillClimateCombo(CMultiSubCombo& combo, const project& p);

}  // namespace hillslope_inputs
