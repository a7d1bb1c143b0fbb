// The OPSBANK management editor opened from the hillslope window on the
// sample OPSBANK project: a double click or View/Edit on the management band
// opens it on the section's management; Save changes the project, and a Save
// As gives the section the new file.

#include <QLineEdit>
#include <QPushButton>

#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/hillslope/tables/HillslopeTables.h"
#include "desktop/management/opsbank/CRotable3.h"
#include "engine/inputs/OpsbankRotation.h"
#include "engine/projects/hillslope/ProfileBreak.h"
#include "platform/qt/GridCtrl.h"
#include "tests/desktop/hillslope/ProfileEditTestSupport.h"
#include "tests/desktop/hillslope/ResultGridTestSupport.h"

namespace {

using namespace profile_edit_testing;
using qt_testing::ModalDriver;

// Relative to the folder openPainted reads projects from; both the double click and the View/Edit
// tests start from this same project.
constexpr const char* kProject = "opsbank/opsbank-corn-soybean.prj";

class HillslopeOpsbankEdit : public ProfileEditTest {
protected:
    // The chooser is static and outlives the test, so it is emptied here before the fixture goes;
    // otherwise a later test would be handed this one's path.
    void TearDown() override {
        CSaveCheckFileDlg::setChooser({});
        ProfileEditTest::TearDown();
    }
    std::string managementFile(const std::string& name) const { return install + "/data/managements/" + name; }
    // Reads the name of the first section as the grid shows it; row 0 holds the headings. The name
    // is the management file's, without folder or extension, not the description typed in the
    // editor.
    static QString managementName(CHollinView* view) {
        return result_grid_testing::cellText(view->managementGrid(), 1, hillslope_tables::kNameColumn);
    }
};

TEST_F(HillslopeOpsbankEdit, DoubleClickOpensTheEditorAndSaveChangesTheProject) {
    CHollinView* view = openPainted(kProject);
    ASSERT_TRUE(view);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty reporter.
    EXPECT_TRUE(reporter.empty()) << reporter.entries().front().text;
    ProfileBreak& section = *view->getProject()->managementBreaks()[0];
    ASSERT_TRUE(section.opsbankRotation());
    // The baseline for the end of the test: opening and painting alone must not mark the view.
    EXPECT_FALSE(view->isViewModified());

    ModalDriver driver;
    // Queued before the double click, because the editor is modal and the click does not return
    // until it has closed. For the same reason the section can be captured by reference.
    driver.then([&section](QWidget* w) {
        auto* editor = qobject_cast<CRotable3*>(w);
        ASSERT_NE(editor, nullptr);
        // Grid row 4 is event 3 of the rotation, since the grid counts from below its heading row
        // and the rotation from 0.
        EXPECT_EQ(editor->grid()->getItemText(4, CRotable3::CropColumn), "Corn, grain");
        // Setting HILLSLOPE_PNG_DIR saves a picture of the editor for looking at; the checks do
        // not depend on it.
        if (const char* dir = std::getenv("HILLSLOPE_PNG_DIR")) editor->grab().save(QString(dir) + "/rotable3.png");
        editor->grid()->item(4, CRotable3::YieldColumn)->setText("175");
        editor->descriptionEdit()->setText("Corn and soybean, higher yield");
        // The edits are still the editor's alone: the section keeps its old name until Save is
        // clicked.
        EXPECT_EQ(section.opsbankRotation()->getManagementName(), "Corn and soybean, chisel plow (OPSBANK)");
        editor->saveButton()->click();
    });
    const QPoint at = inBand(view, false, 0);
    moveTo(view, at);
    mouse(view, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    EXPECT_EQ(driver.handled(), 1);
    // The typed 175 comes back as 175.0, the rotation's own way of writing a yield. The rotation
    // is fetched from the section again, not kept from before the edit.
    EXPECT_EQ(section.opsbankRotation()->getYieldText(3), "175.0");
    EXPECT_EQ(section.opsbankRotation()->getManagementName(), "Corn and soybean, higher yield");
    // A fresh read from disk shows that Save wrote the file as well as the rotation the project
    // holds.
    EXPECT_EQ(OpsbankRotation(managementFile("corn-soybean-opsbank.mgt")).getYieldText(3), "175.0");
    EXPECT_TRUE(view->isViewModified());
    EXPECT_TRUE(view->inputsChanged());
    EXPECT_EQ(section.file(), managementFile("corn-soybean-opsbank.mgt"));
    EXPECT_TRUE(reporter.empty());
}

// Cancel comes after a completed Save As and must not take it back: the section's file, its
// rotation's path and the grid's name all follow the copy.
TEST_F(HillslopeOpsbankEdit, SaveAsThenCancelGivesTheSectionTheNewFile) {
    CHollinView* view = openPainted(kProject);
    ASSERT_TRUE(view);
    ProfileBreak& section = *view->getProject()->managementBreaks()[0];
    const std::string copy = managementFile("corn-soybean-copy.mgt");
    // Stands in for the file dialog and answers with the copy's path, which is captured by value
    // because the chooser is stored beyond this statement.
    CSaveCheckFileDlg::setChooser([copy](const CSaveCheckFileDlg&) { return std::optional<std::string>(copy); });

    ModalDriver driver;
    driver.then([](QWidget* w) {
        auto* editor = qobject_cast<CRotable3*>(w);
        ASSERT_NE(editor, nullptr);
        editor->saveAsButton()->click();
        editor->cancelButton()->click();
    });
    contextMenu(view, inBand(view, false, 0), [](QMenu& m) { return action(m, "View/Edit"); });
    EXPECT_EQ(driver.handled(), 1);
    EXPECT_EQ(section.file(), copy);
    EXPECT_TRUE(section.isMgtFile());
    EXPECT_EQ(section.opsbankRotation()->getPath(), copy);
    EXPECT_EQ(OpsbankRotation(copy).getEventCount(), 7);
    EXPECT_TRUE(view->isViewModified());
    EXPECT_EQ(managementName(view), "corn-soybean-copy");
}

TEST_F(HillslopeOpsbankEdit, CancelLeavesTheProjectAsItWas) {
    CHollinView* view = openPainted(kProject);
    ASSERT_TRUE(view);
    // Kept as text, not as a pointer to the rotation: an edit made in place would change both
    // sides of the later comparison and go unseen.
    const std::string before = view->getProject()->managementBreaks()[0]->opsbankRotation()->writeJson();
    ModalDriver driver;
    driver.then([](QWidget* w) {
        auto* editor = qobject_cast<CRotable3*>(w);
        ASSERT_NE(editor, nullptr);
        // The date is really changed in the grid before the editor is rejected, so the test fails
        // if edits reach the project without a save.
        editor->grid()->item(2, CRotable3::DateColumn)->setText("4/20/1");
        editor->reject();
    });
    contextMenu(view, inBand(view, false, 0), [](QMenu& m) { return action(m, "View/Edit"); });
    EXPECT_EQ(driver.handled(), 1);
    EXPECT_FALSE(view->isViewModified());
    EXPECT_EQ(view->getProject()->managementBreaks()[0]->opsbankRotation()->writeJson(), before);
    EXPECT_EQ(managementName(view), "corn-soybean-opsbank");
}

}  // namespace
