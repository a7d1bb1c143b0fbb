// The Yearly section: builds every management's yearly scenarios, merges them
// into the project's table and writes the table, each scenario in the layout
// of its land use.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/config/session/Directories.h"
#include "engine/config/session/EngineForms.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/records/ManagementVersion.h"
#include "engine/config/records/ModelLine.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/records/ShareUnit.h"
#include "engine/inputs/ManagementFile.h"
#include "engine/inputs/ManagementProject.h"
#include "engine/inputs/ManagementSupport.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

using trov::strprintf;

namespace {

struct Date {
    int month = 0;
    int day = 0;
};

// The month and day go into the readable text behind the # and into messages; the value written on
// a line stays the day of the year.
Date yearlySectionDateOf(int dayOfYear) {
    Date d;
    dayOfYearToDate(dayOfYear, d.month, d.day);
    return d;
}

// The numbers follow a fixed order of five lines. The main scenario and its extra scenarios share
// this function, so they refer to the same plant, surface, contour and drainage blocks.
void writeScenarioNumbers(std::ostream& out, const YearlyScenario& s) {
    model_line::write(out, s.landUse, "  # landuse <cropland>\n", s.plantNumber, "  # plant growth scenario\n",
                      s.surfaceNumber, "  # surface effect scenario\n", s.contourNumber, "  # contour scenario\n",
                      s.drainageNumber, "  # drainage scenario\n");
}

void writeRowWidth(std::ostream& out, const YearlyScenario& s) {
    model_line::write(out, "   ", model_line::Fixed{double(s.rowWidth), 4}, "  # row width\n");
}

// Code 6 stands alone, while 7 is followed by the crop management code, the count and one line per
// cutting. Any cutting kind other than CutAnnual is written as cut without removal.
void writeAnnualCuttings(std::ostream& out, const YearlyScenario& s) {
    if (s.cuttings.empty()) {
        out << "   6   # residue man - <none>\n";
        return;
    }
    out << "   7   # residue man - <annual cutting>\n";
    out << (s.cuttingType == crop_event::CutAnnual ? "   1   # crop management <cut with removal>\n"
                                                   : "   4   # crop management <cut without removal>\n");
    model_line::write(out, "      ", static_cast<int>(s.cuttings.size()), " # number of cuttings \n");
    for (const auto& c : s.cuttings) {
        const Date d = yearlySectionDateOf(c.day);
        model_line::write(out, "         ", c.day, " ", model_line::Fixed{double(c.fraction), 6}, " # cutting date --- ",
                          d.month, "/", d.day, "\n");
    }
}

void writeHeader(std::ostream& out, int running, int total, int kind) {
    model_line::Line line(out);
    line.put("#\n# Yearly scenario ");
    line.put(running);
    line.put(" of ");
    line.put(total);
    if (forms().management.scenarioHeadersNameKind) {
        line.put(" (type=");
        line.put(kind);
        line.put(")");
    }
    line.put("\n#\nYear ");
    line.put(running);
    line.put(" \n\n\n\n");
}

}  // namespace

// All sections are built before anything is written, because the count comes first in the output
// and is known only after the merge. With 12 merged scenarios, one of which carries 3 treatments
// under version 98.4, the count written is 12 + 2 = 14.
void ManagementFile::writeYearlyScenarios(std::ostream& out, bool& errorFlag) {
    scenarios_.clear();
    for (int s = 0; s < project_.managementSectionCount(); ++s) buildManagementScenarios(s, errorFlag);

    const int count = static_cast<int>(scenarios_.size());
    const int total = count + countExtraYearlyScenarios(count);
    out << strprintf("%d  # looper; number of Yearly Scenarios\n", total);
    // Only where the version writes a treatment as a date, one a crop cycle.
    if (std::any_of(scenarios_.begin(), scenarios_.end(), [&](const YearlyScenario& s) { return extraScenarios(s) > 0; }))
        trov::showErrorBox(
            "Warning in management",
            "Trov only allows one residue herbicide application, silage, shredding or burning for each crop cycle.\n"
            "Mulitple residue operations outside the planting and harvest dates will be simulated as if no crop was "
            "growing at the time of the operation (fallow).\n\nMultiple herbicide, burning, shredding operations "
            "inside the planting and harvesting dates should be changed to Resdiue Removal operations.");
    // The running number is passed by reference, since one scenario may write several headers. It
    // ends at the total because countExtraYearlyScenarios and the writer both rely on
    // extraScenarios.
    int running = 0;
    for (const YearlyScenario& s : scenarios_) writeYearlyScenario(out, s, running, total);
}

