/*
 * Reads and formats the record editors' number boxes by forwarding to the shared float box reader
 * and the value dialog's formatter.
 */
#include "desktop/management/records/NumberBoxes.h"

#include "desktop/common/NumberBox.h"
#include "desktop/common/ValueDialog.h"

std::optional<float> readNumberBox(QLineEdit* edit, const QString& field, std::optional<double> low,
                                   std::optional<double> high) {
    return readFloatBox(edit, field, low, high);
}

QString numberBoxText(double value) { return ValueDialog::formatFloat(value); }
