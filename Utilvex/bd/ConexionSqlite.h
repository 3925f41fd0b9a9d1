#pragma once
// The SQLite side of a Conexion, for the layer's own files (and its tests and
// benchmarks): the open handle, the prepared statements the connection keeps,
// binding and the mapping of SQLite's result codes. No component above the layer
// includes this header, so none of them sees SQLite.
//
// Conexion.cpp opens, closes, runs statements and answers the catalog;
// SentenciasSqlite.cpp keeps the prepared statements; VinculacionSqlite.cpp binds
// values; ErroresSqlite.cpp turns result codes into the layer's errors.
#include <sqlite3.h>

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <memory>
#include <string>
#include <vector>

#include "utilvex/bd/Conexion.h"

namespace utilvex::bd {

struct Conexion::Datos {
    QString proveedor;
    QMap<QString, QVariant> propiedades;  // canonical name -> value
    sqlite3* db = nullptr;
    bool catalogo = false;
    bool soloLectura = false;
    QString nombre;
    QString ruta;
    bool trans = false;  // a transaction begun by IniciaTrans and not yet ended
    NivelAislamiento nivel = NivelAislamiento::LecturaConfirmada;
    QList<ErrorProveedor> errores;
    QHash<QString, sqlite3_stmt*> sentencias;
    // The text last run and its statement: a loop that runs one text again and
    // again finds it without hashing.
    QString ultimoSql;
    sqlite3_stmt* ultima = nullptr;
    // Bound texts in UTF-8, one buffer per parameter, reused from run to run. They
    // are bound without copy (SQLITE_STATIC); every run ends by clearing the
    // bindings, so no statement keeps pointing into them.
    std::vector<std::string> textos;
    std::shared_ptr<int> vida = std::make_shared<int>(0);

    // The statement cache (SentenciasSqlite.cpp): at most a fixed number kept,
    // all finalized when it is full or the connection closes.
    void FinalizaSentencias();
    void Guarda(const QString& sql, sqlite3_stmt* st);
    sqlite3_stmt* Busca(const QString& sql) {
        if (ultima && sql.size() == ultimoSql.size() &&
            (sql.constData() == ultimoSql.constData() || sql == ultimoSql)) {
            return ultima;
        }
        const auto it = sentencias.constFind(sql);
        if (it == sentencias.constEnd()) return nullptr;
        ultimoSql = sql;
        ultima = it.value();
        return ultima;
    }
};

class ConexionSqlite {
public:
    // The handle of the open database (nullptr when closed).
    static sqlite3* Manejador(const Conexion& cnn) { return cnn.d_->db; }
    // The prepared statement of a one-statement text, kept by the connection for
    // the next run of the same text; throws when the text holds several statements.
    static sqlite3_stmt* PreparaUna(Conexion& cnn, const QString& sql);
    // Binds the values (see Comando.h); throws, with the bindings cleared, when one
    // cannot be bound.
    static void Vincula(Conexion& cnn, sqlite3_stmt* sentencia, const QVariantList& parametros);
    // Resets the statement after its run and drops its values.
    static void Libera(sqlite3_stmt* sentencia);
    // Enters the code's description (with SQLite's own message when it is the
    // connection's last error) in the error list and throws it.
    [[noreturn]] static void FallaSqlite(Conexion& cnn, int codigo, const QString& contexto = QString());
};

// The Spanish description of an SQLite result code (extended codes included).
QString DescripcionCodigo(int codigo);
// True when the rest of a statement text holds nothing but blanks, ";" and comments.
bool SoloRelleno(const char* resto);

}  // namespace utilvex::bd
