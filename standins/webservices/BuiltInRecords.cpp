/*
 * Sorts free-text crop and operation names into a few kinds and gives the fixed record text, row
 * width and tillage values for each kind. A caller first classifies the name, then passes the
 * resulting kind to the other functions, so that all the values of one record or event agree.
 * Yields and residue amounts are converted here to kg/m2 through one shared pound-per-acre factor.
 * No state is kept between calls.
 */
#include "BuiltInRecords.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "TextFormat.h"

namespace webstub {

namespace {

// The lambda takes unsigned char because tolower is undefined for negative values other than EOF,
// which a plain char above 127 could give.
std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Matches parts of words, not whole words, so "cultivat" finds both "cultivator" and
// "cultivating". The text must already be in lower case, as the words are.
bool holdsAny(const std::string& text, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view w) { return text.find(w) != std::string::npos; });
}

// Kilograms in a pound over square metres in an acre, about 0.000112085.
constexpr double kPoundsPerAcreInKgPerM2 = 0.45359237 / 4046.8564224;

}  // namespace

// The tests run from specific to general, and a name that holds none of the words, such as "Weeds"
// or "Wheat", falls to SmallGrain. There is therefore no failure result for a caller to handle.
PlantKind plantKindFor(std::string_view opsbankName) {
    const std::string name = lowered(opsbankName);
    if (holdsAny(name, {"corn", "maize", "sorghum"})) return PlantKind::Corn;
    if (holdsAny(name, {"soy", "bean"})) return PlantKind::Soybean;
    return PlantKind::SmallGrain;
}

double rowWidth(PlantKind kind) {
    return kind == PlantKind::SmallGrain ? 0.19 : 0.762;
}

// Each text ends in a line break, and the record writer adds one more, which leaves an empty line
// between records. SmallGrain leaves the switch and is answered by the final return, so every path
// returns a text.
std::string plantParameters(PlantKind kind) {
    switch (kind) {
        case PlantKind::Corn:
            return "1  #landuse\n"
                   "bu/a\n"
                   "3.50000 3.20000 33.00000 10.00000 2.30000 60.00000 0.00000 0.30480 0.65000 0.05080\n"
                   "0.80000 0.98000 0.65000 0.99000 0.00000 1600.00000 0.50000 2.44000\n"
                   "2  # mfo - <non fragile>\n"
                   "0.00650 0.00650 25.00000 0.25000 0.20320 1.52400 0.25000 0.00000 30 0.00000\n"
                   "-5.00000 3.50000 0.85000 0.00000\n";
        case PlantKind::Soybean:
            return "1  #landuse\n"
                   "bu/a\n"
                   "14.00000 3.00000 25.00000 10.00000 5.00000 60.00000 0.00000 0.10160 0.75000 0.01270\n"
                   "0.85000 0.98000 0.45000 0.99000 0.00000 1250.00000 0.33000 1.01600\n"
                   "1  # mfo - <fragile>\n"
                   "0.01300 0.01300 25.00000 0.30000 0.05080 1.52400 0.30000 0.00000 14 0.00000\n"
                   "0.00000 5.00000 0.27000 0.00000\n";
        case PlantKind::SmallGrain: break;
    }
    return "1  #landuse\n"
           "bu/a\n"
           "5.00000 3.00000 30.00000 4.00000 5.00000 80.00000 0.00000 0.15240 0.50000 0.00635\n"
           "0.75000 0.98000 0.65000 0.99000 0.00000 1900.00000 0.42000 0.91440\n"
           "2  # mfo - <non fragile>\n"
           "0.00850 0.00850 15.00000 0.25000 0.02540 1.22000 0.25000 0.00000 14 0.00000\n"
           "-2.00000 6.00000 0.40000 0.00000\n";
}

// Pounds per bushel depend on the crop, so the crop name matters only for the bushel units. For
// corn at 150 bu/ac this is 150 * 56 = 8400 lb/ac, or about 0.9415 kg/m2.
std::optional<double> yieldInKgPerM2(std::string_view cropName, double yield, std::string_view unit) {
    std::string u = lowered(unit);
    // Spaces go, so that "Bu / Ac" compares equal to "bu/ac" below.
    u.erase(std::remove(u.begin(), u.end(), ' '), u.end());
    const std::string crop = lowered(cropName);
    const double bushel = holdsAny(crop, {"corn", "maize", "sorghum"}) ? 56
                          : crop.find("oat") != std::string::npos      ? 32
                          : crop.find("barley") != std::string::npos   ? 48
                                                                       : 60;  // pounds
    if (u == "bu/ac" || u == "bu/a" || u == "bu") return yield * bushel * kPoundsPerAcreInKgPerM2;
    if (u == "lb/ac" || u == "lbs/ac" || u == "lb/a") return yield * kPoundsPerAcreInKgPerM2;
    // A ton per acre counts as 2000 pounds, while "t/ha" below is the metric tonne of 1000 kg.
    if (u == "t/ac" || u == "ton/ac" || u == "tons/ac" || u == "t/a") return yield * 2000 * kPoundsPerAcreInKgPerM2;
    // A hectare is 10000 m2, so 5000 kg/ha and 5 t/ha both give 0.5 kg/m2.
    if (u == "kg/ha") return yield / 10000;
    if (u == "t/ha") return yield / 10;
    return std::nullopt;
}

