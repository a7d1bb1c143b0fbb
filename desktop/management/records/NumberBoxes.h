#pragma once
// The number boxes of the record editors, read as the dialog framework read
// them: the whole text must be a number within the range, else a message
// naming the box and the box keeps the focus.

#include <QString>

#include <optional>

class QLineEdit;

std::optional<float> readNumberBox(QLineEdit* edit, const QString& field, std::optional<double> low = {},
                                   std::optional<double> high = {});
// "%.6g", as the framework writes a float into a box.
QString numberBoxText(double value);
