#pragma once
// One chart drawn by gnuplot: a title, three axis labels, up to three series and
// a drawing style. A plot routine writes the series into temporary data files
// and a script, starts gnuplot with the script as its standard input, and then
// either leaves gnuplot's own window on the screen or renders "plot.jpg", loads
// it into the chart's image and paints it into a window. Failures to start or
// finish gnuplot are reported; no stale image is ever shown for a new chart.

#include <QPoint>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/common/CDib.h"

class QPainter;
class QRect;
class QWidget;

namespace chart_files {
struct PlotFiles;
}

class GraphPlot {
public:
    static constexpr std::size_t kLabelLength = 255;
    static constexpr int kSeriesCount = 3;
    enum Style { kLines = 1, kBoxes = 2, kPoints = 3, kFilledCurve = 4 };

    // A chart for a window: the size of the area; the window and the last value are not used.
    GraphPlot(QWidget* host, const QRect& area, int unused);
    // A chart of a given size, for no window.
    GraphPlot(int width, int height);
    GraphPlot(const GraphPlot&) = delete;
    GraphPlot& operator=(const GraphPlot&) = delete;

    // An empty text leaves the chart without a title.
    void setTitle(std::string_view text);
    // Each label keeps at most 255 characters.
    void setXLabel(std::string_view text);
    void setYLabel(std::string_view text);
    void setY2Label(std::string_view text);
    // Replaces series 1, 2 or 3 with copies of the first count values of x and y
    // (count no more than either holds); another series number changes nothing.
    void setSeries(int series, std::span<const float> x, std::span<const float> y);
    void setSeriesPair(int series, std::span<const float> x, std::span<const float> y) { setSeries(series, x, y); }
    // One style for the chart; the series number is not looked at.
    void setPlotStyle(int series, int style);
    // The background of an older chart interface: it has no effect (gnuplot paints its own).
    unsigned setBackColor(unsigned colour) { return colour; }

    // Image routines. The target's size becomes the chart's unless keepSize;
    // gnuplot renders only when no image is held; with a painter the image is
    // stretched over the whole target (or the chart's size without one).
    void renderToImage(QWidget* target, QPainter* painter, bool keepSize, int fontSize);
    void resizeAndRender(int width, int height, bool keepSize, int fontSize);
    void plotLabelledToImage(QWidget* target, QPainter* painter, bool keepSize, int fontSize);
    void plotProfileAndErosion(QWidget* target, QPainter* painter, bool keepSize, int widthOverride,
                               int heightOverride, int fontSize);
    void resizeAndPlotProfile(int width, int height, bool keepSize, int fontSize);
    // Window routines: a new gnuplot window each call; 1 when gnuplot started, else 0.
    int plotSharedRange(std::string_view yCaption);
    int plotWithY2Axis(int unused);

    // Starts gnuplot with the script as its standard input: with persist it runs
    // on by itself, else it is waited for (at most the time limit, then ended).
    // 1 when it started (and, waited for, finished in time); failures are reported.
    int runGnuplot(const std::string& program, const std::string& script, bool persist);

    // The longest an image rendering may take; returns the limit it replaces.
    static std::chrono::milliseconds setRenderTimeLimit(std::chrono::milliseconds limit);

    int width() const { return width_; }
    int height() const { return height_; }
    bool holdsImage() const { return image_.getImageBytes() > 0; }
    const CDib& image() const { return image_; }
    const std::string& imagePath() const { return imagePath_; }
    const std::optional<std::string>& title() const { return title_; }
    const std::string& xLabel() const { return xLabel_; }
    const std::string& yLabel() const { return yLabel_; }
    const std::string& y2Label() const { return y2Label_; }
    // Series 1 to 3; empty for another number.
    std::span<const float> seriesX(int series) const;
    std::span<const float> seriesY(int series) const;
    int pointCount(int series) const { return static_cast<int>(seriesX(series).size()); }
    int style() const { return style_; }
    // Where the gnuplot window being opened goes on the screen; nothing while none is.
    const std::optional<QPoint>& windowPosition() const { return windowAt_; }

private:
    struct Series {
        std::vector<float> x, y;
    };
    // How series 1 is written: x y, x y and series 3's y, or a whole-number x.
    enum class Layout { Pairs, ProfileTriples, WholeX };
    using ScriptBuilder = std::function<std::string(const chart_files::PlotFiles&)>;

    bool hasSeriesTwo() const { return !series_[1].x.empty(); }
    void dropImage();
    // Writes the data files and the script; nothing (reported) when they could not be made.
    std::optional<std::string> writePlot(Layout layout, const ScriptBuilder& script, bool rendering);
    std::optional<std::string> findProgram(bool rendering);
    void imageCycle(QWidget* target, QPainter* painter, bool keepSize, Layout layout, const ScriptBuilder& script);
    void render(Layout layout, const ScriptBuilder& script);
    int openWindow(const ScriptBuilder& script);
    // A window routine reports every failure, a rendering only the first of a run of them
    // (a paint handler renders again on every paint).
    void reportFailure(const std::string& text, bool rendering);

    int width_ = 0;
    int height_ = 0;
    CDib image_;
    std::string imagePath_;
    std::optional<std::string> title_;
    std::string xLabel_, yLabel_, y2Label_;
    std::array<Series, kSeriesCount> series_;
    int style_ = kLines;
    bool failureShown_ = false;  // one box for a run of failed renderings
    std::optional<QPoint> windowAt_;
};
