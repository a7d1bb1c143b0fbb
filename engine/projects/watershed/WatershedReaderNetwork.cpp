// The network: one line per element naming the elements that drain into it.

#include <array>

#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WatershedReader.h"

// A field of an element's line; "0" where the line leaves it empty.
std::string WatershedReader::readNetworkField() {
    while (in_.accept(',')) {
    }
    const std::string_view field = in_.readUntil(" \t,)\r");
    return field.empty() ? std::string("0") : std::string(field);
}

void WatershedReader::readNetwork() {
    const bool closed = readBlockLines("Missing ending } in network section.", [&] {
        const std::string element = readToken();
        if (element == "Number" || !in_.accept('(')) return;
        std::array<std::string, 9> f;
        for (std::string& field : f) field = readNetworkField();
        net_.setNetworkLine(element, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]);
    });
    if (closed) net_.linkNetwork();
}
