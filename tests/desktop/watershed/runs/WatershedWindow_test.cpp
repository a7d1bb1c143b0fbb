// The watershed window on copies of the sample watershed: opening it (the
// object list, its links, the side panel, the background), the runs through
// the model stand-in with their progress, Cancel and failures, and saving,
// saving under a new name, exporting and closing. The checks before a run
// are tested on the run commands (RunCommandsTopic).

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sys/stat.h>

#include "tests/desktop/common/ExportAgainChecks.h"
#include "tests/desktop/watershed/WatershedWindowTestSupport.h"
#include "desktop/common/CProgressDlg.h"
#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/runs/CShedOutput.h"
#include "desktop/watershed/runs/ShedSummaryModel.h"
#include "desktop/watershed/WatershedCommands.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/Climate.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/qt/DesktopOpener.h"
#include "support/ManagementNotes.h"

namespace {

using namespace watershed_window_testing;
using Kind = trov::RecordingReporter::Kind;

QImage mapImage(CWaterView* view, QRect area) {
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    painter.setClipRect(area);
    view->paintMap(painter, area);
    return image;
}

QRgb rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

// Records the caption of every progress window shown, and acts at the first.
class ProgressWatch : public QObject {
public:
    explicit ProgressWatch(std::function<void(CProgressDlg&)> atFirst = {}) : atFirst_(std::move(atFirst)) {
        QApplication::instance()->installEventFilter(this);
    }
    ~ProgressWatch() override { QApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* progress = qobject_cast<CProgressDlg*>(watched);
        if (progress && event->type() == QEvent::Show) {
            captions << progress->windowTitle();
            if (atShow) atShow();
            if (atFirst_) QTimer::singleShot(50, progress, [progress, act = std::exchange(atFirst_, nullptr)] { act(*progress); });
        }
        // The status line as the window goes: a fast run may be over before a timer looks.
        if (progress && event->type() == QEvent::Hide) statuses << progress->statusLine()->text();
        return false;
    }
    QStringList captions;
    QStringList statuses;
    std::function<void()> atShow;  // each time a progress window shows

private:
    std::function<void(CProgressDlg&)> atFirst_;
};

class WatershedWindow : public WatershedWindowTest {
protected:
    // A watershed the model runs in full: the sample without its pivot, run for two years.
    CWaterView* runnable() {
        CWaterView* view = open(withoutPivot());
        if (view) view->getProject()->runOptions().simulationYears = 2;
        return view;
    }
    const MapObject* named(CWaterView* view, const char* name) { return view->findObjectByName(name); }
};

TEST_F(WatershedWindow, OpensTheMapBuiltFromTheProjectBesideTheSidePanel) {
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    ProjectNet* net = view->getProject();
    ASSERT_TRUE(net && net->isLoaded());
    EXPECT_EQ(docOf(view).getProject(), net);
    // The network's objects last in node order; before them the hillslopes
    // the links made (the last made first).
    std::string kinds, order;
    for (const auto& o : view->objects()) kinds += o->getTypeCode();
    EXPECT_EQ(kinds, "hhhicc");
    EXPECT_EQ(view->objects()[0]->getName(), "H1");
    for (MapObject* o = view->getFirstObject(); o; o = o->getNext()) order += o->getTypeCode();
    EXPECT_EQ(order, kinds);
    const MapObject* c1 = named(view, "C1");
    ASSERT_TRUE(c1);
    EXPECT_EQ(view->getOutletObject(), c1);
    EXPECT_TRUE(c1->isOutlet());
    EXPECT_EQ(c1->getDownstream(), nullptr);
    EXPECT_EQ(c1->getChannelLink1(), named(view, "C2"));
    EXPECT_EQ(c1->getLeftLink(), named(view, "H1"));
    EXPECT_EQ(named(view, "C2")->getDownstream(), c1);
    EXPECT_EQ(named(view, "C2")->getLeftLink(), named(view, "H2"));
    EXPECT_EQ(named(view, "C2")->getTopLink(), named(view, "I1"));
    EXPECT_EQ(named(view, "I1")->getTopLink(), named(view, "H3"));
    EXPECT_EQ(named(view, "H3")->getDownstream(), named(view, "I1"));

    // The side panel beside the map, shown once it has set itself up.
    CChildFrame* frame = frameOf(view);
    ASSERT_TRUE(frame && frame->splitter());
    auto* panel = dynamic_cast<CLayoutView*>(frame->splitter()->widget(1));
    ASSERT_TRUE(panel);
    EXPECT_EQ(view->getLayoutView(), panel);
    QCoreApplication::processEvents();
    EXPECT_GT(frame->splitter()->sizes().value(1), 0);
    EXPECT_EQ(docOf(view).commandChecked(cmd::LayoutView), true);
    docOf(view).onCommand(cmd::LayoutView);
    EXPECT_EQ(frame->splitter()->sizes().value(1), 0);
    EXPECT_EQ(docOf(view).commandChecked(cmd::LayoutView), false);
    docOf(view).onCommand(cmd::LayoutView);
    EXPECT_EQ(frame->windowTitle().left(16), "fernhall-creek -");

    // The sample's own background under the elements; the outlet channel green.
    EXPECT_TRUE(view->hasBackgroundImage());
    const QImage image = mapImage(view, QRect(0, 0, 700, 500));
    EXPECT_NE(rgb(image, 650, 50), net->backgroundColour() & 0xFFFFFFu);
    EXPECT_EQ(rgb(image, 310, 250), 0x00FF00u);
    // Zoom follows the routed commands; the scroll range follows the zoom.
    docOf(view).onCommand(cmd::ZoomIn);
    EXPECT_FLOAT_EQ(view->getZoom(), 1.25f);
    EXPECT_EQ(view->mapWidget()->width(), 3750);
    docOf(view).onCommand(cmd::ZoomOut);
    EXPECT_EQ(view->mapWidget()->width(), 3000);
    EXPECT_TRUE(reporter.empty()) << reporter.entries().front().text;
    look(view, "watershed-window");
}

TEST_F(WatershedWindow, TheStatusPanesShowTheCursorInMetresAndTheScale) {
    std::vector<std::string> said;
    CWaterView::setStatusPanes({[&said](const QString& x, const QString& y) { said.push_back((x + " " + y).toStdString()); },
                                [&said](float perPixel, bool metric) {
                                    said.push_back(trov::strprintf("scale %.2f %d", static_cast<double>(perPixel), metric));
                                },
                                {}});
    CWaterView* view = open(sample());
    ASSERT_TRUE(view);
    view->cursorMoved(QPoint(120, 46));
    docOf(view).onCommand(cmd::ZoomIn);
    view->cursorMoved(QPoint(120, 46));
    view->setMetresPerPixel(2.0f);
    CWaterView::setStatusPanes({});
    // The map taking the focus as its window opens says the same scale again.
    said.erase(std::unique(said.begin(), said.end()), said.end());
    EXPECT_EQ(said, (std::vector<std::string>{"scale 1.00 1", "X:120.0 Y:46.0", "scale 0.80 1", "X:96.0 Y:37.0",
                                              "scale 1.60 1"}));
    EXPECT_FLOAT_EQ(view->getProject()->scale(), 2.0f);
}

TEST_F(WatershedWindow, TheBackgroundImageIsReadByItsExtensionOrTheColourStays) {
    const std::string folder = gDirectories.getBackgroundsDir();
    fs::create_directories(folder);
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(20, 90, 200));
    ASSERT_TRUE(picture.save(QString::fromStdString(folder + "/creek.JPG"), "JPEG"));
    ASSERT_TRUE(picture.save(QString::fromStdString(folder + "/creek.bmp"), "BMP"));
    ASSERT_TRUE(picture.save(QString::fromStdString(folder + "/creek.png"), "PNG"));
    testing_support::writeText(folder + "/broken.jpg", "not a picture");
    const struct {
        const char* file;
        bool loaded;
        bool withColour;
    } cases[] = {{"creek.JPG", true, true}, {"creek.bmp", true, true}, {"creek.png", false, true},
                 {"broken.jpg", false, false}};
    int n = 0;
    for (const auto& c : cases) {
        // The sample's own picture replaced, with a colour of the project's beside it.
        const std::string text =
            std::regex_replace(testing_support::readText(sample()), std::regex("Image \\{[^}]*\\}\n"),
                               std::string(c.withColour ? "Color = 15790320\n" : "") + "Image {\n   File = \"" +
                                   c.file + "\"\n}\n");
        const std::string path = projects() + "/pictured" + std::to_string(++n) + ".prw";
        testing_support::writeText(path, text);
        CWaterView* view = open(path);
        ASSERT_TRUE(view) << c.file;
        // A JPEG is decoded beside the opening: the first paint takes it in.
        const QImage image = mapImage(view, QRect(0, 0, 700, 500));
        EXPECT_EQ(view->hasBackgroundImage(), c.loaded) << c.file;
        const QRgb inside = rgb(image, 100, 100), outside = rgb(image, 650, 400);
        if (c.loaded) {
            EXPECT_NEAR(qBlue(inside), 200, 12) << c.file;
            EXPECT_EQ(outside, 0xFFFFFFu) << c.file;
        } else {
            // An image that cannot be read leaves the project's colour, or white when it has none; never black.
            EXPECT_EQ(inside, c.withColour ? 0xF0F0F0u : 0xFFFFFFu) << c.file;
        }
        if (n == 1) look(view, "watershed-background");
    }
}

