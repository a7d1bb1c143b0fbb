/*
 * Edits the two removal percentages of a residue scenario on top of the shared dialog base. The
 * base decides when to load, compare and store, and this class supplies those steps for flat_ and
 * standing_. Both fields hold percent, while the record holds fractions. readBoxes has to refresh
 * them before a comparison or a store, which look at the fields and not at the boxes.
 */
#include "desktop/management/residue/CResRemFracDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/management/records/NumberBoxes.h"
#include "desktop/management/records/RecordButtons.h"
#include "desktop/management/records/RecordHeaderBoxes.h"
#include "desktop/management/residue/ImplementBoxes.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/Session.h"


namespace {
constexpr int kHelpTopic = 0x21007;
// Compared with percent values, not fractions.
constexpr float kPercentTolerance = 0.000001f;
}  // namespace

CResRemFracDlg::CResRemFracDlg(std::string recordName, std::vector<std::string> residueNames,
                               std::vector<std::string> operationNames, const manEditOperation* operation,
                               QWidget* parent)
    : ResidueRecordDialog(std::move(recordName), std::move(operationNames), operation, parent),
      flatEdit_(new QLineEdit(this)),
      standingEdit_(new QLineEdit(this)) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle("Residue Removal By Percent");
    flatEdit_->setObjectName(res::controlName(FlatEdit));
    standingEdit_->setObjectName(res::controlName(StandingEdit));
    auto* values = new QFormLayout;
    values->addRow(new QLabel("Percent of Flat Residue Removed:", this), flatEdit_);
    values->addRow(new QLabel("Percent of Standing Residue Removed:", this), standingEdit_);
    const RecordButtons buttons = makeRecordButtons(this, "OK", "SaveAs", SaveAsButton, HelpButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header_);
    layout->addLayout(values);
    layout->addWidget(implement_);
    layout->addStretch();
    layout->addLayout(buttons.row);

    connect(buttons.save, &QPushButton::clicked, this, &CResRemFracDlg::OnSave);
    connect(buttons.saveAs, &QPushButton::clicked, this, &CResRemFracDlg::OnSaveAs);
    connect(buttons.help, &QPushButton::clicked, this, &CResRemFracDlg::OnHelp);
    // F1 opens the same topic as Help.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &CResRemFracDlg::OnHelp);

    header_->fillNames(residueNames);
    header_->selectName(recordName_);
    // Must run from this constructor, after the edit boxes exist, because the call ends in this
    // class's showValues.
    showRecord();
}

CResRemFracDlg::~CResRemFracDlg() = default;

// The record's accessors are named crosswise: the "standing" pair holds the
// flat fraction and the "flat" pair the standing one.
void CResRemFracDlg::showValues() {
    // A value of 0.3 from the standing accessor appears as 30 in the flat box; with no record both
    // percentages are 0.
    flat_ = record_ ? record_->getStandingRemovedFraction() * 100 : 0.0f;
    standing_ = record_ ? record_->getFlatRemovedFraction() * 100 : 0.0f;
    flatEdit_->setText(numberBoxText(flat_));
    standingEdit_->setText(numberBoxText(standing_));
}

bool CResRemFracDlg::readBoxes() {
    const auto flat = readNumberBox(flatEdit_, "Percent of Flat Residue Removed");
    if (!flat) return false;
    const auto standing = readNumberBox(standingEdit_, "Percent of Standing Residue Removed");
    if (!standing) return false;
    // Assigned only after both boxes were accepted, so a refused standing number leaves the
    // earlier pair intact.
    flat_ = *flat;
    standing_ = *standing;
    return true;
}

// Uses the same crossed pairing as showValues; a straight pairing would report changes in an
// untouched record whose two fractions differ.
bool CResRemFracDlg::valuesDiffer() {
    return std::fabs(record_->getStandingRemovedFraction() * 100 - flat_) > kPercentTolerance ||
           std::fabs(record_->getFlatRemovedFraction() * 100 - standing_) > kPercentTolerance;
}

// Flat 30 and standing 10 go back as 0.3 through the standing setter and 0.1 through the flat one.
void CResRemFracDlg::storeValues() {
    record_->setStandingRemovedFraction(flat_ / 100);
    record_->setFlatRemovedFraction(standing_ / 100);
}

void CResRemFracDlg::OnHelp() { appServices().openHelpTopic(kHelpTopic); }
