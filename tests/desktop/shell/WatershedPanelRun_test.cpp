// A run started from the side panel's Run button: the toolbar's result-layer
// buttons come up as soon as the run has results, without a menu opened first.

#include <QPushButton>

#include "desktop/common/ResourceIds.h"
#include "desktop/watershed/drawing/ResultLayers.h"
#include "desktop/watershed/panel/CLayoutView.h"
#include "desktop/watershed/runs/CShedOutput.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "tests/desktop/shell/WatershedRoutesSupport.h"

using namespace watershed_routes;

namespace {

class WatershedPanelRun : public WatershedRoutes {
protected:
    void SetUp() override {
        WatershedRoutes::SetUp();
        ASSERT_TRUE(openWatershed("fernhall-creek.prw"));
        view->getProject()->runOptions().simulationYears = 2;
    }
    // The button of the watershed toolbar with the tip, as it stands now (no refresh asked for).
    QAbstractButton* toolButton(const QString& tip) const {
        auto* bar = frame->findChild<QToolBar*>(QStringLiteral("watershedToolBar"));
        if (!bar) return nullptr;
        for (QAction* a : bar->actions())
            if (a->toolTip() == tip) return qobject_cast<QAbstractButton*>(bar->widgetForAction(a));
        return nullptr;
    }
};

}  // namespace

TEST_F(WatershedPanelRun, TheResultLayerButtonsComeUpAfterARunFromTheSidePanel) {
    frame->updateCommandStates();
    const QStringList results{"Soil Loss", "Sediment", "Runoff", "Erosion Output Layer"};
    for (const QString& tip : results) {
        QAbstractButton* b = toolButton(tip);
        ASSERT_TRUE(b) << tip.toStdString();
        EXPECT_FALSE(b->isEnabled()) << tip.toStdString() << ": before any run";
    }
    auto* run = view->getLayoutView()->findChild<QPushButton*>(res::controlName(CLayoutView::RunButton));
    ASSERT_TRUE(run);
    shell_fixture::click(run);
    ASSERT_TRUE(view->summaryWindow());
    for (const QString& tip : results) EXPECT_TRUE(toolButton(tip)->isEnabled()) << tip.toStdString();
    toolButton("Runoff")->click();
    EXPECT_TRUE(view->isResultLayerOn(result_layers::Runoff));
}
