/*
 * Keeps the grid spacings exclusive, so that toggling one on clears the others and toggling it off
 * hides the grid.
 */
#include "desktop/watershed/state/LabelsAndGrids.h"

namespace map_view {

float GridOptions::metres(Spacing spacing) {
    switch (spacing) {
        case TenMetres: return 10.0f;
        case TwentyFiveMetres: return 25.0f;
        default: return 1.0f;
    }
}

float GridOptions::toggle(Spacing spacing) {
    bool& flag = chosen[spacing];
    flag = !flag;
    for (int s = 0; s < 3; ++s)
        if (s != spacing && flag) chosen[s] = false;
    shown = flag;
    // Returned even when the spacing was just switched off.
    return metres(spacing);
}

void GridOptions::remove() {
    chosen[0] = chosen[1] = chosen[2] = false;
    shown = false;
}

}  // namespace map_view
