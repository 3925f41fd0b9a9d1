#pragma once
// The one private interface between a Conexion and the database behind it: the
// SQLite files of the data folder (ConexionSqlite.h) or, for a server named
// "pg:NAME", a PostgreSQL server (ConexionPg.h). The Conexion keeps the
// properties, the error list and the state every provider shares; a provider
// keeps its own handle and answers in the layer's terms (rows as TablaCeldas,
// declared types as the layer reads them, failures through Conexion::Falla).
// Nothing outside this folder includes it, so no component knows which runs.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "TablaCeldas.h"

namespace utilvex::bd {

class Conexion;
class FilaLeida;
struct Columna;
struct DefinicionTabla;

// What both dialects write alike in a column's definition: " NULL"/" NOT NULL";
// " DEFAULT " with the default as a literal ("" without one); and the key,
// reference and CHECK clauses that end it.
QString TextoNulo(const Columna& c);
QString TextoDefecto(const Columna& c);
QString TextoRestricciones(const Columna& c);

// The result of a query: column names, each column's declared type as the layer
// reads it (TipoDeclarado.h; "" for an expression) and the rows.
struct ResultadoConsulta {
    QStringList nombres;
    QStringList tipos;
    TablaCeldas filas;
};

// The failure of a name a query does not give, entered in the connection's errors.
[[noreturn]] void ColumnaDesconocida(Conexion& cnn, const char* nombre);

class Proveedor {
public:
    virtual ~Proveedor() = default;

    // Opens the database `nombre` (valid and trimmed) of the connection's server,
    // or the server's catalog; throws through the connection on failure.
    virtual void Abre(const QString& nombre, bool catalogo, bool soloLectura) = 0;
    // Opens a new database under a staging name, for CreacionBD; Publica makes it
    // appear as `nombre` (never replacing one) and closes it, Descarta removes it.
    virtual void AbreCreacion(const QString& nombre) = 0;
    virtual void PublicaCreacion(const QString& nombre) = 0;
    virtual void DescartaCreacion() noexcept = 0;
    // Closes; a transaction still open is rolled back. Never throws.
    virtual void Cierra() noexcept = 0;
    virtual bool Abierta() const = 0;
    virtual QString Ruta() const = 0;  // file of the database ("" for master or a server)

    // The write transaction that shuts out every other writer of the database.
    virtual void Inicia() = 0;
    // The same, only when no other writer holds the database at this moment: false,
    // with nothing begun and nothing entered in the error list, otherwise.
    virtual bool IntentaInicia() = 0;
    virtual void Confirma() = 0;
    virtual void Deshace() = 0;
    virtual bool EnTransaccion() const = 0;

    virtual long long Ejecuta(const QString& sql, std::span<const QVariant> parametros) = 0;
    // The first column of the first row as an integer, without a result set; empty
    // when there is no row or the value is NULL.
    virtual std::optional<std::int64_t> LeeEntero(const QString& sql, std::span<const QVariant> parametros) = 0;
    virtual void Consulta(const QString& sql, const QVariantList& parametros, ResultadoConsulta& r) = 0;
    // Each row of a query to `fila`, with the values of the named columns in the
    // order named (Conexion::LeeFilas, failures through `cnn`); by default through Consulta.
    virtual void LeeFilas(Conexion& cnn, const QString& sql, std::span<const QVariant> parametros,
                          std::span<const char* const> columnas, const std::function<void(const FilaLeida&)>& fila);

    // The user tables as one column "name", in name order; the same filtered by a
    // "?" name compared without regard to case.
    virtual const QString& SqlTablas() const = 0;
    virtual const QString& SqlExisteTabla() const = 0;
    virtual const QString& SqlExisteIndice() const = 0;
    // CREATE TABLE and CREATE INDEX statements of a layout.
    virtual QStringList SentenciasCreacion(const DefinicionTabla& tabla) const = 0;
};

// The provider of a server name: "pg:NAME" is PostgreSQL, every other name the
// SQLite files. The PostgreSQL side lives in a module of its own (libutilvex_pg.so,
// beside this library, with libpq), loaded at the first use of such a server, so a
// program on the SQLite files never loads libpq and what it brings.
std::unique_ptr<Proveedor> CreaProveedor(Conexion& cnn, const QString& servidor);
bool EsServidorPg(const QString& servidor);
// Whether the server "pg:NAME" holds the database (through the module).
bool ExisteBaseDatosEnPg(const QString& servidor, const QString& nombre);

// The layer's own access to a connection's provider (Conexion.h names it friend).
class AccesoProveedor {
public:
    static Proveedor& De(Conexion& cnn);
};

}  // namespace utilvex::bd
