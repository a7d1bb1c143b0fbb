// The station picker on the screen: placed at the top left with the size the
// climate dialog asks for (never beyond the screen), and brought back to the
// front after the climate dialog's boxes about it.

#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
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

namespace fs = std::filesystem;

}  // namespace

// Asked for a size far beyond the screen, the picker's window, title bar and
// borders included, fits the screen at its top left; the window manager's
// close ends the program without a result.
TEST(StationPickerOnScreen, ASizeBeyondTheScreenStaysOnItAndTheWindowCloses) {
    qt_testing::application();
    ASSERT_TRUE(x11::available()) << "the tests need an X11 display";
    testing_support::TempDir work;
    const fs::path folder = fs::path(TROV_INSTALL_DIR) / "data" / "climates" / "pluvex";
    const QString title = QStringLiteral("stapick beyond the screen");
    QProcess picker;
    picker.setWorkingDirectory(QString::fromStdString(work.str()));
    picker.start(QString::fromStdString((folder / "stapick").string()),
                 {"-wndtitle", title, "-size", "100000", "100000", "-state", "IN", "-DataDir",
                  QString::fromStdString(folder.string()), "-OutFile",
                  QString::fromStdString((work.path() / "TrovClimate.txt").string())});
    ASSERT_TRUE(picker.waitForStarted());
    std::optional<x11::WindowId> window;
    ASSERT_TRUE(settle([&] { return (window = x11::findWindowByTitle(title)).has_value(); }));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect placed = frameGeometry(*window);
    EXPECT_EQ(placed.topLeft(), QPoint(0, 0));
    EXPECT_TRUE(screen.contains(placed)) << placed.width() << "x" << placed.height();
    EXPECT_GT(placed.width(), screen.width() * 9 / 10);  // as large as the screen lets it be
    EXPECT_GT(placed.height(), screen.height() * 9 / 10);

    closeWindow(*window);
    EXPECT_TRUE(picker.waitForFinished(10000));
    EXPECT_EQ(picker.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(picker.exitCode(), 0);
    EXPECT_FALSE(fs::exists(work.path() / "TrovClimate.txt"));
    if (picker.state() != QProcess::NotRunning) {
        picker.kill();
        picker.waitForFinished();
    }
}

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
        // minimises the picker, and presses the climate dialog's Map (US) again,
        // or its OK, whose warning box comes first as well.
        QPushButton* ok = dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        for (QPushButton* pressed : {dlg.mapUsButton(), ok})
            for (const bool minimised : {false, true}) {
                const std::string what = pressed->text().toStdString() + (minimised ? ", minimised" : "");
                QWidget* back = minimised ? static_cast<QWidget*>(&dlg) : frame;
                if (minimised) minimise(picker);
                back->activateWindow();
                ASSERT_TRUE(settle([&] { return x11::activeWindow() == idOf(back); })) << what;
                answer(QMessageBox::Ok);
                click(pressed);
                EXPECT_TRUE(modals.idle()) << what;
                EXPECT_TRUE(settle([] { return pickerInFront().has_value(); })) << "the picker stayed behind, " << what;
                EXPECT_EQ(frameGeometry(picker), placed) << what;
            }
        EXPECT_TRUE(dlg.isVisible());
        checked = true;
        dlg.reject();  // Cancel closes the picker too
    });
    click(dlg.mapUsButton());
    EXPECT_TRUE(checked);
    EXPECT_FALSE(x11::findWindowByTitle(pickerTitle()));
}
