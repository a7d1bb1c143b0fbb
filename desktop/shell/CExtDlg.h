#pragma once
// The extension window (res::ExtensionDialog, "Extensions"): shows an installation's
// extension with its description and picture and asks "Use This Extension?".

#include <QDialog>
#include <string>

#include "desktop/common/CDib.h"

class QLabel;
class QPushButton;

class CExtDlg : public QDialog {
    Q_OBJECT
public:
    // Controls.
    enum Control : int { PictureArea = 1131, DescriptionText = 1441, NoButton = 1007, HelpButton = 1442 };

    CExtDlg(std::string title, std::string info, std::string imagePath, std::string docPath, QWidget* parent);

    const CDib& image() const { return image_; }
    // The description with each "\n" pair turned into a line break.
    static QString descriptionText(const std::string& info);

private:
    void onHelp();
    // Reads the picture by its extension: JPEG, TIFF or BMP.
    void readImage();

    std::string title_, info_, imagePath_, docPath_;
    CDib image_;
};
