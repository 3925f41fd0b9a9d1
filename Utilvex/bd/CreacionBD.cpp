/*
 * Checks database names, finds existing databases and creates new ones in two stages. A name is
 * trimmed and validated before it is looked up, and the lookup goes to the PostgreSQL server or to
 * the data folder, as EsServidorPg decides. CreacionBD opens the new database in its constructor
 * and lends its connection through Cnn() to be filled; Publica or Descarta then ends the creation.
 * Both share the flag terminada, so a creation ends once, and an object destroyed before Publica
 * discards its work.
 */
#include "utilvex/bd/CreacionBD.h"

#include <QDir>

#include "Archivos.h"
#include "Proveedor.h"
#include "base/Carpetas.h"
#include "base/Perfil.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Colacion.h"

namespace utilvex::bd {

using namespace utilvex::errores;

namespace {

constexpr int kMaxLargoNombre = 20;

bool EsCatalogo(const QString& nombre) { return nombre.compare(QLatin1String("master"), Qt::CaseInsensitive) == 0; }

QString CarpetaConBarra() { return QDir::cleanPath(base::CarpetaDatos()) + u'/'; }

}  // namespace

// Only the space character is cut, so a tab stays and ValidaNombreBD refuses it. A name of blanks
// alone leaves i equal to f and gives an empty text.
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
    // The length is counted in code points: a character that takes two QChars counts as one of the
    // 20.
    const auto codigos = n.toUcs4();
    if (codigos.size() > kMaxLargoNombre) rehusa(QStringLiteral("tiene más de %1 caracteres").arg(kMaxLargoNombre));
    for (char32_t c : codigos) {
        if (c == U'/' || c == U'\\') rehusa(QStringLiteral("no puede contener \"/\" ni \"\\\""));
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) rehusa(QStringLiteral("contiene caracteres de control"));
    }
    // BuscaArchivoBD relies on this rule to tell databases from staged files.
    if (n.startsWith(u'.')) rehusa(QStringLiteral("no puede empezar con un punto"));
    return n;
}

BusquedaBD BuscaArchivoBD(const QString& nombre) {
    BusquedaBD b;
    // Folding both sides finds the file whatever letter case it was saved in, so more than one
    // file can match on a case-sensitive file system.
    const QString buscado = PliegaTexto(nombre + kExtensionBD);
    const QDir carpeta(base::CarpetaDatos());
    if (!carpeta.exists()) return b;
    // Hidden files (the staged ones) are never databases: no name starts with ".".
    const QStringList archivos = carpeta.entryList(QDir::Files, QDir::Name);
    for (const QString& a : archivos) {
        if (PliegaTexto(a) != buscado) continue;
        // The path is that of the first match in name order; the count goes on, so a caller can
        // see that the name is ambiguous.
        if (b.coincidencias++ == 0) b.ruta = carpeta.filePath(a);
    }
    return b;
}

bool ExisteBaseDatos(const QString& servidor, const QString& nombre) {
    const QString n = QuitaBlancos(nombre);
    // The catalog counts as existing on either kind of server, without a lookup.
    if (EsCatalogo(n)) return true;
    try {
        ValidaNombreBD(n);
    } catch (const ErrorLdv&) {
        return false;  // no database can have that name
    }
    if (EsServidorPg(servidor)) return ExisteBaseDatosEnPg(servidor, n);
    return BuscaArchivoBD(n).coincidencias > 0;
}

QString RutaBaseDatos(const QString& servidor, const QString& nombre) {
    // An empty text is the answer for a database that does not exist.
    if (!ExisteBaseDatos(servidor, nombre)) return QString();
    // A server's databases have no folder of the workstation's: the server's name stands for it.
    return EsServidorPg(servidor) ? servidor.trimmed() + u'/' : CarpetaConBarra();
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
    Conexion cnn;
    bool terminada = false;
};

CreacionBD::CreacionBD(const QString& servidor, const QString& nombre) : d_(std::make_unique<Datos>()) {
    d_->nombre = ValidaNombreBD(nombre);
    if (ExisteBaseDatos(servidor, d_->nombre)) {
        throw ErrorLdv(kBDExiste, QStringLiteral("Ya existe una base de datos con el nombre \"%1\"").arg(d_->nombre));
    }
    d_->cnn.setPropiedad(QStringLiteral("Data Source"), servidor);
    d_->cnn.setPropiedad(QStringLiteral("Initial Catalog"), d_->nombre);
    try {
        d_->cnn.AbreCreacion(d_->nombre);
    } catch (...) {
        d_->terminada = true;
        throw;
    }
}

CreacionBD::~CreacionBD() {
    try {
        // An exception must not leave a destructor: it would end the program.
        Descarta();
    } catch (...) {}
}

Conexion& CreacionBD::Cnn() { return d_->cnn; }

void CreacionBD::Publica() {
    if (d_->terminada) {
        throw ErrorLdv(kArgumentoInvalido,
                       QStringLiteral("La creación de la base de datos \"%1\" ya terminó").arg(d_->nombre));
    }
    // Checked before publishing, because the uncommitted work would not be part of the published
    // database.
    if (d_->cnn.EnTransaccion()) {
        Descarta();
        throw ErrorLdv(
            kTransaccion,
            QStringLiteral("La base de datos \"%1\" tiene una transacción sin confirmar; no se creó").arg(d_->nombre));
    }
    try {
        AccesoProveedor::De(d_->cnn).PublicaCreacion(d_->nombre);
    } catch (...) {
        Descarta();
        throw;
    }
    // Set before Cerrar: if closing throws, the destructor must not discard a database already
    // published.
    d_->terminada = true;
    d_->cnn.Cerrar();
}

void CreacionBD::Descarta() {
    if (d_->terminada) return;
    // Set first, so a failure below is not followed by a second attempt from the destructor.
    d_->terminada = true;
    d_->cnn.Cerrar();
    AccesoProveedor::De(d_->cnn).DescartaCreacion();
}

}  // namespace utilvex::bd
