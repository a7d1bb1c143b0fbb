// The model inputs of a watershed run: the structure input that numbers every
// element of the drainage tree, and the channel, impoundment, slope, soil and
// climate inputs that list the channels and impoundments in that numbering.

#include <algorithm>
#include <sstream>

#include "engine/config/records/ChannelDB.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/EngineForms.h"
#include "engine/config/session/EngineTrace.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/RunInputFile.h"
#include "engine/inputs/Slope.h"
#include "engine/inputs/Soil.h"
#include "engine/inputs/SoilVersion.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsElement.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"


namespace {

using trov::strprintf;

// Where a channel definition keeps the channel's erodibility and critical
// shear among its real values.
constexpr size_t kErodibilityValue = 3;
constexpr size_t kCriticalShearValue = 4;

// For each element number from `first` to `last`, the element whose number n
// (1 to `largestNumber`) has that element number in the table.
template <class T, class ElementNumber>
std::vector<T*> inElementOrder(const std::vector<std::unique_ptr<T>>& list, int first, int last, int largestNumber,
                               ElementNumber elementNumber) {
    // Element numbers without an entry in the table, such as those of the other kind of element,
    // are passed over, so the result can be shorter than the range. With C1 as element 5 and C2 as
    // element 4, the range 4 to 6 gives C2, C1.
    std::vector<T*> order;
    for (int e = first; e <= last; ++e) {
        for (int n = 1; n <= largestNumber; ++n) {
            if (elementNumber(n) != e) continue;
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& x) { return x->number() == n; });
            if (it != list.end()) order.push_back(it->get());
            // An element number belongs to one n, so the search ends here even if the list holds
            // no element numbered n.
            break;
        }
    }
    return order;
}

// The runner's walk for the channel and impoundment inputs, over the runner's
// tables; the walk ends once every element of the list has been written. A
// search that went through a table full to its end without a match is told.
// Numbers with gaps (C1 and C3, no C2) lose no element: an empty entry does
// not end the search.
template <class T, class ElementNumber, class RanToTheEnd>
std::vector<T*> inRunnerElementOrder(const std::vector<std::unique_ptr<T>>& list, int first, int last, int tableSize,
                                     ElementNumber elementNumber, RanToTheEnd ranToTheEnd) {
    std::vector<T*> order;
    for (int e = first; e <= last && order.size() < list.size(); ++e) {
        bool found = false, sawEmpty = false;
        // Entry 0 is the entry of the empty slots, so the search starts at 1; the last entry
        // looked at is tableSize - 1.
        for (int n = 1; n < tableSize && !found; ++n) {
            const int entry = elementNumber(n);
            // An entry of 0 is a number without an element. Meeting one before the match does not
            // stop the search, it only silences the report below.
            sawEmpty = sawEmpty || entry == 0;
            if (entry != e) continue;
            found = true;
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& x) { return x->number() == n; });
            if (it != list.end()) order.push_back(it->get());
        }
        // The callback receives the element number searched for and how many elements were placed
        // before it.
        if (!found && !sawEmpty) ranToTheEnd(e, static_cast<int>(order.size()));
    }
    return order;
}

// The walk stays below the table size, so the impoundment table needs the extra one for number
// kMaxElementNumber to be reached.
constexpr int kRunnerChannelTable = Configuration::kRunnerMaxChannels;
constexpr int kRunnerImpoundmentTable = ProjectNet::kMaxElementNumber + 1;

std::string soilPath(const WsChannel& c) { return trov::joinPath(gDirectories.soilsDir(), c.soilName()); }

// A soil read from its file; a file that could not be opened leaves no path.
bool wasRead(const soil& s) { return !s.getPath().empty(); }

// For these majors the first line of the soil input holds the major number alone, without a minor
// part.
bool watershedInputsIsBareVersion(int major) { return major == kSoilLayout10 || major == kSoilLayout11; }

