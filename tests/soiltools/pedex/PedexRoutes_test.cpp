// Every control of the soil extractor's window reached as a user reaches it:
// the buttons and kind radios by their captions, the state box typed into,
// the keys and the window's right-click menu; each with what it did (files
// listed, selected, extracted or not, the help or the About box opened, the
// window ended or kept).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Reporter.h"
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/HelpTopics.h"
#include "platform/qt/QtTestSupport.h"
#include "soiltools/pedex/CPedexDlg.h"
#include "soiltools/pedex/PedexFixture.h"
#include "tests/platform/qt/RouteTable.h"

namespace {

namespace fs = std::filesystem;
using pedex_fixture::Scratch;

using route_table::Arm;
using route_table::Check;
using route_table::Route;
using route_table::steps;

QStringList pedexListed(const CPedexDlg& dlg) {
    QStringList items;
    for (int i = 0; i < dlg.fileList()->count(); ++i) items << dlg.fileList()->item(i)->text();
    return items;
}

// The window a row is walked on, on a model of its own.
struct PedexRouteWindow {
    explicit PedexRouteWindow(const Scratch& scratch) : model(scratch.model()), dlg(model) {}
    pedex::PedexModel model;
    CPedexDlg dlg;
};

class PedexRoutes : public ::testing::Test, qt_testing::WithApplication {
protected:
    void SetUp() override {
        scratch.copySample("usIA.lzh");
        previousOpener_ = trov::qt::setUrlOpener([this](const QUrl& url) {
            opened.push_back(url.toLocalFile().toStdString());
            return true;
        });
    }
    void TearDown() override { trov::qt::setUrlOpener(previousOpener_); }

    fs::path iowa() const { return scratch.soils() / "IA"; }
    CPedexDlg& dlg() const { return window_->dlg; }

    // ---- where the user acts, on the window the row opened ----
    // The shown button of that caption (the second of two for which 1) clicked.
    Route::Reach press(const char* caption, int which = 0) {
        return [this, caption, which]() -> std::string {
            int seen = 0;
            for (QAbstractButton* b : dlg().findChildren<QAbstractButton*>()) {
                if (b->text().remove(QLatin1Char('&')) != QString::fromLatin1(caption) || !b->isVisible()) continue;
                if (seen++ != which) continue;
                if (!b->isEnabled()) return "greyed";
                b->click();
                return {};
            }
            return std::string("no button \"") + caption + "\"";
        };
    }
    // The state box chosen by typing the first letters of its entry.
    Route::Reach typeState(const char* letters) {
        return [this, letters]() -> std::string {
            dlg().stateBox()->setFocus();
            // Letters typed further apart than the input interval start a new search:
            // on a loaded machine "IA" would find "A..." without this.
            const int interval = QApplication::keyboardInputInterval();
            QApplication::setKeyboardInputInterval(60000);
            qt_testing::keyClicks(dlg().stateBox(), QString::fromLatin1(letters));
            QApplication::setKeyboardInputInterval(interval);
            return {};
        };
    }
    // A key typed with the window active.
    Route::Reach typeKey(int key) {
        return [this, key]() -> std::string {
            route_table::typeKey(&dlg(), key);
            return {};
        };
    }
    // The item of that caption in the menu of a right click on the window.
    Route::Reach menuItem(const char* caption) {
        return [this, caption]() -> std::string {
            return route_table::chooseInContextMenu(&dlg(), QPoint(10, 10), {QString::fromLatin1(caption)});
        };
    }

    // ---- what a control does ----
    Arm lists(QStringList wanted) {
        return [this, wanted]() -> Check {
            return [this, wanted]() -> std::string {
                if (!dlg().isVisible()) return "the window closed";
                return pedexListed(dlg()) == wanted ? "" : "listed: " + pedexListed(dlg()).join(", ").toStdString();
            };
        };
    }
    Arm shows(std::function<bool(CPedexDlg&)> condition, std::string what) {
        return [this, condition, what]() -> Check {
            return [this, condition, what]() -> std::string {
                if (!dlg().isVisible()) return "the window closed";
                return condition(dlg()) ? std::string() : what;
            };
        };
    }
    // The Iowa soils extracted (or not); the window ended with that result, or kept.
    Arm extracts(bool files, std::optional<QDialog::DialogCode> end, std::vector<bool> answers = {}) {
        return [this, files, end, answers]() -> Check {
            for (bool yes : answers) reports.answerYesNo(yes);
            return [this, files, end]() -> std::string {
                if (fs::exists(iowa() / "clarionc.sol") != files) return files ? "nothing extracted" : "files extracted";
                if (!end) return dlg().isVisible() ? "" : "the window closed";
                if (dlg().isVisible()) return "the window stayed";
                return dlg().result() == *end ? "" : "ended with " + std::to_string(dlg().result());
            };
        };
    }
    Arm says(std::string caption, std::string text) {
        return [this, caption, text]() -> Check {
            return [this, caption, text]() -> std::string {
                if (reports.hasError(caption, text)) {
                    reports.clear();
                    return {};
                }
                return "no \"" + text + "\"";
            };
        };
    }
    // The contents page of the help beside the program was asked for.
    Arm helps() {
        return [this]() -> Check {
            opened.clear();
            return [this]() -> std::string {
                // The test program has no help beside it: the box says so, and the page is asked for anyway.
                reports.clear();
                const fs::path wanted = trov::qt::programPath() + "_help/index.html";
                if (opened.size() == 1 && fs::path(opened.front()) == wanted) return {};
                return "help pages opened: " + std::to_string(opened.size());
            };
        };
    }
    // The folder dialog of that title comes up; the folder chosen in it is shown in the edit.
    Arm choosesFolder(QString title, std::function<QLineEdit*(CPedexDlg&)> edit) {
        return [this, title, edit]() -> Check {
            const fs::path folder = scratch.root() / "chosen";
            fs::create_directories(folder);
            auto seen = std::make_shared<QString>();
            modals.then([seen, folder](QWidget* w) {
                *seen = w->windowTitle();
                auto* chooser = qobject_cast<QFileDialog*>(w);
                if (!chooser) return qt_testing::ModalDriver::reject(w);
                chooser->setDirectory(QString::fromStdString(folder.parent_path().string()));
                qt_testing::chooseInFileDialog(chooser, QString::fromStdString(folder.string()));
            });
            return [this, seen, title, edit, folder]() -> std::string {
                if (*seen != title) return "came up: " + seen->toStdString();
                const std::string shown = edit(dlg())->text().toStdString();
                return fs::path(shown) == folder ? "" : "the edit shows " + shown;
            };
        };
    }
    Arm opens(const char* className) {
        return [this, className]() -> Check {
            auto seen = std::make_shared<std::string>("nothing");
            modals.then([seen](QWidget* w) {
                *seen = w->metaObject()->className();
                qt_testing::ModalDriver::reject(w);
            });
            return [seen, className]() -> std::string { return *seen == className ? "" : "came up: " + *seen; };
        };
    }