// Turns one management's rotation into scenarios: the years go into a temporary list, that list is
// merged into scenarios_, and the year lists are then renumbered. Too many years or too many
// rangeland scenarios set errorFlag, while refused managements and a failed merge or listing set
// failed_.
void ManagementFile::buildManagementScenarios(int section, bool& errorFlag) {
    rotation& r = project_.managementSectionRotation(section);
    r.setEventsUsed(false);
    r.work().clearYearScenarios();
    int years = r.getLastEventYear();
    if (years > RotationWork::kScenarioYears) {
        trov::showErrorBox("Error in rotation",
                           strprintf("Too many years in rotation: %s, maximum is 100 years.\n\nSimulation will not "
                                     "run correctly.",
                                     project_.managementSectionName(section).c_str()));
        errorFlag = true;
        return;
    }
    // A rotation whose last event year is 0 is still built as one year, so there is at least one
    // calendar to index.
    years = std::max(years, 1);

    // The calendars of the section before are reused: each holds tables of its own.
    std::vector<YearCalendar>& calendars = calendars_;
    // Resizing keeps the contents of calendars that already exist, so each must be cleared or the
    // marks of the previous section would show up in this one.
    calendars.resize(static_cast<size_t>(years));
    for (YearCalendar& c : calendars) c.clear();
    std::vector<YearlyScenario> temporary;
    if (r.isCropland()) {
        bool fits = true;
        // The build call stands left of the && so that it runs for every year, even after one has
        // failed; the right side keeps an earlier failure from being forgotten.
        for (int a = 1; a <= years; ++a) fits = r.buildDayCalendar(a, calendars[static_cast<size_t>(a - 1)]) && fits;
        if (!fits) {
            refuseManagement(r.getName(), "too many plantings, maximum is 200");
            failed_ = true;
        }
        buildRotationScenarios(r, calendars, years, temporary);
    } else {
        std::vector<YearlyScenario> yearScenarios;
        for (int a = 1; a <= years; ++a) {
            // Once the temporary table is full the builder is no longer called. A year that does
            // not fit is left out whole: with 495 entries, a year of 6 would make 501 and is
            // refused, while a later year of 5 would still fit.
            const bool full = temporary.size() >= static_cast<size_t>(kTemporaryScenarios);
            const int built = full ? 0 : r.buildRangelandScenarios(a, yearScenarios);
            if (full || temporary.size() + yearScenarios.size() > static_cast<size_t>(kTemporaryScenarios)) {
                trov::showErrorBox("Error: Too many rangeland scenarios",
                                   "Internal TROV Windows Error: Too many temporary management scenarios "
                                   "generated\n\nContact " +
                                       supportContact());
                errorFlag = true;
                continue;
            }
            // A negative result reports too many grazings. The management is marked as failed, but
            // the year's scenarios are still listed so that the remaining steps can run.
            if (built < 0) {
                refuseManagement(r.getName(), strprintf("too many grazings in rotation year %d", a));
                failed_ = true;
            }
            // The numbers are 1-based positions in the temporary list, taken after each push: two
            // scenarios in year 1 get 1 and 2, and the first of year 2 gets 3.
            std::vector<int> numbers;
            for (const YearlyScenario& s : yearScenarios) {
                temporary.push_back(s);
                numbers.push_back(static_cast<int>(temporary.size()));
            }
            listYearScenarios(r, a, numbers);
        }
    }

    std::vector<int> projectNumbers;
    // The order matters: buildScenarios fills projectNumbers, which renumberYearScenarios then
    // needs to replace the temporary numbers in the year lists.
    if (!r.buildScenarios(scenarios_, temporary, projectNumbers)) failed_ = true;
    r.renumberYearScenarios(projectNumbers, years);
    // A listing asked for and not written leaves the generation failed, as any file of its own.
    if (!writeCropNumberListing(calendars, years)) failed_ = true;
}

