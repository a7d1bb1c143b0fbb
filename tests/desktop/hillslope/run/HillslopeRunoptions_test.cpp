// The run options dialogs of a hillslope project and of a watershed: what they
// show, the limits of their numbers and what OK writes.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <string>

#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/run/CRslpdlg.h"
#include "desktop/hillslope/run/CRunShedOptions.h"
#include "desktop/hillslope/fields/UpDownSpin.h"
#include "engine/config/session/Session.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "tests/desktop/common/RecordingAppServices.h"
#include "tests/desktop/hillslope/ProfileTestSupport.h"

namespace {

// Finds a child widget by the name its resource id maps to, whatever its depth in the dialog. A
// miss is reported with EXPECT because ASSERT can't be used in a function that returns a value.
// The template type must match the widget's class or a base of it; QWidget therefore fits any
// control when only its state matters.
template <class W>
W* control(QWidget& dlg, int id) {
    W* w = dlg.findChild<W*>(res::controlName(id));
    EXPECT_TRUE(w) << id;
    return w;
}

QCheckBox* box(QWidget& dlg, int id) { return control<QCheckBox>(dlg, id); }

// Set HILLSLOPE_PNG_DIR to look at the dialogs.
void look(QWidget& w, const char* name) {
    if (const char* dir = std::getenv("HILLSLOPE_PNG_DIR"))
        w.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

// GoogleTest builds a new fixture for each test, so the help topics recorded in services start
// empty every time.
class RunOptionsTest : public profile_testing::ProfileSampleTest {
protected:
    desktop_testing::RecordingAppServices services;
};

// Check boxes that a single storm project shows unticked and greyed. The list is compared with the
// dialog only; what the project itself wants may differ.
constexpr int kContinuousOnly[] = {1061, 1062, 1063, 1064, 1066, 1071, 1437};

TEST_F(RunOptionsTest, SingleStormKeepsTheContinuousOptionsOfTheProject) {
    auto p = open("single-storm.prj");
    const int years = p->simulationYears(), option = p->soilLossOutputType();
    // These three must be on beforehand, or the check after OK could not tell options that were
    // kept from options that were never set.
    ASSERT_TRUE(p->wants(ProjectOutput::Graph) && p->wants(ProjectOutput::Crop) && p->wants(ProjectOutput::Yield));
    CRslpdlg dlg(*p);
    dlg.show();
    look(dlg, "run-options-single-storm");
    EXPECT_EQ(dlg.windowTitle(), "TROV Run Options: Single Storm");
    EXPECT_EQ(control<QLabel>(dlg, CRslpdlg::SingleStormNote)->text(),
              "Some options are not available for Single Storm simulations.");
    // The boxes appear unticked although the project wants some of these outputs. OK must
    // therefore not write a greyed box back as "not wanted".
    for (int id : kContinuousOnly) {
        EXPECT_FALSE(box(dlg, id)->isChecked()) << id;
        EXPECT_FALSE(box(dlg, id)->isEnabled()) << id;
    }
    for (int id : {CRslpdlg::MainOutputList, CRslpdlg::YearsEdit, CRslpdlg::SpinControl})
        EXPECT_FALSE(control<QWidget>(dlg, id)->isEnabled()) << id;
    // The 1 is for display only: the project's own number of years has to be the same after OK.
    EXPECT_EQ(control<QLineEdit>(dlg, CRslpdlg::YearsEdit)->text(), "1");
    // One option that is available here is changed, so that OK has something to write while the
    // greyed ones stay as they were.
    box(dlg, 1070)->click();  // Winter output
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(dlg.optionsChanged());
    EXPECT_TRUE(p->wants(ProjectOutput::Winter));
    EXPECT_TRUE(p->wants(ProjectOutput::Graph) && p->wants(ProjectOutput::Crop) && p->wants(ProjectOutput::Yield));
    EXPECT_EQ(p->simulationYears(), years);
    EXPECT_EQ(p->soilLossOutputType(), option);
}

TEST_F(RunOptionsTest, ContinuousProjectTakesEveryValue) {
    auto p = open("uniform-corn-soybean.prj");
    // Both outputs start off, so finding them on after the second dialog proves that the clicks
    // turned them on.
    p->setWanted(ProjectOutput::Element, false);
    p->setWanted(ProjectOutput::Graph, false);
    {
        // OK on what was loaded changes nothing.
        CRslpdlg dlg(*p);
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), "TROV Run Options");
        EXPECT_FALSE(control<QLabel>(dlg, CRslpdlg::SingleStormNote)->isVisible());
        dlg.accept();
        EXPECT_FALSE(dlg.optionsChanged());
    }
    CRslpdlg dlg(*p);
    dlg.show();
    look(dlg, "run-options");
    EXPECT_EQ(control<QComboBox>(dlg, CRslpdlg::MainOutputList)->count(), 5);
    box(dlg, 1437)->click();  // Return Period Summary alone turns the element output on
    box(dlg, 1066)->click();
    // The list counts from 0 and the stored type from 1 in this dialog: index 4, the last of the
    // five entries, is written as type 5.
    control<QComboBox>(dlg, CRslpdlg::MainOutputList)->setCurrentIndex(4);
    control<QLineEdit>(dlg, CRslpdlg::YearsEdit)->setText("5000");
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(dlg.optionsChanged());
    EXPECT_TRUE(p->wants(ProjectOutput::Element));
    EXPECT_TRUE(p->wantsGraphOutput());
    EXPECT_EQ(p->simulationYears(), 5000);
    EXPECT_EQ(p->soilLossOutputType(), 5);

