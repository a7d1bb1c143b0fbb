/*
 * Shows one stored crop or residue record without changing it. The constructor fetches the
 * descriptor table and the record's text, parses the text into named parameters, and then fills
 * the three text boxes and the grid from both. The table and the parameters must therefore be
 * loaded before the grid is filled. OK checks only the lengths of the texts and writes nothing
 * back.
 */
#include "desktop/management/opsbank/COPSBANKCropDlg.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/exchange/OpsbankLibrary.h"
#include "desktop/management/opsbank/OpsbankDetailsFrame.h"
#include "desktop/management/opsbank/OpsbankOperationRecord.h"
#include "desktop/management/opsbank/OpsbankParameterGrid.h"
#include "desktop/management/opsbank/OpsbankShared.h"

namespace {

QString parameter(const opsbank::Parameters& parameters, const char* key) {
    return QString::fromStdString(opsbank::valueOf(parameters, key));
}
}  // namespace

COPSBANKCropDlg::COPSBANKCropDlg(const std::string& crop, const std::string& residue, QWidget* parent)
    : QDialog(parent), crop_(crop), residue_(residue), grid_(new OpsbankParameterGrid(this)),
      nameEdit_(opsbank_frame::readOnlyLine(this, NameEdit)), pathEdit_(opsbank_frame::readOnlyLine(this, PathEdit)),
      commentsEdit_(opsbank_frame::readOnlyComments(this, CommentsEdit)), help_(opsbank_frame::button(this, "Help", 3)) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle("OPSBANK CROP/Residue Parameters");
    opsbank_shared::library();  // made for the data folder when the editor has none
    buildParameterTable();
    loadCropRecord();

    grid_->setObjectName(res::controlName(ParameterGrid));
    opsbank_frame::layOut(*this, {{"Name", nameEdit_}, {"Path", pathEdit_}, {"Comments", commentsEdit_}}, grid_,
                          {help_});
    connect(help_, &QPushButton::clicked, this, &COPSBANKCropDlg::OnHelp);
    fillParameterGrid();
    // The width follows the filled grid but stays at 600 or more: a preferred width of 700 gives
    // 724, while 500 gives 600.
    resize(std::max(600, grid_->preferredWidth() + 24), 640);
}

COPSBANKCropDlg::~COPSBANKCropDlg() = default;

void COPSBANKCropDlg::buildParameterTable() { table_ = opsbank::cropDescriptorTable(); }

void COPSBANKCropDlg::loadCropRecord() {
    OpsbankLibrary& library = opsbank_shared::library();
    std::string text;
    // The crop wins when both names are given. With both empty no record is read, and the parser
    // gets an empty text.
    if (!crop_.empty())
        library.readCrop(crop_, text);
    else if (!residue_.empty())
        library.readResidue(residue_, text);
    parameters_ = opsbank::parseCropRecord(text);
}

std::vector<std::string> COPSBANKCropDlg::splitDescriptor(const std::string& descriptor) {
    return opsbank::splitDescriptor(descriptor);
}

std::string COPSBANKCropDlg::convertValue(const std::string& raw, const std::string& conversion) {
    // The conversion set is fixed to the crop one here, for a residue's record as well.
    return opsbank::convertValue(raw, conversion, opsbank::ConversionSet::Crop);
}

void COPSBANKCropDlg::fillParameterGrid() {
    nameEdit_->setText(parameter(parameters_, "name"));
    pathEdit_->setText(parameter(parameters_, "path"));
    commentsEdit_->setPlainText(parameter(parameters_, "comments"));
    grid_->fill(opsbank::cropGridRows(parameters_, table_));
}

void COPSBANKCropDlg::OnHelp() { appServices().openHelpTopic(res::dialogHelpTopic(kResource)); }

void COPSBANKCropDlg::accept() {
    // Returning before the base accept is what keeps the dialog open.
    if (!opsbank_frame::textsFit(*this, {{nameEdit_, 255}, {pathEdit_, 256}, {commentsEdit_, 1024}})) return;
    QDialog::accept();
}
