/*
 * Creates the buttons as children of the dialog and connects Cancel; the caller connects the other
 * three. The returned row layout has no parent yet, so the caller must add it to the dialog's
 * layout for the buttons to be arranged.
 */
#include "desktop/management/records/RecordButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "desktop/common/ResourceIds.h"

RecordButtons makeRecordButtons(QDialog* dialog, const QString& saveText, const QString& saveAsText, int saveAsControl,
                                int helpControl) {
    RecordButtons b{new QPushButton(saveText, dialog), new QPushButton("Cancel", dialog),
                    new QPushButton(saveAsText, dialog), new QPushButton("Help", dialog), new QHBoxLayout};
    b.save->setObjectName(res::controlName(1));
    b.cancel->setObjectName(res::controlName(2));
    b.saveAs->setObjectName(res::controlName(saveAsControl));
    b.help->setObjectName(res::controlName(helpControl));
    // Push buttons inside a QDialog are auto-default unless told otherwise, so Enter would click
    // one without this.
    for (QPushButton* p : {b.save, b.cancel, b.saveAs, b.help}) {
        p->setAutoDefault(false);
        p->setDefault(false);
    }
    b.row->addWidget(b.save);
    b.row->addWidget(b.cancel);
    b.row->addWidget(b.saveAs);
    b.row->addStretch();
    b.row->addWidget(b.help);
    QObject::connect(b.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return b;
}
