#pragma once
// The runner's forms for the engine tests: a working directory holding a copy
// of the sample installation, the runner's database manager and, on request,
// a configuration; and record blocks of rotation files made from database files.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/config/session/Configuration.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/EngineVariant.h"
#include "engine/config/text/LineSource.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "support/TestSupport.h"

namespace runner_engine_test {

namespace fs = std::filesystem;

// The records of a database file (everything after its count line) as a block
// of a rotation file: the keyword line, the records, the closing line.
inline std::string blockFromDatabaseFile(std::string_view keyword, const fs::path& file) {
    std::optional<TextLineSource> in = TextLineSource::fromFile(file.string());
    std::string text = std::string(keyword) + " {\n";
    std::string line;
    if (!in || !in->nextLine(line)) return text + "}\n";  // the version line
    while (in->nextLine(line) && isBlankOrComment(line)) {
    }
    while (in->nextLine(line)) text += line + "\n";
    return text + "}\n";
}

inline std::string fixturePath(std::string_view name) {
    return std::string(TROV_FIXTURES_DIR) + "/runner-engine/" + std::string(name);
}

class RunnerEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        work = tmp.str();
        testing_support::copySampleInstall(work);
        forms_.emplace(EngineVariant::Runner, work);
        gDatabaseManager = DatabaseManager::createDefinitionDatabases().release();
    }
    void TearDown() override {
        delete gDatabaseManager;
        gDatabaseManager = nullptr;
        delete gConfiguration;
        gConfiguration = nullptr;
        forms_.reset();
        fs::current_path(oldDir_);
    }

    std::string sampleDatabase(std::string_view file) const { return work + "/data/databases/" + std::string(file); }

    // The crop, operation and initial-condition records of the sample databases,
    // as the configuration's database lines would add them.
    // (What those loads show on standard output is left out.)
    void addSampleDatabases() {
        testing::internal::CaptureStdout();
        gDatabaseManager->addDatabaseFile("Crop", sampleDatabase("crops.db"), 0);
        gDatabaseManager->addDatabaseFile("OpCrop", sampleDatabase("operations.db"), 0);
        gDatabaseManager->addDatabaseFile("IniCrop", sampleDatabase("initial.db"), 0);
        testing::internal::GetCapturedStdout();
    }

    // Reads a block whose keyword line has already been taken, as the rotation reader hands it over.
    void readBlock(const std::string& blockWithKeyword, int typeCode) {
        TextLineSource in(blockWithKeyword);
        std::string keywordLine;
        in.nextLine(keywordLine);
        gDatabaseManager->readDefinitions(in, typeCode);
    }

    // A configuration of the working directory whose profile names this model text.
    void configure(std::string_view modelText) {
        testing_support::writeText(work + "/trovdesk/runner-test.pro",
                                   "model = " + std::string(modelText) + "\n");
        delete gConfiguration;
        gConfiguration = new Configuration(work);
        gConfiguration->loadProfile(work, "runner-test.pro");
        gConfiguration->setManagementVersion("2017.1");
    }

    testing_support::TempDir tmp;
    std::string work;

private:
    std::optional<EngineVariantScope> forms_;
    fs::path oldDir_ = fs::current_path();
};

}  // namespace runner_engine_test
