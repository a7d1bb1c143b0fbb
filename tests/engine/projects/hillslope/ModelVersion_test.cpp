/*
 * Checks how the model's version is found in a line, in an answer file and by asking the program
 * itself. The first two tests feed tables of texts to the readers. The fixture's tests put a shell
 * script in the model's place, so a query goes the whole way: question file, batch line, program,
 * answer file, parsed result. At each of these levels an unknown version is an empty optional.
 */
#include "engine/projects/hillslope/ModelVersion.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace model_version;
using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

// The About box reads the word right after the key, whole; the runner reads it
// past the key's whole word, stops at a carriage return and keeps 63 characters.
TEST(ModelVersionWord, EachReaderTakesTheWordAfterTheKeyItsOwnWay) {
    const std::string longWord(70, '9');
    struct Case {
        std::string line;
        std::optional<std::string> answer, lossSummary;
    };
    // In "VERSION:2024 7" the first reader starts right behind the seven letters and gets ":2024";
    // the second skips to the end of "VERSION:2024" and gets "7". A key with nothing after it
    // gives an empty word, a line without the key gives no value.
    const Case cases[] = {
        {"   VERSION   2024.5  (build 7)", "2024.5", "2024.5"},
        {"VERSION\t\t2024.5\tx", "2024.5", "2024.5"},
        {"VERSION:2024 7", ":2024", "7"},
        {"PREVERSIONX 1.0", "X", "1.0"},
        {"VERSION 1.0\r", "1.0\r", "1.0"},
        {"VERSION\r1.0 2.0", "\r1.0", "2.0"},
        {"VERSION", "", ""},
        {"VERSION   ", "", ""},
        {"VERSION " + longWord, longWord, longWord.substr(0, 63)},
        {"VERSION 1 VERSION 2", "1", "1"},
        {"version 1.0", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(versionWord(c.line, kAnswerWord), c.answer) << c.line;
        EXPECT_EQ(versionWord(c.line, kLossSummaryWord), c.lossSummary) << c.line;
    }
}

TEST(ModelVersionAnswer, TheVersionLineAndTheReleaseTwoLinesBelow) {
    TempDir dir;
    const fs::path file = dir / "ver.txt";
    struct Case {
        const char* what;
        std::string text;
        std::optional<std::string> version, release;
    };
    // In the cut word case 240 blanks and "VERSION " fill 248 characters, so 7 digits fit into
    // 255. The rest of that line does not count as a line of its own, or "x" would be the release.
    // After 250 blanks only "VERSI" is left of the key.
    const Case cases[] = {
        {"framed release", "TROV model\n   VERSION   2024.5  (build 7)\n----\n** Release of June 2024 **  \r\n",
         "2024.5", "Release of June 2024"},
        {"no release line", "VERSION 2012.8\n----\n", "2012.8", ""},
        {"the first version line counts", "VERSION 1\nVERSION 2\nRelease\n", "1", "Release"},
        // Lines are read to 255 characters: the word is cut there, a key past it is not seen.
        {"cut word", std::string(240, ' ') + "VERSION 1234567890123\nx\nrel\n", "1234567", "rel"},
        {"key past the limit", std::string(250, ' ') + "VERSION 1\n", std::nullopt, std::nullopt},
        {"no version", "nothing to say\n", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        writeText(file, c.text);
        const auto found = readVersionAnswer(file.string());
        ASSERT_EQ(found.has_value(), c.version.has_value()) << c.what;
        if (!found) continue;
        EXPECT_EQ(found->version, *c.version) << c.what;
        EXPECT_EQ(found->release, *c.release) << c.what;
    }
    EXPECT_EQ(readVersionAnswer((dir / "none.txt").string()), std::nullopt);
}

// The program's folder has a blank in its name, so a batch line without quotes would not find it.
// dir has to stay declared first, because both paths are built from it.
class ModelVersionQuery : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(runs); }
    void model(const std::string& script) const {
        writeText(program, "#!/bin/sh\n" + script);
        fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);
    }
    std::optional<ModelVersion> query() const { return queryModelVersion(runs.string(), program.string()); }

    TempDir dir;
    const fs::path runs = dir / "runs";
    const fs::path program = dir / "trov dir" / "trov";
};

TEST_F(ModelVersionQuery, TheModelAnswersTheVersionQuestionInTheRunsFolder) {
    // The script reads the three lines of the question file and fails unless they join to "mn1",
    // so an answer proves that the input arrived.
    model("read a; read b; read c\n"
          "[ \"$a$b$c\" = mn1 ] || exit 1\n"
          "echo 'TROV'; echo 'VERSION 2024.5'; echo '--'; echo '* June 2024 *'\n");
    const auto found = query();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->version, "2024.5");
    EXPECT_EQ(found->release, "June 2024");
    EXPECT_EQ(readText(runs / "verinp.txt"), "m\nn\n1\n");
    EXPECT_EQ(readText(runs / "trovbat.bat"), "'" + program.string() + "' < verinp.txt > ver.txt\n");
}

TEST_F(ModelVersionQuery, NoAnswerInTimeOrNoRunsFolderIsUnknown) {
    writeText(runs / "ver.txt", "VERSION stale\n");
    model("echo 'nothing to say'\n");
    EXPECT_EQ(query(), std::nullopt);  // the answer of an earlier query does not count

    // The query has to give up on its own, here within 3 seconds, and not sit out the 30 of the
    // script.
    model("sleep 30\n");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(query(), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));

    fs::remove_all(runs);
    EXPECT_EQ(query(), std::nullopt);
    EXPECT_FALSE(fs::exists(runs));
}

}  // namespace
