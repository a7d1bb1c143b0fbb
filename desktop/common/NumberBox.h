#pragma once
// Number boxes read as the dialog framework read them: the whole text must be
// the number, within the range when one is given; else a message naming the box
// (titled with the box's window) and the box takes the focus.

#include <QString>

#include <optional>

class QLineEdit;

std::optional<float> readFloatBox(QLineEdit* edit, const QString& field, std::optional<double> low = {},
                                  std::optional<double> high = {});
// The text read the same way, without a message; nothing when it is no number.
std::optional<float> floatOfBoxText(const QString& text);
std::optional<int> readIntBox(QLineEdit* edit, const QString& field, std::optional<int> low = {},
                              std::optional<int> high = {});
