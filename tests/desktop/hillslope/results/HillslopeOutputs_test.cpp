// The output list of a hillslope project's and a watershed's last run, and
// the files it opens in the text viewer.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>

#include <string>
#include <vector>

#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/results/COutlistDlg.h"
#include "desktop/hillslope/results/OutputListEntries.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/qt/DesktopOpener.h"
#include "tests/desktop/hillslope/ProfileTestSupport.h"

namespace {

using Texts = std::vector<std::string>;

// The text viewer is stood in for by the desktop's opener; the test records what it was handed.
struct RecordingOpener {
    // setUrlOpener hands back the opener it replaces, which is kept for the destructor. The lambda
    // holds this, so the object must stay where it is while installed. It returns true to report
    // the file as opened, and nothing is started on the desktop.
    RecordingOpener()
        : previous(trov::qt::setUrlOpener([this](const QUrl& url) {
              opened.push_back(url.toLocalFile().toStdString());
              return true;
          })) {}
    // Puts the former opener back before the members are destroyed, so that no call can reach a
    // list that is gone.
    ~RecordingOpener() { trov::qt::setUrlOpener(previous); }
    std::vector<std::string> opened;
    trov::qt::UrlOpener previous;
};

class OutputListTest : public profile_testing::ProfileSampleTest {
protected:
    // Finds the list by the object name made from its control id. findChild returns null if no
    // child has that name.
    static QListWidget* list(COutlistDlg& dlg) {
        return dlg.findChild<QListWidget*>(res::controlName(COutlistDlg::FileList));
    }
    static QStringList shown(COutlistDlg& dlg) {
        QStringList texts;
        for (int i = 0; i < list(dlg)->count(); ++i) texts << list(dlg)->item(i)->text();
        return texts;
    }
    static void select(COutlistDlg& dlg, const QString& text) {
        const auto found = list(dlg)->findItems(text, Qt::MatchExactly);
        // A failed ASSERT leaves only this helper, not the test that called it, which then goes on
        // with the former selection. Requiring exactly one match also catches an entry listed
        // twice.
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list(dlg)->setCurrentItem(found.front());
    }
    // Set HILLSLOPE_PNG_DIR to look at the list.
    static void look(QWidget& w, const char* name) {
        if (const char* dir = std::getenv("HILLSLOPE_PNG_DIR"))
            w.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
    }
    RecordingOpener opener;
};

// The outputs a project can switch on or off. One missing here would keep whatever setting the
// sample project has, and the exact lists below could then fail.
constexpr ProjectOutput kEveryOutput[] = {
    ProjectOutput::InitialConditions, ProjectOutput::WaterBalance, ProjectOutput::Crop,   ProjectOutput::Soil,
    ProjectOutput::Graph,  ProjectOutput::Yield,  ProjectOutput::Summary, ProjectOutput::Plot,  ProjectOutput::Event,
    ProjectOutput::Element, ProjectOutput::Winter, ProjectOutput::Plant,  ProjectOutput::Animal};

// These follow the outputs whatever the options are. Only the irrigation inputs come after them.
const Texts kRunEntries = {"TROV Run Messages", "Run Input",  "Climate Input",
                           "Management Input",  "Soil Input", "Slope Input"};

// Puts a bar between the texts, as join('|') does for the texts shown in a dialog, so {"a", "b"}
// gives a|b and both sides compare as one string.
std::string barJoined(const Texts& texts) {
    std::string all;
    for (const std::string& t : texts) all += (all.empty() ? "" : "|") + t;
    return all;
}

// head is taken by value, so the shared lists passed in are not changed.
Texts joined(Texts head, const Texts& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(OutputListTest, HillslopeEntriesFollowTheOptionsAndTheClimate) {
    auto continuous = open("uniform-corn-soybean.prj");
    auto storm = open("single-storm.prj");
    // Mode 1 is the continuous climate. The check makes sure the two samples really differ, since
    // the rest of the test rests on that.
    ASSERT_EQ(continuous->getClimate()->getSimulationMode(), 1);
    ASSERT_NE(storm->getClimate()->getSimulationMode(), 1);
    // Both projects want every output, so the difference between their lists can only come from
    // the climate.
    for (project* p : {continuous.get(), storm.get()})
        for (ProjectOutput o : kEveryOutput) p->setWanted(o, true);
    const Texts always = {"Brief Summary", "Plot Output", "Summary Event by Event", "Summary OFE",
                          "Winter Output", "Range Plant Output", "Range Animal Output"};
    EXPECT_EQ(OutputListEntries(*continuous).texts(),
              joined(joined({"Main TROV Output", "Warmup Output", "Water Output", "Plant Output", "Soil Output",
                             "Graph Output", "Yield Output"},
                            always),
                     kRunEntries));
    // A single storm has none of the continuous outputs, whatever its options say.
    EXPECT_EQ(OutputListEntries(*storm).texts(), joined(joined({"Main TROV Output"}, always), kRunEntries));

    for (ProjectOutput o : kEveryOutput) continuous->setWanted(o, false);
    // Made anew after the options were switched off. What remains is the main output and the
    // inputs of the run.
    const OutputListEntries bare(*continuous);
    EXPECT_EQ(bare.texts(), joined({"Main TROV Output"}, kRunEntries));
    // The serial number is part of the file names: for a project numbered 7 the loss file is
    // loss_7.txt in the output folder and the slope input is p7.slp in the runs folder.
    const int n = continuous->serialNumber();
    const std::string output = gDirectories.getOutputDir() + "/", runs = gDirectories.getRunsDir() + "/";
    EXPECT_EQ(bare.resolve("Main TROV Output"), output + "loss_" + std::to_string(n) + ".txt");
    EXPECT_EQ(bare.resolve("Slope Input"), runs + "p" + std::to_string(n) + ".slp");
    // An entry that is not listed resolves to an empty text, even though the name is a valid one
    // for other projects.
    EXPECT_EQ(bare.resolve("Water Output"), "");
}

TEST_F(OutputListTest, IrrigationInputsFollowTheRunsIrrigationKind) {
    auto p = open("irrigated-corn.prj");
    // The run is prepared before the irrigation code is read, and a code of 0 would mean there is
    // no irrigation entry to look for.
    ASSERT_TRUE(p->prepareRun());
    ASSERT_NE(p->irrigationCode(), 0);
    const Texts texts = OutputListEntries(*p).texts();
    // Codes 3 and 6 go with two irrigation inputs, and the other codes except 0 with one.
    const bool two = p->irrigationCode() == 3 || p->irrigationCode() == 6;
    const Texts irrigation = two ? Texts{"Irrigation Input", "Irrigation Input 2"} : Texts{"Irrigation Input"};
    // Compares only the end of the list: the last two entries for codes 3 and 6, otherwise the
    // last one.
    EXPECT_EQ(Texts(texts.end() - (two ? 2 : 1), texts.end()), irrigation);
    EXPECT_EQ(OutputListEntries(*p).resolve("Irrigation Input"), p->runIrrigationFileNameA(true));
    auto dry = open("default.prj");
    EXPECT_EQ(OutputListEntries(*dry).texts().back(), "Slope Input");
}

TEST_F(OutputListTest, TheDialogOpensTheChosenFileAndStaysOpen) {
    auto p = open("uniform-corn-soybean.prj");
    // Only these two files are written. The climate input is left out on purpose, for the entry
    // whose file does not exist.
    const std::string err = p->runErrFileName(true), loss = p->lossFileName(true);
    testing_support::writeText(err, "TROV COMPLETED HILLSLOPE SIMULATION SUCCESSFULLY\n");
    testing_support::writeText(loss, "loss\n");
    COutlistDlg dlg(*p);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "TROV Output List");
    EXPECT_EQ(shown(dlg).join('|').toStdString(), barJoined(OutputListEntries(*p).texts()));
    // The first entry is chosen when the dialog opens, so View can be pressed at once and opens
    // the main output, which is the loss file.
    EXPECT_EQ(list(dlg)->currentRow(), 0);
    look(dlg, "output-list");

    dlg.findChild<QPushButton*>(res::controlName(COutlistDlg::ViewButton))->click();
    select(dlg, "TROV Run Messages");
    // The signal is sent directly, in place of a real double click, and has to open the current
    // entry just as View does.
    emit list(dlg)->itemDoubleClicked(list(dlg)->currentItem());
    // A file the run did not write goes to the viewer all the same.
    select(dlg, "Climate Input");
    dlg.OnView();
    EXPECT_EQ(opener.opened, (Texts{loss, err, p->runClimateFileName(true)}));
    EXPECT_TRUE(dlg.isVisible());

    select(dlg, "Soil Input");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key at once, so the dialog is already accepted on the next line.
    // Return closes it with the chosen text and opens nothing: the count stays at three.
    QCoreApplication::sendEvent(list(dlg), &enter);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.chosenText(), "Soil Input");
    EXPECT_EQ(opener.opened.size(), 3u);
}

