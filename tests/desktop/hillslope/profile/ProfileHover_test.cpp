/*
 * Checks the text label that follows the mouse over a painted hillslope profile, and the texts it
 * shows. The label tests draw through a painter and compare pixels, since a label has to put back
 * what it covered when it moves or is erased. The text tests paint a sample project first, because
 * the texts are worked out from the pixel range and soil loss that painting leaves in the result.
 */
#include <gtest/gtest.h>

#include <QPixmap>

#include "tests/desktop/hillslope/ProfileTestSupport.h"
#include "desktop/hillslope/profile/ProfileHoverLabel.h"
#include "desktop/hillslope/profile/ProfileHoverTexts.h"
#include "desktop/hillslope/profile/ProfileTools.h"

namespace {

using namespace profile_testing;
using profile_tools::kYellow;

QImage pattern() {
    // A pixel's colour depends on its column and its row, so a patch put back even one pixel off
    // its place makes the comparison with the original fail.
    QImage image(700, 100, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y * 2, (x + y) % 256));
    return image;
}

class ProfileHoverLabelTest : public desktop_testing::QtTest {};

TEST_F(ProfileHoverLabelTest, ShowingAndErasingLeaveThePictureAsItWas) {
    const QImage original = pattern();
    QImage screen = original;
    QPainter painter(&screen);
    ProfileHoverLabel label;
    label.showHoverText(painter, 10, 20, "Station", Qt::black, QColor(kYellow));
    EXPECT_TRUE(label.isShown());
    EXPECT_EQ(label.rect(), ProfileHoverLabel::rectFor(10, 20, "Station"));
    EXPECT_EQ(label.rect().topLeft(), QPoint(10, 20));
    EXPECT_EQ(screen.pixel(label.rect().topLeft() + QPoint(1, 1)), kYellow);

    // A new text first puts back what the old one covered.
    label.showHoverText(painter, 200, 50, "+1.0 kg/m**2 at 30.2 m", Qt::black, QColor(kYellow));
    EXPECT_EQ(screen.pixel(11, 21), original.pixel(11, 21));
    EXPECT_EQ(screen.pixel(201, 51), kYellow);
    label.eraseHoverText(painter);
    EXPECT_FALSE(label.isShown());
    EXPECT_EQ(screen, original);

    // A label wider than the kept 400 pixels is cut there, so erasing still restores all.
    const QString wide(120, QChar('W'));
    ASSERT_GT(ProfileHoverLabel::rectFor(0, 0, wide).width(), ProfileHoverLabel::kSaveWidth);
    label.showHoverText(painter, 5, 5, wide, Qt::black, QColor(kYellow));
    // With the label at x 5, column 5 + 399 = 404 is the last of the 400 kept ones, while column
    // 406 lies outside and must stay unpainted.
    EXPECT_EQ(screen.pixel(5 + 399, 6), kYellow);
    EXPECT_EQ(screen.pixel(5 + 401, 6), original.pixel(5 + 401, 6));
    label.eraseHoverText(painter);
    EXPECT_EQ(screen, original);

    // An empty text only takes the old label away.
    label.showHoverText(painter, 10, 20, "Station", Qt::black, QColor(kYellow));
    label.showHoverText(painter, 10, 20, QString(), Qt::black, QColor(kYellow));
    EXPECT_FALSE(label.isShown());
    EXPECT_EQ(screen, original);
}

TEST_F(ProfileHoverLabelTest, AfterARepaintTheLabelComesBackBlackOnYellowOverTheNewPicture) {
    QImage screen = pattern();
    QPainter painter(&screen);
    ProfileHoverLabel label;
    label.showHoverText(painter, 10, 20, "Station", Qt::white, Qt::red);
    screen.fill(Qt::darkGreen);  // the repaint
    // The pixels saved before the fill are out of date, so the label has to save the green ones
    // now; otherwise erasing would bring back a piece of the old pattern.
    label.showAgain(painter);
    EXPECT_EQ(screen.pixel(11, 21), kYellow);
    label.eraseHoverText(painter);
    EXPECT_EQ(screen.pixel(11, 21), QColor(Qt::darkGreen).rgb());
}

TEST_F(ProfileHoverLabelTest, OnADeviceThatCannotBeReadTheLabelIsOnlyDrawn) {
    QPixmap pixmap(100, 50);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    ProfileHoverLabel label;
    label.showHoverText(painter, 1, 1, "Station", Qt::black, QColor(kYellow));
    label.eraseHoverText(painter);
    painter.end();
    EXPECT_FALSE(label.isShown());
    EXPECT_EQ(pixmap.toImage().pixel(2, 2), kYellow);
}

