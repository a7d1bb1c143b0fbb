/*
 * Checks the message boxes that the program's reporter shows: caption, text, icon, width and the
 * answers of the question boxes. Each test installs a MessageBoxReporter as the current reporter
 * and puts the former one back at the end. A box blocks its caller until it is closed, so the
 * handler that inspects and closes it is queued on the ModalDriver before the call that shows it.
 */
#include "platform/qt/MessageBoxReporter.h"

#include <gtest/gtest.h>

#include <QMessageBox>

#include "platform/qt/QtTestSupport.h"

using namespace trov::qt;
using qt_testing::ModalDriver;

TEST(MessageBoxReporter, ShowsBoxesWithTheirCaptionTextAndButtons) {
    qt_testing::ModalDriver driver;
    MessageBoxReporter boxes;
    trov::Reporter* previous = trov::setReporter(&boxes);

    QString caption, text;
    QMessageBox::Icon icon{};
    driver.then([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    // The number is appended to the text after a space, giving "Error starting 5".
    trov::showErrorBox("TROV Ending", "Error starting", 5);
    EXPECT_EQ(caption, "TROV Ending");
    EXPECT_EQ(text, "Error starting 5");
    EXPECT_EQ(icon, QMessageBox::Critical);
    // These captions turn the icon from Critical to Warning, with "management" in either case.
    for (const char* warning : {"Warning", "Warning in management", "Warning in Management"}) {
        driver.then([&](QWidget* w) {
            icon = qobject_cast<QMessageBox*>(w)->icon();
            // With TROV_GRAB_DIR set, each warning box is also saved as a picture, for instance
            // box-Warning-in-management.png.
            if (const char* dir = std::getenv("TROV_GRAB_DIR"))
                w->grab().save(QString("%1/box-%2.png").arg(dir, QString(warning).replace(' ', '-')));
            qobject_cast<QMessageBox*>(w)->accept();
        });
        trov::showErrorBox(warning, "Current prj file is read-only from TROV distribution.");
        EXPECT_EQ(icon, QMessageBox::Warning) << warning;
    }

    driver.then(qt_testing::ModalDriver::press(QMessageBox::Yes));
    EXPECT_TRUE(trov::askYesNo("Question", "Go on?"));
    driver.then(qt_testing::ModalDriver::press(QMessageBox::No));
    EXPECT_FALSE(trov::askYesNo("Question", "Go on?"));
    driver.then(qt_testing::ModalDriver::press(QMessageBox::Cancel));
    EXPECT_EQ(askYesNoCancel("Q", "Save?"), Answer::Cancel);
    // One error box, three warnings and three questions make seven.
    EXPECT_EQ(driver.handled(), 7);
    trov::setReporter(previous);
}

// A short text under a long caption: the box is widened so its title bar can show the caption.
TEST(MessageBoxReporter, BoxesAreWideEnoughForTheirCaption) {
    qt_testing::ModalDriver driver;
    MessageBoxReporter boxes;
    trov::Reporter* previous = trov::setReporter(&boxes);
    const QString caption = QStringLiteral("TROV Directories Being Used");
    int width = 0, captionWidth = 0;
    driver.then([&](QWidget* w) {
        width = w->width();
        captionWidth = w->fontMetrics().horizontalAdvance(caption);
        qobject_cast<QMessageBox*>(w)->accept();
    });
    trov::showInfoBox(caption.toStdString(), "/a\n/a");
    // The 100 pixels beyond the caption's own width leave room for the rest of the title bar.
    EXPECT_GT(width, captionWidth + 100);
    trov::setReporter(previous);
}
