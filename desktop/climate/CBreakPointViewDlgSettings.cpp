// The importer's controls and its settings, and the loading of both files.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <array>

#include "desktop/climate/CBreakPointViewDlg.h"
#include "engine/inputs/ObservedBreakDaily.h"
#include "engine/inputs/ObservedBreakEvents.h"

using namespace observed_break;

namespace {

// The entries stand in the order of the lines of combo 1586, whose current index picks one in
// stormSettings: index 3 gives 180. Change the table and the combo together. The two tables below
// work the same way with combos 1588 and 1589.
constexpr std::array<int, 8> kStormGaps{15, 60, 120, 180, 240, 360, 480, 720};
constexpr std::array<int, 5> kTriggerTimes{15, 30, 60, 120, 180};
constexpr std::array<int, 5> kSampleIntervals{1, 5, 10, 15, 60};
// applyHeaderControls looks up each id both as a combo box and as a check box and skips a null
// result, so the two kinds may stand mixed here.
constexpr std::array<int, 5> kStormControls{1586, 1587, 1588, 1589, 1089};

// Ties a column combo to the setting it fills. In each row of the table exactly one of daily and
// event is set. showSettings turns to event when daily is null, so a row with neither would go
// through a null member pointer.
struct ColumnControl {
    int id;
    int DailyColumns::*daily;
    int EventColumns::*event;
};
constexpr std::array<ColumnControl, 15> kColumnControls{{{1480, &DailyColumns::tmax, nullptr},
                                                         {1482, &DailyColumns::tmin, nullptr},
                                                         {1557, &DailyColumns::year, nullptr},
                                                         {1558, &DailyColumns::month, nullptr},
                                                         {1559, &DailyColumns::day, nullptr},
                                                         {1484, &DailyColumns::solar, nullptr},
                                                         {1486, &DailyColumns::windVelocity, nullptr},
                                                         {1488, &DailyColumns::windDirection, nullptr},
                                                         {1502, &DailyColumns::dewPoint, nullptr},
                                                         {1497, nullptr, &EventColumns::amount},
                                                         {1498, nullptr, &EventColumns::time},
                                                         {1503, nullptr, &EventColumns::end},
                                                         {1499, nullptr, &EventColumns::year},
                                                         {1500, nullptr, &EventColumns::month},
                                                         {1501, nullptr, &EventColumns::day}}};

// The ids must follow the order of boxesOf, because box k is paired with ids[k]. The comma is
// third there, so 1548 is the daily file's comma box and 1544 the event file's.
struct DelimiterControls {
    std::array<int, 5> ids;
    Delimiters ObservedBreakSettings::*set;
};
constexpr std::array<DelimiterControls, 2> kDelimiterControls{
    {{{1546, 1547, 1548, 1489, 1490}, &ObservedBreakSettings::dailyDelimiters},
     {{1491, 1494, 1544, 1495, 1496}, &ObservedBreakSettings::eventDelimiters}}};

// The pointers lead into the caller's object, so the same list serves to read and to write the
// flags. It must not outlive d.
std::array<bool*, 5> boxesOf(Delimiters& d) { return {&d.spacesOrTabs, &d.bar, &d.comma, &d.slash, &d.semicolon}; }

}  // namespace

// Copies the controls into settings_. The include flags are not read here, since toggleInclude
// changes them directly.
void CBreakPointViewDlg::readSettings() {
    for (const ColumnControl& c : kColumnControls) {
        // Columns count from 1 in the settings and from 0 in the combo: index 2 is stored as 3.
        // With nothing chosen the index is -1 and the column 0, which showSettings turns back into
        // -1.
        const int column = combo(c.id)->currentIndex() + 1;
        if (c.daily) settings_.daily.*c.daily = column;
        if (c.event) settings_.event.*c.event = column;
    }
    for (const DelimiterControls& d : kDelimiterControls) {
        auto boxes = boxesOf(settings_.*d.set);
        for (std::size_t k = 0; k < boxes.size(); ++k) *boxes[k] = check(d.ids[k])->isChecked();
    }
    // The casts rely on the enumerators being numbered in the order of the combo lines.
    settings_.temperatureUnit = static_cast<TemperatureUnit>(combo(1479)->currentIndex());
    settings_.precipUnit = static_cast<PrecipUnit>(combo(1476)->currentIndex());
    settings_.windUnit = static_cast<WindUnit>(combo(1551)->currentIndex());
}

