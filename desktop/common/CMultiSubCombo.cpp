#include "desktop/common/CMultiSubCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <vector>

#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"
#include "platform/qt/StandardIcons.h"

namespace {

namespace fs = std::filesystem;

enum Role : int {
    kIsFolderRole = Qt::UserRole + 1,
    kExpandedRole,
    kLevelRole,
    kNameRole,
    kKeyRole,
};

constexpr int kTextGap = 19;  // icon to text, on top of the indent

std::string lastComponent(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The name without the part from its last dot on, for folders as for files.
std::string withoutExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

MultiSubEntry entryOf(const QModelIndex& index) {
    MultiSubEntry e;
    e.isFolder = index.data(kIsFolderRole).toBool();
    e.expanded = index.data(kExpandedRole).toBool();
    e.level = index.data(kLevelRole).toInt();
    e.name = index.data(kNameRole).toString().toStdString();
    return e;
}

// Icon and last name component, indented by level; selected entries white on black.
class MultiSubDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!index.isValid() || !index.data(kNameRole).isValid()) return;
        const MultiSubEntry e = entryOf(index);
        const bool selected = option.state & QStyle::State_Selected;
        const QColor ink = selected ? Qt::white : Qt::black;
        const QColor paper = selected ? Qt::black : Qt::white;
        const QRect r = option.rect;
        painter->save();
        painter->fillRect(r, paper);
        painter->drawPixmap(r.left() + e.level * CMultiSubCombo::kIndent, r.top(), iconFor(e));
        QRect text = r;
        text.setLeft(r.left() + e.level * CMultiSubCombo::kIndent + kTextGap);
        painter->setPen(ink);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(lastComponent(e.name)));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), CMultiSubCombo::kItemHeight};
    }

private:
    // Made at the first paint, not at every entry's: the style reads its picture files each time it is asked.
    const QPixmap& iconFor(const MultiSubEntry& e) const {
        if (!icons_) {
            const QStyle& style = *QApplication::style();
            const auto picture = [&style](QStyle::StandardPixmap p, QSize size) {
                return trov::qt::standardIcon(style, p).pixmap(size);
            };
            icons_ = std::array<QPixmap, 3>{picture(QStyle::SP_FileIcon, {16, 15}),
                                            picture(QStyle::SP_DirClosedIcon, {17, 15}),
                                            picture(QStyle::SP_DirOpenIcon, {17, 15})};
        }
        return (*icons_)[!e.isFolder ? 0 : e.expanded ? 2 : 1];
    }

    mutable std::optional<std::array<QPixmap, 3>> icons_;
};

int rank(char c) { return c == '/' ? 0 : 1 + std::tolower(static_cast<unsigned char>(c)); }

}  // namespace

CMultiSubCombo::CMultiSubCombo(QWidget* parent) : QComboBox(parent) {
    setItemDelegate(new MultiSubDelegate(this));
}

CMultiSubCombo::~CMultiSubCombo() { freeItems(); }

bool CMultiSubCombo::keyLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return rank(x) < rank(y); });
}

std::optional<MultiSubEntry> CMultiSubCombo::entry(int index) const {
    if (index < 0 || index >= count() || !itemData(index, kNameRole).isValid()) return std::nullopt;
    return entryOf(model()->index(index, modelColumn()));
}

void CMultiSubCombo::insertEntry(const MultiSubEntry& e, const std::string& key) {
    // The list stays sorted by key; equal keys keep their listing order.
    int at = 0, end = count();
    while (at < end) {
        const int mid = (at + end) / 2;
        if (keyLess(key, itemData(mid, kKeyRole).toString().toStdString()))
            end = mid;
        else
            at = mid + 1;
    }
    insertItem(at, QString::fromStdString(lastComponent(e.name)));
    setItemData(at, e.isFolder, kIsFolderRole);
    setItemData(at, e.expanded, kExpandedRole);
    setItemData(at, e.level, kLevelRole);
    setItemData(at, QString::fromStdString(e.name), kNameRole);
    setItemData(at, QString::fromStdString(key), kKeyRole);
}

