// Every control of Database Maintenance reached as a user reaches it: a click
// on a kind in the tree and on an entry of the list, the buttons by their
// captions, double clicks on entries, the list's right-click menu and the
// keys; each with what it did (an editor opened, a file deleted or renamed or
// kept, the window ended for the main frame or kept).

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <functional>
#include <memory>

#include "desktop/climate/generator/CClidlg.h"
#include "desktop/hillslope/soil/CSoildlg.h"
#include "desktop/management/records/CPlantParmDlg.h"
#include "tests/desktop/shell/test_database_maintenance_support.h"

namespace {

using maintenance_testing::MaintenanceTest;
namespace fs = std::filesystem;

// Empty when the effect was seen, else what was seen instead.
using MaintenanceCheck = std::function<std::string()>;
// Readies the effect on the fresh window (answers queued, state noted) and returns its check.
using MaintenanceArm = std::function<MaintenanceCheck()>;
// Reaches the control as a user does; empty when it was reached, else why not.
using MaintenanceReach = std::function<std::string()>;

struct MaintenanceRoute {
    std::string does;
    std::vector<MaintenanceReach> reach;  // in order
    MaintenanceArm effect;
};

class MaintenanceRoutes : public MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        fs::copy_file(fs::path(soils()) / "harrowfield_silt_loam.sol", fs::path(soils()) / "routes.sol");
        touch(fs::path(projects()) / "routes.prj");
    }

    // ---- where the user acts ----
    static void mouseOn(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), b, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &e);
    }
    static QPoint centreOf(QTreeWidget* view, QTreeWidgetItem* item) {
        view->scrollToItem(item);
        return view->visualItemRect(item).center();
    }
    // A click on the kind's item of the tree.
    MaintenanceReach kind(const char* text) {
        return [this, text]() -> std::string {
            QTreeWidgetItem* i = item(text);
            if (!i) return std::string("no kind \"") + text + "\"";
            QTreeWidget* tree = window().tree();
            const QPoint at = centreOf(tree, i);
            mouseOn(tree->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
            mouseOn(tree->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
            return tree->currentItem() == i ? std::string() : "the click did not select it";
        };
    }
    QTreeWidgetItem* entry(const QString& text) {
        const auto found = window().list()->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }
    // A click on the list's entry; with twice, a double click.
    MaintenanceReach onEntry(const char* text, bool twice = false) {
        return [this, text, twice]() -> std::string {
            QTreeWidgetItem* e = entry(QString::fromLatin1(text));
            if (!e) return std::string("no entry \"") + text + "\"";
            QTreeWidget* list = window().list();
            const QPoint at = centreOf(list, e);
            mouseOn(list->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
            mouseOn(list->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
            if (twice) {
                mouseOn(list->viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton);
                mouseOn(list->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
            }
            return {};
        };
    }
    // A double click on the list's first entry.
    MaintenanceReach onFirstEntry() {
        return [this]() -> std::string {
            if (window().list()->topLevelItemCount() == 0) return "an empty list";
            const std::string text = window().list()->topLevelItem(0)->text(0).toStdString();
            firstEntry_ = text;
            return onEntry(firstEntry_.c_str(), true)();
        };
    }
    MaintenanceReach press(const char* caption) {
        return [this, caption]() -> std::string {
            for (QPushButton* b : window().findChildren<QPushButton*>()) {
                if (b->text() != QString::fromLatin1(caption)) continue;
                if (!b->isEnabled()) return "greyed";
                b->click();
                return {};
            }
            return std::string("no button \"") + caption + "\"";
        };
    }
    MaintenanceReach key(int k) {
        return [this, k]() -> std::string {
            QWidget* target = window().focusWidget() ? window().focusWidget() : &window();
            qt_testing::keyClick(target, k);
            return {};
        };
    }
    // The item of that caption in the menu of a right click on the entry.
    MaintenanceReach menuOn(const char* text, const char* item) {
        return [this, text, item]() -> std::string {
            QTreeWidgetItem* e = entry(QString::fromLatin1(text));
            if (!e) return std::string("no entry \"") + text + "\"";
            QTreeWidget* list = window().list();
            const QPoint at = centreOf(list, e);
            std::string why = "no menu";
            QTimer::singleShot(0, [&why, item] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu) return;
                why = std::string("no item \"") + item + "\"";
                for (QAction* a : menu->actions())
                    if (a->text() == QString::fromLatin1(item)) {
                        why = a->isEnabled() ? "" : "greyed";
                        if (a->isEnabled()) {
                            menu->setActiveAction(a);
                            qt_testing::keyClick(menu, Qt::Key_Return);
                            return;
                        }
                    }
                menu->close();
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
            QApplication::sendEvent(list->viewport(), &event);
            return why;
        };
    }
    // Types the new name into the in-place editor the Rename opened.
    MaintenanceReach typeName(const char* name) {
        return [this, name]() -> std::string {
            return typeLabel(window().list(), QString::fromLatin1(name)) ? "" : "no editor";
        };
    }

    // ---- what it does ----
    // An editor of the class comes up over the window; it is closed with Cancel.
    MaintenanceArm opens(const char* className) {
        return [this, className]() -> MaintenanceCheck {
            auto seen = std::make_shared<std::string>("nothing");
            modals_.then([seen](QWidget* w) {
                *seen = w->metaObject()->className();
                qt_testing::ModalDriver::reject(w);
            });
            return [this, seen, className]() -> std::string {
                if (*seen != className) return "came up: " + *seen;
                return window().isVisible() ? "" : "the window closed";
            };
        };
    }
    MaintenanceArm soilFile(const char* name, bool there) {
        return [this, name, there]() -> MaintenanceCheck {
            return [this, name, there]() -> std::string {
                if (fs::exists(fs::path(soils()) / name) != there) return std::string(name) + (there ? " is gone" : " is there");
                return window().isVisible() ? "" : "the window closed";
            };
        };
    }
    static MaintenanceArm both(MaintenanceArm a, MaintenanceArm b) {
        return [a, b]() -> MaintenanceCheck {
            MaintenanceCheck ca = a(), cb = b();
            return [ca, cb] {
                const std::string first = ca();
                return first.empty() ? cb() : first;
            };
        };
    }
    // Answers the next question.
    MaintenanceArm answering(bool yes, MaintenanceArm then) {
        return [this, yes, then]() -> MaintenanceCheck {
            rec_.answerYesNo(yes);
            return then();
        };
    }
    MaintenanceArm ends(QDialog::DialogCode code) {
        return [this, code]() -> MaintenanceCheck {
            return [this, code]() -> std::string {
                if (window().isVisible()) return "the window stayed";
                return window().result() == code ? std::string() : "ended with " + std::to_string(window().result());
            };
        };
    }
    MaintenanceArm stays() {
        return [this]() -> MaintenanceCheck {
            return [this]() -> std::string { return window().isVisible() ? "" : "the window closed"; };
        };
    }
    MaintenanceArm holds(std::function<bool()> condition, std::string what) {
        return [condition, what]() -> MaintenanceCheck {
            return [condition, what]() -> std::string { return condition() ? std::string() : what; };
        };
    }

    // Each row on a window opened afresh.
    void walk(const std::vector<MaintenanceRoute>& routes) {
        for (const MaintenanceRoute& r : routes) {
            SCOPED_TRACE(r.does);
            // Each row finds the files as they were at the start.
            touch(fs::path(soils()) / "spare.sol");
            fs::remove(fs::path(soils()) / "kept.sol");
            window_.reset();
            window();
            rec_.clear();
            const int unexpected = modals_.unexpected();
            const MaintenanceCheck check = r.effect();
            std::string why;
            for (const MaintenanceReach& step : r.reach)
                if (why.empty()) why = step();
            QCoreApplication::processEvents();
            EXPECT_EQ(why, "") << r.does;
            if (why.empty()) {
                EXPECT_EQ(check(), "") << r.does;
            }
            EXPECT_TRUE(modals_.idle()) << r.does << ": an editor that was waited for did not come up";
            EXPECT_EQ(modals_.unexpected(), unexpected) << r.does << ": a window came up unasked";
            EXPECT_TRUE(rec_.errors().empty()) << r.does << ": " << rec_.errors().front().text;
        }
    }

    std::string firstEntry_;
};

TEST_F(MaintenanceRoutes, EveryButtonDoubleClickMenuAndKeyReachesItsEffect) {
    const auto listed = [this](const char* text) { return [this, text] { return entry(text) != nullptr; }; };
    const std::vector<MaintenanceRoute> routes = {
        {"a click on Soils", {kind("Soils")}, holds(listed("routes"), "the soils are not listed")},
        {"Soils, an entry, Delete, No", {kind("Soils"), onEntry("spare"), press("Delete")},
         answering(false, soilFile("spare.sol", true))},
        {"Soils, an entry, Delete, Yes", {kind("Soils"), onEntry("spare"), press("Delete")},
         answering(true, both(soilFile("spare.sol", false), holds([&] { return !entry("spare"); }, "still listed")))},
        {"Soils, an entry, Rename, a new name", {kind("Soils"), onEntry("spare"), press("Rename"), typeName("kept")},
         both(soilFile("spare.sol", false), soilFile("kept.sol", true))},
        {"Soils, an entry, View/Edit", {kind("Soils"), onEntry("routes"), press("View/Edit")}, opens("CSoildlg")},
        {"a double click on a soil", {kind("Soils"), onEntry("routes", true)}, opens("CSoildlg")},
        {"a double click on a climate", {kind("Climates"), onFirstEntry()}, opens("CClidlg")},
        {"a double click on a plant", {kind("Cropland Plants"), onFirstEntry()}, opens("CPlantParmDlg")},
        {"right click on a soil, Delete, Yes", {kind("Soils"), onEntry("spare"), menuOn("spare", "Delete")},
         answering(true, soilFile("spare.sol", false))},
        {"right click on a soil, View/Edit", {kind("Soils"), onEntry("routes"), menuOn("routes", "View/Edit")},
         opens("CSoildlg")},
        {"a double click on a project, No", {kind("Projects"), onEntry("routes", true)}, answering(false, stays())},
        {"a double click on a project, Yes", {kind("Projects"), onEntry("routes", true)},
         answering(true, both(ends(QDialog::Accepted), holds([this] {
                                  return window().getKind() == "Projects" &&
                                         window().getChosenPath() == projects() + "/routes";
                              }, "not the project handed to the main frame")))},
        {"Close", {press("Close")}, ends(QDialog::Rejected)},
        {"Escape", {key(Qt::Key_Escape)}, ends(QDialog::Rejected)},
        {"Enter", {kind("Soils"), onEntry("routes"), key(Qt::Key_Return)}, stays()},
        {"Help", {press("Help")},
         [this]() -> MaintenanceCheck {
             services_.helpTopics.clear();
             return [this]() -> std::string {
                 return services_.helpTopics == std::vector<int>{CDataUtilDlg1::kHelpTopic} ? "" : "no help";
             };
         }},
    };
    walk(routes);
}

}  // namespace
