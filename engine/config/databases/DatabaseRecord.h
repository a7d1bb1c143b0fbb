#pragma once
// The base of every parameter record: key, name, three comment lines, the
// locked and modified flags, the kind's type code and the management-file
// number of the generation in progress. Each kind adds its parameters and
// reads and prints its own parameter lines.

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

class LineSource;

class DatabaseRecord {
public:
    // Keys are a fixed field of 31 characters; a longer key is cut to 31.
    static constexpr size_t kMaxKeyLength = 31;

    DatabaseRecord(std::string_view key, std::string_view name);
    virtual ~DatabaseRecord() = default;
    DatabaseRecord(const DatabaseRecord&) = delete;
    DatabaseRecord& operator=(const DatabaseRecord&) = delete;

    const std::string& getName() const { return name_; }
    const std::string& getKey() const { return key_; }
    // Cut to 31 characters like a key read from a file.
    void setKey(std::string_view key);

    bool isLocked() const { return locked_ != 0; }
    int lockedValue() const { return locked_; }
    void setLocked(int locked) { locked_ = locked; }
    int getTypeCode() const { return typeCode_; }
    void setTypeCode(int typeCode) { typeCode_ = typeCode; }

    bool isModified() const { return modified_; }
    void setModified() { modified_ = true; }
    void clearModified() { modified_ = false; }

    int getManagementIndex() const { return managementIndex_; }
    void setManagementIndex(int index) { managementIndex_ = index; }
    void clearManagementIndex() { managementIndex_ = 0; }

    // Stores the comment line (0 to 2) with every '%' turned into a blank.
    void setComment(int line, std::string_view text);
    // The comment line with every tab turned into a blank; empty when unset or out of range.
    std::string getComment(int line) const;
    // The stored comment line itself, or null when it is unset.
    const std::string* getCommentPtr(int line) const;

    // The record's file name: the name with | < > \ ^ = ? / [ ] ; , * and '"'
    // replaced by '-', then " (<type code>)". Its user record file adds ".db".
    std::string fileName() const;

    // The file (without ".db") in the user database folder that this record was
    // loaded from or last written to; empty when it has none yet. Two names can
    // share one file name, so the writer gives later ones distinct files.
    const std::string& userFileName() const { return userFile_; }
    void setUserFileName(std::string stem) { userFile_ = std::move(stem); }
    // The user record file (without ".db") that holds the record: its own, else the one of its name.
    std::string storedFileName() const { return userFile_.empty() ? fileName() : userFile_; }

    // The record body of a database file: the three comment lines, then the kind's parameter lines.
    virtual void print(std::ostream& out) const;
    // Reads the kind's parameter lines, which follow the comment lines in a record file.
    virtual void readBody(LineSource& in);

    // The record parameter editor's generic view of a kind: how many parameters
    // it shows as text, the display text of one in metric or English units, and
    // the entry of a typed text. Kinds without editor texts keep these.
    virtual int editorParameterCount() const { return 0; }
    virtual std::string getParameterText(int /*index*/, bool /*english*/) const { return {}; }
    virtual void setParameterText(int /*index*/, std::string_view /*text*/, bool /*english*/) {}
    // Enters a typed text the way the record editors do: a text equal to the one
    // shown leaves the stored value alone, so showing a value in the other unit
    // system and saving it back unchanged never drifts it by the display rounding.
    void enterParameterText(int index, std::string_view text, bool english) {
        if (text == getParameterText(index, english)) return;
        setParameterText(index, text, english);
    }

    // The three comment lines, an unset one as an empty line.
    void printComments(std::ostream& out) const;

private:
    friend class Database;  // renaming
    void setName(std::string name) { name_ = std::move(name); }

    bool modified_ = false;
    int managementIndex_ = 0;
    std::string name_;
    std::string key_;
    std::array<std::optional<std::string>, 3> comments_;
    int locked_ = 0;
    int typeCode_ = 0;
    std::string userFile_;
};
