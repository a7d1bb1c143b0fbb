/*
 * Turns the hillslopes' pass files and the structure input into the loss report and the other
 * requested outputs. Each pass file gives one set of totals and adds its storms to a map by date
 * that the hillslopes share. The structure is then read into elements and routed once in listed
 * order, after which the last element holds what leaves the watershed. The loss report draws on
 * the totals and elements, the event output on the storm map alone. Writing stops at the first
 * file that fails, and its path goes back in `failed`.
 */
#include "Watershed.h"

#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include "Inputs.h"
#include "TextFiles.h"
#include "platform/core/Format.h"

namespace standin {

namespace {

using trov::strprintf;

// These are the shares passed on, not the shares lost.
constexpr double kChannelWater = 0.9;
constexpr double kChannelSediment = 0.8;
constexpr double kImpoundmentSediment = 0.5;

// Precipitation and runoff are depths in mm, soil loss and deposition are per square metre, but
// the sediment is already the whole hillslope's kilograms. Only the first four need the area to
// become volumes or masses.
struct HillTotals {
    double length = 0, width = 0, precipitation = 0, runoff = 0, soilLoss = 0, deposition = 0, sedimentKg = 0;
    double area() const { return length * width; }
};

// Sums over the hillslopes that list the same date; `hills` counts them so that the precipitation
// can be averaged later.
struct Storm {
    double precipitation = 0, runoffM3 = 0, sedimentKg = 0;
    int hills = 0;
};
using Date = std::tuple<int, int, int>;  // year, month, day

// The totals line after "STANDIN-TOTALS" and the storm lines after it.
HillTotals readPass(const std::string& path, std::map<Date, Storm>& storms) {
    // A file that cannot be opened leaves all totals at zero, and the caller still stores them, so
    // the hillslopes after it keep their numbers.
    HillTotals h;
    bool found = false;
    const auto lines = readLines(path, found);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].find("STANDIN-TOTALS") == std::string::npos) continue;
        std::istringstream totals(lines[i + 1]);
        totals >> h.length >> h.width >> h.precipitation >> h.runoff >> h.soilLoss >> h.deposition >> h.sedimentKg;
        // The line right after the totals is skipped, and the storms start on the one below it.
        for (std::size_t s = i + 3; s < lines.size(); ++s) {
            std::istringstream in(lines[s]);
            int day = 0, month = 0, year = 0;
            double p = 0, q = 0, sed = 0;
            // Lines that do not start with six numbers are passed over without ending the list.
            if (!(in >> day >> month >> year >> p >> q >> sed)) continue;
            Storm& storm = storms[{year, month, day}];
            storm.precipitation += p;
            // A depth in mm over the area gives cubic metres: 10 mm on 100 m by 50 m is 50 m3. The
            // sediment below is per metre of width, so it takes the width alone.
            storm.runoffM3 += q / 1000.0 * h.area();
            storm.sedimentKg += sed * h.width;
            ++storm.hills;
        }
        break;
    }
    return h;
}

// One element of the structure input: "kind  h2 h1 h3  c2 c1 c3  i2 i1 i3  # element ...",
// the hillslopes by their numbers, the channels and impoundments by their
// element numbers (0 for an empty slot), every upstream element listed before.
struct Element {
    int kind = 0;  // 2 channel, 3 impoundment
    int number = 0;
    std::vector<int> hillslopes, upstream;
    double water = 0, sedimentKg = 0;
};

std::vector<Element> readStructure(const std::string& path) {
    bool found = false;
    const auto lines = readLines(path, found);
    std::vector<Element> elements;
    // The first line is never read as an element.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::istringstream in(lines[i]);
        Element e;
        int slots[9] = {};
        std::string hash;
        if (!(in >> e.kind)) continue;
        // A slot that is not a number leaves the stream failed, so the test after the loop drops
        // the whole line.
        for (int& slot : slots) in >> slot;
        if (!(in >> hash >> e.number) || hash != "#") continue;
        // The first three slots name hillslopes and the other six name elements. The order within
        // a group does not matter, as routing only adds them up.
        for (int k = 0; k < 9; ++k) {
            if (slots[k] <= 0) continue;
            (k < 3 ? e.hillslopes : e.upstream).push_back(slots[k]);
        }
        elements.push_back(e);
    }
    return elements;
}