TEST_F(WatershedWindow, RunTotalWatershedRunsTheHillslopesThenTheWatershedAndShowsTheSummary) {
    CWaterView* view = runnable();
    ASSERT_TRUE(view);
    CWaterDoc& doc = docOf(view);
    EXPECT_EQ(doc.commandEnabled(cmd::TextOutput), false);
    ProgressWatch watch;
    // The first run makes results: the map says nothing of updating them meanwhile.
    int noticesDuringRun = 0;
    watch.atShow = [&] { noticesDuringRun += doc.runNeeded() ? 1 : 0; };
    doc.onCommand(cmd::RunWatershed);
    EXPECT_TRUE(testing_support::boxesBesidesNotes(reporter).empty()) << reporter.entries().front().caption << ": " << reporter.entries().front().text;
    EXPECT_EQ(noticesDuringRun, 0);
    watch.atShow = nullptr;
    ASSERT_EQ(watch.captions.size(), 4);
    EXPECT_TRUE(watch.captions.front().startsWith("Running TROV Hillslope")) << watch.captions.front().toStdString();
    EXPECT_EQ(watch.captions.back(), "Running TROV, merging Hillslopes results...");
    // Each window followed its model's console log.
    ASSERT_EQ(watch.statuses.size(), 4);
    EXPECT_TRUE(watch.statuses.back().contains(QRegularExpression("^Year [12] of 2$"))) << watch.statuses.back().toStdString();
    EXPECT_TRUE(doc.hasRunResults());
    EXPECT_FALSE(doc.runNeeded());
    EXPECT_EQ(doc.commandEnabled(cmd::TextOutput), true);
    EXPECT_GT(view->getProject()->summaryValue(14, true), 0.0f);
    CShedOutput* summary = view->summaryWindow();
    ASSERT_TRUE(summary);
    EXPECT_TRUE(summary->isVisible());
    ASSERT_EQ(summary->model().rowCount(), 21);
    EXPECT_NE(summary->model().index(2, 1).data().toString(), "0.00");
    desktop_testing::grabToDir(*summary, "watershed-summary-run");
    auto* summaryButton = view->getLayoutView()->findChild<QPushButton*>(res::controlName(CLayoutView::SummaryButton));
    ASSERT_TRUE(summaryButton);
    EXPECT_TRUE(summaryButton->isEnabled());

    // An edit puts the notice up.
    doc.setModifiedAndRefresh();
    EXPECT_TRUE(doc.runNeeded());
    const QImage image = mapImage(view, QRect(0, 0, 400, 120));
    int yellow = 0;
    for (int y = 72; y < 95; ++y)
        for (int x = 10; x < 200; ++x) yellow += rgb(image, x, y) == 0xFFFF00u ? 1 : 0;
    EXPECT_GT(yellow, 5);
    look(view, "watershed-run");

    // The next run refills a new summary window; closing it by hand lets the view forget it.
    doc.onCommand(cmd::RunWatershed);
    ASSERT_TRUE(view->summaryWindow());
    EXPECT_NE(view->summaryWindow(), summary);
    view->summaryWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->summaryWindow(), nullptr);
}