int ManagementFile::extraScenarios(const YearlyScenario& s) const {
    // Only 98.4 writes a dated treatment after the first as a scenario of its own.
    if (managementVersionCode() != kManagementVersion984 || !s.isAnnualOrFallow()) return 0;
    // The first treatment belongs to the main scenario, so 3 treatments give 2 extras. The max
    // keeps a scenario without treatments from giving -1.
    return std::max(s.residues.count() - 1, 0);
}

int ManagementFile::countExtraYearlyScenarios(int count) const {
    int extras = 0;
    for (int i = 0; i < count && i < static_cast<int>(scenarios_.size()); ++i)
        extras += extraScenarios(scenarios_[static_cast<size_t>(i)]);
    return extras;
}

// Writes the main scenario and then one more for each further treatment. The number is raised
// before each header, so numbering starts at 1, and the extras start at index 1 because treatment
// 0 belongs to the main scenario.
void ManagementFile::writeYearlyScenario(std::ostream& out, const YearlyScenario& s, int& running, int total) const {
    writeHeader(out, ++running, total, s.kind);
    if (!s.isCropland()) {
        writeRangelandScenario(out, s);
        return;
    }
    writeCroplandScenario(out, s);
    for (int i = 1; i <= extraScenarios(s); ++i) {
        writeHeader(out, ++running, total, s.kind);
        writeYearlyScenarioLines(out, s, i);
    }
}

void ManagementFile::writeCroplandScenario(std::ostream& out, const YearlyScenario& s) const {
    writeScenarioNumbers(out, s);
    if (s.kind == YearlyScenario::kPerennial) {
        writePerennialLines(out, s);
        return;
    }
    // A cropland scenario of any other kind ends after its five number lines.
    if (!s.isAnnualOrFallow()) return;
    const bool fallow = s.kind == YearlyScenario::kFallow;
    model_line::write(out, s.kind, fallow ? " # management <fallow>\n" : " # management <annual>\n");
    int end = s.endDay;
    const int start = s.startDay;
    const int second = s.residues.get(1).day;
    // The main fallow block stops the day before the second treatment, since the extra scenario
    // for that treatment starts on its day. For a fallow from 100 to 300 treated on 120 and 200,
    // this block runs from 100 to 199 and the extra one from 200 to 300.
    if (fallow && s.residues.count() >= 2 && second >= start && second <= end) end = second - 1;
    const Date e = yearlySectionDateOf(end);
    const Date p = yearlySectionDateOf(start);
    if (fallow)
        model_line::write(out, "   ", end, "  # fallow end --- ", e.month, " / ", e.day, " / ", s.harvestYear,
                          "\n   ", start, "  # fallow start --- ", p.month, " /", p.day, " / ", s.plantingYear, "\n");
    else
        model_line::write(out, "   ", end, "  # harvest date --- ", e.month, " / ", e.day, " / ", s.harvestYear,
                          "\n   ", start, "  # planting date --- ", p.month, " /", p.day, " /", s.plantingYear, "\n");
    writeRowWidth(out, s);
    // The two layouts fill the same place differently: the later one with the cuttings, the other
    // with the first dated treatment.
    if (laterManagementVersion())
        writeAnnualCuttings(out, s);
    else
        writeResidueManagement(out, s, 0);
}

