/*
 * Turns the picker's parameters into option fields with a small state machine. A flag that needs a
 * value sets waiting_, and the next call to ParseParam stores its parameter in the matching field,
 * so the parameters have to arrive in order. Unknown flags and stray words are passed over without
 * a message.
 */
#include "stapick/CClimateCmdLine.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

bool isFlag(const std::string& p) { return !p.empty() && (p[0] == '-' || p[0] == '/'); }

bool named(const std::string& flag, const char* name) {
    const std::string n(name);
    return std::ranges::equal(flag, n, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

void CClimateCmdLine::ParseParam(const std::string& parameter) {
    if (waiting_ == Waiting::None) {
        const std::string text = isFlag(parameter) ? parameter.substr(1) : parameter;
        if (!isFlag(parameter)) return;
        if (named(text, "size")) {
            waiting_ = Waiting::Size;
            sizeHeightNext_ = false;
        } else if (named(text, "state")) {
            waiting_ = Waiting::State;
        } else if (named(text, "DataDir")) {
            waiting_ = Waiting::DataDir;
        } else if (named(text, "WndTitle")) {
            waiting_ = Waiting::WindowTitle;
        } else if (named(text, "OutFile")) {
            waiting_ = Waiting::OutFile;
        } else if (named(text, "stations")) {
            waiting_ = Waiting::Stations;
        } else if (named(text, "EnInterpolation")) {
            interpolation = 1;
        }
        return;
    }
    // A waiting option takes a hyphen flag's text without its hyphen; a value
    // that begins with a slash is an absolute path here and is taken whole.
    const std::string text = parameter.starts_with('-') ? parameter.substr(1) : parameter;
    const Waiting option = waiting_;
    // Cleared before the length check, so a refused value still uses up its option and the next
    // parameter is read as a flag again.
    waiting_ = Waiting::None;
    if (text.size() > kValueLimit) {
        refused_ = true;
        trov::showErrorBox("Error", trov::strprintf("stapick: an option value of %zu characters is too long "
                                                    "(at most %zu)", text.size(), kValueLimit));
        return;
    }
    switch (option) {
    case Waiting::Size:
        // The size option takes two values: with -size 800 600 the first pass stores width 800 and
        // waits again, the second stores height 600.
        if (!sizeHeightNext_) {
            // atoi gives 0 for text that does not start with a number, and one leading hyphen is
            // already gone, so -800 arrives as 800.
            width = std::atoi(text.c_str());
            sizeHeightNext_ = true;
            waiting_ = Waiting::Size;
        } else {
            height = std::atoi(text.c_str());
        }
        break;
    case Waiting::State: state = text; break;
    case Waiting::DataDir: dataDir = text; break;
    case Waiting::WindowTitle: windowTitle = text; break;
    case Waiting::OutFile: outFile = text; break;
    case Waiting::Stations: stations = text; break;
    case Waiting::None: break;
    }
}

bool CClimateCmdLine::parse(const std::vector<std::string>& parameters) {
    for (const std::string& p : parameters) ParseParam(p);
    // refused_ is not reset here, so an object that once refused a value keeps returning false.
    return !refused_;
}
