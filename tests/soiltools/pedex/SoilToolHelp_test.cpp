// The help of the soil tools, laid out beside them: the place each tool opens
// is its help's contents, and the contents lead to pages worth reading.

#include <gtest/gtest.h>

#include <QUrl>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Reporter.h"
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/HelpFolderCheck.h"
#include "platform/qt/HelpTopics.h"
#include "soiltools/common/CompanionHelp.h"

namespace fs = std::filesystem;

// "pedex" the program, "profimport" the library without its ".so", as each names itself.
TEST(SoilToolHelp, EachToolOpensTheContentsOfItsOwnHelpAndTheyLeadToPagesWithContent) {
    for (const char* tool : {"pedex", "profimport"}) {
        SCOPED_TRACE(tool);
        const fs::path file = fs::path(TROV_PROGRAM_DIR) / tool;
        std::vector<QUrl> opened;
        trov::qt::UrlOpener previous = trov::qt::setUrlOpener([&](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
        trov::RecordingReporter rec;
        soiltools::openCompanionHelp(file.string());
        trov::qt::setUrlOpener(previous);

        EXPECT_TRUE(rec.errors().empty());
        const fs::path index = fs::path(TROV_PROGRAM_DIR) / (std::string(tool) + "_help") / "index.html";
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(fs::path(opened[0].toLocalFile().toStdString()), index);
        for (const std::string& fault : help_check::faults(trov::qt::helpFolder(file.string()))) ADD_FAILURE() << fault;
    }
}
