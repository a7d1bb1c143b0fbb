// Writing the watershed project file: every field the reader reads, with the
// element counts taken from the element lists.

#include <algorithm>
#include <filesystem>

#include "engine/config/session/Directories.h"
#include "engine/config/session/EngineForms.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/hillslope/ProjectPaths.h"
#include "engine/config/text/Timestamp.h"
#include "engine/projects/watershed/WatershedFolders.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace fs = std::filesystem;

namespace {

// Coordinates are rounded to three decimals: 12.34567 and 3 under "Head" become "Head =
// (12.346,3.000)". Finer differences do not survive a save.
std::string point(const char* key, float x, float y) {
    return trov::strprintf("      %s = (%.3f,%.3f)\n", key, static_cast<double>(x), static_cast<double>(y));
}

std::string value(const char* key, float v) {
    return trov::strprintf("      %s = %.3f\n", key, static_cast<double>(v));
}

// Gives the two end points of a segment as a Head and a Tail line, for channels and impoundments
// alike.
std::string ends(const MapSegment& segment) {
    float hx = 0, hy = 0, tx = 0, ty = 0;
    segment.getHead(hx, hy);
    segment.getTail(tx, ty);
    return point("Head", hx, hy) + point("Tail", tx, ty);
}

std::string watershedWriterQuoted(const char* key, const std::string& text) {
    return trov::strprintf("      %s = \"%s\"\n", key, text.c_str());
}

// Writes one channel block, with its slope profile nested inside.
void writeChannel(std::ostream& out, const WsChannel& c) {
    out << trov::strprintf("   %s {\n", c.elementName().c_str()) << ends(c) << value("Direction", c.direction())
        << value("Length", c.length()) << value("Width", c.width()) << watershedWriterQuoted("Definition", c.definitionName())
        << watershedWriterQuoted("Soil", c.soilName()) << "      Profile = {\n";
    // A channel without a profile still gets the Profile braces, with nothing between them.
    if (c.profile()) c.profile()->writeProjectData(out);
    out << "      }\n" << (c.outlet() ? "      Outlet = true\n" : "      Outlet = false\n") << "   }\n";
}

void writeImpoundment(std::ostream& out, const WsImpoundment& m) {
    out << trov::strprintf("   %s {\n", m.name().c_str()) << ends(m) << value("Height", m.height())
        << value("Base", m.base()) << value("Direction", m.direction()) << watershedWriterQuoted("Definition", m.definition())
        << "   }\n";
}

// Writes one hillslope block. The hillslope's own project text is nested in the braces after its
// file label, and its place and size on the watershed follow behind it.
void writeHillslope(std::ostream& out, const WsHillslope& h) {
    float x = 0, y = 0;
    out << trov::strprintf("   %s {\n", h.name().c_str())
        << trov::strprintf("      File = \"%s\"  {\n", h.fileLabel().c_str());
    // A failed write stays in the stream, whose writer reports it at its commit.
    static_cast<void>(h.writeProject(out));
    h.getHead(x, y);
    out << "      }\n"
        << point("Head", x, y) << value("Direction", h.direction()) << value("Angle", h.angle())
        << value("Base", h.base()) << value("Height", h.height())
        << trov::strprintf("      OnWatershed = %d\n", h.runWithWatershed());
    // The Polygon block is left out when there are no points.
    const auto& points = h.polygonPoints();
    if (!points.empty()) {
        out << trov::strprintf("      Polygon = %3d {\n", static_cast<int>(points.size()));
        for (size_t i = 0; i < points.size(); ++i) {
            // Five points go on a line. With seven points, lines end after index 4 and index 6;
            // with exactly five, index 4 meets both tests below but ends the line once.
            out << (i % 5 == 0 ? "            " : " ")
                << trov::strprintf("(%f,%f)", static_cast<double>(points[i].x), static_cast<double>(points[i].y));
            if (i % 5 == 4 || i + 1 == points.size()) out << "\n";
        }
        out << "      }\n";
    }
    out << "   }\n";
}

// The nine names stand in the order in which readNetwork hands its fields to setNetworkLine: three
// hillslopes, three channels, three impoundments. A change of order here must be made there too.
void writeNetworkLine(std::ostream& out, const NetworkNode& n) {
    out << trov::strprintf("   %s (%s, %s, %s,   %s, %s, %s,   %s, %s, %s)\n", n.name().c_str(),
                           n.hillslopeLabel(0).c_str(), n.hillslopeLabel(1).c_str(), n.hillslopeLabel(2).c_str(),
                           n.channelName(0).c_str(), n.channelName(1).c_str(), n.channelName(2).c_str(),
                           n.impoundmentName(0).c_str(), n.impoundmentName(1).c_str(), n.impoundmentName(2).c_str());
}

// An output that is off gets no line at all, which reads back as off because readRunOptions clears
// the flags before it reads the block.
void writeRunOptions(std::ostream& out, const WatershedRunOptions& o) {
    const auto flag = [&](bool on, const char* line) {
        if (on) out << line;
    };
    out << "RunOptions {\n";
    // The same flag goes out again as FinalSummaryFile below; on reading, either key sets
    // finalSummary.
    flag(o.finalSummary, "   SummaryFile = AutoName\n");
    out << trov::strprintf("   SoilLossOutputType = %d\n", o.soilLossOutputType)
        << "   SoilLossOutputFile = AutoName\n";
    flag(o.initialConditions, "   InitialConditionsScenarioFile = AutoName\n");
    flag(o.waterBalance, "   WaterBalanceFile = AutoName\n");
    flag(o.crop, "   CropFile = AutoName\n");
    flag(o.soil, "   SoilFile = AutoName\n");
    flag(o.plot, "   PlotFile = AutoName\n");
    flag(o.graph, "   GraphFile = AutoName\n");
    flag(o.event, "   EventFile = AutoName\n");
    flag(o.finalSummary, "   FinalSummaryFile = AutoName\n");
    flag(o.winter, "   WinterFile = AutoName\n");
    flag(o.yield, "   YieldFile = AutoName\n");
    flag(o.impoundment, "    ImpoundmentFile = AutoName\n");
    out << trov::strprintf("   SimulationYears = %d\n", o.simulationYears)
        << trov::strprintf("   CalcMethod = %d\n", o.calcMethod)
        << trov::strprintf("   LenWidthRatio = %f\n", static_cast<double>(o.lenWidthRatio));
    // The desktop keeps the channel settings whatever the calculation method.
    if (forms().watersheds.runOptionsEndAtRatio) {
        // The block closes here without the channel settings. On reading such a file chanErodFlag
        // becomes 0 and the other three keep the values they had.
        out << "}\n";
        return;
    }
    // The %g of the coefficient keeps six significant digits, so that a small value survives:
    // 0.0000001 is written as 1e-07, where %f would give 0.000000.
    out << trov::strprintf("   ChanOutputType = %d\n", o.chanOutputType)
        << trov::strprintf("   ChanBaseCoef = %g\n", o.chanBaseCoef)
        << trov::strprintf("   ChanTimeStep = %d\n", o.chanTimeStep)
        << trov::strprintf("   ChanErodFlag = %d\n", o.chanErodFlag) << "}\n";
}

}  // namespace