double residueInKgPerM2(double poundsPerAcre) {
    return poundsPerAcre * kPoundsPerAcreInKgPerM2;
}

// The order of the tests decides names that fit several kinds. A drill that begins growth stays a
// Drill because its words are tested before beginsGrowth, whereas any other operation that begins
// growth is a Planter, even one named "chisel". "Disk plow" is primary tillage because "plow" is
// tested before "disk".
OperationKind operationKindFor(std::string_view opsbankName, bool beginsGrowth) {
    const std::string name = lowered(opsbankName);
    if (holdsAny(name, {"drill", "seeder"})) return OperationKind::Drill;
    if (holdsAny(name, {"planter"}) || beginsGrowth) return OperationKind::Planter;
    if (holdsAny(name, {"plow", "chisel", "subsoil", "ripper"})) return OperationKind::PrimaryTillage;
    if (holdsAny(name, {"disk", "harrow", "cultivat", "tiller", "mulch"})) return OperationKind::SecondaryTillage;
    return OperationKind::Light;
}

// Planter and Drill share one result, and Light takes the return after the switch: the shallowest
// depth, still as secondary tillage.
TillageValues tillageOf(OperationKind kind) {
    switch (kind) {
        case OperationKind::PrimaryTillage: return {0.15, 1};
        case OperationKind::SecondaryTillage: return {0.10, 2};
        case OperationKind::Planter:
        case OperationKind::Drill: return {0.05, 2};
        case OperationKind::Light: break;
    }
    return {0.01, 2};
}

// The "pcode" line differs by kind: 1 for a planter, 2 for a drill and 4 for the rest. The line
// after it belongs to that code, so the two have to be changed together.
std::string operationParameters(OperationKind kind) {
    switch (kind) {
        case OperationKind::PrimaryTillage:
            return "1  #landuse\n0.7000 0.5000 1\n4 # pcode - other \n"
                   "0.1016 0.3048 0.7000 0.5000 0.0254 1.0000 0.1524 0.6000 0.1000\n";
        case OperationKind::SecondaryTillage:
            return "1  #landuse\n0.5500 0.4000 1\n4 # pcode - other \n"
                   "0.0508 0.2286 0.5500 0.4000 0.0127 1.0000 0.1016 0.5000 0.0500\n";
        case OperationKind::Planter:
            return "1  #landuse\n0.1500 0.1000 8\n1 # pcode - planter\n"
                   "0.0254 0.7620 0.1500 0.1000 0.0076 0.1500 0.0508 0.0500 0.1000\n";
        case OperationKind::Drill:
            return "1  #landuse\n0.2500 0.1500 24\n2 # pcode - drill\n"
                   "0.0127 0.1905 0.2500 0.1500 0.0076 0.8500 0.0381 0.0500 0.0000\n";
        case OperationKind::Light: break;
    }
    return "1  #landuse\n0.0500 0.0200 1\n4 # pcode - other \n"
           "0.0000 0.0000 0.0500 0.0200 0.0076 0.0500 0.0254 0.1000 0.0000\n";
}

// The plant key must be the key of a plant record in the same rotation file, since the residue
// takes its properties from that plant. The amount is written with six decimals.
std::string residueAdditionParameters(double kgPerM2, const std::string& plantKey) {
    return format("1\n0 %f %s\n", kgPerM2, plantKey.c_str());
}

// The text opens with the plant key on a line of its own, ahead of the land use line, unlike the
// plant and operation texts, which start with the land use.
std::string initialConditionParameters(const std::string& plantKey) {
    return plantKey +
           "\n1  #landuse\n"
           "1.10000 0.00000 200 30 0.00000 0.55000\n"
           "1 # mang annual\n"
           "381.00000 0.02000 0.55000 0.01000 0.76200\n"
           "1  # rtyp - temporary\n"
           "0.00000 0.00000 0.10000 0.20000 0.10000\n"
           "0.15000 0.20000 0.00000 0.00000\n";
}

}  // namespace webstub
