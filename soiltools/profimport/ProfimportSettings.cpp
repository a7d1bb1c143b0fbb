#include "soiltools/profimport/ProfimportSettings.h"

#include <QSettings>

namespace soiltools {

namespace {
// The exports are made with this password; a site that changes it sets the value.
constexpr const char* kDefaultPassword = "gleba";
}  // namespace

std::string databasePassword() {
    const QSettings settings(QStringLiteral("Fernhall"), QStringLiteral("profimport"));
    return settings.value(QStringLiteral("Database/Password"), QString::fromLatin1(kDefaultPassword))
        .toString()
        .toStdString();
}

}  // namespace soiltools
