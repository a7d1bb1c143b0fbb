#pragma once
// What the next new channel on the watershed map takes: the values of the
// channel last seen in the channel editor, or these at first.

#include <string>

struct ChannelDefaults {
    float width = 0;
    std::string soil = "ATHENA.SOL";
    std::string definition = "WATERWAY";
    std::string slope = "uniform_ch05.slp";
};
