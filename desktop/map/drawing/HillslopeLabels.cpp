/*
 * Builds the text of a hillslope's map label for the chosen kind, in metric or English units. The
 * result kind follows the fill layer on show; an unknown kind gives an empty text.
 */
#include "desktop/map/drawing/HillslopeLabels.h"

#include "desktop/common/Units.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "platform/core/Format.h"

namespace hillslope_label {

namespace {

constexpr int kNoLayer = 5;

double d(float v) { return static_cast<double>(v); }

std::string resultText(const WsHillslope& h, int layer, bool metric) {
    switch (layer) {
        case 0:
            // The same flag picks the format and the value, so number and unit agree.
            return trov::strprintf(metric ? "%.2fm^3/yr" : "%.2fft^3/yr", d(h.summaryValue(WsHillslope::kRunoff, metric)));
        case 1:
        case 2: {
            // The prefix is needed: kSoilLoss alone is a label kind in this namespace.
            const int code = layer == 1 ? WsHillslope::kSoilLoss : WsHillslope::kSedimentYield;
            // Metric values are kilograms, shown as tonnes; English ones are tons already.
            return metric ? trov::strprintf("%.2ft/yr", d(h.summaryValue(code, true) / 1000))
                          : trov::strprintf("%.2fton/yr", d(h.summaryValue(code, false)));
        }
        // A layer other than 0 to 2 falls back to the name.
        default: return h.name();
    }
}

}  // namespace

std::string text(const WsHillslope& hillslope, int kind, int fillLayer, bool metric) {
    switch (kind) {
        case kNumber: return trov::strprintf("[%d]", hillslope.number());
        case kName: return hillslope.name();
        case kSoilLoss: {
            // The project's average soil loss, always kg/m2.
            const project* p = hillslope.getProject();
            // Without a project the label reads 0.0.
            return trov::strprintf("%.1f kg/m2", d(p ? p->summaryValue(2, true) : 0.0f));
        }
        case kArea: {
            // Square metres to hectares: 200 by 50 gives 1.0 ha.
            const float hectares = hillslope.base() * hillslope.height() / 10000;
            return metric ? trov::strprintf("%.1f ha", d(hectares))
                          : trov::strprintf("%.1f A", d(units::toAcres(hectares)));
        }
        // kNoLayer is caught first, because resultText would answer it with the hillslope's name.
        case kResult: return fillLayer == kNoLayer ? std::string() : resultText(hillslope, fillLayer, metric);
        default: return {};
    }
}

}  // namespace hillslope_label
