/*
 * Works out the settings and data folders from the environment at each call, keeping nothing in
 * between, and creates a folder on request.
 */
#include "base/Carpetas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace base {
namespace {

// An empty variable counts as unset. The program's own variable is used as it stands, while
// XDG_DATA_HOME=/srv gives /srv/ledvora.
QString DeEntorno(const char* variable, const char* xdg, const char* porOmision) {
    const QString propia = qEnvironmentVariable(variable);
    if (!propia.isEmpty()) return QDir::cleanPath(propia);
    const QString base = qEnvironmentVariable(xdg);
    if (!base.isEmpty()) return QDir::cleanPath(base + QStringLiteral("/ledvora"));
    return QDir::cleanPath(QDir::homePath() + u'/' + QString::fromLatin1(porOmision) + QStringLiteral("/ledvora"));
}

}  // namespace

QString CarpetaConfiguracion() { return DeEntorno("LEDVORA_DIR", "XDG_CONFIG_HOME", ".config"); }

QString CarpetaDatos() { return DeEntorno("LEDVORA_DATOS", "XDG_DATA_HOME", ".local/share"); }

QString RutaConfiguracion(const QString& nombreArchivo) { return CarpetaConfiguracion() + u'/' + nombreArchivo; }

bool AseguraCarpeta(const QString& carpeta) {
    QFileInfo info(carpeta);
    // A folder already there keeps its permissions.
    if (info.isDir()) return true;
    if (!QDir().mkpath(carpeta)) return false;
    return QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace base
