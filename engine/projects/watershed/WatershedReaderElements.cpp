// The channels and impoundments: one key per line of each element, its values
// carried over to the next element of the list.

#include <filesystem>
#include <fstream>

#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"
#include "engine/projects/hillslope/ProjectPaths.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WatershedReader.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

struct ImpoundmentValues {
    PolygonPoint head, tail;
    float height = 0, base = 0, direction = 0;
    std::string definition;
};

}  // namespace

void WatershedReader::readChannels() {
    // Lives outside both callbacks, so a key an element leaves out keeps the last value read:
    // after a channel with "Width = 2", one without a Width line is also 2 wide.
    ChannelValues v;
    readElements(
        "Missing ending } in channel section.",
        [&](const std::string&, const std::string& key) { readChannelKey(v, key); },
        [&](const std::string& name) {
            if (!net_.insertChannel(name, v.head.x, v.head.y, v.tail.x, v.tail.y, v.direction, v.definition, v.soil,
                                    v.management, v.profile, v.outlet, v.length, v.width))
                refuseElement(name);
            // Called after a refused channel too, so a derived reader that resets values here does
            // so for each closed element.
            startNextChannel(v);
        });
}

// An unknown key is passed over without a message.
void WatershedReader::readChannelKey(ChannelValues& v, const std::string& key) {
    if (key == "head") {
        v.head = readPoint();
    } else if (key == "tail") {
        v.tail = readPoint();
    } else if (key == "direction") {
        v.direction = valueFloat();
    } else if (key == "length") {
        v.length = valueFloat();
    } else if (key == "width") {
        v.width = valueFloat();
    } else if (key == "definition") {
        v.definition = valueToken();
    } else if (key == "soil") {
        v.soil = valueToken();
    } else if (key == "management") {
        v.management = valueToken();
    } else if (key == "profile") {
        // Taken here because readChannelProfile, which a derived reader may replace, expects to
        // start after the '='.
        in_.accept('=');
        readChannelProfile(v);
    } else if (key == "outlet") {
        // Anything but "True" clears the flag, so "Outlet = False" is what undoes a value carried
        // over from the channel before.
        v.outlet = equalsIgnoringCase(valueToken(), "True");
    }
}

void WatershedReader::copyProfile(const std::string& source, const std::string& temporary) {
    std::error_code ec;
    // A read-only file cannot be removed on Windows, hence this call before the removal. The one
    // at the end is needed because copying can carry over the source's read-only state. Removing
    // first also means that a missing source leaves no profile, rather than the previous
    // channel's.
    trov::makeWritable(temporary);
    fs::remove(temporary, ec);
    if (fileExists(source)) fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, ec);
    trov::makeWritable(temporary);
}

// Either way the profile becomes the scratch "temporary.slp", from which the channel reads it.
void WatershedReader::readChannelProfile(ChannelValues& v) {
    const std::string slopes = gDirectories.getSlopesDir();
    const std::string temporary = channelProfilePath(kChannelReadProfile);
    // Every channel read here shares this one file, so its content must be used by insertChannel
    // before the next Profile line overwrites it.
    v.profile = kChannelReadProfile;
    if (!in_.accept('{')) return copyProfile(inFolder(slopes, readToken()), temporary);
    // Noted before the block is read, which moves the cursor on, so that the error box names the
    // line where the profile opened.
    const int openedOn = in_.lineNumber();
    const std::string text = "97.5\n1\n" + in_.readBlockText();
    trov::makeWritable(temporary);
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test, since a full disk may show only when the buffer is flushed. A file
    // that failed is then removed, so no half-written profile is left to be read.
    out.close();
    if (!out) {
        std::error_code ec;
        fs::remove(temporary, ec);
        trov::showErrorBox("unable to createfile", temporary, openedOn);
    }
}

void WatershedReader::readImpoundments() {
    // Carried over as with the channels, but with no hook between elements to reset anything.
    ImpoundmentValues v;
    readElements(
        "Missing ending } in impoundment section.",
        [&](const std::string&, const std::string& key) {
            if (key == "head")
                v.head = readPoint();
            else if (key == "tail")
                v.tail = readPoint();
            else if (key == "height")
                v.height = valueFloat();
            else if (key == "base")
                v.base = valueFloat();
            else if (key == "direction")
                v.direction = valueFloat();
            else if (key == "definition")
                v.definition = valueToken();
        },
        [&](const std::string& name) {
            if (!net_.insertImpoundment(name, v.head.x, v.head.y, v.tail.x, v.tail.y, v.height, v.base, v.direction,
                                        v.definition))
                refuseElement(name);
        });
}
