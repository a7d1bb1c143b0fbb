// What the rotation editor hands the model: burning and shredding shares
// entered in its dialogs, the built-in operations of a saved rotation, and
// the residue removal by percent opened and closed untouched.

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <filesystem>
#include <memory>
#include <vector>

#include "desktop/common/CShredDlg.h"
#include "desktop/management/residue/CResRemFracDlg.h"
#include "desktop/management/rotation/OperationValueDialogs.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/ResidueDB.h"
#include "engine/config/session/Configuration.h"
#include "engine/inputs/ManagementFile.h"
#include "engine/inputs/ManagementProject.h"
#include "support/TestSupport.h"
#include "tests/desktop/management/RotationEditorFixture.h"

namespace {

using RotationSharesTest = rotation_editor_testing::RotationEditorTest;
using qt_testing::ModalDriver;
using rotation_editor_testing::editOperation;
using rotation_editor_testing::rowOfType;

// One management section and one OFE, managed by the rotation.
class OneSection : public ManagementProject {
public:
    explicit OneSection(rotation& r) : rot_(r) {}
    int managementSectionCount() const override { return 1; }
    std::string managementSectionName(int) const override { return "Field"; }
    rotation& managementSectionRotation(int) override { return rot_; }
    int buildOfeTable() override { return 1; }
    rotation& ofeRotation(int) override { return rot_; }
    int getRunNumber() const override { return 1; }
    int getSimulationYears() const override { return 2; }
    bool usesContouring2012() const override { return false; }

private:
    rotation& rot_;
};

class ManagementOf {
public:
    explicit ManagementOf(const std::string& runs) : runs_(runs) { std::filesystem::create_directories(runs); }
    std::string operator()(rotation& r) const {
        OneSection project(r);
        ManagementFile file(project);
        if (!file.writeManagementFile(runs_)) return "(not written)";
        return testing_support::readText(runs_ + "/p1.man");
    }

private:
    std::string runs_;
};

int operationScenarios(const std::string& management) {
    const size_t at = management.find("  # Number of operation scenarios");
    const size_t begin = management.rfind('\n', at) + 1;
    return at == std::string::npos ? -1 : std::stoi(management.substr(begin, at - begin));
}

// 40 % and 20 % burned, 30 % shredded, entered in the dialogs and saved: the
// model reads 0.4, 0.2 and 0.3 under every version, and the rotation kept in
// memory gives the management file of the one read back from its file.
TEST_F(RotationSharesTest, SharesEnteredInTheDialogsReachTheModelAsFractions) {
    const ManagementOf management((tmp_ / "runs").string());
    const std::string shipped = text(path("corn-silage-burn-shred.rot"));
    for (const char* version : {"98.4", "2017.1", "2024.5"}) {
        SCOPED_TRACE(version);
        rec_.clear();
        gConfiguration->setManagementVersion(version);
        testing_support::writeText(path("corn-silage-burn-shred.rot"), shipped);
        auto r = open("corn-silage-burn-shred.rot");
        manEditDlg d(nullptr, r.get(), nullptr, true);
        d.show();
        ModalDriver driver;
        driver.then([](QWidget* w) {
            auto* dialog = qobject_cast<CBurnDlg*>(w);
            ASSERT_NE(dialog, nullptr);
            dialog->standingEdit()->setText("40");
            dialog->flatEdit()->setText("20");
            ModalDriver::accept(w);
        });
        editOperation(d, rowOfType(d, "Burning"));
        driver.then([](QWidget* w) {
            auto* dialog = qobject_cast<CShredDlg*>(w);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->percentEdit()->text(), "50");
            dialog->percentEdit()->setText("30");
            ModalDriver::accept(w);
        });
        editOperation(d, rowOfType(d, "Shredding/Cutting"));
        EXPECT_TRUE(driver.idle());
        d.saveButton()->click();
        ASSERT_TRUE(rec_.empty()) << rec_.entries()[0].text;
        ASSERT_EQ(d.result(), QDialog::Accepted);

        const std::string saved = text(path("corn-silage-burn-shred.rot"));
        EXPECT_NE(saved.find("10  20  1  1 Burning\t\t\t{40.000000, 20.000000}\n"), std::string::npos) << saved;
        EXPECT_NE(saved.find("10  1  1  1 Shredding\t\t\t{30.000000}\n"), std::string::npos) << saved;

        // 98.4 tells that the silage, shredding and burning share one fallow.
        const std::string inMemory = management(*r);
        rotation back(path("corn-silage-burn-shred.rot"));
        EXPECT_EQ(inMemory, management(back));
        if (std::string(version) == "98.4") {
            // Dated in the yearly scenarios: 10/20 is day 293, 10/1 day 274.
            EXPECT_NE(inMemory.find("       293   #  10 / 20\n       0.400000\n       0.200000\n"), std::string::npos)
                << inMemory;
            EXPECT_NE(inMemory.find("       274   #  10 / 1\n       0.300000\n"), std::string::npos) << inMemory;
        } else {
            // Two tillages, herbicide, silage, burning and shredding.
            EXPECT_EQ(operationScenarios(inMemory), 6);
            EXPECT_NE(inMemory.find("4000_2000_BURN    # Burning\n"), std::string::npos) << inMemory;
            EXPECT_NE(inMemory.find("15  # burning\n0 0 0 0 0 0 0 0 0\n0.4 \n0.2  \n"), std::string::npos);
            EXPECT_NE(inMemory.find("14  # shredding\n0 0 0 0 0 0 0 0 0\n0.3  # amount\n"), std::string::npos);
        }
    }
}

