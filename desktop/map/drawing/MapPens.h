#pragma once
// The eight pens of the watershed map, shared by every element and rebuilt
// when the watershed preferences change: pens 0 to 6 and the red hairline.
//
// | pen | colour     | width             | used for                                  |
// | 0   | red        | hillslope border  | edit handles, selected hillslope outline  |
// | 1   | red        | hillslope border  | center pivot parts                        |
// | 2   | dark green | hillslope border  | hillslope outline                         |
// | 3   | red        | channel border    | selected channel, impoundment or pivot    |
// | 4   | blue       | channel border    | channel                                   |
// | 5   | green      | channel border    | outlet channel or impoundment             |
// | 6   | yellow     | channel border    | impoundment, pivot circle                 |
// Widths are in map pixels (they grow with the zoom); width 0 is one device pixel.

#include <QPen>

inline constexpr int kMapPenCount = 7;
inline constexpr int kDefaultHillBorderWidth = 1;
inline constexpr int kDefaultChannelBorderWidth = 3;
inline constexpr int kMaxBorderWidth = 10;

// Deletes the pens that exist and makes all eight again with the border
// widths of the configuration (hillslope code 3, channel code 4), each held to
// 0..10; the defaults 1 and 3 without a configuration.
void createMapPens();
// Leaves every pen slot empty.
void deleteMapPens();
// Pen 0 to 6; null for another index or while the pens do not exist.
const QPen* getMapPen(int index);
const QPen* getMapHairlinePen();

// What the elements draw with: the pen of the slot, or before createMapPens
// the slot's pen at the default widths (an index outside 0..6 gives pen 0).
QPen mapPen(int index);
QPen mapHairlinePen();
// The widths of the current pens (the defaults while none exist).
int mapHillBorderWidth();
int mapChannelBorderWidth();