    // Each row on a window opened afresh.
    void walk(const std::vector<Route>& routes) {
        int unexpected = 0;
        route_table::walk(
            routes,
            [this, &unexpected] {
                fs::remove_all(iowa());
                reports.clear();
                window_.reset();
                window_ = std::make_unique<PedexRouteWindow>(scratch);
                dlg().show();
                unexpected = modals.unexpected();
            },
            [] { QCoreApplication::processEvents(); },
            [this, &unexpected] {
                EXPECT_TRUE(modals.idle()) << "a window that was waited for did not come up";
                EXPECT_EQ(modals.unexpected(), unexpected) << "a window came up unasked";
                EXPECT_TRUE(reports.errors().empty()) << reports.errors().front().text;
                window_.reset();
            });
    }

    Scratch scratch{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    trov::RecordingReporter reports;
    qt_testing::ModalDriver modals;
    std::vector<std::string> opened;

private:
    trov::qt::UrlOpener previousOpener_;
    std::unique_ptr<PedexRouteWindow> window_;
};

TEST_F(PedexRoutes, EveryButtonKeyAndMenuReachesItsEffect) {
    const QStringList all{"clarionc", "nicolletc", "tama", "websterr"};
    const auto counted = [](const char* text) {
        return [text](CPedexDlg& d) { return d.selectedCountLabel()->text() == QString::fromLatin1(text); };
    };
    const std::vector<Route> routes = {
        {"Iowa typed into the state box", typeState("IA"), lists(all)},
        {"Iowa, Crop Land Files",
         steps({typeState("IA"), press("Crop Land Files")}), lists({"clarionc", "nicolletc"})},
        {"Iowa, Range Land Files", steps({typeState("IA"), press("Range Land Files")}), lists({"websterr"})},
        {"Iowa, Crop Land Files, All Files", steps({typeState("IA"), press("Crop Land Files"), press("All Files")}),
         lists(all)},
        {"Iowa, Select All", steps({typeState("IA"), press("Select All")}),
         shows([counted](CPedexDlg& d) { return d.selectAllButton()->text() == "DeSelect All" &&
                                                counted("4 files have been selected.")(d); },
               "not all selected")},
        {"Iowa, Select All, DeSelect All", steps({typeState("IA"), press("Select All"), press("DeSelect All")}),
         shows([](CPedexDlg& d) { return d.selectAllButton()->text() == "Select All" &&
                                         d.fileList()->selectedItems().isEmpty(); },
               "still selected")},
        {"Extract with no state", press("Extract"), says("Warning", "No file selected.\n")},
        {"Enter with no state", typeKey(Qt::Key_Return), says("Warning", "No file selected.\n")},
        {"Iowa, Select All, Extract, folder made, stay",
         steps({typeState("IA"), press("Select All"), press("Extract")}),
         extracts(true, std::nullopt, {true, false})},
        {"Iowa, Select All, Extract, no folder",
         steps({typeState("IA"), press("Select All"), press("Extract")}),
         extracts(false, std::nullopt, {false})},
        {"Iowa, Select All, Extract, folder made, exit",
         steps({typeState("IA"), press("Select All"), press("Extract")}),
         extracts(true, QDialog::Accepted, {true, true})},
        {"Exit", press("Exit"), extracts(false, QDialog::Rejected)},
        {"Escape", typeKey(Qt::Key_Escape), extracts(false, QDialog::Rejected)},
        {"Browse of the source", press("Browse", 0),
         choosesFolder("Choose source directory having compressed soil files:",
                       [](CPedexDlg& d) { return d.sourceEdit(); })},
        {"Browse of the destination", press("Browse", 1),
         choosesFolder("Choose destination directory to put uncompressed soil files:",
                       [](CPedexDlg& d) { return d.destinationEdit(); })},
        {"Help", press("Help"), helps()},
        {"F1", typeKey(Qt::Key_F1), helps()},
        {"the window's menu: About", menuItem("&About pedex..."), opens("CAboutDlg")},
    };
    walk(routes);
}

}  // namespace
