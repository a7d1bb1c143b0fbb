// "Create a new database record" opens at a size that shows its title and
// fields in full.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>

#include "desktop/common/CSaveDB.h"
#include "desktop/common/CSaveImpoundDB.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

class CSaveDBTest : public desktop_testing::QtTest {};

TEST_F(CSaveDBTest, OpensWideEnoughForItsTitleAndLongTexts) {
    CSaveDB plain;
    CSaveImpoundDB impoundment;
    // Both dialogs are handled through the CSaveDB pointer, so the impoundment variant must meet
    // the same size rules as the plain one.
    for (CSaveDB* dlg : std::initializer_list<CSaveDB*>{&plain, &impoundment}) {
        // The values are set before show() because the name is expected in its edit once the
        // dialog is open.
        dlg->name = "Corn, no-till, high fertility";
        dlg->description = "Long description of the record as users write them";
        dlg->show();
        const QFontMetrics metrics = dlg->fontMetrics();
        SCOPED_TRACE(dlg->windowTitle().toStdString());
        EXPECT_GT(dlg->width(), metrics.horizontalAdvance(dlg->windowTitle()));
        for (QLineEdit* edit : {dlg->nameEdit(), dlg->descriptionEdit(), dlg->sourceEdit(), dlg->commentsEdit()}) {
            // Fifty characters are measured in the dialog's own font, so the required width grows
            // with the font instead of being a fixed number of pixels.
            EXPECT_GE(edit->width(), metrics.horizontalAdvance(QString(50, QLatin1Char('x'))));
            EXPECT_GE(edit->height(), edit->sizeHint().height());
        }
        EXPECT_EQ(dlg->nameEdit()->text(), "Corn, no-till, high fertility");
        desktop_testing::grabToDir(*dlg, dlg == &plain ? "save_db" : "save_impound_db");
    }
}

}  // namespace
