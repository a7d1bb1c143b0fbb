/*
 * Converts metres to feet unless metric is set, then rounds to one decimal.
 */
#include "desktop/hillslope/fields/DisplayLength.h"

#include "engine/config/text/Units.h"

namespace hillslope_fields {

QString displayLength(float metres, bool metric) {
    return QString::asprintf("%.1f", static_cast<double>(convertUnits(metres, metric ? 1 : 0, 0, 1)));
}

}  // namespace hillslope_fields
