// The choosers answered as a user would: the Qt dialog found by its object
// name, names typed into its name field, accepted or cancelled.

#include "platform/qt/FileDialogs.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QThread>
#include <QTreeView>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "support/TestSupport.h"
#include "tests/platform/qt/FileDialogColumns.h"
#include "tests/platform/qt/QtTestSupport.h"

using namespace trov::qt;
using qt_testing::ModalDriver;
using testing_support::TempDir;
using testing_support::writeText;

namespace {

// Types the names into the next chooser and accepts it (or cancels it).
ModalDriver::Handler answer(const QString& typed, bool accept = true) {
    // Captures by value, because the handler runs after answer() has returned, once the chooser is
    // up. The name is typed even when cancelling, so an empty result then comes from the cancel
    // and not from an empty field.
    return [typed, accept](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->objectName(), QStringLiteral("fileDialog"));
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
        accept ? ModalDriver::accept(dialog) : ModalDriver::reject(dialog);
    };
}

// Strips the folders, so that expected lists need not contain the temporary directory's path.
QStringList names(const QStringList& paths) {
    QStringList out;
    for (const QString& p : paths) out << QFileInfo(p).fileName();
    return out;
}

}  // namespace

TEST(FileDialogs, OpenFilesGivesEveryChosenFileOrNothingOnCancel) {
    qt_testing::application();
    TempDir dir;
    for (const char* name : {"a.prj", "b.prj", "notes.txt"}) writeText(dir / name, "x\n");
    FileDialogOptions options;
    options.title = QStringLiteral("Select TROV Projects:");
    // Labels and patterns alternate between single bars, and a double bar ends the list.
    options.filter = QStringLiteral("TROV Project Files(*.prj)|*.prj|All Files (*.*)|*.*||");
    options.initialPath = QString::fromStdString(dir.path().string());

    ModalDriver driver;
    // Several names go into the one field, each in quotes. The answer is queued first because the
    // chooser blocks until it is closed.
    driver.then(answer(QStringLiteral("\"a.prj\" \"b.prj\"")));
    EXPECT_EQ(names(chooseOpenFiles(options)), (QStringList{"a.prj", "b.prj"}));

    // The first filter shows only *.prj, yet a name typed in full is still accepted.
    driver.then(answer(QStringLiteral("notes.txt")));
    const QStringList one = chooseOpenFiles(options);
    ASSERT_EQ(one.size(), 1);
    // Only a bare name was typed, so the folder in the result must come from initialPath.
    EXPECT_EQ(QFileInfo(one.front()).absolutePath(), QFileInfo(options.initialPath).absoluteFilePath());

    driver.then(answer(QStringLiteral("\"a.prj\""), false));
    EXPECT_TRUE(chooseOpenFiles(options).isEmpty());
    EXPECT_EQ(driver.unexpected(), 0);
}

TEST(FileDialogs, SingleChooserGivesOneFileOrNothing) {
    qt_testing::application();
    TempDir dir;
    writeText(dir / "a.slp", "x\n");
    FileDialogOptions options;
    options.filter = QStringLiteral("Slopes|*.slp||");
    // The path names a file, not a folder, so the chooser starts with it selected: accepting
    // without typing anything returns a.slp.
    options.initialPath = QString::fromStdString((dir / "a.slp").string());

    ModalDriver driver;
    driver.then(ModalDriver::accept);
    // value_or turns a missing result into an empty string, which fails the comparison instead of
    // reading an empty optional.
    EXPECT_EQ(chooseOpenFile(options).value_or(QString()), QString::fromStdString((dir / "a.slp").string()));
    driver.then(ModalDriver::reject);
    EXPECT_FALSE(chooseOpenFile(options));
    EXPECT_EQ(driver.unexpected(), 0);
}

// A long file name is shown whole in the detail view: the name column is at least
// as wide as the name's text and icon.
TEST(FileDialogs, TheNameColumnHoldsTheLongestName) {
    qt_testing::application();
    TempDir dir;
    const QString longName = QStringLiteral("Fernhall Ridge silt loam on the lower slope, 2015 survey revision.sol");
    writeText(dir.path() / longName.toStdString(), "x\n");
    // The checks run inside the handler, while the chooser is open. longName is taken by reference
    // and outlives the call that runs it.
    const auto checkColumn = [&longName](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog);
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_TRUE(tree);
        // Column widths mean something only in the detail view, so the mode is set before anything
        // is measured.
        dialog->setViewMode(QFileDialog::Detail);
        // The folder is read on a thread of the model's: wait until its entries are shown.
        for (int i = 0; i < 200 && tree->model()->rowCount(tree->rootIndex()) == 0; ++i) {
            // Each round handles events for up to 20 ms and sleeps 5 ms, so 200 rounds wait about
            // five seconds at most. If no row has come by then, the assertion below fails.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        // One more pass for events queued as the rows arrived, before the width is read.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_GT(tree->model()->rowCount(tree->rootIndex()), 0);
        // Measured in the tree's own font, so the expected width follows the platform's fonts.
        const int text = tree->fontMetrics().horizontalAdvance(longName);
        EXPECT_GE(tree->columnWidth(0), text + tree->iconSize().width()) << tree->columnWidth(0) << " for " << text;
        ModalDriver::reject(dialog);
    };
    FileDialogOptions options;
    options.title = QStringLiteral("Select a soil file:");
    options.filter = QStringLiteral("Soil Files (*.sol)|*.sol||");
    options.initialPath = QString::fromStdString(dir.path().string());
    ModalDriver driver;
    driver.then(checkColumn);
    EXPECT_FALSE(chooseOpenFile(options));
    // The column checks live in the handler, so without this the test would pass even if no
    // chooser had opened.
    EXPECT_EQ(driver.handled(), 1);
}

// The size, type and date columns hold their texts and stay inside the view.
TEST(FileDialogs, TheDetailColumnsAreWholeAndInSight) {
    qt_testing::application();
    TempDir dir;
    // Three files, which must match the count of 3 passed below: the helper waits for that many
    // rows and then requires exactly that many. No filter is set, so all three extensions are
    // listed.
    for (const char* name : {"fernhall_ridge_in.cli", "Uniform10.SLP", "Fernhall Ridge silt loam, lower slope 2015.sol"})
        writeText(dir / name, std::string(12345, 'x'));
    const auto checkColumns = [](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog);
        // Saves a picture of the dialog only if the variable is set; otherwise the test writes
        // nothing outside its temporary directory.
        if (const char* png = std::getenv("HILLSLOPE_PNG_DIR"))
            dialog->grab().save(QString::fromLocal8Bit(png) + "/file-dialog.png");
        // A failed assertion in the helper returns only from the helper, so the reject after it
        // still closes the dialog and the chooser can return.
        qt_testing::expectDetailColumnsWhole(*dialog, 3);
        ModalDriver::reject(dialog);
    };
    FileDialogOptions options;
    options.title = QStringLiteral("Select a file:");
    options.initialPath = QString::fromStdString(dir.path().string());
    ModalDriver driver;
    driver.then(checkColumns);
    EXPECT_FALSE(chooseOpenFile(options));
    EXPECT_EQ(driver.handled(), 1);
}
