// SQLite's result codes as the layer's errors: the code is the error's number,
// with a Spanish description; SQLite's message is kept as the error's detail.
#include "ConexionSqlite.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"

namespace utilvex::bd {

// Looks for the extended code first, then for the primary code in its low byte. The order matters:
// SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xFF is 19, plain SQLITE_CONSTRAINT, so the second
// switch alone would lose which rule was broken.
QString DescripcionCodigo(int codigo) {
    switch (codigo) {
    case SQLITE_CONSTRAINT_CHECK: return QStringLiteral("No se cumple una regla de validación (CHECK) de la tabla");
    case SQLITE_CONSTRAINT_FOREIGNKEY: return QStringLiteral("No se cumple una regla de llave foránea");
    case SQLITE_CONSTRAINT_NOTNULL: return QStringLiteral("Una columna que no admite nulos recibió un nulo");
    case SQLITE_CONSTRAINT_PRIMARYKEY: return QStringLiteral("Ya existe un registro con esa llave primaria");
    case SQLITE_CONSTRAINT_UNIQUE: return QStringLiteral("Ya existe un registro con ese valor único");
    case SQLITE_CONSTRAINT_TRIGGER: return QStringLiteral("Un disparador de la tabla rechazó el cambio");
    case SQLITE_CONSTRAINT_DATATYPE: return QStringLiteral("El valor no es del tipo de la columna");
    default: break;
    }
    // Extended codes without a text of their own land on their family: SQLITE_BUSY_SNAPSHOT, 517,
    // gives 5 and reads as SQLITE_BUSY.
    switch (codigo & 0xFF) {
    case SQLITE_ERROR: return QStringLiteral("Error en la sentencia SQL");
    case SQLITE_INTERNAL: return QStringLiteral("Error interno del proveedor de base de datos");
    case SQLITE_PERM: return QStringLiteral("Permiso denegado");
    case SQLITE_ABORT: return QStringLiteral("La operación fue cancelada");
    case SQLITE_BUSY: return QStringLiteral("La base de datos está ocupada por otra conexión");
    case SQLITE_LOCKED: return QStringLiteral("Una tabla de la base de datos está bloqueada");
    case SQLITE_NOMEM: return QStringLiteral("Memoria insuficiente");
    case SQLITE_READONLY: return QStringLiteral("La base de datos es de solo lectura");
    case SQLITE_INTERRUPT: return QStringLiteral("La operación fue interrumpida");
    case SQLITE_IOERR: return QStringLiteral("Error de lectura o escritura en el disco");
    case SQLITE_CORRUPT: return QStringLiteral("El archivo de la base de datos está dañado");
    case SQLITE_FULL: return QStringLiteral("El disco está lleno");
    case SQLITE_CANTOPEN: return QStringLiteral("No se pudo abrir el archivo de la base de datos");
    case SQLITE_PROTOCOL: return QStringLiteral("Error en el protocolo de bloqueo de la base de datos");
    case SQLITE_SCHEMA: return QStringLiteral("La estructura de la base de datos cambió");
    case SQLITE_TOOBIG: return QStringLiteral("Un texto o dato binario es demasiado grande");
    case SQLITE_CONSTRAINT: return QStringLiteral("No se cumple una restricción de la tabla");
    case SQLITE_MISMATCH: return QStringLiteral("Tipo de dato incompatible");
    case SQLITE_MISUSE: return QStringLiteral("Uso incorrecto del proveedor de base de datos");
    case SQLITE_RANGE: return QStringLiteral("Número de parámetro fuera de intervalo");
    case SQLITE_NOTADB: return QStringLiteral("El archivo no es una base de datos");
    default: return QStringLiteral("Error del proveedor de base de datos");
    }
}

// Composes the user's text from the description and, after a blank, the context if there is one,
// then hands the code, text and detail to the connection's Falla.
void ConexionSqlite::FallaSqlite(ProveedorSqlite& p, int codigo, const QString& contexto) {
    QString texto = DescripcionCodigo(codigo);
    if (!contexto.isEmpty()) texto += u' ' + contexto;
    // SQLite's own English words go to the detail only: the user reads the Spanish text.
    QString detalle;
    // Without a handle there is no message to ask for, and the detail stays empty.
    if (p.db) {
        const char* msg = sqlite3_errmsg(p.db);
        // sqlite3_errmsg() speaks of the handle's latest failure, which may no longer be the one
        // reported here. The message is kept only if the handle's extended code equals codigo, so
        // a caller that passes just the primary code of an extended error gets no detail.
        // fromUtf8() copies the text, because SQLite may overwrite its buffer on the next call.
        if (msg && *msg && sqlite3_extended_errcode(p.db) == codigo) detalle = QString::fromUtf8(msg);
    }
    p.cnn.Falla(codigo, texto, detalle);
}

}  // namespace utilvex::bd
