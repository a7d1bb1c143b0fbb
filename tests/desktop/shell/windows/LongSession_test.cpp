// A long working session through the menus, buttons and keys of the real main
// window, ended with File > Exit: the station map picker of the climate dialog
// picked, warned about and closed by Escape while it runs, the location wizard
// with its map, runs, return periods, print preview, the task selector, four
// project windows (one minimised, one read-only), the rotation, slope and soil
// editors with saves and three project files that do not read. Whatever the
// windows leave behind must end without a fault (the sanitizer build runs it).

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <functional>

#include "desktop/climate/generator/CClidlg.h"
#include "desktop/climate/stations/CliStationPicker.h"
#include "desktop/climate/wizard/CCliObserved.h"
#include "desktop/climate/wizard/CClimWizard.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/slope/CSpetdlg1.h"
#include "desktop/hillslope/soil/CSoildlg.h"
#include "desktop/hillslope/soil/CSoildlgIds.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "engine/config/session/Configuration.h"
#include "tests/desktop/hillslope/ProfileTestSupport.h"
#include "tests/desktop/shell/windows/WindowsTestSupport.h"

using namespace windows_testing;
using qt_testing::ModalDriver;
namespace fs = std::filesystem;

namespace {

constexpr const char* kPickScript = "dblclick -86.7 39.8\nchoice 0\nok\n";

class LongSession : public ShellOnDisplay {
protected:
    void SetUp() override {
        ShellOnDisplay::SetUp();
        testing_support::writeText(install / "pick.txt", kPickScript);
        modals.leaveAlone("CProgressDlg");  // the picked place's parameter file is made
    }
    void TearDown() override {
        unsetenv("STAPICK_SCRIPT");
        ShellOnDisplay::TearDown();
    }

    void choose(const QStringList& path) {
        QAction* item = entry(path);
        ASSERT_TRUE(item) << path.join('|').toStdString();
        ASSERT_TRUE(item->isEnabled()) << path.join('|').toStdString();
        item->trigger();
    }
    // The step runs from the event loop of the window that is up by then, so
    // that the modal driver stays free to answer the boxes the step brings.
    static void later(std::function<void()> step) { QTimer::singleShot(0, qApp, std::move(step)); }
    // The next box, whatever its text, answered with the button.
    void answerBox(QMessageBox::StandardButton button, std::vector<std::string>* texts = nullptr) {
        modals.then([button, texts](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(box) << w->metaObject()->className();
            if (texts) texts->push_back(box->text().toStdString());
            ASSERT_TRUE(box->button(button)) << box->text().toStdString();
            box->button(button)->click();
        });
    }
    // The dialog in front again after its box: the driver meets it as the next modal window.
    static ModalDriver::Handler comesBack(QWidget* dialog) {
        return [dialog](QWidget* w) { EXPECT_EQ(w, dialog) << w->metaObject()->className(); };
    }
    static ModalDriver::Handler closeDialog(const char* className) {
        return [className](QWidget* w) {
            EXPECT_STREQ(w->metaObject()->className(), className);
            QTimer::singleShot(200, w, [w] { ModalDriver::reject(w); });
        };
    }

    // File > Open of the file; the boxes it brings are answered OK.
    QMdiSubWindow* open(const fs::path& file, int boxes = 0) {
        modals.then([file](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog) << w->metaObject()->className();
            qt_testing::chooseInFileDialog(dialog, QString::fromStdString(file.string()));
        });
        for (int i = 0; i < boxes; ++i) answerBox(QMessageBox::Ok);
        choose({"&File", "&Open..."});
        EXPECT_TRUE(modals.idle()) << file;
        processEventsFor(200);
        return area()->activeSubWindow();
    }
    fs::path projectFile(const std::string& name) const { return install / "data" / "projects" / name; }
    static CHollinView* viewOf(QMdiSubWindow* window) {
        return window ? qobject_cast<CHollinView*>(window->widget()) : nullptr;
    }

