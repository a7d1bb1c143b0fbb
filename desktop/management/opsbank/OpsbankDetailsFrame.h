#pragma once
// What the two OPSBANK record dialogs share around their grid: read-only text
// boxes with their labels on top, the buttons along the bottom, and the length
// check their texts pass on OK.

#include <QString>

#include <vector>

class QDialog;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace opsbank_frame {

QLineEdit* readOnlyLine(QWidget* parent, int control);
QPlainTextEdit* readOnlyComments(QWidget* parent, int control);
QPushButton* button(QWidget* parent, const char* caption, int control);

// A labelled box of the top part, with a widget of its own at its right.
struct TextRow {
    const char* label;
    QWidget* box;
    QWidget* beside = nullptr;
};

// The boxes on top, the grid taking the room left, and "OK", "Cancel" (made
// here, closing the dialog) and then the other buttons on the bottom line.
void layOut(QDialog& dialog, const std::vector<TextRow>& rows, QWidget* grid,
            const std::vector<QPushButton*>& buttons);

// A box and the most characters its text may hold.
struct LimitedBox {
    QWidget* box;
    int limit;
};

// The text of a line or comments box.
QString boxText(const QWidget* box);
// True when every text fits; else reports the first that does not, under the
// dialog's title, and puts the focus on its box.
bool textsFit(const QWidget& dialog, const std::vector<LimitedBox>& boxes);

}  // namespace opsbank_frame
