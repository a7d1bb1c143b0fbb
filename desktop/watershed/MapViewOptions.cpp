/*
 * Keeps the choices of map labels and grid spacing exclusive. Each label toggle flips its own
 * flag, derives labelKind from it and clears the other three, so at most one label flag is on. The
 * grid does the same with chosen, and shown tells whether a spacing is on.
 */
#include "desktop/watershed/MapViewOptions.h"

namespace map_view {

void LabelOptions::toggleNames() {
    showNames = !showNames;
    labelKind = showNames ? NameLabel : NoLabel;
    showIds = showAreas = showLegendData = false;
}

void LabelOptions::toggleIds() {
    showIds = !showIds;
    labelKind = showIds ? IdLabel : NoLabel;
    showNames = showAreas = showLegendData = false;
}

void LabelOptions::toggleAreas() {
    showAreas = !showAreas;
    labelKind = showAreas ? AreaLabel : NoLabel;
    showNames = showIds = showLegendData = false;
}

void LabelOptions::toggleLegendData() {
    showLegendData = !showLegendData;
    labelKind = showLegendData ? LegendDataLabel : NoLabel;
    showNames = showIds = showAreas = false;
}

// Sets instead of flipping, so a second call leaves the labels on.
void LabelOptions::showResults() {
    showNames = showIds = showAreas = false;
    showLegendData = true;
    labelKind = LegendDataLabel;
}

float GridOptions::metres(Spacing spacing) {
    switch (spacing) {
        case TenMetres: return 10.0f;
        case TwentyFiveMetres: return 25.0f;
        default: return 1.0f;
    }
}

// Choosing 25 metres while 10 is on clears 10 and returns 25; choosing it again hides the grid and
// still returns 25.
float GridOptions::toggle(Spacing spacing) {
    bool& flag = chosen[spacing];
    flag = !flag;
    for (int s = 0; s < 3; ++s)
        if (s != spacing && flag) chosen[s] = false;
    shown = flag;
    return metres(spacing);
}

void GridOptions::remove() {
    chosen[0] = chosen[1] = chosen[2] = false;
    shown = false;
}

}  // namespace map_view
