#pragma once
// The model's version: the word after "VERSION" in a line of its output, read
// by the About box from the model's answer to the version question and by the
// runner from the loss summary's header, each with its own reading of the word.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace model_version {

// How a reader takes the word after the key.
struct WordRules {
    // The word starts past the whole word that holds the key ("VERSION:" too),
    // rather than right after the key's seven letters.
    bool pastWholeKeyWord = false;
    bool stopsAtCarriageReturn = false;
    std::size_t wordLimit = std::string::npos;  // characters kept of the word
};

// The About box's reading of "ver.txt" (lines of 255 characters).
inline constexpr std::size_t kAnswerLineLimit = 255;
inline constexpr WordRules kAnswerWord{};
// The runner's reading of the loss summary (lines of 254 characters, a word of 63).
inline constexpr std::size_t kLossSummaryLineLimit = 254;
inline constexpr WordRules kLossSummaryWord{true, true, 63};

// The word after the first "VERSION" of the line, empty when none follows;
// nothing when the line does not hold the key.
std::optional<std::string> versionWord(std::string_view line, const WordRules& rules);

struct ModelVersion {
    std::string version;
    std::string release;  // the line two below the version line, without its "*" frame and blanks
};

// Reads the model's answer to the version question; nothing when it holds no version line.
std::optional<ModelVersion> readVersionAnswer(const std::string& path);

// Asks the model for its version: the answers "verinp.txt" and the batch file
// "trovbat.bat" go into the runs folder, the batch runs there and sends the
// model's output to "ver.txt", which is read back. The model gets ten polls of
// 100 ms; one that has written nothing by then is stopped and counts as unknown.
std::optional<ModelVersion> queryModelVersion(const std::string& runsDir, const std::string& modelProgram);

}  // namespace model_version
