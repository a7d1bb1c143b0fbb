// The command table: a command runs only from its own route, with the target
// it was given, and a row without a check mark or a state answers as the menus
// expect (no mark, always enabled).

#include <gtest/gtest.h>

#include "desktop/watershed/state/WatershedCommandTable.h"

namespace {

using Route = WatershedCommandTable::Route;

}  // namespace

TEST(WatershedCommandTable, ACommandRunsFromItsOwnRouteOnlyWithItsTarget) {
    WatershedCommandTable table;
    QPoint seen;
    int runs = 0;
    table.add(Route::Element, 7, {[&](const WatershedCommandTable::Target& t) {
                                      seen = t.cursorMapPoint;
                                      ++runs;
                                  },
                                  {},
                                  {}});
    EXPECT_FALSE(table.run(Route::Routed, 7));
    EXPECT_FALSE(table.run(Route::Own, 7));
    EXPECT_FALSE(table.run(Route::Element, 8));
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(table.run(Route::Element, 7, {nullptr, QPoint(3, 4)}));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seen, QPoint(3, 4));
    EXPECT_EQ(table.enabled(Route::Own, 7), std::nullopt);
}

TEST(WatershedCommandTable, MarksAndStatesComeFromTheRowOrItsDefaults) {
    WatershedCommandTable table;
    bool on = false;
    table.add(Route::Routed, 1, {[](const WatershedCommandTable::Target&) {}, {}, {}});
    table.add(Route::Routed, 2, {[](const WatershedCommandTable::Target&) {}, [&] { return on; }, [&] { return on; }});
    EXPECT_EQ(table.checked(Route::Routed, 1), std::nullopt);
    EXPECT_EQ(table.enabled(Route::Routed, 1), std::optional<bool>(true));
    EXPECT_EQ(table.checked(Route::Routed, 2), std::optional<bool>(false));
    EXPECT_EQ(table.enabled(Route::Routed, 2), std::optional<bool>(false));
    on = true;
    EXPECT_EQ(table.checked(Route::Routed, 2), std::optional<bool>(true));
    EXPECT_EQ(table.enabled(Route::Routed, 2), std::optional<bool>(true));
    EXPECT_EQ(table.checked(Route::Routed, 3), std::nullopt);
}
