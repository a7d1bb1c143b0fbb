#include "platform/qt/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace trov::qt {

QStringList qtFiltersFromWindows(const QString& filter) {
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return out;
}

namespace {

std::optional<QString> runDialog(const FileDialogOptions& o, QFileDialog::AcceptMode mode,
                                 QFileDialog::FileMode fileMode) {
    QFileDialog dialog(o.parent, o.title);
    dialog.setObjectName(QStringLiteral("fileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(fileMode);
    if (!o.filter.isEmpty()) dialog.setNameFilters(qtFiltersFromWindows(o.filter));
    if (!o.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(o.defaultSuffix);
    if (!o.initialPath.isEmpty()) {
        const QFileInfo initial(o.initialPath);
        if (initial.isDir()) {
            dialog.setDirectory(initial.absoluteFilePath());
        } else {
            dialog.setDirectory(initial.absolutePath());
            if (!initial.fileName().contains(QLatin1Char('*'))) dialog.selectFile(initial.fileName());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace

std::optional<QString> chooseOpenFile(const FileDialogOptions& options) {
    return runDialog(options, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

std::optional<QString> chooseSaveFile(const FileDialogOptions& options) {
    return runDialog(options, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

std::optional<QString> chooseFolder(const QString& title, QWidget* parent) {
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("fileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace trov::qt