void ManagementFile::writePerennialLines(std::ostream& out, const YearlyScenario& s) const {
    out << strprintf("%d # management <perennial>\n", s.kind);
    out << strprintf("   %d # senescence date \n", s.senescence);
    const ManagementForms& form = forms().management;
    const Date p = yearlySectionDateOf(s.startDay);
    // A start on or after the end means that the planting does not precede this year's end of
    // growth, as with a start on 280 and an end on 150, so 0 is written in place of a date.
    // Without an end day the start is written as it is.
    if (s.startDay >= s.endDay && s.endDay > 0)
        out << "   0 # perennial plant date\n";
    else if (form.perennialDatesWithYear)
        out << strprintf("   %d # perennial plant date --- %d /%d /%d\n", s.startDay, p.month, p.day, s.plantingYear);
    else
        out << strprintf("   %d # perennial plant date --- %d /%d\n", s.startDay, p.month, p.day);
    const Date e = yearlySectionDateOf(s.endDay);
    if (form.perennialDatesWithYear)
        out << strprintf("   %d # perennial stop growth date --- %d/%d/%d\n", s.endDay, e.month, e.day, s.harvestYear);
    else
        out << strprintf("   %d # perennial stop growth date --- %d/%d\n", s.endDay, e.month, e.day);
    writeRowWidth(out, s);

    if (!s.cuttings.empty()) {
        // The cutting kind, and for CutPerennialLeave the fraction of the first cutting, choose
        // the code: a first fraction of 0 gives 4, and 0.5 gives 7. Fractions are written for code
        // 7, or for every code when the form asks for them.
        bool withFractions = true;
        if (s.cuttingType == crop_event::CutPerennial) {
            out << "   1 # crop management - <perennial cutting and removal>\n";
            withFractions = false;
        } else if (s.cuttingType == crop_event::CutPerennialLeave && s.cuttings.front().fraction < 0.0001f) {
            out << "   4 # crop management - <perennial cut to height, no removal>\n";
            withFractions = false;
        } else {
            out << "   7 # crop management - <fraction cutting no removal>\n";
        }
        out << strprintf("      %d # number of cuttings \n", static_cast<int>(s.cuttings.size()));
        for (const auto& c : s.cuttings) {
            const Date d = yearlySectionDateOf(c.day);
            if (withFractions || form.cuttingsWithFractions)
                out << strprintf("         %d %f # cutting date --- %d/%d\n", c.day, double(c.fraction), d.month,
                                 d.day);
            else
                out << strprintf("         %d # cutting date --- %d/%d\n", c.day, d.month, d.day);
        }
        // Cuttings take precedence: a perennial scenario that has both writes no grazing.
        return;
    }
    const auto grazings = std::span(s.grazings).first(static_cast<size_t>(s.grazingCount));
    if (!grazings.empty() && s.grazingKind == crop_event::GrazePerennial) {
        out << "   6 # crop management - < fixed date grazing>\n";
        out << strprintf("      %d # number of grazing days \n", s.grazingCount);
        for (const auto& g : grazings) {
            const Date d = yearlySectionDateOf(g.day);
            out << strprintf("         %d %f # remove live biomass date --- %d/%d\n", g.day, double(g.amount), d.month,
                             d.day);
        }
    } else if (!grazings.empty()) {
        // The number of cycles is the sum of the records' periods, not the number of entries: two
        // records with 2 and 3 periods give 5. Entries without a record are skipped both here and
        // when writing, so that the two loops agree.
        int cycles = 0;
        for (const auto& g : grazings)
            if (g.record) cycles += g.record->getPeriodCount();
        out << "   2 # crop management - <grazing>\n";
        out << strprintf("       %d  # number of grazing cycles\n", cycles);
        for (const auto& g : grazings)
            if (g.record) g.record->writeManagement(out);
    } else {
        out << "   3  # neither cut or grazed\n";
    }
}

