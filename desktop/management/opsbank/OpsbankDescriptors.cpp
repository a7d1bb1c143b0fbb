/*
 * Turns raw record parameters into grid rows. The two tables map a key to one
 * "label|units|conversion" string; displayRow looks the key up, splits the string, drops hidden
 * parameters and passes the raw text through convertValue. The ConversionSet given by the caller
 * limits which conversions apply, so table and set have to belong to the same dialog. Text that
 * cannot be converted is shown as it stands instead of being reported. Nothing here keeps state
 * between calls.
 */
#include "desktop/management/opsbank/OpsbankDescriptors.h"

#include "desktop/common/Units.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Format.h"

namespace opsbank {

// Keys join the process kind and the parameter name, since the same name occurs under several
// kinds: "tillage.name" is hidden while "plant.name" is shown. Both bars are needed even without
// units, because the conversion is read as the third part: "Cultivator position||NONE" gives the
// label, an empty unit and NONE. The map sorts by key, so the order of the entries here has no
// effect.
DescriptorTable operationDescriptorTable() {
    return {
        {"tillage.rmfo1", "Residue buried on rill areas, fragile crops|fraction|NONE"},
        {"tillage.rmfo2", "Residue buried on rill areas, non-fragile crops|fraction|NONE"},
        {"tillage.rint", "Ridge interval|inches|METER2IN"},
        {"tillage.cltpos", "Cultivator position||NONE"},
        {"tillage.numof", "Number of rows of tillage implement||NONE"},
        {"tillage.fact", "Standing to flat residue adjustment factor||NONE"},
        {"tillage.pcode", "Implement code||NONE"},
        {"tillage.surdis", "Surface area disturbed|fraction|NONE"},
        {"tillage.rho", "Ridge  height after  tillage|inches|METER2IN"},
        {"tillage.rro", "Random roughness after tillage|inches|METER2IN"},
        {"tillage.tdmean", "Mean tillage depth|inches|METER2IN"},
        {"tillage.mfo2", "Residue buried on interrill areas, non-fragile|fraction|NONE"},
        {"tillage.mfo1", "Residue buried on interrill areas, fragile|fraction|NONE"},
        {"tillage.rnfrag", "Resurface residue, non-fragile|fraction|NONE"},
        {"tillage.rfrag", "Resurface residue, fragile|fraction|NONE"},
        {"tillage.name", "Name (Internal)||HIDE"},
        {"tillage.trovkey", "Key (Internal)||HIDE"},
        {"plant.name", "Name(Internal)||NONE"},
        {"plant.rowWidth", "Row Width|inches|METER2IN"},
        {"plant.canopyCoverAdjust", "Canopy cover ajusted|yes/no|YESNO"},
        {"add-residue.amount", "Amount of residue added|(lbs/ac)|NONE"},
        {"add-residue.name", "Residue name||NONE"},
        {"remove-residue.flatamount", "Flat residue removed|fraction|NONE"},
        {"remove-residue.standamount", "Standing residue removed|fraction|NONE"},
        {"remove-live-leave.amount", "Remove live biomass, leave on field|fraction|NONE"},
        {"remove-live.amount", "Remove live biomass, taken from field|fraction|NONE"},
        {"remove-live-leave-not-yield.amount", "Remove live biomass, leave on field|fraction|NONE"},
        {"remove-live-not-yield.amount", "Remove live biomass, taken from field|fraction|NONE"},
        {"flatten-residue.amount", "Standing residue flattened|fraction|NONE"},
        {"irrigation.name", "Name of irrigation||NONE"},
        {"irrigation.type", "Type of irrigaiton fixed or depletion||NONE"},
        {"irrigation.rate", "Rate water applied|in/hr|MM2IN"},
        {"irrigation.depth", "Amount of water applied|inches|METER2IN"},
        {"irrigation.nozzle", "Nozzle energy factor||NONE"},
        {"irrigation.mindepth", "Depletion, minimum depth|inches|MM2IN"},
        {"irrigation.maxdepth", "Depletion, maximum depth|inches|MM2IN"},
        {"irrigation.ratio", "Depletion, ratio||NONE"},
        {"irrigation.maxratio", "Depletion, maximum ratio||NONE"},
    };
}

// Keys are bare parameter names, without the kind prefix of the operation table. The units text is
// copied to the grid unchanged, so it has to name the unit after conversion: "hmax" says ft
// because METER2FT is applied, while "rtmmax" says kg/m2 because NONE leaves the stored number.
// Entries marked HIDE need no label, as they never become a row.
DescriptorTable cropDescriptorTable() {
    return {
        {"cuthgt", "Height  of  post-harvest  standing  residue/cutting  height|inches|METER2IN"},
        {"rcc", "Release canopy cover|fraction|NONE"},
        {"orater", "Decomposition constant to calculate mass change of root-biomass||NONE"},
        {"oratea", "Decomposition constant to calculate mass change of above-ground biomass||NONE"},
        {"gddmax", "Growing  degree days for  growing  season|degrees F|C2F"},
        {"hyconfact", "Yield conversion factor||NONE"},
        {"bb", "Canopy cover coefficient||NONE"},
        {"rdmax", "Maximum root depth|inches|METER2IN"},
        {"rtmmax", "Maximum root mass for a perennial crop|kg/m2|NONE"},
        {"pltol", "Plant specific drought tolerance||NONE"},
        {"pltsp", "In-row plant spacing|inches|METER2IN"},
        {"tmpmax", "Maximum temperature that stops the growth of a perennial crop|degrees F|C2F"},
        {"hmax", "Maximum canopy height|ft|METER2FT"},
        {"otemp", "Optimal temperature for plant growth|degrees F|C2F"},
        {"beinp", "Biomass energy ratio||NONE"},
        {"diam", "Plant stem diameter at maturity|inches|METER2IN"},
        {"dlai", "Heat unit index when leaf area index starts to decline||NONE"},
        {"bbb", "Parameter value for canopy height equation||NONE"},
        {"cf", "Parameter for flat residue cover equation|m2/kg|NONE"},
        {"xmxlai", "Maximum leaf area index||NONE"},
        {"trovkey", "Key (Internal)||NONE"},
        {"version", "Data Version||NONE"},
        {"critvm", "Critical live biomass value below which grazing is not allowed|kg/m2|NONE"},
        {"idc", "Crop type (description)||CROPTYPE"},
        {"hyldwater", "Harvest moisture|%|NONE"},
        {"hyldunits", "Harvest yield units||NONE"},
        {"cbaflag", "Target yield calibration|yes/no|YESNO"},
        {"hi", "Harvest Index|fraction|NONE"},
        {"rsr", "Root to shoot ratio|fraction|NONE"},
        {"mfocod", "Residue type|fragile,non-fragile|RESTYPE"},
        {"btemp", "Base daily air temperature|degrees F|C2F"},
        {"crit", "Growing degree days to emergence|degrees F|C2F"},
        {"decfct", "Fraction canopy remaining after senescence||NONE"},
        {"dropfc", "Fraction of biomass remaining after senescence||NONE"},
        {"extnct", "Radiation extinction coefficient||NONE"},
        {"fact", "Standing to flat residue adjustment factor(wind, snow, etc.)||NONE"},
        {"flivmx", "Maximum Darcy Weisbach friction factor for living plant||NONE"},
        {"spriod", "Period over which senescence occurs|days|NONE"},
        {"tgtyield", "Default Target Yield||NONE"},
        {"tmpmin", "Critical freezing temperature for a perennial crop|degrees F|C2F"},
        {"hyldflag", "How the crop yield is given||NONE"},
        {"aeolatags", "||HIDE"},
        {"iplant", "||HIDE"},
        {"name", "||HIDE"},
        {"comments", "||HIDE"},
        {"crunit", "||HIDE"},
        {"path", "||HIDE"},
        {"tooltip", "||HIDE"},
        {"yld", "||HIDE"},
    };
}

// Looks up with find, which works on a const map and adds no entry. A missing key and a key with
// empty text look the same to the caller.
std::string valueOf(const Parameters& parameters, const std::string& key) {
    const auto found = parameters.find(key);
    return found == parameters.end() ? std::string() : found->second;
}

// Cuts at each bar and keeps empty parts in the middle, so positions stay fixed: "Implement
// code||NONE" gives "Implement code", "" and "NONE". An empty descriptor gives no parts at all.
std::vector<std::string> splitDescriptor(std::string_view descriptor) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar = descriptor.find('|'); bar != std::string_view::npos; bar = descriptor.find('|', start)) {
        parts.emplace_back(descriptor.substr(start, bar - start));
        start = bar + 1;
    }
    // Whatever follows the last bar. For "a|b|" start equals the size here, so the result has two
    // parts and not three.
    if (start < descriptor.size()) parts.emplace_back(descriptor.substr(start));
    return parts;
}

