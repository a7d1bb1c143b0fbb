#pragma once
// File and folder choosers. The filters are written as the Windows ones were
// ("TROV Project Files(*.prj)|*.prj||") and turned into Qt's form here. The
// dialogs are Qt's own, so they behave the same everywhere and tests can drive
// them (object name "fileDialog").

#include <QString>
#include <QStringList>
#include <optional>

class QFileDialog;
class QWidget;

namespace trov::qt {

struct FileDialogOptions {
    QString title;
    QString filter;         // Windows form: "Name(*.a;*.b)|*.a;*.b|...||"
    QString defaultSuffix;  // without the dot
    QString initialPath;    // a folder, or a file name with its folder
    QWidget* parent = nullptr;
};

// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||" -> {"Text Files (*.txt)", "All Files (*)"}; a label
// without its patterns gets them added: "Slopes|*.slp||" -> {"Slopes (*.slp)"}.
QStringList qtFiltersFromWindows(const QString& filter);

std::optional<QString> chooseOpenFile(const FileDialogOptions& options);
// Several existing files at once; empty when the user cancels.
QStringList chooseOpenFiles(const FileDialogOptions& options);
std::optional<QString> chooseSaveFile(const FileDialogOptions& options);
std::optional<QString> chooseFolder(const QString& title, QWidget* parent = nullptr);

// For a dialog of our own made on Qt's: the detail columns and the places show their texts whole.
void fitDetailColumns(QFileDialog& dialog);

}  // namespace trov::qt
