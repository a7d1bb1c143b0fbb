// The importer's controls and its settings, and the loading of both files.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <array>
#include <vector>

#include "desktop/climate/breakpoint/CBreakPointViewDlg.h"
#include "engine/inputs/ObservedBreakDaily.h"
#include "engine/inputs/ObservedBreakEvents.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

using namespace observed_break;

namespace {

using enum CBreakPointViewDlg::Control;

// The three arrays hold the values behind the entries of the storm gap, trigger time and sample
// interval combos. stormSettings looks them up by the combo's current index, so their order must
// be the order of the entries: index 2 of the storm gap gives 120.
constexpr std::array<int, 8> kStormGaps{15, 60, 120, 180, 240, 360, 480, 720};
constexpr std::array<int, 5> kTriggerTimes{15, 30, 60, 120, 180};
constexpr std::array<int, 5> kSampleIntervals{1, 5, 10, 15, 60};
// The ids mix combos, a check box and the minimum amount, so applyHeaderControls tries each one as
// both kinds of widget.
constexpr std::array<int, 5> kStormControls{StormGap, OneRatePerStorm, TriggerTime, SampleInterval, MinimumAmount};

// Ties a column combo to the setting it edits by a pointer to member. Exactly one of daily and
// event is set in a row: showSettings takes event whenever daily is null, so a row with neither
// would go through a null member pointer.
struct ColumnControl {
    int id;
    int DailyColumns::*daily;
    int EventColumns::*event;
};
// readSettings and showSettings both walk this table, so a column added here is read and shown
// without further code.
constexpr std::array<ColumnControl, 15> kColumnControls{{{MaxTempColumn, &DailyColumns::tmax, nullptr},
                                                         {MinTempColumn, &DailyColumns::tmin, nullptr},
                                                         {DailyYearColumn, &DailyColumns::year, nullptr},
                                                         {DailyMonthColumn, &DailyColumns::month, nullptr},
                                                         {DailyDayColumn, &DailyColumns::day, nullptr},
                                                         {SolarColumn, &DailyColumns::solar, nullptr},
                                                         {WindVelocityColumn, &DailyColumns::windVelocity, nullptr},
                                                         {WindDirectionColumn, &DailyColumns::windDirection, nullptr},
                                                         {DewPointColumn, &DailyColumns::dewPoint, nullptr},
                                                         {AmountColumn, nullptr, &EventColumns::amount},
                                                         {TimeColumn, nullptr, &EventColumns::time},
                                                         {EndColumn, nullptr, &EventColumns::end},
                                                         {EventYearColumn, nullptr, &EventColumns::year},
                                                         {EventMonthColumn, nullptr, &EventColumns::month},
                                                         {EventDayColumn, nullptr, &EventColumns::day}}};

// The ids stand in the order in which boxesOf returns the flags: spaces or tabs, bar, comma,
// slash, semicolon. Box k is paired with flag k by position alone, so a change of order must be
// made in both places.
struct DelimiterControls {
    std::array<int, 5> ids;
    Delimiters ObservedBreakSettings::*set;
};
constexpr std::array<DelimiterControls, 2> kDelimiterControls{
    {{{DailySpaces, DailyBars, DailyCommas, DailySlashes, DailySemicolons}, &ObservedBreakSettings::dailyDelimiters},
     {{EventSpaces, EventBars, EventCommas, EventSlashes, EventSemicolons}, &ObservedBreakSettings::eventDelimiters}}};

// The pointers lead into the caller's own object: writing through them changes the settings
// directly, and they hold only as long as that object lives.
std::array<bool*, 5> boxesOf(Delimiters& d) { return {&d.spacesOrTabs, &d.bar, &d.comma, &d.slash, &d.semicolon}; }

}  // namespace

// Takes columns, delimiters and units from the controls. The four include flags are not read here,
// because toggleInclude keeps them current in settings_.
void CBreakPointViewDlg::readSettings() {
    for (const ColumnControl& c : kColumnControls) {
        // Settings count columns from 1, combos from 0: the first entry gives column 1, and a
        // combo without a selection (-1) gives 0.
        const int column = combo(c.id)->currentIndex() + 1;
        if (c.daily) settings_.daily.*c.daily = column;
        if (c.event) settings_.event.*c.event = column;
    }
    for (const DelimiterControls& d : kDelimiterControls) {
        auto boxes = boxesOf(settings_.*d.set);
        for (std::size_t k = 0; k < boxes.size(); ++k) *boxes[k] = check(d.ids[k])->isChecked();
    }
    // The casts need the entries of each unit combo to stand in the order of the enumerators.
    settings_.temperatureUnit = static_cast<TemperatureUnit>(combo(TemperatureUnitBox)->currentIndex());
    settings_.precipUnit = static_cast<PrecipUnit>(combo(PrecipUnitBox)->currentIndex());
    settings_.windUnit = static_cast<WindUnit>(combo(WindUnitBox)->currentIndex());
}

