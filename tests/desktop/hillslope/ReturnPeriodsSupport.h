#pragma once
// Small inputs of the return period tests: an element summary written by hand
// and a sample climate that claims more years (the model stand-in takes its
// days again from the start when a run is longer).

#include <fstream>
#include <sstream>
#include <string>

#include "support/TestSupport.h"

namespace return_period_testing {

// Two elements a day; the first has large values that must never be taken,
// the second (the bottom of the profile) the events: precipitation 10 to 60,
// runoff 0 to 20 (one day without), peak rate 5, sediment 100 to 600 kg/m.
inline std::string ofeText() {
    std::string t = " element summary\n OFE day mo year values\n";
    const float precipitation[] = {60, 10, 40, 20, 50, 30};
    const float runoff[] = {0, 4, 8, 12, 16, 20};
    const float sediment[] = {600, 100, 400, 200, 500, 300};
    for (int e = 0; e < 6; ++e) {
        for (int ofe = 1; ofe <= 2; ++ofe) {
            float v[20] = {};
            if (ofe == 1) {
                for (float& x : v) x = 999;
            } else {
                v[0] = precipitation[e];
                v[1] = runoff[e];
                v[3] = 5;
                v[19] = sediment[e];
            }
            t += " " + std::to_string(ofe) + " 1 " + std::to_string(e + 1) + " 1";
            for (float x : v) t += " " + std::to_string(x);
            t += "\n";
        }
    }
    return t;
}

// Sets the "Years simulated" of the sample climate of the installation.
inline void setClimateYears(const std::string& install, int years) {
    const std::string path = install + "/data/climates/pluvex/fernhall_ridge_in.cli";
    std::istringstream in(testing_support::readText(path));
    std::string out, line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (n == 5) {
            std::istringstream fields(line);
            std::string latitude, longitude, elevation, observed, first;
            fields >> latitude >> longitude >> elevation >> observed >> first;
            line = "    " + latitude + "    " + longitude + "         " + elevation + "          " + observed +
                   "           " + first + "           " + std::to_string(years);
        }
        out += line + "\n";
    }
    testing_support::writeText(path, out);
}

}  // namespace return_period_testing
