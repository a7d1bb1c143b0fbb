/*
 * Opens a graph window, draws a labelled chart into its frame and closes the window with Escape.
 * The chart belongs to the test and reaches the frame through a painter callback, so the frame
 * must paint before there is a picture to check. The test then looks at the grabbed pixels and the
 * image file, and at what the owner hears on closing.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QPointer>

#include "tests/desktop/plotting/ChartSandbox.h"
#include "desktop/plotting/ChartFrame.h"
#include "desktop/plotting/GraphPlot.h"
#include "desktop/plotting/gigaGraph1.h"
#include "platform/qt/QtTestSupport.h"

using chart_testing::ChartSandbox;
using chart_testing::filesStarting;

TEST(gigaGraph1, ItsFrameShowsTheOwnersChartAndClosingTellsTheOwner) {
    qt_testing::application();
    ChartSandbox box;
    trov::RecordingReporter rec;
    int told = 0;
    // The QPointer turns null when the window is destroyed, which the last check relies on.
    QPointer<gigaGraph1> window = new gigaGraph1([&told](gigaGraph1*) { ++told; });
    EXPECT_EQ(window->windowTitle(), "Graphs");
    ChartFrame* frame = window->findChild<ChartFrame*>(QStringLiteral("control1166"));
    ASSERT_EQ(frame, window->frame());

    GraphPlot chart(frame, frame->rect(), 0);
    const std::vector<float> x{1, 2, 5, 10, 25}, y{10, 14, 19, 24, 31};
    chart.setTitle("Return Period Analysis");
    chart.setXLabel("Return Period (years)");
    chart.setYLabel("Runoff (mm)");
    chart.setSeries(1, x, y);
    frame->setChartPainter([&chart](QWidget* target, QPainter& p) { chart.plotLabelledToImage(target, &p, false, 10); });
    window->show();
    const QImage shot = window->grab().toImage();
    EXPECT_EQ(QImage(QString::fromStdString(box.imagePath())).size(), frame->size());
    EXPECT_EQ(filesStarting(box.runs(), "GC_").size(), 1u);  // no gnuplot folder: the runs folder
    // Inside the frame the image is painted: more than the window's plain background.
    const QPoint mid = frame->geometry().center();
    EXPECT_NE(shot.pixel(mid), shot.pixel(2, 2));
    EXPECT_TRUE(rec.empty());

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The owner is told before sendEvent returns, while the deletion is deferred and needs its
    // posted event sent.
    QCoreApplication::sendEvent(window, &escape);
    EXPECT_EQ(told, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window) << "the window deletes itself";
}
