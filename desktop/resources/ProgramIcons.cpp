#include "desktop/resources/ProgramIcons.h"

#include <QFile>

// Resources of a static library are registered by hand, once, before their first use.
static void registerIcons() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)registered;
}

namespace trov::resources {

QIcon ownIcon(const QString& name) {
    registerIcons();
    const QString file = QStringLiteral(":/trov/icons/%1.svg").arg(name);
    return QFile::exists(file) ? QIcon(file) : QIcon();
}

QIcon programIcon(const QString& program) { return ownIcon(program); }

}  // namespace trov::resources
