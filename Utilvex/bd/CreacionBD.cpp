#include "utilvex/bd/CreacionBD.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Archivos.h"
#include "ConexionSqlite.h"
#include "base/Carpetas.h"
#include "base/Perfil.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Colacion.h"

namespace utilvex::bd {

using namespace utilvex::errores;

namespace {

const QString kExtension = QStringLiteral(".sqlite");
constexpr int kMaxLargoNombre = 20;

bool EsCatalogo(const QString& nombre) { return nombre.compare(QLatin1String("master"), Qt::CaseInsensitive) == 0; }

QString CarpetaConBarra() { return QDir::cleanPath(base::CarpetaDatos()) + u'/'; }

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

QString QuitaBlancos(const QString& nombre) {
    qsizetype i = 0, f = nombre.size();
    while (i < f && nombre.at(i) == u' ') ++i;
    while (f > i && nombre.at(f - 1) == u' ') --f;
    return nombre.mid(i, f - i);
}

QString ValidaNombreBD(const QString& nombre) {
    const QString n = QuitaBlancos(nombre);
    auto rehusa = [&](const QString& porque) {
        throw ErrorLdv(kNombreBDInvalido,
                       QStringLiteral("El nombre de base de datos \"%1\" no es válido: %2").arg(n, porque));
    };
    if (n.isEmpty()) {
        throw ErrorLdv(kNombreBDInvalido, QStringLiteral("Falta el nombre de la base de datos"));
    }
    const auto codigos = n.toUcs4();
    if (codigos.size() > kMaxLargoNombre) rehusa(QStringLiteral("tiene más de %1 caracteres").arg(kMaxLargoNombre));
    for (char32_t c : codigos) {
        if (c == U'/' || c == U'\\') rehusa(QStringLiteral("no puede contener \"/\" ni \"\\\""));
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) rehusa(QStringLiteral("contiene caracteres de control"));
    }
    if (n.startsWith(u'.')) rehusa(QStringLiteral("no puede empezar con un punto"));
    return n;
}

BusquedaBD BuscaArchivoBD(const QString& nombre) {
    BusquedaBD b;
    const QString buscado = PliegaTexto(nombre + kExtension);
    const QDir carpeta(base::CarpetaDatos());
    if (!carpeta.exists()) return b;
    // Hidden files (the staged ones) are never databases: no name starts with ".".
    const QStringList archivos = carpeta.entryList(QDir::Files, QDir::Name);
    for (const QString& a : archivos) {
        if (PliegaTexto(a) != buscado) continue;
        if (b.coincidencias++ == 0) b.ruta = carpeta.filePath(a);
    }
    return b;
}

bool ExisteBaseDatos(const QString&, const QString& nombre) {
    const QString n = QuitaBlancos(nombre);
    if (EsCatalogo(n)) return true;
    try {
        ValidaNombreBD(n);
    } catch (const ErrorLdv&) {
        return false;  // no file can have that name
    }
    return BuscaArchivoBD(n).coincidencias > 0;
}

QString RutaBaseDatos(const QString& servidor, const QString& nombre) {
    return ExisteBaseDatos(servidor, nombre) ? CarpetaConBarra() : QString();
}

QStringList Servidores() {
    const auto nombre = base::LeeValorNoVacio(base::RutaConfiguracion(QStringLiteral("Ledvora.ini")),
                                              QStringLiteral("ACCESO"), QStringLiteral("Servidor"), 20);
    if (!nombre || nombre->trimmed().isEmpty()) return {};
    return {nombre->trimmed()};
}

// ---- Staged creation

struct CreacionBD::Datos {
    QString nombre;
    QString temporal;
    Conexion cnn;
    int bloqueo = -1;  // the staging file held with flock while the creation lasts
    bool terminada = false;
    ~Datos() {
        if (bloqueo >= 0) ::close(bloqueo);
    }
};

CreacionBD::CreacionBD(const QString& servidor, const QString& nombre) : d_(std::make_unique<Datos>()) {
    d_->nombre = ValidaNombreBD(nombre);
    if (ExisteBaseDatos(servidor, d_->nombre)) {
        throw ErrorLdv(kBDExiste, QStringLiteral("Ya existe una base de datos con el nombre \"%1\"").arg(d_->nombre));
    }
    const QString carpeta = base::CarpetaDatos();
    if (!base::AseguraCarpeta(carpeta)) {
        throw ErrorLdv(kArchivoBD, QStringLiteral("No se pudo crear la carpeta de datos \"%1\"").arg(carpeta));
    }
    BorraCreacionesAbandonadas(carpeta);
    // A hidden name of its own that no database name can take (names never start
    // with "."), reserved with O_EXCL and held with an flock until the end, so that
    // another creation's clean-up leaves it alone. Another clean-up may take the
    // lock between mkstemp and flock and remove the file: then it is made again.
    for (int intento = 0; d_->bloqueo < 0; ++intento) {
        QByteArray plantilla = QFile::encodeName(QDir(carpeta).filePath(kPrefijoTemporal + QStringLiteral("XXXXXX")));
        const int fd = ::mkstemp(plantilla.data());
        if (fd < 0 || intento == 10) {
            if (fd >= 0) ::close(fd);
            throw ErrorLdv(kArchivoBD,
                           QStringLiteral("No se pudo crear el archivo temporal de la base de datos \"%1\": %2")
                               .arg(d_->nombre, Errno()));
        }
        int rc;
        do rc = ::flock(fd, LOCK_EX);
        while (rc != 0 && errno == EINTR);
        if (rc == 0 && EsElArchivo(fd, plantilla)) {
            d_->bloqueo = fd;
            d_->temporal = QFile::decodeName(plantilla);
        } else {
            ::close(fd);
        }
    }
    d_->cnn.setPropiedad(QStringLiteral("Data Source"), servidor);
    d_->cnn.setPropiedad(QStringLiteral("Initial Catalog"), d_->nombre);
    try {
        d_->cnn.AbreArchivo(d_->temporal, d_->nombre, true);
    } catch (...) {
        BorraRastros(d_->temporal);
        d_->terminada = true;
        Suelta();
        throw;
    }
}

CreacionBD::~CreacionBD() {
    try {
        Descarta();
    } catch (...) {}
}

Conexion& CreacionBD::Cnn() { return d_->cnn; }

void CreacionBD::Publica() {
    if (d_->terminada) {
        throw ErrorLdv(kArgumentoInvalido,
                       QStringLiteral("La creación de la base de datos \"%1\" ya terminó").arg(d_->nombre));
    }
    auto falla = [&](long numero, const QString& texto) {
        Descarta();
        throw ErrorLdv(numero, texto);
    };
    if (d_->cnn.EnTransaccion()) {
        falla(kTransaccion, QStringLiteral("La base de datos \"%1\" tiene una transacción sin confirmar; "
                                           "no se creó")
                                .arg(d_->nombre));
    }
    // The journal goes back into the file and disappears with the last connection.
    if (d_->cnn.EstaAbierta()) {
        sqlite3_exec(ConexionSqlite::Manejador(d_->cnn), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        d_->cnn.Cerrar();
    }
    for (const char* sufijo : {"-wal", "-shm", "-journal"}) {
        if (QFileInfo::exists(d_->temporal + QLatin1String(sufijo))) {
            falla(kArchivoBD, QStringLiteral("No se pudo cerrar el diario de la base de datos \"%1\"").arg(d_->nombre));
        }
    }
    // The name may have been taken meanwhile, in another letter case as well.
    if (BuscaArchivoBD(d_->nombre).coincidencias > 0) {
        falla(kBDExiste, QStringLiteral("Ya existe una base de datos con el nombre \"%1\"").arg(d_->nombre));
    }
    const QByteArray origen = QFile::encodeName(d_->temporal);
    const QByteArray destino = QFile::encodeName(QDir(base::CarpetaDatos()).filePath(d_->nombre + kExtension));
    // Never replaces a file: renameat2 with RENAME_NOREPLACE, or link and unlink
    // where the file system lacks it.
    int rc = ::renameat2(AT_FDCWD, origen.constData(), AT_FDCWD, destino.constData(), RENAME_NOREPLACE);
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
        rc = ::link(origen.constData(), destino.constData());
        if (rc == 0) ::unlink(origen.constData());
    }
    if (rc != 0) {
        if (errno == EEXIST) {
            falla(kBDExiste, QStringLiteral("Ya existe una base de datos con el nombre \"%1\"").arg(d_->nombre));
        }
        falla(kArchivoBD, QStringLiteral("No se pudo publicar la base de datos \"%1\": %2").arg(d_->nombre, Errno()));
    }
    d_->terminada = true;
    Suelta();
}

void CreacionBD::Suelta() {
    if (d_->bloqueo >= 0) ::close(d_->bloqueo);
    d_->bloqueo = -1;
}

void CreacionBD::Descarta() {
    if (d_->terminada) return;
    d_->terminada = true;
    d_->cnn.Cerrar();
    BorraRastros(d_->temporal);  // still held: no clean-up takes it meanwhile
    Suelta();
}

}  // namespace utilvex::bd
