/*
 * Asks for a colour through a replaceable function kept in one static, using Qt's own dialog while
 * that function is empty.
 */
#include "desktop/common/ColourChooser.h"

#include <QColorDialog>

#include <utility>

namespace {

ColourChooser& installed() {
    static ColourChooser c;
    return c;
}

}  // namespace

ColourChooser setColourChooser(ColourChooser chooser) {
    // The swap leaves the previous chooser in the parameter, so the caller can put it back later.
    std::swap(installed(), chooser);
    return chooser;
}

std::optional<QColor> chooseColour(const QColor& current, QWidget* parent) {
    std::optional<QColor> chosen;
    if (installed()) {
        chosen = installed()(current, parent);
    } else {
        const QColor c = QColorDialog::getColor(current, parent);
        if (c.isValid()) chosen = c;
    }
    // An installed chooser may answer with an invalid colour; that too counts as Cancel.
    if (chosen && !chosen->isValid()) chosen.reset();
    return chosen;
}