    // Unticking the OFE summary while the return periods stay ticked keeps the element output.
    CRslpdlg again(*p);
    again.show();
    // Box 1068 was not clicked in the dialog before. It comes up ticked because the return periods
    // turned the element output on in the project, and the new dialog loads that.
    EXPECT_TRUE(box(again, 1068)->isChecked() && box(again, 1437)->isChecked());
    box(again, 1068)->click();
    again.accept();
    EXPECT_TRUE(p->wants(ProjectOutput::Element));

    CRslpdlg help(*p);
    help.show();
    // sendEvent delivers the key straight to the dialog, whichever control has the focus, and
    // returns after it was handled, so the topic can be read on the next line.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(&help, &f1);
    EXPECT_EQ(services.helpTopics, (std::vector<int>{res::dialogHelpTopic(133)}));
}

// Text put in with setText isn't held back by a validator, so out-of-range and non-numeric text
// reaches OK, where the limit is applied. The cases sit on both sides of the range: 1 and 10000
// pass, 0 and 10001 don't. A refused number leaves the dialog unaccepted and the project's years
// as they were.
TEST_F(RunOptionsTest, HillslopeYearsAreLimitedWhenTaken) {
    struct Case {
        const char* typed;
        bool accepted;
    };
    for (const Case& c : {Case{"1", true}, Case{"10000", true}, Case{"0", false}, Case{"10001", false},
                          Case{"ten", false}}) {
        SCOPED_TRACE(c.typed);
        // The reporter serves all the cases; without clearing it, the count of one message would
        // include those of earlier refusals.
        reporter.clear();
        auto p = open("uniform-corn-soybean.prj");
        const int before = p->simulationYears();
        CRslpdlg dlg(*p);
        dlg.show();
        control<QLineEdit>(dlg, CRslpdlg::YearsEdit)->setText(c.typed);
        dlg.accept();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted);
        // stoi runs for accepted cases only, so "ten" doesn't reach it and throw.
        EXPECT_EQ(p->simulationYears(), c.accepted ? std::stoi(c.typed) : before);
        // This has to be an ASSERT, since the first entry is read below and would not exist in an
        // empty list.
        ASSERT_EQ(reporter.entries().size(), c.accepted ? 0u : 1u);
        if (!c.accepted) {
            EXPECT_EQ(reporter.entries()[0].caption, "TROV Run Options");
            EXPECT_EQ(reporter.entries()[0].text, std::string(c.typed) == "ten"
                                                      ? "Simulation years: Please enter an integer."
                                                      : "Simulation years: Please enter an integer between 1 and 10000.");
        }
    }
}

