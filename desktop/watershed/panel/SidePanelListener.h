#pragma once
// What the side panel hands to the watershed window that holds it: its two
// buttons, an edited site description and the command it sends itself once
// it is set up. The watershed document answers them.

class SidePanelListener {
public:
    virtual ~SidePanelListener() = default;
    // "Run": run the whole watershed.
    virtual void runWatershed() = 0;
    // "Summary": show the watershed summary.
    virtual void showWatershedSummary() = 0;
    // The site description is being edited; the panel stores it in the project next.
    virtual void siteDescriptionChanged() = 0;
    // A menu command of the watershed window, sent after the initial update.
    virtual void onPanelCommand(int command) = 0;
};
