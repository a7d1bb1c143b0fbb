#pragma once
// The maintenance window's tests: a copy of the sample installation opened as
// a session (as the editors' tests do), the window built on it (after the test laid out its folders),
// boxes and questions recorded, and the editors it opens answered by a driver.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/shell/CDataUtilDlg1.h"
#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"
#include "platform/qt/QtTestSupport.h"
#include "support/TestSupport.h"
#include "tests/desktop/management/ManagementTestSession.h"

namespace maintenance_testing {

namespace fs = std::filesystem;

class MaintenanceTest : public management_testing::SessionTest {
protected:
    void TearDown() override {
        window_.reset();
        EXPECT_EQ(modals_.unexpected(), 0) << "a window came up that the test did not expect";
        SessionTest::TearDown();
    }

    // The window, opened on the folders as they are now.
    CDataUtilDlg1& window() {
        if (!window_) {
            window_ = std::make_unique<CDataUtilDlg1>();
            window_->show();
        }
        return *window_;
    }
    static void touch(const fs::path& path) {
        fs::create_directories(path.parent_path());
        testing_support::writeText(path, "x\n");
    }
    // A kind's item, or a folder below it ("x/y").
    QTreeWidgetItem* item(const std::string& kind, const std::string& folder = {}) {
        const auto found =
            window().tree()->findItems(QString::fromStdString(kind), Qt::MatchExactly | Qt::MatchRecursive);
        QTreeWidgetItem* at = found.isEmpty() ? nullptr : found.front();
        for (const QString& part : QString::fromStdString(folder).split('/', Qt::SkipEmptyParts)) {
            QTreeWidgetItem* next = nullptr;
            for (int i = 0; at && i < at->childCount() && !next; ++i)
                if (at->child(i)->text(0) == part) next = at->child(i);
            at = next;
        }
        return at;
    }
    void select(const std::string& kind, const std::string& folder = {}) {
        QTreeWidgetItem* i = item(kind, folder);
        ASSERT_NE(i, nullptr) << kind << " " << folder;
        // A click on the tree item, also when it is selected already.
        window().tree()->setCurrentItem(nullptr);
        window().tree()->setCurrentItem(i);
    }
    std::vector<std::string> listTexts() {
        std::vector<std::string> texts;
        for (int i = 0; i < window().list()->topLevelItemCount(); ++i)
            texts.push_back(window().list()->topLevelItem(i)->text(0).toStdString());
        return texts;
    }
    // Selects the entries as clicks with Ctrl held would.
    void selectEntries(const std::vector<std::string>& texts) {
        QTreeWidget* list = window().list();
        list->clearSelection();
        for (const std::string& t : texts) {
            const auto found = list->findItems(QString::fromStdString(t), Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << t;
            found.front()->setSelected(true);
        }
    }
    std::vector<std::string> childTexts(QTreeWidgetItem* parent) {
        std::vector<std::string> texts;
        for (int i = 0; parent && i < parent->childCount(); ++i) texts.push_back(parent->child(i)->text(0).toStdString());
        return texts;
    }
    // Types a name into the in-place editor a Rename opened and ends it with the key.
    static bool typeLabel(QTreeWidget* view, const QString& text, int key = Qt::Key_Return) {
        auto* edit = view->viewport()->findChild<QLineEdit*>();
        if (!edit) return false;
        edit->setText(text);
        qt_testing::keyClick(edit, key);
        // The editor commits and closes through a queued call.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }
    bool asked(const std::string& caption, const std::string& text) const {
        for (const auto& e : rec_.entries())
            if (e.kind == trov::RecordingReporter::Kind::Question && e.caption == caption && e.text == text) return true;
        return false;
    }
    void grab(const std::string& name) { SessionTest::grab(window(), name); }

    const std::string& projects() const { return gDirectories.getProjectsDir(); }
    const std::string& soils() const { return gDirectories.soilsDir(); }

    qt_testing::ModalDriver modals_;
    std::unique_ptr<CDataUtilDlg1> window_;
};

}  // namespace maintenance_testing
