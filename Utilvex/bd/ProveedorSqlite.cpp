// The SQLite provider: one file of the data folder per database, opened with
// foreign keys on, the WAL journal, a busy timeout and the collation "LDV".
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "Archivos.h"
#include "ConexionSqlite.h"
#include "ValoresInternos.h"
#include "base/Carpetas.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/bd/DefinicionTabla.h"
#include "utilvex/bd/FilaLeida.h"

namespace utilvex::bd {

using namespace utilvex::errores;

namespace {

constexpr int kEsperaOcupadaMs = 5000;  // busy timeout of every connection

int ColacionLdv(void*, int na, const void* a, int nb, const void* b) {
    return ComparaUtf8(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

// Column defaults read "now" from the system clock, which tests fix, not SQLite's.
void AhoraLdv(sqlite3_context* ctx, int, sqlite3_value**) {
    const QByteArray texto = AhoraEnTexto();
    sqlite3_result_text(ctx, texto.constData(), static_cast<int>(texto.size()), SQLITE_TRANSIENT);
}

// Resets a statement (and drops its values) when its run ends, failed or not.
struct Reinicio {
    sqlite3_stmt* st;
    ~Reinicio() {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
};

// Copies the row the statement stands on into a new row of the table: texts and
// blobs into its arena, so nothing points into SQLite's memory afterwards.
void LeeFila(ProveedorSqlite& p, sqlite3_stmt* st, int columnas, TablaCeldas& tabla) {
    Celda* celda = tabla.NuevaFila();
    for (int c = 0; c < columnas; ++c) {
        switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER: TablaCeldas::PonEntero(celda[c], sqlite3_column_int64(st, c)); break;
        case SQLITE_FLOAT: TablaCeldas::PonReal(celda[c], sqlite3_column_double(st, c)); break;
        case SQLITE_TEXT: {
            const unsigned char* t = sqlite3_column_text(st, c);
            if (!t) ConexionSqlite::FallaSqlite(p, SQLITE_NOMEM);  // the only way a text has no bytes
            const int n = sqlite3_column_bytes(st, c);
            tabla.PonBytes(celda[c], TipoCelda::Texto, t, static_cast<std::size_t>(n));
            break;
        }
        case SQLITE_BLOB: {
            const void* b = sqlite3_column_blob(st, c);
            const int n = sqlite3_column_bytes(st, c);
            if (!b && n > 0) ConexionSqlite::FallaSqlite(p, SQLITE_NOMEM);
            tabla.PonBytes(celda[c], TipoCelda::Blob, b, static_cast<std::size_t>(n));
            break;
        }
        default: break;  // NULL: the cell stays null
        }
    }
}

QString Errno() { return QString::fromLocal8Bit(std::strerror(errno)); }

const QString kPrefijoTemporal = QStringLiteral(".creando-");
const char* const kSufijosDiario[] = {"-wal", "-shm", "-journal"};

void BorraRastros(const QString& ruta) {
    QFile::remove(ruta);
    for (const char* sufijo : kSufijosDiario) QFile::remove(ruta + QLatin1String(sufijo));
}

// Whether the open file `fd` is still the file at `ruta` (not removed or replaced).
bool EsElArchivo(int fd, const QByteArray& ruta) {
    struct stat abierto {
    }, enCarpeta{};
    return ::fstat(fd, &abierto) == 0 && ::stat(ruta.constData(), &enCarpeta) == 0 &&
           abierto.st_dev == enCarpeta.st_dev && abierto.st_ino == enCarpeta.st_ino;
}

// A staging file is held (flock) by its creator for the whole creation; the lock
// goes with the process, so one nobody holds was left by a creation that was killed
// or crashed. Those are removed, with their journal files, and journal files whose
// staging file is gone.
void BorraCreacionesAbandonadas(const QString& carpeta) {
    const QDir dir(carpeta);
    const QStringList archivos =
        dir.entryList({kPrefijoTemporal + u'*'}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& a : archivos) {
        QString base = a;
        for (const char* sufijo : kSufijosDiario)
            if (base.endsWith(QLatin1String(sufijo))) base.chop(static_cast<int>(std::strlen(sufijo)));
        const QString ruta = dir.filePath(base);
        if (base != a) {
            if (!QFileInfo::exists(ruta)) QFile::remove(dir.filePath(a));
            continue;
        }
        const QByteArray r = QFile::encodeName(ruta);
        const int fd = ::open(r.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && EsElArchivo(fd, r)) BorraRastros(ruta);
        ::close(fd);
    }
}

}  // namespace

ProveedorSqlite::~ProveedorSqlite() {
    Cierra();
    DescartaCreacion();
}

// ---- Opening and closing

void ProveedorSqlite::Abre(const QString& nombre, bool catalogo, bool soloLec) {
    soloLectura = soloLec;
    if (catalogo) {
        // The catalog has no file of its own: an empty in-memory database answers
        // the statements run on it, the catalog questions go to the data folder.
        AbreArchivo(QStringLiteral(":memory:"), nombre, false);
        return;
    }
    const QString servidor = cnn.Propiedad(QStringLiteral("Data Source")).toString().trimmed();
    const QString enServidor = servidor.isEmpty() ? QString() : QStringLiteral(" del servidor \"%1\"").arg(servidor);
    const BusquedaBD b = BuscaArchivoBD(nombre);
    if (b.coincidencias > 1) {
        cnn.Falla(kFallaGeneral,
                  QStringLiteral("No se puede abrir la base de datos \"%1\"%2: hay más de un archivo con ese nombre "
                                 "que solo difiere en mayúsculas y minúsculas")
                      .arg(nombre, enServidor));
    }
    if (b.coincidencias == 0) {
        cnn.Falla(kFallaGeneral,
                  QStringLiteral("No se puede abrir la base de datos \"%1\"%2: la base de datos no existe")
                      .arg(nombre, enServidor));
    }
    AbreArchivo(b.ruta, nombre, false);
}

void ProveedorSqlite::AbreArchivo(const QString& archivo, const QString& nombre, bool crear) {
    int banderas = (soloLectura && !crear) ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (crear) banderas |= SQLITE_OPEN_CREATE;
    banderas |= SQLITE_OPEN_NOMUTEX;
    sqlite3* nuevo = nullptr;
    const QByteArray r = QFile::encodeName(archivo);
    int rc = sqlite3_open_v2(r.constData(), &nuevo, banderas, nullptr);
    auto fallaApertura = [&](const QString& detalle) {
        if (nuevo) sqlite3_close_v2(nuevo);
        cnn.Falla(kFallaGeneral, QStringLiteral("No se puede abrir la base de datos \"%1\": %2").arg(nombre, detalle));
    };
    if (rc != SQLITE_OK) {
        fallaApertura(DescripcionCodigo(nuevo ? sqlite3_extended_errcode(nuevo) : rc));
    }
    sqlite3_extended_result_codes(nuevo, 1);
    sqlite3_busy_timeout(nuevo, kEsperaOcupadaMs);
    rc = sqlite3_create_collation_v2(nuevo, kNombreColacion, SQLITE_UTF8, nullptr, &ColacionLdv, nullptr);
    if (rc != SQLITE_OK) fallaApertura(DescripcionCodigo(rc));
    rc = sqlite3_create_function_v2(nuevo, "ldv_ahora", 0, SQLITE_UTF8 | SQLITE_INNOCUOUS, nullptr, &AhoraLdv, nullptr,
                                    nullptr, nullptr);
    if (rc != SQLITE_OK) fallaApertura(DescripcionCodigo(rc));
    // The first statements read the file's header: a file that is not a database
    // fails here, at open. The file is read through a memory map (up to SQLite's
    // limit), so a read of a page already in memory is no system call.
    const char* preparacion =
        (soloLectura && !crear)
            ? "PRAGMA foreign_keys=ON; PRAGMA mmap_size=2147483648; SELECT count(*) FROM sqlite_master;"
            : "PRAGMA foreign_keys=ON; PRAGMA journal_mode=WAL; PRAGMA mmap_size=2147483648; "
              "SELECT count(*) FROM sqlite_master;";
    if (archivo == QLatin1String(":memory:")) preparacion = "PRAGMA foreign_keys=ON;";
    char* msg = nullptr;
    rc = sqlite3_exec(nuevo, preparacion, nullptr, nullptr, &msg);
    if (msg) sqlite3_free(msg);
    if (rc != SQLITE_OK) fallaApertura(DescripcionCodigo(sqlite3_extended_errcode(nuevo)));
    db = nuevo;
    ruta = archivo == QLatin1String(":memory:") ? QString() : archivo;
    trans = false;
}

void ProveedorSqlite::Cierra() noexcept {
    if (!db) return;
    FinalizaSentencias();
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    // The last connection to a database checkpoints its journal and removes it.
    sqlite3_close_v2(db);
    db = nullptr;
    trans = false;
    ruta.clear();
}

// ---- Staged creation

void ProveedorSqlite::AbreCreacion(const QString& nombre) {
    const QString carpeta = base::CarpetaDatos();
    if (!base::AseguraCarpeta(carpeta)) {
        throw ErrorLdv(kArchivoBD, QStringLiteral("No se pudo crear la carpeta de datos \"%1\"").arg(carpeta));
    }
    BorraCreacionesAbandonadas(carpeta);
    // A hidden name of its own that no database name can take (names never start
    // with "."), reserved with O_EXCL and held with an flock until the end, so that
    // another creation's clean-up leaves it alone. Another clean-up may take the
    // lock between mkstemp and flock and remove the file: then it is made again.
    for (int intento = 0; bloqueo < 0; ++intento) {
        QByteArray plantilla = QFile::encodeName(QDir(carpeta).filePath(kPrefijoTemporal + QStringLiteral("XXXXXX")));
        const int fd = ::mkstemp(plantilla.data());
        if (fd < 0 || intento == 10) {
            if (fd >= 0) ::close(fd);
            throw ErrorLdv(kArchivoBD,
                           QStringLiteral("No se pudo crear el archivo temporal de la base de datos \"%1\": %2")
                               .arg(nombre, Errno()));
        }
        int rc;
        do rc = ::flock(fd, LOCK_EX);
        while (rc != 0 && errno == EINTR);
        if (rc == 0 && EsElArchivo(fd, plantilla)) {
            bloqueo = fd;
            temporal = QFile::decodeName(plantilla);
        } else {
            ::close(fd);
        }
    }
    try {
        AbreArchivo(temporal, nombre, true);
    } catch (...) {
        BorraRastros(temporal);
        SueltaBloqueo();
        throw;
    }
}

void ProveedorSqlite::PublicaCreacion(const QString& nombre) {
    // The journal goes back into the file and disappears with the last connection.
    if (db) {
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        Cierra();
    }
    for (const char* sufijo : kSufijosDiario) {
        if (QFileInfo::exists(temporal + QLatin1String(sufijo))) {
            throw ErrorLdv(kArchivoBD,
                           QStringLiteral("No se pudo cerrar el diario de la base de datos \"%1\"").arg(nombre));
        }
    }
    // The name may have been taken meanwhile, in another letter case as well.
    if (BuscaArchivoBD(nombre).coincidencias > 0) {
        throw ErrorLdv(kBDExiste, QStringLiteral("Ya existe una base de datos con el nombre \"%1\"").arg(nombre));
    }
    const QByteArray origen = QFile::encodeName(temporal);
    const QByteArray destino = QFile::encodeName(QDir(base::CarpetaDatos()).filePath(nombre + kExtensionBD));
    // Never replaces a file: renameat2 with RENAME_NOREPLACE, or link and unlink
    // where the file system lacks it.
    int rc = ::renameat2(AT_FDCWD, origen.constData(), AT_FDCWD, destino.constData(), RENAME_NOREPLACE);
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
        rc = ::link(origen.constData(), destino.constData());
        if (rc == 0) ::unlink(origen.constData());
    }
    if (rc != 0) {
        if (errno == EEXIST) {
            throw ErrorLdv(kBDExiste, QStringLiteral("Ya existe una base de datos con el nombre \"%1\"").arg(nombre));
        }
        throw ErrorLdv(kArchivoBD,
                       QStringLiteral("No se pudo publicar la base de datos \"%1\": %2").arg(nombre, Errno()));
    }
    temporal.clear();
    SueltaBloqueo();
}

void ProveedorSqlite::DescartaCreacion() noexcept {
    if (bloqueo < 0) return;
    Cierra();
    BorraRastros(temporal);  // still held: no clean-up takes it meanwhile
    temporal.clear();
    SueltaBloqueo();
}

void ProveedorSqlite::SueltaBloqueo() noexcept {
    if (bloqueo >= 0) ::close(bloqueo);
    bloqueo = -1;
}

// ---- Transactions

void ProveedorSqlite::Inicia() {
    const int rc = CorreFija(inicio, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK)
        ConexionSqlite::FallaSqlite(*this, sqlite3_extended_errcode(db), QStringLiteral("al iniciar la transacción"));
    trans = true;
}

bool ProveedorSqlite::IntentaInicia() {
    sqlite3_busy_timeout(db, 0);
    const int rc = CorreFija(inicio, "BEGIN IMMEDIATE");
    sqlite3_busy_timeout(db, kEsperaOcupadaMs);
    trans = rc == SQLITE_OK;
    return trans;
}

void ProveedorSqlite::Confirma() {
    if (sqlite3_get_autocommit(db)) {
        const bool deshecha = trans;
        trans = false;
        cnn.Falla(kTransaccion, deshecha ? QStringLiteral("La transacción ya fue deshecha por un error anterior; "
                                                          "no se guardó ningún cambio")
                                         : QStringLiteral("No hay una transacción iniciada que confirmar"));
    }
    const int rc = CorreFija(confirmacion, "COMMIT");
    if (rc != SQLITE_OK) {
        const int codigo = sqlite3_extended_errcode(db);
        if (sqlite3_get_autocommit(db)) trans = false;
        ConexionSqlite::FallaSqlite(*this, codigo, QStringLiteral("al confirmar la transacción"));
    }
    trans = false;
}

void ProveedorSqlite::Deshace() {
    if (sqlite3_get_autocommit(db)) {
        if (trans) {  // already rolled back by SQLite itself
            trans = false;
            return;
        }
        cnn.Falla(kTransaccion, QStringLiteral("No hay una transacción iniciada que deshacer"));
    }
    // Statements kept for reuse hold no lock once reset; a rollback never waits for them.
    const int rc = CorreFija(reversion, "ROLLBACK");
    trans = false;
    if (rc != SQLITE_OK)
        ConexionSqlite::FallaSqlite(*this, sqlite3_extended_errcode(db), QStringLiteral("al deshacer la transacción"));
}

// ---- Statements

long long ProveedorSqlite::Ejecuta(const QString& sql, std::span<const QVariant> parametros) {
    sqlite3_stmt* st = Busca(sql);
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
            if (!parametros.empty()) {
                cnn.Falla(kParametros, QStringLiteral("Un texto de varias sentencias no admite parámetros"));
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
                    cnn.Falla(codigo, DescripcionCodigo(codigo), msg);
                }
                afectados = sqlite3_total_changes64(db) != antes ? sqlite3_changes64(db) : 0;
                sqlite3_finalize(st);
            }
            return afectados;
        }
        if (!st) return 0;  // nothing but blanks and comments
        Guarda(sql, st);
    }
    Reinicio reinicio{st};
    ConexionSqlite::Vincula(*this, st, parametros);
    const sqlite3_int64 antes = sqlite3_total_changes64(db);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE) ConexionSqlite::FallaSqlite(*this, sqlite3_extended_errcode(db));
    return sqlite3_total_changes64(db) != antes ? sqlite3_changes64(db) : 0;
}

