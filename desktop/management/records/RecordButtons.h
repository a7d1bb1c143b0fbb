#pragma once
// The bottom row of the record editors: Save (or OK), Cancel and Save As on
// the left, Help on the right. Cancel rejects the dialog; Enter presses none.

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;

struct RecordButtons {
    QPushButton* save;
    QPushButton* cancel;
    QPushButton* saveAs;
    QPushButton* help;
    QHBoxLayout* row;
};

RecordButtons makeRecordButtons(QDialog* dialog, const QString& saveText, const QString& saveAsText, int saveAsControl,
                                int helpControl);
