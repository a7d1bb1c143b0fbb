#pragma once
// The recent-file list, kept in QSettings under the organisation "Fernhall"
// (group "Recent File List", keys "File1".."FileN", newest first).

#include <QString>
#include <string>
#include <vector>

namespace trov::qt {

class RecentFileList {
public:
    explicit RecentFileList(QString application, int size = 4);

    // Reads the stored list.
    void load();
    // Puts the path first (an earlier entry of the same path goes), keeps at most `size`, and stores the list.
    void add(const std::string& path);
    void remove(const std::string& path);
    const std::vector<std::string>& files() const { return files_; }
    int size() const { return size_; }

private:
    void save() const;

    QString application_;
    int size_;
    std::vector<std::string> files_;
};

}  // namespace trov::qt
