/*
 * Turns one finished estimate into the text files that the run's answers ask for. The estimate is
 * condensed once into yearly figures; separate functions then build the whole content of each
 * text, which is saved under the name given for it, if there is one. Erosion figures are stored
 * per unit EI, so yearly texts multiply them by the mean yearly erosivity and event texts by that
 * of the day. Writing stops at the first failure and hands back the file's name. Answering a crop
 * calibration request is a separate entry point that reads its own input file.
 */
#include "HillslopeOutputs.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "GraphOutput.h"
#include "TextFiles.h"
#include "Vegetation.h"
#include "platform/core/Format.h"

namespace standin {

namespace {

using trov::strprintf;

constexpr const char* kBanner = " TROV hillslope model (stand-in)  VERSION 2024.500";
// Ends with its own line break, unlike the banner, which callers continue on the same line.
constexpr const char* kNote =
    " Stand-in estimate: the values come from a simple erosion formula, not from a simulation.\n";

// English display of what the estimate holds in metric units.
double inches(double mm) { return mm / 25.4; }
// Goes from kg/m2 to kg/ha, kg/acre, pounds per acre and short tons per acre: 1 kg/m2 becomes
// about 4.46.
double tonsPerAcreFromKgPerM2(double v) { return v * 10000.0 / 2.471 * 2.2046 / 2000.0; }
// Here 1 t/ha becomes about 0.446, a tenth of the result above for 1 kg/m2, as 1 kg/m2 is 10 t/ha.
double tonsPerAcreFromTonnesPerHa(double v) { return v * 0.404694455 * 1000.0 * 2.2046 / 2000.0; }

// Amounts are metric yearly means, whatever units the user chose; conversion happens when the text
// is made. The two counts are totals over the whole run, not per year.
struct Summary {
    double precipitation = 0, rainRunoff = 0, winterRunoff = 0;
    int storms = 0, winterEvents = 0;
    double soilLoss = 0, deposition = 0;  // kg/m2 over their areas
    double leavingPerWidth = 0;           // kg/m
    double sediment = 0;                  // t/ha
};

// The two flags of annual() are winterOnly and skipWinter: precipitation takes all days, rain
// runoff leaves winter out, and winter runoff takes nothing else. The two runoffs therefore add up
// to the total that the pass file and the notes report.
Summary summarize(const Estimate& e) {
    Summary s;
    const ProfileStats stats = statsOf(e.profile);
    const double erosivity = e.erosivityPerYear();
    s.precipitation = e.annual(&StormDay::precipitation, false, false);
    s.rainRunoff = e.annual(&StormDay::runoff, false, true);
    s.winterRunoff = e.annual(&StormDay::runoff, true, false);
    for (const StormDay& d : e.storms) {
        // The storms include days with rain but no runoff, which must not count as runoff events.
        if (d.runoff <= 0) continue;
        (d.winter ? s.winterEvents : s.storms) += 1;
    }
    s.soilLoss = stats.averageDetachment * erosivity;
    s.deposition = stats.averageDeposition * erosivity;
    s.leavingPerWidth = e.profile.leavingPerErosivity * erosivity;
    // Sediment per width over the length gives kg/m2, and times 10 gives t/ha: 50 kg/m from a 100
    // m profile is 0.5 kg/m2, or 5 t/ha. A profile without length reports 0 instead of dividing by
    // it.
    s.sediment = e.profile.length > 0 ? s.leavingPerWidth / e.profile.length * 10.0 : 0.0;
    return s;
}

// Builds the report from the metric summary, converting depths and losses per area through the two
// small lambdas. The profile's size and the sediment per metre of width stay metric in an English
// report too.
std::string annualLossText(const HillslopeAnswers& a, const Estimate& e, const Summary& s) {
    const bool english = !a.metric;
    const bool irrigated = a.irrigationCode != 0;
    const char* depth = english ? "in" : "mm";
    const auto d = [&](double mm) { return english ? inches(mm) : mm; };
    // The third place resolves 0.001 in, or 0.0254 mm; two places would stop at 0.254 mm.
    const int places = english ? 3 : 2;  // inches need one more to tell the same depth
    std::string t = strprintf("%s   %s units\n", kBanner, english ? "English" : "Metric");
    t += kNote;
    t += strprintf("\n RUN SUMMARY\n   Profile length %.2f m, width %.2f m, %d element(s), %d year(s)\n",
                   e.profile.length, e.profile.width, static_cast<int>(e.profile.ofeLength.size()), e.years);
    t += "\n ANNUAL AVERAGE SUMMARIES\n\n";
    // The star in the format takes its precision from the argument list, so places must stand
    // directly before the value it applies to.
    t += strprintf("   Mean annual precipitation                   %10.*f %s   for %d years\n", places,
                   d(s.precipitation), depth, e.years);
    // Irrigation is not simulated: an irrigated run reports none applied.
    if (irrigated) t += strprintf("   Mean annual irrigation                      %10.*f %s\n", places, 0.0, depth);
    t += strprintf("   Mean annual runoff from rainfall%s   %10.*f %s   from %d storms\n",
                   irrigated ? "/irrigation" : "", places, d(s.rainRunoff), depth, s.storms);
    t += "   Mean annual runoff from snowmelt\n";
    t += strprintf("   and/or rain storm during winter             %10.*f %s   from %d events\n", places,
                   d(s.winterRunoff), depth, s.winterEvents);
    if (irrigated)
        t += "\n     Flow Element      Attributed to Irrigation, Runoff\n     ------------      "
             "------------------------\n"
             "        1                  0.00\n";
    const char* area = english ? "t/ac" : "kg/m2";
    const auto perArea = [&](double v) { return english ? tonsPerAcreFromKgPerM2(v) : v; };
    t += "\n II.  ON SITE EFFECTS\n";
    t += strprintf("   ** Soil Loss (Avg. of Net Detachment Areas) =   %.4f %s\n", perArea(s.soilLoss), area);
    t += strprintf("   ** Soil Deposition (Avg. of Net Deposition Areas) =   %.4f %s\n", perArea(s.deposition), area);
    t += "\n III. OFF SITE EFFECTS\n   A.  AVERAGE ANNUAL SEDIMENT LEAVING PROFILE\n";
    t += strprintf("          %.3f kg/m of width\n       ----------------------------------\n", s.leavingPerWidth);
    // The summary holds this figure in t/ha, not kg/m2, so it needs the other conversion: 5 t/ha
    // is shown as about 2.23 t/ac.
    t += strprintf("       %.4f %s\n", english ? tonsPerAcreFromTonnesPerHa(s.sediment) : s.sediment,
                   english ? "t/ac" : "t/ha");
    if (irrigated) t += "   PERCENTAGE ATTRIBUTED TO IRRIGATION   0.0% of the sediment\n";
    return t;
}

// A storm is always told in metric units.
std::string stormLossText(const HillslopeAnswers& a, const Estimate& e) {
    // Only the first storm is told. Without any, a default StormDay gives a complete text with
    // zero amounts and the date 1/1/1, and front() is not called on an empty list.
    const StormDay storm = e.storms.empty() ? StormDay{} : e.storms.front();
    const ProfileStats stats = statsOf(e.profile);
    std::string t = strprintf("%s   Single storm, %s units\n", kBanner, a.metric ? "Metric" : "English");
    t += kNote;
    t += strprintf("\n   rainfall amount                 %10.2f mm\n", storm.precipitation);
    t += strprintf("   runoff volume                   %10.2f mm\n", storm.runoff);
    // Scaled by this storm's own EI, not by the yearly erosivity that the annual report uses.
    t += strprintf("   ** Soil Loss (Avg. of Net Detachment Areas) =   %.4f kg/m2\n",
                   stats.averageDetachment * storm.erosivity);
    // The date is month, day, year here, whereas the event and element tables put the day first.
    t += strprintf("   A.  SEDIMENT LEAVING PROFILE for storm of %d/%d/%d   %.4f kg/m\n", storm.month, storm.day,
                   storm.simulationYear, e.profile.leavingPerErosivity * storm.erosivity);
    return t;
}

// Each point's loss keeps its sign, so deposition shows as a negative number: with a yearly
// erosivity of 500, 0.002 per unit EI prints as 1.00000 and -0.001 as -0.50000.
std::string plotText(const Estimate& e) {
    const double erosivity = e.erosivityPerYear();
    std::string t = " TROV hillslope model (stand-in)  soil loss along the profile\n";
    t += "   Distance   Elevation   Soil loss\n      (m)        (m)       (kg/m2)\n";
    t += " ------------------------------------\n";
    for (const ProfilePoint& p : e.profile.points)
        t += strprintf(" %10.3f  %10.3f  %10.5f\n", p.distance, p.elevation, p.perErosivity * erosivity);
    return t;
}

// Day, month, year, then precipitation, runoff, interrill detachment, average
// detachment, its maximum and where, average deposition, its maximum and
// where, sediment leaving, enrichment ratio, detachment and deposition length.
std::string eventText(const Estimate& e) {
    const ProfileStats s = statsOf(e.profile);
    std::string t = " TROV event by event output (stand-in)\n";
    t += " day mo year  Precp  Runoff  IR-det  Av-det  Mx-det  Point  Av-dep  Max-dep  Point  Sed.Del  ER  "
         "Det-Len  Dep-Len\n";
    t +=
        "              (mm)    (mm)  (kg/m2) (kg/m2) (kg/m2)   (m) (kg/m2)  (kg/m2)   (m)   (kg/m)      (m)      (m)\n";
    for (const StormDay& d : e.storms) {
        // Days with rain but no runoff get no row, so the rows agree with the events counted in
        // the summary.
        if (d.runoff <= 0) continue;
        const double ei = d.erosivity;
        // Masses are multiplied by the day's EI. The points of the maxima and the two lengths are
        // metres along the profile and are printed as they are, the same in every row. Interrill
        // detachment is taken as a tenth of the average: 2 kg/m2 gives 0.2.
        t += strprintf(" %3d %2d %4d %7.2f %7.2f %8.4f %8.4f %8.4f %7.2f %8.4f %8.4f %7.2f %9.4f %5.2f %8.2f %8.2f\n",
                       d.day, d.month, d.simulationYear, d.precipitation, d.runoff, 0.1 * s.averageDetachment * ei,
                       s.averageDetachment * ei, s.maxDetachment * ei, s.maxDetachmentAt, s.averageDeposition * ei,
                       s.maxDeposition * ei, s.maxDepositionAt, e.profile.leavingPerErosivity * ei, 1.2,
                       s.detachmentLength, s.depositionLength);
    }
    return t;
}

// Per runoff event one line per element: its number, day, month and year,
// then twenty values (0 precipitation, 1 runoff, 3 peak runoff rate, 19
// sediment leaving the element per unit width).
std::string elementText(const Estimate& e) {
    const ProfileStats s = statsOf(e.profile);
    std::string t = " TROV element (OFE) summary output (stand-in)\n";
    t += " OFE  day mo year  values 0 to 19\n";
    // At least one row per event is written, even when the profile lists no elements; the sediment
    // leaving is then 0.
    const std::size_t ofes = std::max<std::size_t>(1, e.profile.ofeLength.size());
    for (const StormDay& d : e.storms) {
        if (d.runoff <= 0) continue;
        for (std::size_t o = 0; o < ofes; ++o) {
            const double leaving =
                o < e.profile.ofeLeavingPerErosivity.size() ? e.profile.ofeLeavingPerErosivity[o] * d.erosivity : 0.0;
            // The position in this array is the value's number in the file, so the zeros at 4 to
            // 15 have to stay to keep 16 to 19 in place. Detachment and deposition are averages of
            // the whole profile; only the last value differs between elements.
            const double values[20] = {d.precipitation,
                                       d.runoff,
                                       d.precipitation / d.duration,
                                       d.runoff / d.duration * 1.5,
                                       0,
                                       0,
                                       0,
                                       0,
                                       0,
                                       0,
                                       0,
                                       0,
                                       0,
                                       0,
                                       0,
                                       0,
                                       s.averageDetachment * d.erosivity,
                                       s.averageDeposition * d.erosivity,
                                       1.2,
                                       leaving};
            t += strprintf(" %2d %3d %2d %4d", static_cast<int>(o + 1), d.day, d.month, d.simulationYear);
            for (double v : values) t += strprintf(" %9.4f", v);
            t += "\n";
        }
    }
    return t;
}

// The crops of the plant section with their average yields.
std::string yieldText(const Estimate& e, const ManagementInput& m) {
    // Yields depend on the mean annual precipitation handed over here; answerCalibration builds
    // its plants in the same way.
    const Vegetation plants(m, e.annual(&StormDay::precipitation, false, false));
    std::string t = " TROV crop yield output (stand-in)\n\n";
    for (std::size_t c = 0; c < m.crops.size(); ++c)
        t += strprintf(" Crop Type # %d is %s\n", static_cast<int>(c + 1), m.crops[c].key.c_str());
    t += strprintf("\n Average Annual Yields Through %d Years of Simulation\n", e.years);
    // Crops are numbered from 1 in the order of the management input, as the calibration request
    // numbers them too.
    for (std::size_t c = 0; c < m.crops.size(); ++c) {
        t += strprintf("\n CROP TYPE NUMBER %d\n", static_cast<int>(c + 1));
        // The factor 1.0 leaves the energy ratio unadjusted; a calibration request passes its own
        // factor in this place.
        t += strprintf("     Average yield (kg/m2) = %.4f\n", plants.yieldOf(m.crops[c].energyRatio, 1.0));
    }
    return t;
}

// The pass file carries the hillslope's totals for a watershed run: a line
// with "STANDIN-TOTALS" and then length, width, precipitation (mm), runoff
// (mm), soil loss and deposition (kg/m2) and sediment leaving (kg).
std::string passText(const Estimate& e, const Summary& s) {
    std::string t = " TROV hillslope pass file (stand-in)\n";
    t += " STANDIN-TOTALS length width precipitation runoff soil-loss deposition sediment-kg\n";
    // Sediment becomes a mass for the whole width here: 50 kg/m over a width of 20 m is 1000 kg.
    // Runoff is the sum of the rain and winter parts.
    t += strprintf(" %.3f %.3f %.3f %.3f %.5f %.5f %.3f\n", e.profile.length, e.profile.width, s.precipitation,
                   s.rainRunoff + s.winterRunoff, s.soilLoss, s.deposition, s.leavingPerWidth * e.profile.width);
    t += " day mo year  precipitation(mm)  runoff(mm)  sediment(kg/m)\n";
    // Unlike the event and element tables, this lists every day with rain, with zero runoff where
    // none occurred.
    for (const StormDay& d : e.storms)
        t += strprintf(" %3d %2d %4d %10.2f %10.2f %10.4f\n", d.day, d.month, d.simulationYear, d.precipitation,
                       d.runoff, e.profile.leavingPerErosivity * d.erosivity);
    return t;
}

// The same short text serves several outputs and differs only in its title. Its figures are metric
// in an English run too.
std::string noteText(const char* title, const Estimate& e, const Summary& s) {
    return strprintf(
        " TROV %s (stand-in)\n%s\n   Years simulated %d\n   Mean annual precipitation %.2f mm\n"
        "   Mean annual runoff %.2f mm\n   Sediment leaving the profile %.4f t/ha\n",
        title, kNote, e.years, s.precipitation, s.rainRunoff + s.winterRunoff, s.sediment);
}

}  // namespace

// The result is false as soon as one file fails, with its name in failed. Files written before
// that stay on disk, and later ones are not attempted.
bool writeHillslopeOutputs(const RunContext& run, std::string& failed) {
    const HillslopeAnswers& a = run.answers;
    const Estimate& e = run.estimate;
    const Summary s = summarize(e);
    // A missing name means that the output was not asked for and counts as success.
    const auto write = [&](const std::optional<std::string>& name, const std::string& text) {
        if (!name) return true;
        if (writeText(*name, text)) return true;
        failed = *name;
        return false;
    };
    // Checks the name before building the text, which a plain call of write() cannot do, as its
    // arguments are evaluated first.
    const auto note = [&](const std::optional<std::string>& name, const char* title) {
        return !name || write(name, noteText(title, e, s));
    };
    // Mode 2 is the single storm; any other mode gets the annual report.
    if (!write(a.loss, a.mode == 2 ? stormLossText(a, e) : annualLossText(a, e, s))) return false;
    if (!write(a.outputs.plot, plotText(e)) || !write(a.pass, passText(e, s)) ||
        !write(a.outputs.event, eventText(e)) || !write(a.outputs.element, elementText(e)) ||
        (a.outputs.yield && !write(a.outputs.yield, yieldText(e, run.management))))
        return false;
    // The graphics writer opens its file itself and writes row by row instead of returning a
    // string, so its failure has to be recorded here.
    if (a.outputs.graph && !writeGraphOutput(*a.outputs.graph, e, run.management)) {
        failed = *a.outputs.graph;
        return false;
    }
    return note(a.warm, "initial conditions scenario output") && note(a.outputs.waterBalance, "water balance output") &&
           note(a.outputs.crop, "crop output") && note(a.outputs.soil, "soil output") &&
           note(a.outputs.summary, "final summary") && note(a.outputs.winter, "winter output") &&
           note(a.plant, "rangeland plant output") && note(a.animal, "rangeland animal output");
}

// "beinpcalib.txt" holds a line "name number factor" per crop, the number being
// the crop's plant number in the management input; the answer in "cropyld.txt"
// is "name number yield energy-ratio-used" in the same order.
void answerCalibration(const Estimate& e, const ManagementInput& management, const std::string& failure) {
    // No request file means that no calibration is wanted, and no answer file is written.
    std::ifstream in("beinpcalib.txt");
    if (!in) return;
    const Vegetation plants(management, e.annual(&StormDay::precipitation, false, false));
    std::string out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        // Lines with fewer than three words get no answer; the others keep their order.
        if (w.size() < 3) continue;
        // The line is read from its end because a name may contain blanks: "winter wheat 2 1.1"
        // gives factor 1.1, number 2 and the name "winter wheat".
        const double factor = std::atof(w.back().c_str());
        const int number = std::atoi(w[w.size() - 2].c_str());
        std::string name = w[0];
        for (std::size_t i = 1; i + 2 < w.size(); ++i) name += " " + w[i];
        // Used when the number matches no crop. Text that is not a number becomes 0 through atoi
        // and also ends up here, since crops start at 1.
        double ratio = 30;
        if (number >= 1 && static_cast<std::size_t>(number) <= management.crops.size())
            ratio = management.crops[static_cast<std::size_t>(number - 1)].energyRatio;
        // This setting puts NaN in place of the yield, leaving the other three fields as usual.
        if (failure == "badyield") {
            out += strprintf("%s %d NaN %f\n", name.c_str(), number, ratio * factor);
            continue;
        }
        // A yield that ignores the factor can never be brought to a target.
        const double yield = plants.yieldOf(ratio, failure == "noconverge" ? 1.0 : factor);
        // The last field is the ratio after adjustment: a crop's 25 with a factor of 1.2 is
        // reported as 30.000000.
        out += strprintf("%s %d %f %f\n", name.c_str(), number, yield, ratio * factor);
    }
    writeText("cropyld.txt", out);
}

}  // namespace standin
