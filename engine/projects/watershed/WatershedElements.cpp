// The elements of a watershed: adding, inserting, finding, removing and the
// numbers of their names ("C%d", "I%d", "H%d", from 1 without gaps).

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/config/session/Directories.h"
#include "engine/config/session/EngineForms.h"
#include "engine/config/text/TextScanner.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsElement.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace fs = std::filesystem;

namespace {

constexpr double kRadiansToDegrees = 57.29577951471995;

const std::string& nameOf(const WsChannel& c) { return c.elementName(); }
const std::string& nameOf(const WsImpoundment& i) { return i.name(); }
const std::string& nameOf(const WsHillslope& h) { return h.name(); }

// Checked before an element is created: its number must lie in 1 to kMaxElementNumber, and the
// list must have room for one more.
bool numberFits(std::string_view name, size_t listSize) {
    const int n = elementNumberOf(name);
    return n >= 1 && n <= ProjectNet::kMaxElementNumber &&
           listSize < static_cast<size_t>(ProjectNet::kMaxElementNumber);
}

// The numbers 1 to the largest in use that no element has, ascending.
template <class T>
std::vector<int> freeNumbersOf(const std::vector<std::unique_ptr<T>>& list) {
    const auto number = [](const T& e) { return elementNumberOf(nameOf(e)); };
    int largest = -1;
    for (const auto& e : list) largest = std::max(largest, number(*e));
    std::vector<int> free;
    // With unique numbers from 1, a largest number equal to the list size means there are no gaps,
    // so the search is skipped. For C1, C3 and C4 the difference is 4 - 3 = 1, and the loop yields
    // 2. The cast to int keeps an empty list at -1 - 0 instead of wrapping to a huge unsigned
    // value.
    if (largest - static_cast<int>(list.size()) < 1) return free;
    for (int n = 1; n <= largest; ++n)
        if (std::none_of(list.begin(), list.end(), [&](const auto& e) { return number(*e) == n; })) free.push_back(n);
    return free;
}

template <class T>
auto position(std::vector<std::unique_ptr<T>>& list, const T* element) {
    // Compares addresses, not names, so a pointer that is not in the list gives end() without
    // being dereferenced.
    return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.get() == element; });
}

template <class T>
T* findNamed(const std::vector<std::unique_ptr<T>>& list, std::string_view name) {
    // Names must match exactly, including case; the first match in list order wins, and no match
    // gives null.
    for (const auto& e : list)
        if (nameOf(*e) == name) return e.get();
    return nullptr;
}

double degreesBetween(float x1, float y1, float x2, float y2) {
    // The y difference is start minus end while x is end minus start, so a line towards smaller y
    // has a positive angle: (0,0) to (10,-10) gives 45 degrees.
    return std::atan2(static_cast<double>(y1) - y2, static_cast<double>(x2) - x1) * kRadiansToDegrees;
}

double distanceBetween(float x1, float y1, float x2, float y2) {
    return std::hypot(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1);
}

void watershedElementsRemoveFile(const std::string& path) {
    std::error_code ec;
    // Missing paths and directories are left alone. Errors go into ec, so a file that cannot be
    // removed does not throw.
    if (!fs::is_regular_file(path, ec)) return;
    trov::makeWritable(path);
    fs::remove(path, ec);
}

}  // namespace

// The three lists depend on the names in use, so they have to be rebuilt after elements are
// removed or renumbered.
void ProjectNet::collectFreeNumbers() {
    freeChannels_ = freeNumbersOf(channels_);
    freeImpoundments_ = freeNumbersOf(impoundments_);
    freeHillslopes_ = freeNumbersOf(hillslopes_);
}

int ProjectNet::nextNumber(std::vector<int>& free, int count) {
    if (free.empty()) return count;
    // The list is ascending, so the largest gap is handed out first: with 2 and 5 free, the calls
    // give 5, then 2, then the count passed in. Callers pass the list size plus one, which is the
    // next number when there are no gaps.
    const int n = free.back();
    free.pop_back();
    return n;
}

bool ProjectNet::addChannel(float x1, float y1, float x2, float y2, std::string_view definition, std::string_view soil,
                            std::string_view profileFile, float width) {
    const std::string name = trov::strprintf("C%d", nextNumber(freeChannels_, channelCount() + 1));
    // Direction and length both come from the drawn line. A line of zero length passes 0, which
    // insertChannel takes as no length given.
    return insertChannel(name, x1, y1, x2, y2, static_cast<float>(degreesBetween(x1, y1, x2, y2)), definition, soil, "",
                         profileFile, true, static_cast<float>(distanceBetween(x1, y1, x2, y2)), width);
}