// The reverse of readSettings: column 1 selects entry 0, and column 0 clears the selection. It
// also sets the four include switches, which must start out equal to their flags since the
// handlers flip the flag without looking at the box.
void CBreakPointViewDlg::showSettings() {
    for (const ColumnControl& c : kColumnControls)
        combo(c.id)->setCurrentIndex((c.daily ? settings_.daily.*c.daily : settings_.event.*c.event) - 1);
    for (const DelimiterControls& d : kDelimiterControls) {
        auto boxes = boxesOf(settings_.*d.set);
        for (std::size_t k = 0; k < boxes.size(); ++k) check(d.ids[k])->setChecked(*boxes[k]);
    }
    combo(TemperatureUnitBox)->setCurrentIndex(static_cast<int>(settings_.temperatureUnit));
    combo(PrecipUnitBox)->setCurrentIndex(static_cast<int>(settings_.precipUnit));
    combo(WindUnitBox)->setCurrentIndex(static_cast<int>(settings_.windUnit));
    check(SolarSwitch)->setChecked(settings_.includeSolar);
    check(WindVelocitySwitch)->setChecked(settings_.includeWindVelocity);
    check(WindDirectionSwitch)->setChecked(settings_.includeWindDirection);
    check(DewPointSwitch)->setChecked(settings_.includeDewPoint);
    enableIncludes();
}

// The wind unit follows the velocity switch, as direction has no use for it. Only the enabled
// state changes: a disabled combo keeps its selection, and readSettings still reads it.
void CBreakPointViewDlg::enableIncludes() {
    combo(SolarColumn)->setEnabled(settings_.includeSolar);
    combo(WindVelocityColumn)->setEnabled(settings_.includeWindVelocity);
    combo(WindUnitBox)->setEnabled(settings_.includeWindVelocity);
    combo(WindDirectionColumn)->setEnabled(settings_.includeWindDirection);
    combo(DewPointColumn)->setEnabled(settings_.includeDewPoint);
}

void CBreakPointViewDlg::applyHeaderControls(const HeaderControls& controls) {
    combo(EndColumn)->setEnabled(controls.endColumnEnabled);
    for (int id : kStormControls) {
        // The lookup that does not fit the kind of control is expected to give null, hence both
        // tests.
        if (QComboBox* c = combo(id)) c->setEnabled(controls.stormControlsEnabled);
        if (QCheckBox* c = check(id)) c->setEnabled(controls.stormControlsEnabled);
    }
    // The loop reaches only combos and check boxes, so the minimum amount is switched through its
    // own member.
    minimumAmount_->setEnabled(controls.stormControlsEnabled);
}

// The box flips the flag whatever it shows.
void CBreakPointViewDlg::toggleInclude(bool& flag) {
    flag = !flag;
    enableIncludes();
}

void CBreakPointViewDlg::OnIncludeSolar() { toggleInclude(settings_.includeSolar); }
void CBreakPointViewDlg::OnIncludeWindVelocity() { toggleInclude(settings_.includeWindVelocity); }
void CBreakPointViewDlg::OnIncludeWindDirection() { toggleInclude(settings_.includeWindDirection); }
void CBreakPointViewDlg::OnIncludeDewPoint() { toggleInclude(settings_.includeDewPoint); }

breakpoint_writer::StormSettings CBreakPointViewDlg::stormSettings() const {
    breakpoint_writer::StormSettings s;
    const int gap = combo(StormGap)->currentIndex();
    // Index 0 to 7 picks a gap from the table. Any other index, such as an entry after the eighth
    // or no selection at all, means that no gap is applied.
    s.stormGap = gap >= 0 && gap < static_cast<int>(kStormGaps.size()) ? kStormGaps[static_cast<std::size_t>(gap)]
                                                                       : breakpoint_writer::kNoStormGap;
    s.oneRatePerStorm = check(OneRatePerStorm)->isChecked();
    // Without a selection the index is -1 and is raised to 0, which gives 15 here and 1 for the
    // sample interval. There is no upper check, so these combos may hold no more entries than
    // their arrays.
    s.triggerTime = kTriggerTimes[static_cast<std::size_t>(std::max(0, combo(TriggerTime)->currentIndex()))];
    s.sampleInterval = kSampleIntervals[static_cast<std::size_t>(std::max(0, combo(SampleInterval)->currentIndex()))];
    // Text that is not a number counts as 0, so an empty field gives 0.01, and 0.5 gives 0.51.
    s.singleTipAmount = minimumAmount_->text().toFloat() + 0.01f;
    return s;
}

bool CBreakPointViewDlg::loadDailyFile() {
    // The namespace must be written out, since the plain name would find this member function
    // instead.
    auto load = observed_break::loadDailyFile(dailyPath_, settings_);
    if (!load) {
        endWithCannotLoad();
        return false;
    }
    days_ = std::move(load->days);
    // The unit is set in the combo as well as in the settings, because the next readSettings takes
    // it from the combo and would bring the old one back.
    if (load->windClassRead) {
        combo(WindUnitBox)->setCurrentIndex(static_cast<int>(WindUnit::MetersPerSecond));
        settings_.windUnit = WindUnit::MetersPerSecond;
    }
    return true;
}

// Works on the day table that loadDailyFile fills, so the daily file has to be loaded first.
void CBreakPointViewDlg::loadEventFile() {
    std::vector<int> leftOut;
    observed_break::loadEventFile(eventPath_, settings_, days_, &leftOut);
    // A line without a readable date, amount or time gives no event: the user is told which.
    if (leftOut.size() == 1)
        trov::showInfoBox("Events left out",
                          trov::strprintf("One line of %s gives no readable event and was left out (line %d).",
                                          eventPath_.c_str(), leftOut.front()));
    else if (leftOut.size() > 1)
        trov::showInfoBox("Events left out",
                          trov::strprintf("%d lines of %s give no readable event and were left out (the first is "
                                          "line %d).",
                                          static_cast<int>(leftOut.size()), eventPath_.c_str(), leftOut.front()));
}
