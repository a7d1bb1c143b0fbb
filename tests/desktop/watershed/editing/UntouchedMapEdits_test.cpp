// What changes nothing on the map marks nothing: OK on the Scale Map dialog as
// it came up, in either unit, and a plain click on the outlet; the window then
// closes without asking. A drag and a new length still do.

#include <gtest/gtest.h>

#include <QLineEdit>

#include "tests/desktop/watershed/WatershedEditTestSupport.h"
#include "desktop/common/CSectLenDlg.h"
#include "desktop/watershed/editing/EditCommandIds.h"

namespace {

using namespace watershed_edit_testing;

class UntouchedMapEdits : public WatershedEdit {
protected:
    // Tools > Scale Map over a slanting line (a length of many digits); the dialog gets the text.
    void scaleMap(const char* typed) {
        ASSERT_TRUE(edit->onCommand(map_menu::ScaleMap));
        click({100, 700});
        qt_testing::ModalDriver driver;
        driver.then([typed](QWidget* w) {
            auto* dialog = qobject_cast<CSectLenDlg*>(w);
            ASSERT_TRUE(dialog);
            if (typed) dialog->lengthEdit()->setText(QString::fromLatin1(typed));
            dialog->accept();
        });
        click({187, 749});
        EXPECT_EQ(driver.handled(), 1);
    }
};

TEST_F(UntouchedMapEdits, OkOnTheScaleAsShownKeepsTheScaleAndMarksNothing) {
    for (const bool metric : {true, false}) {
        SCOPED_TRACE(metric ? "metric" : "English");
        gConfiguration->setMetric(metric);
        CWaterView* view = openMap();
        ASSERT_TRUE(view && edit);
        const float before = view->getProject()->scale();
        scaleMap(nullptr);
        EXPECT_EQ(view->getProject()->scale(), before);
        EXPECT_FALSE(docOf(view).isModified());
        EXPECT_FALSE(closingAsks(view));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A length typed is a new scale, to be saved.
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    scaleMap("200");
    EXPECT_TRUE(docOf(view).isModified());
    EXPECT_TRUE(closingAsks(view));
}

TEST_F(UntouchedMapEdits, APlainClickOnTheOutletMarksNothingAndADragDoes) {
    CWaterView* view = openMap();
    ASSERT_TRUE(view && edit);
    MapObject* outlet = view->getOutletObject();
    ASSERT_EQ(outlet, named(view, "C1"));
    click(kOnC1);  // selects it
    click(kOnC1);  // takes hold of it and lets go where it was
    EXPECT_EQ(view->getSelectedObject(), outlet);
    EXPECT_FALSE(edit->moveActive());
    EXPECT_FALSE(docOf(view).isModified());

    press(kOnC1);
    move(kOnC1 + QPoint(10, 0), Qt::LeftButton);
    release(kOnC1 + QPoint(10, 0));
    EXPECT_TRUE(docOf(view).isModified());
}

}  // namespace