class ProfileHoverTexts : public ProfileSampleTest {
protected:
    void SetUp() override {
        ProfileSampleTest::SetUp();
        p = open("concave-three-soils.prj");
        // Written before painting, so that the result holds these points: loss down to 60 m,
        // deposition from there on.
        writePlot(*p, 200, [](float d) { return d < 60 ? 1.0f : -0.5f; });
        state = stateFor(*p);
        state.erosion = state.resultsShown = true;
        paint(state, result);
    }
    std::unique_ptr<project> p;
    ProfileViewState state;
    ProfileResult result;
};

TEST_F(ProfileHoverTexts, SoilLossUnderTheMouseInBothUnits) {
    // x 220 lies 30 m down the 120 m drawn over 600 pixels, x 520 at 90 m.
    ASSERT_EQ(result.topX, 70);
    ASSERT_EQ(result.footX, 670);
    struct Case {
        int x;
        bool metric;
        const char* text;
    };
    // The distance shown is that of a plot point near the mouse: 200 points spread evenly over 120
    // m lie about 0.603 m apart, so 30 m is closest to step 50 at 30.15 m, shown as 30.2. Feet
    // come from the unrounded value: 30.15 * 3.2808 = 98.9, where 30.2 would give 99.1.
    const Case cases[] = {
        {220, true, "+1.0 kg/m**2 at 30.2 m"},
        {220, false, "+4.5 ton/A at 98.9 ft"},
        {520, true, "-0.5 kg/m**2 at 89.8 m"},
        {520, false, "-2.2 ton/A at 294.8 ft"},
        {0, true, "+1.0 kg/m**2 at 0.0 m"},      // left of the top
        {900, true, "-0.5 kg/m**2 at 120.0 m"},  // beyond the foot
    };
    for (const Case& c : cases) {
        const auto text = soilLossHoverText(result, {c.x, 200}, c.metric);
        ASSERT_TRUE(text) << c.x;
        EXPECT_EQ(text->text.toStdString(), c.text);
        EXPECT_EQ(text->at, QPoint(c.x - 50, 160));
    }
    EXPECT_FALSE(soilLossHoverText(ProfileResult{}, {220, 200}, true));
}

TEST_F(ProfileHoverTexts, OverTheSlopeTheLossOrTheProfilesName) {
    EXPECT_EQ(slopeHoverText(state, result, {220, 200}).text, "+1.0 kg/m**2 at 30.2 m");
    state.erosion = false;
    const ProfileHoverText name = slopeHoverText(state, result, {220, 200});
    EXPECT_EQ(name.text, "concave");
    EXPECT_EQ(name.at, QPoint(220, 160));
    state.proj = nullptr;
    EXPECT_EQ(slopeHoverText(state, result, {220, 200}).text, "?");
}

TEST_F(ProfileHoverTexts, ADraggedBreakShowsItsPositionOrItsBound) {
    const ProfileBreakHandle handle{true, 0, 30, 80};
    struct Case {
        int x;
        bool metric;
        const char* text;
        QPoint offset;
    };
    // At 0.2 m a pixel from x 70, x 370 is 60 m and lies between the bounds 30 and 80. x 200 is 26
    // m and x 500 is 86 m, so the bound they pass is shown instead, in a longer text that starts
    // further left.
    const Case cases[] = {
        {370, true, "60.0", {-10, -20}},
        {370, false, "196.9", {-10, -20}},
        {200, true, "Must be > 30.0", {-30, -20}},
        {200, false, "Must be > 98.4", {-30, -20}},
        {500, true, "Must be < 80.0", {-30, -20}},
        {500, false, "Must be < 262.5", {-30, -20}},
    };
    for (const Case& c : cases) {
        const ProfileHoverText text = breakDragHoverText(result, handle, {c.x, 100}, c.metric);
        EXPECT_EQ(text.text.toStdString(), c.text);
        EXPECT_EQ(text.at, QPoint(c.x, 100) + c.offset);
    }
}

TEST_F(ProfileHoverTexts, TheDrawingShowsALabelAgainAfterARepaint) {
    QImage screen = paint(state, result);
    {
        QPainter painter(&screen);
        result.hover.showHoverText(painter, 300, 200, "Harrowfield silt loam", Qt::black, QColor(kYellow));
    }
    // The new picture gets the label because the same result, which holds it, is painted again.
    const QImage repainted = paint(state, result);
    EXPECT_EQ(repainted.pixel(301, 201), kYellow);
    EXPECT_EQ(result.hover.text(), "Harrowfield silt loam");
}

}  // namespace
