// The hillslopes: their projects, held inline and unpacked into the working
// folder or named by an older file, and their outlines.

#include <filesystem>
#include <fstream>

#include "engine/config/session/Directories.h"
#include "engine/config/session/EngineTrace.h"
#include "engine/config/text/TextScanner.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WatershedReader.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

struct HillslopeValues {
    std::string file;
    PolygonPoint head;
    float direction = 0, angle = 0, base = 0, height = 0;
    int onWatershed = 1;
    std::vector<PolygonPoint> polygon;
};

// The inline project's file name: only the last part of the token, so that a
// file never lands outside the working folder.
std::string safeFileName(std::string_view token, std::string_view fallback) {
    const std::string name = fs::path(trov::normalizeSeparators(token)).filename().string();
    if (name.empty() || name == "." || name == "..") return fallback.empty() ? "hillslope" : std::string(fallback);
    return name;
}

}  // namespace

bool WatershedReader::prepareWorkingFolder() {
    const std::string watersheds = gDirectories.getWatershedsDir();
    std::error_code ec;
    fs::create_directories(watersheds, ec);
    if (ec) {
        trov::showErrorBox("Can't create watershed working directory", watersheds);
        return false;
    }
    fs::create_directories(net_.workingFolder(), ec);
    if (ec) {
        trov::showErrorBox(trov::strprintf("Can't create watershed working directory, error: %d", ec.value()),
                           net_.workingFolder());
        return false;
    }
    return true;
}

void WatershedReader::readHillslopes() {
    if (!prepareWorkingFolder()) {
        in_.readNestedBlock();  // passed over
        net_.markUnread("its hillslopes were not read: their working folder could not be made");
        return;
    }
    // What the hillslopes write as they are read (the profile each project
    // holds, working copies) waits for the disk once, not twice a hillslope.
    // Nothing of it is read back before the batch ends: the profiles are read
    // from the text written.
    trov::SafeWriteBatch batch;
    readHillslopeElements();
    if (batch.finish()) return;
    const trov::SafeWriteStep step =
        batch.failedStep() == trov::SafeWriteStep::None ? trov::SafeWriteStep::Replace : batch.failedStep();
    trov::showErrorBox(trov::safeWriteStepCaption(step), batch.failuresText());
    for (const auto& h : net_.hillslopes())
        if (!batch.failure().empty() || !batch.failureOf(h->projectPath()).empty()) noteUnwrittenCopy(*h);
}

void WatershedReader::noteUnwrittenCopy(const WsHillslope& h) const {
    if (!unwrittenCopyStopsReading()) return;
    engineTrace(trov::strprintf("Could not save: %s\n", h.projectPath().c_str()));
    ++net_.readErrors_;
    net_.markUnread(trov::strprintf("the project of hillslope %s could not be written to %s", h.name().c_str(),
                                    h.projectPath().c_str()));
}

void WatershedReader::readHillslopeElements() {
    HillslopeValues v;
    readElements(
        "Missing ending } in hillslope section.",
        [&](const std::string& element, const std::string& key) {
            if (key == "file")
                v.file = readHillslopeFile(element);
            else if (key == "head")
                v.head = readPoint();
            else if (key == "direction")
                v.direction = valueFloat();
            else if (key == "angle")
                v.angle = valueFloat();
            else if (key == "base")
                v.base = valueFloat();
            else if (key == "height")
                v.height = valueFloat();
            else if (key == "onwatershed")
                v.onWatershed = valueInt().value_or(v.onWatershed);
            else if (key == "polygon")
                v.polygon = readPolygon();
        },
        [&](const std::string& name) {
            if (!net_.insertHillslope(name, v.file, v.head.x, v.head.y, v.direction, v.angle, v.base, v.height,
                                      v.onWatershed, v.polygon))
                refuseElement(name);
            else if (net_.lastHillslope()->workingCopyFailed())
                noteUnwrittenCopy(*net_.lastHillslope());
            else
                noteUnreadProject(*net_.lastHillslope());
            v.polygon.clear();
        });
}

// A hillslope whose project did not read (a project file, or one of its own
// files, missing and not replaced) would be saved as an empty project.
void WatershedReader::noteUnreadProject(const WsHillslope& h) const {
    const project* p = h.getProject();
    if (p && p->isValid()) return;
    net_.markUnread(trov::strprintf("the project of hillslope %s (%s) could not be read", h.name().c_str(),
                                    h.projectPath().c_str()));
}

// The File line of a hillslope: with a brace the project follows inline; without
// one it names a file of an older layout. Opening writes nothing: the next
// save holds the project inline.
std::string WatershedReader::readHillslopeFile(const std::string& element) {
    in_.accept('=');
    const std::string token = readToken();
    const std::string file = safeFileName(token, element);
    if (in_.accept('{')) return unpackHillslopeProject(token, file);
    return namedHillslopeProject(file);
}

std::string WatershedReader::unpackHillslopeProject(const std::string& token, std::string file) {
    // The working folder's projects carry no extension; a ".prj" would send
    // the element to the projects folder.
    if (isPrjName(file)) file.resize(file.size() - 4);
    const std::string target = trov::joinPath(net_.workingFolder(), file);
    if (!unpackProject(target, token))
        net_.markUnread(trov::strprintf("the hillslope project %s could not be unpacked to %s", token.c_str(),
                                        target.c_str()));
    return fs::path(net_.workingFolder()).filename().string() + "/" + file;
}

std::string WatershedReader::namedHillslopeProject(const std::string& file) const {
    return fs::path(trov::normalizeSeparators(path_)).stem().string() + "/" + file;
}

bool WatershedReader::unpackProject(const std::string& target, const std::string& token) {
    std::string text = "#\n# TROV project written: (watershed temp hillslope) \n#\nVersion = 98.6\n";
    text += "Name = " + fs::path(trov::normalizeSeparators(token)).stem().string() + "\n";
    text += "Comments {\n\n}\nUnits = Metric\n";
    text += in_.readNestedBlock();
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

std::vector<PolygonPoint> WatershedReader::readPolygon() {
    std::vector<PolygonPoint> points;
    in_.accept('=');
    const int count = in_.readInt().value_or(0);
    const bool braced = in_.accept('{');
    if (count < 1) {
        trov::showErrorBox("Error in loading polygon", "No polygon points");
        if (braced) in_.readBlockText();  // passed over
        return points;
    }
    bool closed = false;
    while (static_cast<int>(points.size()) < count && in_.nextLine()) {
        TextScanner scan(in_.line());
        size_t onLine = 0;
        while (static_cast<int>(points.size()) < count) {
            scan.skipBlanks();
            if (!scan.expect('(')) break;
            const std::optional<float> x = scan.readFloat();
            scan.skipBlanks();
            if (!x || !scan.expect(',')) break;
            const std::optional<float> y = scan.readFloat();
            scan.skipBlanks();
            if (!y || !scan.expect(')')) break;
            points.push_back({*x, *y});
            ++onLine;
        }
        if (onLine == 0) {
            // The closing brace, or a damaged line, before the last point.
            closed = true;
            report("Fewer polygon points than their number on line");
            break;
        }
    }
    if (!closed) in_.nextLine();
    return points;
}