TEST_F(WatershedWindow, AWatershedRunThatDoesNotCompleteOffersItsLogAndLeavesNoResults) {
    CWaterView* view = runnable();
    ASSERT_TRUE(view);
    CWaterDoc& doc = docOf(view);
    doc.onCommand(cmd::RunWatershed);
    ASSERT_TRUE(view->summaryWindow());
    ASSERT_GT(view->getProject()->summaryValue(14, true), 0.0f);

    setenv("TROV_STANDIN_FAIL", "nocompletion", 1);
    std::vector<QUrl> opened;
    const auto previous = trov::qt::setUrlOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    reporter.clear();
    reporter.answerYesNo(true);  // run the channels only
    reporter.answerYesNo(true);  // look at the messages
    doc.onCommand(watershed_cmd::RunChannelsOnly);
    trov::qt::setUrlOpener(previous);
    const auto boxes = testing_support::boxesBesidesNotes(reporter);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "Partial TROV Channel Simulation");
    EXPECT_EQ(boxes[1].caption, "Simulation has errors");
    EXPECT_EQ(boxes[1].text, "Do you want to view error messages?");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().toLocalFile().toStdString(),
              view->getProject()->runErrFileName(ProjectNet::kWatershedRun, true));
    EXPECT_EQ(view->summaryWindow(), nullptr);
    EXPECT_EQ(view->getProject()->summaryValue(14, true), 0.0f);
    EXPECT_TRUE(doc.runNeeded());

    // A hillslope that fails stops the run before the watershed.
    setenv("TROV_STANDIN_FAIL", "crash", 1);
    reporter.clear();
    ProgressWatch watch;
    doc.onCommand(cmd::RunWatershed);
    EXPECT_EQ(watch.captions.size(), 1);
    EXPECT_TRUE(reporter.hasError("Hillslope run failed"));
    EXPECT_EQ(view->summaryWindow(), nullptr);
}