// The arrows have a narrower range than typing, 1 to 1000. From 999 two steps up end at 1000. A
// typed 5000 is legal, but a step down from it gives 999, as if it were counted from 1000. At 1 a
// step down does nothing.
TEST_F(RunOptionsTest, TheArrowsStayWithinTheirRange) {
    auto p = open("uniform-corn-soybean.prj");
    CRslpdlg dlg(*p);
    dlg.show();
    auto* years = control<QLineEdit>(dlg, CRslpdlg::YearsEdit);
    auto* spin = control<UpDownSpin>(dlg, CRslpdlg::SpinControl);
    years->setText("999");
    spin->stepBy(1);
    spin->stepBy(1);
    EXPECT_EQ(years->text(), "1000");
    years->setText("5000");
    spin->stepBy(-1);
    EXPECT_EQ(years->text(), "999");
    years->setText("1");
    spin->stepBy(-1);
    EXPECT_EQ(years->text(), "1");
}

class WatershedOptionsTest : public RunOptionsTest {
protected:
    // The base goes first because the project path is built on its install folder, and the
    // configuration is set up before the project loads. If an ASSERT fails here, GoogleTest skips
    // the test body, so tests may use net without checking it.
    void SetUp() override {
        RunOptionsTest::SetUp();
        ASSERT_TRUE(initConfiguration());
        net = std::make_unique<ProjectNet>(install + "/data/projects/fernhall-creek.prw");
        ASSERT_TRUE(net->isLoaded());
    }
    void TearDown() override {
        // The project goes before the base takes down what it was loaded from, the reverse of
        // SetUp.
        net.reset();
        RunOptionsTest::TearDown();
    }
    // isVisible is true only when the parents are visible too, so the dialog must have been shown
    // before this is asked.
    bool shown(CRunShedOptions& dlg, int id) { return control<QWidget>(dlg, id)->isVisible(); }
    std::unique_ptr<ProjectNet> net;
};

// Fields for channel routing: hidden for the first two entries of the method list and visible for
// the third.
constexpr int kChannelControls[] = {1606, 1607, 1610, 1611, 1612, 1613};

TEST_F(WatershedOptionsTest, MethodChoosesTheFieldsAndOkWritesThem) {
    // A reference to the project's live options, so the checks below see what OK wrote without
    // fetching them again.
    WatershedRunOptions& o = net->runOptions();
    o.calcMethod = 1;
    o.chanOutputType = 2;
    // Values other than the 0 and 10 that OK puts under a method without channel routing, so that
    // the reset can be seen.
    o.chanBaseCoef = 0.000001;
    o.chanTimeStep = 30;
    o.soilLossOutputType = 4;
    {
        CRunShedOptions dlg(*net);
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), "Watershed Options");
        // Unlike the hillslope dialog, the stored type equals the list index here: 4 is shown at
        // index 4 and written back as 4.
        EXPECT_EQ(control<QComboBox>(dlg, CRunShedOptions::MainOutputList)->currentIndex(), 4);
        EXPECT_FALSE(shown(dlg, CRunShedOptions::RatioEdit));
        for (int id : kChannelControls) EXPECT_FALSE(shown(dlg, id)) << id;
        dlg.accept();
        EXPECT_EQ(o.chanBaseCoef, 0.0);
        EXPECT_EQ(o.chanTimeStep, 10);
        EXPECT_EQ(o.soilLossOutputType, 4);
    }
    // The first OK has reset both, so they are set again for the dialog that does use them.
    o.chanBaseCoef = 0.000001;
    o.chanTimeStep = 30;
    o.winter = false;
    CRunShedOptions dlg(*net);
    dlg.show();
    // The handler takes the zero-based list index: 1 shows the ratio without the channel fields, 2
    // the channel fields without the ratio. The stored method is one higher, so index 2 ends as
    // calcMethod 3.
    dlg.OnMethodCloseUp(1);
    EXPECT_TRUE(shown(dlg, CRunShedOptions::RatioEdit));
    for (int id : kChannelControls) EXPECT_FALSE(shown(dlg, id)) << id;
    box(dlg, 1129)->click();  // Winter output
    control<QComboBox>(dlg, CRunShedOptions::MethodList)->setCurrentIndex(2);
    dlg.OnMethodCloseUp(2);  // Kinematic Wave
    look(dlg, "watershed-options");
    // Changing the method must not reload the other controls, or the tick made before it would be
    // lost.
    EXPECT_TRUE(box(dlg, 1129)->isChecked());
    EXPECT_FALSE(shown(dlg, CRunShedOptions::RatioEdit));
    for (int id : kChannelControls) EXPECT_TRUE(shown(dlg, id)) << id;
    EXPECT_EQ(control<QComboBox>(dlg, CRunShedOptions::ChannelOutputList)->currentIndex(), 2);
    EXPECT_EQ(control<QLineEdit>(dlg, CRunShedOptions::BaseCoefEdit)->text(), "1e-06");
    EXPECT_EQ(control<QLineEdit>(dlg, CRunShedOptions::TimeStepEdit)->text(), "30");
    box(dlg, 1437)->click();  // Return Period Summary writes the event output
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(o.winter);
    EXPECT_TRUE(o.event);
    EXPECT_EQ(o.calcMethod, 3);
    EXPECT_EQ(o.chanTimeStep, 30);
    EXPECT_NEAR(o.chanBaseCoef, 0.000001, 1e-12);
}

