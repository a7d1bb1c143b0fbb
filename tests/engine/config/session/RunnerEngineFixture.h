#pragma once
// The runner's forms for the engine tests: a working directory holding a copy
// of the sample installation, the runner's database manager and, on request,
// a configuration; and record blocks of rotation files made from database files.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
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

// The runner reads no catalogue. Its records come from the database files that
// "add database" lines of <work>/trovdesk/trovdesk.cfg name (crops, operations,
// initial conditions, channels and impoundments only, and only with
// "loadconfig.txt" in the folder it starts in) and from record blocks embedded
// in the rotation files.
struct RecordKind {
    const char* reference;  // as a rotation or watershed names it: "<reference>.<key>"
    const char* keyword;    // of the block that carries such records; null when no block can
    const char* database;   // the sample database they come from
    const char* addKind;    // the kind of an "add database" line; null when none can add them
};
inline const RecordKind kRecordKinds[] = {
    {"CropDef", "CropDB", "crops.db", "Crop"},
    {"OpCropDef", "OperationsDB", "operations.db", "OpCrop"},
    {"IniCropDef", "InitialConditionsDB", "initial.db", "IniCrop"},
    {"ContourDef", "ContourDB", "contours.db", nullptr},
    {"ResidueDef", "ResidueDB", "residue.db", nullptr},
    {"GrazeDef", "GrazeDB", "grazing.db", nullptr},
    {"RangeDef", "RangeDB", "rangeplants.db", nullptr},
    {"IniRangeDef", "IniRangeDB", "rangeinitial.db", nullptr},
    {"IrrDef", "IrrigationDB", "irrigation.db", nullptr},
    {"DailyIrrDef", "DailyIrrDB", "dailyirrigation.db", nullptr},
    {"ChannelDef", nullptr, "channels.db", "Channel"},
    {"ImpoundmentDef", nullptr, "impoundments.db", "Impoundment"},
};

inline bool isCrop(const RecordKind& k) { return std::string(k.reference) == "CropDef"; }

// Key lines that replace those of the sample crop records ("CORN_HI" -> "CORN_HI 0 1 0.5");
// only the crop block's lines are key lines of crops.
using CropKeyLines = std::map<std::string, std::string>;

// The block text with the key lines of the named records replaced.
inline std::string withKeyLines(const std::string& block, const CropKeyLines& keyLines) {
    std::string text;
    for (std::size_t start = 0, end; start < block.size(); start = end + 1) {
        end = block.find('\n', start);
        if (end == std::string::npos) end = block.size();
        std::string line = block.substr(start, end - start);
        const auto it = keyLines.find(line.substr(0, line.find(' ')));
        text += (it != keyLines.end() ? it->second : line) + "\n";
    }
    return text;
}

// A sample rotation with blocks of the records it names put in before its
// initial conditions, for the kinds chosen.
template <typename Choose>
std::string rotationWithRecords(const std::string& rotationText, Choose&& embed, const CropKeyLines& cropKeyLines = {}) {
    std::string blocks;
    for (const RecordKind& k : kRecordKinds) {
        if (!k.keyword || !embed(k) || rotationText.find(std::string(k.reference) + ".") == std::string::npos) continue;
        const std::string database = std::string(TROV_INSTALL_DIR) + "/data/databases/" + k.database;
        const std::string block = blockFromDatabaseFile(k.keyword, database);
        blocks += isCrop(k) ? withKeyLines(block, cropKeyLines) : block;
    }
    std::string text = rotationText;
    const std::size_t at = text.find("\nInitialConditions");
    return at == std::string::npos ? blocks + text : text.insert(at + 1, blocks);
}
inline bool everyKind(const RecordKind&) { return true; }

}  // namespace runner_engine_test