// Writes the whole project to the stream in a fixed order of blocks. It returns no result: writeTo
// learns from the commit whether the writing succeeded.
void ProjectNet::writeFile(std::ostream& out) const {
    out << "#\n"
        << trov::strprintf("# Watershed project file modified: %s\n", formatTimestamp().c_str()) << "#\n"
        << "Version = 99.1\n"
        << trov::strprintf("Name = %s\n", name_.c_str()) << "Comments {\n";
    if (comments_.empty()) out << "\n";
    // The lines go out as they are held and none gets a line end here, so each must bring its own.
    for (const std::string& line : comments_) out << line;
    out << "}\n"
        << "Climate {\n"
        << trov::strprintf("   File = \"%s\"\n",
                           watershedFileName(climatePath_, gDirectories.climateGeneratorDir()).c_str())
        << "}\n"
        << trov::strprintf("Size = (%d,%d)\n", width_, height_) << "Units = Meters\n"
        << trov::strprintf("Orientation = %f\n", static_cast<double>(orientation_))
        << trov::strprintf("Scale = %f\n", static_cast<double>(scale_));
    // A project has either an image or a plain colour in the file, never both.
    if (imagePath_)
        out << "Image {\n"
            << trov::strprintf("   File = \"%s\"\n", pathRelativeTo(*imagePath_, gDirectories.getBackgroundsDir()).c_str())
            << "}\n";
    else
        out << trov::strprintf("Color = %u\n", colour_);

    out << "Channels {\n" << trov::strprintf("   Number = %d\n", channelCount());
    for (const auto& c : channels_) writeChannel(out, *c);
    out << "}\nImpoundments {\n" << trov::strprintf("   Number = %d\n", impoundmentCount());
    for (const auto& m : impoundments_) writeImpoundment(out, *m);
    out << "}\nHillslopes {\n" << trov::strprintf("   Number = %d\n", hillslopeCount());
    for (const auto& h : hillslopes_) writeHillslope(out, *h);

    // Nodes not yet joined to the tree come first, so that the outlet stays the last line.
    out << "}\nNetwork {\n";
    const std::vector<NetworkNode*> tree = treeNodes();
    // Nodes are compared by address, not by name.
    for (const auto& n : nodes_)
        if (std::find(tree.begin(), tree.end(), n.get()) == tree.end()) writeNetworkLine(out, *n);
    for (const NetworkNode* n : tree) writeNetworkLine(out, *n);
    out << "}\n";
    for (const auto& p : pivots_) p->writeProjectBlock(out);
    writeRunOptions(out, options_);
}

