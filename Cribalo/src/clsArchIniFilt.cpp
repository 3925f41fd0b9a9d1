/*
 * Reads and writes one INI-style filter file, whose path comes from setRuta and setNombre. A read
 * goes to the file itself, unless a LecturaUnica is alive: then one parse kept in leido_ answers
 * them all. Changing the path, writing, deleting or creating drops that parse, so the next read
 * sees the file anew. LeeSecEnt and EscSecEnt pass the value through buffer_.
 */
#include "cribalo/clsArchIniFilt.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>

#include "base/Carpetas.h"
#include "base/ErrorLdv.h"
#include "cribalo/NumerosError.h"
#include "cribalo/Valores.h"

namespace cribalo {
namespace {

const base::OpcionesLectura kLectura{100, true};

[[noreturn]] void NoSePudoCrear(const QString& archivo) {
    throw base::ErrorLdv(errores::kArchivoFiltros,
                         QStringLiteral("No se pudo crear el archivo de filtros %1").arg(archivo));
}

}  // namespace

// The number is padded to three digits without its sign, which goes in front: 7 gives
// FiltPers007.flt, -5 gives FiltPers-005.flt and 1234 keeps its four digits.
UbicacionFiltros ArchivoFiltros(std::int16_t ClaveEmpresa) {
    const int n = ClaveEmpresa;
    const QString numero = QStringLiteral("%1").arg(std::abs(n), 3, 10, QLatin1Char('0'));
    return {base::CarpetaConfiguracion() + u'/',
            QStringLiteral("FiltPers") + (n < 0 ? QStringLiteral("-") : QString()) + numero + QStringLiteral(".flt")};
}

void clsArchIniFilt::setRuta(const QString& ruta) {
    ruta_ = ruta;
    leido_.reset();
}

void clsArchIniFilt::setNombre(const QString& nombre) {
    nombre_ = nombre;
    leido_.reset();
}

const base::PerfilLeido* clsArchIniFilt::Leido() {
    if (!unaLectura_) return nullptr;
    if (!leido_) leido_.emplace(Archivo());
    return &*leido_;
}

std::optional<QString> clsArchIniFilt::Lee(const QString& seccion, const QString& entrada) {
    if (const base::PerfilLeido* leido = Leido()) return leido->Valor(seccion, entrada, kLectura);
    return base::LeeValor(Archivo(), seccion, entrada, kLectura);
}

// False means only that the key is there and empty. A missing key gives true with "Defecto" in the
// buffer, so Encontrada is what tells it from a stored "Defecto".
bool clsArchIniFilt::LeeSecEnt(const QString& Seccion, const QString& Entrada) {
    const std::optional<QString> valor = Lee(Seccion, Entrada);
    encontrada_ = valor.has_value();
    buffer_ = valor.value_or(QStringLiteral("Defecto"));
    return !valor || !valor->isEmpty();
}

bool clsArchIniFilt::EscSecEnt(const QString& Seccion, const QString& Entrada) {
    return EscSecciones({{Seccion, {{Entrada, buffer_}}}});
}

bool clsArchIniFilt::EscSecciones(QList<base::ValoresSeccion> secciones) {
    // The list is taken by value, so cleaning control characters out of it leaves the caller's own
    // texts alone.
    for (auto& s : secciones)
        for (auto& par : s.pares) par.second = SinControles(par.second);
    leido_.reset();
    return base::EscribeSecciones(Archivo(), secciones);
}

bool clsArchIniFilt::EliminaSec(const QString& Seccion) {
    leido_.reset();
    return base::BorraSeccion(Archivo(), Seccion);
}

void clsArchIniFilt::Crea() {
    const QString archivo = Archivo();
    leido_.reset();
    if (!base::AseguraCarpeta(QFileInfo(archivo).absolutePath())) NoSePudoCrear(archivo);
    // The folder must exist by now, as open makes none. O_EXCL joins the check and the creation in
    // one step, and 0600 keeps the file to its owner.
    const int fd = ::open(QFile::encodeName(archivo).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    // A file that exists already (made meanwhile by another program too) stays as it is.
    if (errno != EEXIST) NoSePudoCrear(archivo);
}

bool clsArchIniFilt::Existo() const { return QFileInfo::exists(Archivo()); }

QStringList clsArchIniFilt::Secciones() {
    if (const base::PerfilLeido* leido = Leido()) return leido->Secciones();
    return base::Secciones(Archivo());
}

clsArchIniFilt::LecturaUnica::LecturaUnica(clsArchIniFilt& archivo) : archivo_(archivo), previa_(archivo.unaLectura_) {
    archivo_.unaLectura_ = true;
}

clsArchIniFilt::LecturaUnica::~LecturaUnica() {
    archivo_.unaLectura_ = previa_;
    // An inner LecturaUnica leaves the parse to the outer one; only the outermost drops it.
    if (!previa_) archivo_.leido_.reset();
}

clsArchIniFilt& ArchIniFiltDelHilo() {
    thread_local clsArchIniFilt archivo;
    return archivo;
}

}  // namespace cribalo
