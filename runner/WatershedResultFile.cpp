/*
 * Turns the metric values held by a watershed project into English units and writes them as JSON
 * text by hand. The outlet's totals come first, then three lists that share one list writer, which
 * takes care of the commas while a callback writes each object. Values divided by an area are
 * guarded against an area that can't divide. Element names that may hold any text go through a
 * JSON writer for escaping.
 */
#include "runner/WatershedResultFile.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

#include "engine/config/text/TextScanner.h"
#include "engine/config/text/UnitFactors.h"
#include "engine/config/text/Units.h"
#include "engine/projects/watershed/OutletResult.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Format.h"
#include "runner/ResultDivision.h"

using trov::strprintf;

namespace {

constexpr double kFeetPerMetre = unit_factor::kFeetPerMetreShort;

// One cubic foot is 0.0283168 m3, so 10 m3 gives about 353.1 cubic feet.
double cubicFeet(double m3) { return m3 / 0.0283168; }
// For masses in tonnes: 10 t * 2204.6 / 2000 = 11.023 short tons.
double shortTonsFromTonnes(double t) { return t * 2204.6 / 2000; }
// For masses in kilograms, as the hillslopes have them. Channels, impoundments and the outlet use
// the tonnes form above; swapping the two would put a result off by a factor of a thousand.
double shortTonsFromKilograms(double kg) { return kg * unit_factor::kPoundsPerKilogram / tons_per_acre::kPoundsPerTon; }

// The number after the one-letter prefix of an element's name.
int idOf(const std::string& name) { return name.size() > 1 ? scanInt(std::string_view(name).substr(1)).value_or(0) : 0; }

// The result already includes the surrounding quotes, so callers must not add their own. Quotes
// and backslashes in the text come out escaped.
std::string jsonString(const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    return buffer.GetString();
}

// Objects of a list: ",\n" between two, "\n" after the last.
template <class List, class Write>
void writeList(std::ostream& out, const char* key, const List& list, Write&& write) {
    // Leaves the closing bracket without a comma or line end, because only the caller knows
    // whether another list follows. An empty list still gives a valid empty array.
    out << strprintf("  \"%s\" : [\n", key);
    for (std::size_t i = 0; i < list.size(); ++i) {
        write(*list[i]);
        out << (i + 1 < list.size() ? ",\n" : "\n");
    }
    out << "  ]";
}

// The ID is the number in the element's name: "C12" gives 12, and a name without a readable number
// gives 0.
void writeChannel(std::ostream& out, const WsChannel& c) {
    out << "    {\n"
        << strprintf("      \"ID\" : %d,\n", idOf(c.elementName()))
        << strprintf("      \"LENGTH_FT\" : %.1f,\n", c.length() * kFeetPerMetre)
        << strprintf("      \"WIDTH_FT\" : %.1f,\n", c.width() * kFeetPerMetre)
        << strprintf("      \"DISCHARGE_FT3\" : %.1f,\n", cubicFeet(c.dischargeVolume()))
        << strprintf("      \"SED_YIELD_TON\" : %.2f\n", shortTonsFromTonnes(c.sedimentYield())) << "    }";
}

void writeImpoundment(std::ostream& out, const WsImpoundment& m) {
    // A definition without a name of its own is shown by its raw definition text.
    const std::string name = WsImpoundment::definitionName(m.definition()).value_or(m.definition());
    out << "    {\n"
        << strprintf("      \"ID\" : %d,\n", idOf(m.name())) << "      \"NAME\" : " << jsonString(name) << ",\n"
        << strprintf("      \"DISCHARGE_FT3\" : %.1f,\n", cubicFeet(m.dischargeVolume()))
        << strprintf("      \"SED_YIELD_TON\" : %.2f\n", shortTonsFromTonnes(m.sedimentYield())) << "    }";
}

// The summary's hillslope table gives every hillslope, run with the watershed
// or not, a runoff volume (m3), a soil loss (kg) and a sediment yield (kg).
void writeHillslope(std::ostream& out, const WsHillslope& h) {
    // The element's height is the length reported here and its base is the width.
    const double length = h.height(), width = h.base();
    // With 4047 m2 to the acre, a slope 100 m long and 40.47 m wide has 1.00 acre.
    const double acres = length * width / 4047.0;
    const double runoff = cubicFeet(h.runoff());
    const double soilLoss = shortTonsFromKilograms(h.soilLoss());
    const double sediment = shortTonsFromKilograms(h.sedimentYield());
    // Without a usable area the per-area values are written as 0, while the totals keep their
    // values. This keeps infinities and NaN, which JSON doesn't allow, out of the file.
    const bool hasArea = canDivideBy(length * width, strprintf("The area of hillslope %s", h.name().c_str()));
    // Both values must use matching units. For RUNOFF_IN, 404.7 m3 on 4047 m2 is 14292 cubic feet
    // over 43562 square feet, or 0.328 ft, and times 12 gives 3.94 inches.
    const auto perArea = [&](double value, double area) { return hasArea ? value / area : 0.0; };
    out << "         {\n"
        << strprintf("           \"ID\" : %d,\n", h.number())
        << strprintf("           \"LENGTH_FT\" : %.1f,\n", length * kFeetPerMetre)
        << strprintf("           \"WIDTH_FT\" : %.1f,\n", width * kFeetPerMetre)
        << strprintf("           \"AREA_AC\" : %.2f,\n", acres)
        << strprintf("           \"RUNOFF_FT3\" : %.2f,\n", runoff)
        << strprintf("           \"RUNOFF_IN\" : %.2f,\n", perArea(runoff, length * width * 10.764) * 12)
        << strprintf("           \"SOIL_LOSS_TON\" : %.2f,\n", soilLoss)
        << strprintf("           \"SOIL_LOSS_TONAC\" : %.2f,\n", perArea(soilLoss, acres))
        << strprintf("           \"SED_YIELD_TON\" : %.2f,\n", sediment)
        << strprintf("           \"SED_YIELD_TONAC\" : %.2f\n", perArea(sediment, acres)) << "         }";
}

}  // namespace

