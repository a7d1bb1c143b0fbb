// The importer page's charts, each in a gnuplot window of its own.

#include "desktop/climate/importer/CClimPortDlg.h"
#include "desktop/climate/importer/WeatherImportView.h"
#include "desktop/plotting/GraphWindow.h"
#include "platform/core/Reporter.h"

// Both chart handlers call this first and stop when it returns true, so the code after it can
// count on at least one record.
bool CClimPortDlg::reportNoData() const {
    if (recordCount() > 0) return false;
    trov::showInfoBox("Check input data file.",
                      noRecordsAdvice("No data available to display, click 'Refresh Data View' or check the input file"));
    return true;
}

void CClimPortDlg::OnGraphPrecip() {
    if (reportNoData()) return;
    GraphWindow window;
    GraphPlot& chart = window.chart();
    chart.setTitle("Precipitation");
    chart.setXLabel("Days In Simulation");
    chart.setYLabel(weather_import_view::precipitationLabel(data_));
    // The x values are record indexes from 0, not dates, so a day absent from the file leaves no
    // gap in the curve. A missing amount is drawn as 0 when assumeZero() is true, otherwise as
    // -999.
    const auto series = weather_import_view::precipitationSeries(data_, assumeZero());
    chart.setSeries(1, series.x, series.y);
    chart.setPlotStyle(1, GraphPlot::kLines);
    window.show();
}

void CClimPortDlg::OnGraphTemperature() {
    if (reportNoData()) return;
    GraphWindow window;
    GraphPlot& chart = window.chart();
    const std::string maxUnit = weather_import_view::temperatureUnit(data_.tmaxCelsius);
    const std::string minUnit = weather_import_view::temperatureUnit(data_.tminCelsius);
    chart.setTitle("Temperature");
    chart.setXLabel("Days in Simulation");
    chart.setYLabel("Max Temperature(" + maxUnit + ")");
    chart.setY2Label("Min Temperature(" + minUnit + ")");
    // The first series holds the maxima and the second the minima, both in the units of the data.
    // means_ must be loaded by then, because missing values are filled from it when
    // fillTemperatures() is true.
    const auto series = weather_import_view::temperatureSeries(data_, fillTemperatures(), means_);
    chart.setSeries(1, series[0].x, series[0].y);
    chart.setSeries(2, series[1].x, series[1].y);
    chart.setPlotStyle(1, GraphPlot::kLines);
    window.showSharedRange(data_.tmaxCelsius && data_.tminCelsius ? "Temperature (C)" : "Temperature (F)");
}
