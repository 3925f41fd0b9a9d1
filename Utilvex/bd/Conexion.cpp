#include "utilvex/bd/Conexion.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringEncoder>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Archivos.h"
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
constexpr int kMaxSentencias = 64;      // prepared statements kept per connection

const QString& NombreCatalogo() {
    static const QString n = QStringLiteral("master");
    return n;
}

// The accepted property names, in their canonical spelling.
const QStringList& NombresPropiedades() {
    static const QStringList n = {QStringLiteral("Data Source"), QStringLiteral("Initial Catalog"),
                                  QStringLiteral("Integrated Security"), QStringLiteral("User ID"),
                                  QStringLiteral("Password"), QStringLiteral("Mode")};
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

// True when the rest of a statement text holds nothing but blanks, ";" and comments.
bool SoloRelleno(const char* p) {
    while (*p) {
        if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == ';' || *p == '\f' || *p == '\v') {
            ++p;
        } else if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n') ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char* fin = std::strstr(p + 2, "*/");
            if (!fin) return true;
            p = fin + 2;
        } else {
            return false;
        }
    }
    return true;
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

    void FinalizaSentencias() {
        for (sqlite3_stmt* s : std::as_const(sentencias)) sqlite3_finalize(s);
        sentencias.clear();
        ultimoSql.clear();
        ultima = nullptr;
    }
    void Guarda(const QString& sql, sqlite3_stmt* st) {
        if (sentencias.size() >= kMaxSentencias) FinalizaSentencias();
        sentencias.insert(sql, st);
    }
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

