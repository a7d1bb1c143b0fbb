/*
 * Drives the dialog for residue additions and removals and checks the records it leaves in the
 * residue database. One flag decides between the two and must agree with the record opened:
 * additions are records of kind 1, removals of kind 2. A typical test copies a shipped record with
 * SaveAs, enters an amount, sets the answer in rec_ and calls OnOK, in that order. The amount is
 * shown in the chosen unit but stored as kg/m2 or as a fraction, so expected values are given in
 * stored form, and reload() shows what was really written.
 */
#include "desktop/management/residue/CResAddDlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "desktop/management/residue/ImplementBoxes.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/records/ResidueDB.h"
#include "tests/desktop/management/ManagementTestSession.h"
#include "tests/desktop/management/RecordEditorTesting.h"

namespace {

using namespace management_testing;

class ResAddDlgTest : public SessionTest {
protected:
    ResidueDB* residues() { return gDatabaseManager->getResidueDB(); }
    // Gives null for an unknown name. The pointer belongs to the database, so it is fetched again
    // after every reload().
    ResidueRecord* residue(const std::string& name) {
        return dynamic_cast<ResidueRecord*>(residues()->findRecord(name));
    }
    std::vector<std::string> ofKind(int kind) {
        return namesWhere<ResidueRecord>(residues(), [kind](const ResidueRecord& r) { return r.getKind() == kind; });
    }
    // The names offered are limited to the kind that the flag selects, so the record opened should
    // be of that kind too.
    std::unique_ptr<CResAddDlg> open(const std::string& name, bool addition) {
        return std::make_unique<CResAddDlg>(name, addition, ofKind(addition ? 1 : 2),
                                            namesOf(gDatabaseManager->getOperationsDB()),
                                            namesOf(gDatabaseManager->getCropDB()), nullptr);
    }
    // OnSaveAs is handed over as a function because its name dialog is modal: the helper has to
    // prepare the answer before the call is made.
    void saveAs(CResAddDlg& dlg, const std::string& name) { saveAsNamed([&] { dlg.OnSaveAs(); }, name); }
};

// Each kind: a shipped record copied with SaveAs, an amount typed and stored;
// an addition once more in lb/sq.yd. The session reloaded holds kg/m2 and fractions.
TEST_F(ResAddDlgTest, AdditionsAndRemovalsSaveAsNewRecordsInEitherUnit) {
    struct Case {
        bool addition;
        bool english;
        const char* typed;
        float stored;
    };
    // The expected amounts are in stored units: 0.8 stays as typed, 1 lb/sq.yd is divided by the
    // English factor, and 25 percent becomes 0.25.
    const Case cases[] = {{true, false, "0.8", 0.8f}, {true, true, "1", 1 / CResAddDlg::kEnglishFactor},
                          {false, false, "25", 0.25f}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        const std::string shipped = ofKind(c.addition ? 1 : 2).front();
        const std::string copy = "Copy " + std::to_string(++n);
        const ResidueRecord* shippedRecord = residue(shipped);
        // The values to compare are copied out here, before the reload, and the shipped record's
        // pointer is not used after that.
        const auto cropKey = shippedRecord->getCropKey();
        const auto operationKey = shippedRecord->getOperationKey();
        const int sourceKind = shippedRecord->getSourceKind();
        const std::string description = shippedRecord->getComment(0);
        {
            auto dlg = open(shipped, c.addition);
            saveAs(*dlg, copy);
            EXPECT_EQ(dlg->recordName(), copy);
            // The unit is switched before the amount is entered, so the typed 1 is read as
            // lb/sq.yd.
            if (c.english) dlg->unitsBox()->click();
            dlg->amountEdit()->setText(c.typed);
            rec_.answerYesNo(true);
            dlg->OnOK();
            EXPECT_EQ(dlg->result(), QDialog::Accepted);
        }
        EXPECT_TRUE(rec_.errors().empty());
        reload();
        ResidueRecord* saved = residue(copy);
        ASSERT_NE(saved, nullptr);
        EXPECT_FALSE(saved->isLocked());
        EXPECT_EQ(saved->getKind(), c.addition ? 1 : 2);
        // The plant is compared for additions only; in a removal its box is disabled.
        if (c.addition) {
            EXPECT_NEAR(saved->getAddedAmount(), c.stored, 1e-5);
            EXPECT_EQ(saved->getCropKey(), cropKey);
        } else {
            EXPECT_NEAR(saved->getRemovedAmount(), c.stored, 1e-6);
        }
        EXPECT_EQ(saved->getSourceKind(), sourceKind);
        EXPECT_EQ(saved->getOperationKey(), operationKey);
        EXPECT_EQ(saved->getComment(0), description);
        rec_.clear();
    }
}

TEST_F(ResAddDlgTest, ARemovalShowsPercentWithoutPlantOrUnits) {
    const std::string shipped = ofKind(2).front();
    auto dlg = open(shipped, false);
    EXPECT_EQ(dlg->windowTitle(), "Residue Database (Removal)");
    EXPECT_EQ(dlg->unitLabel()->text(), "%");
    EXPECT_TRUE(dlg->unitsBox()->isHidden());
    EXPECT_FALSE(dlg->plantBox()->isEnabled());
    // A removal is stored as a fraction and shown as a percentage, so 0.25 in the record would
    // appear as 25.
    EXPECT_EQ(dlg->amountEdit()->text().toFloat(), residue(shipped)->getRemovedAmount() * 100);
    grab(*dlg, "CResAddDlg-removal");
    auto add = open(ofKind(1).front(), true);
    grab(*add, "CResAddDlg-addition");
}

// F1, like Help, opens the addition's or the removal's own topic.
TEST_F(ResAddDlgTest, F1AndHelpOpenTheAdditionOrRemovalTopic) {
    for (const auto& [addition, topic] : {std::pair{true, 131222}, std::pair{false, 135175}}) {
        SCOPED_TRACE(addition);
        services_.helpTopics.clear();
        auto dlg = open(ofKind(addition ? 1 : 2).front(), addition);
        management_testing::pressHelpKey(*dlg);
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->text() == "Help") b->click();
        // Both ways must open the same topic, and each of them exactly once.
        EXPECT_EQ(services_.helpTopics, (std::vector<int>{topic, topic}));
    }
}