bool ProjectNet::addImpoundment(float x1, float y1, float x2, float y2) {
    const std::string name = trov::strprintf("I%d", nextNumber(freeImpoundments_, impoundmentCount() + 1));
    // The length of the drawn line serves as both height and base.
    const auto size = static_cast<float>(distanceBetween(x1, y1, x2, y2));
    return insertImpoundment(name, x1, y1, x2, y2, size, size, static_cast<float>(degreesBetween(x1, y1, x2, y2)),
                             "default");
}

bool ProjectNet::addHillslope(std::string_view file, float x1, float y1, float x2, float y2, float channelDirection,
                              int side) {
    const std::string name = trov::strprintf("H%d", nextNumber(freeHillslopes_, hillslopeCount() + 1));
    const double length = std::hypot(static_cast<double>(x1) - x2, static_cast<double>(y1) - y2);
    // channelDirection is in radians here and is turned into degrees only for insertHillslope. The
    // angle a lies between the channel and the drawn line.
    const double a = channelDirection - std::atan2(static_cast<double>(y1) - y2, static_cast<double>(x2) - x1);
    // Twice the line's extent across the channel, with its sign kept: a line of length 10 at a
    // right angle gives 20 or -20, and one along the channel gives 0. Side 3 has no base at all.
    // The second point affects nothing but this value.
    const double base = side == 3 ? 0.0 : 2 * length * std::sin(a);
    return insertHillslope(name, file, x1, y1, static_cast<float>(channelDirection * kRadiansToDegrees), 90.0f,
                           static_cast<float>(base), 0.0f, 1);
}

bool ProjectNet::insertChannel(std::string_view name, float headX, float headY, float tailX, float tailY,
                               float direction, std::string_view definition, std::string_view soil,
                               std::string_view management, std::string_view profileFile, bool outlet, float length,
                               float width) {
    if (!numberFits(name, channels_.size())) return false;
    auto channel = std::make_unique<WsChannel>(*this, name);
    // The reference stays valid after the move, since the list takes over the pointer and the
    // channel itself does not change its place in memory.
    WsChannel& c = *channel;
    channels_.push_back(std::move(channel));
    linkLast(channels_);
    c.setHead(headX, headY);
    c.setTail(tailX, tailY);
    c.setDefinition(definition);
    c.setSoilName(soil);
    c.refreshDefinitionText();
    if (forms().watersheds.channelsKeepOwnBlocks) {
        // The channel keeps the management its block names; only without one
        // does the definition name it. Its profile file is read as named.
        if (!management.empty()) c.definitionText_ = std::string(management);
        c.loadProfile(std::string(profileFile), length);
    } else {
        loadChannelProfile(c, profileFile, length);
    }
    c.setDirection(direction);
    c.setOutlet(outlet);
    // Zero means not given, for length and width alike, so the channel keeps the value it already
    // has. These follow the profile load so that a given value is the last one set.
    if (length != 0) c.setLength(length);
    if (width != 0) c.setWidth(width);
    return true;
}

void ProjectNet::loadChannelProfile(WsChannel& c, std::string_view profileFile, float length) {
    const std::string temporary = channelProfilePath(kChannelReadProfile);
    // When the caller names the read profile itself, the file already in place is used and must
    // not be deleted first.
    if (!equalsIgnoringCase(profileFile, kChannelReadProfile)) {
        // A missing profile must not leave the previous channel's in its place.
        watershedElementsRemoveFile(temporary);
        const std::string source = channelProfilePath(profileFile);
        std::error_code ec;
        if (!profileFile.empty() && fs::is_regular_file(source, ec)) {
            fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, ec);
            // A copy can take over the read-only state of its source, which would hinder the next
            // overwrite or removal.
            trov::makeWritable(temporary);
        }
    }
    // Runs even if nothing was copied; the old file has been removed by then, so a stale profile
    // is not picked up.
    c.loadProfile(kChannelReadProfile, length);
}

bool ProjectNet::insertImpoundment(std::string_view name, float headX, float headY, float tailX, float tailY,
                                   float height, float base, float direction, std::string_view definition) {
    // A refused name returns before anything is built, leaving the list and its links untouched.
    if (!numberFits(name, impoundments_.size())) return false;
    auto impoundment = std::make_unique<WsImpoundment>(*this, name);
    impoundment->setHead(headX, headY);
    impoundment->setTail(tailX, tailY);
    impoundment->setHeight(height);
    impoundment->setBase(base);
    impoundment->setDirection(direction);
    impoundment->setDefinition(definition);
    impoundments_.push_back(std::move(impoundment));
    linkLast(impoundments_);
    return true;
}

bool ProjectNet::insertHillslope(std::string_view name, std::string_view file, float headX, float headY,
                                 float direction, float angle, float base, float height, int onWatershed,
                                 std::span<const PolygonPoint> polygon) {
    if (!numberFits(name, hillslopes_.size())) return false;
    auto hillslope =
        std::make_unique<WsHillslope>(*this, name, file, headX, headY, direction, angle, base, height, onWatershed);
    // An empty span means no outline was given, so the hillslope keeps the one from its
    // construction.
    if (!polygon.empty()) hillslope->setPolygon(polygon);
    hillslopes_.push_back(std::move(hillslope));
    linkLast(hillslopes_);
    return true;
}

