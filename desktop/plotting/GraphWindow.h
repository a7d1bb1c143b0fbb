#pragma once
// A chart that is only ever shown in gnuplot's own windows: 400 by 300 pixels,
// owned here; the caller sets its title, labels, series and style directly.

#include <memory>
#include <string_view>

#include "desktop/plotting/GraphPlot.h"

class GraphWindow {
public:
    GraphWindow();

    GraphPlot& chart() { return *chart_; }
    // A new persistent gnuplot window, series 2 on its own y axis; 1 when gnuplot started.
    int show();
    // A new persistent gnuplot window, both y axes on one range from the data.
    int showSharedRange(std::string_view yCaption);

private:
    std::unique_ptr<GraphPlot> chart_;
};
