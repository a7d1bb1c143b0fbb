// The side panel's details and legend grids in the watershed window, made
// when first needed and filled from the map: the selected element, a result
// layer's classes and the units.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTableView>

#include "tests/desktop/watershed/WatershedViewTestSupport.h"
#include "tests/desktop/watershed/SidePanelTestSupport.h"
#include "desktop/common/CommandIds.h"
#include "desktop/map/drawing/MapLayerLegend1.h"
#include "desktop/watershed/drawing/ResultLayers.h"

namespace {

using namespace map_view_testing;
using side_panel_testing::cellColour;
using side_panel_testing::cellText;

class SidePanelGrids : public WatershedViewTest {
protected:
    static void switchOn(CWaterView* view, const QString& caption) {
        for (QCheckBox* box : view->getLayoutView()->findChildren<QCheckBox*>())
            if (box->text() == caption && !box->isChecked()) box->click();
    }
    static QTableView* grid(CWaterView* view, int id) {
        return view->getLayoutView()->findChild<QTableView*>(res::controlName(id));
    }
};

TEST_F(SidePanelGrids, SelectionLayerAndUnitsFillTheGridsMadeWhenFirstNeeded) {
    gConfiguration->setLegendUserClasses(0, true);
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    EXPECT_FALSE(grid(view, CLayoutView::DetailsGrid));
    EXPECT_FALSE(grid(view, CLayoutView::LegendGrid));

    giveResults(*view->getProject(), {"1 120 2500 300 1800", "2 40 900 100 600", "3 10 4200 0 3900"});
    switchOn(view, "Selected Component Details");
    view->setSelectedObject(view->findObjectByName("H1"));
    const QTableView* details = grid(view, CLayoutView::DetailsGrid);
    ASSERT_TRUE(details);
    EXPECT_FALSE(grid(view, CLayoutView::LegendGrid));
    EXPECT_EQ(cellText(*details, 0, 1), "Management");
    EXPECT_EQ(cellText(*details, 1, 1), "Area (ha)");
    EXPECT_EQ(cellText(*details, 3, 1), "Corn-soybean, chisel and disk, on the contour (m)");

    // The layer fills the legend before its pane is on; the pane shows it all.
    ASSERT_TRUE(command(view, cmd::SoilLoss));
    EXPECT_FALSE(grid(view, CLayoutView::LegendGrid));
    switchOn(view, "Legend");
    const QTableView* legend = grid(view, CLayoutView::LegendGrid);
    ASSERT_TRUE(legend && legend->isVisible());
    const MapLayerLegend1& classes = view->resultLegend(result_layers::SoilLoss);
    ASSERT_EQ(side_panel_testing::rowCount(*legend), classes.getClassCount() + 1);
    EXPECT_EQ(cellText(*legend, 0, 2), "Soil Loss (t/yr)");
    for (int row = 1; row <= classes.getClassCount(); ++row) {
        EXPECT_EQ(cellText(*legend, row, 2).toStdString(), classes.getClassLabel(row - 1)) << row;
        EXPECT_EQ(cellColour(*legend, row, 1), QColor(fromRef(classes.getClassColour(row - 1)))) << row;
    }
    look(view, "watershed-side-panel-grids");

    // English units: the selection's details and the layer's classes again.
    ASSERT_TRUE(command(view, cmd::OptionMetric));
    EXPECT_EQ(cellText(*details, 1, 1), "Area (A)");
    EXPECT_EQ(cellText(*details, 3, 1), "Corn-soybean, chisel and disk, on the contour (ft)");
    EXPECT_EQ(cellText(*legend, 0, 2), "Soil Loss (ton/yr)");

    // The management layer's rows: more at first, then those it listed.
    ASSERT_TRUE(command(view, cmd::ManagementLayer));
    const WatershedLegend& rows = view->getLayoutView()->legend();
    ASSERT_EQ(side_panel_testing::rowCount(*legend), rows.rowCount() + 1);
    EXPECT_EQ(cellText(*legend, 0, 2), "Managements");
    EXPECT_EQ(cellText(*legend, rows.rowCount(), 2).toStdString(), rows.row(rows.rowCount()).name);
}

}  // namespace
