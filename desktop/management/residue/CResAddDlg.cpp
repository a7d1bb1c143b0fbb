/*
 * Runs one dialog in two modes, addition or removal, fixed at construction by addition_. The base
 * class drives loading, comparing and storing, and calls back here for the amount and the plant.
 * amount_ holds the number in the unit on screen, readBoxes refreshes it from the edit box, and
 * storedAmount turns it into the record's unit. Comparing and storing work from amount_ and not
 * from the box text, so readBoxes has to succeed first.
 */
#include "desktop/management/residue/CResAddDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/common/Units.h"
#include "desktop/management/records/NumberBoxes.h"
#include "desktop/management/records/RecordButtons.h"
#include "desktop/management/records/RecordDetails.h"
#include "desktop/management/records/RecordHeaderBoxes.h"
#include "desktop/management/records/SortedNames.h"
#include "desktop/management/residue/ImplementBoxes.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/Session.h"

namespace {
// Applied to kg/m2 for an addition and to percent for a removal.
constexpr float kTolerance = 0.000001f;

Database* cropDB() { return gDatabaseManager ? gDatabaseManager->getCropDB() : nullptr; }
}  // namespace

CResAddDlg::CResAddDlg(std::string recordName, bool addition, std::vector<std::string> residueNames,
                       std::vector<std::string> operationNames, std::vector<std::string> plantNames,
                       const manEditOperation* operation, QWidget* parent)
    : ResidueRecordDialog(std::move(recordName), std::move(operationNames), operation, parent),
      plantNames_(std::move(plantNames)),
      addition_(addition),
      amountLabel_(new QLabel("Amount of Residue Added:", this)),
      amountEdit_(new QLineEdit(this)),
      unitLabel_(new QLabel("kg/m*m", this)),
      unitsBox_(new QCheckBox("Eng Units", this)),
      plantLabel_(new QLabel("Plant", this)),
      plantBox_(new QComboBox(this)),
      plantDetails_(new QPushButton("Details", this)) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle("Residue Database (Addition)");
    amountLabel_->setObjectName(res::controlName(AmountLabel));
    amountEdit_->setObjectName(res::controlName(AmountEdit));
    unitLabel_->setObjectName(res::controlName(UnitLabel));
    unitsBox_->setObjectName(res::controlName(UnitsBox));
    plantLabel_->setObjectName(res::controlName(PlantLabel));
    plantBox_->setObjectName(res::controlName(PlantBox));
    plantDetails_->setObjectName(res::controlName(PlantDetailsButton));
    // Keeps Enter in the amount box from pressing Details.
    plantDetails_->setAutoDefault(false);
    plantBox_->setMinimumContentsLength(24);
    plantBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    amountEdit_->setMaximumWidth(100);
    // Room for the longer unit text, so the row keeps its place when OnUnits swaps the label.
    unitLabel_->setMinimumWidth(unitLabel_->fontMetrics().horizontalAdvance("lb/sq.yd") + 4);

    auto* values = new QGridLayout;
    values->addWidget(amountLabel_, 0, 0);
    values->addWidget(amountEdit_, 0, 1);
    values->addWidget(unitLabel_, 0, 2);
    values->addWidget(unitsBox_, 0, 3);
    values->addWidget(plantLabel_, 1, 0);
    values->addWidget(plantBox_, 1, 1, 1, 3);
    values->addWidget(plantDetails_, 1, 4);
    values->setColumnStretch(3, 1);
    const RecordButtons buttons = makeRecordButtons(this, "OK", "SaveAs", SaveAsButton, HelpButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header_);
    layout->addLayout(values);
    layout->addWidget(implement_);
    layout->addStretch();
    layout->addLayout(buttons.row);

    // clicked is not emitted by setChecked, so the reset inside OnUnits does not call it again.
    connect(unitsBox_, &QCheckBox::clicked, this, &CResAddDlg::OnUnits);
    connect(plantDetails_, &QPushButton::clicked, this, &CResAddDlg::OnPlantDetails);
    connect(buttons.save, &QPushButton::clicked, this, &CResAddDlg::OnOK);
    connect(buttons.saveAs, &QPushButton::clicked, this, &CResAddDlg::OnSaveAs);
    connect(buttons.help, &QPushButton::clicked, this, &CResAddDlg::OnHelp);
    // F1 opens the topic of the kind shown, as Help does (the dialog's own number fits only one kind).
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &CResAddDlg::OnHelp);

    // A removal has no plant and no choice of units, so english_ stays false in that mode.
    if (addition_) {
        fillSortedNames(plantBox_, plantNames_);
    } else {
        amountLabel_->setText("Amount of Res Removed:");
        for (QWidget* w : std::initializer_list<QWidget*>{plantLabel_, plantBox_, plantDetails_}) w->setEnabled(false);
        setWindowTitle("Residue Database (Removal)");
        unitLabel_->setText("%");
        unitsBox_->hide();
    }
    header_->fillNames(residueNames);
    header_->selectName(recordName_);
    // Called here and not in the base constructor, where the virtual showValues would not yet
    // reach this class. The plant list must be filled by now, as showValues selects from it.
    showRecord();
}

