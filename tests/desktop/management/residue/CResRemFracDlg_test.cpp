/*
 * Drives the residue percent dialog through its own handlers and checks where its numbers land:
 * the edit fields and the caller get percentages, the residue database keeps fractions. The
 * fixture opens a dialog on a named record and offers the kind 7 names as choices. Answers to
 * yes/no questions are set in rec_ before the handler that may ask is called, and rec_ then shows
 * which messages came up.
 */
#include "desktop/management/residue/CResRemFracDlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "desktop/management/residue/ImplementBoxes.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/ResidueDB.h"
#include "tests/desktop/management/ManagementTestSession.h"
#include "tests/desktop/management/RecordEditorTesting.h"

namespace {

using namespace management_testing;

class ResRemFracDlgTest : public SessionTest {
protected:
    ResidueDB* residues() { return gDatabaseManager->getResidueDB(); }
    // Gives nullptr when the record found is not a ResidueRecord, so a lookup that may fail needs
    // an assert before use.
    ResidueRecord* residue(const std::string& name) {
        return dynamic_cast<ResidueRecord*>(residues()->findRecord(name));
    }
    std::vector<std::string> percentNames() {
        return namesWhere<ResidueRecord>(residues(), [](const ResidueRecord& r) { return r.getKind() == 7; });
    }
    std::unique_ptr<CResRemFracDlg> open(const std::string& name) {
        return std::make_unique<CResRemFracDlg>(name, percentNames(), namesOf(gDatabaseManager->getOperationsDB()),
                                                nullptr);
    }
};

TEST_F(ResRemFracDlgTest, PercentagesShowStoreAndGoBackToTheCaller) {
    const std::string shipped = percentNames().back();
    ResidueRecord* source = residue(shipped);
    auto dlg = open(shipped);
    // The record's accessors are named crosswise ("standing" reads the flat fraction).
    EXPECT_FLOAT_EQ(dlg->flatEdit()->text().toFloat(), source->getStandingRemovedFraction() * 100);
    EXPECT_FLOAT_EQ(dlg->standingEdit()->text().toFloat(), source->getFlatRemovedFraction() * 100);
    EXPECT_EQ(dlg->implement()->disturbs(), source->getSourceKind() != 0);
    grab(*dlg, "CResRemFracDlg");
    // Saving under the new name comes before the edits, so 40 and 15 are stored in "Mine".
    saveAsNamed([&] { dlg->OnSaveAs(); }, "Mine");
    dlg->flatEdit()->setText("40");
    dlg->standingEdit()->setText("15");
    rec_.answerYesNo(true);
    dlg->OnSave();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->flatPercent(), 40.0f);
    EXPECT_EQ(dlg->standingPercent(), 15.0f);
    // The record is looked up afresh after the reload, so the fractions come from storage: 40
    // typed as flat returns as 0.40.
    reload();
    ResidueRecord* saved = residue("Mine");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->getKind(), 7);
    EXPECT_NEAR(saved->getStandingRemovedFraction(), 0.40f, 1e-6);
    EXPECT_NEAR(saved->getFlatRemovedFraction(), 0.15f, 1e-6);
}

TEST_F(ResRemFracDlgTest, AShippedRecordIsLeftOnlyThroughTheDiscardQuestion) {
    // Picking the last name counts as a change only if there are at least two kind 7 records.
    const auto names = percentNames();
    const float flat = residue(names.front())->getStandingRemovedFraction();
    auto dlg = open(names.front());
    dlg->flatEdit()->setText("77");
    // A change below the tolerance is no change.
    dlg->standingEdit()->setText(QString::number(dlg->standingEdit()->text().toDouble() + 1e-7));
    chooseName(*dlg->header(), names.back());
    // Answering No undoes the choice: the record and the header both stay on the first name.
    rec_.answerYesNo(false);
    dlg->OnCloseupName();
    ASSERT_EQ(rec_.entries().size(), 1u);
    EXPECT_EQ(rec_.entries()[0].caption, kReadOnlyCaption);
    EXPECT_EQ(dlg->recordName(), names.front());
    EXPECT_EQ(dlg->header()->currentName(), names.front());
    // Yes drops the edit for the stored record only. The caller still receives 77, while the
    // database fraction equals the one read before opening.
    rec_.answerYesNo(true);
    dlg->OnSave();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->flatPercent(), 77.0f);
    EXPECT_EQ(residue(names.front())->getStandingRemovedFraction(), flat);

    rec_.clear();
    auto again = open(names.front());
    again->standingEdit()->setText(QString::number(again->standingEdit()->text().toDouble() + 1e-7));
    again->OnSave();
    EXPECT_TRUE(rec_.empty());
    EXPECT_EQ(again->result(), QDialog::Accepted);
}

TEST_F(ResRemFracDlgTest, SaveAsRefusesANameOfAnyResidueKindAndBadNumbersKeepTheDialogOpen) {
    auto dlg = open(percentNames().front());
    // A kind 1 name is not among the dialog's kind 7 choices, so the name check must reach beyond
    // that list.
    const std::string other = namesWhere<ResidueRecord>(residues(), [](const ResidueRecord& r) {
                                  return r.getKind() == 1;
                              }).front();
    saveAsNamed([&] { dlg->OnSaveAs(); }, other);
    EXPECT_TRUE(rec_.hasError("Did not save information", "A residue scenario with this name already exists"));
    dlg->flatEdit()->setText("lots");
    dlg->OnSave();
    EXPECT_TRUE(rec_.hasError("Residue Removal By Percent", "Please enter a number."));
    EXPECT_NE(dlg->result(), QDialog::Accepted);
}

}  // namespace