// Each element passes on what reaches it, less what it holds back.
void route(std::vector<Element>& elements, const std::vector<HillTotals>& hills) {
    // One pass is enough because upstream elements come first and their values are final, with
    // their own losses taken off, when a later element reads them. 100 m3 entering a channel
    // leaves as 90, and a second channel below passes on 81.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Element& e = elements[i];
        for (int h : e.hillslopes) {
            // Hillslope numbers count from 1 in the order of the pass files; a number without a
            // pass file adds nothing.
            if (h < 1 || static_cast<std::size_t>(h) > hills.size()) continue;
            const HillTotals& x = hills[static_cast<std::size_t>(h - 1)];
            e.water += x.runoff / 1000.0 * x.area();
            e.sedimentKg += x.sedimentKg;
        }
        for (int up : e.upstream)
            for (std::size_t j = 0; j < i; ++j)
                if (elements[j].number == up) {
                    e.water += elements[j].water;
                    e.sedimentKg += elements[j].sedimentKg;
                }
        // Any kind other than 2 is treated as an impoundment, which keeps all its water and halves
        // the sediment.
        const bool channel = e.kind == 2;
        e.water *= channel ? kChannelWater : 1.0;
        e.sedimentKg *= channel ? kChannelSediment : kImpoundmentSediment;
    }
}

bool writeFile(const std::string& path, const std::string& text, std::string& failed) {
    if (writeText(path, text)) return true;
    failed = path;
    return false;
}

}  // namespace

