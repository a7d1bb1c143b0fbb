// The station picker on the screen: placed at the top left with the size the
// climate dialog asks for, and brought back to the front after the climate
// dialog's box about it.

#include <QPushButton>
#include <QTimer>

#include "desktop/climate/generator/CClidlg.h"
#include "desktop/climate/stations/CliStationPicker.h"
#include "engine/inputs/Climate.h"
#include "tests/desktop/shell/windows/WindowsTestSupport.h"

using namespace windows_testing;

namespace {

class StationPickerWindows : public ShellOnDisplay {
protected:
    void SetUp() override {
        ShellOnDisplay::SetUp();
        header.readHeader((install / "data" / "climates" / "pluvex" / "fernhall_ridge_in.cli").string());
    }
    static QString pickerTitle() { return QString::fromStdString(CliStationPicker::windowTitle()); }
    // The picker's window once it is up and active.
    static std::optional<x11::WindowId> pickerInFront() {
        const std::optional<x11::WindowId> picker = x11::findWindowByTitle(pickerTitle());
        if (!picker || x11::activeWindow() != picker) return std::nullopt;
        const std::vector<x11::WindowId> stacking = x11::clientWindows(true);
        if (stacking.empty() || stacking.back() != *picker) return std::nullopt;
        return picker;
    }
    climate header;
};

}  // namespace

TEST_F(StationPickerWindows, ThePickerIsPlacedTopLeftAndComesBackToTheFrontAfterTheBox) {
    CClidlg dlg(&header, header.getFilePath(), false, frame, false);
    dlg.show();
    ASSERT_TRUE(settle([&] { return QApplication::activeWindow() == &dlg; }));
    bool checked = false;
    QTimer::singleShot(0, &dlg, [&] {
        ASSERT_TRUE(settle([] { return pickerInFront().has_value(); })) << "the picker did not come up in front";
        const x11::WindowId picker = *x11::findWindowByTitle(pickerTitle());
        // Asked for 500 by 400; its frame is never smaller than 500 by 500.
        const QRect placed = frameGeometry(picker);
        EXPECT_EQ(placed.topLeft(), QPoint(0, 0));
        EXPECT_GE(placed.width(), 500);
        EXPECT_GE(placed.height(), 500);
        EXPECT_LT(placed.height(), 600);

        // The user goes back to the main window, which covers the picker, or
        // minimises the picker, and presses the climate dialog's Map (US) again.
        for (const bool minimised : {false, true}) {
            QWidget* back = minimised ? static_cast<QWidget*>(&dlg) : frame;
            if (minimised) minimise(picker);
            back->activateWindow();
            ASSERT_TRUE(settle([&] { return x11::activeWindow() == idOf(back); })) << minimised;
            answer(QMessageBox::Ok);
            click(dlg.mapUsButton());
            EXPECT_TRUE(modals.idle());
            EXPECT_TRUE(settle([] { return pickerInFront().has_value(); })) << "the picker stayed behind, " << minimised;
            EXPECT_EQ(frameGeometry(picker), placed) << minimised;
        }
        checked = true;
        dlg.reject();  // Cancel closes the picker too
    });
    click(dlg.mapUsButton());
    EXPECT_TRUE(checked);
    EXPECT_FALSE(x11::findWindowByTitle(pickerTitle()));
}
