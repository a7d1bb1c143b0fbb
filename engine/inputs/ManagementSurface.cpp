// The surface effects section: the disturbing operations of every cropland
// rotation year, one scenario per distinct list of operations.

#include <algorithm>
#include <string_view>

#include "engine/config/records/ModelLine.h"
#include "engine/inputs/ManagementFile.h"
#include "engine/inputs/ManagementProject.h"
#include "engine/inputs/ManagementSupport.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Format.h"

namespace {

// The kept scenarios and the operations they hold, over all managements.
constexpr size_t kMaxSurfaceScenarios = 500;
constexpr size_t kMaxKeptOperations = 500;

}  // namespace

int ManagementFile::writeSurfaceEffectsSection(std::ostream& out) {
    using trov::strprintf;
    std::vector<SurfaceOperation> kept;
    std::vector<int> counts;
    std::vector<std::size_t> hashes;  // of each kept scenario, so that most are passed over unread
    std::vector<SurfaceOperation> yearOperations;
    for (int s = 0; s < project_.managementSectionCount(); ++s) {
        rotation& r = project_.managementSectionRotation(s);
        r.work().clearSurfaceScenarios();
        if (!r.isCropland()) continue;
        bool refused = false;
        auto refuse = [&](const std::string& what) {
            if (!refused) refuseManagement(project_.managementSectionName(s), what);
            refused = true;
            failed_ = true;
        };
        // Rotations too long for the table are refused by the yearly section.
        const int years = std::min(r.getLastEventYear() + 1, RotationWork::kSurfaceYears);
        for (int y = 1; y <= years; ++y) {
            if (!r.classifyResidueOperation(y, static_cast<int>(counts.size()) + 1, yearOperations))
                refuse(strprintf("too many surface effects operations in rotation year %d, maximum is 500", y));
            if (yearOperations.empty() || r.matchSurfaceScenario(kept, yearOperations, counts, y, hashes)) continue;
            if (kept.size() > kMaxKeptOperations || counts.size() >= kMaxSurfaceScenarios) {
                kept.resize(kept.size() - yearOperations.size());
                r.work().surfaceScenario[static_cast<size_t>(y - 1)] = 0;
                refuse("too many surface effects scenarios or operations, maximum is 500");
                continue;
            }
            counts.push_back(static_cast<int>(yearOperations.size()));
            hashes.push_back(rotation::surfaceOperationsHash(yearOperations));
        }
    }

    const int n = static_cast<int>(counts.size());
    model_line::write(out, n, "  # Number of Surface Effects Scenarios\n\n");
    size_t next = 0;
    for (int s = 1; s <= n; ++s) {
        const int count = counts[static_cast<size_t>(s - 1)];
        model_line::write(out, "\n#\n#   Surface Effects Scenario ", s, " of ", n, "\n#\nYear ", s,
                          "\nFrom TROV database\nYour name, phone\n\n1  # landuse  - cropland\n", count,
                          " # ntill - number of operations\n");
        for (int i = 0; i < count; ++i, ++next) {
            const SurfaceOperation& op = kept[next];
            int month = 0, day = 0;
            dayOfYearToDate(op.day, month, day);
            // The name as "%s" writes it: up to its first NUL.
            const std::string_view name = op.name.substr(0, op.name.find('\0'));
            model_line::write(out, "  ", op.day, "  # mdate  --- ", month, " / ", day, " \n  ", op.opNumber,
                              "  # op --- ", name, "\n      ", model_line::Fixed{double(op.depth), 3},
                              "  # depth\n      ", op.type, "  # type\n");
        }
    }
    return n;
}