bool runWatershed(const WatershedAnswers& a, std::string& failed) {
    std::map<Date, Storm> storms;
    std::vector<HillTotals> hills;
    // The order of the passes sets the hillslope numbers that the structure refers to, so it must
    // not change.
    for (const std::string& pass : a.hillslopePasses) hills.push_back(readPass(pass, storms));
    std::vector<Element> elements = readStructure(a.structure);
    route(elements, hills);

    double area = 0, precipitationM3 = 0, runoffM3 = 0, soilLossKg = 0, sedimentKg = 0;
    // Volumes and masses are summed rather than depths, so that large hillslopes weigh more in the
    // watershed averages.
    for (const HillTotals& h : hills) {
        area += h.area();
        precipitationM3 += h.precipitation / 1000.0 * h.area();
        runoffM3 += h.runoff / 1000.0 * h.area();
        soilLossKg += h.soilLoss * h.area();
        sedimentKg += h.sedimentKg;
    }
    // The last element listed is the outlet.
    const double water = elements.empty() ? runoffM3 : elements.back().water;
    // Without any elements the hillslope sums stand in for the outlet, with no losses taken off.
    const double outletSediment = elements.empty() ? sedimentKg : elements.back().sedimentKg;
    const double tonnes = outletSediment / 1000.0;
    const double hectares = area / 10000.0;

    std::string t =
        strprintf(" TROV watershed model (stand-in)  VERSION 2024.500   %s units\n", a.metric ? "Metric" : "English");
    t += " Stand-in estimate: the values come from a simple routing of the hillslopes, not from a simulation.\n\n";
    t += strprintf("  %d YEAR AVERAGE ANNUAL VALUES FOR WATERSHED\n\n", a.years);
    t += " Hillslopes   Runoff     Runoff   Soil loss  Deposition   Sediment\n";
    t += "  (number)    (m^3)       (mm)      (kg)        (kg)        (kg)\n";
    for (std::size_t h = 0; h < hills.size(); ++h) {
        const HillTotals& x = hills[h];
        t += strprintf("   H%d  %d  %10.2f %8.2f %10.2f %10.2f %10.2f\n", static_cast<int>(h + 1),
                       static_cast<int>(h + 1), x.runoff / 1000.0 * x.area(), x.runoff, x.soilLoss * x.area(),
                       x.deposition * x.area(), x.sedimentKg);
    }
    t += "\n Channels and Impoundments\n   Element   Number   Discharge volume   Sediment yield\n"
         "                         (m^3)            (tonne)\n   ------------------------------------------\n\n";
    // In element order; channels and impoundments each counted in the order of their inputs.
    int channels = 0, impoundments = 0;
    // Both formats take the same arguments, one integer and two doubles, and must stay alike. The
    // number printed is the running count within the kind, not the element number used for
    // routing.
    for (const Element& e : elements)
        t += strprintf(e.kind == 2 ? "   Channel   %d   %12.2f   %12.4f\n" : "   Impoundment   %d   %12.2f   %12.4f\n",
                       e.kind == 2 ? ++channels : ++impoundments, e.water, e.sedimentKg / 1000.0);
    t += "\n";
    // The volume divided by the area gives metres of water, and the factor 1000 turns them back
    // into mm.
    t += strprintf("   The average annual precipitation produced %.2f mm over the watershed.\n",
                   area > 0 ? precipitationM3 / area * 1000.0 : 0.0);
    t += strprintf("\n   Total contributing area to outlet                  = %.3f ha\n", hectares);
    t += strprintf("   Avg. Ann. Precipitation volume in contributing area = %.2f m^3/yr\n", precipitationM3);
    t += strprintf("   Avg. Ann. irrigation volume in contributing area    = %.2f m^3/yr\n", 0.0);
    t += strprintf("   Avg. Ann. water discharge from outlet               = %.2f m^3/yr\n", water);
    t += strprintf("   Avg. Ann. sediment discharge from outlet            = %.4f tonne/yr\n", tonnes);
    t += strprintf("   Avg. Ann. Sed. delivery per unit area of watershed  = %.4f t/ha/yr\n",
                   hectares > 0 ? tonnes / hectares : 0.0);
    // The share of the soil lost on the hillslopes that reaches the outlet: 400 kg out of 1000 kg
    // gives 0.4. Without soil loss it is printed as zero.
    t += strprintf("   Sediment Delivery Ratio for Watershed               = %.4f\n",
                   soilLossKg > 0 ? outletSediment / soilLossKg : 0.0);
    if (!writeFile(a.loss, t, failed) || !writeFile(a.pass, " TROV watershed pass file (stand-in)\n", failed))
        return false;

    if (a.outputs.event) {
        std::string events =
            " TROV watershed event by event output (stand-in)\n"
            " day mo year  precip(mm)  runoff(m^3)  peak(m^3/s)  sediment(kg)\n";
        // The map is keyed by year, month and day, so the events come out in order of date.
        for (const auto& [date, s] : storms) {
            if (s.runoffM3 <= 0) continue;
            const auto [year, month, day] = date;
            // Storms are not routed through the elements: one channel's shares are applied to the
            // sums of all hillslopes. Precipitation is the plain mean of the hillslopes with that
            // date, so 20 and 30 mm print as 25.
            events += strprintf(" %3d %2d %4d %10.2f %12.2f %10.4f %12.2f\n", day, month, year,
                                s.precipitation / std::max(1, s.hills), s.runoffM3 * kChannelWater, s.runoffM3 / 7200.0,
                                s.sedimentKg * kChannelSediment);
        }
        if (!writeFile(*a.outputs.event, events, failed)) return false;
    }
    // The remaining outputs share this short note, and those whose path is not set are skipped.
    const std::string note = strprintf(" TROV watershed output (stand-in)\n   Years simulated %d\n", a.years);
    for (const auto* name : {&a.warm, &a.outputs.waterBalance, &a.outputs.crop, &a.outputs.soil, &a.outputs.plot,
                             &a.outputs.graph, &a.outputs.summary, &a.outputs.winter, &a.outputs.yield, &a.impoundment})
        if (*name && !writeFile(**name, note, failed)) return false;
    return true;
}

}  // namespace standin