TEST_F(ResAddDlgTest, AShippedRecordAsksToDiscardAndIsNeverStored) {
    const std::string shipped = ofKind(1).front();
    const float amount = residue(shipped)->getAddedAmount();
    auto dlg = open(shipped, true);
    dlg->amountEdit()->setText("2");
    // The first answer is No, so the dialog stays open with the typed amount for the steps that
    // follow.
    rec_.answerYesNo(false);
    dlg->OnOK();
    ASSERT_EQ(rec_.entries().size(), 1u);
    EXPECT_EQ(rec_.entries()[0].caption, kReadOnlyCaption);
    EXPECT_EQ(rec_.entries()[0].text, kDiscardQuestion);
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    // Choosing another record asks the same; No stays on the record.
    chooseName(*dlg->header(), ofKind(1).back());
    rec_.answerYesNo(false);
    dlg->OnRecordChosen();
    EXPECT_EQ(dlg->recordName(), shipped);
    // The header already showed the other name when the question came, so after No it has to be
    // set back to the record still being edited.
    EXPECT_EQ(dlg->header()->currentName(), shipped);
    // Yes closes the dialog as accepted while the typed 2 is dropped, which the amount after the
    // reload confirms.
    rec_.answerYesNo(true);
    dlg->OnOK();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    reload();
    EXPECT_EQ(residue(shipped)->getAddedAmount(), amount);
}

TEST_F(ResAddDlgTest, SaveAsRefusesEveryExistingNameAndNoStoresNothing) {
    const std::string shipped = ofKind(1).front();
    auto dlg = open(shipped, true);
    const int count = residues()->getRecordCount();
    // The name belongs to a record of another kind, one this dialog does not list. It is refused
    // all the same, because names are compared across the whole residue database.
    saveAs(*dlg, ofKind(7).front());
    EXPECT_TRUE(rec_.hasError("Did not save information", "A residue scenario with this name already exists"));
    EXPECT_EQ(residues()->getRecordCount(), count);
    EXPECT_EQ(dlg->recordName(), shipped);

    saveAs(*dlg, "Mine");
    dlg->amountEdit()->setText("3");
    dlg->header()->commentEdit(2)->setText("changed");
    // No to the question about saving still closes the dialog as accepted. The copy made by SaveAs
    // stays, with the values it had before these edits.
    rec_.answerYesNo(false);
    dlg->OnOK();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_NE(residue("Mine")->getAddedAmount(), 3.0f);
    EXPECT_NE(residue("Mine")->getComment(2), "changed");
}

TEST_F(ResAddDlgTest, UntickingTheImplementKeepsItsKey) {
    const auto withImplement =
        namesWhere<ResidueRecord>(residues(), [](const ResidueRecord& r) { return r.getKind() == 1 && r.getSourceKind(); });
    // Without such a record front() below would be called on an empty list.
    ASSERT_FALSE(withImplement.empty());
    auto dlg = open(withImplement.front(), true);
    EXPECT_TRUE(dlg->implement()->implementBox()->isEnabled());
    const auto key = residue(withImplement.front())->getOperationKey();
    saveAs(*dlg, "No disk");
    // A click toggles the box, so this unticks it only because it was ticked, as the enabled
    // implement box above shows.
    dlg->implement()->disturbsBox()->click();
    EXPECT_FALSE(dlg->implement()->implementBox()->isEnabled());
    rec_.answerYesNo(true);
    dlg->OnOK();
    // The record file names no implement without disturbance, so the key lives for the session.
    EXPECT_EQ(residue("No disk")->getOperationKey(), key);
    // After the reload only the missing disturbance is checked, not the key.
    reload();
    EXPECT_EQ(residue("No disk")->getSourceKind(), 0);
}

}  // namespace