// A Burning row typed into the grid loses all, as it shows: 100 % in the
// file and 1 for the model.
TEST_F(RotationSharesTest, ANewBurningRowBurnsEverything) {
    gConfiguration->setManagementVersion("2017.1");
    auto r = open("corn-soybean-contour.rot");
    const int events = r->countEvents();
    manEditDlg d(nullptr, r.get(), nullptr, true);
    d.show();
    const int g = events + 2;
    type(d, g, manEditDlg::DateColumn, "11/20/2");
    edit(d, g, manEditDlg::TypeColumn, "Burning");
    EXPECT_EQ(cell(d, g, manEditDlg::CommentsColumn), "Standing Lost: 100%; Flat Lost: 100%");
    d.saveButton()->click();
    ASSERT_TRUE(rec_.empty()) << rec_.entries()[0].text;
    EXPECT_NE(text(path("corn-soybean-contour.rot")).find("Burning\t\t\t{100.000000, 100.000000}\n"),
              std::string::npos);
    const std::string model = ManagementOf((tmp_ / "runs").string())(*r);
    EXPECT_NE(model.find("15  # burning\n0 0 0 0 0 0 0 0 0\n1 \n1  \n"), std::string::npos) << model;
}

// Residue removal by percent, opened and closed untouched, keeps standing
// and flat as the record holds them: half the flat residue and none standing,
// then (chosen in the Name cell) 60 % standing and 30 % flat.
TEST_F(RotationSharesTest, TheResidueRemovalByPercentShowsAndKeepsStandingAndFlat) {
    gConfiguration->setManagementVersion("2024.5");  // a version that carries the "+" operations
    auto r = open("wheat-fallow-residue.rot");
    manEditDlg d(nullptr, r.get(), nullptr, true);
    d.show();
    const int row = rowOfType(d, "+Residue Stand+Flat Removal");
    const manEditOperation& shares = d.rows().row(row - 1);
    struct Shown {
        QString flat;
        QString standing;
    };
    auto openAndAccept = [&](Shown expected) {
        ModalDriver driver;
        driver.then([expected](QWidget* w) {
            auto* dialog = qobject_cast<CResRemFracDlg*>(w);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->flatEdit()->text(), expected.flat);
            EXPECT_EQ(dialog->standingEdit()->text(), expected.standing);
            ModalDriver::accept(w);
        });
        editOperation(d, row);
        EXPECT_TRUE(driver.idle());
    };
    openAndAccept({"50", "0"});
    EXPECT_EQ(std::pair(shares.firstFraction, shares.secondFraction), std::pair(0.0f, 0.5f));

    const std::string raked = gDatabaseManager->getResidueDB()->findRecordByKey("RAKECULT")->getName();
    edit(d, row, manEditDlg::NameColumn, QString::fromStdString(raked));
    EXPECT_EQ(std::pair(shares.firstFraction, shares.secondFraction), std::pair(0.6f, 0.3f));
    EXPECT_EQ(cell(d, row, manEditDlg::CommentsColumn), "Standing Removed: 60.0%; Flat Removed: 30.0%");
    openAndAccept({"30", "60"});
    EXPECT_EQ(std::pair(shares.firstFraction, shares.secondFraction), std::pair(0.6f, 0.3f));

    d.saveButton()->click();
    ASSERT_TRUE(rec_.empty()) << rec_.entries()[0].text;
    EXPECT_NE(text(path("wheat-fallow-residue.rot")).find("Residue-Removal-Frac\tResidueDef.RAKECULT\t{0.600000 0.300000}"),
              std::string::npos);
}

