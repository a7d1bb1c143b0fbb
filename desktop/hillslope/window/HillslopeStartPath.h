#pragma once
// Where a hillslope window finds its project, and the vertical exaggeration
// a profile starts with.

#include <string>

struct HillslopeStartPath {
    std::string path;
    bool fromStartSettings = false;  // the document had no path: the start project (or the default one)
};

// The document's own path, or else the projects folder joined with the start
// project text (the configured default project when that is empty); a start
// text that is an absolute path is taken as it stands.
HillslopeStartPath hillslopeStartPath(const std::string& documentPath, const std::string& projectsDir,
                                      const std::string& startProject, const std::string& defaultProject);

// The file of a document path: a watershed hillslope's window path ends in
// the marker "@", which names the window only and is never part of the file.
std::string fileOfDocumentPath(const std::string& documentPath);

// The whole part of length over drop, kept within 1..100 (a flat profile starts at 100).
int exaggerationFor(float length, float drop);
