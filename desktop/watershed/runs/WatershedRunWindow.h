#pragma once
// The watershed window as its two run commands see it: the frame's Run entry
// while the window is the active one, the external programs' menu, the
// summary window, the result layers, the side panel and the outlet.

#include <optional>

#include "desktop/watershed/panel/SidePanelElement.h"

class SidePanel;
class QAction;

class WatershedRunWindow {
public:
    virtual ~WatershedRunWindow() = default;

    // The frame's Run (Total Watershed) entry while this window is the active
    // one; null otherwise. A run through it leaves the frame's commands
    // following the run's results.
    virtual QAction* activeRunCommand() const = 0;
    // The external programs' menu takes the project's programs.
    virtual void installExternalProgramsMenu() = 0;
    virtual void showWatershedSummary() = 0;
    virtual void closeWatershedSummary() = 0;
    // The result layers and the run-needed notice drawn anew.
    virtual void refreshResultLayers() = 0;
    // The document's side panel, or null.
    virtual SidePanel* getLayoutView() const = 0;
    // The outlet as the side panel sees it; nothing without one.
    virtual std::optional<SidePanelElement> outletElement() const = 0;
};
