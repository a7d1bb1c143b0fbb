/*
 * Builds the common frame of the record dialogs and checks text lengths. A dialog first makes its
 * boxes and buttons with the helpers, which name each widget after its control number, then hands
 * them to layOut once. On OK it passes the boxes with their limits to textsFit. The widgets belong
 * to their Qt parent, so callers hold plain pointers and delete nothing.
 */
#include "desktop/management/opsbank/OpsbankDetailsFrame.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/common/ResourceIds.h"
#include "platform/core/Reporter.h"

namespace opsbank_frame {

QLineEdit* readOnlyLine(QWidget* parent, int control) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(res::controlName(control));
    edit->setReadOnly(true);
    return edit;
}

QPlainTextEdit* readOnlyComments(QWidget* parent, int control) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(res::controlName(control));
    edit->setReadOnly(true);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the lines wrap
    // Room for three lines of comments above the grid.
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 4);
    return edit;
}

QPushButton* button(QWidget* parent, const char* caption, int control) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(res::controlName(control));
    // Push buttons in a dialog are auto-default unless told otherwise and would take over Enter
    // when focused. Switching it off leaves Enter to OK, the default set in layOut.
    b->setAutoDefault(false);
    return b;
}

void layOut(QDialog& dialog, const std::vector<TextRow>& rows, QWidget* grid,
            const std::vector<QPushButton*>& buttons) {
    auto* texts = new QGridLayout;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const TextRow& row = rows[static_cast<std::size_t>(i)];
        // A label beside a multi-line box is aligned with the top of the box; the others keep the
        // default alignment.
        const bool tall = qobject_cast<QPlainTextEdit*>(row.box) != nullptr;
        texts->addWidget(new QLabel(row.label, &dialog), i, 0, tall ? Qt::AlignTop : Qt::Alignment());
        texts->addWidget(row.box, i, 1);
        if (row.beside) texts->addWidget(row.beside, i, 2);
    }
    auto* ok = button(&dialog, "OK", 1);
    ok->setDefault(true);
    auto* cancel = button(&dialog, "Cancel", 2);
    // accept is virtual, so a dialog's own override runs here and can keep the dialog open.
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    for (QPushButton* b : buttons) bottom->addWidget(b);
    bottom->addStretch();
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(texts);
    // The stretch of 1 gives the grid the extra height when the dialog grows.
    layout->addWidget(grid, 1);
    layout->addLayout(bottom);
}

QString boxText(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) return line->text();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(box)) return text->toPlainText();
    return {};
}

// Stops at the first text that is too long, so one message appears per attempt. Length is counted
// in QString's UTF-16 units, and a box of another widget type reads as empty and passes.
bool textsFit(const QWidget& dialog, const std::vector<LimitedBox>& boxes) {
    for (const LimitedBox& b : boxes) {
        if (boxText(b.box).size() <= b.limit) continue;
        trov::showErrorBox(dialog.windowTitle().toStdString(),
                           "Enter no more than " + std::to_string(b.limit) + " characters.");
        b.box->setFocus();
        return false;
    }
    return true;
}

}  // namespace opsbank_frame
