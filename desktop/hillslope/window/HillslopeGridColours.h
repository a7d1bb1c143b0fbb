#pragma once
// The colours of the hillslope form's result grids.

#include <QColor>

namespace hillslope_grids {

inline const QColor kGridBackground{255, 253, 141};
inline const QColor kFileChoiceColour{0, 255, 0};
// The shade of a grid's fixed cells, as the editable grids have it.
inline const QColor kFixedCellColour{0xd4, 0xd0, 0xc8};

}  // namespace hillslope_grids
