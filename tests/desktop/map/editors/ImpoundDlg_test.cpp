// The impoundment record editor on a copy of the sample installation: the
// refusal of shipped records, Save As, Save, units, record switch and the
// picture window beside the editor.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <filesystem>
#include <memory>
#include <regex>

#include <QPointer>

#include "desktop/common/CSaveImpoundDB.h"
#include "desktop/map/editors/CImpoundDlg.h"
#include "desktop/map/editors/CImpoundDlgPicture.h"
#include "desktop/map/editors/ImpoundRecordForm.h"
#include "engine/config/records/ImpoundDB.h"
#include "engine/config/session/Directories.h"
#include "platform/qt/GridCtrl.h"
#include "tests/desktop/map/ImpoundDlgSession.h"
#include "tests/platform/qt/QtTestSupport.h"

namespace {

namespace fs = std::filesystem;
using map_testing::ImpoundSessionTest;

// These names must match records of the sample installation, because the tests find their records
// by name.
constexpr const char* kFarmPond = "Farm pond, circular riser and barrel";
constexpr const char* kBoxRiser = "Sediment basin, box riser and circular barrel";
constexpr const char* kTable = "Outlet with a stage-discharge table";
constexpr const char* kCulvert = "Road embankment culvert";

// The tests drive the real dialog through its widgets and handlers, then compare the grids with
// the record in the database. The message recorder rec_ supplies the answers to yes/no questions
// and keeps what was reported. The dialog is held by a unique_ptr so that a test can destroy it at
// a chosen moment.
class ImpoundDlgTest : public ImpoundSessionTest {
protected:
    ImpoundDB* db() const { return gDatabaseManager->getImpoundDB(); }
    // Gives null when no record has the name or when it is of another type, which the tests use to
    // see whether a copy exists.
    ImpoundRecord* record(const std::string& name) const { return dynamic_cast<ImpoundRecord*>(db()->findRecord(name)); }
    std::unique_ptr<CImpoundDlg> open(const std::string& name, bool metric = true) {
        return std::make_unique<CImpoundDlg>(name, namesOf(db()), metric);
    }
    static std::string cell(trov::qt::GridCtrl* grid, int row, int column) {
        return grid->getItemText(row, column).toStdString();
    }
    // Types into a grid cell as the user does (the grid reports the edit).
    static void type(trov::qt::GridCtrl* grid, int row, int column, const QString& text) {
        // The text goes in before the signal, so a handler that reads the cell finds the new
        // value.
        grid->setItemText(row, column, text);
        emit grid->cellEdited(row, column);
    }
    // Save As answered with the name.
    static void saveAs(CImpoundDlg& dlg, const std::string& name) {
        // The answer is queued before OnSaveAs is called, because a modal dialog holds that call
        // until it is closed.
        qt_testing::ModalDriver driver;
        driver.then([name](QWidget* w) {
            auto* d = qobject_cast<CSaveImpoundDB*>(w);
            ASSERT_NE(d, nullptr);
            d->nameEdit()->setText(QString::fromStdString(name));
            d->accept();
        });
        dlg.OnSaveAs();
        // An idle driver shows that the queued step was used, in other words that the name dialog
        // really came up.
        EXPECT_TRUE(driver.idle());
    }
    size_t userFiles() const {
        const fs::path dir = gDirectories.getUserDbDir();
        // A folder that does not exist counts as empty, since a directory_iterator on it would
        // throw.
        if (!fs::is_directory(dir)) return 0;
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
};

}  // namespace

TEST_F(ImpoundDlgTest, ARecordShowsItsStructuresFormsAndGrids) {
    auto dlg = open(kBoxRiser);
    EXPECT_TRUE(dlg->structureBox(0)->isChecked());
    EXPECT_EQ(dlg->formList(0)->currentIndex(), 1);
    // The Edit button follows its check box: structure 0 is ticked and can be edited, structure 1
    // cannot.
    EXPECT_TRUE(dlg->editButton(0)->isEnabled());
    EXPECT_FALSE(dlg->editButton(1)->isEnabled());
    EXPECT_EQ(dlg->shownKind(), 1);
    EXPECT_EQ(cell(dlg->structureGrid(), 0, 1), "Drop spillway with rectangular box riser and circular barrel");
    const int params = static_cast<int>(db()->structureGroup(1).size());
    // Row 0 is the heading, so parameter n is found in row n + 1. The same offset holds in the
    // checks of the other grids.
    EXPECT_EQ(dlg->structureGrid()->rowCount(), params + 1);
    EXPECT_EQ(cell(dlg->structureGrid(), 1, 2), record(kBoxRiser)->getParameterText(1, 0, false, 0));
    EXPECT_EQ(dlg->miscGrid()->rowCount(), 7);
    EXPECT_EQ(cell(dlg->miscGrid(), 6, 2), "small");
    EXPECT_EQ(cell(dlg->stageGrid(), 0, 1), "Stage\n(m)");
    EXPECT_EQ(dlg->pictureFile(), "drop_spillway.jpg");

    // The stage-discharge table: 25 points, point 0 a stage only.
    dlg->switchRecord(kTable);
    EXPECT_EQ(dlg->shownKind(), 6);
    // The 25 points and the heading make 26 rows. Row 1 is point 0, which has a stage but an empty
    // discharge, and row 2 is the first point with both.
    EXPECT_EQ(dlg->structureGrid()->rowCount(), 26);
    EXPECT_EQ(dlg->structureGrid()->columnCount(), 3);
    EXPECT_FALSE(cell(dlg->structureGrid(), 1, 1).empty());
    EXPECT_TRUE(cell(dlg->structureGrid(), 1, 2).empty());
    EXPECT_FALSE(cell(dlg->structureGrid(), 2, 2).empty());
    EXPECT_EQ(dlg->pictureFile(), "em_spillway.jpg");
    desktop_testing::grabToDir(*dlg, "impound_dlg_table");
    dlg->resize(1300, 800);
    desktop_testing::grabToDir(*dlg, "impound_dlg_large");
    // The smallest it can be made still shows the miscellaneous names whole.
    dlg->resize(400, 350);
    dlg->show();
    // The layout is brought up to date before the column widths are measured. The size checks are
    // lower bounds because the dialog may refuse to shrink as far as it was asked.
    QCoreApplication::processEvents();
    EXPECT_GE(dlg->width(), 400);
    EXPECT_GE(dlg->height(), 350);
    trov::qt::GridCtrl* misc = dlg->miscGrid();
    const QFontMetrics metrics(misc->font());
    for (int r = 1; r < misc->rowCount(); ++r)
        EXPECT_LT(metrics.horizontalAdvance(misc->getItemText(r, 1)), misc->columnWidth(1)) << cell(misc, r, 1);
    desktop_testing::grabToDir(*dlg, "impound_dlg_small");
}

TEST_F(ImpoundDlgTest, SaveOnAShippedRecordIsRefusedAndStoresNothing) {
    auto dlg = open(kFarmPond);
    const std::string before = record(kFarmPond)->getParameterText(9, 0, false, 0);
    type(dlg->miscGrid(), 1, 2, "9.5");
    dlg->commentEdit(2)->setText("changed");
    // Both answers are tried, because the refusal must not depend on what the user replies.
    for (bool answer : {true, false}) {
        rec_.clear();
        rec_.answerYesNo(answer);
        dlg->OnSave();
        ASSERT_FALSE(rec_.entries().empty());
        EXPECT_EQ(rec_.entries().front().caption, "Record is READ-ONLY from TROV distribution, can't modify");
        EXPECT_NE(dlg->result(), QDialog::Accepted);
    }
    EXPECT_EQ(record(kFarmPond)->getParameterText(9, 0, false, 0), before);
    // No file in the user folder shows that the refusal came before anything was written to disk.
    EXPECT_EQ(userFiles(), 0u);
}

TEST_F(ImpoundDlgTest, SaveAsMakesAKeyedCopyThatSaveThenUpdates) {
    auto dlg = open(kFarmPond);
    const std::string emergency = record(kFarmPond)->getParameterText(5, 0, false, 0);
    // Row 1, column 2 of this grid is parameter 0 of kind 9. The record gives its numbers with
    // four decimals, so 7.25 comes back as "7.2500".
    type(dlg->miscGrid(), 1, 2, "7.25");
    saveAs(*dlg, "My pond");
    ImpoundRecord* mine = record("My pond");
    ASSERT_NE(mine, nullptr);
    EXPECT_FALSE(mine->isLocked());
    // The stem is the first three characters, "My " with its blank turned into an underscore. The
    // separator follows, hence two underscores before the digits.
    EXPECT_TRUE(std::regex_match(mine->getKey(), std::regex("My__[0-9]{4}"))) << mine->getKey();
    EXPECT_EQ(mine->getParameterText(9, 0, false, 0), "7.2500");
    // The emergency spillway was not shown: its values come from the copied record.
    EXPECT_EQ(mine->getParameterText(5, 0, false, 0), emergency);
    EXPECT_EQ(dlg->recordName(), "My pond");
    EXPECT_EQ(dlg->nameBox()->currentText(), "My pond");

    // The same name again is refused.
    rec_.clear();
    saveAs(*dlg, "My pond");
    EXPECT_TRUE(rec_.hasError("Did not save information", "An impoundment with this name already exists"));

    // Save answered No stores nothing, comments included; Yes stores and closes.
    type(dlg->structureGrid(), 1, 2, "0.75");
    dlg->commentEdit(0)->setText("kept out");
    rec_.answerYesNo(false);
    dlg->OnSave();
    // Accepted means here only that the editor has closed. The answer No closes it too, so the
    // record itself has to be checked to see that nothing was stored.
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_NE(mine->getComment(0), "kept out");
    EXPECT_NE(mine->getParameterText(0, 0, false, 0), "0.7500");

    // A fresh editor is needed because the last one has closed. The new dialog is built before the
    // assignment destroys the old one.
    dlg = open("My pond");
    type(dlg->structureGrid(), 1, 2, "0.75");
    dlg->commentEdit(0)->setText("Our own pond");
    rec_.answerYesNo(true);
    dlg->OnSave();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The editor goes before the reload, and the record is looked up again by name afterwards
    // instead of through the earlier pointer.
    dlg.reset();
    reload();
    ASSERT_NE(record("My pond"), nullptr);
    EXPECT_EQ(record("My pond")->getParameterText(0, 0, false, 0), "0.7500");
    EXPECT_EQ(record("My pond")->getComment(0), "Our own pond");
    EXPECT_EQ(record("My pond")->getParameterText(9, 0, false, 0), "7.2500");
}

TEST_F(ImpoundDlgTest, UnitsAndRecordSwitchAskBeforeDroppingEdits) {
    auto dlg = open(kFarmPond);
    // The test edits a copy, because Save on a shipped record is refused.
    saveAs(*dlg, "Switch test");
    const std::string metres = cell(dlg->miscGrid(), 1, 2);

    // Without edits the units change at once.
    dlg->OnEnglishUnits();
    EXPECT_TRUE(dlg->isEnglish());
    EXPECT_TRUE(dlg->unitsBox()->isChecked());
    EXPECT_EQ(cell(dlg->stageGrid(), 0, 1), "Stage\n(ft)");
    EXPECT_EQ(cell(dlg->miscGrid(), 1, 2), record("Switch test")->getParameterText(9, 0, true, 0));
    // Switching there and back must give the very same text, so the conversion may not leave a
    // rounding trace in the value.
    dlg->OnEnglishUnits();
    EXPECT_EQ(cell(dlg->miscGrid(), 1, 2), metres);

    // An edit is asked about: No drops it, Yes stores it.
    type(dlg->miscGrid(), 1, 2, "3.5");
    rec_.clear();
    rec_.answerYesNo(false);
    dlg->OnEnglishUnits();
    // A single entry means that the edit led to one question and to no further message.
    EXPECT_EQ(rec_.entries().size(), 1u);
    EXPECT_EQ(record("Switch test")->getParameterText(9, 0, false, 0), metres);
    // The answer No dropped the edit but still changed the units. This call returns to metres, so
    // that the 3.5 typed next is a metric value and can be compared with "3.5000".
    dlg->OnEnglishUnits();
    type(dlg->miscGrid(), 1, 2, "3.5");
    rec_.answerYesNo(true);
    // Yes must store the edit in the record being left, and only then may the editor show the
    // culvert.
    dlg->switchRecord(kCulvert);
    EXPECT_EQ(record("Switch test")->getParameterText(9, 0, false, 0), "3.5000");
    EXPECT_EQ(dlg->recordName(), kCulvert);
    EXPECT_EQ(dlg->shownKind(), 3);
    EXPECT_EQ(dlg->structureGrid()->rowCount(), 11);
    EXPECT_EQ(dlg->pictureFile(), "culvert.jpg");
}

TEST_F(ImpoundDlgTest, ThePictureWindowFollowsTheEditor) {
    auto dlg = open(kCulvert);
    dlg->show();
    dlg->openPictureWindow();
    CBitmapDlg* window = dlg->pictureWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pictureFile(), "culvert.jpg");
    // A second call must keep the open window and not put another one beside it.
    dlg->openPictureWindow();
    EXPECT_EQ(dlg->pictureWindow(), window);