class WatershedOutputListTest : public OutputListTest {
protected:
    void SetUp() override {
        // The base fixture comes first, since the path of the watershed is built on its install
        // folder. A failed ASSERT in SetUp keeps the test body from running on a watershed that is
        // not loaded.
        OutputListTest::SetUp();
        ASSERT_TRUE(initConfiguration());
        // The per-hillslope entries are those of a watershed with a center pivot.
        net = std::make_unique<ProjectNet>(install + "/data/projects/kestrel-farm.prw");
        ASSERT_TRUE(net->isLoaded());
        ASSERT_FALSE(net->pivots().empty());
        ASSERT_FALSE(net->channels().empty());
    }
    void TearDown() override {
        // The watershed is released before the base fixture is taken down, in the reverse order of
        // the set-up.
        net.reset();
        OutputListTest::TearDown();
    }
    std::unique_ptr<ProjectNet> net;
};

TEST_F(WatershedOutputListTest, PerHillslopeEntriesComeFirstAndRoutingAddsItsFiles) {
    // A reference into the watershed, so each change below counts for the next list made from it.
    // The options are reset first, so those of the sample file have no say.
    WatershedRunOptions& o = net->runOptions();
    o = WatershedRunOptions{};
    // Method 3 adds the extra options input at the end, even with channel output type 0. Type 2
    // then adds the channel water balance and the routing output after the winter output.
    o.calcMethod = 3;
    o.chanOutputType = 0;
    o.winter = true;
    const Texts inputs = {"TROV Run Messages - Version 2", "Run Input - Version 2", "Climate Input",
                          "Structure Input", "Channel File Input", "Channel Management Input",
                          "Channel Slope Input", "Channel Soil Input", "Impoundment Input"};
    Texts hills;
    for (const auto& h : net->hillslopes()) hills.push_back("Main Trov Output " + h->name());
    ASSERT_EQ(hills.size(), 3u);
    EXPECT_EQ(OutputListEntries(*net).texts(),
              joined(joined(hills, {"Main TROV Output", "Winter Output"}), joined(inputs, {"Channel Extra Options Input"})));
    o.chanOutputType = 2;
    EXPECT_EQ(OutputListEntries(*net).texts(),
              joined(joined(hills, {"Main TROV Output", "Winter Output", "Channel Water Balance",
                                    "Channel Routing Output"}),
                     joined(inputs, {"Channel Extra Options Input"})));
    // The channel output type is still 2 here, yet both channel outputs and the extra options
    // input go: they depend on the method as well.
    o.calcMethod = 2;
    EXPECT_EQ(OutputListEntries(*net).texts(), joined(joined(hills, {"Main TROV Output", "Winter Output"}), inputs));
}