void CBreakPointViewDlg::showSettings() {
    for (const ColumnControl& c : kColumnControls)
        combo(c.id)->setCurrentIndex((c.daily ? settings_.daily.*c.daily : settings_.event.*c.event) - 1);
    for (const DelimiterControls& d : kDelimiterControls) {
        auto boxes = boxesOf(settings_.*d.set);
        for (std::size_t k = 0; k < boxes.size(); ++k) check(d.ids[k])->setChecked(*boxes[k]);
    }
    combo(1479)->setCurrentIndex(static_cast<int>(settings_.temperatureUnit));
    combo(1476)->setCurrentIndex(static_cast<int>(settings_.precipUnit));
    combo(1551)->setCurrentIndex(static_cast<int>(settings_.windUnit));
    check(1057)->setChecked(settings_.includeSolar);
    check(1549)->setChecked(settings_.includeWindVelocity);
    check(1550)->setChecked(settings_.includeWindDirection);
    check(1553)->setChecked(settings_.includeDewPoint);
    enableIncludes();
}

void CBreakPointViewDlg::enableIncludes() {
    combo(1484)->setEnabled(settings_.includeSolar);
    combo(1486)->setEnabled(settings_.includeWindVelocity);
    combo(1551)->setEnabled(settings_.includeWindVelocity);
    combo(1488)->setEnabled(settings_.includeWindDirection);
    combo(1502)->setEnabled(settings_.includeDewPoint);
}

void CBreakPointViewDlg::applyHeaderControls(const HeaderControls& controls) {
    combo(1503)->setEnabled(controls.endColumnEnabled);
    for (int id : kStormControls) {
        if (QComboBox* c = combo(id)) c->setEnabled(controls.stormControlsEnabled);
        if (QCheckBox* c = check(id)) c->setEnabled(controls.stormControlsEnabled);
    }
    minimumAmount_->setEnabled(controls.stormControlsEnabled);
}

// The box flips the flag whatever it shows.
void CBreakPointViewDlg::toggleInclude(bool& flag) {
    // showSettings sets the boxes from these same flags, which gives box and flag a common
    // starting state.
    flag = !flag;
    enableIncludes();
}

void CBreakPointViewDlg::OnIncludeSolar() { toggleInclude(settings_.includeSolar); }
void CBreakPointViewDlg::OnIncludeWindVelocity() { toggleInclude(settings_.includeWindVelocity); }
void CBreakPointViewDlg::OnIncludeWindDirection() { toggleInclude(settings_.includeWindDirection); }
void CBreakPointViewDlg::OnIncludeDewPoint() { toggleInclude(settings_.includeDewPoint); }

breakpoint_writer::StormSettings CBreakPointViewDlg::stormSettings() const {
    breakpoint_writer::StormSettings s;
    const int gap = combo(1586)->currentIndex();
    // An index outside the table, such as -1 for no choice, means no storm gap. The trigger time
    // and the sample interval treat -1 as the first entry instead, 15 and 1.
    s.stormGap = gap >= 0 && gap < static_cast<int>(kStormGaps.size()) ? kStormGaps[static_cast<std::size_t>(gap)]
                                                                       : breakpoint_writer::kNoStormGap;
    s.oneRatePerStorm = check(1587)->isChecked();
    s.triggerTime = kTriggerTimes[static_cast<std::size_t>(std::max(0, combo(1588)->currentIndex()))];
    s.sampleInterval = kSampleIntervals[static_cast<std::size_t>(std::max(0, combo(1589)->currentIndex()))];
    // Text that is not a number reads as 0 and gives 0.01; an entry of 0.2 gives 0.21.
    s.singleTipAmount = minimumAmount_->text().toFloat() + 0.01f;
    return s;
}

bool CBreakPointViewDlg::loadDailyFile() {
    // The namespace is spelled out because the member of the same name hides the free function, in
    // spite of the using directive.
    auto load = observed_break::loadDailyFile(dailyPath_, settings_);
    if (!load) {
        endWithCannotLoad();
        return false;
    }
    days_ = std::move(load->days);
    if (load->windClassRead) {
        // Combo and setting change together; otherwise the next readSettings would put the old
        // unit back from the combo.
        combo(1551)->setCurrentIndex(static_cast<int>(WindUnit::MetersPerSecond));
        settings_.windUnit = WindUnit::MetersPerSecond;
    }
    return true;
}

// Works with days_, which loadDailyFile fills, so the daily file has to be loaded first.
void CBreakPointViewDlg::loadEventFile() { observed_break::loadEventFile(eventPath_, settings_, days_); }
