#pragma once
// The rotation editor's printout: its operations as a four-column table
// (Date, OperationType, Name, Comment) with a heading and a footer on every
// page, through the print framework.

#include <QString>
#include <vector>

class QWidget;

// One printed row; texts longer than their field are cut (see cut()).
struct RotationPrintRow {
    // Field sizes in characters, with room for a terminating zero as the
    // stored files had it: a field keeps one character less.
    static constexpr int kDateSize = 16;
    static constexpr int kTypeSize = 64;
    static constexpr int kNameSize = 128;
    static constexpr int kCommentSize = 128;

    QString date;
    QString operationType;
    QString name;
    QString comment;

    // The row with each text cut to its field.
    static RotationPrintRow cut(const QString& date, const QString& operationType, const QString& name,
                                const QString& comment);
};

// Prints the rows (the editor's grid rows whose Date cell is not empty, in grid
// order) through the print dialog; windowTitle is the editor's title for the
// footer. Shows "Printing Complete" only when the job finished; true then.
bool printRotation(const std::vector<RotationPrintRow>& rows, const QString& windowTitle, QWidget* parent = nullptr);
