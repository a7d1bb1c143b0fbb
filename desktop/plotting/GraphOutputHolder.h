#pragma once
// The graphics-output window is one per program. Each window that offers it (a
// hillslope window) keeps a holder: the window is made when first asked for
// (hidden), the last holder to go closes it. Runs before it is made keep their
// files for it. Exit in the window destroys it; the next show() makes a fresh
// one, and until then runs have no window to add their files to.

#include <string>

class CGraphDlg1;

class GraphOutputHolder {
public:
    GraphOutputHolder();
    ~GraphOutputHolder();
    GraphOutputHolder(const GraphOutputHolder&) = delete;
    GraphOutputHolder& operator=(const GraphOutputHolder&) = delete;

    // The window while it exists; null before it is made and after its Exit.
    CGraphDlg1* dialog() const;
    // The window, made hidden when it does not exist yet.
    CGraphDlg1& window();
    // The Graphs command: shows the window, made anew after an Exit, and raises it.
    CGraphDlg1& show();
    // A run's graphics file for the window: added to it, kept for it while it is not
    // made yet, dropped after its Exit.
    void addGraphicsFile(const std::string& projectPath, const std::string& graphPath, bool graphics);

    static int holderCount();
};
