// Tools > Add Climate Location with two hillslope windows open: the window the
// command came from lists the climates as the sheet left them.

#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>
#include <string>

#include "desktop/climate/wizard/CClimWizard.h"
#include "desktop/common/CMultiSubCombo.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "engine/config/session/Directories.h"
#include "platform/qt/Document.h"
#include "tests/desktop/shell/windows/WindowsTestSupport.h"

using namespace windows_testing;
namespace fs = std::filesystem;

namespace {

class AddClimateLocationWindow : public ShellOnDisplay {
protected:
    static CHollinView* viewIn(QMdiSubWindow* window) {
        for (QWidget* w : window->findChildren<QWidget*>())
            if (auto* view = dynamic_cast<CHollinView*>(w)) return view;
        return nullptr;
    }
    static bool lists(CHollinView* view, const std::string& file) {
        auto* combo = view->findChild<CMultiSubCombo*>(res::controlName(CHollinView::ClimateCombo));
        if (!combo) return false;
        for (int i = 0; i < combo->count(); ++i)
            if (const auto e = combo->entry(i); e && e->fileName() == file) return true;
        return false;
    }
    // Chooses the command while the sheet adds a climate file to the climates folder.
    void addLocation(const std::string& file) {
        modals.then([file](QWidget* w) {
            auto* wizard = qobject_cast<CClimWizard*>(w);
            ASSERT_TRUE(wizard);
            testing_support::writeText(fs::path(gDirectories.climatesDir()) / file, "5.3\n");
            wizard->reject();
        });
        QAction* item = entry({"&Tools", "Add Climate Location"});
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        EXPECT_TRUE(modals.idle());
    }
};

TEST_F(AddClimateLocationWindow, RefreshesTheWindowItCameFrom) {
    QMdiArea* area = frame->mdiArea();
    ASSERT_EQ(area->subWindowList().size(), 1);
    QMdiSubWindow* oldest = area->subWindowList().front();
    CHollinView* first = viewIn(oldest);
    // The climate list and labels are those of the input selections, which the later window takes too.
    QAction* inputs = entry({"&Option", "Input Selections"});
    ASSERT_TRUE(inputs && inputs->isEnabled());
    inputs->trigger();
    trov::qt::Document* corn = app->OpenDocumentFile((install / "data" / "projects" / "irrigated-corn.prj").string());
    ASSERT_TRUE(corn);
    QMdiSubWindow* newest = area->activeSubWindow();
    ASSERT_NE(newest, oldest);
    ASSERT_TRUE(settle([&] { return inFront(newest); }));
    CHollinView* second = viewIn(newest);
    EXPECT_EQ(second, dynamic_cast<CHollinView*>(corn->firstView()));
    ASSERT_TRUE(first && second);

    addLocation("bow_valley.cli");
    EXPECT_TRUE(lists(second, "bow_valley.cli"));
    EXPECT_FALSE(lists(first, "bow_valley.cli"));

    // And the other way round once the oldest is active.
    area->setActiveSubWindow(oldest);
    ASSERT_TRUE(settle([&] { return inFront(oldest); }));
    addLocation("kettle_lake.cli");
    EXPECT_TRUE(lists(first, "kettle_lake.cli"));
    EXPECT_FALSE(lists(second, "kettle_lake.cli"));
}

}  // namespace
