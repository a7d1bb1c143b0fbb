#pragma once
// The channel editor opens the rotation and channel-parameter editors of the
// management area, which the watershed area does not link: the program hands
// them over at start-up.

void installChannelEditorHooks();