TEST_F(WatershedOutputListTest, EachEntryOpensItsOwnFile) {
    const OutputListEntries entries(*net);
    const WsHillslope& second = *net->hillslopes()[1];
    EXPECT_EQ(entries.resolve("Main Trov Output " + second.name()), second.getProject()->lossFileName(true));
    // Names that were not listed would both resolve to an empty text and be equal, so this also
    // shows that the entries are told apart by hillslope.
    EXPECT_NE(entries.resolve("Main Trov Output H1"), entries.resolve("Main Trov Output H2"));
    EXPECT_EQ(entries.resolve("Main Trov Output H9"), "");

    COutlistDlg dlg(*net);
    dlg.show();
    // Viewing a hillslope's entry leaves the title as it was. Viewing an entry of the watershed
    // itself changes it to the watershed title.
    select(dlg, QString::fromStdString("Main Trov Output " + second.name()));
    dlg.OnView();
    EXPECT_EQ(dlg.windowTitle(), "TROV Output List");
    select(dlg, "Run Input - Version 2");
    dlg.OnView();
    EXPECT_EQ(dlg.windowTitle(), "TROV Watershed Output List");
    // Selecting alone opens nothing, so the opener still holds just the two files that were
    // viewed.
    select(dlg, "Main Trov Output H3");
    EXPECT_EQ(opener.opened, (Texts{second.getProject()->lossFileName(true),
                                    net->runFileName(ProjectNet::kWatershedRun, true)}));
    look(dlg, "watershed-output-list");
}

}  // namespace

#include "tests/desktop/hillslope/HillslopeViewTestSupport.h"

namespace {

class TextOutputButtonTest : public hillslope_view_testing::HillslopeViewTest {};

TEST_F(TextOutputButtonTest, ListsTheViewsProject) {
    CHollinView* view = open(projectPath("single-storm.prj"));
    ASSERT_TRUE(view && view->getProject());
    qt_testing::ModalDriver driver;
    QStringList texts;
    // Has to be set up before OnTextOutput, which does not return while its dialog is open. The
    // step reads the entries and then rejects the dialog; without that the call would not come
    // back.
    driver.then([&texts](QWidget* w) {
        auto* dlg = qobject_cast<COutlistDlg*>(w);
        ASSERT_TRUE(dlg);
        auto* list = dlg->findChild<QListWidget*>(res::controlName(COutlistDlg::FileList));
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        dlg->reject();
    });
    view->OnTextOutput();
    EXPECT_EQ(driver.handled(), 1);
    // Compared with a list made directly from the view's project, which shows that the button
    // passes on that project.
    EXPECT_EQ(texts.join('|').toStdString(), barJoined(OutputListEntries(*view->getProject()).texts()));
}

}  // namespace
