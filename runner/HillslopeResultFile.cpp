/*
 * Prints a hillslope run's results as tag lines, from the project's results and the loss summary.
 * writeHillslopeResultFile writes the totals and, when detail is asked for, hands over to
 * writeDetail for the segment blocks, the contour counts and the soil conditioning figures. The
 * management block also gathers length-weighted STIR and fuel sums, so it has to be written before
 * the STIR, SCI, FO and FUEL tags that are computed from them.
 */
#include "runner/HillslopeResultFile.h"

#include "engine/config/text/UnitFactors.h"
#include "engine/config/text/Units.h"
#include "engine/inputs/Rotation.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "runner/ResultDivision.h"

namespace {

using trov::strprintf;

// Longest stretch of a log line that countContours searches at once; each piece adds at most one
// contour to the counts.
constexpr std::size_t kLogPiece = 255;

double tonsPerAcre(double kgPerM2) { return tons_per_acre::fromKgPerM2(kgPerM2); }
double feet(double m) { return m / unit_factor::kMetresPerFoot; }

// The value is narrowed to float before printing, so the digits are those of single precision:
// 16777217 is written as 16777216.000000.
std::string tag(const char* name, double value) {
    return strprintf("<%s>%f</%s>\n", name, static_cast<double>(static_cast<float>(value)), name);
}

std::string segmentLine(const char* name, double value) {
    return strprintf("     <%s>%f</%s>\n", name, static_cast<double>(static_cast<float>(value)), name);
}

struct SegmentSums {
    double stir = 0;
    double fuel = 0;
};

// One block of segments in profile order; positions and start distances restart with each block.
void writeBlock(std::ostream& out, project& p, const BreakList& breaks, bool management, SegmentSums& sums) {
    out << (management ? "<Management>\n" : "<Soil>\n");
    const HillslopeResults& results = p.results();
    float start = 0;
    int position = 1;
    for (const auto& b : breaks) {
        const float length = b->length();
        const float end = start + length;
        float detachmentLength = 0, depositionLength = 0;
        // The results give t/ha; the segment values are kg/m2 converted to tons per acre.
        const double detachment = results.averageDetachment(start, end, detachmentLength) / 10.0;
        // 1 t/ha is 0.1 kg/m2, so 25 t/ha becomes 2.5 kg/m2 here, the unit tonsPerAcre expects.
        const double deposition = results.averageDeposition(start, end, depositionLength) / 10.0;
        out << "  <Segment>\n" << strprintf("     <Position>%d</Position>\n", position);
        out << segmentLine("Length", feet(length));
        out << segmentLine("Detachment", tonsPerAcre(detachment));
        out << segmentLine("DetachmentLength", feet(detachmentLength));
        out << segmentLine("Deposition", tonsPerAcre(deposition));
        out << segmentLine("DepositionLength", feet(depositionLength));
        if (management) {
            const rotation* r = b->getRotation();
            // A break without a rotation is still written as a segment, with STIR and fuel of 0,
            // and adds nothing to the sums.
            const float stir = r ? r->getStir() : 0.0f;
            const float fuel = r ? r->getFuelUsage() : 0.0f;
            out << segmentLine("STIR", stir) << segmentLine("Fuel", fuel);
            // Weighted by the unconverted length, because writeDetail divides by the project's
            // unconverted length: 30 at STIR 10 and 70 at STIR 20 sum to 1700, which over a length
            // of 100 gives 17.
            sums.stir += static_cast<double>(stir) * length;
            sums.fuel += static_cast<double>(fuel) * length;
        }
        out << "  </Segment>\n";
        ++position;
        start = end;
    }
    out << (management ? "</Management>\n" : "</Soil>\n");
}

void writeDetail(std::ostream& out, project& p, float lossTonsPerAcre, const RunnerLossSummary& summary) {
    SegmentSums sums;
    writeBlock(out, p, p.managementBreaks(), true, sums);
    // Needed only as an argument: a soil block leaves the sums untouched.
    SegmentSums unused;
    writeBlock(out, p, p.soilBreaks(), false, unused);

    const ContourCounts contours = countContours(p.runErrFileName(true));
    out << "<Contours>\n"
        << strprintf("   <Status>Total: %d Held: %d Failed: %d</Status>\n", contours.held + contours.failed,
                     contours.held, contours.failed)
        << strprintf("   <Held>%d</Held>\n", contours.held) << strprintf("   <Failed>%d</Failed>\n", contours.failed)
        << "</Contours>\n";

    // A profile without length has no average to give.
    const double length = p.getLength();
    // This division shows the message for a length of 0; the fuel line tests the same length
    // silently, so the user sees one message, not two.
    const double stir = dividedOrZero(sums.stir, length, "The profile length");
    const double fuel = length != 0 ? sums.fuel / length : 0.0;
    const double om = summary.organicMatter;
    // FO is 1 at STIR 0, 0 at STIR 101 and negative above that; ER falls in the same way and
    // reaches 0 when loss and wind erosion together are 2.54. With STIR 50.5, OM 0.2 and a
    // combined loss of 1.27, FO and ER are both 0.5 and SCI is 0.2 + 0.08 + 0.1 = 0.38.
    const double fo = (101.0 - stir) / 101.0;
    const double er = (2.54 - (static_cast<double>(lossTonsPerAcre) + p.windErosion())) / 2.54;
    const double sci = 0.4 * fo + 0.4 * om + 0.2 * er;
    out << tag("STIR", stir) << tag("SCI", sci) << tag("OM", om) << tag("FO", fo) << tag("ER", er) << tag("FUEL", fuel);
}

}  // namespace

