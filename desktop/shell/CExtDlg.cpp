/*
 * Builds a modal question from four strings: title, description, picture path and document path.
 * The constructor reads the picture into image_, which the picture area then draws by reference at
 * each paint, so a picture that cannot be read leaves the area blank and the question still works.
 * Yes and No end the dialog as accepted or rejected, while Help opens the document and leaves the
 * question standing.
 */
#include "desktop/shell/CExtDlg.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "desktop/common/ResourceIds.h"
#include "platform/qt/DesktopOpener.h"

namespace {

// The picture area: the image scaled to the whole area.
class PictureView : public QWidget {
public:
    // Keeps a reference, not a copy: the image must stay alive as long as this view can paint.
    PictureView(const CDib& image, QWidget* parent) : QWidget(parent), image_(image) {
        setObjectName(res::controlName(CExtDlg::PictureArea));
        setMinimumSize(240, 160);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!image_.header()) return;
        QPainter p(this);
        image_.drawStretched(p, QPoint(0, 0), size());
    }

private:
    const CDib& image_;
};

}  // namespace

CExtDlg::CExtDlg(std::string title, std::string info, std::string imagePath, std::string docPath, QWidget* parent)
    : QDialog(parent),
      title_(std::move(title)),
      info_(std::move(info)),
      imagePath_(std::move(imagePath)),
      docPath_(std::move(docPath)) {
    setObjectName(res::dialogName(res::ExtensionDialog));
    setWindowTitle(QString::fromStdString(title_));
    if (!imagePath_.empty()) readImage();

    auto* description = new QLabel(descriptionText(info_), this);
    description->setObjectName(res::controlName(DescriptionText));
    description->setWordWrap(true);
    auto* picture = new PictureView(image_, this);
    auto* question = new QLabel(QStringLiteral("Use This Extension?"), this);

    auto* yes = new QPushButton(QStringLiteral("Yes"), this);
    yes->setObjectName(QStringLiteral("IDOK"));
    yes->setDefault(true);
    auto* no = new QPushButton(QStringLiteral("No"), this);
    no->setObjectName(res::controlName(NoButton));
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(res::controlName(HelpButton));
    // Without a document path Help stays disabled, so onHelp is not reached with an empty path.
    help->setEnabled(!docPath_.empty());
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &CExtDlg::onHelp);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(question);
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture, 1);
    layout->addWidget(description);
    layout->addLayout(buttons);
}

QString CExtDlg::descriptionText(const std::string& info) {
    QString text = QString::fromStdString(info);
    // The search text is two characters, a backslash and an n: the four characters a\nb become
    // three, with a real line break in the middle.
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return text;
}

void CExtDlg::readImage() {
    std::string ext = std::filesystem::path(imagePath_).extension().string();
    // Lower case lets "MAP.JPG" match ".jpg". The cast to unsigned char is needed because
    // std::tolower is undefined for negative values other than EOF.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".jpg" || ext == ".jpeg") {
        loadJpegIntoDib(imagePath_, image_);
    } else if (ext == ".tif" || ext == ".tiff") {
        image_.readTiff(imagePath_);
    } else {
        // Every other extension, or none at all, is read as a bitmap; a file that does not open is
        // skipped without a message.
        QFile file(QString::fromStdString(imagePath_));
        if (file.open(QIODevice::ReadOnly)) image_.read(file);
    }
    // Images without a colour table are drawn through the halftone palette.
    if (image_.header() && image_.colourTable().empty()) image_.setHalftonePalette();
}

void CExtDlg::onHelp() {
    std::error_code ec;
    // A relative path is resolved against the current directory, which CHollinApp::InitInstance
    // sets to the working directory. With the error code the call reports failure without throwing
    // a filesystem error, and the path is then passed on as given.
    const auto full = std::filesystem::absolute(docPath_, ec);
    trov::qt::openFileWithDesktop(QString::fromStdString(ec ? docPath_ : full.string()));
}
