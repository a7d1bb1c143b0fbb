/*
 * Turns the lines of a run answer file into a RunRequest for either a hillslope or a watershed.
 * The answers carry no labels, so their meaning rests on position alone: AnswerLines hands them
 * out one by one, and the readers must ask in exactly the order of the file, taking even the
 * answers they do not keep. Where a question may be absent, the reader peeks at the next line and
 * tests whether it is a yes or no. An answer that is missing or not a number ends the reading with
 * an AnswerError.
 */
#include "Answers.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace standin {

namespace {

std::string trimmed(std::string s) {
    // The character goes in as unsigned because std::isspace is undefined for negative values,
    // which letters beyond ASCII can have.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!s.empty() && blank(static_cast<unsigned char>(s.back()))) s.pop_back();
    std::size_t b = 0;
    while (b < s.size() && blank(static_cast<unsigned char>(s[b]))) ++b;
    return s.substr(b);
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string slashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

}  // namespace

// Trims for itself, since peek returns the raw line. At the end of the answers peek gives an empty
// string, which counts as neither.
bool isYesOrNo(const std::string& answer) {
    const std::string a = lower(trimmed(answer));
    return a == "yes" || a == "no" || a == "y" || a == "n";
}

// Takes one line and moves on. A blank line is a valid answer and comes back empty; only running
// out of lines throws.
std::string AnswerLines::text(const char* what) {
    if (atEnd()) throw AnswerError{std::string("the answers end before the ") + what};
    return slashes(trimmed(lines_[next_++]));
}

int AnswerLines::number(const char* what) {
    const std::string t = text(what);
    int value = 0;
    // Only the start of the answer has to be a number: "12 years" gives 12. A leading plus sign or
    // a value too large for int is refused.
    const auto r = std::from_chars(t.data(), t.data() + t.size(), value);
    if (r.ec != std::errc() || t.empty()) throw AnswerError{std::string("the ") + what + " is not a number: " + t};
    return value;
}

// Whatever is not "yes" or "y" counts as No, so a line out of place is not noticed here.
bool AnswerLines::yes(const char* what) {
    const std::string a = lower(text(what));
    return a == "yes" || a == "y";
}

std::optional<std::string> AnswerLines::output(const char* what) {
    // A No takes one line and a Yes takes two, the second being the file name.
    if (!yes(what)) return std::nullopt;
    return text(what);
}

namespace {

// A continuous hillslope run is asked all ten questions, a single storm only five: plot, event,
// element, summary and winter.
OutputAnswers readOutputs(AnswerLines& in, bool continuous, bool withElement) {
    OutputAnswers o;
    if (continuous) {
        o.waterBalance = in.output("water balance answer");
        o.crop = in.output("crop output answer");
        o.soil = in.output("soil output answer");
    }
    o.plot = in.output("plot output answer");
    if (continuous) o.graph = in.output("graphics output answer");
    o.event = in.output("event output answer");
    if (withElement) o.element = in.output("element output answer");
    o.summary = in.output("final summary answer");
    o.winter = in.output("winter output answer");
    if (continuous) o.yield = in.output("yield output answer");
    return o;
}

HillslopeAnswers readHillslope(AnswerLines& in, bool metric, int mode, int version) {
    HillslopeAnswers a;
    a.metric = metric;
    a.mode = mode;
    a.optionsVersion = version;
    const bool continuous = mode == 1;
    a.pass = in.output("pass file answer");
    if (continuous) {
        a.soilLossOutputType = in.number("soil loss output type");
        a.warm = in.output("initial conditions output answer");
    }
    a.loss = in.text("loss output name");
    a.outputs = readOutputs(in, continuous, true);
    a.management = in.text("management input name");
    // Rangeland managements are asked for plant and animal outputs; a
    // cropland run goes on with the slope input name.
    if (isYesOrNo(in.peek())) a.plant = in.output("plant output answer");
    // Tested apart from the plant question, so either may be missing. A slope file name is neither
    // yes nor no and stays in place for the next read.
    if (isYesOrNo(in.peek())) a.animal = in.output("animal output answer");
    a.slope = in.text("slope input name");
    a.climate = in.text("climate input name");
    a.soilInput = in.text("soil input name");
    a.irrigationCode = in.number("irrigation code");
    // Code 0 has no irrigation file, codes 3 and 6 have two, and any other code has one.
    if (a.irrigationCode != 0) a.irrigationA = in.text("first irrigation input name");
    if (a.irrigationCode == 3 || a.irrigationCode == 6) a.irrigationB = in.text("second irrigation input name");
    a.years = in.number("simulation years");
    // This last answer may be missing, which leaves the bypass off; only "0" turns it on.
    if (!in.atEnd()) a.smallEventBypass = in.text("small event bypass") == "0";
    return a;
}

WatershedAnswers readWatershed(AnswerLines& in, bool metric, int mode, int runType) {
    WatershedAnswers a;
    a.metric = metric;
    a.mode = mode;
    a.runType = runType;
    const bool continuous = mode == 1;
    // Run type 3 gives its hillslope count before the pass file name, run type 2 after it.
    if (runType == 3) a.hillslopeCount = in.number("hillslope count");
    a.pass = in.text("watershed pass file name");
    if (runType == 2) {
        a.hillslopeCount = in.number("hillslope count");
        // Each hillslope takes three lines, of which only the pass file name is kept. With two
        // hillslopes, the count, their lines and the empty line make eight lines.
        for (int h = 0; h < a.hillslopeCount; ++h) {
            in.text("hillslope units");
            in.text("hillslope answer");
            a.hillslopePasses.push_back(in.text("hillslope pass file name"));
        }
        in.text("empty line after the hillslopes");
    }
    in.text("watershed output answer");
    if (continuous) {
        a.warm = in.output("initial conditions output answer");
        // The order is the reverse of the hillslope form, where the output type comes before the
        // initial conditions. The number is dropped but must still be valid.
        in.number("soil loss output type");
    }
    a.loss = in.text("main output name");
    a.outputs = readOutputs(in, continuous, false);
    a.impoundment = in.output("impoundment output answer");
    a.structure = in.text("structure input name");
    a.channels = in.text("channel input name");
    a.impoundments = in.text("impoundment input name");
    a.management = in.text("management input name");
    a.slope = in.text("slope input name");
    a.climate = in.text("climate input name");
    a.soilInput = in.text("soil input name");
    in.number("watershed irrigation answer");
    a.years = in.number("simulation years");
    return a;
}

}  // namespace

RunRequest readAnswers(std::vector<std::string> lines) {
    AnswerLines in(std::move(lines));
    RunRequest request;
    request.metric = lower(in.text("unit answer")) != "e";
    request.proceed = in.yes("answer to go on");
    // Stops before any further answer is read, so neither form is set and a file of two lines is
    // enough.
    if (!request.proceed) return request;
    const int mode = in.number("climate mode");
    const int fourth = in.number("run options version or run type");
    // The hillslope form goes on with the pass file answer; the watershed form
    // with the watershed pass file name (run type 2) or the hillslope count (3).
    if (isYesOrNo(in.peek()))
        request.hillslope = readHillslope(in, request.metric, mode, fourth);
    else
        request.watershed = readWatershed(in, request.metric, mode, fourth);
    return request;
}

}  // namespace standin
