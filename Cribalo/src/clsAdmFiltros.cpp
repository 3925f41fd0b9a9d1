/*
 * Keeps a query's saved filters in step in three places: the filter file, the collection in memory
 * and the tabs of the strip. Changes check that the filter and the strip exist, write the file,
 * and touch memory and tabs after a successful write; Editar alone changes memory first and puts
 * it back on failure. Selecting a tab comes back through Click, which copies that filter's values
 * into the query and runs it. The query and the strip must be set before filters are loaded, saved
 * or run.
 */
#include "cribalo/clsAdmFiltros.h"

#include <QApplication>
#include <QRegularExpression>
#include <algorithm>

#include "FrmAdmFiltros.h"
#include "base/ErrorLdv.h"
#include "cribalo/InteraccionFiltros.h"
#include "cribalo/NumerosError.h"
#include "cribalo/Valores.h"

namespace cribalo {
namespace {

const QString kTitulo = QStringLiteral("Administrador de filtros");
const QString kTotFilt = QStringLiteral("TotFilt");

[[noreturn]] void FaltaObjeto(const QString& que) {
    throw base::ErrorLdv(errores::kObjetoRequerido,
                         QStringLiteral("Se requiere un objeto: el administrador de filtros no tiene %1").arg(que));
}

}  // namespace

clsAdmFiltros::clsAdmFiltros(clsAdmFiltrosEventos* eventos) : eventos_(eventos) {
    // The hidden window comes with the administrator, where there are windows at all.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) Ventana();
}

clsAdmFiltros::~clsAdmFiltros() {
    // Without this the strip would go on calling a destroyed listener.
    if (pestanias_) pestanias_->QuitaOyente(this);
}

void clsAdmFiltros::setPestanias(cribalo::Pestanias* pestanias) {
    // The old strip is left before the new one is joined, so clicks come from one strip at a time.
    // Null just detaches.
    if (pestanias_) pestanias_->QuitaOyente(this);
    pestanias_ = pestanias;
    if (pestanias_) pestanias_->AgregaOyente(this);
}

void clsAdmFiltros::PestaniasLiberadas(cribalo::Pestanias& pestanias) {
    // Forgets a strip that is being destroyed; otherwise the destructor or setPestanias would call
    // QuitaOyente on a dead object.
    if (&pestanias == pestanias_) pestanias_ = nullptr;
}

ConsultaFiltrable& clsAdmFiltros::PadreRequerido() const {
    if (!padre_) FaltaObjeto(QStringLiteral("la consulta a la que sirve (Padre)"));
    return *padre_;
}

cribalo::Pestanias& clsAdmFiltros::PestaniasRequeridas() const {
    if (!pestanias_) FaltaObjeto(QStringLiteral("la tira de pestañas de la consulta (Pestanias)"));
    return *pestanias_;
}

FrmAdmFiltros& clsAdmFiltros::Ventana() {
    if (!lcfrmAdmFilt_) lcfrmAdmFilt_ = std::make_unique<FrmAdmFiltros>(*this);
    return *lcfrmAdmFilt_;
}

// Points the file object at the file for claveEmpresa_. The operations here that load or write
// filters call it first, so a change of claveEmpresa_ takes effect at the next one.
void clsAdmFiltros::ApuntaArchivo() {
    const UbicacionFiltros u = ArchivoFiltros(claveEmpresa_);
    clsArchIniFilt& arch = IniFiltPers();
    if (arch.Ruta() != u.Ruta) arch.setRuta(u.Ruta);
    if (arch.Nombre() != u.Nombre) arch.setNombre(u.Nombre);
}

QString clsAdmFiltros::IdSeccion(long long numero) const {
    // Three digits are a minimum, not a limit: 7 gives F007 and 1000 gives F1000.
    return nomCnsAdm_ + u'F' + QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0'));
}

namespace {

// The numbers of the query's filter sections of the file: <query>F<n>, n written
// as the administrator writes it (at least three digits), in ascending order.
std::vector<long long> NumerosDeSecciones(const QStringList& secciones, const QString& consulta) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    const QString prefijo = consulta + u'F';
    std::vector<long long> numeros;
    for (const QString& s : secciones) {
        // The prefix alone is not enough: for a query "Cns", the section "CnsFacturaF001" also
        // starts with "CnsF". Its remainder "acturaF001" is no number, so it is passed over.
        if (!s.startsWith(prefijo, Qt::CaseInsensitive)) continue;
        const QString resto = s.mid(prefijo.size());
        bool ok = false;
        const long long n = resto.toLongLong(&ok);
        // toLongLong would accept a sign, so the pattern insists on bare digits; zero is refused
        // as well.
        if (!ok || !digitos.match(resto).hasMatch() || n < 1) continue;
        // Takes a number only if writing it again gives the same text. "F01" and "F0001" are
        // skipped, because IdSeccion would build F001 and the load would read another section.
        if (resto != QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'))) continue;
        numeros.push_back(n);
    }
    std::sort(numeros.begin(), numeros.end());
    // Sections that differ just in case give the same number twice; unique drops repeats only when
    // they are adjacent, hence the sort before it. The order also lets callers take the last
    // number as the highest.
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return numeros;
}

// TotFilt as a whole number; a missing one is 0, one that is no whole number
// counts as the highest section number (so a save never reuses a number).
long long TotFilt(clsArchIniFilt& arch, const QString& consulta, long long mayor) {
    static const QRegularExpression entero(QStringLiteral("^[+-]?[0-9]+$"));
    arch.LeeSecEnt(consulta, kTotFilt);
    // Encontrada and Buffer speak of the latest read, so they are consulted before anything else
    // is read.
    if (!arch.Encontrada()) return 0;
    bool ok = false;
    const long long n = arch.Buffer().toLongLong(&ok);
    return ok && entero.match(arch.Buffer()).hasMatch() ? n : mayor;
}

}  // namespace

long long clsAdmFiltros::SiguienteNumero() {
    clsArchIniFilt& arch = IniFiltPers();
    const clsArchIniFilt::LecturaUnica una(arch);
    const std::vector<long long> numeros = NumerosDeSecciones(arch.Secciones(), nomCnsAdm_);
    const long long mayor = numeros.empty() ? 0 : numeros.back();
    // One more than the larger of the counter and the highest section. With TotFilt 5 and a
    // section 7 the next is 8; with TotFilt 9 it is 10. Deleted filters keep their sections, so
    // their numbers count too.
    return std::max(TotFilt(arch, nomCnsAdm_, mayor), mayor) + 1;
}

// Loads the active filters and gives each one a tab. It adds to filtros_ without emptying it, so
// it needs an empty collection: an Id already there throws kClaveDuplicada. The answer is false on
// every path and does not tell a new file from a loaded one.
bool clsAdmFiltros::InitFiltros() {
    ApuntaArchivo();
    clsArchIniFilt& arch = IniFiltPers();
    if (!arch.Existo()) {
        arch.Crea();
        // EscSecEnt is given no value of its own: it writes the buffer, which therefore has to be
        // set first.
        arch.setBuffer(QStringLiteral("0"));
        arch.EscSecEnt(nomCnsAdm_, kTotFilt);
        return false;
    }
    // Every key of the load comes from one reading of the file.
    const clsArchIniFilt::LecturaUnica una(arch);
    const std::vector<long long> numeros = NumerosDeSecciones(arch.Secciones(), nomCnsAdm_);
    const long long ultimo = TotFilt(arch, nomCnsAdm_, numeros.empty() ? 0 : numeros.back());
    for (const long long n : numeros) {
        // Sections numbered above TotFilt are not loaded. With TotFilt 2 and sections 1, 2 and 5,
        // the first two are read and the ascending order lets the loop stop at 5.
        if (n > ultimo) break;
        const QString seccion = IdSeccion(n);
        arch.LeeSecEnt(seccion, QStringLiteral("Activo"));
        // Eliminar marks a section "I" and leaves it in the file; anything other than exactly "A"
        // is skipped here.
        if (arch.Buffer() != QStringLiteral("A")) continue;
        arch.LeeSecEnt(seccion, QStringLiteral("Leyenda"));
        const QString leyenda = arch.Buffer();
        arch.LeeSecEnt(seccion, QStringLiteral("Descripcion"));
        const QString descripcion = arch.Buffer();
        // The query and the strip are fetched before the filter is added, so a missing one throws
        // without leaving a filter that has no tab. A file with no active filter needs neither.
        clsCamposFiltrado& campos = PadreRequerido().CamposDeFiltrado();
        cribalo::Pestanias& pestanias = PestaniasRequeridas();
        clsFiltroConfig& filtro = filtros_.Add(seccion, leyenda, descripcion);
        const int total = campos.Count();
        for (int p = 1; p <= total; ++p) {
            const clsCampoFiltrado& c = campos.Item(p);
            clsCampoFiltrado& nuevo = filtro.Campos().Add(c.Nombre(), c.Tipo(), c.Operador(), c.Defecto());
            arch.LeeSecEnt(seccion, nuevo.Id());
            // A key the file lacks keeps the field's default, never the text "Defecto".
            nuevo.setValor(arch.Encontrada() ? QVariant(arch.Buffer()) : c.Defecto());
        }
        pestanias.Agrega(seccion, leyenda, descripcion);
    }
    return false;
}

void clsAdmFiltros::EjecutaFiltro(clsFiltroConfig& QueFiltro) {
    ConsultaFiltrable& padre = PadreRequerido();
    clsCamposFiltrado& campos = padre.CamposDeFiltrado();
    // Values cross by position, not by Id, so the query must have at least as many fields as the
    // filter. If it has fewer, Item throws kIndiceInvalido and Filtrar is not reached.
    for (int p = 1; p <= QueFiltro.Campos().Count(); ++p) campos.Item(p).setValor(QueFiltro.Campos().Item(p).Valor());
    padre.Filtrar();
}

void clsAdmFiltros::ShowDlgAdm(bool Modal) {
    FrmAdmFiltros& ventana = Ventana();
    // Emptied before it is filled, since the window is kept between openings and IniCmbFilt
    // appends.
    ventana.Reinicia();
    ventana.IniCmbFilt(filtros_);
    if (Modal)
        InteraccionFiltrosActual().Modal(ventana);
    else
        ventana.show();
}

bool clsAdmFiltros::Guardar(const QString& Leyenda, const QString& Descripcion, QString& IdFiltro) {
    // Both are fetched before the file is touched, so a missing query or strip throws with nothing
    // written.
    clsCamposFiltrado& campos = PadreRequerido().CamposDeFiltrado();
    cribalo::Pestanias& pestanias = PestaniasRequeridas();
    ApuntaArchivo();
    const long long numero = SiguienteNumero();
    const QString id = IdSeccion(numero);
    const QString leyenda = SinControles(Leyenda), descripcion = SinControles(Descripcion);
    // The new filter's fields hold the query's defaults, not the values in use.
    clsCamposFiltrado nuevos;
    base::ParesClaveValor pares{{QStringLiteral("Leyenda"), leyenda},
                                {QStringLiteral("Descripcion"), descripcion},
                                {QStringLiteral("Activo"), QStringLiteral("A")}};
    const int total = campos.Count();
    for (int p = 1; p <= total; ++p) {
        const clsCampoFiltrado& c = campos.Item(p);
        const clsCampoFiltrado& nuevo = nuevos.Add(c.Nombre(), c.Tipo(), c.Operador(), c.Defecto());
        pares.append({nuevo.Id(), TextoDeValor(nuevo.Valor())});
    }
    // The new section and the raised counter go in the same write. If it fails, the collection,
    // the tabs and IdFiltro are as they were, and the number can be used by the next attempt.
    if (!IniFiltPers().EscSecciones({{id, pares}, {nomCnsAdm_, {{kTotFilt, QString::number(numero)}}}})) return false;
    filtros_.Add(id, leyenda, descripcion).Campos() = std::move(nuevos);
    pestanias.Agrega(id, leyenda, descripcion);
    IdFiltro = id;
    return true;
}

bool clsAdmFiltros::Editar(const QString& IdFiltro) {
    cribalo::Pestanias& pestanias = PestaniasRequeridas();
    // Looked up before the tab is selected, so an unknown Id throws with the selection unchanged.
    clsFiltroConfig& filtro = filtros_.Item(IdFiltro);
    // If the tab was not selected already, this raises Click, which runs the filter before its
    // values are edited.
    pestanias.Selecciona(IdFiltro);
    // A deep copy, taken before the listener gets the filter to change in place; a failed write
    // puts it back so memory does not run ahead of the file.
    const clsCamposFiltrado antes = filtro.Campos();
    if (eventos_) eventos_->Editar(filtro);
    base::ParesClaveValor pares;
    for (int p = 1; p <= filtro.Campos().Count(); ++p) {
        const clsCampoFiltrado& c = filtro.Campos().Item(p);
        pares.append({c.Id(), TextoDeValor(c.Valor())});
    }
    ApuntaArchivo();
    if (!IniFiltPers().EscSecciones({{IdFiltro, pares}})) {
        filtro.Campos() = antes;
        return false;
    }
    return true;
}

bool clsAdmFiltros::Eliminar(const QString& IdFiltro) {
    cribalo::Pestanias& pestanias = PestaniasRequeridas();
    // Called for its refusal alone: an Id that is not in the collection throws here. The result is
    // not needed.
    filtros_.Item(IdFiltro);
    pestanias.Titulo(IdFiltro);  // both exist before anything is written
    ApuntaArchivo();
    if (!IniFiltPers().EscSecciones({{IdFiltro, {{QStringLiteral("Activo"), QStringLiteral("I")}}}})) return false;
    // IdFiltro is still used after the filter is destroyed, so it must not refer to that filter's
    // own Id(); the window passes a copy of its own.
    filtros_.Delete(IdFiltro);
    pestanias.Quita(IdFiltro);
    // Raises a click, which runs the first remaining tab in place of the deleted filter. It throws
    // on an empty strip, so another tab has to remain.
    pestanias.SeleccionaPrimera();
    return true;
}

void clsAdmFiltros::RefrescaLeyenyDescrip(const QString& IdFiltro) {
    const clsFiltroConfig& filtro = filtros_.Item(IdFiltro);
    Ventana().PonTextos(filtro.Leyenda(), filtro.Descripcion());
}

bool clsAdmFiltros::CamLeyenyDescrip(const QString& IdFiltro, const QString& NvaLeyenda,
                                     const QString& NvaDescripcion) {
    cribalo::Pestanias& pestanias = PestaniasRequeridas();
    clsFiltroConfig& filtro = filtros_.Item(IdFiltro);
    pestanias.Titulo(IdFiltro);
    // Cleaned once, so the file, the filter and the tab all get the same texts.
    const QString leyenda = SinControles(NvaLeyenda), descripcion = SinControles(NvaDescripcion);
    ApuntaArchivo();
    if (!IniFiltPers().EscSecciones(
            {{IdFiltro, {{QStringLiteral("Leyenda"), leyenda}, {QStringLiteral("Descripcion"), descripcion}}}}))
        return false;
    filtro.setLeyenda(leyenda);
    filtro.setDescripcion(descripcion);
    pestanias.setTitulo(IdFiltro, leyenda);
    pestanias.setAyuda(IdFiltro, descripcion);
    return true;
}

void clsAdmFiltros::Click(cribalo::Pestanias&) { Click(); }

// Runs what the selected tab stands for. With no selection nothing happens, the empty key restores
// the query, and another key is the Id of a saved filter. An ErrorLdv is shown here and goes no
// further, so a filter that fails to run does not interrupt the Editar or Eliminar that selected
// its tab.
void clsAdmFiltros::Click() {
    try {
        const std::optional<QString> clave = PestaniasRequeridas().ClaveSeleccionada();
        if (!clave) return;
        if (clave->isEmpty())
            PadreRequerido().Restaurar();
        else
            EjecutaFiltro(filtros_.Item(*clave));
    } catch (const base::ErrorLdv& e) {
        InteraccionFiltrosActual().Mensaje(QStringLiteral("%1: %2").arg(e.Numero()).arg(e.Descripcion()), kTitulo,
                                           QMessageBox::Critical);
    }
}

}  // namespace cribalo