namespace {

// Computed in double precision and shown as the single-precision result.
template <class Convert>
std::string scaled(std::string_view raw, Convert convert) {
    const auto value = scanFloat(raw);
    // Text that does not read as a number is shown unchanged, so a word or an empty value does not
    // turn into 0.00.
    if (!value) return std::string(raw);
    // Two decimals in every case: 0.1 with METER2IN becomes 3.93701 and shows as "3.94". The
    // narrowing to float happens after the conversion and before rounding, so it can decide a
    // borderline last digit.
    return trov::strprintf("%.2f", static_cast<double>(static_cast<float>(convert(static_cast<double>(*value)))));
}

std::string yesNo(std::string_view raw) {
    const auto flag = scanInt(raw);
    if (!flag) return std::string(raw);
    // Just 1 counts as yes; 0, 2 and -1 all show "No".
    return *flag == 1 ? "Yes" : "No";
}

// Adds the kind of crop in words and keeps the number in brackets, so the stored code stays
// visible: "3" shows "Perennial Crop(3)" and "4" shows "Annual Crop(4)". Numbers outside 0 to 8
// take the default text.
std::string cropType(std::string_view raw) {
    const auto type = scanInt(raw);
    if (!type) return std::string(raw);
    switch (*type) {
    case 3: case 6: case 8: return trov::strprintf("Perennial Crop(%d)", *type);
    case 0: case 1: case 2: case 4: case 5: case 7: return trov::strprintf("Annual Crop(%d)", *type);
    default: return trov::strprintf("Uninitialized or residue(%d)", *type);
    }
}

}  // namespace