    static void mouse(CHollinView* view, QEvent::Type type, QPoint at) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                          ? Qt::MouseButtons()
                                          : Qt::MouseButtons(button);
        QMouseEvent e(type, QPointF(at), QPointF(view->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    }
    // A double click on the profile where the item is drawn, as the user opens its editor.
    static void doubleClick(CHollinView* view, QPoint at) {
        mouse(view, QEvent::MouseMove, at);
        mouse(view, QEvent::MouseButtonPress, at);
        mouse(view, QEvent::MouseButtonRelease, at);
        mouse(view, QEvent::MouseButtonDblClick, at);
        mouse(view, QEvent::MouseButtonRelease, at);
    }
    static QPoint climateIcon(CHollinView* view) {
        const QRect drawing = view->findChild<QWidget*>(res::controlName(CHollinView::DrawingFrame))->geometry();
        return {drawing.center().x() + 12, 30};
    }
    static QPoint inBand(CHollinView* view, bool soil) {
        const ProfileBandList& bands = soil ? view->profileResult().soilBands : view->profileResult().managementBands;
        const QRect box = bands[0].region.boundingRect();
        return profile_testing::inside(bands[0].region, box.left() + box.width() / 3).value_or(QPoint());
    }
    static QPoint onSlope(CHollinView* view) {
        const QPolygon& surface = view->profileResult().slopeRegion;
        return profile_testing::inside(surface, surface.boundingRect().center().x()).value_or(QPoint());
    }
    template <class Button = QPushButton>
    static Button* control(QWidget* parent, int id) {
        return parent->findChild<Button*>(res::controlName(id));
    }

    // The climate dialog of the window: a station picked on the map, the map
    // opened again and warned about while it runs, then Escape, which closes
    // the running map and the dialog.
    void pickAndEscape(CHollinView* view) {
        bool done = false;
        modals.then([this, &done](QWidget* w) {
            auto* dlg = qobject_cast<CClidlg*>(w);
            ASSERT_TRUE(dlg) << w->metaObject()->className();
            later([this, dlg, &done] {
                setenv("STAPICK_SCRIPT", (install / "pick.txt").c_str(), 1);
                click(dlg->mapUsButton());
                unsetenv("STAPICK_SCRIPT");
                EXPECT_EQ(dlg->stationList()->currentText(), "FERNHALL RIDGE IN");
                later([this, dlg, &done] {
                    const QString title = QString::fromStdString(CliStationPicker::windowTitle());
                    EXPECT_TRUE(settle([&] { return x11::findWindowByTitle(title).has_value(); }));
                    answer(QMessageBox::Ok);
                    modals.then(comesBack(dlg));
                    click(dlg->mapUsButton());
                    EXPECT_TRUE(settle([this] { return modals.idle(); }));
                    qt_testing::keyClick(dlg->focusWidget() ? dlg->focusWidget() : dlg, Qt::Key_Escape);
                    done = true;
                });
                click(dlg->mapUsButton());
            });
        });
        doubleClick(view, climateIcon(view));
        EXPECT_TRUE(done);
        EXPECT_TRUE(modals.idle());
        const QString title = QString::fromStdString(CliStationPicker::windowTitle());
        EXPECT_TRUE(settle([&] { return !x11::findWindowByTitle(title); })) << "Escape left the picker running";
    }
    // The user clicks the document window to go on with it after a dialog.
    void backTo(QMdiSubWindow* window) {
        frame->activateWindow();
        EXPECT_TRUE(settle([this] { return QApplication::activeWindow() == frame; }));
        area()->setActiveSubWindow(window);
        EXPECT_TRUE(settle([&] { return area()->activeSubWindow() == window; }));
        viewOf(window)->repaint();
    }
    void run(CHollinView* view, int questions) {
        for (int i = 0; i < questions; ++i) answer(QMessageBox::Yes);
        click(control(view, CHollinView::RunButton));
        EXPECT_TRUE(modals.idle());
        EXPECT_TRUE(settle([view] { return view->resultsValid(); }));
    }
};

}  // namespace

