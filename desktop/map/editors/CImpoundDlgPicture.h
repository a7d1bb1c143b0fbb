#pragma once
// The impoundment editor's structure picture: the frame it is painted into in
// the editor, and the modeless "View" window that shows it at its own size
// beside the editor.

#include <QDialog>
#include <QFrame>
#include <QImage>

#include <string>

// The size the editor's frame is laid out for (the sample's pictures have it).
inline constexpr int kStructurePictureWidth = 240;
inline constexpr int kStructurePictureHeight = 160;

// The structure picture of that file name ("culvert.jpg") in the
// installation's impoundment bitmaps folder; null when the file is missing
// or cannot be decoded.
QImage readStructurePicture(const std::string& fileName);

// Paints its picture stretched over the frame; a click asks for the picture window.
class ImpoundPictureFrame : public QFrame {
    Q_OBJECT
public:
    explicit ImpoundPictureFrame(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

// The "View" window: the picture at its own size. It deletes itself when closed.
class CBitmapDlg : public QDialog {
    Q_OBJECT
public:
    CBitmapDlg(const QPoint& at, QWidget* owner);

    // Shows the picture of that file name at the screen position; an unknown
    // name keeps the picture and the size.
    void showStructure(const std::string& pictureFile, const QPoint& at);
    const std::string& pictureFile() const { return pictureFile_; }
    const QImage& picture() const { return frame_->picture(); }

private:
    ImpoundPictureFrame* frame_;
    std::string pictureFile_;
};