// The sample's climate gone: the watershed and its three hillslopes name it, and
// one No answers for all four; the run that fails names the missing climate.
TEST_F(WatershedWindow, AMissingClimateIsAskedOnceAndTheFailedRunNamesIt) {
    std::string text = testing_support::readText(withoutPivot("lost-climate.prw"));
    text = std::regex_replace(text, std::regex("fernhall_ridge_in\\.cli"), "lost.cli");
    const std::string path = projects() + "/lost-climate.prw";
    testing_support::writeText(path, text);
    for (int i = 0; i < 4; ++i) reporter.answerYesNo(false);
    CWaterView* view = open(path);
    ASSERT_TRUE(view);
    int questions = 0;
    for (const auto& e : reporter.entries()) questions += e.kind == Kind::Question;
    EXPECT_EQ(questions, 1);

    reporter.clear();
    view->getProject()->runOptions().simulationYears = 2;
    docOf(view).onCommand(cmd::RunWatershed);
    const std::string lost = trov::joinPath(gDirectories.climateGeneratorDir(), "lost.cli");
    EXPECT_TRUE(reporter.hasError("Hillslope run failed", "The climate file " + lost + " could not be found."))
        << (reporter.errors().empty() ? std::string("no error") : reporter.errors().back().text);
}

TEST_F(WatershedWindow, CancelStopsTheModelAndTheRunSaysItWasCancelled) {
    CWaterView* view = runnable();
    ASSERT_TRUE(view);
    setenv("TROV_STANDIN_FAIL", "slow", 1);
    reporter.answerYesNo(true);  // "Stop TROV from running?"
    ProgressWatch watch([](CProgressDlg& progress) { progress.cancelButton()->click(); });
    QElapsedTimer clock;
    clock.start();
    docOf(view).onCommand(cmd::RunWatershed);
    // The stand-in sleeps 30 s after its first year unless it is ended.
    EXPECT_LT(clock.elapsed(), 25000);
    ASSERT_EQ(reporter.entries().size(), 2u);
    EXPECT_EQ(reporter.entries().front().text, "Stop TROV from running?");
    EXPECT_EQ(reporter.entries().front().caption, "Stop TROV");
    // Stopped by the user, the run says it was cancelled, not that it failed.
    EXPECT_TRUE(reporter.errors().empty()) << reporter.errors().front().caption;
    EXPECT_EQ(reporter.entries()[1].caption, "Hillslope run cancelled");
    EXPECT_EQ(reporter.entries()[1].text,
              "The run was cancelled at hillslope H1 (" + view->getProject()->findHillslope("H1")->fileLabel() +
                  "); the watershed was not run.");
    EXPECT_EQ(watch.captions.size(), 1);
    EXPECT_TRUE(docOf(view).runNeeded());
}