// Surface effects and drainage are written as 0 and there is no contour line. For herbicide and
// burning the record decides whether a block is written, not the day, and a missing record gives a
// single 0 line.
void ManagementFile::writeRangelandScenario(std::ostream& out, const YearlyScenario& s) const {
    out << strprintf("%d  # landuse <rangeland>\n", s.landUse);
    out << strprintf("%d  # plant growth scenario\n", s.plantNumber);
    out << "0  # surface effect scenario <not used>\n";
    out << "0  # drainage <not used>\n";
    if (s.grazingCount > 0 && s.grazings[0].record) {
        out << "1 #  <grazing>\n";
        s.grazings[0].record->writeManagement(out);
    } else {
        out << "0  # grazing - <none>\n";
    }
    if (s.rangeHerbicideRecord) {
        const Date d = yearlySectionDateOf(s.rangeHerbicideDay);
        out << strprintf("%d   # herb app date - %d / %d\n", s.rangeHerbicideDay, d.month, d.day);
        s.rangeHerbicideRecord->writeManagement(out);
    } else {
        out << "0  # herb app date - <none>\n";
    }
    if (s.rangeBurningRecord) {
        const Date d = yearlySectionDateOf(s.rangeBurningDay);
        out << strprintf("%d   # burning date - %d / %d\n", s.rangeBurningDay, d.month, d.day);
        s.rangeBurningRecord->writeManagement(out);
    } else {
        out << "0  # burning date - <none>\n";
    }
}

// Writes treatment i of the scenario, which is index 0 for the main scenario and 1 onward for the
// extras.
void ManagementFile::writeResidueManagement(std::ostream& out, const YearlyScenario& s, int i) const {
    if (s.residues.count() == 0) {
        out << "   6   # residue man - <none>\n";
        return;
    }
    const ResidueEventSet::Entry entry = s.residues.get(i);
    const Date d = yearlySectionDateOf(entry.day);
    const std::string dateLine = strprintf("       %d   #  %d / %d\n", entry.day, d.month, d.day);
    // Turns an amount of the event into the fraction that is written; -1 is written when the entry
    // has no event.
    auto percent = [&](int value) {
        return entry.event ? double(share_unit::fractionOf(entry.event->getFloat(value))) : -1.0;
    };
    switch (entry.kind) {
        case residue_kind::Herbicide: out << "   1   # residue man - <herbicide app>\n" << dateLine; break;
        // Burning writes two amounts and shredding one, the same ones ResidueEventSet::equals
        // compares. If another amount is written here it must be compared there, or scenarios that
        // differ in it would be merged.
        case residue_kind::Burning:
            out << "   2  # residue man - <burning>\n" << dateLine;
            out << strprintf("       %f\n", percent(0)) << strprintf("       %f\n", percent(1));
            break;
        case residue_kind::Silage: out << "   3   # residue man - <silage>\n" << dateLine; break;
        case residue_kind::Shredding:
            out << "   4   # residue man - <shredding/cutting>\n" << dateLine;
            out << strprintf("       %f\n", percent(0));
            break;
        default: break;
    }
}

