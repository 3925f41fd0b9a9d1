#pragma once
// The PostgreSQL side of a Conexion, for a server named "pg:NAME": NAME is a libpq
// connection service (~/.pg_service.conf, PGSERVICEFILE or the system's file)
// holding host, port, user and sslmode; authentication is libpq's own, so no
// password ever passes through the layer. The databases of the server are
// PostgreSQL databases of the same names (matched without regard to case);
// "master" is the maintenance database "postgres".
//
// ProveedorPg.cpp connects, runs statements and stages creations; DialectoPg.cpp
// writes table layouts with the layer's types (domains installed in every
// database the layer creates) and reads them back from result columns.
#include <libpq-fe.h>

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

#include "PliegueSql.h"
#include "Proveedor.h"

namespace utilvex::bd {

// The service a server name "pg:NAME" names.
QString ServicioPg(const QString& servidor);
// The catalog of a PostgreSQL server: whether a database exists and the names of
// its databases (as the server keeps them); throw the connection error when the
// server cannot be reached.
bool ExisteBaseDatosPg(const QString& servidor, const QString& nombre);
// The statements that install the layer's types and text comparison in a new
// database (DialectoPg.cpp).
const char* PreparacionPg();

class ProveedorPg final : public Proveedor {
public:
    ProveedorPg(Conexion& cnn, const QString& servidor);
    ~ProveedorPg() override;

    void Abre(const QString& nombre, bool catalogo, bool soloLectura) override;
    void AbreCreacion(const QString& nombre) override;
    void PublicaCreacion(const QString& nombre) override;
    void DescartaCreacion() noexcept override;
    void Cierra() noexcept override;
    bool Abierta() const override { return pg != nullptr; }
    QString Ruta() const override { return QString(); }
    void Inicia() override;
    bool IntentaInicia() override;
    void Confirma() override;
    void Deshace() override;
    bool EnTransaccion() const override;
    long long Ejecuta(const QString& sql, std::span<const QVariant> parametros) override;
    std::optional<std::int64_t> LeeEntero(const QString& sql, std::span<const QVariant> parametros) override;
    void Consulta(const QString& sql, const QVariantList& parametros, ResultadoConsulta& r) override;
    const QString& SqlTablas() const override;
    const QString& SqlExisteTabla() const override;
    const QString& SqlExisteIndice() const override;
    QStringList SentenciasCreacion(const DefinicionTabla& tabla) const override;

    // A statement as the server takes it: "?" turned into $1, $2, ...; the
    // identifiers of the text, by their lower-case form, give result columns back
    // the letter case the statement wrote them in.
    struct Sentencia {
        QByteArray nombre;  // of the prepared statement ("" until prepared)
        QByteArray texto;
        int parametros = 0;
        bool varias = false;  // several statements: run without preparing
        QHash<QString, QString> identificadores;
        QByteArray izquierda;                       // a compound's first selects alone ("" for a plain statement)
        std::optional<QStringList> tiposIzquierda;  // their columns' declared types, once read
    };

    Conexion& cnn;
    QString servidor;
    QString servicio;
    PGconn* pg = nullptr;
    bool soloLectura = false;
    bool trans = false;
    QHash<QString, Sentencia> sentencias;
    int preparadas = 0;
    QByteArray ahoraSesion;  // the clock text last handed to the session, outside transactions
    // Declared type of a table's column, by (table oid, column number).
    QHash<quint64, QString> tipos;
    // The tables' columns, for the layer's text comparison (PliegueSql.h).
    ColumnasPorTabla columnas;
    bool columnasLeidas = false;
    // A creation: the maintenance connection that holds its staging name.
    PGconn* mantenimiento = nullptr;
    QString temporal;

private:
    Sentencia& Prepara(const QString& sql);
    void LeeColumnas();
    void PasaReloj();
    PGresult* Corre(const QString& sql, std::span<const QVariant> parametros);
    void LeeTipos(const PGresult* res, QStringList& tiposColumnas);
    void TiposDeLaIzquierda(Sentencia& s, QStringList& tipos);
    [[noreturn]] void FallaResultado(PGresult* res, const QString& contexto = QString());
};

}  // namespace utilvex::bd
