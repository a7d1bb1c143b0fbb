#pragma once
// The run answer file the model reads on standard input, one answer a line:
// the hillslope form ("p%d.run") and the watershed form ("pwa%d.run").

#include <optional>
#include <string>
#include <vector>

namespace standin {

// An answer that was not what the model asked for.
struct AnswerError {
    std::string text;
};

// The answers one by one; names read from them use '/' whatever they were written with.
class AnswerLines {
public:
    explicit AnswerLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    bool atEnd() const { return next_ >= lines_.size(); }
    std::string text(const char* what);
    int number(const char* what);
    bool yes(const char* what);
    // Yes and a file name, or No.
    std::optional<std::string> output(const char* what);
    // The next answer without taking it.
    std::string peek() const { return atEnd() ? std::string() : lines_[next_]; }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

bool isYesOrNo(const std::string& answer);

// The outputs both forms ask for in the same order (the element output only for a hillslope).
struct OutputAnswers {
    std::optional<std::string> waterBalance, crop, soil, plot, graph, event, element, summary, winter, yield;
};

struct HillslopeAnswers {
    bool metric = true;
    int mode = 1;  // 1 continuous, 2 single storm
    int optionsVersion = 1;
    int soilLossOutputType = 1;
    std::optional<std::string> pass, warm, plant, animal;
    OutputAnswers outputs;
    std::string loss;
    std::string management, slope, climate, soilInput;
    int irrigationCode = 0;
    std::string irrigationA, irrigationB;
    int years = 1;
    bool smallEventBypass = false;
};

struct WatershedAnswers {
    bool metric = true;
    int mode = 1;
    int runType = 2;
    int hillslopeCount = 0;
    std::string pass;
    std::vector<std::string> hillslopePasses;
    std::optional<std::string> warm, impoundment;
    OutputAnswers outputs;
    std::string loss;
    std::string structure, channels, impoundments, management, slope, climate, soilInput;
    int years = 1;
};

// What the answers ask for. `proceed` is false when the second answer declines
// to go on (the version query asks only for the banner).
struct RunRequest {
    bool metric = true;
    bool proceed = false;
    std::optional<HillslopeAnswers> hillslope;
    std::optional<WatershedAnswers> watershed;
};

// Throws AnswerError when the answers end early or a number is not one.
RunRequest readAnswers(std::vector<std::string> lines);

}  // namespace standin