// The version of the soil input: the first channel's soil, at least 95.7, and
// the configured soil version when its major is larger.
void soilInputVersion(const WsChannel* first, int& major, int& minor) {
    // These values stand when there is no first channel or its soil cannot be read; the configured
    // version is not consulted in either case.
    major = 97;
    minor = 5;
    if (!first) return;
    const soil s(soilPath(*first));
    if (!wasRead(s)) return;
    major = s.getVersionMajor();
    minor = s.getVersionMinor();
    // A soil of version 94.1 gives 95.7, while one of 97.3 keeps its own numbers.
    if (major <= 95) {
        major = 95;
        minor = 7;
    }
    int configuredMajor = 0, configuredMinor = 0;
    // One number read is enough, so a configured text with a major alone counts too.
    const bool configured =
        gConfiguration && scanFormat(gConfiguration->soilVersion(), "%d.%d", {&configuredMajor, &configuredMinor}) >= 1;
    // Only the majors are compared: a configured 97.9 does not replace 97.3, but a configured 98.1
    // replaces both numbers.
    if (configured && configuredMajor > major) {
        major = configuredMajor;
        minor = configuredMinor;
    }
}

}  // namespace

// Element numbers of channels and impoundments follow those of the hillslopes: with 3 hillslopes,
// 2 channels and 1 impoundment the range is 4 to 6. The table is filled by writeStructureFile, so
// the order is that of the last structure input written. Channels numbered above the smaller of
// the two limits are not found.
std::vector<WsChannel*> ProjectNet::channelsInElementOrder() const {
    const int first = hillslopeCount() + 1;
    return inElementOrder(channels_, first, hillslopeCount() + channelCount() + impoundmentCount(),
                          std::min(maxChannels_, kMaxElementNumber), [&](int n) { return channelElementNumber(n); });
}

// The order for the channel input alone. The slope, soil and management inputs use
// channelsInElementOrder directly, so both walks have to list the channels alike for the blocks of
// the files to match.
std::vector<WsChannel*> ProjectNet::channelsInInputOrder() const {
    if (!forms().watersheds.tracesFullTableWalks) return channelsInElementOrder();
    const int first = hillslopeCount() + 1;
    const auto entry = [&](int n) { return channelElementNumber(n); };
    return inRunnerElementOrder(channels_, first, hillslopeCount() + channelCount() + impoundmentCount(),
                                kRunnerChannelTable, entry, [&](int e, int written) {
                                    // The trace gives the channels placed so far, the channel
                                    // count and the element searched for, then the first 60 table
                                    // entries, starting with the unused number 0.
                                    std::string trace = strprintf(">%d %d %d\n", written, channelCount(), e);
                                    trace += "tag1";
                                    for (int k = 0; k < 60; ++k) trace += strprintf("%d %d\n", k, entry(k));
                                    engineTrace(trace);
                                });
}

// Works as channelsInInputOrder does, with the larger impoundment table and a trace that leaves
// out the table entries.
std::vector<WsImpoundment*> ProjectNet::impoundmentsInInputOrder() const {
    if (!forms().watersheds.tracesFullTableWalks) return impoundmentsInElementOrder();
    const int first = hillslopeCount() + 1;
    return inRunnerElementOrder(impoundments_, first, hillslopeCount() + channelCount() + impoundmentCount(),
                                kRunnerImpoundmentTable, [&](int n) { return impoundmentElementNumber(n); },
                                [&](int e, int written) {
                                    engineTrace(strprintf(">%d %d %d\n", written, impoundmentCount(), e));
                                });
}

std::vector<WsImpoundment*> ProjectNet::impoundmentsInElementOrder() const {
    const int first = hillslopeCount() + 1;
    return inElementOrder(impoundments_, first, hillslopeCount() + channelCount() + impoundmentCount(),
                          kMaxElementNumber, [&](int n) { return impoundmentElementNumber(n); });
}

// Every input goes before the first one is written, so that a writer that fails or has nothing to
// write leaves no file of an earlier run under the same number.
void ProjectNet::removeOldInputs() const {
    for (const std::string& name :
         {structureFileName(true), channelFileName(true), impoundmentInputFileName(true), runManagementFileName(true),
          runSlopeFileName(true), runClimateFileName(true), runSoilFileName(true), channelRoutingInputFileName(true),
          runFileName(kWatershedRun, true), runFileName(kPassFileRun, true)})
        removeRunFile(name);
}

