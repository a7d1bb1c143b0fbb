// The record picker, the add-hillslope dialog and the compass, driven as a
// user would on the sample session.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

#include "desktop/map/editors/CCompass.h"
#include "desktop/map/editors/CHillNew.h"
#include "desktop/map/editors/CImpoundListDlg.h"
#include "desktop/map/editors/CompassGeometry.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/ChannelDB.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/config/session/Directories.h"
#include "platform/qt/QtTestSupport.h"
#include "tests/desktop/map/ImpoundDlgSession.h"

namespace {

using map_testing::ImpoundSessionTest;
namespace cg = compass_geometry;

// Delivers a mouse event straight to the widget and returns once it has been handled, so the
// result can be checked on the next line. A press names its button both as the cause and as the
// held state, while a move reports no button held.
void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button,
                  type == QEvent::MouseMove ? Qt::MouseButtons() : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST_F(ImpoundSessionTest, ThePickerListsTheRecordsOfItsKindAndTakesADoubleClickedName) {
    // The second argument chooses the kind of record: 1 lists impoundments and 0 lists channels.
    CImpoundListDlg impoundments(nullptr, 1);
    EXPECT_EQ(impoundments.windowTitle(), "Seclect an impoundment record");
    const auto names = CImpoundListDlg::recordNames(gDatabaseManager->getImpoundDB());
    // The second name is used below, so there must be at least two. Taking it instead of the first
    // tells a real choice from a default one.
    ASSERT_GT(names.size(), 1u);
    ASSERT_EQ(impoundments.list()->count(), static_cast<int>(names.size()));
    EXPECT_EQ(impoundments.list()->item(1)->text().toStdString(), names[1]);

    CImpoundListDlg channels(nullptr, 0);
    EXPECT_EQ(channels.windowTitle(), "Select a channel record");
    EXPECT_EQ(channels.list()->count(), static_cast<int>(gDatabaseManager->getChannelDB()->getRecordCount()));

    QListWidgetItem* chosen = impoundments.list()->item(1);
    impoundments.list()->setCurrentItem(chosen);
    // The signal is emitted by hand after the item was made current, which is the state a double
    // click would leave.
    emit impoundments.list()->itemDoubleClicked(chosen);
    EXPECT_EQ(impoundments.result(), QDialog::Accepted);
    EXPECT_EQ(impoundments.choice, names[1]);

    // OK with nothing chosen gives an empty name.
    channels.show();
    // No row was made current in this list, so accepting must not fall back to the first name.
    channels.accept();
    EXPECT_EQ(channels.choice, "");
    desktop_testing::grabToDir(impoundments, "impound-list-dialog");
}

TEST_F(ImpoundSessionTest, TheHillslopeDialogOpensOnTheProjectSizeAndChecksItsValues) {
    const auto names = CHillNew::projectNames(gDirectories.getProjectsDir());
    ASSERT_FALSE(names.empty());
    // Mode 3 offers a length and a width, mode 1 only a length. Both fields hold 100 even while
    // they are hidden.
    for (int mode : {1, 3}) {
        CHillNew dialog(nullptr, mode);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Add Hillslope");
        EXPECT_EQ(dialog.projectList()->count(), static_cast<int>(names.size()));
        EXPECT_EQ(dialog.projectList()->currentText().toStdString(), names.front());
        EXPECT_TRUE(dialog.useProjectSizeBox()->isChecked());
        // The dialog has to be shown before this point, because isVisible is false for any child
        // of a hidden window and the check would prove nothing.
        EXPECT_FALSE(dialog.lengthEdit()->isVisible());
        EXPECT_FALSE(dialog.widthEdit()->isVisible());
        EXPECT_EQ(dialog.lengthEdit()->text(), "100");
        EXPECT_EQ(dialog.widthEdit()->text(), "100");
        dialog.useProjectSizeBox()->setChecked(false);
        EXPECT_TRUE(dialog.lengthEdit()->isVisible());
        EXPECT_TRUE(dialog.lengthLabel()->isVisible());
        EXPECT_EQ(dialog.widthEdit()->isVisible(), mode == 3);
        if (mode == 3) desktop_testing::grabToDir(dialog, "add-hillslope-dialog");
    }

    CHillNew dialog(nullptr, 3);
    dialog.show();
    dialog.useProjectSizeBox()->setChecked(false);
    rec_.clear();
    // The value 5000.5 is refused with one error and the dialog stays open, while 5000 is accepted
    // below. The upper limit therefore includes 5000 itself.
    dialog.lengthEdit()->setText("5000.5");
    dialog.okButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(rec_.errors().size(), 1u);
    EXPECT_EQ(rec_.errors()[0].caption, "Add Hillslope");
    dialog.lengthEdit()->setText("5000");
    dialog.widthEdit()->setText("40");
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.getUseProjectSize());
    EXPECT_FLOAT_EQ(dialog.getLength(), 5000);
    EXPECT_FLOAT_EQ(dialog.getWidth(), 40);
    // The list shows project names without their extension, and the getter adds ".prj" to the
    // chosen one.
    EXPECT_EQ(dialog.getProjectName(), names.front() + ".prj");
}

