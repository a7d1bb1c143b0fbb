// The timeline band on sample rotations: what it draws, the pointer's date and
// row, the buttons, and the session-wide Show Timeline choice.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>
#include <utility>
#include <vector>

#include "desktop/management/timeline/RotationTimeline.h"
#include "desktop/management/timeline/RotationTimelineArea.h"
#include "engine/inputs/Rotation.h"
#include "engine/inputs/RotationEvent.h"
#include "tests/desktop/management/ManagementTestSession.h"

namespace {

// Runs the real timeline band on sample rotations and checks it from outside. load reads a
// rotation into editor rows and keeps the rotation in the fixture; band then builds a shown widget
// from both, so load has to run first. Tests ask the drawing area for its current layout, and
// compare that with painted pixels, emitted signals and the window of months after button clicks.
// The choice to show the timeline is shared by all bands of the session, so a test that changes it
// must put it back.
class RotationTimelineWidgetTest : public management_testing::SessionTest {
protected:
    // The editor's rows of a sample rotation.
    std::vector<manEditOperation> load(const std::string& file) {
        // Replaces the rotation of an earlier load, so band always works with the last one loaded.
        rot_ = std::make_unique<rotation>(install_ + "/data/managements/" + file);
        // toEventArray fills slots that already exist and returns how many it used. The vector
        // therefore starts with 1000 entries and is then cut down to the real count.
        std::vector<manEditOperation> rows(1000);
        rows.resize(static_cast<std::size_t>(rot_->toEventArray(rows)));
        return rows;
    }
    // A band of a 740-pixel drawing area showing the rows.
    std::unique_ptr<RotationTimeline> band(const std::vector<manEditOperation>& rows) {
        auto b = std::make_unique<RotationTimeline>();
        // The fixed width makes pixel positions predictable: a bar that reaches the right edge
        // ends at 739.
        b->resize(740, b->sizeHint().height());
        b->setRows(*rot_, rows);
        b->show();
        return b;
    }
    // Sends the move straight to the drawing area without a real pointer. sendEvent returns after
    // the event is handled, so signals and the date box can be checked on the next line.
    static void move(RotationTimeline& b, QPoint at) {
        QMouseEvent event(QEvent::MouseMove, QPointF(at), b.area()->mapToGlobal(QPointF(at)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(b.area(), &event);
    }
    // Keeps the order of the bars, so a comparison with a list of rows checks order as well as
    // content.
    static std::vector<int> rowsOf(const std::vector<RotationTimelineLayout::Bar>& bars) {
        std::vector<int> rows;
        for (const auto& bar : bars) rows.push_back(bar.row);
        return rows;
    }
    static QPoint middle(const QRect& r) { return r.center(); }

    // Null until load has run; band dereferences it.
    std::unique_ptr<rotation> rot_;
};

// Grid rows of corn-soybean-contour.rot: 2-3 tillage, 4 start contouring, 5
// tillage and 6 corn planting on 5/5, 7-8 tillage, 9 corn harvest, 10 stop
// contouring; year 2: 11 tillage, 12 start contouring, 13 tillage and 14
// soybean planting, 15 harvest, 16 stop contouring.
TEST_F(RotationTimelineWidgetTest, CornSoybeanFirstHalfYear) {
    // The row numbers expected below hold only for these 16 rows, so the count is asserted before
    // anything else.
    const auto rows = load("corn-soybean-contour.rot");
    ASSERT_EQ(rows.size(), 16u);
    auto b = band(rows);
    ASSERT_EQ(b->area()->width(), 740);
    // A copy of the layout at this moment. After a move or zoom it has to be fetched again, as the
    // button test does.
    const RotationTimelineLayout layout = b->area()->currentLayout();

    // The corn cycle and the first contouring run past June: to the right edge.
    ASSERT_EQ(rowsOf(layout.cropCycles()), (std::vector<int>{6}));
    // Day 125 is May 5, the planting date: 31 + 28 + 31 + 30 = 120 days through April, plus 5.
    // Contouring starts on day 121, May 1.
    EXPECT_EQ(layout.cropCycles()[0].rect.left(), layout.xOf(125));
    EXPECT_EQ(layout.cropCycles()[0].rect.right(), 739);
    ASSERT_EQ(rowsOf(layout.contours()), (std::vector<int>{4}));
    EXPECT_EQ(layout.contours()[0].rect.left(), layout.xOf(121));

    // Pairs of kind and row show both that the right picture is used and that it leads back to its
    // grid row. Start contouring, row 4, has a bar but no icon, and the list ends with row 7
    // because later operations fall outside the half year.
    std::vector<std::pair<RotationTimelineIcon, int>> icons;
    for (const auto& icon : layout.icons()) icons.emplace_back(icon.kind, icon.row);
    const std::vector<std::pair<RotationTimelineIcon, int>> expected = {
        {RotationTimelineIcon::Tillage, 2}, {RotationTimelineIcon::Tillage, 3}, {RotationTimelineIcon::Tillage, 5},
        {RotationTimelineIcon::Planting, 6}, {RotationTimelineIcon::Tillage, 7}};
    EXPECT_EQ(icons, expected);

    // What is painted where.
    const QImage image = b->area()->grab().toImage();
    // Samples one pixel per element: green in the middle of the crop bar, blue in the contouring
    // bar, grey at a spot clear of both.
    EXPECT_EQ(image.pixelColor(middle(layout.cropCycles()[0].rect)), QColor(0, 175, 0));
    EXPECT_EQ(image.pixelColor(middle(layout.contours()[0].rect)), QColor(0, 0, 175));
    EXPECT_EQ(image.pixelColor(QPoint(300, 90)), QColor(192, 192, 192));
    // Red comes from the first month's tick, which stands at x 4 and not at 0.
    EXPECT_EQ(image.pixelColor(QPoint(4, 15)), QColor(Qt::red));

    grab(*b, "rotation-timeline-short");
}

TEST_F(RotationTimelineWidgetTest, PointerShowsTheDateAndSelectsTheRowUnderIt) {
    auto b = band(load("corn-soybean-contour.rot"));
    // Collects the row left and the row entered, with 0 standing for no row.
    std::vector<std::pair<int, int>> highlights;
    QObject::connect(b.get(), &RotationTimeline::highlightRow,
                     [&](int previous, int row) { highlights.emplace_back(previous, row); });
    QStringList dates;
    QObject::connect(b.get(), &RotationTimeline::hoveredDate, [&](const QString& text) { dates << text; });
    const RotationTimelineLayout layout = b->area()->currentLayout();

    // The x of 700 is late in the window, where the corn and contouring bars both run, so only the
    // height decides which one is hit: 25 for the crop cycle, 55 for contouring.
    const QPoint onCorn(700, 25);
    move(*b, onCorn);
    EXPECT_EQ(b->dateBox()->text(), RotationTimelineLayout::dateText(layout.dayAt(700)));
    // Checked after a single move, while the list still holds one date; the later moves are free
    // to add more.
    EXPECT_EQ(dates, QStringList{b->dateBox()->text()});
    const QPoint onContour(700, 55);
    move(*b, onContour);
    move(*b, middle(layout.icons()[0].rect));
    move(*b, QPoint(20, 90));  // off everything
    move(*b, QPoint(30, 90));  // still off: nothing to unselect
    // Five moves give four signals. The previous row of a pair is the new row of the pair before
    // it, the first icon belongs to row 2, and the second move over empty ground reports nothing.
    EXPECT_EQ(highlights, (std::vector<std::pair<int, int>>{{0, 6}, {6, 4}, {4, 2}, {2, 0}}));
    EXPECT_EQ(b->highlightedRow(), 0);

    // The first day on the band: January 1 of year 1.
    move(*b, QPoint(0, 90));
    EXPECT_EQ(b->dateText(), "1/1/1");
    EXPECT_EQ(b->area()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(RotationTimelineWidgetTest, ButtonsMoveAndZoomTheWindow) {
    auto b = band(load("corn-soybean-contour.rot"));
    // Asserted and not merely expected, since the clicks below dereference these pointers.
    for (const char* caption : {"<<", "<", "Zoom In", "Zoom Out", ">", ">>"}) ASSERT_TRUE(b->button(caption)) << caption;

    // Two steps double the window from 6 to 12 to 24 months, enough to bring in the crop and
    // contouring of year 2.
    b->button("Zoom Out")->click();
    b->button("Zoom Out")->click();
    EXPECT_EQ(b->window().monthsShown, 24);
    RotationTimelineLayout layout = b->area()->currentLayout();
    EXPECT_EQ(rowsOf(layout.cropCycles()), (std::vector<int>{6, 14}));
    EXPECT_EQ(rowsOf(layout.contours()), (std::vector<int>{4, 12}));
    // The third label marks the window's end.
    ASSERT_EQ(layout.labels().size(), 3u);
    EXPECT_EQ(layout.labels()[1].text, "Jan:2");

    b->button(">>")->click();
    b->button(">")->click();
    // Months count from 0, so firstMonth 1 after one year step and one month step is February, and
    // the first label reads Feb:2.
    EXPECT_EQ(b->window().firstYear, 2);
    EXPECT_EQ(b->window().firstMonth, 1);
    layout = b->area()->currentLayout();
    EXPECT_EQ(layout.labels()[0].text, "Feb:2");
    // The soybean cycle of year 2 only.
    EXPECT_EQ(rowsOf(layout.cropCycles()), (std::vector<int>{14}));

    // Undoes the year and the month step, then halves 24 months to 12, which is not the 6 the band
    // began with.
    b->button("<<")->click();
    b->button("<")->click();
    b->button("Zoom In")->click();
    EXPECT_EQ(b->window().firstYear, 1);
    EXPECT_EQ(b->window().firstMonth, 0);
    EXPECT_EQ(b->window().monthsShown, 12);
}

TEST_F(RotationTimelineWidgetTest, RangelandShowsTheCalendarOnly) {
    auto b = band(load("shortgrass-range-grazing.rot"));
    const RotationTimelineLayout layout = b->area()->currentLayout();
    EXPECT_EQ(layout.labels().size(), 6u);
    EXPECT_TRUE(layout.cropCycles().empty());
    EXPECT_TRUE(layout.icons().empty());
    EXPECT_TRUE(layout.contours().empty());
}

TEST_F(RotationTimelineWidgetTest, HiddenBandStaysHiddenForTheSessionAndGivesItsRoom) {
    QWidget dialog;
    // Another editor's band, made before its dialog is shown.
    QWidget otherDialog;
    // Its destructor runs even when a failed assertion leaves the test early, so later tests find
    // the timeline shown. It is declared after otherDialog and so is destroyed before it, while
    // the parent it uses still exists.
    struct Restore {
        QWidget& parent;
        ~Restore() { RotationTimeline(&parent).setTimelineShown(true); }
    } restore{otherDialog};
    auto* layout = new QVBoxLayout(&dialog);
    auto* b = new RotationTimeline(&dialog);
    auto* grid = new QTableWidget(5, 6, &dialog);
    layout->addWidget(b);
    layout->addWidget(grid);
    dialog.resize(700, 500);
    dialog.show();
    const int gridTop = grid->y();

    b->setTimelineShown(false);
    // Redoes the layout at once. Without it the grid could still report its old position, since Qt
    // otherwise waits for the event loop.
    layout->activate();
    EXPECT_FALSE(RotationTimeline::timelineShown());
    EXPECT_LT(grid->y(), gridTop);
    // otherDialog is never shown on purpose: Qt counts a child of an unshown parent as hidden only
    // if it was hidden explicitly, so isHidden tells what the new band itself decided.
    EXPECT_TRUE(RotationTimeline(&otherDialog).isHidden());

    b->setTimelineShown(true);
    layout->activate();
    EXPECT_EQ(grid->y(), gridTop);
    EXPECT_FALSE(RotationTimeline(&otherDialog).isHidden());
}

TEST_F(RotationTimelineWidgetTest, LongRotationOverEightYears) {
    // Corn-soybean four times over: eight years.
    const auto once = load("corn-soybean-contour.rot");
    // Row 1 is taken once and the other 15 rows four times, which makes 61 rows.
    std::vector<manEditOperation> rows{once.front()};
    for (int repeat = 0; repeat < 4; ++repeat)
        for (std::size_t i = 1; i < once.size(); ++i) {
            manEditOperation row = once[i];
            // Moves a copy by two years per round, so the last round turns years 1 and 2 into 7
            // and 8.
            row.year += 2 * repeat;
            rows.push_back(row);
        }
    auto b = band(rows);
    // 6 months double to 12, 24, 48 and 96, exactly the eight years of the rows.
    for (int i = 0; i < 4; ++i) b->button("Zoom Out")->click();
    EXPECT_EQ(b->window().monthsShown, 96);
    const RotationTimelineLayout layout = b->area()->currentLayout();
    // Two crops and two contourings per round, times four.
    EXPECT_EQ(layout.cropCycles().size(), 8u);
    EXPECT_EQ(layout.contours().size(), 8u);
    // The last label marks the window's end, the January after year 8.
    EXPECT_EQ(layout.labels().back().text, "Jan:9");
    grab(*b, "rotation-timeline-long");
}

}  // namespace
