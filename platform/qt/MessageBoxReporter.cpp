#include "platform/qt/MessageBoxReporter.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include <utility>

namespace trov::qt {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

DataFileChooser& installedChooser() {
    static DataFileChooser chooser;
    return chooser;
}

// Room in a title bar besides the caption: the window manager's buttons and margins.
constexpr int kTitleBarExtra = 140;

// A box wide enough for its caption as well as its text.
int execBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
            QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, caption, text, buttons);
    const int wanted = box.fontMetrics().horizontalAdvance(caption) + kTitleBarExtra;
    // The box sizes itself to its text; a spanning spacer is the hold its layout honours.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    return box.exec();
}

int showBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text,
            QMessageBox::StandardButtons buttons) {
    return execBox(icon, q(caption), q(text), buttons);
}

}  // namespace

int MessageBoxReporter::errorBox(const std::string& caption, const std::string& text) {
    // A box the program captions "Warning" ("Warning in management" and the like) warns
    // (a read-only file, a choice refused, operations not simulated) and stops nothing.
    const auto icon = caption.starts_with("Warning") ? QMessageBox::Warning : QMessageBox::Critical;
    return showBox(icon, caption, text, QMessageBox::Ok);
}

void MessageBoxReporter::infoBox(const std::string& caption, const std::string& text) {
    showBox(QMessageBox::Information, caption, text, QMessageBox::Ok);
}

bool MessageBoxReporter::askYesNo(const std::string& caption, const std::string& text) {
    return showBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> MessageBoxReporter::chooseDataFile(const DataFileRequest& request) {
    return chooseWithInstalledChooser(request);
}

DataFileChooser setDataFileChooser(DataFileChooser chooser) {
    std::swap(installedChooser(), chooser);
    return chooser;
}

std::optional<std::string> chooseWithInstalledChooser(const DataFileRequest& request) {
    if (const DataFileChooser& chooser = installedChooser()) return chooser(request);
    return std::nullopt;
}

Answer askYesNoCancel(const QString& caption, const QString& text) {
    switch (execBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
    }
}

}  // namespace trov::qt