WsChannel* ProjectNet::findChannel(std::string_view name) const { return findNamed(channels_, name); }

WsImpoundment* ProjectNet::findImpoundment(std::string_view name) const { return findNamed(impoundments_, name); }

WsHillslope* ProjectNet::findHillslope(std::string_view name) const { return findNamed(hillslopes_, name); }

WsChannel* ProjectNet::channelBySequence(int k) const {
    for (const auto& c : channels_)
        if (c->sequenceNumber() == k) return c.get();
    return nullptr;
}

WsImpoundment* ProjectNet::impoundmentBySequence(int k) const {
    // Impoundments are matched by display number, unlike channels, which are matched by sequence
    // number; both lookups give null when nothing matches.
    for (const auto& i : impoundments_)
        if (i->displayNumber() == k) return i.get();
    return nullptr;
}

// Elements numbered above the removed one move down by one, so the names stay
// unique whatever the list order, and the nodes' names follow by the same rule.
template <class T>
void ProjectNet::removeElement(std::vector<std::unique_ptr<T>>& list, T* element, int kind) {
    auto it = position(list, element);
    if (it == list.end()) return;
    // The number is read now because erasing the list entry destroys the element. The nodes must
    // also drop their pointers before that, or they would be left pointing at freed memory.
    const int removed = elementNumberOf(nameOf(*element));
    for (auto& n : nodes_) n->forget(element);
    list.erase(it);
    relink(list);
    for (auto& e : list)
        if (const int n = elementNumberOf(nameOf(*e)); n > removed) e->renumber(n - 1);
    // Comes after the renumbering so that the nodes refresh their slot names from the new element
    // names; the free numbers are collected last, from the final names.
    renameNodes(kind, removed);
    collectFreeNumbers();
}

void ProjectNet::removeChannel(WsChannel* channel) {
    // An unlisted channel is turned away before any hillslope is touched. Hillslopes of a listed
    // one are detached while it still exists, so none keeps a pointer to a destroyed channel.
    if (position(channels_, channel) == channels_.end()) return;
    for (auto& h : hillslopes_)
        if (h->channel() == channel) h->setChannel(nullptr);
    removeElement(channels_, channel, NetworkNode::kChannel);
}

void ProjectNet::removeImpoundment(WsImpoundment* impoundment) {
    removeElement(impoundments_, impoundment, NetworkNode::kImpoundment);
}

void ProjectNet::removeHillslope(WsHillslope* hillslope) {
    if (position(hillslopes_, hillslope) == hillslopes_.end()) return;
    // The project file goes first, because its path comes from the hillslope, which removeElement
    // destroys. The check above keeps the file of an unlisted hillslope from being deleted.
    watershedElementsRemoveFile(hillslope->projectPath());
    removeElement(hillslopes_, hillslope, 0);
}

void ProjectNet::renameNodes(int kind, int removedNumber) {
    for (auto& n : nodes_) {
        // Done for nodes of every kind, before the kind test, since a node's slots can name
        // elements of another kind than its own.
        n->refreshSlotNames();
        if (n->kind() != kind) continue;
        // Strictly greater, as in removeElement: after number 2 is removed, a node C5 becomes C4
        // and a node C1 stays.
        if (const int k = n->elementNumber(); k > removedNumber)
            n->setName(trov::strprintf(kind == NetworkNode::kChannel ? "C%d" : "I%d", k - 1));
    }
}

int ProjectNet::channelElementNumber(int n) const {
    // Both ends of the range are valid indexes, so the array needs kMaxElementNumber + 1 entries.
    // An index outside it gives 0, the same value a cleared entry holds.
    return n >= 0 && n <= kMaxElementNumber ? channelElementNumbers_[static_cast<size_t>(n)] : 0;
}

int ProjectNet::impoundmentElementNumber(int n) const {
    return n >= 0 && n <= kMaxElementNumber ? impoundmentElementNumbers_[static_cast<size_t>(n)] : 0;
}

void ProjectNet::setChannelElementNumber(int n, int element) {
    // An index out of range is ignored without notice, so the caller cannot tell that nothing was
    // stored.
    if (n >= 0 && n <= kMaxElementNumber) channelElementNumbers_[static_cast<size_t>(n)] = element;
}

void ProjectNet::setImpoundmentElementNumber(int n, int element) {
    if (n >= 0 && n <= kMaxElementNumber) impoundmentElementNumbers_[static_cast<size_t>(n)] = element;
}

void ProjectNet::clearElementNumbers() {
    // Both tables are emptied together, so no number from an earlier assignment survives in
    // either.
    channelElementNumbers_.fill(0);
    impoundmentElementNumbers_.fill(0);
}
