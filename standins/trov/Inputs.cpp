#include "Inputs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "TextFiles.h"

namespace standin {

namespace {

// Every number of a text, with commas taken as separators.
std::vector<double> numbersOf(const std::string& text) {
    std::vector<double> out;
    std::string s = text;
    std::replace(s.begin(), s.end(), ',', ' ');
    std::istringstream in(s);
    std::string word;
    while (in >> word) {
        char* end = nullptr;
        const double v = std::strtod(word.c_str(), &end);
        if (end != word.c_str() && *end == '\0') out.push_back(v);
    }
    return out;
}

std::string firstWordAfterBlanks(const std::string& line) {
    std::istringstream in(line);
    std::string w;
    in >> w;
    return w;
}

bool isComment(const std::string& line) { return firstWordAfterBlanks(line).starts_with('#'); }

}  // namespace

double SlopeInput::totalLength() const {
    double sum = 0;
    for (const SlopeOfe& o : ofes) sum += o.length;
    return sum;
}

std::size_t SlopeInput::ofeAt(double distance) const {
    double start = 0;
    for (std::size_t i = 0; i < ofes.size(); ++i) {
        start += ofes[i].length;
        if (distance <= start + 1e-9) return i;
    }
    return ofes.empty() ? 0 : ofes.size() - 1;
}

double SlopeInput::steepnessAt(double distance) const {
    double start = 0;
    for (const SlopeOfe& o : ofes) {
        if (distance <= start + o.length + 1e-9 || &o == &ofes.back()) {
            const double relative = o.length > 0 ? std::clamp((distance - start) / o.length, 0.0, 1.0) : 0.0;
            if (o.points.empty()) return 0.05;
            for (std::size_t p = 1; p < o.points.size(); ++p) {
                const auto& [x0, s0] = o.points[p - 1];
                const auto& [x1, s1] = o.points[p];
                if (relative <= x1) return x1 > x0 ? s0 + (s1 - s0) * (relative - x0) / (x1 - x0) : s1;
            }
            return o.points.back().second;
        }
        start += o.length;
    }
    return 0.05;
}

// Version, '#' comments, the OFE count, aspect and width, then per OFE the
// point count and length followed by that many distance and steepness pairs.
// Distances above 1 are taken as metres from the element's top.
SlopeInput readSlope(const std::string& path) {
    SlopeInput slope;
    bool found = false;
    const auto lines = readLines(path, found);
    std::vector<double> n;
    bool version = false;
    for (const std::string& line : lines) {
        if (isComment(line)) continue;
        if (!version) {
            version = !firstWordAfterBlanks(line).empty();
            continue;
        }
        const auto v = numbersOf(line);
        n.insert(n.end(), v.begin(), v.end());
    }
    if (n.size() < 3) return slope;
    std::size_t at = 0;
    const auto ofeCount = static_cast<int>(n[at++]);
    ++at;  // aspect
    slope.width = n[at++];
    for (int o = 0; o < ofeCount && at + 2 <= n.size(); ++o) {
        SlopeOfe ofe;
        const auto points = static_cast<std::size_t>(std::max(0.0, n[at++]));
        ofe.length = n[at++];
        for (std::size_t p = 0; p < points && at + 2 <= n.size(); ++p, at += 2) {
            double x = n[at];
            if (x > 1.0001 && ofe.length > 0) x /= ofe.length;
            ofe.points.emplace_back(x, n[at + 1]);
        }
        if (ofe.length > 0) slope.ofes.push_back(std::move(ofe));
    }
    slope.read = !slope.ofes.empty() && slope.width > 0;
    return slope;
}

const SoilOfe& SoilInput::forOfe(std::size_t i) const {
    static const SoilOfe fallback;
    if (ofes.empty()) return fallback;
    return ofes[std::min(i, ofes.size() - 1)];
}

// Every line that begins with a quote is an OFE: name and texture in quotes,
// then the layer count, albedo, initial saturation, interrill and rill
// erodibility, critical shear and (in most versions) the conductivity.
SoilInput readSoil(const std::string& path) {
    SoilInput soil;
    bool found = false;
    for (const std::string& line : readLines(path, found)) {
        const auto quote = line.find_first_not_of(" \t");
        if (quote == std::string::npos || line[quote] != '\'') continue;
        SoilOfe ofe;
        const auto nameEnd = line.find('\'', quote + 1);
        if (nameEnd == std::string::npos) continue;
        ofe.name = line.substr(quote + 1, nameEnd - quote - 1);
        const auto textureOpen = line.find('\'', nameEnd + 1);
        const auto textureEnd = textureOpen == std::string::npos ? std::string::npos : line.find('\'', textureOpen + 1);
        if (textureEnd == std::string::npos) continue;
        const auto v = numbersOf(line.substr(textureEnd + 1));
        if (v.size() >= 5) ofe.rillErodibility = v[4];
        if (v.size() >= 6) ofe.criticalShear = v[5];
        if (v.size() >= 7) ofe.conductivity = v[6];
        soil.ofes.push_back(ofe);
    }
    soil.read = !soil.ofes.empty();
    return soil;
}

// Line 2 gives the mode and the breakpoint flag, line 13 the monthly means;
// the daily lines follow the two column headings. A breakpoint day line
// carries its breakpoint count, and its last breakpoint the day's depth.
ClimateInput readClimate(const std::string& path) {
    ClimateInput climate;
    bool found = false;
    const auto lines = readLines(path, found);
    if (lines.size() < 15) return climate;
    const auto second = numbersOf(lines[1]);
    if (!second.empty()) climate.mode = static_cast<int>(second[0]);
    const bool breakpoints = second.size() >= 2 && second[1] != 0;
    climate.monthlyPrecipitation = numbersOf(lines[12]);
    climate.monthlyPrecipitation.resize(12, 0.0);
    for (std::size_t i = 15; i < lines.size(); ++i) {
        const auto v = numbersOf(lines[i]);
        if (breakpoints) {
            if (v.size() < 6) continue;
            ClimateDay d{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), 0, 2, v[4], v[5]};
            const auto count = static_cast<std::size_t>(std::max(0.0, v[3]));
            for (std::size_t b = 0; b < count && i + 1 < lines.size(); ++b) {
                const auto point = numbersOf(lines[++i]);
                if (point.size() >= 2) {
                    d.precipitation = point[1];
                    d.duration = std::max(0.1, point[0]);
                }
            }
            climate.days.push_back(d);
        } else if (v.size() >= 9) {
            climate.days.push_back({static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), v[3],
                                    std::max(0.1, v[4]), v[7], v[8]});
        }
    }
    climate.read = found && (!climate.days.empty() || climate.mode == 1);
    return climate;
}

// The plant section lists each crop as its key, three comment lines and the
// "#landuse" line, then its growth unit line and ten values, the third of
// which is the biomass energy ratio.
ManagementInput readManagement(const std::string& path) {
    ManagementInput m;
    bool found = false;
    const auto lines = readLines(path, found);
    bool inPlants = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.find("# Plant Section") != std::string::npos) inPlants = true;
        if (line.find("# Operation Section") != std::string::npos) inPlants = false;
        if (inPlants && line.find("#landuse") != std::string::npos && i >= 4) {
            Crop crop{firstWordAfterBlanks(lines[i - 4])};
            if (i + 2 < lines.size()) {
                const auto v = numbersOf(lines[i + 2]);
                if (v.size() >= 3) crop.energyRatio = v[2];
            }
            if (!crop.key.empty()) m.crops.push_back(crop);
        }
        if (line.find("# management <annual>") != std::string::npos) ++m.annualYears;
        if (line.find("# management <perennial>") != std::string::npos) ++m.perennialYears;
        if (line.find("# management <fallow>") != std::string::npos) ++m.fallowYears;
        if (line.find("# landuse <rangeland>") != std::string::npos) ++m.rangelandYears;
    }
    m.read = found;
    return m;
}

}  // namespace standin