void CMultiSubCombo::listFolder(const std::string& relative, const std::string& keyPrefix, int level) {
    const std::string dir = relative.empty() ? folder_ : trov::joinPath(folder_, relative);
    std::error_code ec;
    fs::current_path(dir, ec);
    std::vector<MultiSubEntry> folders, files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string found = it->path().filename().string();
        if (found.empty() || found.front() == '.') continue;
        std::error_code kindError;
        const bool isDir = it->is_directory(kindError);
        if (!isDir && !trov::matchesMask(found, pattern_)) continue;
        const std::string shown = withoutExtension(found);
        MultiSubEntry e{isDir, false, level, relative.empty() ? shown : relative + "/" + shown};
        (isDir ? folders : files).push_back(std::move(e));
    }
    std::size_t longest = 0;
    for (const auto* group : {&folders, &files}) {
        for (const MultiSubEntry& e : *group) {
            const std::string shown = lastComponent(e.name);
            longest = std::max(longest, shown.size());
            insertEntry(e, keyPrefix + (e.isFolder ? "0" : "1") + shown);
        }
    }
    widenFor(longest, level == 0 ? 0 : level - 1);
}

void CMultiSubCombo::widenFor(std::size_t longestName, int level) {
    int charWidth = fontMetrics().averageCharWidth();
    if (charWidth < 1) charWidth = 100;
    const int width = static_cast<int>(longestName) * charWidth + 52 + level * kIndent;
    if (width > dropDownWidth_ && width > leastWidth_) dropDownWidth_ = width;
}

bool CMultiSubCombo::fill() {
    listFolder(std::string(), std::string(), 0);
    return true;
}

void CMultiSubCombo::setExpanded(int index, bool expanded) { setItemData(index, expanded, kExpandedRole); }

void CMultiSubCombo::expandFolder(int index) {
    const auto e = entry(index);
    if (!e || !e->isFolder || e->expanded) return;
    // Key prefix: a 0 before every folder component, as the folder's own key has.
    std::string prefix = "0";
    for (char c : e->name) {
        prefix += c;
        if (c == '/') prefix += '0';
    }
    prefix += '/';
    setExpanded(index, true);
    listFolder(e->name, prefix, e->level + 1);
}

void CMultiSubCombo::collapseFolder(int index) {
    const auto e = entry(index);
    if (!e || !e->isFolder) return;
    const std::string prefix = e->name + "/";
    for (int i = count() - 1; i >= 0; --i) {
        const auto child = entry(i);
        if (child && child->level > e->level && startsWithIgnoringCase(child->name, prefix)) removeItem(i);
    }
    setExpanded(index, false);
}

void CMultiSubCombo::freeItems() {
    for (int i = 0; i < count(); ++i)
        for (int role : {kIsFolderRole, kExpandedRole, kLevelRole, kNameRole, kKeyRole})
            setItemData(i, QVariant(), role);
}

bool CMultiSubCombo::onSelect() {
    const int index = currentIndex();
    const auto e = entry(index);
    if (!e) return false;
    if (!e->isFolder) return true;
    if (e->expanded)
        collapseFolder(index);
    else
        expandFolder(index);
    setCurrentIndex(index);
    // Dropped down again once the closing popup has gone.
    QTimer::singleShot(0, this, &QComboBox::showPopup);
    return false;
}

int CMultiSubCombo::findEntry(const std::string& name, bool folder) const {
    for (int i = 0; i < count(); ++i) {
        const auto e = entry(i);
        if (e && e->isFolder == folder && equalsIgnoringCase(e->name, name)) return i;
    }
    return -1;
}

int CMultiSubCombo::findFirstFile(std::string& name) {
    name.clear();
    for (int i = 0; i < count(); ++i) {
        const auto e = entry(i);
        if (e && !e->isFolder && e->level == 0) {
            name = e->name;
            return i;
        }
    }
    for (int i = 0; i < count(); ++i) {
        const auto e = entry(i);
        if (!e) continue;
        if (!e->isFolder) {
            name = e->name;
            return i;
        }
        if (!e->expanded) expandFolder(i);
        // A top-level folder with nothing inside is closed again.
        const auto next = entry(i + 1);
        if (e->level == 0 && (!next || next->level == 0)) collapseFolder(i);
    }
    return -1;
}

int CMultiSubCombo::selectFile(const std::string& relativeName) {
    const std::string name = trov::normalizeSeparators(relativeName);
    for (auto slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
        const int folder = findEntry(name.substr(0, slash), true);
        if (folder < 0) return -1;
        expandFolder(folder);
    }
    const int file = findEntry(name, false);
    setCurrentIndex(file < 0 ? 0 : file);
    return file < 0 ? 0 : file;
}

void CMultiSubCombo::setDroppedWidth(int width) { view()->setMinimumWidth(width); }

void CMultiSubCombo::paintEvent(QPaintEvent*) {
    // The closed list shows the entry without icon or indentation, black on white.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.fillRect(field, Qt::white);
    if (const auto e = entry(currentIndex())) {
        painter.setPen(Qt::black);
        painter.drawText(field, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(lastComponent(e->name)));
    }
}
