#pragma once
// The files a user was asked about before new content replaced them: the
// captions (the files' paths) of the question the replacement asks.

#include <string>
#include <vector>

#include "platform/core/Reporter.h"

namespace shell_testing {

inline std::vector<std::string> replaceQuestionsAsked(const trov::RecordingReporter& rec) {
    static const std::string question =
        "File already exists and differs from the new one. Do you want to replace it?";
    std::vector<std::string> asked;
    for (const auto& e : rec.entries())
        if (e.kind == trov::RecordingReporter::Kind::Question && e.text == question) asked.push_back(e.caption);
    return asked;
}

}  // namespace shell_testing
