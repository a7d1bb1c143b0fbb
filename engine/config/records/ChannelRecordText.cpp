// The channel record's editor texts: the three codes by name, thirteen values
// in metric or English units, and the management file without its extension.

#include <array>

#include "engine/config/records/ChannelDB.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"
#include "engine/config/text/UnitFactors.h"
#include "platform/core/Format.h"

namespace {

using Shown = std::string (*)(double);
std::string fixed4(double v) { return trov::strprintf("%.4f", v); }
std::string fixed6(double v) { return trov::strprintf("%.6f", v); }
std::string fixed7(double v) { return trov::strprintf("%.7f", v); }

using unit_factor::kFeetPerMetre;

// One numeric parameter. The English value is the metric one times the factor,
// and the same factor takes English text back, so a value shown in English and
// entered again comes back as it was. Where the English value is smaller, it is
// shown with more decimals than the metric one, for the same reason.
struct ValueView {
    int value;             // entry of channelValue
    double englishFactor;  // 1: the same in both systems
    double shownScale;     // 100 for a fraction shown in percent
    Shown metricShown;
    Shown englishShown;
    Shown convertedToMetric;  // a typed text taken to the other system
    Shown convertedToEnglish;
};

constexpr std::array<ValueView, 13> kValues{{
    {0, 1, 1, fixed4, fixed4, fixed4, fixed4},
    {1, 1, 1, fixed4, fixed4, fixed4, fixed4},
    {2, 1, 1, fixed4, fixed4, fixed4, fixed4},
    {3, 1 / kFeetPerMetre, 1, fixed6, fixed7, fixed6, fixed7},  // s/m to s/ft
    {4, 0.2248 / 10.764, 1, fixed4, fixed6, fixed4, fixed6},    // N/sq.m to lbs/sq.ft
    {5, kFeetPerMetre, 1, fixed4, fixed4, fixed6, fixed6},      // metres to feet
    {6, kFeetPerMetre, 1, fixed4, fixed4, fixed6, fixed6},
    {7, 1, 100, fixed4, fixed4, fixed4, fixed4},  // percent
    {8, 1, 1, fixed4, fixed4, fixed4, fixed4},
    {9, 1, 1, fixed4, fixed4, fixed4, fixed4},
    {10, 1, 1, fixed4, fixed4, fixed4, fixed4},
    {11, 1, 1, fixed4, fixed4, fixed4, fixed4},
    {12, kFeetPerMetre, 1, fixed4, fixed4, fixed6, fixed6},
}};

constexpr int kFirstValueIndex = 3;
constexpr int kManagementIndex = 16;

const ValueView* valueView(int index) {
    const int i = index - kFirstValueIndex;
    return i >= 0 && i < static_cast<int>(kValues.size()) ? &kValues[static_cast<size_t>(i)] : nullptr;
}

constexpr std::array<std::string_view, 5> kControlStructures{"No Control Structure", "Critical Flow", "Normal Flow",
                                                             "Normal Flow (different roughness)",
                                                             "Rating Curve at outlet"};

bool isAbsolute(std::string_view path) {
    return (!path.empty() && (path[0] == '/' || path[0] == '\\')) || (path.size() > 1 && path[1] == ':');
}

}  // namespace

// A path with a drive (on this system: an absolute path) below the managements
// folder is shown relative to it; any other path keeps its own folder, so the
// text entered back names the same file.
std::string ChannelRecord::managementShown() const {
    if (!managementPath) return {};
    const std::string& path = *managementPath;
    const size_t sep = path.find_last_of("/\\");
    std::string folder = sep == std::string::npos ? std::string() : path.substr(0, sep + 1);
    std::string file = sep == std::string::npos ? path : path.substr(sep + 1);
    if (const size_t dot = file.rfind('.'); dot != std::string::npos) file.erase(dot);
    if (isAbsolute(path))
        if (std::optional<std::string> below = DatabaseManager::subdirUnder(gDirectories.getManagementsDir(), path))
            folder = *below;
    return folder + file;
}

std::string ChannelRecord::getParameterText(int index, bool english, std::optional<std::string_view> text,
                                            bool textEnglish) const {
    const ValueView* view = valueView(index);
    if (text) {
        if (english == textEnglish || !view || view->englishFactor == 1) return std::string(*text);
        const std::optional<double> typed = scanDouble(*text);
        if (!typed) return std::string(*text);
        return english ? view->convertedToEnglish(*typed * view->englishFactor)
                       : view->convertedToMetric(*typed / view->englishFactor);
    }
    if (view) {
        const double shown = channelValue[static_cast<size_t>(view->value)] * view->shownScale;
        return english ? view->englishShown(shown * view->englishFactor) : view->metricShown(shown);
    }
    switch (index) {
        case 0:
            return channelShape == 1 ? "Triangular" : "Naturally Eroded";
        case 1:
            return controlStructure >= 0 && controlStructure < static_cast<int>(kControlStructures.size())
                       ? std::string(kControlStructures[static_cast<size_t>(controlStructure)])
                       : std::string();
        case 2:
            return frictionMethod == 1 ? "CREAMS" : "Friction slope equal to bed slope";
        case kManagementIndex:
            return managementShown();
        default:
            return {};
    }
}

std::string ChannelRecord::getParameterText(int index, bool english) const {
    return getParameterText(index, english, std::nullopt, english);
}

void ChannelRecord::setParameterText(int index, std::string_view text, bool english) {
    if (const ValueView* view = valueView(index)) {
        if (const std::optional<double> typed = scanDouble(text))
            channelValue[static_cast<size_t>(view->value)] =
                static_cast<float>(*typed / view->shownScale / (english ? view->englishFactor : 1));
        return;
    }
    switch (index) {
        case 0:
            channelShape = text == "Triangular" ? 1 : 2;
            break;
        case 1:
            for (size_t code = 0; code < kControlStructures.size(); ++code)
                if (text == kControlStructures[code]) controlStructure = static_cast<int>(code);
            break;
        case 2:
            frictionMethod = text == "CREAMS" ? 1 : 2;
            break;
        case kManagementIndex:
            managementPath = std::string(text) + ".rot";
            break;
        default:
            break;
    }
}