    // The rock-fill's Edit button changes both pictures; the miscellaneous kind never does.
    dlg->structureBox(3)->click();
    dlg->editButton(3)->click();
    EXPECT_EQ(dlg->pictureFile(), "rock-fill.jpg");
    EXPECT_EQ(window->pictureFile(), "rock-fill.jpg");
    EXPECT_EQ(cell(dlg->structureGrid(), 0, 1), "Rock Fill Check Dam Parameters");

    dlg->move(dlg->pos() + QPoint(40, 30));
    // QRect::topRight is the last pixel inside the frame, so one more pixel to the right puts the
    // window directly beside the editor.
    EXPECT_EQ(window->pos(), dlg->frameGeometry().topRight() + QPoint(1, 0));
    desktop_testing::grabToDir(*dlg, "impound_dlg");
    desktop_testing::grabToDir(*window, "impound_picture");

    window->close();
    EXPECT_EQ(dlg->pictureWindow(), nullptr);
    dlg->openPictureWindow();
    // A QPointer turns null when its object is destroyed, which a plain pointer could not show. It
    // proves that the window goes away with the editor.
    QPointer<CBitmapDlg> again = dlg->pictureWindow();
    dlg.reset();
    EXPECT_TRUE(again.isNull());
}

// The shipped pictures are read first, as the test then changes the folder: culvert.jpg becomes a
// small red picture, rock-fill.jpg is removed and em_spillway.jpg is filled with text. Kind 9 is
// left out of the loop because it has no picture name to dereference.
TEST_F(ImpoundDlgTest, ThePicturesAreTheInstallationsFilesAndABadOneKeepsThePrevious) {
    // Every picture the table names is shipped with the sample and decodes.
    for (int kind : {-1, 3, 4, 5, 7, 8}) EXPECT_FALSE(readStructurePicture(*impound_form::pictureFileForKind(kind)).isNull()) << kind;
    const fs::path folder = gDirectories.getImpoundmentBitmapsDir();
    QImage red(60, 40, QImage::Format_RGB32);
    red.fill(QColor(200, 0, 0));
    ASSERT_TRUE(red.save(QString::fromStdString((folder / "culvert.jpg").string()), "JPEG", 95));
    fs::remove(folder / "rock-fill.jpg");
    testing_support::writeText((folder / "em_spillway.jpg").string(), "not a picture");

    auto dlg = open(kCulvert);
    dlg->show();
    auto* frame = dlg->findChild<ImpoundPictureFrame*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->picture().size(), QSize(60, 40));
    // JPEG does not keep colours exactly. The integer division by 20 accepts a red value from 200
    // to 219 for the 200 that was painted.
    EXPECT_EQ(QColor(frame->picture().pixel(30, 20)).red() / 20, 10);
    // A click on the frame opens the picture window at the file's size.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(frame->mapToGlobal(QPoint(5, 5))),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the press before it returns, so the window can be looked for at once.
    QApplication::sendEvent(frame, &press);
    CBitmapDlg* window = dlg->pictureWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(60, 40));

    // A missing file and one that is no picture leave the picture and the window as they were.
    dlg->structureBox(3)->click();
    dlg->editButton(3)->click();
    EXPECT_EQ(dlg->pictureFile(), "culvert.jpg");
    EXPECT_EQ(window->pictureFile(), "culvert.jpg");
    EXPECT_EQ(frame->picture().size(), QSize(60, 40));
    EXPECT_EQ(window->size(), QSize(60, 40));
    // This record calls for em_spillway.jpg, which no longer decodes. The form must still change
    // to kind 6 while the old picture stays.
    dlg->switchRecord(kTable);
    EXPECT_EQ(dlg->shownKind(), 6);
    EXPECT_EQ(dlg->pictureFile(), "culvert.jpg");
    EXPECT_TRUE(rec_.empty()) << "no message for a picture";
    desktop_testing::grabToDir(*dlg, "impound_dlg_file_picture");
}

TEST_F(ImpoundDlgTest, AFailedSaveKeepsTheEditorOpen) {
    auto dlg = open(kFarmPond);
    saveAs(*dlg, "Unwritable");
    const fs::path users = gDirectories.getUserDbDir();
    // The user folder is moved aside and a plain file takes its path, so that a save into the
    // folder has to fail.
    const fs::path away = users.string() + ".away";
    fs::rename(users, away);
    testing_support::writeText(users, "not a folder");

    type(dlg->miscGrid(), 1, 2, "4.5");
    rec_.clear();
    rec_.answerYesNo(true);
    dlg->OnSave();
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    EXPECT_FALSE(rec_.errors().empty());
    // The database stays marked as changed after the failure, so the edit is still waiting to be
    // saved by the next attempt.
    EXPECT_TRUE(db()->isDirty());

    // The file has to go first, since a folder cannot be renamed onto a file.
    fs::remove(users);
    fs::rename(away, users);
    rec_.answerYesNo(true);
    // The same editor saves again without the value being typed anew, which shows that the failed
    // attempt did not lose it.
    dlg->OnSave();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_FALSE(db()->isDirty());
}
