// View/Edit of the maintenance window: the editor of each kind, given the
// chosen item and the display's units; projects end the window for the main frame.
#include <QCheckBox>
#include <QComboBox>

#include "desktop/climate/generator/CClidlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/hillslope/slope/CSpetdlg1.h"
#include "desktop/hillslope/soil/CSoildlg.h"
#include "desktop/management/grazing/CGrazeDlg.h"
#include "desktop/management/irrigation/CIrrFixedDlg.h"
#include "desktop/management/records/CPlantParmDlg.h"
#include "desktop/management/records/RecordHeaderBoxes.h"
#include "desktop/management/residue/CResAddDlg.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/ShellFixture.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/Configuration.h"
#include "engine/inputs/Soil.h"
#include "platform/core/Files.h"
#include "platform/qt/DocManager.h"
#include "tests/desktop/shell/DatabaseMaintenanceSupport.h"

namespace {

using maintenance_testing::MaintenanceTest;
namespace fs = std::filesystem;

// What the editor that came up was, and what it showed.
struct Opened {
    // Literal class name for the kinds the handler knows, otherwise the name from the meta object.
    std::string editor;
    // Filled only for CPlantParmDlg and CSoildlg; for the other editors it stays false whatever
    // the setting is.
    bool metricShown = false;
    std::vector<std::string> names;
    std::string path;
};

// A null box gives an empty list, because the loop condition tests the pointer first.
std::vector<std::string> comboTexts(QComboBox* box) {
    std::vector<std::string> texts;
    for (int i = 0; box && i < box->count(); ++i) texts.push_back(box->itemText(i).toStdString());
    return texts;
}

class ViewEditTest : public MaintenanceTest {
protected:
    // Queues a handler that notes the editor and closes it.
    void expectEditor() {
        // Has to be queued before the window is told to open an editor: the callers read opened_
        // as soon as OnViewEdit returns, so the editor must come up and close inside that call.
        modals_.then([this](QWidget* w) {
            if (auto* d = qobject_cast<CPlantParmDlg*>(w)) {
                // The units box stands for English units, so metric is shown when it is not
                // checked.
                opened_ = {"CPlantParmDlg", !d->unitsBox()->isChecked(), comboTexts(d->header()->nameBox()), {}};
            } else if (auto* s = qobject_cast<CSoildlg*>(w)) {
                auto* english = s->findChild<QCheckBox*>();
                // Takes the first check box found as the units box; if there is none, the result
                // is false. The path is read here because the dialog is closed at the end of the
                // handler.
                opened_ = {"CSoildlg", english && !english->isChecked(), {}, s->currentSoil()->getPath()};
            } else if (qobject_cast<CResAddDlg*>(w)) {
                opened_.editor = "CResAddDlg";
            } else if (qobject_cast<CGrazeDlg*>(w)) {
                opened_.editor = "CGrazeDlg";
            } else if (auto* irr = qobject_cast<CIrrFixedDlg*>(w)) {
                opened_ = {"CIrrFixedDlg", false, comboTexts(irr->header()->nameBox()), {}};
            } else if (qobject_cast<CClidlg*>(w)) {
                opened_.editor = "CClidlg";
            } else if (qobject_cast<CSpetdlg1*>(w)) {
                opened_.editor = "CSpetdlg1";
            } else if (qobject_cast<manEditDlg*>(w)) {
                opened_.editor = "manEditDlg";
            } else {
                // An editor nobody expected is noted by its class name, so the failed comparison
                // says which one came up.
                opened_.editor = w->metaObject()->className();
            }
            // Rejecting ends the dialog without accepting it. A window that is not a QDialog is
            // only noted, not closed.
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
    }
    // Entries are given as the list shows them, so a read-only or locked one needs its trailing
    // "*".
    void viewEdit(const std::string& kind, const std::string& folder, const std::vector<std::string>& entries) {
        select(kind, folder);
        selectEntries(entries);
        expectEditor();
        window().OnViewEdit();
    }
    // View/Edit on the first entry of a kind; false when the kind lists none.
    bool viewEditFirst(const std::string& kind) {
        select(kind);
        // Returns before the handler is queued, so none is left waiting for a window that won't
        // come.
        if (window().list()->topLevelItemCount() == 0) return false;
        window().list()->clearSelection();
        window().list()->topLevelItem(0)->setSelected(true);
        expectEditor();
        window().OnViewEdit();
        return true;
    }
    void setMetric(bool metric) { gConfiguration->setMetric(metric); }

    Opened opened_;
};

TEST_F(ViewEditTest, ASoilOfASubFolderOpensWithoutItsReadOnlyMark) {
    const fs::path file = fs::path(soils()) / "x" / "a.sol";
    fs::create_directories(file.parent_path());
    fs::copy_file(fs::path(soils()) / "harrowfield_silt_loam.sol", file);
    // Must come before the window is built, since the list then shows the file as "a*", the text
    // selected below.
    trov::makeReadOnly(file);
    setMetric(false);
    viewEdit("Soils", "x", {"a*"});
    EXPECT_EQ(opened_.editor, "CSoildlg");
    EXPECT_FALSE(opened_.metricShown);
    EXPECT_EQ(fs::path(opened_.path), file);
    // Neither the mark nor the extension is part of the chosen path: "a*" in folder x gives
    // ".../x/a".
    EXPECT_EQ(window().getChosenPath(), soils() + "/x/a");
    // Editing a soil does not accept the maintenance window; only projects do that.
    EXPECT_EQ(window().result(), QDialog::Rejected);
}

TEST_F(ViewEditTest, EachFileKindOpensItsEditor) {
    struct Case {
        const char* kind;
        const char* editor;
    };
    for (const Case& c : {Case{"Climates", "CClidlg"}, Case{"Managements", "manEditDlg"}, Case{"Slopes", "CSpetdlg1"}}) {
        ASSERT_TRUE(viewEditFirst(c.kind)) << c.kind;
        EXPECT_EQ(opened_.editor, c.editor) << c.kind;
        // Clears the last result, so an editor that never came up can't pass with the name left by
        // the kind before.
        opened_ = {};
    }
}

TEST_F(ViewEditTest, RecordKindsOpenTheirEditorWithTheKindsNames) {
    setMetric(true);
    ResidueDB* residue = gDatabaseManager->getResidueDB();
    std::vector<std::string> burning;
    // Collects the names of kind 6, the one listed as Range Burning, in database order; the
    // editor's name box must match them in that same order.
    for (DatabaseRecord* r = residue->firstRecord(); r; r = residue->nextRecord())
        if (static_cast<ResidueRecord*>(r)->getKind() == 6) burning.push_back(r->getName());
    ASSERT_FALSE(burning.empty());
    viewEdit("Range Burning", "", {burning.front() + "*"});
    EXPECT_EQ(opened_.editor, "CPlantParmDlg");
    EXPECT_EQ(opened_.names, burning);
    EXPECT_EQ(window().getChosenPath(), burning.front());

    struct Case {
        const char* kind;
        const char* editor;
    };
    // Operations and Drainage share one editor class, the other three kinds have their own.
    for (const Case& c : {Case{"Operations", "CPlantParmDlg"}, Case{"Add Residue", "CResAddDlg"},
                          Case{"Cropland Grazing", "CGrazeDlg"}, Case{"Schedules", "CIrrFixedDlg"},
                          Case{"Drainage", "CPlantParmDlg"}}) {
        ASSERT_TRUE(viewEditFirst(c.kind)) << c.kind;
        EXPECT_EQ(opened_.editor, c.editor) << c.kind;
        opened_ = {};
    }
}

TEST_F(ViewEditTest, ChannelsShowInTheDisplaysUnits) {
    // Metric goes first, so the second round passes only if the handler really overwrites the true
    // left in opened_.
    for (const bool metric : {true, false}) {
        setMetric(metric);
        ASSERT_TRUE(viewEditFirst("Channels"));
        EXPECT_EQ(opened_.editor, "CPlantParmDlg");
        EXPECT_EQ(opened_.metricShown, metric);
    }
}

TEST_F(ViewEditTest, ADoubleClickOpensTheFirstSelectedEntry) {
    std::vector<std::string> names;
    select("Cropland Plants");
    // The second bound keeps a short list from being read past its end; the assertion below then
    // reports it.
    for (int i = 0; i < 3 && i < window().list()->topLevelItemCount(); ++i)
        names.push_back(window().list()->topLevelItem(i)->text(0).toStdString());
    ASSERT_EQ(names.size(), 3u);
    // The order matters: the third entry is selected first and also double-clicked, yet the first
    // in list order must open. Neither click order nor the clicked row decides.
    selectEntries({names[2], names[0], names[1]});
    expectEditor();
    // Emitting the signal directly leaves the three entries selected, as no mouse event reaches
    // the list.
    emit window().list()->itemDoubleClicked(window().list()->topLevelItem(2), 0);
    EXPECT_EQ(opened_.editor, "CPlantParmDlg");
    EXPECT_EQ(window().getChosenPath(), withoutReadOnlyMark(names[0]));
}

TEST_F(ViewEditTest, AProjectEndsTheWindowOnlyWhenTheUserAgrees) {
    fs::create_directories(fs::path(projects()) / "sets");
    testing_support::writeText(fs::path(projects()) / "sets" / "s.prs", "x\n");
    select("Project Sets", "sets");
    selectEntries({"s"});
    // No handler is queued in this test, so an editor coming up would be counted as unexpected in
    // TearDown.
    rec_.answerYesNo(false);
    window().OnViewEdit();
    EXPECT_TRUE(asked("Opening Project",
                      "In order to view/edit a project this window will be closed\nIt can be reopened by clicking "
                      "the the tools menu\nDo you want to continue?"));
    EXPECT_TRUE(window().isVisible());

    rec_.answerYesNo(true);
    // The second round goes through the button, which also shows that it is enabled and connected.
    window().viewEditButton()->click();
    EXPECT_EQ(window().result(), QDialog::Accepted);
    EXPECT_EQ(window().getKind(), "Project Sets");
    // The kind is handed over along with the path because the path has lost its ".prs".
    EXPECT_EQ(window().getChosenPath(), projects() + "/sets/s");
}

// The main frame opens the window and the project chosen in it.
class MaintenanceFromFrame : public shell_fixture::StartedShell {};

TEST_F(MaintenanceFromFrame, TheChosenProjectOpensInItsWindow) {
    ASSERT_TRUE(runs(start()));
    // Closes what the start opened, so a document open at the end can only come from the
    // maintenance window.
    app->docManager().closeAllDocuments();
    // Objects given to deleteLater go only when their event is delivered, which is forced here
    // before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(app->docManager().hasOpenDocuments());
    bool shown = false;
    // Runs while routeCommand is still busy, so capturing the locals by reference is fine.
    modals.then([&](QWidget* w) {
        auto* window = qobject_cast<CDataUtilDlg1*>(w);
        // Any other window leaves shown false, and the test fails on that below.
        if (!window) return;
        shown = true;
        // Sets or clears every row, so "default" ends up as the only selected entry whatever was
        // selected before.
        for (int i = 0; i < window->list()->topLevelItemCount(); ++i)
            window->list()->topLevelItem(i)->setSelected(window->list()->topLevelItem(i)->text(0) == "default");
        // The answer has to be ready before OnViewEdit asks whether the window may close.
        rec.answerYesNo(true);
        window->OnViewEdit();
    });
    app->mainFrame()->routeCommand(cmd::DatabaseMaintenance);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(app->docManager().hasOpenDocuments());
}

}  // namespace
