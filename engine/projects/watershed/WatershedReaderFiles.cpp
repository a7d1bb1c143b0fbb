// The climate and image blocks: a file name resolved against its folder, and
// the choice of a replacement when the file is missing.

#include "engine/config/session/Directories.h"
#include "engine/projects/hillslope/MissingFile.h"
#include "engine/projects/hillslope/ProjectPaths.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WatershedReader.h"
#include "platform/core/Reporter.h"

std::string WatershedReader::climateFolder() const { return gDirectories.climateGeneratorDir(); }

std::string WatershedReader::imageFolder() const { return gDirectories.getBackgroundsDir(); }

std::optional<std::string> WatershedReader::readBlockFile(const std::string& folder) {
    const std::optional<std::string> token = readFileLine();
    if (!token) return std::nullopt;
    return token->empty() ? std::string() : inFolder(folder, *token);
}

bool WatershedReader::findMissingFile(const std::string& folder, std::string_view pattern, std::string& path) {
    return chooseMissingFile(folder, pattern, path) && fileExists(path);
}

void WatershedReader::readClimate() {
    const std::string folder = climateFolder();
    readBlockLines("Missing ending } in climate section.", [&] {
        std::optional<std::string> path = readBlockFile(folder);
        // An empty name stands for no climate yet.
        if (!path || path->empty()) return;
        net_.setClimateFile(*path);
        if (fileExists(*path)) return;
        if (findMissingFile(folder, "*.cli", *path)) return net_.setClimateFile(*path);
        if (missingFileStopsReading()) ++net_.readErrors_;
        trov::showErrorBox("Missing Climate file:", *path);
    });
}

void WatershedReader::readImage() {
    const std::string folder = imageFolder();
    readBlockLines("Missing ending } in image section.", [&] {
        std::optional<std::string> path = readBlockFile(folder);
        if (!path) return;
        const std::string named = *path;
        if (!fileExists(*path) && !findMissingFile(folder, "*.jpg", *path)) {
            if (missingFileStopsReading()) {
                ++net_.readErrors_;
                return;
            }
            // Kept as named: the map shows its colour instead, and a save keeps the name.
            *path = named;
        }
        net_.setImageFile(*path);
    });
}
