/*
 * Describes the winter simulation settings in one line of text, taken from three numbers on the
 * first line of the frost file. When the file cannot be opened, the most detailed settings are
 * reported.
 */
#include "desktop/shell/StartScreenFrost.h"

#include <cstdio>

#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace start_screen {

std::string winterLine(const std::string& frostPath) {
    const char* const mostDetailed =
        "   Most detailed winter simulations (1cm and 2cm freeze layers, water redistribution).";
    trov::LineReader in(frostPath);
    if (!in.isOpen()) return mostDetailed;
    std::string first;
    in.next(first);
    first = first.substr(0, 255);
    int a = 0, b = 0, c = 0;
    // Fewer than three whole numbers, as in an empty file, give an empty text.
    if (std::sscanf(first.c_str(), "%d %d %d", &a, &b, &c) != 3) return {};
    // A zero divisor gives the same infinite value the old division gave.
    const auto share = [](double top, int by) { return top / static_cast<double>(by); };
    if (a == 0 && b <= 3 && c <= 3)
        return trov::strprintf(
            "  Bypassing most detailed winter processing: (%.1fcm and %.1fcm freeze layers, no water redistribution).",
            share(10, b), share(20, c));
    // 10/10 and 20/10 are the 1cm and 2cm layers of the fixed text; "1 5 5" goes on to the last
    // text with 2.0cm and 4.0cm.
    if (a == 1 && b == 10 && c == 10) return mostDetailed;
    return trov::strprintf(
        "   Bypassing some detailed winter processing: (%.1fcm and %.1fcm freeze layers, water redistribution).",
        share(10, b), share(20, c));
}

}  // namespace start_screen
