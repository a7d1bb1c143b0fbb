// The search for a hillslope beside a channel end: by which ends it compares
// and which channel at the point answers.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "desktop/watershed/elements/ChannelLengthMatch.h"
#include "tests/desktop/map/MapTestSupport.h"

namespace {

namespace match = channel_length_match;
using map_testing::FakeLink;

}  // namespace

TEST(ChannelLengthMatch, TheSideSearchComparesTheChosenEndsAndAnswersByItsRule) {
    // Two channels end at (10,10) on the map widget: the first bare, the second
    // with a hillslope on its right; a hillslope itself lies there too.
    const QPoint end(10, 10);
    FakeLink beside('h', {});
    std::vector<std::unique_ptr<MapObject>> objects;
    objects.push_back(std::make_unique<FakeLink>('h', end));
    objects.push_back(std::make_unique<FakeLink>('c', end));
    objects.push_back(std::make_unique<FakeLink>('c', end));
    objects.back()->setRightLink(&beside);

    struct Case {
        QPoint at;
        match::Ends ends;
        match::Answers answers;
        bool found;
    };
    const Case cases[] = {
        {end, match::Ends::Device, match::Answers::AnyChannel, true},
        {end, match::Ends::Device, match::Answers::FirstChannel, false},
        {QPoint(20, 20), match::Ends::Device, match::Answers::AnyChannel, false},
        // The fakes' head and tail points are the origin.
        {end, match::Ends::HeadTail, match::Answers::AnyChannel, false},
        {QPoint(), match::Ends::HeadTail, match::Answers::AnyChannel, true},
        {QPoint(), match::Ends::HeadTail, match::Answers::FirstChannel, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(match::sideHillslopeAt(objects, c.at, c.ends, c.answers), c.found)
            << c.at.x() << "," << c.at.y() << " ends " << static_cast<int>(c.ends) << " answers "
            << static_cast<int>(c.answers);

    // Without the hillslope beside it no channel has one.
    objects.back()->setRightLink(nullptr);
    EXPECT_FALSE(match::sideHillslopeAt(objects, end, match::Ends::Device));
}