TEST_F(ImpoundSessionTest, TheHillslopeDialogShowsAndTakesTheMapsUnit) {
    CHillNew metres(nullptr, 3, true);
    EXPECT_EQ(metres.lengthLabel()->text(), "Length (m)");
    EXPECT_EQ(metres.widthLabel()->text(), "Width (m)");
    CHillNew feet(nullptr, 3, false);
    feet.show();
    EXPECT_EQ(feet.lengthLabel()->text(), "Length (ft)");
    EXPECT_EQ(feet.widthLabel()->text(), "Width (ft)");
    feet.useProjectSizeBox()->setChecked(false);
    // One foot is 0.3048 m, so 328.08399 ft is 100 m and 32.808399 ft is 10 m. The labels and
    // fields use feet, but the getters give metres.
    feet.lengthEdit()->setText("328.08399");
    feet.widthEdit()->setText("32.808399");
    desktop_testing::grabToDir(feet, "add-hillslope-dialog-feet");
    feet.okButton()->click();
    ASSERT_EQ(feet.result(), QDialog::Accepted);
    EXPECT_NEAR(feet.getLength(), 100, 1e-3) << "handed over in metres";
    EXPECT_NEAR(feet.getWidth(), 10, 1e-3);
}

TEST(CompassGeometry, DirectionsAreClockwiseFromUp) {
    const QPoint c(100, 80);
    struct Case {
        QPoint offset;
        float degrees;
    };
    // Screen y grows downwards, so the offset (0, -10) points up and is 0 degrees, (10, 0) is 90
    // and (-10, 10), to the lower left, is 225.
    for (const Case& k : {Case{{0, -10}, 0}, Case{{10, 0}, 90}, Case{{10, 10}, 135}, Case{{-10, 10}, 225},
                          Case{{-10, -10}, 315}, Case{{0, 10}, 180}, Case{{-10, 0}, 270}, Case{{10, -10}, 45}})
        EXPECT_FLOAT_EQ(*cg::directionOf(c, c + k.offset), k.degrees) << k.offset.x() << "," << k.offset.y();
    // The centre itself has no direction, so the result is empty and must be tested before it is
    // dereferenced.
    EXPECT_FALSE(cg::directionOf(c, c));
    // The rose has a radius of 30 pixels and its edge does not belong to it: 29 is inside, 30 is
    // not.
    EXPECT_TRUE(cg::inside(c, c + QPoint(29, 0)));
    EXPECT_FALSE(cg::inside(c, c + QPoint(30, 0)));
    const cg::Needle n = cg::needleFor(c, 45, cg::kOpeningPi);
    // At 45 degrees a needle of 25 pixels reaches 25 x 0.7071 = 17.68 along each axis, which is
    // cut to 17 and not rounded to 18. The tail mirrors the tip through the centre.
    EXPECT_EQ(n.tip, c + QPoint(17, -17));
    EXPECT_EQ(n.tail, c + QPoint(-17, 17));
    // On the axes the needle is 25 long and "N" moves off the rose by its size.
    EXPECT_EQ(cg::needleFor(c, 90).tip, c + QPoint(25, 0));
    // The label is 8 wide and 12 high. At 0 degrees it is shifted left by half its width and up by
    // 32 plus its full height; at 270 degrees width and height change roles.
    EXPECT_EQ(cg::labelFor(c, 0, {8, 12}), c + QPoint(-4, -32 - 12));
    EXPECT_EQ(cg::labelFor(c, 270, {8, 12}), c + QPoint(-32 - 8, -6));
    EXPECT_EQ(cg::centre({200, 190}, 30), QPoint(100, 72));
}

TEST(CompassDialog, APointAndAClickSetTheSameDirection) {
    // A plain TEST has no fixture to create the application object, and no widget may be built
    // without one.
    desktop_testing::ensureApplication();
    CCompass dialog(45.0f);
    dialog.show();
    const QPoint c = dialog.centre();
    EXPECT_EQ(dialog.needle().tip, c + QPoint(17, -17));
    // This offset gives 180 + atan(10 / 17) = 210.47 degrees.
    const QPoint lowerLeft = c + QPoint(-10, 17);
    send(&dialog, QEvent::MouseMove, lowerLeft);
    // The text is read after the move and before the click, so the comparison below is between
    // what was pointed at and what the click then set.
    const QString shown = dialog.angleText()->text();
    send(&dialog, QEvent::MouseButtonPress, lowerLeft, Qt::LeftButton);
    EXPECT_EQ(QString::asprintf("%0.1f", static_cast<double>(dialog.getDirection())), shown);
    EXPECT_NEAR(dialog.getDirection(), 180 + 30.47, 0.01);
    // Outside the rose nothing changes; the centre keeps the last direction.
    send(&dialog, QEvent::MouseButtonPress, c + QPoint(40, 0), Qt::LeftButton);
    send(&dialog, QEvent::MouseButtonPress, c, Qt::LeftButton);
    EXPECT_NEAR(dialog.getDirection(), 210.47, 0.01);
    send(&dialog, QEvent::MouseButtonPress, c + QPoint(10, 0), Qt::LeftButton);
    EXPECT_FLOAT_EQ(dialog.getDirection(), 90);
    EXPECT_EQ(dialog.needle().tip, c + QPoint(25, 0));
    desktop_testing::grabToDir(dialog, "compass-dialog");
    dialog.setButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
