#pragma once
// The background image of a watershed map, read by its extension (letter
// case ignored): ".bmp", ".jpg" / ".jpeg", ".tif" / ".tiff". A name without
// a folder lies in the backgrounds folder.

#include <QImage>
#include <QSize>

#include <future>
#include <string>

class CDib;
class QPainter;

namespace map_background {

// True when the image was read; any other extension or a failed read leaves it empty.
bool load(const std::string& path, CDib& image);

}  // namespace map_background

// The picture under the map, kept upright in the 32-bit form the map paints
// from (a JPEG is decoded straight into it), and its copy at the zoom last
// asked for, so that no paint converts or scales it again.
class BackgroundPicture {
public:
    // The same files and checks as map_background::load; false leaves it empty.
    bool load(const std::string& path);
    // The same, with a JPEG decoded on a worker thread while the window is
    // built and shown; the first look at the picture waits for it.
    void startLoading(const std::string& path);
    void clear();
    bool isEmpty() const;
    QSize size() const;
    // The picture at a zoom (1 is its own pixels), plain pixel copies.
    const QImage& atZoom(float zoom);
    // The whole picture stretched into (0, 0) - size, without smoothing.
    void draw(QPainter& painter, QSize size) const;

private:
    // Takes over the picture being decoded, once it is done.
    void settle() const;

    // What is being decoded comes in at the first look, const or not.
    mutable QImage image_;
    mutable std::future<QImage> decoding_;
    QImage scaled_;
    float scaledZoom_ = 0;
};
