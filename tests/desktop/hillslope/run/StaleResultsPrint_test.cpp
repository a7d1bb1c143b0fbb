// File > Print after a run and then an edit of the inputs: the results of the run
// belong to the old inputs, so the printout leaves them out and says why.

#include <gtest/gtest.h>

#include <cstdlib>

#include "desktop/common/CMultiSubCombo.h"
#include "tests/desktop/hillslope/HillslopeRunTestSupport.h"
#include "tests/desktop/plotting/PrintTestSupport.h"

namespace {

using namespace hillslope_run_testing;

class StaleResultsPrint : public HillslopeRunTest {
protected:
    QString printed(CHollinView* view, const char* name) {
        const fs::path pdf = dir.path() / name;
        chooser.answerOk(QString::fromStdString(pdf.string()));
        EXPECT_EQ(view->printProject(false), GPrintJob::Printed);
        if (const char* grab = std::getenv("TROV_GRAB_DIR"))
            print_testing::run("pdftoppm", {"-png", "-r", "60", "-singlefile", QString::fromStdString(pdf.string()),
                                            QString::fromStdString(std::string(grab) + "/" + name)});
        return print_testing::pdfPages(pdf).join(QString()).simplified();
    }

    testing_support::TempDir dir;
    print_testing::ScriptedPrintChooser chooser;
};

TEST_F(StaleResultsPrint, ResultsOfTheInputsBeforeAnEditAreLeftOut) {
    CHollinView* view = openSample("concave-three-soils");
    ASSERT_TRUE(view);
    run(view);
    ASSERT_TRUE(view->resultsValid());
    const QString loss = summaryValue(view, 3);
    ASSERT_FALSE(loss.trimmed().isEmpty());
    const QString note = "(left out: the inputs changed after the last run)";
    const QString fresh = printed(view, "fresh.pdf");
    EXPECT_TRUE(fresh.contains("Average Annual Soil Loss: " + loss.trimmed())) << fresh.toStdString();
    EXPECT_FALSE(fresh.contains(note));

    // Another slope is chosen in the side panel, as a user does.
    view->regionInfo();
    auto* slopes = control<CMultiSubCombo>(view, V::SlopeCombo);
    const int uniform = slopes->findText("uniform");
    ASSERT_GE(uniform, 0);
    slopes->setCurrentIndex(uniform);
    emit slopes->activated(uniform);
    ASSERT_TRUE(view->inputsChanged());

    const QString stale = printed(view, "stale.pdf");
    EXPECT_TRUE(stale.contains("Annual Averages: " + note)) << stale.toStdString();
    EXPECT_FALSE(stale.contains("Average Annual Soil Loss: " + loss.trimmed())) << stale.toStdString();
    EXPECT_TRUE(stale.contains("Average Annual Soil Loss: Average Annual Sediment Yield:")) << stale.toStdString();
}

}  // namespace