namespace {

// UTF-16 to UTF-8 into a reused buffer: plain ASCII copied directly, anything else
// through Qt's encoder.
void EnUtf8(std::string& destino, QStringView texto) {
    const qsizetype n = texto.size();
    destino.resize(static_cast<size_t>(n) * 3);
    char* out = destino.data();
    const char16_t* in = texto.utf16();
    qsizetype i = 0;
    for (; i < n && in[i] < 0x80; ++i) out[i] = static_cast<char>(in[i]);
    char* fin = out + i;
    if (i < n) {
        QStringEncoder codificador(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        fin = codificador.appendToBuffer(fin, texto.mid(i));
    }
    destino.resize(static_cast<size_t>(fin - out));
}

}  // namespace

Conexion::Conexion() : d_(std::make_unique<Datos>()) {}

Conexion::~Conexion() {
    try {
        Cerrar();
    } catch (...) {
    }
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
    d_->soloLectura = modo.isValid() && (modo.toString().trimmed().compare(QLatin1String("Read"),
                                                                              Qt::CaseInsensitive) == 0 ||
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
        Falla(kFallaGeneral, QStringLiteral("No se puede abrir la base de datos \"%1\"%2: %3")
                                 .arg(nombre, enServidor, e.Descripcion()));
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
    const char* preparacion = (d_->soloLectura && !crear)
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
sqlite3* Conexion::Manejador() const { return d_->db; }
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
    if (rc != SQLITE_OK) FallaSqlite(sqlite3_extended_errcode(d_->db), QStringLiteral("al iniciar la transacción"));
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
        FallaSqlite(codigo, QStringLiteral("al confirmar la transacción"));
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
    if (rc != SQLITE_OK) FallaSqlite(sqlite3_extended_errcode(d_->db), QStringLiteral("al deshacer la transacción"));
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

void Conexion::FallaSqlite(int codigo, const QString& contexto) {
    QString texto = DescripcionCodigo(codigo);
    if (!contexto.isEmpty()) texto += u' ' + contexto;
    if (d_->db) {
        const char* msg = sqlite3_errmsg(d_->db);
        if (msg && *msg && sqlite3_extended_errcode(d_->db) == codigo) {
            texto += QStringLiteral(" (%1)").arg(QString::fromUtf8(msg));
        }
    }
    Falla(codigo, texto);
}

// ---- Statements

sqlite3_stmt* Conexion::PreparaUna(const QString& sql) {
    VerificaAbierta();
    if (sqlite3_stmt* st = d_->Busca(sql)) return st;
    const QByteArray u = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* resto = nullptr;
    const int rc = sqlite3_prepare_v3(d_->db, u.constData(), static_cast<int>(u.size()) + 1, SQLITE_PREPARE_PERSISTENT,
                                      &st, &resto);
    if (rc != SQLITE_OK) FallaSqlite(sqlite3_extended_errcode(d_->db));
    if (!st) Falla(kArgumentoInvalido, QStringLiteral("El texto de la sentencia está vacío"));
    if (resto && !SoloRelleno(resto)) {
        sqlite3_finalize(st);
        Falla(kParametros, QStringLiteral("Un texto de varias sentencias no admite parámetros ni devuelve registros"));
    }
    d_->Guarda(sql, st);
    return st;
}

void Conexion::Vincula(sqlite3_stmt* st, const QVariantList& parametros) {
    const int esperados = sqlite3_bind_parameter_count(st);
    if (esperados != parametros.size()) {
        Falla(kParametros, QStringLiteral("La sentencia espera %1 parámetros y recibió %2")
                               .arg(esperados)
                               .arg(parametros.size()));
    }
    if (d_->textos.size() < static_cast<size_t>(esperados)) d_->textos.resize(static_cast<size_t>(esperados));
    auto texto = [&](int n, QStringView t) {
        std::string& b = d_->textos[static_cast<size_t>(n - 1)];
        EnUtf8(b, t);
        return sqlite3_bind_text64(st, n, b.data(), b.size(), SQLITE_STATIC, SQLITE_UTF8);
    };
    auto fecha = [&](int n, bool ok, const char* buf) {
        std::string& b = d_->textos[static_cast<size_t>(n - 1)];
        b.assign(buf, kLargoFecha);
        return ok ? sqlite3_bind_text64(st, n, b.data(), b.size(), SQLITE_STATIC, SQLITE_UTF8) : SQLITE_RANGE;
    };
    for (int i = 0; i < esperados; ++i) {
        const QVariant& v = parametros.at(i);
        const int n = i + 1;
        int rc = SQLITE_OK;
        const int tipo = v.typeId();
        if (!v.isValid() || v.isNull() || tipo == QMetaType::Nullptr) {
            rc = sqlite3_bind_null(st, n);
        } else {
            switch (tipo) {
            case QMetaType::QString: rc = texto(n, *static_cast<const QString*>(v.constData())); break;
            case QMetaType::QChar: {
                const QChar c = v.toChar();
                rc = texto(n, QStringView(&c, 1));
                break;
            }
            case QMetaType::Bool: rc = sqlite3_bind_int64(st, n, v.toBool() ? 1 : 0); break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::UChar: rc = sqlite3_bind_int64(st, n, v.toLongLong()); break;
            case QMetaType::ULong:
            case QMetaType::ULongLong: {
                const qulonglong u = v.toULongLong();
                if (u > static_cast<qulonglong>(std::numeric_limits<qint64>::max())) {
                    Falla(kValorInvalido, QStringLiteral("El número %1 es demasiado grande").arg(u));
                }
                rc = sqlite3_bind_int64(st, n, static_cast<sqlite3_int64>(u));
                break;
            }
            case QMetaType::Double:
            case QMetaType::Float: {
                // Every double is money: the schema has no floating-point column.
                std::int64_t escalado = 0;
                if (!EscalaDecimal(v.toDouble(), 4, escalado)) {
                    try {
                        DobleAMoneda(v.toDouble());
                    } catch (const ErrorLdv& e) {
                        Falla(e.Numero(), e.Descripcion());
                    }
                }
                rc = sqlite3_bind_int64(st, n, escalado);
                break;
            }
            case QMetaType::QDate: {
                const QDate& f = *static_cast<const QDate*>(v.constData());
                if (!f.isValid()) {
                    rc = sqlite3_bind_null(st, n);  // an empty date is NULL
                    break;
                }
                char buf[kLargoFecha];
                const bool ok = FechaEnTexto(f, 0, 0, buf);
                if (!ok) Falla(kValorInvalido, FechaFueraDeIntervalo(f.toString(QStringLiteral("dd/MM/yyyy"))));
                rc = fecha(n, ok, buf);
                break;
            }
            case QMetaType::QDateTime: {
                const QDateTime& m = *static_cast<const QDateTime*>(v.constData());
                if (!m.isValid()) {
                    rc = sqlite3_bind_null(st, n);
                    break;
                }
                char buf[kLargoFecha];
                const bool ok = MomentoEnTexto(m, buf);
                if (!ok) {
                    Falla(kValorInvalido, FechaFueraDeIntervalo(m.toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
                }
                rc = fecha(n, ok, buf);
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray& b = *static_cast<const QByteArray*>(v.constData());
                rc = sqlite3_bind_blob64(st, n, b.constData(), static_cast<sqlite3_uint64>(b.size()),
                                         SQLITE_TRANSIENT);
                break;
            }
            default:
                if (v.metaType().flags() & QMetaType::IsEnumeration) {
                    rc = sqlite3_bind_int64(st, n, v.toLongLong());
                } else {
                    Falla(kValorInvalido, QStringLiteral("El parámetro %1 es de un tipo que no se puede guardar (%2)")
                                              .arg(n)
                                              .arg(QString::fromLatin1(v.metaType().name())));
                }
            }
        }
        if (rc != SQLITE_OK) {
            sqlite3_clear_bindings(st);
            FallaSqlite(rc, QStringLiteral("al pasar el parámetro %1").arg(n));
        }
    }
}

void Conexion::Libera(sqlite3_stmt* st) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
}

long long Conexion::Ejecuta(const QString& sql, const QVariantList& parametros) {
    VerificaAbierta();
    sqlite3* db = d_->db;
    sqlite3_stmt* st = d_->Busca(sql);
    if (!st) {
        const QByteArray u = sql.toUtf8();
        const char* resto = nullptr;
        int rc = sqlite3_prepare_v3(db, u.constData(), static_cast<int>(u.size()) + 1, SQLITE_PREPARE_PERSISTENT,
                                    &st, &resto);
        if (rc != SQLITE_OK) FallaSqlite(sqlite3_extended_errcode(db));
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
                if (rc != SQLITE_OK) FallaSqlite(sqlite3_extended_errcode(db));
                p = resto;
                if (!st) continue;
                const sqlite3_int64 antes = sqlite3_total_changes64(db);
                while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                }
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
    Vincula(st, parametros);
    const sqlite3_int64 antes = sqlite3_total_changes64(db);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) FallaSqlite(sqlite3_extended_errcode(db));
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
