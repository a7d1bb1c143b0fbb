/*
 * Shows the record texts of one row's operation, crop and residue in a single read-only box. The
 * constructor does all the work: it gets the joined text for the three names and lays the box out
 * above the buttons, which merely close the dialog.
 */
#include "desktop/management/opsbank/COpDetailsDlg.h"

#include <QDialogButtonBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include "desktop/common/ResourceIds.h"
#include "desktop/management/opsbank/OpsbankOperationRecord.h"
#include "desktop/management/opsbank/OpsbankShared.h"

COpDetailsDlg::COpDetailsDlg(const std::string& operation, const std::string& crop, const std::string& residue,
                             QWidget* parent)
    : QDialog(parent), operation_(operation), crop_(crop), residue_(residue), text_(new QTextEdit(this)) {
    setObjectName(res::dialogName(kResource));
    setWindowTitle("OPSBANK Operation Details");
    opsbank_shared::library();  // made for the data folder when the editor has none

    text_->setObjectName(res::controlName(RecordText));
    text_->setReadOnly(true);
    text_->setAcceptRichText(false);
    // Each record line stays on one line of the box, however long, so the horizontal bar is needed
    // to reach its end.
    text_->setLineWrapMode(QTextEdit::NoWrap);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pale = text_->palette();
    pale.setColor(QPalette::Base, QColor(255, 255, 224));
    text_->setPalette(pale);
    // Set as plain text, so that anything in a record that looks like markup is shown literally.
    text_->setPlainText(QString::fromStdString(opsbank::operationDetailsText(operation_, crop_, residue_)));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(640, 560);
}