// Writes the body of the extra scenario for treatment i, with dates of its own around that
// treatment. An annual crop treated strictly between planting and harvest stays annual; every
// other case is written as fallow.
void ManagementFile::writeYearlyScenarioLines(std::ostream& out, const YearlyScenario& s, int i) const {
    writeScenarioNumbers(out, s);
    const ResidueEventSet::Entry entry = s.residues.get(i);
    const int di = entry.day;
    int end = s.endDay;
    int start = s.startDay;
    if (s.kind == YearlyScenario::kAnnual) {
        if (di > s.startDay && di < s.endDay) {
            out << strprintf("%d # management <annual>\n", s.kind);
            const Date d = yearlySectionDateOf(di);
            trov::showErrorBox("Error in management",
                               strprintf("The %s residue management on %d/%d will not be simulated.\nTrov only "
                                         "allows one herbicide application, silage, shredding or burning for each "
                                         "crop cycle.\nTry using a residue remove operation as a substitute",
                                         residueKindName(entry.kind).c_str(), d.month, d.day));
            // The annual scenario keeps its planting day and ends on the day of the treatment.
            end = di;
        } else {
            // The kind is written as a literal 3 because s.kind still says annual here.
            out << "3 # management <fallow>\n";
            end = di;
            // The fallow begins the day after the harvest or the previous treatment. With a
            // harvest on 250 and treatments on 260 and 290, the scenario for the second runs from
            // max(260, 250) + 1 = 261 to 290.
            start = (i == 1 ? std::max(s.residues.get(0).day, s.endDay) : s.residues.get(i - 1).day) + 1;
        }
    } else {
        out << strprintf("%d # management <fallow>\n", s.kind);
        // Each fallow piece runs from its own treatment to the day before the next, and the last
        // one to the end of the fallow. With an end on 300 and treatments on 120, 200 and 250, the
        // extras cover 200 to 249 and 250 to 300.
        end = i == s.residues.count() - 1 ? s.endDay : s.residues.get(i + 1).day - 1;
        start = di;
    }
    // Two treatments on the same day would start one day after they end: both on 260 give a start
    // of 261, which is pulled back to 260.
    if (end < start) start = end;
    const Date e = yearlySectionDateOf(end);
    const Date p = yearlySectionDateOf(start);
    out << strprintf("   %d  # harvest date --- %d / %d\n", end, e.month, e.day);
    out << strprintf("   %d  # planting date --- %d /%d\n", start, p.month, p.day);
    writeRowWidth(out, s);
    writeResidueManagement(out, s, i);
}

// Writes the plant and the day code of every calendar day as two text tables, but only when
// debug.txt exists in the output folder. Not being asked for the listing counts as success.
bool ManagementFile::writeCropNumberListing(std::span<const YearCalendar> calendars, int years) const {
    namespace fs = std::filesystem;
    const fs::path folder = gDirectories.getOutputDir();
    std::error_code ec;
    // The error_code overload reports a folder that cannot be queried as not existing instead of
    // throwing.
    if (!fs::exists(folder / "debug.txt", ec)) return true;
    static constexpr std::array<const char*, 12> kLongMonths{"January", "February", "March",     "April",
                                                             "May",     "June",     "July",      "August",
                                                             "September", "October", "November", "December"};
    static constexpr std::array<const char*, 12> kShortMonths{"Jan:", "Feb:", "Mar:", "Apr:", "May:", "Jun:",
                                                              "Jul:", "Aug:", "Sep:", "Oct:", "Nov:", "Dec:"};
    const auto& months = forms().management.shortMonthLabels ? kShortMonths : kLongMonths;
    // First days of the months in a 365-day year, matching YearCalendar::kDays: March starts on 31
    // + 28 + 1 = 60.
    static constexpr std::array<int, 12> kMonthStarts{1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    std::string numbers, types;
    const int last = std::min(years, static_cast<int>(calendars.size()));
    for (int y = 0; y < last; ++y) {
        size_t month = 0;
        for (int d = 1; d <= YearCalendar::kDays; ++d) {
            // The bound is tested first because month reaches 12 once December has started, one
            // past the end of the table.
            if (month < kMonthStarts.size() && d == kMonthStarts[month]) {
                numbers += strprintf("\n%s", months[month]);
                types += strprintf("\n%s", months[month]);
                ++month;
            }
            const YearCalendar::Day& day = calendars[static_cast<size_t>(y)].day(d);
            numbers += strprintf(" %2d", day.plant);
            types += strprintf(" %2d", day.code);
        }
        numbers += "\n----";
        types += "\n----";
    }
    bool written = true;
    for (const auto& [name, text] : {std::pair{"cropnumbers.txt", &numbers}, std::pair{"croptypes.txt", &types}}) {
        std::ofstream out(folder / name);
        out << *text;
        // Closing before the test flushes the buffer, so a failed write is caught as well as a
        // failed open. After a failure the other file is still tried.
        out.close();
        if (out) continue;
        trov::showErrorBox("Could not open file for writing", (folder / name).string());
        written = false;
    }
    return written;
}
