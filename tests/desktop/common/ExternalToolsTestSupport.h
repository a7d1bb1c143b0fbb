#pragma once
// The external programs' tests of a view fixture: the session's tools folder
// without a tools file, the program-wide tool list forgotten around each test,
// the files the desktop opens caught, and small script tools.

#include <gtest/gtest.h>

#include <QUrl>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/config/session/Directories.h"
#include "platform/qt/DesktopOpener.h"
#include "support/TestSupport.h"

namespace external_tools_testing {

template <class ViewTest>
class ExternalToolsTest : public ViewTest {
protected:
    // Forgets the program-wide list, its menu items and that the menu was filled.
    virtual void resetTools() = 0;

    void SetUp() override {
        ViewTest::SetUp();
        resetTools();
        tools = gDirectories.getToolsDir();
        std::filesystem::create_directories(tools);
        // Each test writes the tools file it needs; the sample's own goes.
        std::filesystem::remove(tools + "/tools.txt");
        previousOpener = trov::qt::setUrlOpener([this](const QUrl& url) {
            opened.push_back(url.toLocalFile().toStdString());
            return true;
        });
    }
    void TearDown() override {
        trov::qt::setUrlOpener(previousOpener);
        resetTools();
        ViewTest::TearDown();
    }

    // A tool that writes its arguments, one a line, into "output.txt" of its folder.
    void writeTool(const std::string& name) {
        const std::string path = tools + "/" + name;
        testing_support::writeText(path, "#!/bin/sh\nprintf '%s\\n' \"$@\" > output.txt\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    }
    void writeToolsFile(const std::string& text) { testing_support::writeText(tools + "/tools.txt", text); }

    std::string tools;
    std::vector<std::string> opened;
    trov::qt::UrlOpener previousOpener;
};

}  // namespace external_tools_testing
