#pragma once
// The rotation editor's tests: a session on a copy of the sample installation,
// its managements folder, and the user's steps on the editor's grid.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLineEdit>
#include <QTableWidget>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/management/rotation/RotationRowTable.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/Rotation.h"
#include "platform/qt/GridCtrl.h"
#include "tests/desktop/management/ManagementTestSession.h"
#include "tests/platform/qt/GridTyping.h"

namespace rotation_editor_testing {

// The Edit Operation entry of the grid's context menu, on the focus row.
inline void editOperation(manEditDlg& d, int gridRow) {
    d.grid()->setCurrentCell(gridRow, manEditDlg::TypeColumn);
    for (QAction* action : d.contextMenu()->actions()) {
        if (action->text() == "Edit Operation") {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no Edit Operation entry";
}

inline int rowOfType(manEditDlg& d, const QString& type) {
    for (int r = 1; r < d.grid()->rowCount(); ++r)
        if (d.grid()->getItemText(r, manEditDlg::TypeColumn) == type) return r;
    ADD_FAILURE() << "no row of " << type.toStdString();
    return 1;
}

class RotationEditorTest : public management_testing::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        managements_ = gDirectories.getManagementsDir();
        rotationCopyBuffer().clear();
    }
    void TearDown() override {
        CSaveCheckFileDlg::setChooser({});
        SessionTest::TearDown();
    }
    std::string path(const std::string& name) const { return managements_ + "/" + name; }
    std::unique_ptr<rotation> open(const std::string& name) { return std::make_unique<rotation>(path(name)); }

    static QString cell(manEditDlg& d, int r, int c) { return d.grid()->getItemText(r, c); }
    // The user's edit of a cell: the grid takes the text and tells the editor.
    static void edit(manEditDlg& d, int r, int c, const QString& text) { d.grid()->item(r, c)->setText(text); }
    // The text typed into the cell's editor key by key, as a user types it; the
    // editor must be shown.
    static void type(manEditDlg& d, int r, int c, const QString& text) {
        qt_testing::typeIntoCell(d.grid(), r, c, text);
    }
    static void select(manEditDlg& d, int first, int last) {
        d.grid()->clearSelection();
        d.grid()->setCurrentCell(first, 1);
        d.grid()->setRangeSelected(QTableWidgetSelectionRange(first, 0, last, manEditDlg::ColumnCount - 1), true);
    }
    static std::string text(const std::string& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Save As answers with this file of the managements folder.
    void chooseSaveAs(const std::string& file) {
        const std::string target = path(file);
        CSaveCheckFileDlg::setChooser([target, used = false](const CSaveCheckFileDlg&) mutable {
            if (used) return std::optional<std::string>();
            used = true;
            return std::optional<std::string>(target);
        });
    }

    std::string managements_;
};

}  // namespace rotation_editor_testing
