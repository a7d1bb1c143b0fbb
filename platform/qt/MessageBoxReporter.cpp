#include "platform/qt/MessageBoxReporter.h"

#include <QFileInfo>
#include <QMessageBox>

#include "platform/qt/FileDialogs.h"

namespace trov::qt {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

int showBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text,
            QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, q(caption), q(text), buttons);
    return box.exec();
}

}  // namespace

int MessageBoxReporter::errorBox(const std::string& caption, const std::string& text) {
    return showBox(QMessageBox::Critical, caption, text, QMessageBox::Ok);
}

void MessageBoxReporter::infoBox(const std::string& caption, const std::string& text) {
    showBox(QMessageBox::Information, caption, text, QMessageBox::Ok);
}

bool MessageBoxReporter::askYesNo(const std::string& caption, const std::string& text) {
    return showBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> MessageBoxReporter::chooseFile(const std::string& caption,
                                                          const std::string& missingPath) {
    const QFileInfo missing(q(missingPath));
    FileDialogOptions options;
    options.title = q(caption);
    options.initialPath = missing.absoluteFilePath();
    options.filter = QStringLiteral("%1 (*.%2)").arg(missing.suffix().toUpper(), missing.suffix());
    if (auto chosen = chooseOpenFile(options)) return chosen->toStdString();
    return std::nullopt;
}

Answer askYesNoCancel(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
    }
}

}  // namespace trov::qt
