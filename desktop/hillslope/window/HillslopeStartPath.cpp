/*
 * Works out which project file a window opens and a profile's first vertical exaggeration, from
 * its arguments alone.
 */
#include "desktop/hillslope/window/HillslopeStartPath.h"

#include <cmath>
#include <filesystem>

#include "platform/core/Files.h"

std::string fileOfDocumentPath(const std::string& documentPath) {
    // Removes one marker at most: "a.prj@" gives "a.prj".
    if (!documentPath.empty() && documentPath.back() == '@') return documentPath.substr(0, documentPath.size() - 1);
    return documentPath;
}

HillslopeStartPath hillslopeStartPath(const std::string& documentPath, const std::string& projectsDir,
                                      const std::string& startProject, const std::string& defaultProject) {
    if (!documentPath.empty()) return {fileOfDocumentPath(documentPath), false};
    if (startProject.empty()) return {trov::joinPath(projectsDir, defaultProject), true};
    const std::string start = trov::normalizeSeparators(startProject);
    if (std::filesystem::path(start).is_absolute()) return {start, true};
    return {trov::joinPath(projectsDir, start), true};
}

int exaggerationFor(float length, float drop) {
    constexpr int kMost = 100;
    // The negated test also catches a drop that is not a number.
    if (!(drop > 0)) return kMost;
    const double ratio = std::floor(static_cast<double>(length) / drop);
    if (!(ratio >= 1)) return 1;
    // Bounding the ratio before the cast keeps it within int: 50 over 4 gives 12, 3 over 5 gives
    // 1.
    return ratio >= kMost ? kMost : static_cast<int>(ratio);
}