std::optional<std::int64_t> ProveedorSqlite::LeeEntero(const QString& sql, std::span<const QVariant> parametros) {
    sqlite3_stmt* st = ConexionSqlite::PreparaUna(*this, sql);
    Reinicio reinicio{st};
    ConexionSqlite::Vincula(*this, st, parametros);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) ConexionSqlite::FallaSqlite(*this, sqlite3_extended_errcode(db));
    if (sqlite3_column_count(st) < 1 || sqlite3_column_type(st, 0) == SQLITE_NULL) return std::nullopt;
    return sqlite3_column_int64(st, 0);
}

void ProveedorSqlite::Consulta(const QString& sql, const QVariantList& parametros, ResultadoConsulta& r) {
    sqlite3_stmt* st = ConexionSqlite::PreparaUna(*this, sql);
    Reinicio reinicio{st};
    ConexionSqlite::Vincula(*this, st, std::span<const QVariant>(parametros.constData(), parametros.size()));

    const int columnas = sqlite3_column_count(st);
    r.nombres.reserve(columnas);
    r.tipos.reserve(columnas);
    for (int c = 0; c < columnas; ++c) {
        r.nombres << QString::fromUtf8(sqlite3_column_name(st, c));
        const char* dt = sqlite3_column_decltype(st, c);
        r.tipos << (dt ? QString::fromUtf8(dt).trimmed().toUpper() : QString());
    }
    r.filas = TablaCeldas(columnas);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) LeeFila(*this, st, columnas, r.filas);
    if (rc != SQLITE_DONE) ConexionSqlite::FallaSqlite(*this, sqlite3_extended_errcode(db));
}

