#pragma once
// Staged creation of a database: the caller builds its tables and first rows on
// a temporary file; Publica() makes it appear under its name (never replacing an
// existing file) and Descarta() removes every trace. A CreacionBD destroyed
// without Publica() discards. The hidden staging file is held with an advisory
// lock while the creation lasts; each new creation first removes the staging
// files (and their journals) that nobody holds, left by a creation that was
// killed midway.
#include <QString>
#include <memory>

#include "utilvex/bd/Conexion.h"

namespace utilvex::bd {

class CreacionBD {
public:
    // Throws ErrorLdv when the name is unsafe or a database of that name exists.
    CreacionBD(const QString& servidor, const QString& nombre);
    ~CreacionBD();
    Conexion& Cnn();
    void Publica();  // throws kBDExiste when the name was taken meanwhile
    void Descarta();

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

// The catalog of a server (the SQLite provider: the data folder).
bool ExisteBaseDatos(const QString& servidor, const QString& nombre);  // sysdatabases
// Folder of the database's file with a trailing "/" ("master" included), or ""
// for a database that does not exist.
QString RutaBaseDatos(const QString& servidor, const QString& nombre);
// sysservers: the one server name of the settings file.
QStringList Servidores();
// Refuses (throws kNombreBDInvalido) a name unsafe as a file name; returns it trimmed.
QString ValidaNombreBD(const QString& nombre);

}  // namespace utilvex::bd
