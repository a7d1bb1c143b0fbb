/*
 * Shows one operation record read-only. The constructor reads and parses the record, fills the
 * text boxes and the parameter grid from it, and wires the buttons. The grid rows are made from
 * record_ and table_ together, so both are filled before initDialog runs. The crop and residue
 * names come from the caller, not from the record, and decide whether their view buttons can be
 * used. OK goes through a length check before the dialog closes.
 */
#include "desktop/management/opsbank/CopDetailsOB2Dlg.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/exchange/OpsbankLibrary.h"
#include "desktop/management/opsbank/COPSBANKCropDlg.h"
#include "desktop/management/opsbank/COpDetailsDlg.h"
#include "desktop/management/opsbank/OpsbankDetailsFrame.h"
#include "desktop/management/opsbank/OpsbankParameterGrid.h"
#include "desktop/management/opsbank/OpsbankShared.h"
#include "platform/core/Reporter.h"

namespace {
// Both the text shown for an empty name and the mark that OnViewCrop and OnViewResidue test for,
// so the boxes and the handlers have to share this constant.
constexpr const char* kNone = "None";

QString shownName(const std::string& name) { return name.empty() ? kNone : QString::fromStdString(name); }
}  // namespace

CopDetailsOB2Dlg::CopDetailsOB2Dlg(const std::string& operation, const std::string& crop, const std::string& residue,
                                   QWidget* parent)
    : QDialog(parent), operation_(operation), crop_(crop), residue_(residue), grid_(new OpsbankParameterGrid(this)),
      nameEdit_(opsbank_frame::readOnlyLine(this, NameEdit)), pathEdit_(opsbank_frame::readOnlyLine(this, PathEdit)),
      commentsEdit_(opsbank_frame::readOnlyComments(this, CommentsEdit)), cropEdit_(opsbank_frame::readOnlyLine(this, CropEdit)),
      residueEdit_(opsbank_frame::readOnlyLine(this, ResidueEdit)), viewXml_(opsbank_frame::button(this, "View XML", ViewXmlButton)),
      viewCrop_(opsbank_frame::button(this, "View Crop", ViewCropButton)),
      viewResidue_(opsbank_frame::button(this, "View Residue", ViewResidueButton)),
      help_(opsbank_frame::button(this, "Help", HelpButton)) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle("OPSBANK Operation Parameters");
    opsbank_shared::library();  // made for the data folder when the editor has none
    buildParameterTable();
    // Has to come before initDialog, which takes the texts and the grid rows from record_.
    loadXMLOperationData();

    grid_->setObjectName(res::controlName(ParameterGrid));
    opsbank_frame::layOut(*this,
                          {{"Name", nameEdit_},
                           {"Path", pathEdit_},
                           {"Comments", commentsEdit_},
                           {"Crop Name", cropEdit_, viewCrop_},
                           {"Resieue Name", residueEdit_, viewResidue_}},
                          grid_, {viewXml_, help_});
    connect(viewXml_, &QPushButton::clicked, this, &CopDetailsOB2Dlg::OnViewXml);
    connect(viewCrop_, &QPushButton::clicked, this, &CopDetailsOB2Dlg::OnViewCrop);
    connect(viewResidue_, &QPushButton::clicked, this, &CopDetailsOB2Dlg::OnViewResidue);
    connect(help_, &QPushButton::clicked, this, &CopDetailsOB2Dlg::OnHelp);
    initDialog();
    // The preferred width is asked for after the grid is filled. A width of 700 opens the dialog
    // 724 wide; 500 gives 524, so the minimum of 600 applies.
    resize(std::max(600, grid_->preferredWidth() + 24), 640);
}

CopDetailsOB2Dlg::~CopDetailsOB2Dlg() = default;

void CopDetailsOB2Dlg::buildParameterTable() { table_ = opsbank::operationDescriptorTable(); }

// Starts from a fresh record and clears the loaded flag when either the read or the parse fails.
// Neither failure stops the constructor: the dialog still opens, and keys the record lacks show as
// empty texts.
void CopDetailsOB2Dlg::loadXMLOperationData() {
    record_ = {};
    record_.loaded = true;
    std::string text;
    if (!opsbank_shared::library().readOperation(operation_, text)) {
        trov::showErrorBox("loadXMLOperationData", "Error: Could notget XML data");
        record_.loaded = false;
        return;
    }
    if (!opsbank::parseOperationRecord(text, record_)) record_.loaded = false;
}

std::vector<std::string> CopDetailsOB2Dlg::splitDescriptor(const std::string& descriptor) {
    return opsbank::splitDescriptor(descriptor);
}

// Fixed to the operation set, so a conversion known just to the crop dialog, such as C2F, leaves
// the text as it is.
std::string CopDetailsOB2Dlg::convertValue(const std::string& raw, const std::string& conversion) {
    return opsbank::convertValue(raw, conversion, opsbank::ConversionSet::Operation);
}

int CopDetailsOB2Dlg::fillParameterGrid() {
    return grid_->fill(opsbank::operationGridRows(record_, table_));
}

void CopDetailsOB2Dlg::initDialog() {
    const auto value = [this](const char* key) {
        return QString::fromStdString(opsbank::valueOf(record_.values, key));
    };
    nameEdit_->setText(value("name"));
    pathEdit_->setText(value("path"));
    commentsEdit_->setPlainText(value("comments"));
    cropEdit_->setText(shownName(crop_));
    residueEdit_->setText(shownName(residue_));
    viewCrop_->setEnabled(!crop_.empty());
    viewResidue_->setEnabled(!residue_.empty());
    fillParameterGrid();
}

void CopDetailsOB2Dlg::OnViewXml() {
    COpDetailsDlg details(operation_, crop_, residue_);
    details.exec();
}

void CopDetailsOB2Dlg::OnViewCrop() {
    // The button is disabled for an empty name, but the handler is public and can be called
    // directly, so it checks again.
    if (cropEdit_->text() == kNone) return;
    COPSBANKCropDlg dialog(crop_, residue_, this);
    dialog.exec();
}

void CopDetailsOB2Dlg::OnViewResidue() {
    if (residueEdit_->text() == kNone) return;
    // The empty crop name hands over the residue alone, where OnViewCrop passes both names.
    COPSBANKCropDlg dialog("", residue_, this);
    dialog.exec();
}

void CopDetailsOB2Dlg::OnHelp() { appServices().openHelpTopic(res::dialogHelpTopic(kResource)); }

// A text exactly at its limit passes: 255 characters of name are accepted, 256 are refused. The
// boxes are read-only, so an overlong text comes from the record or the caller.
void CopDetailsOB2Dlg::accept() {
    if (!opsbank_frame::textsFit(*this, {{nameEdit_, 255}, {pathEdit_, 256}, {commentsEdit_, 1024},
                                         {cropEdit_, 255}, {residueEdit_, 255}}))
        return;
    QDialog::accept();
}
