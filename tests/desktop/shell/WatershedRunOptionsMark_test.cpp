// Tools > TROV Run Options of a watershed window: OK on the options as they came
// up marks nothing; a changed option marks the watershed, so that closing asks,
// and File > Save writes it into the watershed's run options.

#include <QCheckBox>
#include <QMessageBox>

#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/run/CRunShedOptions.h"
#include "desktop/shell/WatershedRoutesSupport.h"
#include "desktop/watershed/window/CWaterDoc.h"

using namespace watershed_routes;

namespace {

constexpr int kWinterOutput = 1129;

class WatershedRunOptionsMark : public WatershedRoutes {
protected:
    // The options dialog through the menu; the handler works it before OK.
    void runOptions(std::function<void(CRunShedOptions&)> work) {
        modals.then([work = std::move(work)](QWidget* w) {
            auto* dialog = qobject_cast<CRunShedOptions*>(w);
            ASSERT_TRUE(dialog);
            work(*dialog);
            dialog->accept();
        });
        const std::string why = menu({"&Tools", "TROV Run Options"})();
        EXPECT_EQ(why, "");
        EXPECT_TRUE(modals.idle());
    }
};

TEST_F(WatershedRunOptionsMark, OnlyAChangedOptionMarksTheWatershedAndSaveWritesIt) {
    const fs::path file = install / "data" / "projects" / "fernhall-creek.prw";
    const std::string before = testing_support::readText(file);
    ASSERT_TRUE(openWatershed("fernhall-creek.prw"));
    CWaterDoc& doc = *view->getDocument();

    runOptions([](CRunShedOptions&) {});
    EXPECT_FALSE(doc.isModified());

    runOptions([](CRunShedOptions& d) {
        auto* winter = d.findChild<QCheckBox*>(res::controlName(kWinterOutput));
        ASSERT_TRUE(winter);
        winter->click();
    });
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(testing_support::readText(file), before);

    const std::string why = menu({"&File", "&Save"})();
    EXPECT_EQ(why, "");
    EXPECT_FALSE(doc.isModified());
    const std::string saved = testing_support::readText(file);
    const std::string options = saved.substr(saved.rfind("RunOptions {"));
    EXPECT_EQ(options,
              "RunOptions {\n"
              "   SummaryFile = AutoName\n"
              "   SoilLossOutputType = 1\n"
              "   SoilLossOutputFile = AutoName\n"
              "   PlotFile = AutoName\n"
              "   FinalSummaryFile = AutoName\n"
              "   WinterFile = AutoName\n"
              "   SimulationYears = 10\n"
              "   CalcMethod = 1\n"
              "   LenWidthRatio = 0.000000\n"
              "   ChanOutputType = 0\n"
              "   ChanBaseCoef = 0\n"
              "   ChanTimeStep = 10\n"
              "   ChanErodFlag = 0\n"
              "}\n");
}

}  // namespace
