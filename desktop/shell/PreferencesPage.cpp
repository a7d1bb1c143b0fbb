/*
 * Tells a page's first showing from the later ones and announces its modified flag to listeners.
 */
#include "desktop/shell/PreferencesPage.h"

#include "desktop/common/ResourceIds.h"
#include "desktop/shell/HelpKey.h"

PreferencesPage::PreferencesPage(int dialog, const QString& tabText, int helpTopic) : tabText_(tabText) {
    setObjectName(res::dialogName(dialog));
    setProperty(kHelpTopicProperty, helpTopic);
}

void PreferencesPage::activate() {
    if (!shown_) {
        // Set first, so wasShown() is already true while OnInitDialog fills the controls.
        shown_ = true;
        OnInitDialog();
    } else {
        OnSetActive();
    }
}

void PreferencesPage::SetModified(bool modified) {
    modified_ = modified;
    emit modifiedChanged(modified);
}
