#pragma once
// What every page of the "User Preferences" sheet shares: its tab text, the
// flag that enables the sheet's Apply, and the calls of the sheet when the
// page is shown, left and applied.

#include <QString>
#include <QWidget>

#include "desktop/common/ResourceIds.h"

class PreferencesPage : public QWidget {
    Q_OBJECT
public:
    PreferencesPage(int dialog, const QString& tabText, int helpTopic);

    const QString& tabText() const { return tabText_; }
    bool wasShown() const { return shown_; }

    // Stores the page's values; false (after a message) when a control refused its text.
    virtual bool OnOK() = 0;
    // The page is brought to the front: the first time it fills its controls.
    void activate();
    // The page goes to the back.
    virtual void OnKillActive() {}

    void SetModified(bool modified = true);
    bool isModified() const { return modified_; }

signals:
    void modifiedChanged(bool modified);

protected:
    // Fills the controls from the configuration; runs once, on first showing.
    virtual void OnInitDialog() = 0;
    // Every later showing.
    virtual void OnSetActive() {}

    // Gives a control its resource name.
    template <class W>
    W* named(W* widget, int control);

private:
    QString tabText_;
    bool shown_ = false;
    bool modified_ = false;
};

template <class W>
W* PreferencesPage::named(W* widget, int control) {
    widget->setObjectName(res::controlName(control));
    return widget;
}
