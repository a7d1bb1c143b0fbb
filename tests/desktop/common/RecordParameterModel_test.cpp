/*
 * Opens records of the sample databases and checks the table model that shows one as rows of name,
 * value and unit. Values typed through setData, or through a real table view, go straight into the
 * record, converted from the units on show. A text out of range is refused and told to the
 * recorder instead. The tests call open first, which sets the database, the record and the model
 * together.
 */
#include "desktop/common/RecordParameterModel.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/config/records/KindTesting.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

using database_test::Sandbox;
using kind_testing::sampleDatabase;

using Opener = std::function<std::unique_ptr<Database>()>;

// Returns a function that opens the database rather than an open one, so a table of cases can mix
// kinds and each is opened only when its turn comes. The file name is kept as a pointer, so it has
// to outlive the function, as a string literal does.
template <class DB>
Opener sample(const char* file) {
    return [file] { return std::make_unique<DB>("Sample", sampleDatabase(file), 1, true); };
}

class RecordParameterModelTest : public desktop_testing::QtTest {
protected:
    // A shipped record of a sample database and the model over it.
    void open(const Opener& opener, const char* name, RecordParameterModel::Layout layout = {}) {
        db = opener();
        record = db->findRecord(name);
        ASSERT_NE(record, nullptr) << name;
        model = std::make_unique<RecordParameterModel>(*db, record, layout);
        // Connected after the model is built, so only later signals count. The count runs on when
        // another record is opened, which is why tests compare it with an earlier value.
        QObject::connect(model.get(), &QAbstractItemModel::dataChanged, [this] { ++changes; });
    }
    QString text(int row, int column) const { return model->data(model->index(row, column)).toString(); }
    // Returns the model's own answer: false for a refused text, but true also where the record
    // keeps its old value, as with an unknown word.
    bool enter(int row, const QString& value) {
        return model->setData(model->index(row, RecordParameterModel::ValueColumn), value);
    }

    Sandbox box;
    trov::RecordingReporter rec;
    std::unique_ptr<Database> db;
    // Found in db and not deleted here; each open looks it up again.
    DatabaseRecord* record = nullptr;
    // Declared after db, so it is destroyed before the database it refers to.
    std::unique_ptr<RecordParameterModel> model;
    int changes = 0;  // dataChanged signals of the model
};

TEST_F(RecordParameterModelTest, RowsShowEachKindsDefinitionsWithTheValuesTheirFieldNumbersName) {
    struct Case {
        const char* what;
        Opener open;
        const char* record;
        // The first member is the number of definitions to skip, 6 for burning; the second names
        // the units where the kind labels them itself.
        RecordParameterModel::Layout layout;
        int rows;
        // Counted from 0, unlike the line numbers in the refusal messages.
        int row;
        const char* name;
        const char *metric, *metricUnit, *english, *englishUnit;
    };
    const Case cases[] = {
        {"contour", sample<ContourDB>("contours.db"), "Contour, 1% row grade, 10 cm ridges", {}, 4, 1,
         "Ridge height", "0.1", "meters", "0.3281", "feet"},
        // The definitions run in sections, not in the record's parameter order.
        {"operation percent", sample<OperationsDB>("operations.db"), "Chisel plow, straight point", {}, 14, 2,
         "Rill tillage intensity, fragile residue", "70", "%", "70", "%"},
        {"operation length", sample<OperationsDB>("operations.db"), "Chisel plow, straight point", {}, 14, 10,
         "Ridge height", "10.16", "cm", "4", "inches"},
        {"operation word", sample<OperationsDB>("operations.db"), "Chisel plow, straight point", {}, 14, 7,
         "Implement type", "Other", "", "Other", ""},
        {"plant choice", sample<CropDB>("crops.db"), "Corn, high production", {}, 34, 1, "Residue fragility",
         "Non-Fragile", "", "Non-Fragile", ""},
        // Drainage labels its units itself.
        {"drainage", sample<DrainDB>("drainage.db"), "Tile drains 1.0 m deep, 15 m apart", {0, &DrainDB::unitName},
         4, 1, "Drainage coefficient", "12.7", "mm/day", "0.5", "inches/day"},
        // Burning records take the definitions after the six herbicide ones.
        {"burning", sample<ResidueDB>("residue.db"), "Prescribed burn, early spring", {6, nullptr}, 5, 1,
         "Fraction of standing residue burned", "0.8", "", "0.8", ""},
    };
    using M = RecordParameterModel;
    for (const Case& c : cases) {
        open(c.open, c.record, c.layout);
        ASSERT_EQ(model->rowCount(), c.rows) << c.what;
        ASSERT_EQ(model->columnCount(), 3) << c.what;
        EXPECT_EQ(text(c.row, M::NameColumn), c.name) << c.what;
        EXPECT_EQ(text(c.row, M::ValueColumn), c.metric) << c.what;
        EXPECT_EQ(text(c.row, M::UnitColumn), c.metricUnit) << c.what;
        const int before = changes;
        model->setEnglishUnits(true);
        // Switching the units sends one signal for the whole table, not one for each cell.
        EXPECT_EQ(changes, before + 1) << c.what;
        // Lengths convert, as 10.16 cm / 2.54 = 4 inches or 12.7 mm/day = 0.5 inches/day, while
        // percentages, words and fractions read the same in both systems.
        EXPECT_EQ(text(c.row, M::ValueColumn), c.english) << c.what;
        EXPECT_EQ(text(c.row, M::UnitColumn), c.englishUnit) << c.what;
        EXPECT_EQ(text(c.row, M::NameColumn), c.name) << c.what;
    }
    EXPECT_TRUE(rec.empty());
}

