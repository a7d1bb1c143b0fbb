#pragma once
// A plain seasonal picture of the plants for the daily outputs and yields:
// annual crops grow from day 130 to 250 and are harvested on day 280,
// perennials and rangeland green up in spring and brown off in autumn, fallow
// has none. The peak biomass follows the crops' energy ratio and the rain:
// 0.03 kg/m2 per unit of BEINP, less below 700 mm a year.

#include "Inputs.h"

namespace standin {

struct PlantDay {
    double biomass = 0;  // kg/m2 above ground
    double canopyCover = 0;
    double canopyHeight = 0;  // m
    double leafAreaIndex = 0;
    double rootMass = 0;  // kg/m2
    double flatResidue = 0;
    double standingResidue = 0;
};

class Vegetation {
public:
    Vegetation(const ManagementInput& management, double annualPrecipitation);
    PlantDay on(int dayOfYear) const;
    double peakBiomass() const { return peak_; }
    // The yield of a crop, kg/m2, with its energy ratio scaled by a calibration factor.
    double yieldOf(double energyRatio, double factor) const;

private:
    enum class Kind { Annual, Perennial, Rangeland, Fallow };
    Kind kind_ = Kind::Annual;
    double peak_ = 0;
    double rainFactor_ = 1;
};

}  // namespace standin