bool ProjectNet::writeModelInputs() {
    // The structure file comes first because it assigns the element numbers by which the other
    // writers sort. The chain stops at the first failure, and the later files are then not made.
    removeOldInputs();
    return writeStructureFile() && writeChannelFile() && writeImpoundmentFile() && writeChannelManagement() &&
           writeSlopeFile() && copyClimateFile() && writeSoilFile();
}

bool ProjectNet::writeStructureFile() {
    // Entries of an earlier tree must not survive: an element no longer in the tree would still be
    // found under its old number.
    clearElementNumbers();
    // Post-order numbers every upstream element before the node that refers to it.
    int next = hillslopeCount() + 1;
    const auto channelAt = [&](const NetworkNode& n, int i) { return channelElementNumber(n.channelNumber(i)); };
    const auto impoundmentAt = [&](const NetworkNode& n, int i) {
        return impoundmentElementNumber(n.impoundmentNumber(i));
    };
    // With 3 hillslopes and C2 draining into C1, C2 becomes element 4 and C1 element 5, and the
    // line of C1 shows 4 in the slot that names C2.
    std::string text = "99.1\n";
    for (const NetworkNode* node : treeNodes()) {
        const NetworkNode& n = *node;
        const int element = next++;
        // For each kind of input the slots are printed in the order 1, 0, 2. The remark at the end
        // holds the element number and the name without its first character, so "C2" is shown as
        // "2".
        text += strprintf("%d    %d %d %d   %d %d %d   %d %d %d  # %d %s \n", n.kind(), n.hillslopeNumber(1),
                          n.hillslopeNumber(0), n.hillslopeNumber(2), channelAt(n, 1), channelAt(n, 0),
                          channelAt(n, 2), impoundmentAt(n, 1), impoundmentAt(n, 0), impoundmentAt(n, 2), element,
                          n.name().empty() ? "" : n.name().c_str() + 1);
        // Number 0 is every empty slot's entry and must stay 0.
        if (n.elementNumber() < 1) continue;
        // Each kind has its own table, so C1 and I1 can both have number 1 and still get different
        // element numbers.
        if (n.kind() == NetworkNode::kChannel)
            setChannelElementNumber(n.elementNumber(), element);
        else
            setImpoundmentElementNumber(n.elementNumber(), element);
    }
    const bool written = writeRunText(structureFileName(true), text);
    engineTrace(strprintf("Channels and impoundments in network: %d, Not visited: %d, Visited: %d\n",
                          networkNodeCount(), networkNodeCount(), 0));
    return written;
}

// The count in the header covers every channel of the project, while the blocks come from the
// ordered list. They agree when checkWholeNetwork has passed for this tree.
bool ProjectNet::writeChannelFile() {
    std::ostringstream out;
    out << strprintf("99.1\n%d\n%d\n%f\n", channelCount(), options_.calcMethod,
                     static_cast<double>(options_.lenWidthRatio));
    int sequence = 0;
    for (WsChannel* c : channelsInInputOrder()) {
        engineTrace(strprintf("%d ID matched\n", c->number()));
        c->writeDefinition(out);
        // The sequence number is the place of the channel's block in this file, counted from 1.
        c->setSequenceNumber(++sequence);
    }
    if (!writeRunText(channelFileName(true), out.str())) return false;
    // The routing input is written for methods from 3 up only; for the others the run has no such
    // file, since writeModelInputs removed the old one.
    if (options_.calcMethod < 3) return true;

    // The time step is multiplied by 60 for the file, so 10 is written as 600.
    std::string routing = strprintf("%d %d\n%g\n%d\n", options_.chanOutputType, options_.chanTimeStep * 60,
                                    options_.chanBaseCoef, channelCount());
    // This line follows the order of channels_ and not the element order: C1 and C2 listed in that
    // order, with elements 5 and 4, give "5 4".
    for (const auto& c : channels_) routing += strprintf("%d ", channelElementNumber(c->number()));
    routing += "\n";
    if (!writeRunText(channelRoutingInputFileName(true), routing)) return false;
    // Old routing results are removed too, so that they cannot be taken for results of the coming
    // run.
    removeRunFile(channelOutputFileName(true));
    removeRunFile(channelWaterBalanceFileName(true));
    return true;
}