TEST_F(WatershedOptionsTest, OkOnTheOptionsAsShownChangesNothing) {
    // Numbers whose shown text is rounded, for each group of fields (without channel
    // routing the channel values are the 0 and 10 the dialog puts).
    for (const int method : {2, 4}) {
        SCOPED_TRACE(method);
        WatershedRunOptions& o = net->runOptions();
        o.calcMethod = method;
        // About 0.36666667, and the coefficient below is about 3.33e-07: neither survives a trip
        // through short text. OK must keep the stored number when its text was not edited, or the
        // exact comparison at the end fails.
        o.lenWidthRatio = 1.1f / 3;
        o.chanBaseCoef = method == 2 ? 0 : 0.1 / 300000;
        o.chanTimeStep = method == 2 ? 10 : 15;
        // A copy, not a reference, since the dialog writes into the object that o refers to.
        const WatershedRunOptions before = o;
        CRunShedOptions dlg(*net);
        dlg.show();
        dlg.accept();
        ASSERT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_FALSE(dlg.optionsChanged());
        EXPECT_TRUE(net->runOptions() == before);
    }
    // The last round left method 4 in force, so the channel fields count and an edited coefficient
    // is taken as a real change.
    CRunShedOptions dlg(*net);
    dlg.show();
    control<QLineEdit>(dlg, CRunShedOptions::BaseCoefEdit)->setText("2e-06");
    dlg.accept();
    EXPECT_TRUE(dlg.optionsChanged());
    EXPECT_NEAR(net->runOptions().chanBaseCoef, 2e-6, 1e-12);
}