TEST_F(RecordParameterModelTest, TypedValuesGoIntoTheRecordInTheUnitsShown) {
    open(sample<OperationsDB>("operations.db"), "Chisel plow, straight point");
    const int ridgeHeight = 10, roughness = 12;
    // Retyping the text shown changes and marks nothing.
    EXPECT_TRUE(enter(roughness, "2.54"));
    EXPECT_FALSE(record->isModified());

    model->setEnglishUnits(true);
    const int before = changes;
    // Typed in inches: 5 x 2.54 = 12.7 cm, which is what the record holds below.
    EXPECT_TRUE(enter(ridgeHeight, "5"));
    EXPECT_EQ(changes, before + 1);
    // valueSlot turns the row into the record's own parameter number, as the rows of this kind
    // follow sections instead. The false asks for the metric text.
    EXPECT_EQ(record->getParameterText(model->valueSlot(ridgeHeight), false), "12.7");
    EXPECT_EQ(text(ridgeHeight, RecordParameterModel::ValueColumn), "5");
    EXPECT_TRUE(record->isModified());
    model->setEnglishUnits(false);
    EXPECT_EQ(text(ridgeHeight, RecordParameterModel::ValueColumn), "12.7");

    // A word the record does not know leaves its value, which the cell shows again.
    EXPECT_TRUE(enter(7, "Plow"));
    // The edit above counts as taken and nothing is reported, but the value stays.
    EXPECT_EQ(text(7, RecordParameterModel::ValueColumn), "Other");
    EXPECT_TRUE(rec.empty());
}

TEST_F(RecordParameterModelTest, ATextOutsideItsRangeIsRefusedWithTheRowAndTheRange) {
    open(sample<OperationsDB>("operations.db"), "Chisel plow, straight point");
    struct Case {
        int row;
        const char* typed;
        bool english;
        const char* message;
    };
    const Case cases[] = {
        {2, "150", false, "Parameter on line 3 valid range is 0.000000 to 100.000000"},
        {8, "two", false, "Parameter on line 9 must be >= 0.000000"},
        // The range holds the number as shown, in English units too.
        {10, "-1", true, "Parameter on line 11 must be >= 0.000000"},
    };
    for (const Case& c : cases) {
        rec.clear();
        // Set before the old text is read, so both readings are in the same units.
        model->setEnglishUnits(c.english);
        const QString before = text(c.row, RecordParameterModel::ValueColumn);
        EXPECT_FALSE(enter(c.row, c.typed)) << c.typed;
        ASSERT_EQ(rec.errors().size(), 1u) << c.typed;
        EXPECT_EQ(rec.errors()[0].caption, RecordParameterModel::kRefusalCaption);
        EXPECT_EQ(rec.errors()[0].text, c.message);
        EXPECT_EQ(text(c.row, RecordParameterModel::ValueColumn), before) << c.typed;
    }
    // Holds after all the refusals together, since the record is opened once for the whole table.
    EXPECT_FALSE(record->isModified());
}

