/*
 * Holds the map's background picture to one result whether its file is read at once or decoding is
 * only started. The fixture writes a real JPEG and a file that is no picture into a temporary
 * folder. The tests then compare sizes and zoomed images, and replace, clear or destroy a picture
 * straight after its decoding began.
 */
#include "desktop/watershed/drawing/BackgroundPicture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>

#include "desktop/common/DesktopTestApp.h"
#include "support/TestSupport.h"

namespace {

class WatershedBackgroundTest : public desktop_testing::QtTest {
protected:
    void SetUp() override {
        QImage picture(640, 480, QImage::Format_RGB32);
        QPainter p(&picture);
        // A new QImage starts with uninitialised pixels, so the first fill covers all of it.
        p.fillRect(picture.rect(), QColor(30, 110, 60));
        p.fillRect(QRect(100, 50, 300, 200), QColor(220, 200, 40));
        p.end();
        ASSERT_TRUE(picture.save(QString::fromStdString(jpeg()), "JPEG"));
        testing_support::writeText(dir_ / "broken.jpg", "not a picture");
    }

    std::string jpeg() const { return (dir_ / "field.jpg").string(); }
    std::string broken() const { return (dir_ / "broken.jpg").string(); }

    testing_support::TempDir dir_;
};

}  // namespace

TEST_F(WatershedBackgroundTest, APictureDecodedBesideTheOpeningIsTheOneReadAtOnce) {
    BackgroundPicture now, beside;
    ASSERT_TRUE(now.load(jpeg()));
    beside.startLoading(jpeg());
    // Nothing waits after startLoading, so size and atZoom must answer with the finished picture
    // themselves.
    EXPECT_EQ(beside.size(), QSize(640, 480));
    EXPECT_EQ(beside.atZoom(1.0f), now.atZoom(1.0f));
    EXPECT_EQ(beside.atZoom(0.5f), now.atZoom(0.5f));

    BackgroundPicture unreadable;
    unreadable.startLoading(broken());
    EXPECT_TRUE(unreadable.isEmpty());
}

TEST_F(WatershedBackgroundTest, APictureLeftWhileItIsDecodedIsDroppedSafely) {
    // Another picture asked for at once: the first one's decoding ends unseen.
    BackgroundPicture image;
    image.startLoading(jpeg());
    // The failed load must not leave the first picture standing.
    EXPECT_FALSE(image.load(broken()));
    EXPECT_TRUE(image.isEmpty());
    image.startLoading(jpeg());
    image.clear();
    EXPECT_TRUE(image.isEmpty());
    // And the image itself gone before its decoding ends.
    for (int i = 0; i < 5; ++i) std::make_unique<BackgroundPicture>()->startLoading(jpeg());
}
