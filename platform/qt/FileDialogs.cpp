/*
 * Builds the open, save and folder choosers on Qt's own dialog and returns what the user picked,
 * or nothing on cancel. The file choosers share runDialog, which translates the Windows filter,
 * places the dialog at its starting path and runs it; the folder chooser sets up its own dialog.
 * Both have fitDetailColumns widen the places list and the detail columns before the dialog opens.
 */
#include "platform/qt/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace trov::qt {

namespace {

// Qt's form of a pattern list: blank-separated, and "all files" without the dot a Windows "*.*" has.
QString qtPatterns(QString patterns) {
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
    return patterns;
}

}  // namespace

QStringList qtFiltersFromWindows(const QString& filter) {
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Labels and patterns alternate, so the loop steps by pairs and ignores a label left without a
    // partner. The closing "||" yields an empty label, which ends the list: "Slopes|*.slp||"
    // splits into "Slopes", "*.slp" and two empty parts.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& label = parts[i];
        if (label.isEmpty()) break;
        // A label that ends in its patterns is shown once; Qt reads the patterns from that last bracket.
        const qsizetype open = label.lastIndexOf(QLatin1Char('('));
        // Only the text between the brackets is rewritten, and the separate pattern part is not
        // used. For "All Files (*.*)" the bracket is at 10 and the size is 15, so 3 characters,
        // "*.*", are taken and become "*".
        if (open >= 0 && label.endsWith(QLatin1Char(')')))
            out << label.left(open + 1) + qtPatterns(label.mid(open + 1, label.size() - open - 2)) + QLatin1Char(')');
        else
            out << QStringLiteral("%1 (%2)").arg(label, qtPatterns(parts[i + 1]));
    }
    return out;
}

// Qt gives the detail view's columns fixed widths that cut long names, sizes,
// types and dates: they follow what is shown, each time a folder's entries are
// read, and the dialog grows to hold them while the screen has room.
void fitDetailColumns(QFileDialog& dialog) {
    // The widgets are found by the object names Qt gives them inside its dialog. If the tree or
    // the model is not there, the dialog is left as it is.
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!tree || !model) return;
    // The places at the left show their names whole.
    auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (places && places->model() && splitter && splitter->count() == 2) {
        int widest = 0;
        for (int row = 0; row < places->model()->rowCount(); ++row)
            widest = std::max(widest, places->fontMetrics().horizontalAdvance(
                                          places->model()->index(row, 0).data().toString()));
        // With a widest name of 120, icons of 16 and a frame of 1 this gives 120 + 16 + 2 + 40 =
        // 178. Splitter sizes of 100 and 500 then become 178 and 422, so the total stays the same.
        const int wanted = widest + places->iconSize().width() + 2 * places->frameWidth() + 40;
        QList<int> sizes = splitter->sizes();
        if (sizes.size() == 2 && sizes[0] < wanted) {
            const int total = sizes[0] + sizes[1];
            sizes = {wanted, std::max(0, total - wanted)};
            splitter->setSizes(sizes);
        }
    }
    // The tree is the connection's context, so the connection ends with the tree and the lambda
    // does not outlive it.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, tree, [tree, &dialog] {
        int wanted = 0;
        for (int column = 0; column < tree->header()->count(); ++column) {
            if (tree->isColumnHidden(column)) continue;
            tree->resizeColumnToContents(column);
            wanted += tree->columnWidth(column);
        }
        const int missing = wanted - tree->viewport()->width();
        if (missing <= 0 || !dialog.isVisible()) return;
        const QScreen* screen = dialog.screen();
        // The growth is capped by the free screen width: if 120 are missing and 80 are free, the
        // dialog grows by 80. Without a screen it does not grow.
        const int room = screen ? screen->availableGeometry().width() - dialog.frameGeometry().width() : 0;
        if (room > 0) dialog.resize(dialog.width() + std::min(missing, room), dialog.height());
    });
}

namespace {

// What the user chose, nothing when the dialog was cancelled.
QStringList runDialog(const FileDialogOptions& o, QFileDialog::AcceptMode mode, QFileDialog::FileMode fileMode) {
    QFileDialog dialog(o.parent, o.title);
    dialog.setObjectName(QStringLiteral("fileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(fileMode);
    // This must follow the switch away from the native dialog, since it looks for child widgets of
    // Qt's own one.
    fitDetailColumns(dialog);
    if (!o.filter.isEmpty()) dialog.setNameFilters(qtFiltersFromWindows(o.filter));
    if (!o.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(o.defaultSuffix);
    if (!o.initialPath.isEmpty()) {
        const QFileInfo initial(o.initialPath);
        if (initial.isDir()) {
            dialog.setDirectory(initial.absoluteFilePath());
        } else {
            dialog.setDirectory(initial.absolutePath());
            // A name with a wildcard, such as "*.txt", only supplies the folder; it is not put in
            // as the chosen file.
            if (!initial.fileName().contains(QLatin1Char('*'))) dialog.selectFile(initial.fileName());
        }
    }
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

std::optional<QString> firstChosen(const QStringList& files) {
    if (files.isEmpty()) return std::nullopt;
    return files.first();
}

}  // namespace

std::optional<QString> chooseOpenFile(const FileDialogOptions& options) {
    return firstChosen(runDialog(options, QFileDialog::AcceptOpen, QFileDialog::ExistingFile));
}

QStringList chooseOpenFiles(const FileDialogOptions& options) {
    return runDialog(options, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
}

std::optional<QString> chooseSaveFile(const FileDialogOptions& options) {
    return firstChosen(runDialog(options, QFileDialog::AcceptSave, QFileDialog::AnyFile));
}

std::optional<QString> chooseFolder(const QString& title, QWidget* parent) {
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("fileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    fitDetailColumns(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return firstChosen(dialog.selectedFiles());
}

}  // namespace trov::qt
