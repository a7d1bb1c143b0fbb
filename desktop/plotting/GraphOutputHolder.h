#pragma once
// The graphics-output window is one per program. Each window that offers it (a
// hillslope window) keeps a holder: the first holder makes the window (hidden),
// the last one to go closes it. Exit in the window destroys it; the next show()
// makes a fresh one, and until then runs have no window to add their files to.

class CGraphDlg1;

class GraphOutputHolder {
public:
    GraphOutputHolder();
    ~GraphOutputHolder();
    GraphOutputHolder(const GraphOutputHolder&) = delete;
    GraphOutputHolder& operator=(const GraphOutputHolder&) = delete;

    // The window while it exists; null after its Exit.
    CGraphDlg1* dialog() const;
    // The Graphs command: shows the window, made anew after an Exit, and raises it.
    CGraphDlg1& show();

    static int holderCount();
};
