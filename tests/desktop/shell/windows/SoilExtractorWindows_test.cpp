// The soil extractor started from the import window's "More Soils": asked for
// again while it runs, its window comes back to the front, also from minimised.

#include <QPushButton>
#include <QRadioButton>

#include "desktop/common/CSoilChoiceDlg.h"
#include "desktop/exchange/CFileImport.h"
#include "desktop/exchange/SoilToolLaunch.h"
#include "engine/config/session/Directories.h"
#include "tests/desktop/shell/windows/WindowsTestSupport.h"

using namespace windows_testing;

namespace {

class SoilExtractorWindows : public ShellOnDisplay {
protected:
    // "More Soils", then "archive files" in the soil source choice.
    void moreSoilsFromArchives(CFileImport& window) {
        modals.then([](QWidget* w) {
            auto* choice = qobject_cast<CSoilChoiceDlg*>(w);
            ASSERT_TRUE(choice) << w->metaObject()->className();
            choice->sourceButton(0)->setChecked(true);
            choice->accept();
        });
        click(window.moreSoilsButton());
    }
    static QString title() { return QString::fromLatin1(soil_tools::kExtractorWindowTitle); }
    static bool inFront(x11::WindowId window) {
        const std::vector<x11::WindowId> stacking = x11::clientWindows(true);
        return x11::activeWindow() == window && !stacking.empty() && stacking.back() == window;
    }
};

}  // namespace

TEST_F(SoilExtractorWindows, MoreSoilsAgainBringsTheRunningExtractorToTheFront) {
    CFileImport window(frame);
    window.initialFolder = gDirectories.soilsDir();
    window.show();
    ASSERT_TRUE(settle([&] { return QApplication::activeWindow() == &window; }));
    int starts = 0;
    bool checked = false;
    QObject::connect(&window.extractor(), &SoilExtractorRun::started, &window, [&] {
        ++starts;
        // Runs inside the wait for the extractor.
        QTimer::singleShot(0, &window, [&] {
            std::optional<x11::WindowId> pedex;
            ASSERT_TRUE(settle([&] { return (pedex = x11::findWindowByTitle(title())) && inFront(*pedex); }))
                << "the extractor did not come up in front";
            for (const bool minimised : {false, true}) {
                if (minimised) minimise(*pedex);
                window.activateWindow();
                ASSERT_TRUE(settle([&] { return x11::activeWindow() == idOf(&window); })) << minimised;
                moreSoilsFromArchives(window);
                EXPECT_TRUE(modals.idle());
                EXPECT_TRUE(settle([&] { return inFront(*pedex); })) << "the extractor stayed behind, " << minimised;
            }
            checked = true;
            window.reject();  // closes the extractor, which ends the wait
        });
    });
    moreSoilsFromArchives(window);
    EXPECT_TRUE(checked);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(window.isExtractorRunning());
    EXPECT_TRUE(settle([] { return !x11::findWindowByTitle(title()); }));
}
