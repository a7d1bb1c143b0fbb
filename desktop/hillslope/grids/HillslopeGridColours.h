#pragma once
// The colours of the hillslope form's result grids.

#include <QColor>

#include "platform/qt/GridCtrl.h"

namespace hillslope_grids {

inline const QColor kGridBackground{255, 253, 141};
inline const QColor kFileChoiceColour{0, 255, 0};
// The fixed cells are shaded as the editable grids have them.
using trov::qt::kFixedCellColour;

}  // namespace hillslope_grids
