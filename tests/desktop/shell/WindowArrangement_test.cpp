// Tile and Cascade on numbers: every window inside the visible part, none
// smaller than the least size, and apart where they fit side by side.

#include <gtest/gtest.h>

#include "desktop/shell/WindowArrangement.h"

namespace {

namespace wa = window_arrangement;

void expectInside(const std::vector<QRect>& places, QSize visible, QSize least, int count) {
    ASSERT_EQ(places.size(), static_cast<std::size_t>(count));
    const QRect area(QPoint(0, 0), visible);
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_TRUE(area.contains(places[i])) << i << ": " << places[i].x() << "," << places[i].y() << " "
                                              << places[i].width() << "x" << places[i].height();
        EXPECT_GE(places[i].width(), least.width()) << i;
        EXPECT_GE(places[i].height(), least.height()) << i;
    }
}

TEST(WindowArrangement, TiledWindowsStayInsideAndOverlapOnlyWhenTheyDoNotFit) {
    const QSize visible(1200, 850);
    const struct {
        int count;
        QSize least;
        bool apart;
    } cases[] = {
        {1, {300, 200}, true}, {3, {300, 200}, true}, {4, {300, 200}, true},
        {6, {600, 400}, false}, {7, {600, 400}, false}, {7, {300, 200}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const std::vector<QRect> places = wa::tiledPlaces(visible, c.count, c.least);
        expectInside(places, visible, c.least, c.count);
        for (std::size_t i = 0; i < places.size(); ++i)
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                EXPECT_NE(places[i].topLeft(), places[j].topLeft()) << i << " " << j;
                if (c.apart) {
                    EXPECT_FALSE(places[i].intersects(places[j])) << i << " " << j;
                }
            }
    }
    // Windows that fit share the whole visible part between them.
    int covered = 0;
    for (const QRect& r : wa::tiledPlaces(visible, 3, {300, 200})) covered += r.width() * r.height();
    EXPECT_EQ(covered, visible.width() * visible.height());
}

TEST(WindowArrangement, CascadedWindowsStepDownAndTheLastStillEndsInside) {
    const QSize visible(1200, 850);
    for (const int count : {1, 2, 6, 7, 40}) {
        SCOPED_TRACE(count);
        const std::vector<QRect> places = wa::cascadedPlaces(visible, count, {600, 400}, 25);
        expectInside(places, visible, {600, 400}, count);
        for (std::size_t i = 1; i < places.size(); ++i) {
            EXPECT_GE(places[i].y(), places[i - 1].y());
            EXPECT_LE(places[i].y() - places[i - 1].y(), 25);
        }
    }
    // With room, each title bar shows below the one before.
    const std::vector<QRect> seven = wa::cascadedPlaces(visible, 7, {600, 400}, 25);
    EXPECT_EQ(seven[6].topLeft(), QPoint(150, 150));
    // A least size larger than the visible part: the windows begin at its corner.
    for (const QRect& r : wa::cascadedPlaces({500, 300}, 3, {600, 400}, 25)) EXPECT_EQ(r.topLeft(), QPoint(0, 0));
}

}  // namespace
