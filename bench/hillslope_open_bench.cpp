// Opening a hillslope project in its window, beside reading it with the engine
// alone: the largest sample project on a 1,000-point profile, with its last
// run's results read back, on a copy of the sample installation. The window's
// part is the form, the grids, the combos and the first paint of the profile.
// The baseline beside it is a plain Qt form with the same controls (the same
// texts, list entries, grid cells, places and visibility), built and shown in
// the same MDI area the same way; the run ends with the window's time over the
// form's and the engine's read together.

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "bench/BenchDesktopSession.h"
#include "bench/BenchInstall.h"
#include "bench/BenchRatio.h"
#include "desktop/common/CChildFrame.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DocTemplate.h"
#include "platform/qt/ModelTable.h"

namespace fs = std::filesystem;

namespace {

QApplication& application() { return bench::desktopApplication(); }

// The session on a copy of the installation, with the largest sample project and
// the outputs of a pretended last run: the loss summary and a 1,000-point plot.
const std::string& largeProject() {
    static bench::ScratchFolder folder("trov-hillslope-bench-");
    static std::string path;
    if (!path.empty()) return path;
    const fs::path dir = folder.path();
    fs::copy(TROV_INSTALL_DIR, dir, fs::copy_options::recursive);
    fs::current_path(dir);
    initInterface((dir / "trovdesk" / "database.txt").string(), dir.string(), dir.string(), dir.string());
    initConfiguration();
    fs::create_directories(dir / "output");
    path = (dir / "data" / "projects" / "concave-three-soils.prj").string();
    trov::RecordingReporter quiet;
    const project p(path);
    const double length = p.profile() ? p.profile()->getLength() : 120.0;
    std::ostringstream plot;
    plot << " Soil loss along the hillslope profile\n\n distance (m)   elevation (m)   soil loss (kg/m2)\n"
         << " ------------   -------------   -----------------\n";
    for (int i = 0; i < 1000; ++i)
        plot << ' ' << length * i / 999.0 << ' ' << -0.1 * i << ' ' << 0.6 * std::sin(i / 80.0) << '\n';
    bench::writeFile(p.plotFileName(true), plot.str());
    fs::copy_file(fs::path(TROV_FIXTURES_DIR) / "outputs" / "loss_metric.txt", p.lossFileName(true),
                  fs::copy_options::overwrite_existing);
    return path;
}

void BM_EngineReadsProject(benchmark::State& state) {
    const std::string& path = largeProject();
    trov::RecordingReporter quiet;
    for (auto _ : state) {
        project p(path);
        p.readLossSummary(true);
        benchmark::DoNotOptimize(p.isValid());
    }
}
BENCHMARK(BM_EngineReadsProject)->Unit(benchmark::kMillisecond);

using HillslopeTemplate = trov::qt::DocTemplate;

std::unique_ptr<HillslopeTemplate> hillslopeTemplate() {
    return std::make_unique<HillslopeTemplate>(
        129, "\nHillFile\nHillFile\nHillslopes *.prj\n.prj\nHillFile.Document\nHillFile Document",
        [] { return std::make_unique<CHollinDoc>(); }, [] { return new CHollinView; },
        [] { return new CChildFrame(CChildFrame::HillslopeKind); });
}

void closeAll(QMdiArea& area) {
    for (QMdiSubWindow* w : area.subWindowList()) {
        if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(w))
            frame->closeWithoutAsking();
        else
            delete w;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// One control of the window as the plain form rebuilds it.
struct Control {
    enum Kind { Container, Group, Frame, Button, ToolButton, Label, Spin, Table, Combo, Text } kind = Container;
    QString text;
    QStringList items;  // a list's entries
    int rows = 0, columns = 0;
    QStringList cells;  // a grid's texts, row by row
    int low = 0, high = 0;
    bool hasIcon = false;
    bool popupMade = false;  // a list's drop-down exists already
    QRect geometry;
    bool hidden = false;
    std::vector<Control> children;
};

// The model of a table, whether an item view or a painted one; none for other controls.
const QAbstractItemModel* tableModel(const QWidget& w) {
    if (const auto* t = qobject_cast<const QTableView*>(&w)) return t->model();
    if (const auto* t = qobject_cast<const trov::qt::ModelTable*>(&w)) return t->model();
    return nullptr;
}

// The controls under the widget, each with what it shows; the inner parts of
// grids, lists, spin boxes and text fields come with their Qt classes.
std::vector<Control> controlsOf(const QWidget& parent) {
    std::vector<Control> out;
    for (const QWidget* w : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        Control c;
        c.geometry = w->geometry();
        c.hidden = w->isHidden();
        // Grids on a model (the result tables, painted or item views) and on their own cells
        // alike: the plain form shows each as a plain table of the same texts.
        if (const QAbstractItemModel* m = tableModel(*w)) {
            const QAbstractItemModel& model = *m;
            c.kind = Control::Table;
            c.rows = model.rowCount();
            c.columns = model.columnCount();
            for (int r = 0; r < c.rows; ++r)
                for (int col = 0; col < c.columns; ++col) c.cells << model.index(r, col).data().toString();
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            c.kind = Control::Combo;
            for (int i = 0; i < combo->count(); ++i) c.items << combo->itemText(i);
            c.popupMade = combo->findChild<QAbstractItemView*>() != nullptr;
        } else if (const auto* text = qobject_cast<const QPlainTextEdit*>(w)) {
            c.kind = Control::Text;
            c.text = text->toPlainText();
        } else if (const auto* spin = qobject_cast<const QSpinBox*>(w)) {
            c.kind = Control::Spin;
            c.low = spin->minimum();
            c.high = spin->maximum();
            c.text = spin->suffix();
        } else if (const auto* tool = qobject_cast<const QToolButton*>(w)) {
            c.kind = Control::ToolButton;
            c.text = tool->text();
            c.hasIcon = !tool->icon().isNull();
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            c.kind = Control::Button;
            c.text = button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            c.kind = Control::Label;
            c.text = label->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            c.kind = Control::Group;
            c.text = group->title();
            c.children = controlsOf(*w);
        } else if (qobject_cast<const QFrame*>(w)) {
            c.kind = Control::Frame;
        } else {
            c.children = controlsOf(*w);
        }
        out.push_back(std::move(c));
    }
    return out;
}

void build(const std::vector<Control>& controls, QWidget* parent) {
    for (const Control& c : controls) {
        QWidget* w = nullptr;
        switch (c.kind) {
            case Control::Container: w = new QWidget(parent); break;
            case Control::Group: w = new QGroupBox(c.text, parent); break;
            case Control::Frame: w = new QFrame(parent); break;
            case Control::Button: w = new QPushButton(c.text, parent); break;
            case Control::ToolButton: {
                auto* b = new QToolButton(parent);
                b->setText(c.text);
                if (c.hasIcon) b->setIcon(parent->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
                w = b;
                break;
            }
            case Control::Label: w = new QLabel(c.text, parent); break;
            case Control::Spin: {
                auto* spin = new QSpinBox(parent);
                spin->setRange(c.low, c.high);
                spin->setSuffix(c.text);
                w = spin;
                break;
            }
            case Control::Table: {
                auto* t = new QTableWidget(c.rows, c.columns, parent);
                for (int r = 0; r < c.rows; ++r)
                    for (int col = 0; col < c.columns; ++col)
                        t->setItem(r, col, new QTableWidgetItem(c.cells[r * c.columns + col]));
                w = t;
                break;
            }
            case Control::Combo: {
                auto* combo = new QComboBox(parent);
                combo->addItems(c.items);
                // The window's lists size their drop-down when filled, which makes it.
                if (c.popupMade) combo->view();
                w = combo;
                break;
            }
            case Control::Text: w = new QPlainTextEdit(c.text, parent); break;
        }
        build(c.children, w);
        w->setGeometry(c.geometry);
        if (c.hidden) w->hide();
    }
}

// The window's controls and its frame's size, taken from one opening of the project.
struct FormShape {
    std::vector<Control> controls;
    QSize frameSize;
    QString title;
    qsizetype widgets = 0;  // the window's widgets, its controls' inner parts included
};

const FormShape& windowShape() {
    static const FormShape shape = [] {
        FormShape s;
        QMdiArea area;
        area.resize(1200, 800);
        area.show();
        const auto templ = hillslopeTemplate();
        trov::RecordingReporter quiet;
        trov::qt::Document* doc = templ->openDocumentFile(largeProject(), area);
        auto* view = doc ? dynamic_cast<CHollinView*>(doc->firstView()) : nullptr;
        QCoreApplication::processEvents();
        if (view) {
            s.controls = controlsOf(*view);
            s.widgets = view->findChildren<QWidget*>().size();
            s.frameSize = area.subWindowList().value(0)->size();
            s.title = area.subWindowList().value(0)->windowTitle();
        }
        closeAll(area);
        return s;
    }();
    return shape;
}

void BM_WindowOpensProject(benchmark::State& state) {
    application();
    const std::string& path = largeProject();
    trov::RecordingReporter quiet;
    QMdiArea area;
    area.resize(1200, 800);
    area.show();
    const auto templ = hillslopeTemplate();
    for (auto _ : state) {
        trov::qt::Document* doc = templ->openDocumentFile(path, area);
        auto* view = doc ? dynamic_cast<CHollinView*>(doc->firstView()) : nullptr;
        if (view && view->getProject()) view->getProject()->readLossSummary(true);
        // The layout and paint events the program's event loop would run.
        QCoreApplication::processEvents();
        if (view) view->repaint();
        state.PauseTiming();
        closeAll(area);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowOpensProject)->Unit(benchmark::kMillisecond);

void BM_PlainFormShowsControls(benchmark::State& state) {
    application();
    largeProject();
    const FormShape& shape = windowShape();
    if (shape.controls.empty()) state.SkipWithError("the window did not open");
    QMdiArea area;
    area.resize(1200, 800);
    area.show();
    for (auto _ : state) {
        auto* form = new QWidget;
        build(shape.controls, form);
        QMdiSubWindow* frame = area.addSubWindow(form);
        frame->setWindowTitle(shape.title);
        frame->resize(shape.frameSize);
        frame->show();
        QCoreApplication::processEvents();
        form->repaint();
        state.PauseTiming();
        closeAll(area);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlainFormShowsControls)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const int result = bench::runWithRatio(argc, argv, "window / (plain form + engine read)",
                                           "BM_WindowOpensProject", {"BM_PlainFormShowsControls", "BM_EngineReadsProject"});
    // Both widget counts, to see that the form holds as much as the window.
    application();
    if (const FormShape& shape = windowShape(); !shape.controls.empty()) {
        QWidget form;
        build(shape.controls, &form);
        std::cout << "widgets: window " << shape.widgets << ", plain form " << form.findChildren<QWidget*>().size()
                  << "\n";
    }
    return result;
}
