#pragma once
// What the record editors' tests share: Save As answered with a name, a name
// chosen in the name box, and the names of a database's records of one kind.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

#include "desktop/common/CSaveDB.h"
#include "desktop/management/records/RecordHeaderBoxes.h"
#include "engine/config/databases/Database.h"
#include "platform/qt/QtTestSupport.h"
#include "tests/platform/qt/KeyHook.h"

namespace management_testing {

// F1 typed in the editor, shown and active, as the keyboard gives it.
inline void pressHelpKey(QWidget& editor) {
    editor.show();
    QApplication::setActiveWindow(&editor);
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        qt_handleKeyEvent(editor.windowHandle(), type, Qt::Key_F1, Qt::NoModifier);
}

// Runs the editor's Save As with the name entered in "Create a new database record".
inline void saveAsNamed(const std::function<void()>& saveAs, const std::string& name) {
    qt_testing::ModalDriver driver;
    driver.then([name](QWidget* w) {
        auto* d = qobject_cast<CSaveDB*>(w);
        ASSERT_NE(d, nullptr);
        d->nameEdit()->setText(QString::fromStdString(name));
        d->accept();
    });
    saveAs();
    EXPECT_TRUE(driver.idle());
}

// Selects the name in the header's box, as the user does with the list open.
inline void chooseName(RecordHeaderBoxes& header, const std::string& name) {
    const int at = header.nameBox()->findText(QString::fromStdString(name));
    ASSERT_GE(at, 0) << name;
    header.nameBox()->setCurrentIndex(at);
}

// The names of the records the predicate accepts, in list order.
template <class Rec, class Pred>
std::vector<std::string> namesWhere(Database* db, Pred accept) {
    std::vector<std::string> names;
    for (DatabaseRecord* r = db->firstRecord(); r; r = db->nextRecord())
        if (auto* rec = dynamic_cast<Rec*>(r); rec && accept(*rec)) names.push_back(r->getName());
    return names;
}

}  // namespace management_testing
