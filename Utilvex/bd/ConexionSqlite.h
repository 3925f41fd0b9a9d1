#pragma once
// The SQLite side of a Conexion, for the layer's own files (and its tests and
// benchmarks): the open handle, the prepared statements the connection keeps,
// binding and the mapping of SQLite's result codes. No component above the layer
// includes this header, so none of them sees SQLite.
//
// ProveedorSqlite.cpp opens, closes, runs statements and stages creations;
// SentenciasSqlite.cpp keeps the prepared statements; VinculacionSqlite.cpp binds
// values; ErroresSqlite.cpp turns result codes into the layer's errors;
// DialectoSqlite.cpp writes table layouts.
#include <sqlite3.h>

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Proveedor.h"
#include "utilvex/bd/Conexion.h"

namespace utilvex::bd {

class ProveedorSqlite final : public Proveedor {
public:
    explicit ProveedorSqlite(Conexion& cnn) : cnn(cnn) {}
    ~ProveedorSqlite() override;

    void Abre(const QString& nombre, bool catalogo, bool soloLectura) override;
    void AbreCreacion(const QString& nombre) override;
    void PublicaCreacion(const QString& nombre) override;
    void DescartaCreacion() noexcept override;
    void Cierra() noexcept override;
    bool Abierta() const override { return db != nullptr; }
    QString Ruta() const override { return ruta; }
    void Inicia() override;
    bool IntentaInicia() override;
    void Confirma() override;
    void Deshace() override;
    bool EnTransaccion() const override { return db && !sqlite3_get_autocommit(db); }
    long long Ejecuta(const QString& sql, std::span<const QVariant> parametros) override;
    std::optional<std::int64_t> LeeEntero(const QString& sql, std::span<const QVariant> parametros) override;
    void Consulta(const QString& sql, const QVariantList& parametros, ResultadoConsulta& r) override;
    void LeeFilas(Conexion& cnn, const QString& sql, std::span<const QVariant> parametros,
                  std::span<const char* const> columnas, const std::function<void(const FilaLeida&)>& fila) override;
    const QString& SqlTablas() const override;
    const QString& SqlExisteTabla() const override;
    const QString& SqlExisteIndice() const override;
    QStringList SentenciasCreacion(const DefinicionTabla& tabla) const override;

    Conexion& cnn;
    sqlite3* db = nullptr;
    bool soloLectura = false;
    QString ruta;
    bool trans = false;  // a transaction begun by Inicia and not yet ended
    // The statements kept, with their place in `usos` (the texts from the most to
    // the least recently run).
    struct Guardada {
        sqlite3_stmt* st;
        std::list<QString>::iterator uso;
    };
    QHash<QString, Guardada> sentencias;
    std::list<QString> usos;
    // The text last run and its statement: a loop that runs one text again and
    // again finds it without hashing.
    QString ultimoSql;
    sqlite3_stmt* ultima = nullptr;
    // BEGIN IMMEDIATE, COMMIT and ROLLBACK, prepared at their first run and kept
    // apart from the cache until the connection closes.
    sqlite3_stmt* inicio = nullptr;
    sqlite3_stmt* confirmacion = nullptr;
    sqlite3_stmt* reversion = nullptr;
    // Bound texts in UTF-8, one buffer per parameter, reused from run to run. They
    // are bound without copy (SQLITE_STATIC); every run ends by clearing the
    // bindings, so no statement keeps pointing into them.
    std::vector<std::string> textos;
    // The staging file of a creation, held with flock while the creation lasts.
    QString temporal;
    int bloqueo = -1;

    // The statement cache (SentenciasSqlite.cpp): at most a fixed number kept, the
    // least recently run finalized to make room; all of them when the connection
    // closes.
    void FinalizaSentencias();
    void Guarda(const QString& sql, sqlite3_stmt* st);
    sqlite3_stmt* Busca(const QString& sql) {
        if (ultima && sql.size() == ultimoSql.size() &&
            (sql.constData() == ultimoSql.constData() || sql == ultimoSql)) {
            return ultima;
        }
        const auto it = sentencias.find(sql);
        if (it == sentencias.end()) return nullptr;
        usos.splice(usos.begin(), usos, it->uso);
        ultimoSql = sql;
        ultima = it->st;
        return ultima;
    }
    // Runs a kept statement of no parameters and no rows (BEGIN, COMMIT, ROLLBACK);
    // SQLite's result code.
    int CorreFija(sqlite3_stmt*& st, const char* sql);

private:
    void AbreArchivo(const QString& ruta, const QString& nombre, bool crear);
    void SueltaBloqueo() noexcept;
};

class ConexionSqlite {
public:
    // The handle of the open database (nullptr when closed or not on SQLite).
    static sqlite3* Manejador(Conexion& cnn);
    // The prepared statement of a one-statement text, kept by the connection for
    // the next run of the same text; throws when the text holds several statements.
    static sqlite3_stmt* PreparaUna(ProveedorSqlite& p, const QString& sql);
    // Binds the values (see Comando.h); throws, with the bindings cleared, when one
    // cannot be bound.
    static void Vincula(ProveedorSqlite& p, sqlite3_stmt* sentencia, std::span<const QVariant> parametros);
    // Resets the statement after its run and drops its values.
    static void Libera(sqlite3_stmt* sentencia);
    // Enters the code's description (with SQLite's own message when it is the
    // connection's last error) in the error list and throws it.
    [[noreturn]] static void FallaSqlite(ProveedorSqlite& p, int codigo, const QString& contexto = QString());
};

// The Spanish description of an SQLite result code (extended codes included).
QString DescripcionCodigo(int codigo);
// True when the rest of a statement text holds nothing but blanks, ";" and comments.
bool SoloRelleno(const char* resto);

}  // namespace utilvex::bd
