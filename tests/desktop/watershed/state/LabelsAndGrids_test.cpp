// What the watershed map labels and which grid it draws, on the state alone:
// one label option at a time with the kind the map objects read, one grid
// spacing at a time with its switch, and the grid lines' positions.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "desktop/watershed/state/Decorations.h"
#include "desktop/watershed/state/LabelsAndGrids.h"

namespace {

using map_view::GridOptions;
using map_view::LabelOptions;

TEST(LabelsAndGrids, OneLabelOptionAtATime) {
    LabelOptions labels;
    EXPECT_EQ(labels.labelKind, map_view::NameLabel) << "names at the start";
    struct Step {
        const char* what;
        std::function<void(LabelOptions&)> toggle;
        int kind;
    };
    const Step steps[] = {
        {"ids on", [](LabelOptions& l) { l.toggleIds(); }, map_view::IdLabel},
        {"ids off", [](LabelOptions& l) { l.toggleIds(); }, map_view::NoLabel},
        {"areas on", [](LabelOptions& l) { l.toggleAreas(); }, map_view::AreaLabel},
        {"names over areas", [](LabelOptions& l) { l.toggleNames(); }, map_view::NameLabel},
        {"a result layer", [](LabelOptions& l) { l.showResults(); }, map_view::LegendDataLabel},
        {"its data off", [](LabelOptions& l) { l.toggleLegendData(); }, map_view::NoLabel},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.toggle(labels);
        EXPECT_EQ(labels.labelKind, s.kind);
        // Each option is on exactly while the kind is its own.
        EXPECT_EQ(labels.showNames(), s.kind == map_view::NameLabel);
        EXPECT_EQ(labels.showIds(), s.kind == map_view::IdLabel);
        EXPECT_EQ(labels.showAreas(), s.kind == map_view::AreaLabel);
        EXPECT_EQ(labels.showLegendData(), s.kind == map_view::LegendDataLabel);
    }
}

TEST(LabelsAndGrids, OneGridSpacingAtATimeAndTheSameAgainTakesItAway) {
    GridOptions grid;
    EXPECT_FALSE(grid.shown || grid.anyChosen());
    EXPECT_FLOAT_EQ(grid.toggle(GridOptions::OneMetre), 1);
    EXPECT_TRUE(grid.shown);
    EXPECT_FLOAT_EQ(grid.toggle(GridOptions::TenMetres), 10);
    EXPECT_FALSE(grid.chosen[GridOptions::OneMetre]);
    EXPECT_TRUE(grid.chosen[GridOptions::TenMetres]);
    EXPECT_TRUE(grid.shown);
    grid.toggle(GridOptions::TenMetres);
    EXPECT_FALSE(grid.anyChosen());
    EXPECT_FALSE(grid.shown);
    EXPECT_FLOAT_EQ(grid.toggle(GridOptions::TwentyFiveMetres), 25);
    grid.remove();
    EXPECT_FALSE(grid.anyChosen());
    EXPECT_FALSE(grid.shown);
}

TEST(LabelsAndGrids, GridLinesFallEverySpacingFromTheOriginBelow3000) {
    EXPECT_EQ(map_decorations::gridPositions(5, 0, 21), (std::vector<int>{0, 5, 10, 15, 20}));
    // Float steps, each line truncated, none from 3000 on.
    EXPECT_EQ(map_decorations::gridPositions(2.5f, 2990, 3100), (std::vector<int>{2990, 2992, 2995, 2997}));
    EXPECT_TRUE(map_decorations::gridPositions(0, 0, 100).empty());
}

}  // namespace
