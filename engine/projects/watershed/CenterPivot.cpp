/*
 * Turns a pivot's settings into two kinds of text: its block of the project file, and the
 * irrigation input of a hillslope run. For the second, a map point becomes a distance from the
 * pivot point, the distance picks a span, and that span's nozzle values with the sprinkler's
 * database record give three application values. These are the same for every event; only the
 * element, day and year change. The fault check has to pass before the values are worked out,
 * because they use the sprinkler record and divide by the pressure and radius.
 */
#include "engine/projects/watershed/CenterPivot.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/RotationEvent.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/config/databases/SprinklerDB.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

constexpr const char* kCenterPivotCaption = "Error in center pivot irrigation";

// Null both without a database and for an unknown name. The pivot keeps only the name, so the
// record is looked up again at each use.
const SprinklerRecord* findSprinkler(std::string_view name) {
    SprinklerDB* db = gDatabaseManager ? gDatabaseManager->getSprinklerDB() : nullptr;
    return db ? db->find(name) : nullptr;
}

// One value per span: "%.1f" for the first, ", %.1f " for the others; the
// precise lists in "%g".
void writeList(std::ostream& out, const char* key, const CenterPivot::SpanValues& values, int count, bool precise) {
    out << "   " << key << " = ";
    // With 45 and 30 the line ends in "45.0, 30.0 "; a count of 0 leaves nothing after the equals
    // sign.
    for (int i = 0; i < count; ++i) {
        const double v = values[static_cast<size_t>(i)];
        if (precise)
            out << (i == 0 ? trov::strprintf("%g", v) : trov::strprintf(", %g ", v));
        else
            out << (i == 0 ? trov::strprintf("%.1f", v) : trov::strprintf(", %.1f ", v));
    }
    out << "\n";
}

// The application values of an irrigation event line.
struct Application {
    double first;
    double second;
    double third;
};

}  // namespace

CenterPivot::CenterPivot(int index) {
    setIndex(index);
    spanLengths_[0] = 45;
    SprinklerDB* db = gDatabaseManager ? gDatabaseManager->getSprinklerDB() : nullptr;
    if (db) {
        if (auto first = db->firstName()) sprinklerName_ = *first;
    }
}

void CenterPivot::setIndex(int n) {
    index_ = n;
    name_ = trov::strprintf("Pivot-%d", n);
}

// The span loops index the arrays up to this count without checking, so it must stay in range: 60
// becomes 50 and -2 becomes 0.
void CenterPivot::setSpanCount(int n) { spanCount_ = std::clamp(n, 0, kMaxSpans); }

// A list shorter than the array leaves the later slots with their earlier values.
void CenterPivot::copyIn(SpanValues& to, std::span<const float> from) {
    std::copy_n(from.begin(), std::min<size_t>(from.size(), to.size()), to.begin());
}

// The result is the pivot's span count, not the number copied: with 5 spans and room for 3, three
// values are written and 5 is returned.
int CenterPivot::copyOut(const SpanValues& from, std::span<float> to) const {
    std::copy_n(from.begin(), std::min<size_t>(static_cast<size_t>(spanCount_), to.size()), to.begin());
    return spanCount_;
}

void CenterPivot::writeProjectBlock(std::ostream& out) const {
    out << "Irrigation {\n"
        << trov::strprintf("   Radius = %f\n", static_cast<double>(radius_))
        << trov::strprintf("   Pivot = %f,%f\n", static_cast<double>(pivotX_), static_cast<double>(pivotY_))
        << trov::strprintf("   Time = %f\n", static_cast<double>(revolutionTime_))
        << trov::strprintf("   Capacity = %f\n", static_cast<double>(capacity_))
        << trov::strprintf("   On = %d/%d/%d - %d/%d/%d\n", startDate_.month, startDate_.day, startDate_.year,
                           endDate_.month, endDate_.day, endDate_.year)
        << trov::strprintf("   Sprinkler = \"%s\"\n", sprinklerName_.c_str())
        << trov::strprintf("   Spans = %d\n", spanCount_);
    writeList(out, "SpanLengths", spanLengths_, spanCount_, false);
    writeList(out, "NozzleSpacings", nozzleSpacings_, spanCount_, false);
    writeList(out, "PipeDiameters", pipeDiameters_, spanCount_, false);
    // Elevations and pressures feed the irrigation input: kept as they are.
    writeList(out, "NozzleElevations", nozzleElevations_, spanCount_, true);
    writeList(out, "Pressures", pressures_, spanCount_, true);
    out << trov::strprintf("   ComputePressure = %d\n", computePressure_ ? 1 : 0)
        << trov::strprintf("   CenterPressure = %f\n", static_cast<double>(centerPressure_)) << "}\n";
}

