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
    trov::showErrorBox("TROV Ending", "Error starting", 5);
    EXPECT_EQ(caption, "TROV Ending");
    EXPECT_EQ(text, "Error starting 5");
    EXPECT_EQ(icon, QMessageBox::Critical);

    driver.then(qt_testing::ModalDriver::press(QMessageBox::Yes));
    EXPECT_TRUE(trov::askYesNo("Question", "Go on?"));
    driver.then(qt_testing::ModalDriver::press(QMessageBox::No));
    EXPECT_FALSE(trov::askYesNo("Question", "Go on?"));
    driver.then(qt_testing::ModalDriver::press(QMessageBox::Cancel));
    EXPECT_EQ(askYesNoCancel("Q", "Save?"), Answer::Cancel);
    EXPECT_EQ(driver.handled(), 4);
    trov::setReporter(previous);
}
