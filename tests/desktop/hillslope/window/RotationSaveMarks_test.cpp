// The rotation editor opened from a management section of the hillslope
// window: a Save that keeps the section's file rewrote the rotation the project
// holds, so the window is marked (closing asks) and its results are stale;
// Cancel marks nothing.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "engine/config/session/Configuration.h"
#include "engine/projects/hillslope/ProfileBreak.h"
#include "engine/projects/hillslope/Project.h"
#include "tests/desktop/hillslope/ProfileEditTestSupport.h"

namespace {

using namespace profile_edit_testing;

class RotationSaveMarks : public ProfileEditTest {
protected:
    // Double-click on the first management section; the editor is worked as given.
    void editFirstManagement(CHollinView* view, std::function<void(manEditDlg&)> work) {
        qt_testing::ModalDriver driver;
        driver.then([work = std::move(work)](QWidget* w) {
            auto* editor = qobject_cast<manEditDlg*>(w);
            ASSERT_TRUE(editor) << w->metaObject()->className();
            // The editor's buttons act once its own event loop runs.
            QTimer::singleShot(0, editor, [editor, work] { work(*editor); });
        });
        const QPoint at = inBand(view, false, 0);
        moveTo(view, at);
        mouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(view, QEvent::MouseButtonRelease, at, Qt::LeftButton);
        mouse(view, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        mouse(view, QEvent::MouseButtonRelease, at, Qt::LeftButton);
        EXPECT_EQ(driver.handled(), 1);
        EXPECT_EQ(driver.unexpected(), 0);
    }
};

TEST_F(RotationSaveMarks, ASaveInPlaceMarksTheWindowAndCancelDoesNot) {
    gConfiguration->setManagementVersion("2024.5");  // the rotation has newer ("+") operations
    CHollinView* view = openPainted("concave-three-soils.prj");
    ASSERT_TRUE(view && view->getProject());
    const std::string file = view->getProject()->managementBreakAt(0)->file();
    const std::string before = testing_support::readText(file);

    editFirstManagement(view, [](manEditDlg& editor) { editor.reject(); });
    EXPECT_FALSE(view->GetDocument()->isModified());
    EXPECT_FALSE(view->inputsChanged());

    editFirstManagement(view, [](manEditDlg& editor) {
        editor.descriptionEdit()->setText("Saved from the hillslope window");
        editor.saveButton()->click();
    });
    EXPECT_EQ(view->getProject()->managementBreakAt(0)->file(), file);
    EXPECT_NE(testing_support::readText(file), before);
    EXPECT_TRUE(view->GetDocument()->isModified());
    EXPECT_TRUE(view->isViewModified());
    EXPECT_TRUE(view->inputsChanged());
}

}  // namespace