// METER2IN and YESNO work in both sets, MM2IN in the operation set alone, and C2F, METER2FT and
// CROPTYPE in the crop set alone. NONE, or a name the set does not know, matches no branch and
// reaches the last line, which returns the raw text. A new conversion needs a branch here, or its
// values appear unconverted.
std::string convertValue(std::string_view raw, std::string_view conversion, ConversionSet set) {
    const bool crop = set == ConversionSet::Crop;
    if (conversion == "METER2IN") return scaled(raw, [](double v) { return v * 39.3701; });
    if (conversion == "YESNO") return yesNo(raw);
    if (!crop && conversion == "MM2IN") return scaled(raw, [](double v) { return v / 25.4; });
    // The offset makes this a conversion of a temperature reading: 20 becomes 68.00 and 0 becomes
    // 32.00.
    if (crop && conversion == "C2F") return scaled(raw, [](double v) { return v * 1.8 + 32.0; });
    if (crop && conversion == "METER2FT") return scaled(raw, [](double v) { return v * units::kFeetPerMetreShort; });
    if (crop && conversion == "CROPTYPE") return cropType(raw);
    return std::string(raw);
}

// The key finds the descriptor, while the name goes into the tag column; the two differ for
// operations, whose keys carry the process kind.
std::optional<ParameterRow> displayRow(const DescriptorTable& table, const std::string& key,
                                       const std::string& name, const std::string& raw, ConversionSet set) {
    const auto found = table.find(key);
    // A parameter the table does not know is still shown, with its raw value and tag but no label
    // or units.
    if (found == table.end()) return ParameterRow{"", raw, "", name};
    const auto parts = splitDescriptor(found->second);
    // Guards the reads of parts[1] and parts[2] below. A descriptor such as "Label|in" or
    // "Label|in|" has two parts and gets the placeholder units with its raw value.
    if (parts.size() < 3)
        return ParameterRow{parts.empty() ? "???" : parts[0], raw, "?----?", name};
    // No row at all, which differs from a row with empty cells; callers have to test the optional
    // before using it.
    if (parts[2] == "HIDE") return std::nullopt;
    return ParameterRow{parts[0], convertValue(raw, parts[2], set), parts[1], name};
}

}  // namespace opsbank
