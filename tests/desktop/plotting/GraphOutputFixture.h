#pragma once
// A small graphics output written by hand in the model's layout: a header
// naming the variables, then one line per day and element, each value in a
// column of its own. Value of variable v on day d of element e: d + 1000 e + 0.01 v.

#include <string>
#include <vector>

#include "platform/core/Format.h"

namespace chart_testing {

struct GraphOutputShape {
    std::vector<std::string> hill{"Julian day (day)", "Precipitation (mm)"};
    std::vector<std::string> element{"Runoff (mm)", "Canopy cover (fraction)"};
    int years = 1;
    int elements = 2;
};

inline double fixtureValue(int day, int element, int variable) {
    return day + 1000.0 * element + 0.01 * variable;
}

inline std::string graphOutputText(const GraphOutputShape& shape) {
    std::string t = "# graphics output of the chart tests\n Model TrovVersion 2024.500\n";
    t += trov::strprintf(" Run NumYears %d\n Run NumOFEs %d\n", shape.years, shape.elements);
    t += trov::strprintf(" Hillslope HillVarNames[%zu]\n", shape.hill.size());
    for (const auto& n : shape.hill) t += "{" + n + "}\n";
    t += trov::strprintf(" Element OFEVarNames[%zu]\n", shape.element.size());
    for (const auto& n : shape.element) t += "{" + n + "}\n";
    const int days = shape.years * 365 + shape.years / 4;
    const int columns = static_cast<int>(shape.hill.size() + shape.element.size());
    for (int d = 1; d <= days; ++d)
        for (int e = 1; e <= shape.elements; ++e) {
            for (int v = 0; v < columns; ++v) t += trov::strprintf(" %10.2f", fixtureValue(d, e, v));
            t += '\n';
        }
    return t;
}

}  // namespace chart_testing
