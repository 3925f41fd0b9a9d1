#pragma once
// A connection to a database of the data folder, in the manner of an ADO
// connection: opened by provider, server and database name.
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <memory>

struct sqlite3;

namespace utilvex::bd {

class Recordset;

struct ErrorProveedor {
    long Numero = 0;
    QString Descripcion;
};

enum class EstadoConexion { Cerrada = 0, Abierta = 1 };
enum class NivelAislamiento { LecturaConfirmada, Serializable };

class Conexion {
public:
    Conexion();
    ~Conexion();
    Conexion(const Conexion&) = delete;
    Conexion& operator=(const Conexion&) = delete;

    // "SQLOLEDB" (or empty) selects the SQLite provider; any other name fails
    // at Abrir with 3706.
    void setProveedor(const QString& proveedor);
    QString Proveedor() const;
    // "Data Source", "Initial Catalog", "Integrated Security", "User ID", "Password"
    // (names without regard to case). Integrated security and logins are accepted
    // and ignored by the SQLite provider.
    void setPropiedad(const QString& nombre, const QVariant& valor);
    QVariant Propiedad(const QString& nombre) const;

    // Opens the database named by "Initial Catalog" ("master": the catalog
    // connection) of the server "Data Source". Never creates a file. Throws
    // ErrorLdv (and appends it to Errores()) on failure: -2147467259 when the
    // database does not exist or cannot be opened, 3706 for an unknown provider.
    void Abrir();
    // Sets the provider and the two properties, then opens.
    void Abrir(const QString& proveedor, const QString& servidor, const QString& baseDatos);
    void Cerrar();  // no-op when closed
    EstadoConexion Estado() const;
    bool EstaAbierta() const;
    bool EsCatalogo() const;  // the "master" connection
    QString BaseDatos() const;   // trimmed name as opened
    QString RutaArchivo() const; // file of the database ("" for master)

    // Transactions: every write transaction begins IMMEDIATE.
    void IniciaTrans();
    void ConfirmaTrans();
    void DeshaceTrans();
    bool EnTransaccion() const;
    // Kept so a provider with real isolation levels honours them; SQLite runs
    // every transaction serializable.
    void setNivelAislamiento(NivelAislamiento nivel);
    NivelAislamiento NivelDeAislamiento() const;

    // Provider errors of this connection, oldest first; cleared on request.
    const QList<ErrorProveedor>& Errores() const;
    void LimpiaErrores();

    // Runs a statement text (several statements run in order when no parameter
    // is given); returns the rows affected by the last one.
    long long Ejecuta(const QString& sql, const QVariantList& parametros = {});
    // Opens a static recordset on a query.
    std::unique_ptr<Recordset> Consulta(const QString& sql, const QVariantList& parametros = {});

    // The catalog (what the server keeps in master).
    QStringList TablasDeUsuario();          // sysobjects: user tables, without SQLite's own
    bool ExisteTabla(const QString& nombre); // name compared without regard to case

    // Internal: the handle of the open database, and error recording.
    sqlite3* Manejador() const;
    [[noreturn]] void Falla(long numero, const QString& descripcion);
    [[noreturn]] void FallaSqlite(int codigo, const QString& contexto = QString());
    void RegistraError(long numero, const QString& descripcion);

private:
    friend class CreacionBD;
    void AbreArchivo(const QString& ruta, const QString& nombre, bool crear);
    struct Datos;
    std::unique_ptr<Datos> d_;
};

}  // namespace utilvex::bd
