// The Tools menu's climate wizard commands, driven through the main frame's
// actions: each opens its sheet on its page, after its file when it asks for one.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>

#include <filesystem>

#include "desktop/climate/importer/CClimPortDlg.h"
#include "desktop/climate/wizard/CCliObserved.h"
#include "desktop/climate/wizard/CCliParm.h"
#include "desktop/climate/wizard/CClimWizard.h"
#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/ShellFixture.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/StationPar.h"

using namespace shell_fixture;

namespace {

using qt_testing::ModalDriver;

// Gives the tests a started application and handlers to queue in modals. A test queues them in the
// order its windows come up, the file dialog before the sheet, then calls choose, which returns
// once those windows have closed.
class ClimateWizardCommands : public StartedShell {
protected:
    void SetUp() override {
        StartedShell::SetUp();
        ASSERT_TRUE(runs(start()));
        frame = app->mainFrame();
        // Brings the actions' enabled states up to date, since choose refuses a greyed item.
        frame->updateCommandStates();
    }
    // The command as the user gives it: its menu item, which must not be greyed.
    void choose(int command) {
        // An ASSERT here leaves choose but not the test that called it; the count of handled
        // windows checked afterwards then fails too.
        QAction* item = frame->action(command);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled()) << item->text().toStdString();
        item->trigger();
    }
    // The path is copied into the handler, but title is written through the pointer when the
    // dialog comes up, so the caller's string has to live until then.
    static ModalDriver::Handler chooseFile(const fs::path& path, QString* title = nullptr) {
        return [path, title](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog);
            if (title) *title = dialog->windowTitle();
            qt_testing::chooseInFileDialog(dialog, QString::fromStdString(path.string()));
        };
    }
    // Looks at the sheet that came up, then closes it.
    static ModalDriver::Handler inspectWizard(std::function<void(CClimWizard&)> look) {
        return [look](QWidget* w) {
            auto* wizard = qobject_cast<CClimWizard*>(w);
            ASSERT_TRUE(wizard);
            // An ASSERT that fails inside look returns from look alone, so the sheet is still
            // rejected and the command can return.
            look(*wizard);
            wizard->reject();
        };
    }
    fs::path generatorFolder() const { return fs::path(gDirectories.climateGeneratorDir()); }

    CMainFrame* frame = nullptr;
};

TEST_F(ClimateWizardCommands, AddClimateLocationOpensTheLocationWizardWithEveryStep) {
    modals.then(inspectWizard([](CClimWizard& w) {
        EXPECT_EQ(w.windowTitle(), "Add Climate Station");
        EXPECT_EQ(w.kind(), ClimateWizardState::AddLocation);
        EXPECT_FALSE(w.isTabbedSheet());
        EXPECT_EQ(w.currentId(), res::ClimateLocationPage);
        EXPECT_NE(w.locationPage(), nullptr);
        // The pages the location's steps lead to: station statistics, the parameter
        // check, the builder and the equivalent-station search.
        for (int page : {res::ActualDataPage, res::WeatherImportPage, res::ClimateParameterPage, res::ClimateBuildPage,
                         res::EquivalentStationPage})
            EXPECT_NE(w.page(page), nullptr) << page;
        // A place off the station map goes on to the equivalent-station search.
        CCliObserved* location = w.locationPage();
        location->nameEdit()->setText("Bow Valley");
        location->countryList()->setCurrentText("CANADA");
        location->latitudeBox()->setValue(51.05);
        location->longitudeBox()->setValue(-114.05);
        w.next();
        EXPECT_EQ(w.currentId(), res::EquivalentStationPage);
    }));
    choose(cmd::AddClimateLocation);
    EXPECT_EQ(modals.handled(), 1);
}

TEST_F(ClimateWizardCommands, ClimateParEditorShowsTheChosenParameterFile) {
    const fs::path par = generatorFolder() / "ia134101.par";
    QString title;
    modals.then(chooseFile(par, &title));
    modals.then(inspectWizard([&par](CClimWizard& w) {
        EXPECT_EQ(w.windowTitle(), "View/Edit a PLUVEX Parameter File");
        EXPECT_TRUE(w.isTabbedSheet());
        EXPECT_EQ(w.currentId(), res::ClimateParameterPage);
        EXPECT_EQ(w.state().parFilePath, par.string());
        ASSERT_NE(w.parameterPage()->station(), nullptr);
        // The path alone would not show that the file was read. This name differs from the file's
        // own, ia134101, so it comes from the contents.
        EXPECT_EQ(w.parameterPage()->station()->getStationName(), "MILLBROOK EXP FARM");
    }));
    choose(cmd::ClimateParEditor);
    EXPECT_EQ(modals.handled(), 2);
    EXPECT_EQ(title, "Select a PLUVEX Parameter File:");

    // Cancel in the file dialog opens nothing.
    modals.then(ModalDriver::reject);
    choose(cmd::ClimateParEditor);
    // The count runs on through the test: two windows from the first command and the rejected file
    // dialog make 3, so no sheet was handled after the cancel.
    EXPECT_EQ(modals.handled(), 3);
}

TEST_F(ClimateWizardCommands, TextToGdsTellsWhatItDoesThenConvertsTheChosenFile) {
    const fs::path text = install.path() / "data/climates/observed/fernhall_daily.txt";
    modals.then(chooseFile(text));
    modals.then(inspectWizard([&text](CClimWizard& w) {
        EXPECT_EQ(w.windowTitle(), "Convert Text File to GDS Format File");
        EXPECT_TRUE(w.isTabbedSheet());
        EXPECT_EQ(w.currentId(), res::WeatherImportPage);
        // The sheet already holds the chosen file when it opens; the record count shows that the
        // file has been read as well, without a step taken in the sheet.
        EXPECT_EQ(w.state().dailyDataPath, text.string());
        EXPECT_EQ(w.importPage()->recordCount(), 365);
    }));
    choose(cmd::TextToGds);
    EXPECT_EQ(modals.handled(), 2);
    // The explanation goes to the message recorder and not through modals, so the count of 2 is
    // the file dialog and the sheet.
    EXPECT_TRUE(hasInfo("Text to GDS", "Convert preciptation and temperature data into GDS format"));
}

}  // namespace
