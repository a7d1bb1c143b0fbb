// The irrigation record's editor texts: the two depths, stored in metres, shown
// in millimetres or inches.

#include "engine/config/records/IrrDB.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Format.h"

namespace {

// Any index other than 0 or 1 gives null, which the callers test before use.
float* depth(IrrRecord& r, int index) { return index == 0 ? &r.minDepth : index == 1 ? &r.maxDepth : nullptr; }
const float* depth(const IrrRecord& r, int index) {
    return index == 0 ? &r.minDepth : index == 1 ? &r.maxDepth : nullptr;
}

// Four significant digits: 12.3456 shows as 12.35, so storing a shown text again can change the
// depth slightly.
std::string irrRecordTextShown(double value) { return trov::strprintf("%0.4g", value); }

}  // namespace

std::string IrrRecord::getParameterText(int index, bool english, std::optional<std::string_view> text,
                                        bool textEnglish) const {
    const float* stored = depth(*this, index);
    if (!stored) return {};
    if (text) {
        // The stored depth plays no part here: equal units or an unreadable number hand the text
        // back unchanged, otherwise "2" inches becomes "50.8" mm.
        if (english == textEnglish) return std::string(*text);
        const std::optional<double> typed = scanDouble(*text);
        if (!typed) return std::string(*text);
        return irrRecordTextShown(textEnglish ? *typed * 25.4 : *typed / 25.4);
    }
    // A stored 0.0254 m shows as 1 inch or 25.4 mm.
    return irrRecordTextShown(english ? *stored * 100.0 / 2.54 : *stored * 1000.0);
}

void IrrRecord::setParameterText(std::string_view text, int index, bool english) {
    float* stored = depth(*this, index);
    const std::optional<double> typed = scanDouble(text);
    // An unknown index or a text without a number leaves the depth as it was.
    if (!stored || !typed) return;
    *stored = static_cast<float>(english ? *typed * 2.54 / 100.0 : *typed / 1000.0);
}

std::string IrrRecord::getParameterText(int index, bool english) const {
    return getParameterText(index, english, std::nullopt, english);
}

void IrrRecord::setParameterText(int index, std::string_view text, bool english) {
    setParameterText(text, index, english);
}
