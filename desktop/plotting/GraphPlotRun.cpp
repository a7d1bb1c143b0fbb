// The files of one plot, the start of gnuplot and the image cycle.

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "desktop/plotting/ChartFiles.h"
#include "desktop/plotting/ChartScripts.h"
#include "desktop/plotting/ChartWindowPlace.h"
#include "desktop/plotting/GraphPlot.h"
#include "platform/core/ChildProcess.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;
using chart_files::PlotFiles;

namespace {

constexpr const char* kCaption = "Graph Error";
// Shared by all charts and applied only to renderings, which wait for gnuplot.
std::chrono::milliseconds gRenderTimeLimit{30'000};

// A chart window's gnuplot, let go, is reaped soon after its window closes rather
// than staying a zombie until the next start.
void reapChartWindowsWhenEnded() {
    // One timer serves all chart windows. The application owns it, and the QPointer turns null
    // when it is deleted, so a later call makes a new timer instead of using a dangling one.
    static QPointer<QTimer> timer;
    if (!timer) {
        if (!QCoreApplication::instance()) return;
        timer = new QTimer(QCoreApplication::instance());
        timer->setInterval(500);
        QObject::connect(timer, &QTimer::timeout, [] {
            // Polling ends once no released child is left; the next chart window starts it again.
            if (trov::reapChildrenLetGo() == 0) timer->stop();
        });
    }
    timer->start();
}

// y must hold at least as many values as x, which setSeries ensures by trimming both to one
// length.
void writeSeries(const std::string& path, std::span<const float> x, std::span<const float> y) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return;
    for (std::size_t i = 0; i < x.size(); ++i) out << trov::strprintf("%f %f\n", x[i], y[i]);
}

void writeWholeX(const std::string& path, std::span<const float> x, std::span<const float> y) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return;
    // The cast drops the fraction, so an x of 2.9 is written as 2.
    for (std::size_t i = 0; i < x.size(); ++i) out << trov::strprintf("%d %f\n", static_cast<int>(x[i]), y[i]);
}

// Series 1 with series 3's y beside it; a series 3 shorter than series 1 gives 0 there.
void writeTriples(const std::string& path, std::span<const float> x, std::span<const float> y,
                  std::span<const float> third) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return;
    for (std::size_t i = 0; i < x.size(); ++i)
        out << trov::strprintf("%f %f %f\n", x[i], y[i], i < third.size() ? third[i] : 0.0f);
}

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails only at that point still shows in fail().
    out.close();
    return !out.fail();
}

}  // namespace

std::chrono::milliseconds GraphPlot::setRenderTimeLimit(std::chrono::milliseconds limit) {
    return std::exchange(gRenderTimeLimit, limit);
}

// The latch is set by renderings alone and cleared when one yields an image, so a later run of
// failures is reported again. Failures of window routines neither set it nor are held back by it.
void GraphPlot::reportFailure(const std::string& text, bool rendering) {
    if (rendering) {
        if (failureShown_) return;
        failureShown_ = true;
    }
    trov::showErrorBox(kCaption, text);
}

// The files are reserved first because the script builder needs their names. The data files are
// written before the script, and the script's path is returned for gnuplot to read as its input.
std::optional<std::string> GraphPlot::writePlot(Layout layout, const ScriptBuilder& script, bool rendering) {
    auto files = chart_files::reservePlotFiles(hasSeriesTwo());
    if (!files) {
        reportFailure("The chart's files could not be made in the gnuplot folder or the runs folder.", rendering);
        return std::nullopt;
    }
    const Series& one = series_[0];
    switch (layout) {
        case Layout::Pairs: writeSeries(files->seriesOne, one.x, one.y); break;
        case Layout::WholeX: writeWholeX(files->seriesOne, one.x, one.y); break;
        case Layout::ProfileTriples: writeTriples(files->seriesOne, one.x, one.y, series_[2].y); break;
    }
    if (hasSeriesTwo()) writeSeries(files->seriesTwo, series_[1].x, series_[1].y);
    if (!writeText(files->script, script(*files))) {
        reportFailure("The chart's script " + files->script + " could not be written.", rendering);
        return std::nullopt;
    }
    return files->script;
}

std::optional<std::string> GraphPlot::findProgram(bool rendering) {
    auto program = chart_files::findGnuplotProgram();
    if (!program)
        reportFailure("The charting program gnuplot was not found in " + chart_files::gnuplotSearchText() + ".",
                      rendering);
    return program;
}

// Covers both uses: a persistent gnuplot is let go and left to the reaping timer, while a
// rendering blocks here until gnuplot ends or the time limit passes. The persist flag also decides
// how a failed start is reported.
int GraphPlot::runGnuplot(const std::string& program, const std::string& script, bool persist) {
    trov::ChildProcess gnuplot;
    const std::vector<std::string> arguments = persist ? std::vector<std::string>{"--persist"}
                                                       : std::vector<std::string>{};
    if (!gnuplot.start(program, arguments, {script, "/dev/null"})) {
        reportFailure("The charting program " + program + " could not be started: " + gnuplot.errorText(),
                      !persist);
        return 0;
    }
    if (persist) {
        gnuplot.letGo();
        reapChartWindowsWhenEnded();
        return 1;
    }
    if (gnuplot.waitFor(gRenderTimeLimit) == trov::ChildProcess::End::TimedOut) {
        // The limit is kept in milliseconds and shown in seconds: 30000 reads as 30, 1500 as 1.5.
        reportFailure(trov::strprintf("The charting program gnuplot did not finish the chart within %g seconds "
                                      "and was stopped.",
                                      static_cast<double>(gRenderTimeLimit.count()) / 1000.0),
                      true);
        return 0;
    }
    // The exit status is not looked at, so a script that failed also gives 1; render() therefore
    // judges by the image file.
    return 1;
}

// The held image goes first, so every early return leaves the chart without one and imageCycle
// paints nothing.
void GraphPlot::render(Layout layout, const ScriptBuilder& script) {
    dropImage();
    imagePath_ = chart_files::imagePath();
    // The image of an earlier chart must never stand in for this one.
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing.
    fs::remove(imagePath_, ec);
    const auto scriptPath = writePlot(layout, script, true);
    if (!scriptPath) return;
    const auto program = findProgram(true);
    if (!program || !runGnuplot(*program, *scriptPath, false)) return;
    // gnuplot leaves an empty file when its script failed; that is no image to decode.
    if (fs::file_size(imagePath_, ec) > 0 && !ec && loadJpegIntoDib(imagePath_, image_)) failureShown_ = false;
}

// With keepSize false and a target, each call takes the target's size and renders anew. With
// keepSize true, a held image is only painted again, which spares a gnuplot run per paint.
void GraphPlot::imageCycle(QWidget* target, QPainter* painter, bool keepSize, Layout layout,
                           const ScriptBuilder& script) {
    if (!keepSize && target) {
        width_ = target->width();
        height_ = target->height();
        dropImage();
    }
    if (!holdsImage()) render(layout, script);
    if (painter && holdsImage()) {
        image_.setHalftonePalette();
        image_.drawScaled(*painter, target ? target->size() : QSize(width_, height_));
    }
}

int GraphPlot::openWindow(const ScriptBuilder& script) {
    // Set only while the script is built, since the builder reads the position from this chart. It
    // is reset before the early return so that a failure leaves no position behind.
    windowAt_ = chart_window_place::nextChartWindowPosition();
    const auto scriptPath = writePlot(Layout::Pairs, script, false);
    windowAt_.reset();
    if (!scriptPath) return 0;
    const auto program = findProgram(false);
    return program ? runGnuplot(*program, *scriptPath, true) : 0;
}
