#pragma once
// The station picker program: its command line, its document, frame and
// view, its settings and its help.

#include <memory>
#include <string>
#include <vector>

#include "stapick/CClimateCmdLine.h"
#include "stapick/CMainFrame.h"
#include "stapick/CStapickDoc.h"

class CStapickView;

class CStapickApp {
public:
    CStapickApp();
    ~CStapickApp();
    // Parses the parameters, loads the data and shows the map; false when
    // the program must end (a box has said why).
    bool InitInstance(const std::vector<std::string>& parameters);
    // The help folder beside the program; a box when it is missing.
    void openHelpTopic(int context);
    // Ctrl+N: the data again and a fresh history.
    void OnFileNew();

    const CClimateCmdLine& options() const { return options_; }
    CMainFrame* mainFrame() const { return frame_.get(); }
    CStapickView* view() const { return view_; }
    CStapickDoc& document() { return doc_; }

private:
    CClimateCmdLine options_;
    CStapickDoc doc_;
    std::unique_ptr<CMainFrame> frame_;
    CStapickView* view_ = nullptr;
};
