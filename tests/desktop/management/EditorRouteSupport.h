#pragma once
// Route tests of the management editors: each row of a table runs on a fresh
// editor of a sample (a rotation, an OPSBANK management, a record), shown as
// the user sees it; the command is reached by a click on a grid cell, the grid's
// right-click menu, a button by its caption or a key, and its effect checked.

#include <QDialog>
#include <QMouseEvent>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/GridCtrl.h"
#include "tests/platform/qt/RouteTable.h"
#include "tests/desktop/management/ManagementTestSession.h"
#include "tests/desktop/management/RecordEditorTesting.h"

namespace editor_routes {

using route_table::Arm;
using route_table::both;
using route_table::Check;
using route_table::holds;
using route_table::Route;

template <class Editor>
class EditorRoutes : public management_testing::SessionTest {
protected:
    void TearDown() override {
        editor_.reset();
        SessionTest::TearDown();
    }

    // The editor of the sample, made for one route.
    virtual std::unique_ptr<Editor> openEditor(const std::string& sample) = 0;

    void walkOn(const std::string& sample, const std::vector<Route>& routes) {
        SCOPED_TRACE(sample);
        route_table::walk(
            routes,
            [this, sample] {
                editor_.reset();
                editor_ = openEditor(sample);
                editor_->show();
                QCoreApplication::processEvents();
                rec_.clear();
            },
            [this] {
                editor_.reset();
                EXPECT_TRUE(modals_.idle()) << "a dialog that was waited for did not come up";
            });
    }

    Editor& editor() const { return *editor_; }

    // ---- the grid ----
    QWidget* cells() const { return editor_->grid()->viewport(); }
    QPoint cellAt(int row, int column) const {
        auto* grid = editor_->grid();  // its item() counts the fixed rows its own way
        grid->scrollToItem(grid->item(row, column));
        return grid->visualItemRect(grid->item(row, column)).center();
    }
    void clickCell(int row, int column) {
        const QPoint at = cellAt(row, column);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(at), QPointF(cells()->mapToGlobal(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(cells(), &e);
        }
    }
    QString cellText(int row, int column) const { return editor_->grid()->item(row, column)->text(); }

    // ---- where the user reaches a command ----
    // A click on the row's date, then the item of the right click's menu there.
    Route onRow(int row, const char* item, Arm effect) {
        return {"row " + std::to_string(row) + " menu: " + item,
                [this, row, item]() -> std::string {
                    clickCell(row, Editor::DateColumn);
                    return route_table::chooseInContextMenu(cells(), cellAt(row, Editor::DateColumn),
                                                            {QString::fromLatin1(item)});
                },
                std::move(effect)};
    }
    // Copy on the first row, then the item on the second.
    Route copiedThenOnRow(int from, int row, const char* item, Arm effect) {
        Route r = onRow(row, item, std::move(effect));
        r.where = "row " + std::to_string(from) + " Copy, then " + r.where;
        r.reach = [copy = onRow(from, "Copy", nullptr).reach, then = r.reach]() -> std::string {
            const std::string why = copy();
            return why.empty() ? then() : why;
        };
        return r;
    }
    Route click(int row, int column, const std::string& what, Arm effect) {
        return {"click on row " + std::to_string(row) + " " + what,
                [this, row, column]() -> std::string {
                    clickCell(row, column);
                    return {};
                },
                std::move(effect)};
    }
    Route button(const char* caption, Arm effect) {
        return {std::string("button ") + caption,
                [this, caption] { return route_table::press(editor_.get(), QString::fromLatin1(caption))(); },
                std::move(effect)};
    }
    Route helpKey() {
        return {"F1",
                [this] {
                    management_testing::pressHelpKey(editor());
                    return std::string();
                },
                helpTopic()};
    }

    // ---- what a command does ----
    Arm opens(const char* className, const QString& title = {},
              qt_testing::ModalDriver::Handler close = qt_testing::ModalDriver::reject) {
        return route_table::opens(modals_, className, title, std::move(close));
    }
    Arm says(const std::string& caption) { return route_table::says(rec_, caption); }
    Arm closes(QDialog::DialogCode code) {
        return holds([this, code] { return editor().result() == code && !editor().isVisible(); },
                     code == QDialog::Accepted ? "not accepted" : "not cancelled");
    }
    Arm nothing() {
        return [this]() -> Check {
            const int unexpected = modals_.unexpected();
            return [this, unexpected]() -> std::string {
                return rec_.empty() && modals_.unexpected() == unexpected && editor().isVisible() ? ""
                                                                                                  : "something happened";
            };
        };
    }
    Arm helpTopic() {
        return [this]() -> Check {
            const std::size_t before = services_.helpTopics.size();
            return [this, before]() -> std::string {
                return services_.helpTopics.size() == before + 1 ? "" : "no help topic";
            };
        };
    }

    std::unique_ptr<Editor> editor_;
    qt_testing::ModalDriver modals_;
};

}  // namespace editor_routes
