#pragma once
// Project set window tests: the window on a set of a copy of the sample
// installation, its controls by number, the file chooser answered, the
// progress windows of its runs watched, and the bytes of every project file
// kept to show that a run never writes them.

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <map>

#include "desktop/hillslope/projectset/projDlg.h"
#include "platform/qt/GridCtrl.h"
#include "tests/desktop/hillslope/HillslopeRunTestSupport.h"

namespace project_set_testing {

using namespace hillslope_run_testing;

class ProjectSetTest : public HillslopeRunTest {
protected:
    void TearDown() override {
        if (projDlg* window = projDlg::current()) window->OnCancel();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        HillslopeRunTest::TearDown();
    }

    std::string setPath(const std::string& name) const { return projectPath(name); }

    projDlg* openSet(const std::string& path, bool metric = true) {
        return projDlg::openProjectSet(path, &area, metric);
    }

    // A set file of the given lines in the projects folder.
    std::string writeSet(const std::string& name, const std::string& lines) {
        const std::string path = setPath(name);
        testing_support::writeText(path, lines);
        return path;
    }

    template <class W>
    static W* control(projDlg* window, int id) {
        return window->findChild<W*>(res::controlName(id));
    }
    static void click(projDlg* window, int id) { control<QPushButton>(window, id)->click(); }
    static void tick(projDlg* window, int id, bool on = true) { control<QCheckBox>(window, id)->setChecked(on); }
    static QString cell(projDlg* window, int row, int column) { return window->grid()->getItemText(row, column); }

    // The context menu's command, as the user picks it.
    static void command(projDlg* window, int id) {
        for (QAction* action : window->contextMenu()->actions())
            if (action->data().toInt() == id) action->trigger();
    }
    // Selects the cells of rows first..last (1-based) in the name column.
    static void selectRows(projDlg* window, int first, int last) {
        trov::qt::GridCtrl* grid = window->grid();
        grid->clearSelection();
        grid->setRangeSelected(QTableWidgetSelectionRange(first, projDlg::NameColumn, last, projDlg::NameColumn), true);
    }

    // Answers the next file chooser with the names typed in its name field
    // ("\"a.prj\" \"b.prj\"" for several), or with one path selected.
    void chooseFiles(const QString& typed) {
        driver.then([typed](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
            qt_testing::ModalDriver::accept(dialog);
        });
    }
    void chooseFile(const QString& path) {
        driver.then([path](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog);
            qt_testing::chooseInFileDialog(dialog, path);
        });
    }

    // Every project file of the projects folder with its bytes.
    std::map<std::string, std::string> projectFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(install + "/data/projects"))
            if (entry.path().extension() == ".prj")
                files[entry.path().filename().string()] = testing_support::readText(entry.path());
        return files;
    }

    // Set PROJECT_SET_PNG_DIR to look at the window.
    static void lookAt(projDlg* window, const std::string& name) {
        if (const char* dir = std::getenv("PROJECT_SET_PNG_DIR")) {
            QCoreApplication::processEvents();
            window->grab().save(QString::fromLocal8Bit(dir) + "/" + QString::fromStdString(name) + ".png");
        }
    }

    qt_testing::ModalDriver driver;
};

}  // namespace project_set_testing