// A new "+Residue Stand+Flat Removal" row on the shipped half-flat record,
// entered as 30 % standing and 60 % flat: the row shows it, the file keeps it,
// and the model removes what the row says under the versions that simulate it
// (98.4 tells it does not).
TEST_F(RotationSharesTest, TheRemovalSharesEnteredOnTheRowAreWhatTheModelRemoves) {
    const ManagementOf management((tmp_ / "runs").string());
    const std::string shipped = text(path("corn-soybean-contour.rot"));
    const std::string halfFlat = gDatabaseManager->getResidueDB()->findRecordByKey("REMFLAT")->getName();
    for (const char* version : {"2017.1", "2024.5"}) {
        SCOPED_TRACE(version);
        rec_.clear();
        gConfiguration->setManagementVersion(version);
        testing_support::writeText(path("corn-soybean-contour.rot"), shipped);
        auto r = open("corn-soybean-contour.rot");
        const int g = r->countEvents() + 2;
        manEditDlg d(nullptr, r.get(), nullptr, true);
        d.show();
        type(d, g, manEditDlg::DateColumn, "11/20/2");
        edit(d, g, manEditDlg::TypeColumn, "+Residue Stand+Flat Removal");
        edit(d, g, manEditDlg::NameColumn, QString::fromStdString(halfFlat));
        ModalDriver driver;
        driver.then([](QWidget* w) {
            auto* dialog = qobject_cast<CResRemFracDlg*>(w);
            ASSERT_NE(dialog, nullptr);
            dialog->standingEdit()->setText("30");
            dialog->flatEdit()->setText("60");
            for (auto* button : dialog->findChildren<QPushButton*>())
                if (button->text() == "OK") button->click();
        });
        rec_.answerYesNo(true);  // the shipped record's changes are discarded
        editOperation(d, g);
        EXPECT_TRUE(driver.idle());
        EXPECT_EQ(cell(d, g, manEditDlg::CommentsColumn), "Standing Removed: 30%; Flat Removed: 60%");
        rec_.clear();
        d.saveButton()->click();
        ASSERT_TRUE(rec_.empty()) << rec_.entries()[0].text;
        EXPECT_NE(text(path("corn-soybean-contour.rot"))
                      .find("11  20  2  1 Residue-Removal-Frac\tResidueDef.REMFLAT\t{0.300000 0.600000}\n"),
                  std::string::npos);
        const std::string block = "18 # res removal fraction - no disturb\n0 0 0 0 0 0 0 0 0\n"
                                  "0.6   # flat amount removed\n0.3   # standing amount removed\n";
        EXPECT_NE(management(*r).find(block), std::string::npos);
        rotation back(path("corn-soybean-contour.rot"));
        EXPECT_NE(management(back).find(block), std::string::npos);
        EXPECT_TRUE(rec_.empty()) << rec_.entries()[0].text;
    }
}

}  // namespace
