#include "desktop/plotting/GraphOutputHolder.h"

#include <QPointer>

#include <vector>

#include "desktop/plotting/CGraphDlg1.h"

namespace {

struct PendingFile {
    std::string projectPath;
    std::string graphPath;
    bool graphics = false;
};

int gHolders = 0;
QPointer<CGraphDlg1> gDialog;  // cleared when the window is deleted
bool gMade = false;            // made since the first holder came
std::vector<PendingFile> gPending;  // runs' files before the window was made

bool isOpen() { return gDialog && !gDialog->isClosing(); }

CGraphDlg1& existingOrNew() {
    if (isOpen()) return *gDialog;
    // No parent: the window stands on its own beside the main frame.
    gDialog = new CGraphDlg1;
    gMade = true;
    for (const PendingFile& f : gPending) gDialog->addGraphicsFile(f.projectPath, f.graphPath, f.graphics);
    gPending.clear();
    return *gDialog;
}

}  // namespace

GraphOutputHolder::GraphOutputHolder() { ++gHolders; }

GraphOutputHolder::~GraphOutputHolder() {
    if (--gHolders > 0) return;
    gMade = false;
    gPending.clear();
    if (isOpen()) {
        // Exit deletes it later; the last holder going means it is gone now.
        CGraphDlg1* dialog = gDialog;
        dialog->closeDialog();
        delete dialog;
    }
}

CGraphDlg1* GraphOutputHolder::dialog() const { return isOpen() ? gDialog.data() : nullptr; }

CGraphDlg1& GraphOutputHolder::window() { return existingOrNew(); }

CGraphDlg1& GraphOutputHolder::show() {
    CGraphDlg1& dialog = existingOrNew();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    return dialog;
}

void GraphOutputHolder::addGraphicsFile(const std::string& projectPath, const std::string& graphPath, bool graphics) {
    if (CGraphDlg1* open = dialog())
        open->addGraphicsFile(projectPath, graphPath, graphics);
    else if (!gMade)
        gPending.push_back({projectPath, graphPath, graphics});
}

int GraphOutputHolder::holderCount() { return gHolders; }
