/*
 * Checks that engineTrace passes text on only while an EngineVariantScope has the runner selected,
 * and that its stream argument picks the console stream.
 */
#include <gtest/gtest.h>

#include "engine/config/session/EngineTrace.h"
#include "engine/config/session/EngineVariant.h"

TEST(EngineTrace, OnlyTheRunnersFormsTrace) {
    trov::RecordingReporter rec;
    engineTrace("desktop\n");
    {
        EngineVariantScope runner(EngineVariant::Runner, "/work");
        engineTrace("Reading channelDB...\n");
        engineTrace("Missing ending } in description section.\n", trov::ConsoleStream::Error);
    }
    engineTrace("desktop again\n");
    EXPECT_EQ(rec.consoleText(), "Reading channelDB...\n");
    EXPECT_EQ(rec.consoleText(trov::ConsoleStream::Error), "Missing ending } in description section.\n");
    // Console text is kept apart from the recorder's entries.
    EXPECT_TRUE(rec.empty());
}