ContourCounts countContours(const std::string& logPath) {
    ContourCounts counts;
    trov::LineReader log(logPath);
    std::string line;
    while (log.next(line)) {
        // The log was read in pieces; a word split between two pieces is not found.
        for (std::size_t from = 0; from == 0 || from < line.size(); from += kLogPiece) {
            // A line of 300 characters gives pieces of 255 and 45. An empty line makes one pass
            // that finds nothing.
            const std::string_view piece = std::string_view(line).substr(from, kLogPiece);
            const std::size_t at = piece.find("Contours");
            if (at != std::string_view::npos) {
                const std::string_view rest = piece.substr(at);
                // The search starts at "Contours", so a "Held" or "Failed" in front of it does not
                // count; when both follow, the piece counts as held.
                if (rest.find("Held") != std::string_view::npos)
                    ++counts.held;
                else if (rest.find("Failed") != std::string_view::npos)
                    ++counts.failed;
            }
        }
    }
    return counts;
}

void writeHillslopeResultFile(std::ostream& out, project& p, const HillslopeResultInputs& in) {
    const float loss = p.summaryValue(HillslopeResults::kSoilLoss, false);
    out << "<RESULTS>\n";
    out << tag("PRECIP", p.summaryValue(HillslopeResults::kPrecipitation, false));
    out << tag("IRRIGATION", p.summaryValue(HillslopeResults::kIrrigation, false));
    out << tag("LOSS", loss);
    out << tag("RUNOFF", p.summaryValue(HillslopeResults::kRunoff, false));
    out << tag("SEDYIELD", p.summaryValue(HillslopeResults::kSedimentLeaving, false));
    // The loss summary's figures are in kg/m2 and need converting; the summaryValue figures above
    // and the yearly event loss below are printed as they come.
    out << tag("DEPOSITION", tonsPerAcre(in.summary.deposition));
    out << tag("QESTLOSS", tonsPerAcre(in.summary.positiveLossMean));
    out << tag("QESTLOSS2", in.yearlyEventLoss);
    if (in.withDetail) writeDetail(out, p, loss, in.summary);
    out << strprintf("<PREPROCESSOR_VERSION>%s %s</PREPROCESSOR_VERSION>\n", in.buildDate.c_str(), in.buildTime.c_str());
    out << strprintf("<TROV_VERSION>%s</TROV_VERSION>\n", in.modelVersion.c_str());
    out << "</RESULTS>\n";
}
