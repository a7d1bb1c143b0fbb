#pragma once
// The program's document windows as a watershed's hillslope windows need
// them: the window open on a path, opening one, the watershed's own frame,
// and the notice that hands a closed window's project back to the watershed.

#include <string>

#include "desktop/hillslope/window/CHollinDoc.h"

namespace trov::qt {
class Document;
class MdiChildFrame;
}  // namespace trov::qt

class DocumentWindows {
public:
    virtual ~DocumentWindows() = default;
    // The frame of the open window on the path; null when none is open.
    virtual trov::qt::MdiChildFrame* find(const std::string& path) const = 0;
    // Opens the path in its window; null when it failed.
    virtual trov::qt::Document* open(const std::string& path) = 0;
    // The frame of the watershed's own window; null when it has none.
    virtual trov::qt::MdiChildFrame* ownFrame() const = 0;
    // What a hillslope window calls when it closes on a project the watershed shares.
    virtual CHollinDoc::WatershedClosed watershedOwner() const = 0;
};