namespace {

// Asks the file system first, so that two spellings of a path, or a link and its target, count as
// one file. Where that gives an error, as when neither file exists, the absolute paths are
// compared with their dots resolved: "a/../b" then equals "b".
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    const bool same = fs::equivalent(a, b, ec);
    if (!ec) return same;
    return fs::absolute(a, ec).lexically_normal() == fs::absolute(b, ec).lexically_normal();
}

}  // namespace

// Writes the project to a path and returns whether it got there; after a false, saveFailure_ holds
// the reason. A project that was read only in part may be written to another file, but not over
// its own.
bool ProjectNet::writeTo(const std::string& path) {
    saveFailure_.clear();
    // What was not read would be lost from the file it is still in.
    if (!isReadWhole() && sameFile(path, path_)) {
        saveFailure_ = trov::strprintf("%s was not read whole (%s), so it is not written over.", path_.c_str(),
                                       unread_.c_str());
        return false;
    }
    // Success is decided at the commit, not at the last write. A writer that did not open and a
    // commit that failed both fall through to the same failure text.
    trov::SafeFileWriter writer(path);
    if (writer.isOpen()) {
        writeFile(writer.stream());
        if (writer.commit()) return true;
    }
    saveFailure_ = writer.failure();
    return false;
}

// A project not read whole is refused here, as the target is its own file.
bool ProjectNet::save() { return writeTo(path_); }

// The path changes only after the write succeeded, so a failed attempt leaves the project tied to
// its former file.
bool ProjectNet::saveAs(const std::string& path) {
    if (!writeTo(path)) return false;
    path_ = path;
    // The new file holds all that the project holds.
    unread_.clear();
    return true;
}

// Moves the hillslopes to a working folder named after the new project file: a path ending in
// "Mill.prj" asks for the folder name "Mill". The project file itself is not written here.
void ProjectNet::renameHillslopeFiles(const std::string& newPath) {
    const std::string old = workingFolder_;
    // The old folder is given up before the new one is claimed, so that the project's own claim
    // does not stand in the way when the name stays the same.
    watershed_folders::release(old);
    workingFolder_ = watershed_folders::claim(gDirectories.getWatershedsDir(),
                                              fs::path(trov::normalizeSeparators(newPath)).stem().string());
    std::error_code ec;
    fs::create_directories(workingFolder_, ec);
    // The hillslopes must point to the new folder before the old one is cleared.
    for (auto& h : hillslopes_) h->setProjectName(workingFolder_);
    // When the claim gives the same folder again, clearing it would delete files from the folder
    // now in use.
    if (workingFolder_ != old) watershed_folders::clearFiles(old);
}
