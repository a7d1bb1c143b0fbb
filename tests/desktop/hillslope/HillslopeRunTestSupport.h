#pragma once
// Runs of a hillslope window through the model stand-in: the Run button
// pressed as a user does, the progress window watched while the run goes
// (its caption and status lines, a look at it, an action such as Cancel),
// and the state the window is left in.

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <functional>

#include "desktop/common/CProgressDlg.h"
#include "desktop/hillslope/run/ModelConsoleWindow.h"
#include "engine/config/session/Configuration.h"
#include "tests/desktop/hillslope/HillslopeViewTestSupport.h"
#include "tests/desktop/hillslope/ResultGridTestSupport.h"

namespace hillslope_run_testing {

using namespace hillslope_view_testing;

// What the progress windows of one Run showed, in order.
struct RunWatch {
    QStringList captions;   // each window's caption once
    QStringList statuses;   // every change of the status line
    QStringList batches;    // the batch file's line whenever a window came up
    QString console;        // the last text of the model's console window
    int windows = 0;
};

// The windows a run shows: the progress window, or the model's console window.
inline bool isRunWindow(const QObject* w) {
    return qobject_cast<const CProgressDlg*>(w) || qobject_cast<const ModelConsoleWindow*>(w);
}

// Tells of every run window as it is shown and as it goes away.
class ShowWatcher : public QObject {
public:
    ShowWatcher(std::function<void(QWidget&)> shown, std::function<void(QWidget&)> hidden)
        : shown_(std::move(shown)), hidden_(std::move(hidden)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isRunWindow(watched)) return false;
        if (event->type() == QEvent::Show) shown_(*static_cast<QWidget*>(watched));
        if (event->type() == QEvent::Hide) hidden_(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    std::function<void(QWidget&)> shown_;
    std::function<void(QWidget&)> hidden_;
};

class HillslopeRunTest : public HillslopeViewTest {
protected:
    void SetUp() override {
        HillslopeViewTest::SetUp();
        unsetenv("TROV_STANDIN_FAIL");
        gConfiguration->setErosion(true);
    }
    void TearDown() override {
        unsetenv("TROV_STANDIN_FAIL");
        HillslopeViewTest::TearDown();
    }

    static void modelFails(const char* how) { setenv("TROV_STANDIN_FAIL", how, 1); }

    // A sample project in its window, run for the years given (short runs).
    CHollinView* openSample(const std::string& name, int years = 2) {
        CHollinView* view = open(projectPath(name + ".prj"));
        if (view && view->getProject()) view->getProject()->setSimulationYears(years);
        return view;
    }

    // Presses Run and watches the progress windows until the run is over;
    // atFirstSight runs once when the first window is up.
    RunWatch run(CHollinView* view, const std::function<void(QWidget&)>& atFirstSight = {}) {
        return watchRun([view] { control<QPushButton>(view, V::RunButton)->click(); }, atFirstSight);
    }

    // Starts a run and records what its progress and console windows showed.
    // A window is counted as it is shown: a short run may be over before a
    // timer looks, and one window may be shown again for the next run.
    RunWatch watchRun(const std::function<void()>& start, const std::function<void(QWidget&)>& atFirstSight = {}) {
        RunWatch watch;
        const auto noteStatus = [&watch](const CProgressDlg& progress) {
            const QString status = progress.statusLine()->text();
            if (watch.statuses.isEmpty() || watch.statuses.back() != status) watch.statuses << status;
        };
        const auto noteConsole = [&watch](QWidget& w) {
            if (auto* console = qobject_cast<ModelConsoleWindow*>(&w)) {
                const QString text = console->text()->toPlainText();
                if (!text.isEmpty()) watch.console = text;
            }
        };
        // A fast run can end between two timer ticks: its last texts are
        // taken as its window goes away as well.
        ShowWatcher shows(
            [&](QWidget& w) {
                ++watch.windows;
                watch.captions << w.windowTitle();
                watch.batches << QString::fromStdString(testing_support::readText(install + "/runs/trovbat.bat"));
                if (auto* progress = qobject_cast<CProgressDlg*>(&w)) noteStatus(*progress);
            },
            [&](QWidget& w) {
                if (auto* progress = qobject_cast<CProgressDlg*>(&w)) noteStatus(*progress);
                noteConsole(w);
            });
        QApplication::instance()->installEventFilter(&shows);
        bool acted = false;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!isRunWindow(w) || !w->isVisible()) continue;
                if (auto* progress = qobject_cast<CProgressDlg*>(w)) noteStatus(*progress);
                noteConsole(*w);
                if (atFirstSight && !acted) {
                    acted = true;
                    atFirstSight(*w);
                }
            }
        });
        timer.start();
        start();
        timer.stop();
        QApplication::instance()->removeEventFilter(&shows);
        QCoreApplication::processEvents();
        return watch;
    }

    static QString summaryValue(CHollinView* view, int row) {
        return result_grid_testing::cellText(*control<HillslopeSummaryGrid>(view, V::SummaryGrid), row, 1);
    }
    static bool outputButtonsEnabled(CHollinView* view) {
        return control<QPushButton>(view, V::TextOutputButton)->isEnabled() &&
               control<QPushButton>(view, V::SoilLossGraphButton)->isEnabled();
    }

    using V = CHollinView;
};

}  // namespace hillslope_run_testing