TEST_F(RecordParameterModelTest, OnlyValuesAreEditableAndAnotherRecordReplacesTheRows) {
    open(sample<ContourDB>("contours.db"), "Contour, 1% row grade, 10 cm ridges");
    using M = RecordParameterModel;
    EXPECT_TRUE(model->flags(model->index(0, M::ValueColumn)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(0, M::NameColumn)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(0, M::UnitColumn)) & Qt::ItemIsEditable);
    // The name column refuses a value even when setData is called directly, not only through its
    // flags.
    EXPECT_FALSE(model->setData(model->index(0, M::NameColumn), "Grade"));
    EXPECT_EQ(model->headerData(M::NameColumn, Qt::Horizontal).toString(), "Parameter - *Read Only*");
    // Row headers count from 1, so row 3 is headed 4.
    EXPECT_EQ(model->headerData(3, Qt::Vertical).toInt(), 4);

    // The same model takes the new record, and row 0 now shows its grade of 2.
    model->setRecord(db->findRecord("Contour, 2% row grade, 10 cm ridges"));
    EXPECT_EQ(text(0, M::ValueColumn), "2");
    model->setRecord(nullptr);
    EXPECT_EQ(model->rowCount(), 0);
    // Without a record there are no rows, so there is no cell to set.
    EXPECT_FALSE(model->setData(model->index(0, M::ValueColumn), "1"));
}

TEST_F(RecordParameterModelTest, ATableViewEditsTheRecordAsTheUserTypes) {
    open(sample<ContourDB>("contours.db"), "Contour, 1% row grade, 10 cm ridges");
    QTableView view;
    // The view does not take over the model; as a local it is gone before the fixture destroys the
    // model.
    view.setModel(model.get());
    view.horizontalHeader()->setSectionResizeMode(RecordParameterModel::NameColumn, QHeaderView::ResizeToContents);
    view.horizontalHeader()->setStretchLastSection(true);
    view.resize(520, 180);
    view.show();
    const auto type = [&view](int row, const char* keys) {
        const QModelIndex cell = view.model()->index(row, RecordParameterModel::ValueColumn);
        view.setCurrentIndex(cell);
        // F2 opens the editor on the current cell, so the cell has to be made current first.
        qt_testing::keyClick(&view, Qt::Key_F2);
        auto* editor = view.findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        // Selected so that the typed keys replace the old value instead of being added to it.
        editor->selectAll();
        qt_testing::keyClicks(editor, keys);
        qt_testing::keyClick(editor, Qt::Key_Return, "\r");
        // The delegate commits and closes its editor once the key's event is done.
        QCoreApplication::processEvents();
        // processEvents alone may leave the closed editor waiting for its deletion, and the next
        // call's findChild could then pick up that old editor instead of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    type(2, "120");
    EXPECT_EQ(record->getParameterText(2, false), "120");
    EXPECT_TRUE(record->isModified());
    type(0, "150");  // the row grade is a percentage
    EXPECT_TRUE(rec.hasError(RecordParameterModel::kRefusalCaption, "Parameter on line 1 valid range"));
    // The refused 150 never reaches the record, which keeps its grade of 1.
    EXPECT_EQ(record->getParameterText(0, false), "1");

    const std::filesystem::path shot = std::filesystem::path(TROV_INSTALL_DIR).parent_path() / "tests" /
                                       "record-parameter-table.png";
    // Saving does not create folders, so the tests folder beside the install folder has to exist.
    EXPECT_TRUE(view.grab().save(QString::fromStdString(shot.string())));
}

}  // namespace
