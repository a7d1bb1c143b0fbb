/*
 * Declares a dialog whose constructor sets up its whole content.
 */
#pragma once
// Dialog 100 "About pedex".

#include <QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
