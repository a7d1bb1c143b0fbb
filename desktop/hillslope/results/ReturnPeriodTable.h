#pragma once
// The table of the return period dialog: the events of the bottom element of
// a hillslope run, the periods in use and the years run, turned into rows of
// texts in metric or English units, the copy of the table for the clipboard
// and the bar chart series of one column.

#include <array>
#include <string>
#include <vector>

#include "desktop/hillslope/results/ReturnPeriodValues.h"

// The quantities of every event at the bottom of the profile, from the element
// summary output: precipitation (mm), runoff (mm), peak runoff rate (mm/h) and
// sediment leaving (kg per metre of width).
struct ReturnPeriodEvents {
    std::vector<float> precipitation, runoff, peakRate, sediment;
};
// Nothing when the file cannot be read.
ReturnPeriodEvents readReturnPeriodEvents(const std::string& ofePath);

class ReturnPeriodTable {
public:
    enum Column { PeriodColumn, RunoffColumn, SedimentColumn, PeakRateColumn, PrecipitationColumn, kColumns };
    using Row = std::array<std::string, kColumns>;

    // Width and length of the profile (m) turn sediment per width into t/ha.
    ReturnPeriodTable(ReturnPeriodEvents events, int years, float width, float length);

    int years() const { return years_; }
    const return_periods::Periods& periods() const { return periods_; }
    void setPeriods(const return_periods::Periods& periods) { periods_ = periods; }
    int shownCount() const { return return_periods::shownCount(periods_, years_); }
    std::string periodsText() const { return return_periods::periodsText(periods_, years_); }

    static Row headers(bool english);
    // One row per period shown, every value "%.1f".
    std::vector<Row> rows(bool english) const;
    // The header row and the rows, cells apart by tabs, one line per row;
    // empty when no period is shown.
    std::string copyText(bool english) const;

private:
    ReturnPeriodEvents events_;
    int years_;
    float width_, length_;
    return_periods::Periods periods_ = return_periods::initialPeriods();
};

// The bar chart of a column: the point (0, 0), then each row's period and value.
struct ReturnPeriodSeries {
    std::vector<float> x, y;
};
ReturnPeriodSeries chartSeries(const std::vector<ReturnPeriodTable::Row>& rows, int column);
