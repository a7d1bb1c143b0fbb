/*
 * Offers the map names in a sorted list and, on OK, records the selected row and its text before
 * the dialog closes.
 */
#include "desktop/climate/intlmap/CMapChooserDlg.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "desktop/climate/intlmap/IntlMapData.h"
#include "desktop/common/ResourceIds.h"

CMapChooserDlg::CMapChooserDlg(std::vector<std::string> names, QWidget* parent)
    : ValueDialog(QStringLiteral("International Climate Maps"), parent), list_(new QListWidget(this)) {
    setObjectName(res::dialogName(kResource));
    list_->setObjectName(res::controlName(MapList));
    list_->setSortingEnabled(true);
    // The surplus is cut before sorting, so the names dropped are the last ones passed in.
    if (names.size() > intl_map::kMaxMaps) names.resize(intl_map::kMaxMaps);
    for (const std::string& name : names) list_->addItem(QString::fromStdString(name));
    content()->addWidget(list_);
}

void CMapChooserDlg::accept() {
    QListWidgetItem* item = list_->currentItem();
    // An item can be current without being selected, so both are tested. The row is a place in the
    // sorted list, not an index into the names passed in.
    choice_ = item && item->isSelected() ? list_->row(item) : -1;
    chosen_ = choice_ >= 0 ? item->text().toStdString() : std::string();
    ValueDialog::accept();
}
