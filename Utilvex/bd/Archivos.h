#pragma once
// The database files of the data folder (private to the layer).
#include <QString>

namespace utilvex::bd {

// The extension of a database's file.
inline const QString kExtensionBD = QStringLiteral(".sqlite");

// The name without the blanks around it (names read from char columns arrive padded).
QString QuitaBlancos(const QString& nombre);

struct BusquedaBD {
    int coincidencias = 0;  // files "<name>.sqlite" matching without regard to case
    QString ruta;           // full path of the first one
};
// Looks for the file of a (valid, trimmed) database name in the data folder.
BusquedaBD BuscaArchivoBD(const QString& nombre);

}  // namespace utilvex::bd