CResAddDlg::~CResAddDlg() = default;

// Loads the record in the unit already ticked, so the choice of units lasts from one record to the
// next. Without a record the amount is 0.
void CResAddDlg::showValues() {
    if (addition_) {
        std::string plant;
        if (record_ && record_->getCropKey() && cropDB())
            plant = cropDB()->nameForKey(*record_->getCropKey()).value_or(std::string());
        // The name is empty when the record has no plant or the database lacks it, which selects
        // the first plant.
        selectNameStartingWith(plantBox_, plant);
        const float kg = record_ ? record_->getAddedAmount() : 0.0f;
        amount_ = english_ ? kg * kEnglishFactor : kg;
    } else {
        amount_ = record_ ? record_->getRemovedAmount() * 100 : 0.0f;
    }
    amountEdit_->setText(numberBoxText(amount_));
}

// Changes amount_ only when the text was accepted; chopped(1) drops the colon from the label's
// text.
bool CResAddDlg::readBoxes() {
    const auto v = readNumberBox(amountEdit_, amountLabel_->text().chopped(1));
    if (v) amount_ = *v;
    return v.has_value();
}

const float CResAddDlg::kEnglishFactor =
    units::kResiduePoundsPerKilogram * units::kResidueSquareMetresPerSquareYard;

// Reverses showValues: 35 percent becomes 0.35, and an English amount is divided by the two
// factors that make up kEnglishFactor.
float CResAddDlg::storedAmount() const {
    if (!addition_) return amount_ / 100;
    return english_ ? amount_ / units::kResiduePoundsPerKilogram / units::kResidueSquareMetresPerSquareYard : amount_;
}

// Needs a record, which hasChanges checks before calling.
bool CResAddDlg::valuesDiffer() {
    if (!addition_) return std::fabs(record_->getRemovedAmount() * 100 - amount_) > kTolerance;
    if (std::fabs(storedAmount() - record_->getAddedAmount()) > kTolerance) return true;
    const auto key = cropDB() ? cropDB()->keyForName(plantBox_->currentText().toStdString()) : std::nullopt;
    // A record with no plant key counts as changed, even if the user left the plant box alone.
    return !record_->getCropKey() || key != record_->getCropKey();
}

void CResAddDlg::storeValues() {
    if (!addition_) {
        record_->setRemovedAmount(storedAmount());
        return;
    }
    record_->setAddedAmount(storedAmount());
    // A plant name that no record carries keeps the stored plant.
    if (auto key = cropDB() ? cropDB()->keyForName(plantBox_->currentText().toStdString()) : std::nullopt)
        record_->setCropKey(std::move(key));
}

void CResAddDlg::OnUnits() {
    if (!addition_) return;
    // The number on screen is still in the old unit, so it is read before english_ changes.
    if (!readBoxes()) {
        // The click has already flipped the tick, so a refused number puts it back.
        unitsBox_->setChecked(english_);
        return;
    }
    english_ = unitsBox_->isChecked();
    amount_ = english_ ? amount_ * kEnglishFactor
                       : amount_ / units::kResiduePoundsPerKilogram / units::kResidueSquareMetresPerSquareYard;
    unitLabel_->setText(english_ ? "lb/sq.yd" : "kg/m*m");
    amountEdit_->setText(numberBoxText(amount_));
}

// Opens the plant now named in the box, which need not be stored in the record yet.
void CResAddDlg::OnPlantDetails() {
    openRecordDetails(plantBox_->currentText().toStdString(), "Plant", plantNames_, operation_);
}

void CResAddDlg::OnHelp() { appServices().openHelpTopic(addition_ ? 131222 : 135175); }
