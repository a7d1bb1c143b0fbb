/*
 * Reads structure pictures from the impoundment bitmaps folder and paints them, both in a
 * clickable frame and in a window that embeds the same frame. A picture travels as a QImage from
 * readStructurePicture through setPicture into the next paintEvent. A null image means no picture:
 * the frame then paints only its border.
 */
#include "desktop/map/editors/CImpoundDlgPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "desktop/common/CDib.h"
#include "desktop/common/ResourceIds.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Files.h"

QImage readStructurePicture(const std::string& fileName) {
    CDib dib;
    if (!loadJpegIntoDib(trov::joinPath(gDirectories.getImpoundmentBitmapsDir(), fileName), dib)) return {};
    return dib.toImage();
}

ImpoundPictureFrame::ImpoundPictureFrame(QWidget* parent) : QFrame(parent) {
    setObjectName(res::controlName(1131));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setCursor(Qt::PointingHandCursor);
}

void ImpoundPictureFrame::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void ImpoundPictureFrame::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (picture_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Both directions stretch independently, so proportions are kept only if the frame has the
    // picture's shape. In the picture window the margins and border are zero, so a 240 by 160
    // image is drawn one to one.
    p.drawImage(contentsRect(), picture_);
}

void ImpoundPictureFrame::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
    QFrame::mousePressEvent(event);
}

CBitmapDlg::CBitmapDlg(const QPoint& at, QWidget* owner) : QDialog(owner), frame_(new ImpoundPictureFrame(this)) {
    setObjectName(res::dialogName(249));
    setWindowTitle("View");
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    frame_->setCursor(Qt::ArrowCursor);
    frame_->setFrameStyle(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);
    move(at);
}

void CBitmapDlg::showStructure(const std::string& pictureFile, const QPoint& at) {
    const QImage image = readStructurePicture(pictureFile);
    // Name, image and window size change together or not at all; the move happens either way.
    if (!image.isNull()) {
        pictureFile_ = pictureFile;
        frame_->setPicture(image);
        setFixedSize(image.size());
    }
    move(at);
}
