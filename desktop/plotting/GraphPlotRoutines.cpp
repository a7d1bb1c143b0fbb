// The plot routines: which data layout and which script each one uses.

#include "desktop/plotting/ChartFiles.h"
#include "desktop/plotting/ChartScripts.h"
#include "desktop/plotting/GraphPlot.h"

using chart_files::PlotFiles;

void GraphPlot::renderToImage(QWidget* target, QPainter* painter, bool keepSize, int fontSize) {
    imageCycle(target, painter, keepSize, Layout::Pairs, [this, fontSize](const PlotFiles& files) {
        return chart_scripts::renderScript(*this, files, chart_files::imagePath(), fontSize);
    });
}

// Without a target the image cycle never drops a held image itself, so it is dropped here to make
// gnuplot run at the new size. Without a painter the result is only held.
void GraphPlot::resizeAndRender(int width, int height, bool keepSize, int fontSize) {
    dropImage();
    width_ = width;
    height_ = height;
    renderToImage(nullptr, nullptr, keepSize, fontSize);
}

// The WholeX layout writes series 1 with its x cut to an integer.
void GraphPlot::plotLabelledToImage(QWidget* target, QPainter* painter, bool keepSize, int fontSize) {
    imageCycle(target, painter, keepSize, Layout::WholeX, [this, fontSize](const PlotFiles& files) {
        return chart_scripts::labelledScript(*this, files, chart_files::imagePath(), fontSize);
    });
}

// An override of 0 or less leaves that side as it is. With a target and keepSize false, the
// target's size replaces both overrides; with keepSize true, a held image is painted again without
// a new rendering.
void GraphPlot::plotProfileAndErosion(QWidget* target, QPainter* painter, bool keepSize, int widthOverride,
                                      int heightOverride, int fontSize) {
    if (widthOverride > 0) width_ = widthOverride;
    if (heightOverride > 0) height_ = heightOverride;
    imageCycle(target, painter, keepSize, Layout::ProfileTriples, [this, fontSize](const PlotFiles& files) {
        return chart_scripts::profileScript(*this, files, chart_files::imagePath(), fontSize);
    });
}

// The two zeros passed on mean no override, so the size set here stands.
void GraphPlot::resizeAndPlotProfile(int width, int height, bool keepSize, int fontSize) {
    dropImage();
    width_ = width;
    height_ = height;
    plotProfileAndErosion(nullptr, nullptr, keepSize, 0, 0, fontSize);
}

int GraphPlot::plotSharedRange(std::string_view yCaption) {
    const std::string caption(yCaption);
    // Capturing the caption by reference is sound because openWindow runs the builder before it
    // returns.
    return openWindow([this, &caption](const PlotFiles& files) {
        return chart_scripts::sharedRangeScript(*this, files, caption);
    });
}

int GraphPlot::plotWithY2Axis(int /*unused*/) {
    return openWindow([this](const PlotFiles& files) { return chart_scripts::y2AxisScript(*this, files); });
}
