// The rotation's part of the surface effects section: the disturbing
// operations of a year and the reuse of an equal scenario kept before.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/config/session/EngineTrace.h"
#include "engine/inputs/HashMix.h"
#include "engine/inputs/ManagementSupport.h"
#include "engine/inputs/Rotation.h"

namespace {

using namespace crop_event;

constexpr size_t kMaxOperationsPerYear = 500;
constexpr size_t kNameLength = 31;

// The view points into the optional's own string, so it must not outlive that text.
std::string_view textOf(const std::optional<std::string>& text) { return text ? std::string_view(*text) : ""; }

// The name of a residue event's operation: its implement's text when it has one.
std::string_view residueOperationName(const rotationEvent& e, std::string_view undisturbed) {
    // Only a first integer of 1 selects the event's text, which may be missing and then gives an
    // empty name.
    if (e.getInt(0) != 1) return undisturbed;
    return textOf(e.getAuxText(0));
}

// The listed operation an event stands for; false for events that disturb nothing.
bool surfaceOperation(const rotationEvent& e, bool later, SurfaceOperation& op) {
    switch (e.getType()) {
        case Tillage:
        case ResidueAddition:
        case ResidueRemoval:
        case ResidueRemovalFrac:
        case HerbicideApp:
        case Silage:
        case Burning:
        case Shredding: break;
        default: return false;  // most events of a year disturb nothing: their operation is not made
    }
    // The caller reuses one object for all events, so every field is set afresh; otherwise a
    // tillage's depth and type would carry over to the next residue event.
    op = SurfaceOperation{e.getDayOfYear(), {}, 0, 2, e.getRecordIndex()};
    switch (e.getType()) {
        case Tillage:
            op.name = textOf(e.getRecordKey());
            op.depth = e.getFloat(0);
            op.type = e.getInt(0);
            return true;
        case ResidueAddition: op.name = residueOperationName(e, "NO-DISTURB Res Add"); return true;
        case ResidueRemoval: op.name = residueOperationName(e, "NO-DISTURB Res Rem"); return true;
        // From here on the types are listed in the later versions only. The operation is filled
        // even when the result is false, so the result must be checked before use.
        case ResidueRemovalFrac: op.name = "Fraction Residue Rem"; return later;
        case HerbicideApp: op.name = "Herbicide"; return later;
        case Silage: op.name = "Silage"; return later;
        case Burning: op.name = "Burning"; return later;
        case Shredding: op.name = "Shredding"; return later;
        default: return false;
    }
}

// The name takes no part: operations with the same block, day, depth and type are equal whatever
// they are called.
bool sameOperation(const SurfaceOperation& a, const SurfaceOperation& b) {
    return a.day == b.day && a.opNumber == b.opNumber && a.depth == b.depth && a.type == b.type;
}

}  // namespace

// Lists the year's operations and enters `newNumber` for the year provisionally, or 0 when there
// are none. matchSurfaceScenario may then replace the number with that of an equal scenario, so it
// has to run afterwards.
bool rotation::classifyResidueOperation(int year, int newNumber, std::vector<SurfaceOperation>& operations) {
    operations.clear();
    const bool later = laterManagementVersion();
    bool fits = true;
    SurfaceOperation op;
    constexpr std::uint32_t kDisturbing = typeBits(
        {Tillage, ResidueAddition, ResidueRemoval, ResidueRemovalFrac, HerbicideApp, Silage, Burning, Shredding});
    auto list = [&](const rotationEvent& e) {
        // An operation without a block (its record is missing) has nothing to point at.
        if (!surfaceOperation(e, later, op) || op.opNumber == 0) return true;
        // Checked after the filter, so only a 501st listed operation fails. The first 500 stay in
        // the list and the year still gets its number.
        if (operations.size() >= kMaxOperationsPerYear) {
            fits = false;
            return false;
        }
        // Only the view is shortened; the event's text stays whole.
        op.name = op.name.substr(0, kNameLength);
        if (e.getType() == ResidueRemovalFrac) engineTrace("Found ResidueRemovalFrac\n");
        operations.push_back(op);
        return true;
    };
    if (yearMayHold(*this, year, kDisturbing)) forEachEventOfYear(*this, year, list);
    if (year >= 1 && year <= RotationWork::kSurfaceYears)
        work_.surfaceScenario[static_cast<size_t>(year - 1)] = operations.empty() ? 0 : newNumber;
    return fits;
}

// Covers the same four fields as sameOperation, so equal lists get equal hashes; a field added to
// one must be considered in the other.
std::size_t rotation::surfaceOperationsHash(std::span<const SurfaceOperation> operations) {
    HashMix hash(operations.size());
    for (const SurfaceOperation& op : operations) {
        // Two 32-bit values share one 64-bit word. The unsigned casts keep a negative value from
        // spreading into the other half.
        hash.add(static_cast<std::uint32_t>(op.day) | std::uint64_t{static_cast<std::uint32_t>(op.opNumber)} << 32);
        // 0 and -0 are equal depths.
        hash.add(static_cast<std::uint32_t>(op.type) |
                 std::uint64_t{op.depth == 0 ? 0 : std::bit_cast<std::uint32_t>(op.depth)} << 32);
    }
    return hash.value();
}

// `kept` holds the operations of all kept scenarios end to end, and `keptCounts` cuts it up: with
// counts 3 and 2 the second scenario begins at index 3. A match enters its number, counted from 1,
// for the year. Otherwise the operations are appended and false is returned; the caller must then
// extend its counts, and its hashes if it keeps them.
bool rotation::matchSurfaceScenario(std::vector<SurfaceOperation>& kept,
                                    std::span<const SurfaceOperation> yearOperations, std::span<const int> keptCounts,
                                    int year, std::span<const std::size_t> keptHashes) {
    // Hashes are used only when there is one for each count; without them every scenario of equal
    // length is compared in full.
    const bool hashed = keptHashes.size() == keptCounts.size();
    const std::size_t hash = hashed ? surfaceOperationsHash(yearOperations) : 0;
    size_t start = 0;
    for (size_t i = 0; i < keptCounts.size(); ++i) {
        const auto count = static_cast<size_t>(keptCounts[i]);
        // The cheap tests come first, and the bound on `start + count` has to precede std::equal,
        // which would otherwise read past the end of `kept`.
        if ((!hashed || keptHashes[i] == hash) && count == yearOperations.size() && start + count <= kept.size() &&
            std::equal(yearOperations.begin(), yearOperations.end(), kept.begin() + static_cast<std::ptrdiff_t>(start),
                       sameOperation)) {
            if (year >= 1 && year <= RotationWork::kSurfaceYears)
                work_.surfaceScenario[static_cast<size_t>(year - 1)] = static_cast<int>(i) + 1;
            return true;
        }
        start += count;
    }
    kept.insert(kept.end(), yearOperations.begin(), yearOperations.end());
    return false;
}

// Needs ascending values, and both limits are exclusive. For {10, 120, 200}, limits 100 and 200
// find 120, while limits 120 and 200 find nothing.
bool rotation::anyValueBetween(std::span<const int> values, int low, int high) {
    const auto above = std::upper_bound(values.begin(), values.end(), low);
    return above != values.end() && *above < high;
}
