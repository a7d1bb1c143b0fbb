// Every control of Database Maintenance reached as a user reaches it: a click
// on a kind in the tree and on an entry of the list, the buttons by their
// captions, double clicks on entries, the list's right-click menu and the
// keys; each with what it did (an editor opened, a file deleted or renamed or
// kept, the window ended for the main frame or kept).

#include <QApplication>
#include <QMouseEvent>

#include <functional>
#include <memory>

#include "desktop/climate/generator/CClidlg.h"
#include "desktop/hillslope/soil/CSoildlg.h"
#include "desktop/management/records/CPlantParmDlg.h"
#include "tests/platform/qt/RouteTable.h"
#include "tests/desktop/shell/DatabaseMaintenanceSupport.h"

namespace {

using maintenance_testing::MaintenanceTest;
namespace fs = std::filesystem;

using route_table::Arm;
using route_table::both;
using route_table::Check;
using route_table::holds;
using route_table::Route;
using route_table::steps;

// Supplies the parts of a route table. A Reach performs user steps and returns an empty string, or
// text saying what stopped it; an Arm prepares a row before its steps and returns the Check that
// is run after them. Since walk opens a new window for each row, the lambdas look up windows and
// entries when they run and hold no pointer to them.
class MaintenanceRoutes : public MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        // A copy of a real soil, because several rows open it in the soil editor.
        fs::copy_file(fs::path(soils()) / "harrowfield_silt_loam.sol", fs::path(soils()) / "routes.sol");
        touch(fs::path(projects()) / "routes.prj");
    }

    // ---- where the user acts ----
    static void mouseOn(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        // Qt takes the button that caused the event and the buttons down after it: a press has the
        // left one in both, a release has it as the cause with none held, and a move has no cause.
        const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), b, held, Qt::NoModifier);
        // sendEvent returns after the event has been handled, so the next step sees its effect.
        // Item views take mouse events on the viewport, in the viewport's coordinates.
        QApplication::sendEvent(viewport, &e);
    }
    static QPoint centreOf(QTreeWidget* view, QTreeWidgetItem* item) {
        // An item scrolled out of view has its rectangle outside the viewport, where a click would
        // miss it.
        view->scrollToItem(item);
        return view->visualItemRect(item).center();
    }
    // A click on the kind's item of the tree.
    Route::Reach kind(const char* text) {
        return [this, text]() -> std::string {
            QTreeWidgetItem* i = item(text);
            if (!i) return std::string("no kind \"") + text + "\"";
            QTreeWidget* tree = window().tree();
            const QPoint at = centreOf(tree, i);
            mouseOn(tree->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
            mouseOn(tree->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
            // Checked here so that a missed click is reported as such and not as a missing entry
            // in a later step.
            return tree->currentItem() == i ? std::string() : "the click did not select it";
        };
    }
    QTreeWidgetItem* entry(const QString& text) {
        const auto found = window().list()->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }
    // A click on the list's entry; with twice, a double click.
    Route::Reach onEntry(const char* text, bool twice = false) {
        return [this, text, twice]() -> std::string {
            QTreeWidgetItem* e = entry(QString::fromLatin1(text));
            if (!e) return std::string("no entry \"") + text + "\"";
            QTreeWidget* list = window().list();
            const QPoint at = centreOf(list, e);
            mouseOn(list->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
            mouseOn(list->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
            if (twice) {
                // In Qt's sequence the second press of a double click arrives as
                // MouseButtonDblClick in place of a press. The entry is not used after this, as
                // the list may have been rebuilt or the window closed by then.
                mouseOn(list->viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton);
                mouseOn(list->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
            }
            return {};
        };
    }
    // A double click on the list's first entry.
    Route::Reach onFirstEntry() {
        return [this]() -> std::string {
            if (window().list()->topLevelItemCount() == 0) return "an empty list";
            const std::string text = window().list()->topLevelItem(0)->text(0).toStdString();
            // onEntry keeps the pointer it is given, so the text is put in a member that outlives
            // the call. The first climate and plant are read from the list because the test does
            // not fix their names.
            firstEntry_ = text;
            return onEntry(firstEntry_.c_str(), true)();
        };
    }
    Route::Reach press(const char* caption) {
        // pressShown is called inside the lambda so that it gets the window of the current row;
        // called while the table is built, it would hold one that walk has since destroyed.
        return [this, caption] { return route_table::pressShown(&window(), QString::fromLatin1(caption))(); };
    }
    Route::Reach key(int k) {
        return [this, k]() -> std::string {
            // Sent where a real key would go, to the widget with the focus, or to the window when
            // none has it.
            QWidget* target = window().focusWidget() ? window().focusWidget() : &window();
            qt_testing::keyClick(target, k);
            return {};
        };
    }
    // The item of that caption in the menu of a right click on the entry.
    Route::Reach menuOn(const char* text, const char* item) {
        return [this, text, item]() -> std::string {
            QTreeWidgetItem* e = entry(QString::fromLatin1(text));
            if (!e) return std::string("no entry \"") + text + "\"";
            QTreeWidget* list = window().list();
            return route_table::chooseInContextMenu(list->viewport(), centreOf(list, e), {QString::fromLatin1(item)});
        };
    }
    // Types the new name into the in-place editor the Rename opened.
    Route::Reach typeName(const char* name) {
        return [this, name]() -> std::string {
            return typeLabel(window().list(), QString::fromLatin1(name)) ? "" : "no editor";
        };
    }

    // ---- what it does ----
    // An editor of the class comes up over the window; it is closed with Cancel.
    Arm opens(const char* className) { return both(route_table::opens(modals_, className), stays()); }
    Arm soilFile(const char* name, bool there) {
        // Has nothing to prepare, so the outer step just returns the check. there is the state
        // wanted: with true a missing file is reported as gone, with false a file still present as
        // there.
        return [this, name, there]() -> Check {
            return [this, name, there]() -> std::string {
                if (fs::exists(fs::path(soils()) / name) != there) return std::string(name) + (there ? " is gone" : " is there");
                return window().isVisible() ? "" : "the window closed";
            };
        };
    }
    // Answers the next question.
    Arm answering(bool yes, Arm then) {
        return [this, yes, then]() -> Check {
            // Set while arming, before the steps that bring up the question; then's own
            // preparation follows.
            rec_.answerYesNo(yes);
            return then();
        };
    }
    Arm ends(QDialog::DialogCode code) {
        return [this, code]() -> Check {
            return [this, code]() -> std::string {
                // The closed dialog object stays alive until the next row resets it, so its result
                // can still be read. Rejected is 0 and Accepted 1.
                if (window().isVisible()) return "the window stayed";
                return window().result() == code ? std::string() : "ended with " + std::to_string(window().result());
            };
        };
    }
    Arm stays() {
        return [this]() -> Check {
            return [this]() -> std::string { return window().isVisible() ? "" : "the window closed"; };
        };
    }
    // Each row on a window opened afresh.
    void walk(const std::vector<Route>& routes) {
        int unexpected = 0;
        route_table::walk(
            routes,
            [this, &unexpected] {
                // Each row finds the files as they were at the start.
                touch(fs::path(soils()) / "spare.sol");
                // The rename row leaves kept.sol behind, and a name already taken would refuse the
                // rename. Both files are put right before the new window opens, so that its lists
                // start from them.
                fs::remove(fs::path(soils()) / "kept.sol");
                window_.reset();
                window();
                rec_.clear();
                // The driver's count is not reset between rows, so its value now is the baseline
                // for the check after the row.
                unexpected = modals_.unexpected();
            },
            [this, &unexpected] {
                EXPECT_TRUE(modals_.idle()) << "an editor that was waited for did not come up";
                EXPECT_EQ(modals_.unexpected(), unexpected) << "a window came up unasked";
                EXPECT_TRUE(rec_.errors().empty()) << rec_.errors().front().text;
            });
    }

    std::string firstEntry_;
};

TEST_F(MaintenanceRoutes, EveryButtonDoubleClickMenuAndKeyReachesItsEffect) {
    // Gives back a function and not the answer, because the entry can be looked up only after the
    // click has filled the list.
    const auto listed = [this](const char* text) { return [this, text] { return entry(text) != nullptr; }; };
    const std::vector<Route> routes = {
        {"a click on Soils", kind("Soils"), holds(listed("routes"), "the soils are not listed")},
        {"Soils, an entry, Delete, No", steps({kind("Soils"), onEntry("spare"), press("Delete")}),
         answering(false, soilFile("spare.sol", true))},
        {"Soils, an entry, Delete, Yes", steps({kind("Soils"), onEntry("spare"), press("Delete")}),
         answering(true, both(soilFile("spare.sol", false), holds([&] { return !entry("spare"); }, "still listed")))},
        {"Soils, an entry, Rename, a new name",
         steps({kind("Soils"), onEntry("spare"), press("Rename"), typeName("kept")}),
         both(soilFile("spare.sol", false), soilFile("kept.sol", true))},
        {"Soils, an entry, View/Edit", steps({kind("Soils"), onEntry("routes"), press("View/Edit")}), opens("CSoildlg")},
        {"a double click on a soil", steps({kind("Soils"), onEntry("routes", true)}), opens("CSoildlg")},
        {"a double click on a climate", steps({kind("Climates"), onFirstEntry()}), opens("CClidlg")},
        {"a double click on a plant", steps({kind("Cropland Plants"), onFirstEntry()}), opens("CPlantParmDlg")},
        {"right click on a soil, Delete, Yes", steps({kind("Soils"), onEntry("spare"), menuOn("spare", "Delete")}),
         answering(true, soilFile("spare.sol", false))},
        {"right click on a soil, View/Edit", steps({kind("Soils"), onEntry("routes"), menuOn("routes", "View/Edit")}),
         opens("CSoildlg")},
        {"a double click on a project, No", steps({kind("Projects"), onEntry("routes", true)}), answering(false, stays())},
        {"a double click on a project, Yes", steps({kind("Projects"), onEntry("routes", true)}),
         answering(true, both(ends(QDialog::Accepted), holds([this] {
                                  // The chosen path carries no .prj extension, though the file on
                                  // disk is routes.prj.
                                  return window().getKind() == "Projects" &&
                                         window().getChosenPath() == projects() + "/routes";
                              }, "not the project handed to the main frame")))},
        {"Close", press("Close"), ends(QDialog::Rejected)},
        {"Escape", key(Qt::Key_Escape), ends(QDialog::Rejected)},
        {"Enter", steps({kind("Soils"), onEntry("routes"), key(Qt::Key_Return)}), stays()},
        {"Help", press("Help"),
         [this]() -> Check {
             // Emptied before the steps, so the comparison holds for exactly one help request made
             // by this row.
             services_.helpTopics.clear();
             return [this]() -> std::string {
                 return services_.helpTopics == std::vector<int>{CDataUtilDlg1::kHelpTopic} ? "" : "no help";
             };
         }},
    };
    walk(routes);
}

}  // namespace
