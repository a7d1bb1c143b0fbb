/*
 * Reads a number, optionally bounded, from a line edit. On refusal it shows the reason, returns
 * the focus to the box with its text selected and gives nothing.
 */
#include "desktop/management/NumberBoxes.h"

#include <QLineEdit>

#include "desktop/common/ValueDialog.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Reporter.h"

std::optional<float> readNumberBox(QLineEdit* edit, const QString& field, std::optional<double> low,
                                   std::optional<double> high) {
    const std::string text = edit->text().toStdString();
    TextScanner in(text);
    std::optional<float> v = in.readFloat();
    in.skipBlanks();
    if (v && !in.atEnd()) v.reset();
    // Bounds are inclusive, and a missing one is not tested. They are narrowed to float because
    // 0.1 read as float is slightly above 0.1 as double and would fail an upper limit of 0.1.
    if (v && (!low || *v >= static_cast<float>(*low)) && (!high || *v <= static_cast<float>(*high))) return v;
    const QString refusal = v && low && high ? QString("Please enter a number between %1 and %2.")
                                                   .arg(numberBoxText(*low), numberBoxText(*high))
                                             : QString("Please enter a number.");
    trov::showErrorBox(edit->window()->windowTitle().toStdString(), (field + ": " + refusal).toStdString());
    edit->setFocus();
    edit->selectAll();
    return std::nullopt;
}

QString numberBoxText(double value) { return ValueDialog::formatFloat(value); }
