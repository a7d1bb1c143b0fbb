// The loss summary of a hillslope run. The first line tells the units and the
// layout; the values are found by the keys the model prints before them.

#include "engine/config/text/TextScanner.h"
#include "engine/config/text/Units.h"
#include "engine/projects/hillslope/HillslopeResults.h"
#include "engine/projects/hillslope/OutputText.h"

namespace {

constexpr std::size_t kHillslopeLossSummaryLineLimit = 255;

constexpr double kMmPerInch = 25.4;

// t/ac as the model prints it, to kg/m2 and to t/ha.
float tonsPerAcreToKgPerM2(float v) { return static_cast<float>(tons_per_acre::toKgPerM2(v)); }
float tonsPerAcreToTonnesPerHa(float v) { return static_cast<float>(tons_per_acre::toTonnesPerHectare(v)); }
// Depths are held in mm: 2 from an English file becomes 50.8, a metric value passes unchanged.
float depthFromFile(float v, bool english) { return english ? static_cast<float>(v * kMmPerInch) : v; }

constexpr const char* kIrrigationTable = "Flow Element      Attributed to Irrigation,";
constexpr const char* kSoilLossKey = "** Soil Loss (Avg. of Net Detachment Areas) =";

}  // namespace

void HillslopeResults::clearValues() {
    precipitation_ = runoff_ = soilLoss_ = sedimentLeaving_ = 0;
    irrigation_ = irrigationAttributed_ = irrigationPercent_ = 0;
}

void HillslopeResults::readLossSummary(const std::string& lossPath, const std::string& plotPath, float profileLength,
                                       float profileWidth, bool alsoReadPlot) {
    // Clearing first means that a missing file, or a key that never turns up, leaves 0 and not the
    // value of the previous run.
    clearValues();
    output_text::OutputLines lines(lossPath, kHillslopeLossSummaryLineLimit);
    std::string first;
    if (lines.isOpen() && lines.next(first)) {
        // Both words are looked for in the same first line, which is used up here; the layout
        // readers start at the second line.
        const bool english = first.find("English") != std::string::npos;
        if (first.find("Single storm") != std::string::npos)
            readSingleStormLayout(lines, profileLength, profileWidth);
        else
            readAnnualLayout(lines, english);
    }
    // The cache does not record which file it came from, and readPlotFile goes to the file only
    // when the rows are empty. Without this step the rows of the previous run would be served for
    // the new path.
    rows_.clear();
    maxLossRow_ = minLossRow_ = -1;
    if (alsoReadPlot) {
        int maxRow = -1, minRow = -1;
        // Called only to fill the cache: no columns are wanted, and the extreme rows are kept in
        // the members as well.
        readPlotFile(plotPath, nullptr, nullptr, nullptr, maxRow, minRow);
    }
}

// A single storm is printed in metric units whatever the first line says.
void HillslopeResults::readSingleStormLayout(output_text::OutputLines& lines, float profileLength, float profileWidth) {
    using output_text::keyValue;
    std::string line;
    // The tests are independent and the whole file is read, so when a key occurs more than once
    // the last value stands.
    while (lines.next(line)) {
        if (auto v = keyValue(line, "rainfall amount")) precipitation_ = *v;
        if (auto v = keyValue(line, "runoff volume")) runoff_ = *v;
        if (auto v = keyValue(line, kSoilLossKey)) soilLoss_ = *v;
        constexpr std::string_view kSediment = "A.  SEDIMENT LEAVING PROFILE for";
        // The min below keeps the start within the text, because substr throws when it begins past
        // the end.
        if (auto text = output_text::afterKey(line, kSediment)) {
            // Three words (the storm's date) stand before the amount per unit width.
            TextScanner words(text->substr(std::min(text->size(), kSediment.size() + 1)));
            std::optional<std::string_view> word;
            // Each pass overwrites the word, so the fourth one remains; if it is absent the amount
            // counts as 0.
            for (int i = 0; i < 4; ++i) word = words.readWord();
            const float perWidth = word ? output_text::wordNumber(*word) : 0.0f;
            // Amount per width times width is the total, which is spread over the area; times 10
            // turns kg/m2 into t/ha. With 5 per unit width on a profile 100 long and 10 wide, 50 /
            // 1000 * 10 gives 0.5.
            const float area = profileLength * profileWidth;
            // A profile without size has no area to spread the sediment over.
            sedimentLeaving_ = area > 0 ? perWidth * profileWidth / area * 10.0f : 0.0f;
        }
    }
}

