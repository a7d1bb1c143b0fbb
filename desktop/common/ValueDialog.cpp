#include "desktop/common/ValueDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "engine/config/text/TextScanner.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace {

// The whole text must be the number, blanks around it aside.
template <class T, class Read>
std::optional<T> wholeNumber(const QString& text, Read read) {
    const std::string s = text.toStdString();
    TextScanner in(s);
    const std::optional<T> v = read(in);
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
    if (v && (!low || *v >= *low) && (!high || *v <= *high)) return v;
    if (v && low && high)
        refusal = QString("Please enter %1 between %2 and %3.").arg(kind, formatBound(*low), formatBound(*high));
    else
        refusal = QString("Please enter %1.").arg(kind);
    return std::nullopt;
}

std::optional<float> toFloat(std::optional<double> v) {
    if (!v) return std::nullopt;
    return static_cast<float>(*v);
}

}  // namespace

ValueDialog::ValueDialog(const QString& title, QWidget* parent)
    : QDialog(parent),
      content_(new QVBoxLayout),
      form_(new QFormLayout),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    content_->addLayout(form_);
    layout->addLayout(content_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString ValueDialog::formatFloat(double value) { return QString::fromStdString(trov::strprintf("%.6g", value)); }

void ValueDialog::showEvent(QShowEvent* event) {
    if (!initialised_) {
        initialised_ = true;
        initDialog();
    }
    QDialog::showEvent(event);
}

QLineEdit* ValueDialog::addLineEdit(const QString& label) {
    auto* edit = new QLineEdit(this);
    form_->addRow(label, edit);
    return edit;
}

void ValueDialog::refuse(QLineEdit* edit, const QString& field, const QString& text) {
    trov::showErrorBox(windowTitle().toStdString(), (field + ": " + text).toStdString());
    edit->setFocus();
    edit->selectAll();
}


std::optional<float> ValueDialog::readFloat(QLineEdit* edit, const QString& field, std::optional<double> low,
                                            std::optional<double> high) {
    // The bounds are compared in single precision, as the fields hold them.
    QString refusal;
    const auto v = checkedNumber<float>(edit->text(), [](TextScanner& in) { return in.readFloat(); }, toFloat(low),
                                        toFloat(high), "a number", refusal);
    if (!v) refuse(edit, field, refusal);
    return v;
}

std::optional<int> ValueDialog::readInt(QLineEdit* edit, const QString& field, std::optional<int> low,
                                        std::optional<int> high) {
    QString refusal;
    const auto v = checkedNumber<int>(edit->text(), [](TextScanner& in) { return in.readInt(); }, low, high,
                                      "an integer", refusal);
    if (!v) refuse(edit, field, refusal);
    return v;
}
