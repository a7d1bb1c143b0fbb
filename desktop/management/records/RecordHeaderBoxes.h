#pragma once
// The top of every record editor: the name box (a sorted drop-down list of the
// caller's names) and the record's three comment lines (description, source,
// comments). A choice in the name box, made with the list open, is reported
// by nameChosen; moving through the names with the keys while the list is
// closed is not.

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "desktop/management/records/RecordEditing.h"

class QComboBox;
class QLabel;
class QLineEdit;

class RecordHeaderBoxes : public QWidget {
    Q_OBJECT
public:
    enum Control { DescriptionEdit = 1035, SourceEdit = 1196, CommentEdit = 1135 };

    RecordHeaderBoxes(const QString& nameLabel, int nameControl, QWidget* parent);

    QComboBox* nameBox() const { return nameBox_; }
    QLabel* nameLabel() const { return nameLabel_; }
    QLineEdit* commentEdit(int line) const { return edits_[static_cast<std::size_t>(line)]; }

    void fillNames(const std::vector<std::string>& names);
    void addName(const std::string& name);
    // Selects the first name that begins with the text (none when none does).
    void selectName(const std::string& name);
    std::string currentName() const;

    CommentLines comments() const;
    void setComments(const CommentLines& lines);
    void setCommentsReadOnly(bool readOnly);

    // The Save As dialog filled from the boxes; the name, description, source
    // and comments entered, or nothing when it was not accepted.
    struct NewRecord {
        std::string name;
        CommentLines comments;
    };
    std::optional<NewRecord> askNewRecord();

signals:
    void nameChosen();

private:
    QLabel* nameLabel_;
    QComboBox* nameBox_;
    std::array<QLineEdit*, 3> edits_{};
};
