/*
 * Reads, prints and copies grazing schedules and writes them to the management file with calendar
 * dates in the comments. Landuse 1 selects the cropland layout and any other value the rangeland
 * layout, so the landuse has to be set before the rest is read or copied. Periods live in a fixed
 * table of 20, of which the first periodCount_ are in use. readBody and print share one column
 * order per layout, while writeManagement has an order of its own.
 */
#include "engine/config/records/GrazeDB.h"

#include <algorithm>

#include "engine/config/databases/RecordBodyReader.h"
#include "platform/core/Format.h"

using trov::strprintf;

namespace {

struct MonthDay {
    int month = 0;
    int day = 0;
};

// The month and day of month of a day of the year in a non-leap year; a day
// below 1 is 0 / 0, a day past the year stays in December.
MonthDay monthAndDay(int dayOfYear) {
    static constexpr std::array<int, 12> kMonthStarts{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    if (dayOfYear < 1) return {};
    // Counts the month starts below the day, which is the month number. Day 60 has 0, 31 and 59
    // below it, so it is 3 / 1; day 59 has two and is 2 / 28. A start equal to the day must not
    // count, or day 31 would become 2 / 0.
    const auto below = std::lower_bound(kMonthStarts.begin(), kMonthStarts.end(), dayOfYear);
    const int month = static_cast<int>(below - kMonthStarts.begin());
    return {month, dayOfYear - kMonthStarts[static_cast<size_t>(month - 1)]};
}

// "       %d   # <what> %d / %d\n": a day line with its date in the comment.
std::string dayLine(int dayOfYear, const char* what) {
    const MonthDay date = monthAndDay(dayOfYear);
    return strprintf("       %d   # %s %d / %d\n", dayOfYear, what, date.month, date.day);
}

}  // namespace

GrazeDB::GrazeDB(std::string_view name, std::string_view path, int flag, bool load)
    : RecordDatabase(name, path, flag, load, 8) {}

// Changes the count alone: entries past it keep their old values and show again if the count is
// raised.
void GrazeRecord::setPeriodCount(int count) { periodCount_ = std::clamp(count, 0, kMaxPeriods); }

// The index is held to the table, not to the period count, so period(25) is the last entry and an
// entry beyond the count can be reached.
GrazeRecord::Period& GrazeRecord::period(int i) { return periods_[static_cast<size_t>(std::clamp(i, 0, kMaxPeriods - 1))]; }

const GrazeRecord::Period& GrazeRecord::period(int i) const {
    return periods_[static_cast<size_t>(std::clamp(i, 0, kMaxPeriods - 1))];
}

// A schedule that states more than 20 periods keeps the first 20; the lines of
// the others are read past, so the records after it stay in step.
void GrazeRecord::readBody(LineSource& in) {
    RecordBodyReader body(in, "Grazing", *this);
    int stated = 0;
    // Without both numbers the layout of the following lines is unknown, so reading stops here.
    if (body.read({&landuse_, &stated}, 2).value_or(0) < 2) return;
    if (stated < 0 || stated > kMaxPeriods)
        body.fault(strprintf("%d grazing periods, a schedule holds 0 to %d", stated, kMaxPeriods));
    setPeriodCount(stated);
    if (!isCropland())
        body.readLine({&pasture_.area, &pasture_.forageAvailable, &pasture_.maxDigestibility,
                       &pasture_.minDigestibility, &pasture_.supplementalFeed});
    // Receives the lines of periods that do not fit in the table.
    Period extra;
    // Runs to the stated number, not the kept one: with 23 stated, three lines go to extra. The
    // test for the end stops a large number from looping on after the input has run out.
    for (int i = 0; i < stated && !body.ended(); ++i) {
        Period& p = i < kMaxPeriods ? periods_[static_cast<size_t>(i)] : extra;
        if (isCropland())
            body.readLine({&p.animals, &p.startDay, &p.endDay, &p.fieldArea, &p.bodyWeight, &p.digestibility});
        else
            body.readLine({&p.animals, &p.bodyWeight, &p.startDay, &p.endDay, &p.feedStartDay, &p.feedEndDay});
    }
}

void GrazeRecord::print(std::ostream& out) const {
    printComments(out);
    out << strprintf("%d %d\n", landuse_, periodCount_);
    if (!isCropland())
        out << strprintf("%f %f %f %f %f\n", double(pasture_.area), double(pasture_.forageAvailable),
                         double(pasture_.maxDigestibility), double(pasture_.minDigestibility),
                         double(pasture_.supplementalFeed));
    for (int i = 0; i < periodCount_; ++i) {
        const Period& p = periods_[static_cast<size_t>(i)];
        if (isCropland())
            out << strprintf("%d %d %d %f %f %f\n", p.animals, p.startDay, p.endDay, double(p.fieldArea),
                             double(p.bodyWeight), double(p.digestibility));
        else
            out << strprintf("%d %f %d %d %d %d\n", p.animals, double(p.bodyWeight), p.startDay, p.endDay,
                             p.feedStartDay, p.feedEndDay);
    }
}

// The cropland form writes no period count, while the rangeland form puts the pasture line and the
// number of cycles first. Numbers are cut to four significant digits here, unlike in print.
void GrazeRecord::writeManagement(std::ostream& out) const {
    if (isCropland()) {
        for (int i = 0; i < periodCount_; ++i) {
            const Period& p = periods_[static_cast<size_t>(i)];
            out << strprintf("       %d %.4g %.4g %.4g\n", p.animals, double(p.fieldArea), double(p.bodyWeight),
                             double(p.digestibility));
            out << dayLine(p.startDay, "start") << dayLine(p.endDay, "end");
        }
        return;
    }
    out << strprintf("       %.4g %.4g %.4g %.4g %.4g\n", double(pasture_.area), double(pasture_.forageAvailable),
                     double(pasture_.maxDigestibility), double(pasture_.minDigestibility),
                     double(pasture_.supplementalFeed));
    out << strprintf("       %d    # cycles\n", periodCount_);
    for (int i = 0; i < periodCount_; ++i) {
        const Period& p = periods_[static_cast<size_t>(i)];
        out << strprintf("           %d  %.4g  # animals, weight\n", p.animals, double(p.bodyWeight));
        out << dayLine(p.startDay, "start") << dayLine(p.endDay, "end");
        out << dayLine(p.feedStartDay, "sup feed start") << dayLine(p.feedEndDay, "sup feed end");
    }
}

void GrazeRecord::copyParametersFrom(const GrazeRecord& source) {
    // Copied first because isCropland below asks this record, and its answer picks the fields to
    // copy. Fields the layout does not use, and periods past the count, keep their former values.
    landuse_ = source.landuse_;
    periodCount_ = source.periodCount_;
    for (int i = 0; i < periodCount_; ++i) {
        const Period& from = source.periods_[static_cast<size_t>(i)];
        Period& to = periods_[static_cast<size_t>(i)];
        to.animals = from.animals;
        to.bodyWeight = from.bodyWeight;
        to.startDay = from.startDay;
        to.endDay = from.endDay;
        if (isCropland()) {
            to.fieldArea = from.fieldArea;
            to.digestibility = from.digestibility;
        } else {
            to.feedStartDay = from.feedStartDay;
            to.feedEndDay = from.feedEndDay;
        }
    }
    if (!isCropland()) pasture_ = source.pasture_;
}