TEST_F(LongSession, EndsWithoutAFault) {
    // The rotation saved below has newer ("+") operations: a version that carries them.
    gConfiguration->setManagementVersion("2024.5");
    // Four project windows beside the start's default one; one of them read-only.
    fs::permissions(projectFile("shortgrass-range.prj"), fs::perms::owner_read | fs::perms::group_read);
    QMdiSubWindow* corn = open(projectFile("irrigated-corn.prj"));
    QMdiSubWindow* soils = open(projectFile("concave-three-soils.prj"));
    QMdiSubWindow* storm = open(projectFile("single-storm.prj"));
    QMdiSubWindow* range = open(projectFile("shortgrass-range.prj"));
    ASSERT_EQ(area()->subWindowList().size(), 5);
    for (QMdiSubWindow* w : {corn, soils, storm, range}) ASSERT_TRUE(viewOf(w));

    // The station map from the climate dialog, several times over.
    for (int i = 0; i < 3; ++i) {
        backTo(corn);
        pickAndEscape(viewOf(corn));
    }
    backTo(corn);

    // Add Climate Location with its map.
    modals.then([this](QWidget* w) {
        auto* wizard = qobject_cast<CClimWizard*>(w);
        ASSERT_TRUE(wizard) << w->metaObject()->className();
        later([this, wizard] {
            CCliObserved* page = wizard->locationPage();
            page->nameEdit()->clear();
            qt_testing::keyClicks(page->nameEdit(), "Session Ridge");
            page->stateList()->setCurrentText("Indiana");
            answer(QMessageBox::Ok);  // pick the place on the following map
            modals.then(comesBack(wizard));
            setenv("STAPICK_SCRIPT", (install / "pick.txt").c_str(), 1);
            wizard->next();
            unsetenv("STAPICK_SCRIPT");
            EXPECT_EQ(wizard->currentId(), res::ActualDataPage);
            wizard->reject();
        });
    });
    choose({"&Tools", "Add Climate Location"});
    EXPECT_TRUE(modals.idle());

    // Three runs, return periods of the last, a print preview and the task selector.
    backTo(corn);
    run(viewOf(corn), 1);
    backTo(soils);
    run(viewOf(soils), 1);
    backTo(corn);
    run(viewOf(corn), 1);
    modals.then(closeDialog("CReturnPeriodDlg"));
    click(control(viewOf(corn), CHollinView::ReturnPeriodsButton));
    backTo(corn);
    modals.then(closeDialog("QPrintPreviewDialog"));
    choose({"&File", "Print Pre&view"});
    backTo(corn);
    modals.then(closeDialog("CStartScreen"));
    choose({"&Tools", "Show Task Selector"});
    EXPECT_TRUE(modals.idle());

    // The editors, each with a save.
    backTo(soils);
    CHollinView* view = viewOf(soils);
    modals.then([](QWidget* w) {
        auto* editor = qobject_cast<manEditDlg*>(w);
        ASSERT_TRUE(editor) << w->metaObject()->className();
        editor->descriptionEdit()->setText("Saved in a long session");
        later([editor] { editor->saveButton()->click(); });
    });
    doubleClick(view, inBand(view, false));
    EXPECT_TRUE(modals.idle());
    backTo(soils);
    modals.then([](QWidget* w) {
        auto* editor = qobject_cast<CSpetdlg1*>(w);
        ASSERT_TRUE(editor) << w->metaObject()->className();
        later([editor] { control(editor, CSpetdlg1::SaveButton)->click(); });
    });
    doubleClick(view, onSlope(view));
    EXPECT_TRUE(modals.idle());
    backTo(soils);
    modals.then([](QWidget* w) {
        auto* editor = qobject_cast<CSoildlg*>(w);
        ASSERT_TRUE(editor) << w->metaObject()->className();
        later([editor] { editor->button(soil_dlg::kSave)->click(); });
    });
    doubleClick(view, inBand(view, true));
    EXPECT_TRUE(modals.idle());
    EXPECT_TRUE(view->GetDocument()->isModified());

    // One window minimised, then three files that are no projects.
    storm->showMinimized();
    const std::string text = testing_support::readText(projectFile("default.prj"));
    struct Bad {
        const char* name;
        std::string content;
        int boxes;
    };
    // Each brings a box, an empty file too: none of them is a project.
    const Bad bad[] = {{"empty.prj", "", 1},
                       {"noise.prj", "\x01\x02 no project here\n\xff\xfe", 1},
                       {"cut.prj", text.substr(0, text.size() / 3), 1}};
    for (const auto& [name, content, boxes] : bad) {
        testing_support::writeText(projectFile(name), content);
        open(projectFile(name), boxes);
        EXPECT_TRUE(modals.idle()) << name;
        backTo(soils);
    }

    // File > Exit, No to saving the project the editors changed.
    std::vector<std::string> questions;
    answerBox(QMessageBox::No, &questions);
    choose({"&File", "E&xit"});
    EXPECT_TRUE(settle([this] { return !frame->isVisible(); }));
    EXPECT_TRUE(modals.idle());
    EXPECT_EQ(questions, std::vector<std::string>{"Save changes to TROV project?"});
    EXPECT_EQ(app->ExitInstance(), 0);
    app.reset();
}
