#pragma once
// The timeline's 16 x 16 pictures of the main operations, drawn rather than
// loaded so that they scale with the band.

#include "desktop/management/timeline/RotationTimelineLayout.h"

class QPainter;
class QRect;

void drawRotationTimelineIcon(QPainter& painter, RotationTimelineIcon kind, const QRect& rect);
