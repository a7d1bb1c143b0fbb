/*
 * Holds the chart's state: texts, series, style, size and image. The setters store copies, so a
 * caller may release its data afterwards, and the plot routines read this state when they build a
 * script. Setting a text or series leaves a held image in place.
 */
#include "desktop/plotting/GraphPlot.h"

#include <QRect>
#include <QWidget>
#include <algorithm>

namespace {

// If a two-byte character fills bytes 254 and 255, the cut steps back from 255 to 254 and the
// label keeps 254 bytes.
std::string cutLabel(std::string_view text) {
    std::size_t n = std::min(text.size(), GraphPlot::kLabelLength);
    // Never keep half of a UTF-8 character.
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return std::string(text.substr(0, n));
}

}  // namespace

GraphPlot::GraphPlot(QWidget* /*host*/, const QRect& area, int /*unused*/)
    : width_(area.width()), height_(area.height()) {}

GraphPlot::GraphPlot(int width, int height) : width_(width), height_(height) {}

void GraphPlot::setTitle(std::string_view text) {
    if (text.empty())
        title_.reset();
    else
        title_ = std::string(text);
}

void GraphPlot::setXLabel(std::string_view text) { xLabel_ = cutLabel(text); }
void GraphPlot::setYLabel(std::string_view text) { yLabel_ = cutLabel(text); }
void GraphPlot::setY2Label(std::string_view text) { y2Label_ = cutLabel(text); }

void GraphPlot::setSeries(int series, std::span<const float> x, std::span<const float> y) {
    if (series < 1 || series > kSeriesCount) return;
    // Both halves are cut to the shorter length, so the file writers can index y by x's size.
    const std::size_t count = std::min(x.size(), y.size());
    Series& s = series_[static_cast<std::size_t>(series - 1)];
    s.x.assign(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(count));
    s.y.assign(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(count));
}

void GraphPlot::setPlotStyle(int /*series*/, int style) { style_ = style; }

// The span views the stored vector, so a later setSeries for the same series can invalidate it.
std::span<const float> GraphPlot::seriesX(int series) const {
    if (series < 1 || series > kSeriesCount) return {};
    return series_[static_cast<std::size_t>(series - 1)].x;
}

std::span<const float> GraphPlot::seriesY(int series) const {
    if (series < 1 || series > kSeriesCount) return {};
    return series_[static_cast<std::size_t>(series - 1)].y;
}

void GraphPlot::dropImage() { image_.clear(); }
