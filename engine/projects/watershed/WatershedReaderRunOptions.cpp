// The run options: output flags named by their keys, and the values of the
// routing and erosion settings.

#include <array>

#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WatershedReader.h"

namespace {

// Ties a key of the block to the option it switches on.
struct Flag {
    std::string_view key;
    // A pointer to member, applied to the options with o.*. Null marks a key that is known but
    // sets nothing, which keeps it from being reported as unrecognized.
    bool WatershedRunOptions::*flag;
};

// A key names its output; SoilLossOutputFile names none.
constexpr std::array<Flag, 13> kFlags{{
    {"SummaryFile", &WatershedRunOptions::finalSummary},
    {"InitialConditionsScenarioFile", &WatershedRunOptions::initialConditions},
    {"WaterBalanceFile", &WatershedRunOptions::waterBalance},
    {"CropFile", &WatershedRunOptions::crop},
    {"SoilFile", &WatershedRunOptions::soil},
    {"PlotFile", &WatershedRunOptions::plot},
    {"GraphFile", &WatershedRunOptions::graph},
    {"EventFile", &WatershedRunOptions::event},
    {"FinalSummaryFile", &WatershedRunOptions::finalSummary},
    {"WinterFile", &WatershedRunOptions::winter},
    {"YieldFile", &WatershedRunOptions::yield},
    {"ImpoundmentFile", &WatershedRunOptions::impoundment},
    {"SoilLossOutputFile", nullptr},
}};

}  // namespace

// A flag is on because its key is there: the rest of the line is not looked at, so "CropFile =
// AutoName" and a bare "CropFile" both set crop. That is why the flags are cleared first. The
// numeric settings mostly keep their present value when their key or number is absent.
void WatershedReader::readRunOptions() {
    WatershedRunOptions& o = net_.options_;
    for (bool* flag : {&o.crop, &o.event, &o.finalSummary, &o.graph, &o.plot, &o.soil, &o.initialConditions,
                       &o.waterBalance, &o.winter, &o.yield, &o.impoundment})
        *flag = false;
    // Reset like the flags, because a written block may end at LenWidthRatio and then has no line
    // for it.
    o.chanErodFlag = 0;
    readBlockLines("Missing ending } in run options section.", [&] {
        const std::string key(in_.readKeyword());
        // The flag keys are tried first; the return ends only this line's callback, and the block
        // reads on.
        for (const Flag& f : kFlags) {
            if (f.key != key) continue;
            if (f.flag) o.*(f.flag) = true;
            return;
        }
        // Reached only by keys outside the flag table; the equals sign may be left out.
        in_.accept('=');
        if (key == "SoilLossOutputType")
            o.soilLossOutputType = in_.readInt().value_or(o.soilLossOutputType);
        else if (key == "SimulationYears")
            o.simulationYears = in_.readInt().value_or(o.simulationYears);
        else if (key == "CalcMethod")
            o.calcMethod = in_.readInt().value_or(o.calcMethod);
        else if (key == "LenWidthRatio")
            o.lenWidthRatio = readFloat();
        else if (key == "ChanOutputType")
            o.chanOutputType = in_.readInt().value_or(o.chanOutputType);
        else if (key == "ChanBaseCoef")
            o.chanBaseCoef = readDouble();
        else if (key == "ChanTimeStep")
            o.chanTimeStep = in_.readInt().value_or(o.chanTimeStep);
        else if (key == "ChanErodFlag")
            o.chanErodFlag = in_.readInt().value_or(o.chanErodFlag);
        else
            report("Unrecognized run option on line");
    });
}
