/*
 * Runs the model program through a batch file with prepared answers, then scans what it printed
 * for its version. queryModelVersion() prepares the files and runs them, readVersionAnswer() finds
 * the version line, and versionWord() cuts the word out of it by the rules it is given. A missing
 * runs folder, a file that cannot be written or a batch that does not start gives an empty
 * optional.
 */
#include "engine/projects/hillslope/ModelVersion.h"

#include <filesystem>

#include "platform/core/BatchProcess.h"
#include "platform/core/Files.h"
#include "platform/core/ShellQuote.h"

namespace fs = std::filesystem;

namespace model_version {

namespace {

constexpr std::string_view kKey = "VERSION";

bool isSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

// The release line: leading "*", blanks and tabs, and trailing ones and line ends, removed.
std::string releaseText(std::string_view line) {
    const auto strip = [](char c) { return c == '*' || isSpaceOrTab(c) || c == '\r' || c == '\n'; };
    std::size_t b = 0;
    while (b < line.size() && (line[b] == '*' || isSpaceOrTab(line[b]))) ++b;
    // The end never moves below b, so a line of nothing but stars and blanks gives an empty text.
    // "* RELEASE 3 *" gives "RELEASE 3".
    std::size_t e = line.size();
    while (e > b && strip(line[e - 1])) --e;
    return std::string(line.substr(b, e - b));
}

}  // namespace

std::optional<std::string> versionWord(std::string_view line, const WordRules& rules) {
    const std::size_t at = line.find(kKey);
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t p = at + kKey.size();
    // "VERSION: 7.1" gives "7.1" with this rule; without it the word starts at the colon and is
    // just ":".
    if (rules.pastWholeKeyWord)
        while (p < line.size() && !isSpaceOrTab(line[p])) ++p;
    while (p < line.size() && isSpaceOrTab(line[p])) ++p;
    std::size_t e = p;
    while (e < line.size() && !isSpaceOrTab(line[e]) && !(rules.stopsAtCarriageReturn && line[e] == '\r')) ++e;
    return std::string(line.substr(p, std::min(e - p, rules.wordLimit)));
}

std::optional<ModelVersion> readVersionAnswer(const std::string& path) {
    trov::LineReader in(path);
    if (!in.isOpen()) return std::nullopt;
    std::string line;
    std::optional<std::string> word;
    while (!word && in.next(line)) word = versionWord(line.substr(0, kAnswerLineLimit), kAnswerWord);
    if (!word) return std::nullopt;
    ModelVersion found{std::move(*word), {}};
    std::string skipped, second;
    // The version stands without a release: when the file ends before the second line below,
    // release stays empty.
    if (in.next(skipped) && in.next(second)) found.release = releaseText(second.substr(0, kAnswerLineLimit));
    return found;
}

std::optional<ModelVersion> queryModelVersion(const std::string& runsDir, const std::string& modelProgram) {
    std::error_code ec;
    if (!fs::is_directory(runsDir, ec)) return std::nullopt;
    const std::string batch = runsDir + "/trovbat.bat";
    const std::string answers = runsDir + "/verinp.txt";
    const std::string output = runsDir + "/ver.txt";
    // An answer left by an earlier run would otherwise be taken for this run's.
    fs::remove(output, ec);
    const std::string line = trov::shellQuote(modelProgram) + " < verinp.txt > ver.txt\n";
    if (!trov::writeFileSafely(answers, "m\nn\n1\n") || !trov::writeFileSafely(batch, line)) return std::nullopt;
    trov::BatchProcess run;
    if (!run.startBatch(batch, runsDir)) return std::nullopt;
    trov::BatchProcess::WaitOptions wait;
    wait.intervalMs = 100;
    wait.maxPolls = 10;
    // Reaching the poll limit is not a failure by itself: if ver.txt exists by then, what it holds
    // is still read.
    if (run.wait(wait) == trov::BatchProcess::End::PollLimit && !fs::exists(output, ec)) return std::nullopt;
    return readVersionAnswer(output);
}

}  // namespace model_version
