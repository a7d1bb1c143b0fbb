#pragma once
// How the hillslope window shows a length: the drawing, its hover texts and the grids alike.

#include <QString>

namespace hillslope_fields {

// A length in metres as the display shows it ("%.1f", metres or feet).
QString displayLength(float metres, bool metric);

}  // namespace hillslope_fields
