// The variables of the graphics output, in column order: their position in
// the combined list (hillslope variables first) is their number in "wgr.par".

#include <string>

#include "GraphOutput.h"

namespace standin {

// Built on the first call and shared afterwards. The order must match hillValues in
// writeGraphOutput. Adding an entry here also shifts the number of every element variable: with 13
// entries, the element's runoff, third in its own list, is the 16th column overall.
const std::vector<GraphVariable>& hillslopeGraphVariables() {
    // Width and precision also set the largest value that put() can show: width 8 with precision 3
    // stops at 9999.999. "Precipitation (mm)" and "Runoff (mm)" appear in both lists, so a name
    // alone does not identify a column.
    static const std::vector<GraphVariable> list = {
        {"Julian day (day)", 4, 0},
        {"Precipitation (mm)", 7, 2},
        {"Average detachment (kg/m^2)", 7, 4},
        {"Maximum detachment (kg/m^2)", 7, 4},
        {"Point of maximum detachment (m)", 7, 1},
        {"Average deposition (kg/m^2)", 7, 4},
        {"Maximum deposition (kg/m^2)", 7, 4},
        {"Point of maximum deposition (m)", 7, 1},
        {"Sediment leaving profile (kg/m)", 8, 3},
        {"Enrichment ratio", 5, 2},
        {"Runoff (mm)", 7, 2},
        {"Peak runoff rate (mm/h)", 7, 2},
        {"Effective rainfall intensity (mm/h)", 7, 2},
    };
    return list;
}

const std::vector<GraphVariable>& elementGraphVariables() {
    // A lambda run once fills the list, because the layer variables are made in loops: 46 fixed
    // entries, 3 x 10 for the layers and 4 at the end make 80, the same sequence in which
    // writeGraphOutput fills its values.
    static const std::vector<GraphVariable> list = [] {
        std::vector<GraphVariable> v = {
            {"Precipitation (mm)", 7, 2},
            {"Rainfall plus snowmelt (mm)", 7, 2},
            {"Runoff (mm)", 7, 2},
            {"Effective length (m)", 7, 1},
            {"Canopy height (m)", 6, 3},
            {"Canopy cover (fraction)", 6, 3},
            {"Leaf area index", 6, 3},
            {"Interrill cover (fraction)", 6, 3},
            {"Rill cover (fraction)", 6, 3},
            {"Above ground live biomass (kg/m^2)", 6, 3},
            {"Live root mass 0-15 cm (kg/m^2)", 6, 3},
            {"Live root mass 15-30 cm (kg/m^2)", 6, 3},
            {"Live root mass 30-60 cm (kg/m^2)", 6, 3},
            {"Random roughness (m)", 6, 3},
            {"Ridge height (m)", 6, 3},
            {"Standing residue mass (kg/m^2)", 6, 3},
            {"Flat residue mass, current crop (kg/m^2)", 6, 3},
            {"Flat residue mass, previous crop (kg/m^2)", 6, 3},
            {"Flat residue mass, older crops (kg/m^2)", 6, 3},
            {"Buried residue mass, current crop (kg/m^2)", 6, 3},
            {"Buried residue mass, previous crop (kg/m^2)", 6, 3},
            {"Buried residue mass, older crops (kg/m^2)", 6, 3},
            {"Dead root mass, current crop (kg/m^2)", 6, 3},
            {"Dead root mass, previous crop (kg/m^2)", 6, 3},
            {"Dead root mass, older crops (kg/m^2)", 6, 3},
            {"Average temperature (C)", 6, 1},
            {"Maximum temperature (C)", 6, 1},
            {"Minimum temperature (C)", 6, 1},
            {"Solar radiation (langleys)", 6, 1},
            {"Evapotranspiration (mm)", 6, 2},
            {"Deep percolation (mm)", 6, 2},
            {"Lateral flow (mm)", 6, 2},
            {"Frost depth (mm)", 6, 1},
            {"Snow depth (mm)", 6, 1},
            {"Thaw depth (mm)", 6, 1},
            {"Surface soil temperature (C)", 6, 1},
            {"Bulk density (g/cm^3)", 5, 2},
            {"Porosity (fraction)", 5, 2},
            {"Adjusted interrill erodibility (kg s/m^4)", 8, 0},
            {"Adjusted rill erodibility (s/m)", 7, 4},
            {"Plant transpiration (mm)", 6, 2},
            {"Soil evaporation (mm)", 6, 2},
            {"Residue evaporation (mm)", 6, 2},
            {"Total soil water (mm)", 7, 2},
            {"Water stress factor", 5, 2},
            {"Soil water in the root zone (mm)", 7, 2},
        };
        // Names count layers from 1, while the writer's loops count from 0, so layer 1 takes the
        // value computed with k = 0. Width 5 with precision 3 leaves no room for a minus sign,
        // which suits a fraction of water.
        for (int k = 1; k <= 10; ++k) v.push_back({"Soil water in layer " + std::to_string(k) + " (mm/mm)", 5, 3});
        // Width 6 with precision 1 shows -999.9 to 9999.9, so temperatures below freezing keep
        // their sign.
        for (int k = 1; k <= 10; ++k) v.push_back({"Soil temperature in layer " + std::to_string(k) + " (C)", 6, 1});
        for (int k = 1; k <= 10; ++k)
            v.push_back({"Saturated conductivity in layer " + std::to_string(k) + " (mm/h)", 7, 2});
        // These four stay behind the layers, in the order of the insert that ends the writer's
        // value list.
        v.push_back({"Critical shear stress (Pa)", 6, 2});
        v.push_back({"Detachment (kg/m^2)", 7, 4});
        v.push_back({"Sediment leaving element (kg/m)", 8, 3});
        v.push_back({"Deposition (kg/m^2)", 7, 4});
        return v;
    }();
    return list;
}

}  // namespace standin
