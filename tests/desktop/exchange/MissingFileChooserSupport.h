#pragma once
// The missing-file choice as the program makes it: questions recorded and
// answered from the script, the file itself chosen in the installed import window.

#include <gtest/gtest.h>

#include <QPushButton>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/desktop/exchange/FileImportTestSupport.h"

#include "desktop/exchange/MissingFileChooser.h"
#include "platform/core/Reporter.h"
#include "platform/qt/MessageBoxReporter.h"
#include "platform/qt/QtTestSupport.h"

namespace file_import_test {

class WindowChooserReporter : public trov::RecordingReporter {
public:
    std::optional<std::string> chooseDataFile(const trov::DataFileRequest& request) override {
        RecordingReporter::chooseDataFile(request);
        return trov::qt::chooseWithInstalledChooser(request);
    }
};

// The import window as the program installs it, for one test.
class InstalledChooser {
public:
    InstalledChooser() : previous_(trov::qt::setDataFileChooser({})) {
        installMissingFileChooser([this] { ++shown; });
    }
    ~InstalledChooser() { trov::qt::setDataFileChooser(std::move(previous_)); }
    InstalledChooser(const InstalledChooser&) = delete;
    InstalledChooser& operator=(const InstalledChooser&) = delete;
    int shown = 0;

private:
    trov::qt::DataFileChooser previous_;
};

// Picks the file by its shown path in the import window and presses OK.
inline qt_testing::ModalDriver::Handler pick(std::vector<const char*> path, const char* expectedTitle) {
    return [path = std::move(path), expectedTitle](QWidget* w) {
        auto* window = qobject_cast<CFileImport*>(w);
        QTreeWidgetItem* item = window ? findItem(window->tree(), path) : nullptr;
        if (!item) {
            // A wrong window is closed, so the test fails instead of waiting.
            ADD_FAILURE() << "no such file in the import window";
            return qt_testing::ModalDriver::reject(w);
        }
        EXPECT_EQ(window->windowTitle(), expectedTitle);
        item->setSelected(true);
        window->findChild<QPushButton*>("control1")->click();
    };
}

}  // namespace file_import_test