TEST_F(WatershedOptionsTest, NumbersAreLimitedWhenTaken) {
    struct Case {
        int control;
        const char* typed;
        const char* message;  // empty when accepted
    };
    // Upper limits are tried at the limit and above it, the time step also below its minimum of 1.
    // Years stop at 1000 here, so the 5000 that a hillslope accepts is refused.
    const Case cases[] = {
        {CRunShedOptions::YearsEdit, "1000", ""},
        {CRunShedOptions::YearsEdit, "5000", "Simulation years: Please enter an integer between 1 and 1000."},
        {CRunShedOptions::RatioEdit, "1000", ""},
        {CRunShedOptions::RatioEdit, "1001", "Length to width watershed ratio: Please enter a number between 0 and 1000."},
        {CRunShedOptions::BaseCoefEdit, "0.00001", ""},
        {CRunShedOptions::BaseCoefEdit, "0.00002", "Unit area baseflow coef: Please enter a number between 0 and 1e-05."},
        {CRunShedOptions::TimeStepEdit, "1440", ""},
        {CRunShedOptions::TimeStepEdit, "0", "Timestep for routing: Please enter an integer between 1 and 1440."},
    };
    // Under this method OK checks the ratio as well as the channel numbers, so one setting serves
    // all the cases.
    net->runOptions().calcMethod = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.control));
        reporter.clear();
        // Taken anew for each case because accepted values stay in the project: after 1000 years
        // are accepted, the refused 5000 must leave 1000.
        const WatershedRunOptions before = net->runOptions();
        CRunShedOptions dlg(*net);
        dlg.show();
        control<QLineEdit>(dlg, c.control)->setText(c.typed);
        dlg.accept();
        const bool accepted = std::string(c.message).empty();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, accepted);
        if (accepted) {
            EXPECT_TRUE(reporter.empty());
        } else {
            ASSERT_EQ(reporter.entries().size(), 1u);
            EXPECT_EQ(reporter.entries()[0].caption, "Watershed Options");
            EXPECT_EQ(reporter.entries()[0].text, c.message);
            EXPECT_EQ(net->runOptions().simulationYears, before.simulationYears);
            EXPECT_EQ(net->runOptions().chanTimeStep, before.chanTimeStep);
        }
    }
}

}  // namespace

#include "tests/desktop/hillslope/HillslopeViewTestSupport.h"

namespace {

// Opens the dialog through the view's button instead of constructing it, to check what the view
// and its document make of the result.
class RunOptionsButtonTest : public hillslope_view_testing::HillslopeViewTest {};

TEST_F(RunOptionsButtonTest, OkOnUntouchedOptionsMarksNothing) {
    // A single storm with "OFE line summary" on: the return periods box is off and greyed.
    for (const char* name : {"single-storm.prj", "uniform-corn-soybean.prj"}) {
        SCOPED_TRACE(name);
        CHollinView* view = open(projectPath(name));
        ASSERT_TRUE(view && view->getProject());
        view->getProject()->setWanted(ProjectOutput::Element, true);
        qt_testing::ModalDriver driver;
        // The answer is queued before the click, because the click returns only when the modal
        // dialog has closed.
        driver.then(qt_testing::ModalDriver::accept);
        control<QPushButton>(view, CHollinView::RunOptionsButton)->click();
        EXPECT_EQ(driver.handled(), 1);
        EXPECT_TRUE(view->getProject()->wants(ProjectOutput::Element));
        EXPECT_FALSE(view->isViewModified());
        EXPECT_FALSE(view->GetDocument()->isModified());
    }
}

TEST_F(RunOptionsButtonTest, AChangedOptionMarksTheProjectModified) {
    CHollinView* view = open(projectPath("uniform-corn-soybean.prj"));
    ASSERT_TRUE(view && view->getProject());
    auto* button = control<QPushButton>(view, CHollinView::RunOptionsButton);
    qt_testing::ModalDriver driver;
    // This first round shows that the view is still unmodified after a plain OK, so the mark found
    // later comes from the changed option.
    driver.then(qt_testing::ModalDriver::accept);  // nothing changed
    button->click();
    EXPECT_FALSE(view->isViewModified());
    // Answers the second dialog. A failed ASSERT in here leaves only the lambda, not the test.
    driver.then([](QWidget* w) {
        ASSERT_TRUE(qobject_cast<CRslpdlg*>(w));
        box(*w, 1070)->click();  // Winter output
        qt_testing::ModalDriver::accept(w);
    });
    button->click();
    // Both clicks were served by the same driver, so its count covers the two dialogs.
    EXPECT_EQ(driver.handled(), 2);
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_TRUE(view->getProject()->wants(ProjectOutput::Winter));
    EXPECT_TRUE(view->isViewModified());
    EXPECT_TRUE(view->inputsChanged());
    EXPECT_TRUE(view->GetDocument()->isModified());
}

}  // namespace
