#pragma once
// A connection to a database, in the manner of an ADO connection: opened by
// provider, server and database name. The server name chooses where the
// databases live: "pg:NAME" is the PostgreSQL server of the libpq service NAME,
// every other name the SQLite files of the data folder. Nothing a caller sees
// depends on which: the same statements, values, errors and transactions.
//
// On SQLite every connection runs with foreign keys on, the WAL journal, a busy
// timeout of 5 seconds and the collation "LDV" registered (case- and
// trailing-blank-blind comparison; table definitions write "COLLATE LDV" on key
// and text columns, see Colacion.h). A database "X" is the file
// "<data folder>/X.sqlite", matched without regard to case; "master" is the
// catalog, with no file of its own. On PostgreSQL a database "X" is the server's
// database of that name, matched without regard to case; "master" is "postgres".
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace utilvex::bd {

class FilaLeida;
class Recordset;

struct ErrorProveedor {
    long Numero = 0;
    QString Descripcion{};  // the layer's Spanish text, the one shown
    QString Detalle{};      // the provider's own words, never shown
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
    // and ignored by the SQLite provider. "Mode" = "Read" (or 1) opens the file
    // read-only. Any other name throws kArgumentoInvalido.
    // "Password" can be set but never read back: Propiedad gives an empty variant
    // for it (TienePropiedad tells whether one was set).
    void setPropiedad(const QString& nombre, const QVariant& valor);
    QVariant Propiedad(const QString& nombre) const;
    bool TienePropiedad(const QString& nombre) const;

    // Opens the database named by "Initial Catalog" ("master": the catalog
    // connection) of the server "Data Source". Never creates a file. Throws
    // ErrorLdv (and appends it to Errores()) on failure: -2147467259 when the
    // database does not exist or cannot be opened, 3706 for an unknown provider.
    void Abrir();
    // Sets the provider and the two properties, then opens.
    void Abrir(const QString& proveedor, const QString& servidor, const QString& baseDatos);
    void Cerrar();  // no-op when closed; a transaction still open is rolled back
    EstadoConexion Estado() const;
    bool EstaAbierta() const;
    bool EsCatalogo() const;      // the "master" connection
    bool EsSoloLectura() const;   // opened with "Mode" = "Read"
    QString BaseDatos() const;    // trimmed name as opened
    QString RutaArchivo() const;  // file of the database ("" for master)

    // Transactions: every write transaction takes the database's write lock at
    // begin (SQLite's BEGIN IMMEDIATE; on PostgreSQL an advisory lock of the
    // database), waiting up to 5 seconds for another writer; on a read-only
    // connection ("Mode" = "Read") the same begin is a read snapshot that takes no
    // write lock. On PostgreSQL a failed statement ends the transaction's work:
    // only DeshaceTrans is left, and ConfirmaTrans reports that nothing was kept.
    // IniciaTrans inside a transaction, ConfirmaTrans and DeshaceTrans with none
    // throw kTransaccion. DeshaceTrans after SQLite itself rolled the transaction
    // back (disk full, ...) only ends it, so an error handler can always call it.
    // A failed ConfirmaTrans leaves the transaction open for DeshaceTrans.
    void IniciaTrans();
    // The same begin without waiting: false, with nothing begun and nothing entered in
    // Errores(), when another connection holds the write lock (or the database cannot
    // be written) at this moment.
    bool IntentaTrans();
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
    // The same with the values written in the call ({a, b, c}), bound without a list.
    long long Ejecuta(const QString& sql, std::initializer_list<QVariant> parametros);
    // One value of a one-statement query, read without a recordset: the first column
    // of its first row as an integer (a bit as 0 or 1); empty when it gives no row or
    // the value is NULL. Fails as Ejecuta does.
    std::optional<std::int64_t> LeeEntero(const QString& sql, std::initializer_list<QVariant> parametros = {});
    // A one-statement query read without a recordset: `fila` receives each row in
    // turn with the values of the columns `columnas` names (found without regard to
    // case, at most FilaLeida::kMaxColumnas), by their place in that list. Fails as
    // Ejecuta does, and with kCampoDesconocido on a name the query does not give.
    void LeeFilas(const QString& sql, std::initializer_list<QVariant> parametros,
                  std::initializer_list<const char*> columnas, const std::function<void(const FilaLeida&)>& fila);
    // Opens a static recordset on a query.
    std::unique_ptr<Recordset> Consulta(const QString& sql, const QVariantList& parametros = {});

    // The catalog (what the server keeps in master).
    QStringList TablasDeUsuario();             // sysobjects: user tables, without SQLite's own
    bool ExisteTabla(const QString& nombre);   // name compared without regard to case
    bool ExisteIndice(const QString& nombre);  // the same, for an index
    // The user tables as a recordset of one column "name", in name order.
    std::unique_ptr<Recordset> ConsultaTablasDeUsuario();
    // The server's catalog through this connection (any connection, "master"
    // included): the functions of CreacionBD.h on this connection's server, with
    // failures entered in Errores() as well.
    bool ExisteBaseDatos(const QString& nombre);   // sysdatabases
    QString RutaBaseDatos(const QString& nombre);  // folder of its file, "" when it does not exist
    QStringList Servidores();                      // sysservers

    // Internal: expires when this connection object is destroyed (recordsets test it).
    std::weak_ptr<void> Vida() const;
    void VerificaAbierta();  // throws 3709 when closed
    // Internal: error recording (enters the error in Errores(), then throws it).
    [[noreturn]] void Falla(long numero, const QString& descripcion, const QString& detalle = QString());
    void RegistraError(long numero, const QString& descripcion, const QString& detalle = QString());

private:
    // The provider's side of the connection lives behind the layer's private
    // interface (bd/Proveedor.h).
    friend class AccesoProveedor;
    friend class CreacionBD;
    void AbreCreacion(const QString& nombre);
    struct Datos;
    std::unique_ptr<Datos> d_;
};

}  // namespace utilvex::bd
