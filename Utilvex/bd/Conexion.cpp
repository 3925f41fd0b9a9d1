#include "utilvex/bd/Conexion.h"

#include <QDir>
#include <QFileInfo>

#include "Archivos.h"
#include "ConexionSqlite.h"
#include "ValoresInternos.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/bd/Valores.h"

namespace utilvex::bd {

using namespace utilvex::errores;

namespace {

constexpr int kEsperaOcupadaMs = 5000;  // busy timeout of every connection

const QString& NombreCatalogo() {
    static const QString n = QStringLiteral("master");
    return n;
}

// The accepted property names, in their canonical spelling.
const QStringList& NombresPropiedades() {
    static const QStringList n = {
        QStringLiteral("Data Source"), QStringLiteral("Initial Catalog"), QStringLiteral("Integrated Security"),
        QStringLiteral("User ID"),     QStringLiteral("Password"),        QStringLiteral("Mode")};
    return n;
}

QString NombreCanonico(const QString& nombre) {
    const QString t = nombre.trimmed();
    for (const QString& n : NombresPropiedades()) {
        if (n.compare(t, Qt::CaseInsensitive) == 0) return n;
    }
    return QString();
}

int ColacionLdv(void*, int na, const void* a, int nb, const void* b) {
    return ComparaUtf8(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

// Resets a statement (and drops its values) when its run ends, failed or not.
struct Reinicio {
    sqlite3_stmt* st;
    ~Reinicio() {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
};

}  // namespace

Conexion::Conexion() : d_(std::make_unique<Datos>()) {}

Conexion::~Conexion() {
    try {
        Cerrar();
    } catch (...) {}
}

void Conexion::setProveedor(const QString& proveedor) { d_->proveedor = proveedor; }
QString Conexion::Proveedor() const { return d_->proveedor; }

void Conexion::setPropiedad(const QString& nombre, const QVariant& valor) {
    const QString n = NombreCanonico(nombre);
    if (n.isEmpty()) {
        Falla(kArgumentoInvalido, QStringLiteral("La conexión no tiene la propiedad \"%1\"").arg(nombre));
    }
    d_->propiedades.insert(n, valor);
}

QVariant Conexion::Propiedad(const QString& nombre) const {
    const QString n = NombreCanonico(nombre);
    if (n.isEmpty() || n == QLatin1String("Password")) return QVariant();
    return d_->propiedades.value(n);
}

bool Conexion::TienePropiedad(const QString& nombre) const {
    const QString n = NombreCanonico(nombre);
    return !n.isEmpty() && d_->propiedades.contains(n);
}

void Conexion::Abrir(const QString& proveedor, const QString& servidor, const QString& baseDatos) {
    setProveedor(proveedor);
    setPropiedad(QStringLiteral("Data Source"), servidor);
    setPropiedad(QStringLiteral("Initial Catalog"), baseDatos);
    Abrir();
}

void Conexion::Abrir() {
    const QString prov = d_->proveedor.trimmed();
    if (!prov.isEmpty() && prov.compare(QLatin1String("SQLOLEDB"), Qt::CaseInsensitive) != 0) {
        Falla(kProveedorDesconocido,
              QStringLiteral("No se encontró el proveedor \"%1\". Es posible que no esté instalado correctamente.")
                  .arg(prov));
    }
    if (d_->db) Falla(kConexionAbierta, QStringLiteral("La conexión ya está abierta"));

    const QString servidor = d_->propiedades.value(QStringLiteral("Data Source")).toString().trimmed();
    const QString nombre = QuitaBlancos(d_->propiedades.value(QStringLiteral("Initial Catalog")).toString());
    const QVariant modo = d_->propiedades.value(QStringLiteral("Mode"));
    d_->soloLectura =
        modo.isValid() && (modo.toString().trimmed().compare(QLatin1String("Read"), Qt::CaseInsensitive) == 0 ||
                           modo.toString().trimmed() == QLatin1String("1"));
    const QString enServidor = servidor.isEmpty() ? QString() : QStringLiteral(" del servidor \"%1\"").arg(servidor);

    if (nombre.compare(NombreCatalogo(), Qt::CaseInsensitive) == 0) {
        // The catalog has no file of its own: an empty in-memory database answers
        // the statements run on it, the catalog questions go to the data folder.
        AbreArchivo(QStringLiteral(":memory:"), NombreCatalogo(), false);
        d_->catalogo = true;
        return;
    }
    try {
        ValidaNombreBD(nombre);
    } catch (const ErrorLdv& e) {
        Falla(
            kFallaGeneral,
            QStringLiteral("No se puede abrir la base de datos \"%1\"%2: %3").arg(nombre, enServidor, e.Descripcion()));
    }
    const BusquedaBD b = BuscaArchivoBD(nombre);
    if (b.coincidencias > 1) {
        Falla(kFallaGeneral,
              QStringLiteral("No se puede abrir la base de datos \"%1\"%2: hay más de un archivo con ese nombre "
                             "que solo difiere en mayúsculas y minúsculas")
                  .arg(nombre, enServidor));
    }
    if (b.coincidencias == 0) {
        Falla(kFallaGeneral, QStringLiteral("No se puede abrir la base de datos \"%1\"%2: la base de datos no existe")
                                 .arg(nombre, enServidor));
    }
    AbreArchivo(b.ruta, nombre, false);
}

void Conexion::AbreArchivo(const QString& ruta, const QString& nombre, bool crear) {
    int banderas = (d_->soloLectura && !crear) ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (crear) banderas |= SQLITE_OPEN_CREATE;
    banderas |= SQLITE_OPEN_NOMUTEX;
    sqlite3* db = nullptr;
    const QByteArray r = QFile::encodeName(ruta);
    int rc = sqlite3_open_v2(r.constData(), &db, banderas, nullptr);
    auto fallaApertura = [&](const QString& detalle) {
        if (db) sqlite3_close_v2(db);
        Falla(kFallaGeneral, QStringLiteral("No se puede abrir la base de datos \"%1\": %2").arg(nombre, detalle));
    };
    if (rc != SQLITE_OK) {
        fallaApertura(DescripcionCodigo(db ? sqlite3_extended_errcode(db) : rc));
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kEsperaOcupadaMs);
    rc = sqlite3_create_collation_v2(db, kNombreColacion, SQLITE_UTF8, nullptr, &ColacionLdv, nullptr);
    if (rc != SQLITE_OK) fallaApertura(DescripcionCodigo(rc));
    // The first statements read the file's header: a file that is not a database
    // fails here, at open.
    const char* preparacion =
        (d_->soloLectura && !crear)
            ? "PRAGMA foreign_keys=ON; SELECT count(*) FROM sqlite_master;"
            : "PRAGMA foreign_keys=ON; PRAGMA journal_mode=WAL; SELECT count(*) FROM sqlite_master;";
    if (ruta == QLatin1String(":memory:")) preparacion = "PRAGMA foreign_keys=ON;";
    char* msg = nullptr;
    rc = sqlite3_exec(db, preparacion, nullptr, nullptr, &msg);
    if (msg) sqlite3_free(msg);
    if (rc != SQLITE_OK) fallaApertura(DescripcionCodigo(sqlite3_extended_errcode(db)));
    d_->db = db;
    d_->nombre = nombre;
    d_->ruta = ruta == QLatin1String(":memory:") ? QString() : ruta;
    d_->catalogo = false;
    d_->trans = false;
}

void Conexion::Cerrar() {
    if (!d_->db) return;
    d_->FinalizaSentencias();
    if (!sqlite3_get_autocommit(d_->db)) sqlite3_exec(d_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    // The last connection to a database checkpoints its journal and removes it.
    sqlite3_close_v2(d_->db);
    d_->db = nullptr;
    d_->trans = false;
    d_->catalogo = false;
}

EstadoConexion Conexion::Estado() const { return d_->db ? EstadoConexion::Abierta : EstadoConexion::Cerrada; }
bool Conexion::EstaAbierta() const { return d_->db != nullptr; }
bool Conexion::EsCatalogo() const { return d_->db && d_->catalogo; }
QString Conexion::BaseDatos() const { return d_->db ? d_->nombre : QString(); }
QString Conexion::RutaArchivo() const { return d_->db ? d_->ruta : QString(); }
std::weak_ptr<void> Conexion::Vida() const { return d_->vida; }

void Conexion::VerificaAbierta() {
    if (!d_->db) {
        Falla(kConexionCerrada, QStringLiteral("No se permite la operación si la conexión está cerrada"));
    }
}

// ---- Transactions

void Conexion::IniciaTrans() {
    VerificaAbierta();
    if (!sqlite3_get_autocommit(d_->db)) {
        Falla(kTransaccion, QStringLiteral("Ya hay una transacción iniciada en la conexión"));
    }
    const int rc = sqlite3_exec(d_->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        ConexionSqlite::FallaSqlite(*this, sqlite3_extended_errcode(d_->db),
                                    QStringLiteral("al iniciar la transacción"));
    d_->trans = true;
}

void Conexion::ConfirmaTrans() {
    VerificaAbierta();
    if (sqlite3_get_autocommit(d_->db)) {
        const bool deshecha = d_->trans;
        d_->trans = false;
        Falla(kTransaccion, deshecha ? QStringLiteral("La transacción ya fue deshecha por un error anterior; "
                                                      "no se guardó ningún cambio")
                                     : QStringLiteral("No hay una transacción iniciada que confirmar"));
    }
    const int rc = sqlite3_exec(d_->db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const int codigo = sqlite3_extended_errcode(d_->db);
        if (sqlite3_get_autocommit(d_->db)) d_->trans = false;
        ConexionSqlite::FallaSqlite(*this, codigo, QStringLiteral("al confirmar la transacción"));
    }
    d_->trans = false;
}

void Conexion::DeshaceTrans() {
    VerificaAbierta();
    if (sqlite3_get_autocommit(d_->db)) {
        if (d_->trans) {  // already rolled back by SQLite itself
            d_->trans = false;
            return;
        }
        Falla(kTransaccion, QStringLiteral("No hay una transacción iniciada que deshacer"));
    }
    // Statements kept for reuse hold no lock once reset; a rollback never waits for them.
    const int rc = sqlite3_exec(d_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    d_->trans = false;
    if (rc != SQLITE_OK)
        ConexionSqlite::FallaSqlite(*this, sqlite3_extended_errcode(d_->db),
                                    QStringLiteral("al deshacer la transacción"));
}

bool Conexion::EnTransaccion() const { return d_->db && !sqlite3_get_autocommit(d_->db); }

void Conexion::setNivelAislamiento(NivelAislamiento nivel) { d_->nivel = nivel; }
NivelAislamiento Conexion::NivelDeAislamiento() const { return d_->nivel; }

// ---- Errors

const QList<ErrorProveedor>& Conexion::Errores() const { return d_->errores; }
void Conexion::LimpiaErrores() { d_->errores.clear(); }

void Conexion::RegistraError(long numero, const QString& descripcion) {
    d_->errores.append(ErrorProveedor{numero, descripcion});
}

void Conexion::Falla(long numero, const QString& descripcion) {
    RegistraError(numero, descripcion);
    throw ErrorLdv(numero, descripcion);
}

// ---- Statements

long long Conexion::Ejecuta(const QString& sql, const QVariantList& parametros) {
    VerificaAbierta();
    sqlite3* db = d_->db;
    sqlite3_stmt* st = d_->Busca(sql);
    if (!st) {
        const QByteArray u = sql.toUtf8();
        const char* resto = nullptr;
        int rc = sqlite3_prepare_v3(db, u.constData(), static_cast<int>(u.size()) + 1, SQLITE_PREPARE_PERSISTENT, &st,
                                    &resto);
        if (rc != SQLITE_OK) ConexionSqlite::FallaSqlite(*this, sqlite3_extended_errcode(db));
        if (resto && !SoloRelleno(resto)) {
            // Several statements: they run one after another, without parameters,
            // and are not kept.
            if (st) sqlite3_finalize(st);
            if (!parametros.isEmpty()) {
                Falla(kParametros, QStringLiteral("Un texto de varias sentencias no admite parámetros"));
            }
            long long afectados = 0;
            const char* p = u.constData();
            while (p && *p) {
                st = nullptr;
                rc = sqlite3_prepare_v2(db, p, -1, &st, &resto);
                if (rc != SQLITE_OK) ConexionSqlite::FallaSqlite(*this, sqlite3_extended_errcode(db));
                p = resto;
                if (!st) continue;
                const sqlite3_int64 antes = sqlite3_total_changes64(db);
                while ((rc = sqlite3_step(st)) == SQLITE_ROW) {}
                if (rc != SQLITE_DONE) {
                    const int codigo = sqlite3_extended_errcode(db);
                    const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
                    sqlite3_finalize(st);
                    Falla(codigo, DescripcionCodigo(codigo) + QStringLiteral(" (%1)").arg(msg));
                }
                afectados = sqlite3_total_changes64(db) != antes ? sqlite3_changes64(db) : 0;
                sqlite3_finalize(st);
            }
            return afectados;
        }
        if (!st) return 0;  // nothing but blanks and comments
        d_->Guarda(sql, st);
    }
    Reinicio reinicio{st};
    ConexionSqlite::Vincula(*this, st, parametros);
    const sqlite3_int64 antes = sqlite3_total_changes64(db);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE) ConexionSqlite::FallaSqlite(*this, sqlite3_extended_errcode(db));
    return sqlite3_total_changes64(db) != antes ? sqlite3_changes64(db) : 0;
}

std::unique_ptr<Recordset> Conexion::Consulta(const QString& sql, const QVariantList& parametros) {
    return std::make_unique<Recordset>(*this, sql, parametros);
}

// ---- Catalog

namespace {
const QString& SqlTablas() {
    static const QString s = QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY name COLLATE LDV");
    return s;
}
}  // namespace

QStringList Conexion::TablasDeUsuario() {
    auto rs = Consulta(SqlTablas());
    QStringList nombres;
    for (int i = 0; i < rs->RecordCount(); ++i) nombres << rs->ValorCrudo(i, 0).toString();
    return nombres;
}

std::unique_ptr<Recordset> Conexion::ConsultaTablasDeUsuario() { return Consulta(SqlTablas()); }

bool Conexion::ExisteTabla(const QString& nombre) {
    auto rs = Consulta(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                      "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND name = ? COLLATE LDV"),
                       {nombre});
    return rs->RecordCount() > 0;
}

bool Conexion::ExisteBaseDatos(const QString& nombre) {
    VerificaAbierta();
    try {
        return bd::ExisteBaseDatos(d_->propiedades.value(QStringLiteral("Data Source")).toString(), nombre);
    } catch (const ErrorLdv& e) {
        Falla(e.Numero(), e.Descripcion());
    }
}

QString Conexion::RutaBaseDatos(const QString& nombre) {
    VerificaAbierta();
    try {
        return bd::RutaBaseDatos(d_->propiedades.value(QStringLiteral("Data Source")).toString(), nombre);
    } catch (const ErrorLdv& e) {
        Falla(e.Numero(), e.Descripcion());
    }
}

QStringList Conexion::Servidores() {
    VerificaAbierta();
    try {
        return bd::Servidores();
    } catch (const ErrorLdv& e) {
        Falla(e.Numero(), e.Descripcion());
    }
}

}  // namespace utilvex::bd
