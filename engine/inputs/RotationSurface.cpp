// The rotation's part of the surface effects section: the disturbing
// operations of a year and the reuse of an equal scenario kept before.

#include <algorithm>

#include "engine/config/session/EngineTrace.h"
#include "engine/inputs/ManagementSupport.h"
#include "engine/inputs/Rotation.h"

namespace {

using namespace crop_event;

constexpr size_t kMaxOperationsPerYear = 500;
constexpr size_t kNameLength = 31;

// The name of a residue event's operation: its implement's text when it has one.
std::string residueOperationName(const rotationEvent& e, const char* undisturbed) {
    if (e.getInt(0) != 1) return undisturbed;
    return e.getAuxText(0).value_or("");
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
    op = SurfaceOperation{e.getDayOfYear(), {}, 0, 2, e.getRecordIndex()};
    switch (e.getType()) {
        case Tillage:
            op.name = e.getRecordKey().value_or("");
            op.depth = e.getFloat(0);
            op.type = e.getInt(0);
            return true;
        case ResidueAddition: op.name = residueOperationName(e, "NO-DISTURB Res Add"); return true;
        case ResidueRemoval: op.name = residueOperationName(e, "NO-DISTURB Res Rem"); return true;
        case ResidueRemovalFrac: op.name = "Fraction Residue Rem"; return later;
        case HerbicideApp: op.name = "Herbicide"; return later;
        case Silage: op.name = "Silage"; return later;
        case Burning: op.name = "Burning"; return later;
        case Shredding: op.name = "Shredding"; return later;
        default: return false;
    }
}

bool sameOperation(const SurfaceOperation& a, const SurfaceOperation& b) {
    return a.day == b.day && a.opNumber == b.opNumber && a.depth == b.depth && a.type == b.type;
}

}  // namespace

bool rotation::classifyResidueOperation(int year, int newNumber, std::vector<SurfaceOperation>& operations) {
    operations.clear();
    const bool later = laterManagementVersion();
    bool fits = true;
    SurfaceOperation op;
    forEachEventOfYear(*this, year, [&](const rotationEvent& e) {
        // An operation without a block (its record is missing) has nothing to point at.
        if (!surfaceOperation(e, later, op) || op.opNumber == 0) return true;
        if (operations.size() >= kMaxOperationsPerYear) {
            fits = false;
            return false;
        }
        if (op.name.size() > kNameLength) op.name.resize(kNameLength);
        if (e.getType() == ResidueRemovalFrac) engineTrace("Found ResidueRemovalFrac\n");
        operations.push_back(std::move(op));
        return true;
    });
    if (year >= 1 && year <= RotationWork::kSurfaceYears)
        work_.surfaceScenario[static_cast<size_t>(year - 1)] = operations.empty() ? 0 : newNumber;
    return fits;
}

bool rotation::matchSurfaceScenario(std::vector<SurfaceOperation>& kept, std::span<const SurfaceOperation> yearOperations,
                                    std::span<const int> keptCounts, int year) {
    size_t start = 0;
    for (size_t i = 0; i < keptCounts.size(); ++i) {
        const auto count = static_cast<size_t>(keptCounts[i]);
        if (count == yearOperations.size() && start + count <= kept.size() &&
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

bool rotation::anyValueBetween(std::span<const int> values, int low, int high) {
    const auto above = std::upper_bound(values.begin(), values.end(), low);
    return above != values.end() && *above < high;
}
