/*
 * Keeps the list in memory and copies the whole of it to QSettings after each change. Call load()
 * before add() or remove(): both write the memory's list over every stored slot, so entries not
 * loaded are lost.
 */
#include "platform/qt/RecentFileList.h"

#include <QSettings>
#include <algorithm>

namespace trov::qt {

namespace {
constexpr const char* kOrganisation = "Fernhall";
constexpr const char* kGroup = "Recent File List";
// Slots count from 0 and keys from 1: slot 0 is "File1".
QString keyOf(int i) { return QStringLiteral("File%1").arg(i + 1); }
}  // namespace

RecentFileList::RecentFileList(QString application, int size) : application_(std::move(application)), size_(size) {}

void RecentFileList::load() {
    QSettings settings(QString::fromLatin1(kOrganisation), application_);
    settings.beginGroup(QString::fromLatin1(kGroup));
    files_.clear();
    for (int i = 0; i < size_; ++i) {
        const QString value = settings.value(keyOf(i)).toString();
        // Empty slots are skipped, so later entries move up.
        if (!value.isEmpty()) files_.push_back(value.toStdString());
    }
}

void RecentFileList::add(const std::string& path) {
    // Erased before the insert, so a path already listed moves to the front instead of appearing
    // twice.
    std::erase(files_, path);
    files_.insert(files_.begin(), path);
    if (files_.size() > static_cast<std::size_t>(size_)) files_.resize(static_cast<std::size_t>(size_));
    save();
}

void RecentFileList::remove(const std::string& path) {
    std::erase(files_, path);
    save();
}

void RecentFileList::save() const {
    QSettings settings(QString::fromLatin1(kOrganisation), application_);
    settings.beginGroup(QString::fromLatin1(kGroup));
    for (int i = 0; i < size_; ++i) {
        // Slots past the end are removed from the store: with size 4 and two files, File3 and
        // File4 go.
        if (static_cast<std::size_t>(i) < files_.size())
            settings.setValue(keyOf(i), QString::fromStdString(files_[static_cast<std::size_t>(i)]));
        else
            settings.remove(keyOf(i));
    }
}

}  // namespace trov::qt
