#pragma once
#include <QString>

namespace base {

// The folder of the settings file and the filter files:
// $LEDVORA_DIR, else $XDG_CONFIG_HOME/ledvora, else ~/.config/ledvora.
QString CarpetaConfiguracion();
// The folder of the databases: $LEDVORA_DATOS, else $XDG_DATA_HOME/ledvora,
// else ~/.local/share/ledvora.
QString CarpetaDatos();
// Full path of a file of the settings folder (a bare name such as "Ledvora.ini").
QString RutaConfiguracion(const QString& nombreArchivo);
// Creates the folder (and its parents) with mode 0700 when missing. False on failure.
bool AseguraCarpeta(const QString& carpeta);

}  // namespace base