void HillslopeResults::readAnnualLayout(output_text::OutputLines& lines, bool english) {
    using output_text::keyValue;
    std::string line;
    bool inSummary = false;
    // Everything before the summary heading is passed over, so the same keys in earlier parts of
    // the file are not picked up. Without the heading the second loop does not run and the values
    // stay 0.
    while (!inSummary && lines.next(line))
        inSummary = output_text::afterKey(line, "ANNUAL AVERAGE SUMMARIES").has_value();
    while (inSummary && lines.next(line)) {
        if (output_text::afterKey(line, kIrrigationTable)) {
            std::string row;
            // The figures stand on the second line after the table heading, so the first one read
            // is discarded.
            if (lines.next(row) && lines.next(row)) {
                int element = 0;
                float attributed = 0;
                // Both the element number and the amount must scan, otherwise the earlier value is
                // kept.
                if (scanFormat(row, "%d %f", {&element, &attributed}) == 2) irrigationAttributed_ = attributed;
            }
        } else if (auto v = keyValue(line, "Mean annual irrigation")) {
            irrigation_ = depthFromFile(*v, english);
        } else if (auto p = keyValue(line, "Mean annual precipitation")) {
            precipitation_ = depthFromFile(*p, english);
        } else if (auto r = keyValue(line, "Mean annual runoff from rainfall/irrigation")) {
            // This longer key has to be tried before the plain rainfall key below, which is its
            // beginning and could match the same line.
            runoff_ = depthFromFile(*r, english);
        } else if (auto rain = keyValue(line, "Mean annual runoff from rainfall")) {
            runoff_ = depthFromFile(*rain, english);
        } else if (auto w = keyValue(line, "and/or rain storm during winter")) {
            // Winter runoff is added to the rainfall runoff, so it counts only when its line comes
            // after the one that assigns runoff_. In an English file 2.0 and then 0.5 inches give
            // 50.8 + 12.7 = 63.5 mm.
            runoff_ += depthFromFile(*w, english);
        } else if (auto e = keyValue(line, "and/or events during winter")) {
            runoff_ += depthFromFile(*e, english);
        } else if (auto s = keyValue(line, kSoilLossKey)) {
            soilLoss_ = english ? tonsPerAcreToKgPerM2(*s) : *s;
        } else if (output_text::afterKey(line, "A.  AVERAGE ANNUAL SEDIMENT LEAVING PROFILE")) {
            readSedimentBlock(lines, english);
            // The sediment block ends the reading; keys further down the file are not looked at.
            return;
        }
    }
}

// The amount stands first on the third line after the heading; the line after
// it may give the share attributed to irrigation.
void HillslopeResults::readSedimentBlock(output_text::OutputLines& lines, bool english) {
    std::string line;
    // Leaves the third line in `line`. A file that ends sooner keeps the sediment at 0.
    for (int i = 0; i < 3; ++i)
        if (!lines.next(line)) return;
    TextScanner amount(line);
    const auto word = amount.readWord();
    const float sediment = word ? output_text::wordNumber(*word) : 0.0f;
    sedimentLeaving_ = english ? tonsPerAcreToTonnesPerHa(sediment) : sediment;
    // The irrigation share is optional: without it the percentage stays 0 and the sediment already
    // stored is kept.
    if (!lines.next(line)) return;
    if (auto percent = output_text::valueWord(line, "PERCENTAGE ATTRIBUTED TO IRRIGATION", '%'))
        irrigationPercent_ = output_text::wordNumber(*percent);
}

float HillslopeResults::summaryValue(int code, bool metric) const {
    // Undoes the conversions made while reading, since the members are metric whatever the file
    // used: 50.8 mm is given as 2 inches. The code is a plain int, so numbers outside the enum
    // reach the default and give 0.
    switch (code) {
        case kPrecipitation:
            return metric ? precipitation_ : static_cast<float>(precipitation_ / kMmPerInch);
        case kRunoff:
            return metric ? runoff_ : static_cast<float>(runoff_ / kMmPerInch);
        case kIrrigation:
            return metric ? irrigation_ : static_cast<float>(irrigation_ / kMmPerInch);
        case kSoilLoss:
            return metric ? soilLoss_ : static_cast<float>(tons_per_acre::fromKgPerM2(soilLoss_));
        case kSedimentLeaving:
            // Sediment is held in t/ha and soil loss in kg/m2, so each needs its own way back to
            // tons per acre.
            return metric ? sedimentLeaving_
                          : static_cast<float>(tons_per_acre::fromTonnesPerHectareByAcre(sedimentLeaving_));
        case kIrrigationAttributed:
            return irrigationAttributed_;
        case kIrrigationPercent:
            return irrigationPercent_;
        default:
            return 0.0f;
    }
}