TEST_F(WatershedWindow, SaveSaveAsExportAndTheQuestionOnClose) {
    CWaterView* view = open(withoutPivot());
    ASSERT_TRUE(view);
    CWaterDoc& doc = docOf(view);
    const std::string path = view->getProject()->path();
    doc.setModifiedAndRefresh();
    doc.onCommand(cmd::FileSave);
    ASSERT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(reporter.entries()[0].caption, "Save complete");
    EXPECT_EQ(reporter.entries()[0].text, "Watershed Project saved");
    EXPECT_FALSE(doc.isModified());

    // A shipped, read-only file is never written.
    const std::string before = testing_support::readText(path);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    reporter.clear();
    doc.setModifiedAndRefresh();
    doc.onCommand(cmd::FileSave);
    EXPECT_TRUE(reporter.hasError("Warning", "Current prw file is read-only from TROV distribution."));
    {
        qt_testing::ModalDriver driver;
        driver.then(qt_testing::ModalDriver::press(QMessageBox::Yes));
        EXPECT_FALSE(doc.saveModified());  // the window stays
        EXPECT_EQ(driver.handled(), 1);
    }
    EXPECT_EQ(testing_support::readText(path), before);
    chmod(path.c_str(), 0644);

    // Save As: the project under its new name, which opens again whole.
    const std::string copy = projects() + "/creek-copy.prw";
    const auto chooser = CSaveCheckFileDlg::setChooser([&copy](const CSaveCheckFileDlg&) { return copy; });
    reporter.clear();
    doc.onCommand(watershed_cmd::SaveAs);
    CSaveCheckFileDlg::setChooser(chooser);
    EXPECT_EQ(reporter.entries().size(), 1u);
    EXPECT_EQ(view->getProject()->path(), copy);
    EXPECT_EQ(doc.pathName(), copy);
    // The window is named as at opening, now by the new name.
    QCoreApplication::processEvents();
    EXPECT_TRUE(frameOf(view)->windowTitle().startsWith("creek-copy - ")) << frameOf(view)->windowTitle().toStdString();
    {
        ProjectNet again(copy);
        EXPECT_TRUE(again.isLoaded());
        EXPECT_EQ(again.hillslopeCount(), 3);
        EXPECT_EQ(again.channelCount(), 2);
        EXPECT_EQ(again.networkNodeCount(), 3);
    }

    // Export, without the climate; the box says where the zip is.
    const std::string archive = projects() + "/creek-copy.zip";
    reporter.clear();
    reporter.answerYesNo(false);
    doc.onCommand(watershed_cmd::ExportWatershed);
    ASSERT_EQ(reporter.entries().size(), 2u);
    EXPECT_EQ(reporter.entries()[0].caption, "Exporting Project Files");
    EXPECT_EQ(reporter.entries()[1].caption, copy);
    EXPECT_EQ(reporter.entries()[1].text, "Watershed Exported to .zip file\n" + archive);
    // A second export asks before replacing the first zip, with the climate file this time.
    expectExportAgainAsks(
        reporter, [&] { doc.onCommand(watershed_cmd::ExportWatershed); }, archive,
        "Watershed Exported to .zip file\n" + archive, true);

    // An unchanged watershed closes without a question.
    EXPECT_FALSE(doc.isModified());
    EXPECT_TRUE(doc.saveModified());
}

}  // namespace