void writeWatershedResultFile(std::ostream& out, const ProjectNet& w) {
    using namespace outlet_result;
    const auto outlet = [&](int code) { return static_cast<double>(w.outletValue(code)); };
    // The area is in hectares: 10 ha * 2.47 = 24.7 acres.
    const double acres = outlet(kContributingArea) * 2.47;
    // Kept unrounded for DISCHARGE_IN below, which spreads it over the area at 43560 square feet
    // per acre: 89661 cubic feet on 24.7 acres is 1.0 inch.
    const double discharge = cubicFeet(outlet(kDischargeVolume));
    out << "{\n\"RESULTS\" : {\n"
        << strprintf("  \"AREA_AC\" : %.2f,\n", acres)
        << strprintf("  \"DISCHARGE_FT3\" : %.1f,\n", discharge)
        << strprintf("  \"SEDIMENT_YLD_TON\" : %.2f,\n", shortTonsFromTonnes(outlet(kSedimentYield)))
        << strprintf("  \"SEDIMENT_UNIT_TONACYR\" : %.2f,\n",
                     tons_per_acre::fromTonnesPerHectare(outlet(kSedimentYieldPerArea)))
        << strprintf("  \"DEL_RATIO\" : %f,\n", outlet(kSedimentDeliveryRatio))
        << strprintf("  \"PRECIP_FT3\" : %.1f,\n", cubicFeet(outlet(kPrecipitationVolume)))
        << strprintf("  \"PRECIP_IN\" : %.1f,\n", outlet(kPrecipitation) / 25.4)
        << strprintf("  \"DISCHARGE_IN\" : %.1f,\n",
                     dividedOrZero(discharge, acres * 43560, "The contributing area of the watershed") * 12);
    writeList(out, "CHANNELS", w.channels(), [&](const WsChannel& c) { writeChannel(out, c); });
    out << ",\n";
    writeList(out, "IMPOUNDMENTS", w.impoundments(), [&](const WsImpoundment& m) { writeImpoundment(out, m); });
    out << ",\n";
    writeList(out, "HILLSLOPES", w.hillslopes(), [&](const WsHillslope& h) { writeHillslope(out, h); });
    // Ends the last list's line, then closes "RESULTS" and the outer object.
    out << "\n}\n}\n";
}
