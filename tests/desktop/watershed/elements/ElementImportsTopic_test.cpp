// The imports on a fake map window and a real map state: a hillslope project
// that does not read gives one box naming it and changes nothing, and the
// climate's View/Edit opens the dialog of the climate's kind.

#include <gtest/gtest.h>

#include "engine/config/session/Directories.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "tests/desktop/watershed/ElementTopicTestSupport.h"

namespace {

using namespace element_testing;

class ElementImportsTopic : public ElementTopicFixture {
protected:
    void SetUp() override {
        ElementTopicFixture::SetUp();
        ASSERT_TRUE(load(writeNetwork("imports", {"C2 (H2, 0, 0,   0, 0, 0,   0, 0, 0)",
                                                  "I1 (0, 0, 0,   C2, 0, 0,   0, 0, 0)",
                                                  "C1 (H1, 0, 0,   0, 0, 0,   0, 0, I1)"})));
    }
};

}  // namespace

TEST_F(ElementImportsTopic, AnEmptyProjectFileGivesOneBoxNamingIt) {
    const std::string folder = gDirectories.getProjectsDir();
    testing_support::writeText(folder + "/empty.prj", "");
    editor.setSelectedObject(object("H1"));
    WsHillslope& element = *object("H1")->getHillslope();
    const project* own = element.getProject();
    const std::string label = element.fileLabel();
    reporter.clear();
    reporter.answerFile("empty.prj");
    imports.importHillslope();
    ASSERT_EQ(reporter.errors().size(), 1u);
    EXPECT_EQ(reporter.errors()[0].caption, "Import Hillslope");
    EXPECT_EQ(reporter.errors()[0].text,
              folder + "/empty.prj\n\nIt is not a readable TROV project: The file is empty.");
    EXPECT_EQ(element.getProject(), own);
    EXPECT_EQ(element.fileLabel(), label);
    EXPECT_EQ(window.changes, 0);
    // The project is read before the element's window is looked for.
    EXPECT_TRUE(documents.asked.empty());
    EXPECT_TRUE(documents.opened.empty());
}

TEST_F(ElementImportsTopic, ClimateViewEditOpensTheDialogOfTheClimatesKind) {
    struct ClimateCase {
        const char* file;
        const char* dialog;
    };
    const ClimateCase cases[] = {
        {"pluvex/fernhall_ridge_in.cli", "CClidlg"},
        {"millbrook_bp_ia.cli", "CBreakCliCheck"},
    };
    for (const ClimateCase& c : cases) {
        SCOPED_TRACE(c.file);
        net->setClimateFile(gDirectories.climatesDir() + "/" + c.file);
        std::string shown;
        qt_testing::ModalDriver driver;
        driver.then([&shown](QWidget* w) {
            shown = w->metaObject()->className();
            qt_testing::ModalDriver::reject(w);
        });
        imports.editClimate();
        EXPECT_EQ(shown, c.dialog);
        EXPECT_EQ(net->climateFileName(), gDirectories.climatesDir() + "/" + c.file);
        EXPECT_EQ(window.changes, 0);
    }
}
