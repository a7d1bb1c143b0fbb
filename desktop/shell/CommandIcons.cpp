#include "desktop/shell/CommandIcons.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QStyle>
#include <optional>

#include "desktop/common/CommandIds.h"
#include "desktop/resources/ProgramIcons.h"
#include "desktop/watershed/WatershedCommands.h"
#include "platform/qt/DeferredIcon.h"
#include "platform/qt/StandardIcons.h"

namespace {

// The theme that scripts/setup-debian.sh installs.
constexpr const char* kIconTheme = "Adwaita";

struct CommandIconsPicture {
    int id;
    const char* theme;  // a name of the icon theme, or null
    const char* own;    // one of the system's own pictures, or null
    std::optional<QStyle::StandardPixmap> styleFallback = std::nullopt;
};

using namespace cmd;

constexpr CommandIconsPicture kCommandIconsPictures[] = {
    {FileNew, "document-new", nullptr, QStyle::SP_FileIcon},
    {FileOpen, "document-open", nullptr, QStyle::SP_DialogOpenButton},
    {FileSave, "document-save", nullptr, QStyle::SP_DialogSaveButton},
    {EditCut, "edit-cut", nullptr},
    {EditCopy, "edit-copy", nullptr},
    {EditPaste, "edit-paste", nullptr},
    {DeleteSection, "edit-delete", nullptr, QStyle::SP_TrashIcon},
    {ImportInput, nullptr, "import-input"},
    {ViewEditInput, nullptr, "edit-input"},
    {OptionMetric, nullptr, "units"},
    {Preferences, "preferences-system", nullptr, QStyle::SP_FileDialogDetailedView},
    {InputSelections, nullptr, "input-selections"},
    {FilePrint, "document-print", nullptr},
    {HelpFinder, "help-contents", nullptr, QStyle::SP_DialogHelpButton},
    {LayoutView, nullptr, "layout-view"},
    {ZoomIn, "zoom-in", nullptr, QStyle::SP_ArrowUp},
    {ZoomOut, "zoom-out", nullptr, QStyle::SP_ArrowDown},
    {Measure, nullptr, "measure"},
    {watershed_cmd::ShowGrid, nullptr, "show-grid"},
    {PolygonMode, nullptr, "polygon"},
    {ManagementLayer, nullptr, "management-layer"},
    {SoilLayer, nullptr, "soil-layer"},
    {NoLayers, nullptr, "no-layers"},
    {Shading, nullptr, "shading"},
    {SoilLoss, nullptr, "soil-loss"},
    {SedimentYield, nullptr, "sediment-yield"},
    {Runoff, nullptr, "runoff"},
    {TextOutput, "text-x-generic", nullptr, QStyle::SP_FileDialogContentsView},
    {RunOptions, nullptr, "run-options"},
    {RunWatershed, nullptr, "run"},
    {watershed_cmd::ChangeClimate, "weather-few-clouds", nullptr, QStyle::SP_BrowserReload},
};

const CommandIconsPicture* pictureOf(int id) {
    for (const CommandIconsPicture& p : kCommandIconsPictures)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace

void useIconTheme() {
    // Without a desktop session Qt looks only in its resources; the themes lie in the data folders.
    QStringList paths = QIcon::themeSearchPaths();
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty()) dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString icons = QDir(dir).filePath(QStringLiteral("icons"));
        if (!paths.contains(icons)) paths << icons;
    }
    // Each setting drops the icons looked up so far: set only what changes.
    if (paths != QIcon::themeSearchPaths()) QIcon::setThemeSearchPaths(paths);
    // The desktop's theme keeps its say; a picture it lacks comes from ours.
    if (QIcon::themeName().isEmpty()) QIcon::setThemeName(QLatin1String(kIconTheme));
    if (QIcon::fallbackThemeName() != QLatin1String(kIconTheme)) QIcon::setFallbackThemeName(QLatin1String(kIconTheme));
}

bool hasOwnPicture(int id) {
    const CommandIconsPicture* p = pictureOf(id);
    return p && p->own;
}

QIcon commandIcon(int id, const QStyle& style) {
    const CommandIconsPicture* p = pictureOf(id);
    if (!p) return {};
    // Our own pictures read nothing until drawn.
    if (p->own) return trov::resources::ownIcon(QLatin1String(p->own));
    // Looked up when first drawn: the start-up builds every command, menus show later.
    QPointer<QStyle> from(const_cast<QStyle*>(&style));
    return trov::qt::deferredIcon([p, from] {
        QIcon icon = QIcon::fromTheme(QLatin1String(p->theme));
        if (icon.isNull() && p->styleFallback)
            icon = trov::qt::standardIcon(from ? *from : *QApplication::style(), *p->styleFallback);
        return icon;
    });
}