// Built like the channel input. A project without impoundments still gets the file, with a count
// of 0 and no blocks.
bool ProjectNet::writeImpoundmentFile() {
    std::ostringstream out;
    out << strprintf("99.1\n%d\n", impoundmentCount());
    int sequence = 0;
    for (WsImpoundment* m : impoundmentsInInputOrder()) {
        m->writeDefinition(out);
        // The display number is the place of the impoundment's block in this file, counted from 1.
        m->setDisplayNumber(++sequence);
    }
    return writeRunText(impoundmentInputFileName(true), out.str());
}

bool ProjectNet::writeSlopeFile() {
    std::ostringstream out;
    // The count covers every channel, so each channel needs a profile for the count and the blocks
    // to agree.
    out << strprintf("99.1\n%d\n", channelCount());
    for (const WsChannel* c : channelsInElementOrder())
        if (const slope* profile = c->profile()) profile->writeOfeBody(out);
    return writeRunText(runSlopeFileName(true), out.str());
}

bool ProjectNet::copyClimateFile() {
    const std::string target = runClimateFileName(true);
    // Without a climate the old copy is removed before the failure is reported, so that no run can
    // use the climate of an earlier one.
    if (climatePath_.empty()) removeRunFile(target);
    if (climatePath_.empty() || !run_input::copyFile(climatePath_, target)) return inputFailed(target);
    // The copy may take over a read-only state from its source, which would hinder replacing it
    // before the next run.
    trov::makeWritable(target);
    return true;
}

bool ProjectNet::writeSoilFile() {
    removeRunFile(runSoilFileName(true));
    int major = 0, minor = 0;
    // One version applies to the whole file. It is taken from the first channel's soil, whichever
    // channel comes first in element order.
    soilInputVersion(firstChannel(), major, minor);
    std::ostringstream out;
    out << (watershedInputsIsBareVersion(major) ? strprintf("%d\n", major) : strprintf("%d.%d\n", major, minor));
    out << "comments: soil file\n";
    out << strprintf("%d 1\n", channelCount());
    bool restrictingShown = false;
    for (const WsChannel* c : channelsInElementOrder()) {
        const std::string path = soilPath(*c);
        const soil s(path);
        // One unreadable soil ends the whole input. The text reaches the disk only after the loop
        // and the old file is already gone, so no partial soil file is left.
        if (!wasRead(s)) {
            trov::showErrorBox("Could not setup input files",
                               strprintf("Could not read the soil file %s of channel %s", path.c_str(),
                                         c->elementName().c_str()));
            return false;
        }
        // Both values stay 0 when the option is off, when the channels keep their own erodibility,
        // or when the channel has no definition record.
        float erodibility = 0, shear = 0;
        if (options_.chanErodFlag != 0 && !forms().soils.channelsKeepOwnErodibility) {
            if (const ChannelRecord* r = c->definitionRecord()) {
                erodibility = r->channelValue[kErodibilityValue];
                shear = r->channelValue[kCriticalShearValue];
            }
        }
        // The major of the first line is passed on, so that every block can follow the layout the
        // file announces.
        s.writeChannelOfe(out, major, erodibility, shear);
        if (s.hasRestrictingLayer() && !restrictingShown) {
            // The message is a warning: it appears once per file however many channels have such a
            // layer, and writing goes on.
            restrictingShown = true;
            trov::showErrorBox("Channels with restricting soil layer",
                               "At least one channel soil has a restricting layer, it is recommended to only use "
                               "restricting layers for hillslopes.\nFull channel support for restricting layers and "
                               "subsurface flow is preliminary.");
        }
    }
    return writeRunText(runSoilFileName(true), out.str());
}
