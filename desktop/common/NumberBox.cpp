/*
 * Reads typed numbers in two layers: one template scans the text and insists that the number is
 * all there is, a second holds the value against optional bounds and words the refusal. The box
 * readers add the message and the focus on top of both; the text-only reader uses the scan alone.
 */
#include "desktop/common/NumberBox.h"

#include <QLineEdit>

#include "desktop/common/ValueDialog.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Reporter.h"

namespace {

// The whole text must be the number, blanks around it aside.
template <class T, class Read>
std::optional<T> wholeNumber(const QString& text, Read read) {
    const std::string s = text.toStdString();
    TextScanner in(s);
    const std::optional<T> v = read(in);
    // Trailing blanks are passed first, so "12 " reaches the end and counts, while "12 x" stops at
    // the x and gives nothing.
    in.skipBlanks();
    if (!v || !in.atEnd()) return std::nullopt;
    return v;
}

QString formatBound(float v) { return ValueDialog::formatFloat(static_cast<double>(v)); }
QString formatBound(int v) { return QString::number(v); }

// The checked value, or nothing with the framework's text for the refusal.
template <class T, class Read>
std::optional<T> checkedNumber(const QString& text, Read read, std::optional<T> low, std::optional<T> high,
                               const char* kind, QString& refusal) {
    const auto v = wholeNumber<T>(text, read);
    // Both bounds are inclusive and an absent one sets no limit: with 0 and 10, a typed 10 passes
    // and 11 does not.
    if (v && (!low || *v >= *low) && (!high || *v <= *high)) return v;
    // The range is named only for a readable number with both bounds given; unreadable text or a
    // one-sided bound gets the plain request.
    if (v && low && high)
        refusal = QString("Please enter %1 between %2 and %3.").arg(kind, formatBound(*low), formatBound(*high));
    else
        refusal = QString("Please enter %1.").arg(kind);
    return std::nullopt;
}

// A missing bound stays missing instead of becoming a limit of 0. Narrowing matters at the edge: a
// typed 0.1 becomes a float slightly above the double 0.1, so an upper bound left in double would
// refuse it.
std::optional<float> toFloat(std::optional<double> v) {
    if (!v) return std::nullopt;
    return static_cast<float>(*v);
}

}  // namespace

namespace {

void refuse(QLineEdit* edit, const QString& field, const QString& text) {
    trov::showErrorBox(edit->window()->windowTitle().toStdString(), (field + ": " + text).toStdString());
    edit->setFocus();
    // With the whole text selected, the next typed character replaces the refused entry.
    edit->selectAll();
}

}  // namespace

std::optional<float> readFloatBox(QLineEdit* edit, const QString& field, std::optional<double> low,
                                  std::optional<double> high) {
    // The bounds are compared in single precision, as the fields hold them.
    QString refusal;
    const auto v = checkedNumber<float>(edit->text(), [](TextScanner& in) { return in.readFloat(); }, toFloat(low),
                                        toFloat(high), "a number", refusal);
    if (!v) refuse(edit, field, refusal);
    return v;
}

std::optional<float> floatOfBoxText(const QString& text) {
    return wholeNumber<float>(text, [](TextScanner& in) { return in.readFloat(); });
}

std::optional<int> readIntBox(QLineEdit* edit, const QString& field, std::optional<int> low,
                              std::optional<int> high) {
    QString refusal;
    const auto v = checkedNumber<int>(edit->text(), [](TextScanner& in) { return in.readInt(); }, low, high,
                                      "an integer", refusal);
    if (!v) refuse(edit, field, refusal);
    return v;
}
