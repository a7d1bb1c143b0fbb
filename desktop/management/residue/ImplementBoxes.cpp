/*
 * Keeps the tick box and the three implement controls in step. A click and show both pass through
 * enableImplement, the one place that switches the controls. The Details button is only passed on
 * as detailsClicked, for the owner to answer.
 */
#include "desktop/management/residue/ImplementBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "desktop/common/ResourceIds.h"
#include "desktop/management/records/SortedNames.h"

ImplementBoxes::ImplementBoxes(const std::vector<std::string>& operationNames, QWidget* parent)
    : QWidget(parent),
      disturbsBox_(new QCheckBox("Operation Disturbs Soil", this)),
      implementLabel_(new QLabel("Disturbance Implement", this)),
      implementBox_(new QComboBox(this)),
      detailsButton_(new QPushButton("Details", this)) {
    disturbsBox_->setObjectName(res::controlName(DisturbsBox));
    implementLabel_->setObjectName(res::controlName(ImplementLabel));
    implementBox_->setObjectName(res::controlName(ImplementBox));
    detailsButton_->setObjectName(res::controlName(DetailsButton));
    // Keeps Enter elsewhere in the dialog from pressing Details.
    detailsButton_->setAutoDefault(false);
    fillSortedNames(implementBox_, operationNames);
    implementBox_->setMinimumContentsLength(24);
    implementBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(disturbsBox_, 0, 0, 1, 3);
    grid->addWidget(implementLabel_, 1, 0);
    grid->addWidget(implementBox_, 1, 1);
    grid->addWidget(detailsButton_, 1, 2);
    grid->setColumnStretch(1, 1);
    // Matches the unticked state a new QCheckBox starts in.
    enableImplement(false);
    // Listens to clicked, which setChecked does not emit, so loading a record through show does
    // not reset its implement.
    connect(disturbsBox_, &QCheckBox::clicked, this, [this](bool on) {
        enableImplement(on);
        // Ticking and unticking both return to the first entry, or to none in an empty list, so an
        // earlier choice is lost.
        implementBox_->setCurrentIndex(implementBox_->count() ? 0 : -1);
    });
    connect(detailsButton_, &QPushButton::clicked, this, &ImplementBoxes::detailsClicked);
}

bool ImplementBoxes::disturbs() const { return disturbsBox_->isChecked(); }

std::string ImplementBoxes::implementName() const { return implementBox_->currentText().toStdString(); }

void ImplementBoxes::show(bool disturbs, const std::string& implement) {
    disturbsBox_->setChecked(disturbs);
    enableImplement(disturbs);
    // When unticked, the name given is ignored and the first entry selected.
    selectNameStartingWith(implementBox_, disturbs ? implement : std::string());
}

void ImplementBoxes::enableImplement(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{implementLabel_, implementBox_, detailsButton_}) w->setEnabled(on);
}