float CenterPivot::distanceTo(float x, float y) const {
    const double dx = static_cast<double>(x) - pivotX_;
    const double dy = static_cast<double>(y) - pivotY_;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// Adds up span lengths outward from the pivot point. With spans of 45 and 45, a distance of 60
// gives span 1. A distance of exactly 45 gives span 0, since the inner span is tested first.
int CenterPivot::spanAt(float distance) const {
    float start = 0;
    for (int i = 0; i < spanCount_; ++i) {
        const float end = start + spanLengths_[static_cast<size_t>(i)];
        if (distance >= start && distance <= end) return i;
        start = end;
    }
    return 0;
}

// Works on days of the year only; the years of the two dates play no part.
std::vector<int> CenterPivot::irrigationDays() const {
    const int first = dateToDayOfYear(startDate_.month, startDate_.day);
    // A year has no more days than this, whatever a file's dates say.
    const int last = std::min(dateToDayOfYear(endDate_.month, endDate_.day), 366);
    // The start day is listed even when the end day comes before it.
    std::vector<int> days{first};
    // Passes cut to whole hours never advance below one hour per revolution.
    if (!(revolutionTime_ >= 1)) return days;
    // Hours from the beginning of the start day to the latest pass. At 43 hours per revolution the
    // passes fall at 0, 43, 86 and 129, so the days are the start day and those 1, 3 and 5 days
    // after it.
    double pass = 0;
    for (int day = first + 1; day <= last; ++day) {
        const double from = 24.0 * (day - first);
        while (pass < from) pass = std::floor(pass + static_cast<double>(revolutionTime_));
        // A day is added once however many passes it holds, so a revolution of 24 hours or less
        // lists every day.
        if (pass < from + 24) days.push_back(day);
    }
    return days;
}

std::string CenterPivot::irrigationFault(int span) const {
    const SprinklerRecord* sprinkler = findSprinkler(sprinklerName_);
    if (!sprinkler)
        return trov::strprintf("%s: the sprinkler \"%s\" is not in the sprinkler database.", name_.c_str(),
                               sprinklerName_.c_str());
    // Written as a negated comparison so that a NaN is refused too; the radius and pressure tests
    // do the same.
    if (!(revolutionTime_ >= 1))
        return trov::strprintf("%s: the time for one revolution must be at least one hour.", name_.c_str());
    if (!(radius_ > 0)) return trov::strprintf("%s: the radius must be above 0.", name_.c_str());
    if (!(pressures_[static_cast<size_t>(span)] > 0))
        return trov::strprintf("%s: span %d has no pressure.", name_.c_str(), span + 1);
    return {};
}

bool CenterPivot::writeIrrigationFile(const project& hillslope, float x, float y) const {
    const float r = distanceTo(x, y);
    const int s = spanAt(r);
    if (const std::string fault = irrigationFault(s); !fault.empty()) {
        trov::showErrorBox(kCenterPivotCaption, fault);
        return false;
    }
    // Safe to dereference only because the fault check has just found this name.
    const SprinklerRecord& k = *findSprinkler(sprinklerName_);
    const auto at = static_cast<size_t>(s);
    const double q = static_cast<double>(capacity_) * 0.00062832 * r * static_cast<double>(nozzleSpacings_[at]);
    const double p = pressures_[at];
    const double w = std::sqrt(q) * 37.9 / std::pow(p, 1.25);
    const double c = std::sqrt(p) * q;
    const double e = (static_cast<double>(k.value(1)) * std::pow(c, static_cast<double>(k.value(2))) +
                      static_cast<double>(nozzleElevations_[at]) * 0.7) *
                     2;
    // With a capacity of 8 this is 11520; at 43 hours per revolution the second value is then
    // 1.152 * 43 / 24 / 1000, or 0.002064.
    const float perDay = capacity_ * 60 * 24;
    const double big = static_cast<double>(radius_);
    const Application a{static_cast<double>(r) * 7200.6 * (static_cast<double>(capacity_) / 60) * 0.1 / (big * e * big),
                        (static_cast<double>(perDay) / 10000) * (static_cast<double>(revolutionTime_) / 24) / 1000,
                        (static_cast<double>(k.value(3)) + static_cast<double>(k.value(4)) * w) / 26.4};
    // Catches what the fault check does not test, such as a negative capacity, whose square root
    // is NaN. It comes before the file is opened, so a refusal leaves an existing file untouched.
    if (!std::isfinite(a.first) || !std::isfinite(a.second) || !std::isfinite(a.third)) {
        trov::showErrorBox(kCenterPivotCaption, trov::strprintf("%s: the sprinkler and nozzle values of span %d give no "
                                                     "application rate.",
                                                     name_.c_str(), s + 1));
        return false;
    }

    const std::string path = hillslope.runIrrigationFileNameA(true);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const int elements = hillslope.ofeCount();
    out << "95.7\n" << trov::strprintf("%d 1 2\n", elements);
    const std::vector<int> days = irrigationDays();
    const std::string values = trov::strprintf("%g  %f  %f\n", a.first, a.second, a.third);
    // Each event takes two lines: element, day and year, then the shared values. The same days
    // repeat in every simulated year, so 2 years, 3 days and 2 elements give 12 events.
    for (int year = 1; year <= hillslope.simulationYears(); ++year)
        for (int day : days)
            for (int ofe = 1; ofe <= elements; ++ofe) out << trov::strprintf("%d  %d  %d\n", ofe, day, year) << values;
    for (int ofe = 1; ofe <= elements; ++ofe) out << trov::strprintf("%d 0 0\n", ofe);
    // Closing flushes the buffered text, so the test after it also sees a write that fails only at
    // the end, as well as a file that never opened.
    out.close();
    if (!out) {
        trov::showErrorBox("Could not setup input files", trov::strprintf("Could not write %s", path.c_str()));
        return false;
    }
    return true;
}
