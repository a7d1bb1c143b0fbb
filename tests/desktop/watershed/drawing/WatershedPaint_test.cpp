// The watershed map's paint: what a full paint draws besides the elements,
// the back buffer that a redraw hint or a change of the feedback reuses, and
// the feedback drawings of the mouse code.

#include <gtest/gtest.h>

#include "tests/desktop/watershed/WatershedViewTestSupport.h"
#include "desktop/watershed/state/Decorations.h"
#include "desktop/watershed/editing/MouseFeedback.h"
#include "engine/inputs/Climate.h"

namespace {

using namespace map_view_testing;

class WatershedPaint : public WatershedViewTest {
protected:
    static QImage paintCanvas(CWaterView* view) { return paint(view, QRect(0, 0, 700, 500), true); }
    static constexpr QRgb kYellow = 0xFFFF00u;
};

TEST_F(WatershedPaint, CompassNeedleAndItsLetterFollowTheDirection) {
    using namespace map_decorations;
    struct Case {
        float degrees;
        QPoint end;
    };
    for (const Case& c : {Case{0, {40, 10}}, Case{90, {70, 40}}, Case{180, {40, 70}}, Case{270, {10, 40}},
                          Case{45, {61, 19}}})
        EXPECT_EQ(compassNeedleEnd(c.degrees), c.end) << c.degrees;
    const QSize n(8, 12);
    EXPECT_EQ(compassLabelBox(0, n), QRect(36, -2, 8, 12));   // above
    EXPECT_EQ(compassLabelBox(90, n), QRect(70, 34, 8, 12));  // right
    EXPECT_EQ(compassLabelBox(180, n), QRect(36, 70, 8, 12)); // below
    EXPECT_EQ(compassLabelBox(270, n), QRect(2, 34, 8, 12));  // left
    EXPECT_EQ(compassLabelBox(45, n), QRect(61, 7, 8, 12));   // above right
}

TEST_F(WatershedPaint, AFullPaintShowsCompassClimateAndTheFramesTitle) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    const QImage image = paint(view);
    EXPECT_EQ(rgb(image, {40, 20}), kYellow);                   // the needle, pointing up
    EXPECT_EQ(rgb(image, {20, 40}), qRgb(192, 192, 192) & 0xFFFFFFu);  // the disc
    // The climate marker above the middle of what is shown.
    const QImage icon = map_decorations::climateIcon().toImage();
    EXPECT_EQ(rgb(image, {350 + 10, 30 + 10}), icon.pixel(10, 10) & 0xFFFFFFu);
    const std::string station = view->getProject()->getClimate()->getStation();
    EXPECT_EQ(frameOf(view)->windowTitle().toStdString(), "fernhall-creek - " + station);
}

TEST_F(WatershedPaint, TheBackBufferIsRedrawnAsTheHintSaysAndKeptUnderTheFeedback) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    EXPECT_EQ(rgb(paintCanvas(view), {40, 20}), kYellow);
    EXPECT_EQ(view->redrawHint(), 3);
    // The project turned without the view knowing: a selection redraw leaves the compass as it was.
    view->getProject()->setOrientation(90);
    view->requestRedraw(CWaterView::RedrawSelected);
    EXPECT_EQ(rgb(paintCanvas(view), {40, 20}), kYellow);
    EXPECT_EQ(view->redrawHint(), 3);

    // The hover label over the buffer, and the buffer again once it goes.
    view->drawHoverLabel({200, 450}, QStringLiteral("H1's(10, 10)"));
    const QRect box = view->feedback().hoverRect();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(box, MouseFeedback::hoverBox({200, 450}, QStringLiteral("H1's(10, 10)")));
    const QImage labelled = paintCanvas(view);
    EXPECT_EQ(rgb(labelled, box.topLeft() + QPoint(1, 1)), kYellow);
    EXPECT_EQ(rgb(labelled, {40, 20}), kYellow);  // the buffer, not a new paint
    const QRgb under = rgb(paint(view), box.topLeft() + QPoint(1, 1));
    view->drawHoverLabel({}, QString());
    view->repaintMap();
    const QImage again = paintCanvas(view);
    EXPECT_EQ(rgb(again, box.topLeft() + QPoint(1, 1)), under);
    // A full redraw shows the turned compass.
    EXPECT_EQ(rgb(again, {60, 40}), kYellow);
    EXPECT_NE(rgb(again, {40, 20}), kYellow);
}

TEST_F(WatershedPaint, FeedbackOutlinesAndRubberBands) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    view->setBackgroundColour(0xFFFFFF);
    QImage image = paintCanvas(view);
    const QRgb white = 0xFFFFFFu;

    view->drawFeedbackRect(QRect(QPoint(600, 400), QPoint(640, 440)));
    image = paintCanvas(view);
    EXPECT_EQ(rgb(image, {620, 400}), 0xFF0000u);
    EXPECT_EQ(rgb(image, {640, 420}), 0xFF0000u);
    EXPECT_EQ(rgb(image, {620, 420}), white);
    // Another rectangle takes its place; none takes it away.
    view->setFeedbackPen(QColor(0, 255, 0));
    view->drawFeedbackRect(QRect(QPoint(500, 400), QPoint(540, 440)));
    image = paintCanvas(view);
    EXPECT_EQ(rgb(image, {620, 400}), white);
    EXPECT_EQ(rgb(image, {520, 400}), 0x00FF00u);
    view->drawFeedbackRect(std::nullopt);
    EXPECT_EQ(rgb(paintCanvas(view), {520, 400}), white);

    view->drawFeedbackOutline5(std::array<QPoint, 5>{QPoint(600, 300), QPoint(650, 300), QPoint(650, 350),
                                                     QPoint(600, 350), QPoint(600, 300)});
    EXPECT_EQ(view->feedback().outlineCount(), 5);
    EXPECT_EQ(rgb(paintCanvas(view), {625, 350}), 0x00FF00u);
    view->drawFeedbackOutline4(std::nullopt);
    EXPECT_FALSE(view->feedback().outline());

    // Inverting bands: drawn twice, a band goes.
    view->drawChannelRubberBand({600, 480}, {680, 480});
    EXPECT_EQ(rgb(paintCanvas(view), {640, 480}), 0u);
    view->drawChannelRubberBand({600, 480}, {680, 480});
    EXPECT_FALSE(view->feedback().hasBand());
    EXPECT_EQ(rgb(paintCanvas(view), {640, 480}), white);
    // The impoundment's triangle: apex at the start, the base across the far end.
    EXPECT_EQ(MouseFeedback::impoundmentTriangle({100, 100}, {140, 100}),
              QPolygon({QPoint(100, 100), QPoint(140, 120), QPoint(140, 80)}));
    EXPECT_EQ(MouseFeedback::impoundmentTriangle({100, 100}, {100, 60}),
              QPolygon({QPoint(100, 100), QPoint(120, 60), QPoint(80, 60)}));
    view->drawImpoundmentRubberBand({600, 450}, {640, 450});
    EXPECT_EQ(rgb(paintCanvas(view), {640, 460}), 0u);
}

}  // namespace
