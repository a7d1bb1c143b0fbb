#pragma once
// An installation folder with its program folder, and a working folder made
// current for the test (where the extension marker "loadconfig.txt" lives).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/config/session/Configuration.h"
#include "platform/core/Files.h"
#include "support/TestSupport.h"

namespace config_testing {

namespace fs = std::filesystem;
using testing_support::readText;
using testing_support::writeText;

class ConfigurationFixture : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(program());
        fs::create_directories(work());
        previous_ = fs::current_path();
        fs::current_path(work());
    }
    void TearDown() override { fs::current_path(previous_); }

    fs::path install() const { return root_ / "install"; }
    fs::path program() const { return install() / "trovdesk"; }
    fs::path work() const { return root_ / "work"; }

    void writeProgramFile(std::string_view name, std::string_view text) const { writeText(program() / name, text); }
    void enableExtension() const { writeText(work() / "loadconfig.txt", ""); }
    std::unique_ptr<Configuration> make() const { return std::make_unique<Configuration>(install().string()); }

    // Reads a profile text into an existing configuration.
    void readProfileText(Configuration& c, std::string_view text) const {
        writeText(root_ / "read.pro", text);
        trov::LineReader in(root_ / "read.pro");
        c.readProfile(in);
    }

    // The profile as saved, with the time stamp line masked.
    static std::string maskedProfile(const fs::path& path) {
        std::string text = readText(path);
        const std::string stampStart = "#\n#  Modified:  ";
        if (text.rfind(stampStart, 0) == 0) {
            std::size_t end = text.find('\n', stampStart.size());
            text.replace(stampStart.size(), end - stampStart.size(), "<time>");
        }
        return text;
    }

private:
    testing_support::TempDir root_;
    fs::path previous_;
};

}  // namespace config_testing
