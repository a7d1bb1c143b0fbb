#pragma once
// An export made again onto the zip of an earlier one: No to the question keeps the
// zip and asks nothing more; Yes (and the answer about the climate file) replaces it,
// and the box after names the zip. The climate answer differs from the earlier
// export's, so a replaced zip differs from it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Reporter.h"
#include "support/TestSupport.h"

inline void expectExportAgainAsks(trov::RecordingReporter& reporter, const std::function<void()>& exportAgain,
                                  const std::string& archive, const std::string& exported, bool withClimate) {
    const std::string first = testing_support::readText(archive);
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        reporter.clear();
        reporter.answerYesNo(replace);
        if (replace) reporter.answerYesNo(withClimate);
        exportAgain();
        ASSERT_FALSE(reporter.entries().empty());
        EXPECT_EQ(reporter.entries()[0].caption, archive);
        EXPECT_EQ(reporter.entries()[0].text, "The input file already exists! Replace it?");
        ASSERT_EQ(reporter.entries().size(), replace ? 3u : 1u);
        if (replace) {
            EXPECT_EQ(reporter.entries()[2].text, exported);
        }
        EXPECT_EQ(testing_support::readText(archive) == first, !replace);
    }
}
