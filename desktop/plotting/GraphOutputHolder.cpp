#include "desktop/plotting/GraphOutputHolder.h"

#include <QPointer>

#include "desktop/plotting/CGraphDlg1.h"

namespace {

int gHolders = 0;
QPointer<CGraphDlg1> gDialog;  // cleared when the window is deleted

bool isOpen() { return gDialog && !gDialog->isClosing(); }

CGraphDlg1& existingOrNew() {
    // No parent: the window stands on its own beside the main frame.
    if (!isOpen()) gDialog = new CGraphDlg1;
    return *gDialog;
}

}  // namespace

GraphOutputHolder::GraphOutputHolder() {
    if (gHolders++ == 0) existingOrNew();
}

GraphOutputHolder::~GraphOutputHolder() {
    if (--gHolders == 0 && isOpen()) {
        // Exit deletes it later; the last holder going means it is gone now.
        CGraphDlg1* dialog = gDialog;
        dialog->closeDialog();
        delete dialog;
    }
}

CGraphDlg1* GraphOutputHolder::dialog() const { return isOpen() ? gDialog.data() : nullptr; }

CGraphDlg1& GraphOutputHolder::show() {
    CGraphDlg1& dialog = existingOrNew();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    return dialog;
}

int GraphOutputHolder::holderCount() { return gHolders; }
