// Data files whose names differ in letter case from what a list or a project
// names: the sample's "ATHENA.SOL" among "*.sol" files, and a project written
// where letter case does not count.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>

#include "desktop/common/CMultiSubCombo.h"
#include "desktop/hillslope/soil/CSoildlg.h"
#include "engine/inputs/Rotation.h"
#include "engine/inputs/Soil.h"
#include "tests/desktop/hillslope/HillslopeRunTestSupport.h"
#include "tests/desktop/hillslope/ProjectWizardSupport.h"
#include "support/ManagementNotes.h"

namespace {

using namespace hillslope_run_testing;
using testing_support::readText;

// The sample's default project, naming every file in another letter case than its own.
constexpr const char* kOtherCaseProject =
    "Version = 2017.1\nName = other-case\nUnits = English\nLanduse = 1\nLength = 120.000\n"
    "Profile {\n   File = \"CONVEX.SLP\"\n}\nClimate {\n   File = \"Fernhall_Ridge_IN.CLI\"\n}\n"
    "Soil {\n   Breaks = 0\n   athena {\n      Distance = 120.000\n      File = \"athena.sol\"\n   }\n}\n"
    "Management {\n   Breaks = 0\n   Corn soybean {\n      Distance = 120.000\n"
    "      File = \"Corn-Soybean-Contour.ROT\"\n   }\n}\n"
    "RunOptions {\n   Version = 1\n   SoilLossOutputType = 1\n   PlotFile = AutoName\n   SimulationYears = 2\n}\n";

class LetterCaseFiles : public HillslopeRunTest {
protected:
    void SetUp() override {
        HillslopeRunTest::SetUp();
        // Files of the lists in a case of their own, as copied from elsewhere.
        fs::rename(install + "/data/slopes/uniform.slp", install + "/data/slopes/Uniform.SLP");
        fs::rename(install + "/data/climates/millbrook_bp_ia.cli", install + "/data/climates/Millbrook_bp_ia.CLI");
        testing_support::writeText(projectPath("other-case.prj"), kOtherCaseProject);
    }

    // The project the wizard writes on the soil ATHENA; its path, empty when it wrote none.
    std::string wizardProject() {
        CProjWizard wizard(QStringLiteral("Project Wizard"));
        wizard.show();
        QCoreApplication::processEvents();
        project_wizard_testing::walkToFinish(wizard, QStringLiteral("athena-field"), QStringLiteral("2"),
                                             QStringLiteral("ATHENA"));
        if (::testing::Test::HasFatalFailure() || !wizard.generateFiles()) return {};
        return projectPath("athena-field.prj");
    }

    // A list of the window's side panel, which is made when first asked for.
    static CMultiSubCombo* panelList(CHollinView* view, int id) {
        view->regionInfo();
        return control<CMultiSubCombo>(view, id);
    }
    // Chooses the list's entry of that shown name as the user does.
    static void chooseEntry(CMultiSubCombo* list, const QString& name) {
        ASSERT_TRUE(list);
        const int row = list->findText(name);
        ASSERT_GE(row, 0) << name.toStdString();
        list->setCurrentIndex(row);
        emit list->activated(row);
        QCoreApplication::processEvents();
    }
};

// The file a project text names in its first section of the kind ("Soil").
std::string namedFile(const std::string& text, const std::string& kind) {
    const auto section = text.find("\n" + kind + " {");
    const auto file = text.find("File = \"", section);
    if (section == std::string::npos || file == std::string::npos) return {};
    const auto from = file + 8;
    return text.substr(from, text.find('"', from) - from);
}

TEST_F(LetterCaseFiles, EachPlaceKeepsTheFileItsOwnName) {
    std::unique_ptr<CSoildlg> editor;
    std::unique_ptr<soil> edited;
    // The default project's window, the entry of its side panel's list chosen: the file the project then holds.
    const auto fromWindowList = [this](int list, const char* entry, const std::string& (project::*held)() const) {
        CHollinView* view = open(projectPath("default.prj"));
        if (!view) return std::string();
        chooseEntry(panelList(view, list), QString::fromLatin1(entry));
        return (view->getProject()->*held)();
    };
    const struct {
        const char* place;
        std::function<std::string()> take;  // the file the place took
        const char* file;                   // the file as it lies, under the data folder
    } places[] = {
        {"wizard's soil choice",
         [&] {
             const std::string path = wizardProject();
             return path.empty() ? std::string() : install + "/data/soils/" + namedFile(readText(path), "Soil");
         },
         "soils/ATHENA.SOL"},
        {"soil editor's list",
         [&] {
             edited = std::make_unique<soil>(install + "/data/soils/harrowfield_silt_loam.sol");
             editor = std::make_unique<CSoildlg>(edited.get(), false);
             editor->show();
             QCoreApplication::processEvents();
             chooseEntry(editor->soilList(), QStringLiteral("ATHENA"));
             return editor->currentSoil()->getName() == "Athena silt loam" ? editor->currentSoil()->getPath()
                                                                            : std::string();
         },
         "soils/ATHENA.SOL"},
        {"hillslope window's slope list",
         [&] { return fromWindowList(V::SlopeCombo, "Uniform", &project::profileFile); }, "slopes/Uniform.SLP"},
        {"hillslope window's climate list",
         [&] { return fromWindowList(V::ClimateCombo, "Millbrook_bp_ia", &project::climateFile); },
         "climates/Millbrook_bp_ia.CLI"},
        {"project naming athena.sol",
         [&] {
             const project p(projectPath("other-case.prj"));
             return p.soilBreaks().empty() ? std::string() : p.soilBreaks().front()->file();
         },
         "soils/ATHENA.SOL"},
        {"project naming Corn-Soybean-Contour.ROT",
         [&] {
             const project p(projectPath("other-case.prj"));
             const rotation* r = p.managementBreaks().empty() ? nullptr : p.managementBreaks().front()->getRotation();
             return r ? r->getPath() : std::string();
         },
         "managements/corn-soybean-contour.rot"},
        {"project naming Fernhall_Ridge_IN.CLI",
         [&] { return project(projectPath("other-case.prj")).climateFile(); },
         "climates/pluvex/fernhall_ridge_in.cli"},
    };
    for (const auto& p : places) {
        const std::string taken = p.take();
        EXPECT_EQ(taken, install + "/data/" + p.file) << p.place;
        EXPECT_TRUE(fs::is_regular_file(taken)) << p.place;
    }
    EXPECT_TRUE(reporter.errors().empty()) << reporter.errors().front().text;
}

TEST_F(LetterCaseFiles, ProjectsOnATHENA_SOLOpenAndRun) {
    const std::string wizardMade = wizardProject();
    ASSERT_FALSE(wizardMade.empty());
    EXPECT_NE(readText(wizardMade).find("   ATHENA {\n"), std::string::npos);
    for (const std::string& path : {wizardMade, projectPath("other-case.prj")}) {
        reporter.clear();
        CHollinView* view = open(path);
        ASSERT_TRUE(view && view->getProject()) << path;
        project& p = *view->getProject();
        EXPECT_TRUE(p.isValid()) << path;
        ASSERT_EQ(p.soilSectionCount(), 1) << path;
        EXPECT_EQ(p.soilBreaks().front()->getSoil()->getName(), "Athena silt loam") << path;
        p.setSimulationYears(2);
        run(view);
        EXPECT_TRUE(testing_support::errorsBesidesNotes(reporter).empty()) << path << ": " << reporter.errors().front().text;
        EXPECT_TRUE(view->resultsValid()) << path;
        look(view, fs::path(path).stem().string());
    }
}

}  // namespace