void ProveedorSqlite::LeeFilas(Conexion&, const QString& sql, std::span<const QVariant> parametros,
                               std::span<const char* const> columnas,
                               const std::function<void(const FilaLeida&)>& fila) {
    sqlite3_stmt* st = ConexionSqlite::PreparaUna(*this, sql);
    Reinicio reinicio{st};
    ConexionSqlite::Vincula(*this, st, parametros);
    const int total = sqlite3_column_count(st);
    int indices[FilaLeida::kMaxColumnas];
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        indices[i] = -1;
        for (int c = 0; c < total && indices[i] < 0; ++c)
            if (sqlite3_stricmp(sqlite3_column_name(st, c), columnas[i]) == 0) indices[i] = c;
        if (indices[i] < 0) ColumnaDesconocida(cnn, columnas[i]);
    }
    FilaLeida f;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        for (std::size_t i = 0; i < columnas.size(); ++i) {
            const int c = indices[i];
            const int n = static_cast<int>(i);
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: f.PonEntero(n, sqlite3_column_int64(st, c)); break;
            case SQLITE_FLOAT: f.PonReal(n, sqlite3_column_double(st, c)); break;
            case SQLITE_TEXT: {
                const unsigned char* t = sqlite3_column_text(st, c);
                if (!t) ConexionSqlite::FallaSqlite(*this, SQLITE_NOMEM);  // the only way a text has no bytes
                f.PonTexto(n, reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
                break;
            }
            case SQLITE_BLOB: {
                const void* b = sqlite3_column_blob(st, c);
                const int largo = sqlite3_column_bytes(st, c);
                if (!b && largo > 0) ConexionSqlite::FallaSqlite(*this, SQLITE_NOMEM);
                f.PonTexto(n, b ? static_cast<const char*>(b) : "", static_cast<std::size_t>(largo));
                break;
            }
            default: f.PonNulo(n);
            }
        }
        fila(f);
    }
    if (rc != SQLITE_DONE) ConexionSqlite::FallaSqlite(*this, sqlite3_extended_errcode(db));
}

// ---- Catalog

const QString& ProveedorSqlite::SqlTablas() const {
    static const QString s = QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY name COLLATE LDV");
    return s;
}

const QString& ProveedorSqlite::SqlExisteTabla() const {
    static const QString s = QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND "
        "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND name = ? COLLATE LDV");
    return s;
}

const QString& ProveedorSqlite::SqlExisteIndice() const {
    static const QString s =
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE LDV");
    return s;
}

QStringList ProveedorSqlite::SentenciasCreacion(const DefinicionTabla& tabla) const {
    return bd::SentenciasCreacion(tabla);
}

sqlite3* ConexionSqlite::Manejador(Conexion& cnn) {
    if (!cnn.EstaAbierta()) return nullptr;
    auto* p = dynamic_cast<ProveedorSqlite*>(&AccesoProveedor::De(cnn));
    return p ? p->db : nullptr;
}

}  // namespace utilvex::bd
