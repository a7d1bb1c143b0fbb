/*
 * Offers three soil data sources as radio buttons and reports the pick as an index. The button's
 * position in sources_ is the value getChoice() returns after OK.
 */
#include "desktop/common/CSoilChoiceDlg.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

CSoilChoiceDlg::CSoilChoiceDlg(QWidget* parent) : ValueDialog("Get TROV Soil Data", parent) {
    auto* text = new QLabel(
        "TROV Soil parameters can be extracted from several sources. Select the type of soils data you want to use. ",
        this);
    text->setWordWrap(true);
    content()->addWidget(text);
    const char* labels[] = {"PEDSET-5 (1995) in TROV Archive Files", "GLEBA V2.0 in QEST MS-Access Database",
                            "GEOPED Online Web Service"};
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        sources_[i] = new QRadioButton(labels[i], this);
        content()->addWidget(sources_[i]);
    }
    // One button is checked from the start, so OK without a click yields 0.
    sources_[0]->setChecked(true);
}

// Returns null for an index outside the array, including the -1 of a cancelled dialog.
QRadioButton* CSoilChoiceDlg::sourceButton(int choice) const {
    return choice >= 0 && choice < static_cast<int>(sources_.size()) ? sources_[static_cast<std::size_t>(choice)]
                                                                      : nullptr;
}

void CSoilChoiceDlg::accept() {
    for (std::size_t i = 0; i < sources_.size(); ++i)
        if (sources_[i]->isChecked()) choice_ = static_cast<int>(i);
    QDialog::accept();
}

void CSoilChoiceDlg::reject() {
    // Overwrites any earlier choice, so callers can tell Cancel from source 0.
    choice_ = -1;
    QDialog::reject();
}
