/*
 * Keeps the account list of one company and period open for a screen, together with the year's
 * open periods and the currency and department lists. Inicializa opens the connection, ctas_ and
 * periodos_; the other methods filter ctas_, search it or copy its current row into an account
 * object. Changing the period reopens ctas_, and the grid then has to be given the new set through
 * Despliega. ctas_ is read in key order, which the hierarchy methods of the class depend on.
 */
#include "asentix/clsCnsCtas.h"

#include "ApoyoConsultas.h"
#include "asentix/NumerosError.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/Esquema.h"
#include "utilvex/Rejilla.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/clsBiblioFunc.h"

namespace asentix {

using utilvex::bd::Recordset;

namespace {

const QString kTextoSinCuentas = QStringLiteral("La consulta de cuentas no está abierta");

// Every column of Cta, in the table's order: the accounts set the screen's grid shows.
const QString kColumnasCta = QStringLiteral(
    "NumCta, Tipo, Naturaleza, Descripcion, Estatus, Afectable, SaldoIni, Debe, Haber, SaldoFin, SaldoIniComp, "
    "DebeComp, HaberComp, SaldoFinComp, SaldoIniEquiMN, DebeEquiMN, HaberEquiMN, SaldoFinEquiMN, PreAnual, PreMen, "
    "PreAcum, Deptal, Moneda, BandMov, ReqTrasSaldos, AfePolAjuCam");

// Copies the current row by column name, so the order of kColumnasCta is free, but each name read
// here has to be in it. Departments are not part of the row; ObtCtaAct adds them.
void LeeCuenta(const Recordset& rs, clsCuenta& c) {
    auto v = [&rs](const char* columna) { return rs.Valor(QLatin1String(columna)); };
    c.setNumero(v("NumCta").toString());
    c.setTipo(v("Tipo").toString());
    c.setNaturaleza(v("Naturaleza").toString());
    c.setDescripcion(v("Descripcion").toString());
    c.setEstatus(v("Estatus").toBool());
    c.setDetalle(v("Afectable").toBool());
    c.setSaldoInicial(v("SaldoIni").toDouble());
    c.setCargos(v("Debe").toDouble());
    c.setAbonos(v("Haber").toDouble());
    c.setSaldoFinal(v("SaldoFin").toDouble());
    c.setSaldoInicialComplementario(v("SaldoIniComp").toDouble());
    c.setCargosComplementarios(v("DebeComp").toDouble());
    c.setAbonosComplementarios(v("HaberComp").toDouble());
    c.setSaldoFinalComplementario(v("SaldoFinComp").toDouble());
    c.setSaldoIniEquiMN(v("SaldoIniEquiMN").toDouble());
    c.setCargosEquiMN(v("DebeEquiMN").toDouble());
    c.setAbonosEquiMN(v("HaberEquiMN").toDouble());
    c.setSaldoFinEquiMN(v("SaldoFinEquiMN").toDouble());
    c.setPreAnual(v("PreAnual").toDouble());
    c.setPreMensual(v("PreMen").toDouble());
    c.setPreAcumulado(v("PreAcum").toDouble());
    c.setDepartamental(v("Deptal").toBool());
    c.setMoneda(static_cast<std::int16_t>(v("Moneda").toInt()));
    c.setMovimientos(v("BandMov").toBool());
    c.setReqTrasSaldos(v("ReqTrasSaldos").toBool());
    c.setAfePolAjuCam(v("AfePolAjuCam").toBool());
}

bool Vacio(const Recordset* rs) { return SinFilas(rs); }

}  // namespace

clsCnsCtas::clsCnsCtas(clsCnsCtasEventos* eventos)
    : ConsultaLista(eventos), filtros_([this]() -> EventosFiltrado& { return Ev(); }) {}

clsCnsCtas::~clsCnsCtas() = default;

bool clsCnsCtas::Inicializa(umbrava::ClsEmpresa* Empresa, umbrava::ClsPeriodo* Periodo) {
    umbrava::PasosInicializa p;
    p.inicio = umbrava::InicioConsulta::AntesDeVerificar;
    p.sinEmpresa = {errores::kCtasEmpresa, umbrava::kTextoEmpresaConsulta};
    p.sinPeriodo = umbrava::Verificacion{errores::kCtasPeriodo, umbrava::kTextoPeriodoConsulta};
    p.aperturas = umbrava::Aperturas::TodasSeIntentan;
    // The connection comes first because both tables are read through it, and InitCtls below needs
    // ctas_ to exist.
    p.abre = {[this] { return ConectaEmpresa(); }, [this] { return AbreTablaCtas(); },
              [this] { return AbreTablaPer(); }};
    p.controles = [this] {
        Ev().InitCtls(*ctas_);
        filtros_.DeclaraCampos(ctas_.get());
    };
    p.filtros = [this] { filtros_.Prepara(empresa_->Clave(), QStringLiteral("clsCnsCtas"), this); };
    p.faltaRejilla = [this] { return grid_ == nullptr; };
    p.sinRejilla = {errores::kCtasRejilla, umbrava::kTextoRejillaConsulta};
    const bool ok = Inicia(p, Empresa, Periodo);
    if (ok) columnaActiva_ = 0;
    return ok;
}

bool clsCnsCtas::AbreTablaCtas() {
    // Only accounts with Estatus 1 are listed; logical removal in Elimina sets it to 0 and so
    // takes the account out of the view at the next opening. The order by NumCta has to stay:
    // TieneHijos and the search for the next free key take neighbouring rows as relatives.
    return AbreLista(ctas_, QStringLiteral("SELECT %1 FROM %2 WHERE Estatus = 1 ORDER BY NumCta")
                                .arg(kColumnasCta, TablaDe(utilvex::CTA_DAT, periodo_)));
}

bool clsCnsCtas::AbreTablaPer() {
    std::int32_t desde = 0, hasta = 0;
    periodo_->EjedelPer(desde, hasta);
    return AbreLista(periodos_,
                     QStringLiteral("SELECT IDPer, Abierto, FecIni, FecFin, SigPerCre, TabCtaMod FROM %1 "
                                    "WHERE IDPer >= ? AND IDPer <= ? AND Abierto = 1 ORDER BY IDPer")
                         .arg(TablaDe(utilvex::PER_DAT, nullptr)),
                     {desde, hasta});
}

// An empty list is still a success: the listener is told by event and the set stays open. False
// comes back when the list was already open or could not be opened.
bool clsCnsCtas::AbreTablaMon() {
    if (monedas_ && monedas_->EstaAbierto()) return false;
    if (!AbreLista(monedas_, QStringLiteral("SELECT NumMoneda, Nombre FROM %1 WHERE NumMoneda > 1 ORDER BY NumMoneda")
                                 .arg(TablaDe(utilvex::MON_DAT, nullptr))))
        return false;
    if (monedas_->RecordCount() == 0) Ev().NohayMonExt();
    return true;
}

void clsCnsCtas::CierraTablaMon() {
    if (monedas_ && monedas_->EstaAbierto()) monedas_->Cerrar();
}

bool clsCnsCtas::AbreTablaDeptos() {
    if (deptos_ && deptos_->EstaAbierto()) return false;
    if (!AbreLista(deptos_, QStringLiteral("SELECT NumDepto, Descripcion FROM %1 WHERE NumDepto > 0 ORDER BY NumDepto")
                                .arg(TablaDe(utilvex::DEP_DAT, nullptr))))
        return false;
    if (deptos_->RecordCount() == 0) Ev().NohayDeptos();
    return true;
}

void clsCnsCtas::CierraTablaDeptos() {
    if (deptos_ && deptos_->EstaAbierto()) deptos_->Cerrar();
}

// Adds to the collection it is given without emptying it first, and adds nothing when the list
// can't be opened.
void clsCnsCtas::DeptosCuenta(const QString& Cuenta, clsDepartamentos& Departamentos) {
    // A scratch set, closed again whatever happens.
    std::unique_ptr<Recordset> lista;
    if (!AbreLista(lista,
                   QStringLiteral("SELECT Depto FROM %1 WHERE NumCta = ? ORDER BY Depto")
                       .arg(TablaDe(utilvex::DPT_DAT, periodo_)),
                   {Cuenta}))
        return;
    for (; !lista->EOF_(); lista->MoveNext())
        Departamentos.Add(static_cast<std::int16_t>(lista->Valor(QStringLiteral("Depto")).toInt()));
}

void clsCnsCtas::Despliega() { umbrava::DespliegaLista(grid_, ctas_.get()); }

bool clsCnsCtas::CambPerActCon(umbrava::ClsPeriodo& NvoPerCon) {
    if (!empresa_->ExistePeriodo(NvoPerCon)) return false;
    umbrava::ClsPeriodo* anterior = periodo_;
    // The table name is built from periodo_, so it changes before the list is reopened. Only the
    // address of NvoPerCon is kept, and the object must live as long as the query uses it.
    periodo_ = &NvoPerCon;
    if (ctas_) ctas_->Cerrar();
    bool cambiado = AbreTablaCtas();
    if (!cambiado) {
        // The view stays usable on the previous period's accounts.
        periodo_ = anterior;
        AbreTablaCtas();
    }
    // The grid never keeps a set that is gone.
    if (grid_) Despliega();
    return cambiado;
}

void clsCnsCtas::Refresca() { umbrava::RefrescaLista(ctas_.get(), grid_, kTextoSinCuentas); }

// Throws when the list was never opened, but gives null when it is closed or empty, so callers
// have to test the result. The account returned belongs to the caller.
std::unique_ptr<clsCuenta> clsCnsCtas::ObtCtaAct() {
    if (!ctas_) throw utilvex::ErrorLdv(utilvex::errores::kRecordsetCerrado, kTextoSinCuentas);
    if (Vacio(ctas_.get())) return nullptr;
    auto cuenta = umbrava::LeeFilaActual(ctas_.get(), kTextoSinCuentas, [](Recordset& fila) {
        auto c = std::make_unique<clsCuenta>();
        LeeCuenta(fila, *c);
        return c;
    });
    // A second query, run only for accounts flagged as departmental.
    if (cuenta->Departamental()) DeptosCuenta(cuenta->Numero(), cuenta->Departamentos());
    return cuenta;
}

// Searches the grid's active column: with data field Tipo, the criterion = 'A' becomes Tipo = 'A'.
// A search that runs off either end puts the cursor back on its starting row. A failure that left
// nothing in the connection's list gives false with no event.
bool clsCnsCtas::Buscar(const QString& Criterio, utilvex::bd::DireccionBusqueda Sentido) {
    if (Vacio(ctas_.get())) return false;
    // The error told is this search's, not one an earlier call left.
    cnn_->LimpiaErrores();
    try {
        if (!grid_)
            throw utilvex::ErrorLdv(errores::kSinRejilla, QStringLiteral("La consulta no tiene rejilla asignada"));
        const QString expresion = grid_->Columna(columnaActiva_).CampoDatos + u' ' + Criterio;
        const int marca = ctas_->Bookmark();
        ctas_->Find(expresion, Sentido);
        if (ctas_->BOF() || ctas_->EOF_()) {
            ctas_->setBookmark(marca);
            return false;
        }
        return true;
    } catch (const utilvex::ErrorLdv&) {
        // The connection keeps its errors: only the first is told.
        if (!cnn_->Errores().isEmpty()) {
            const auto primero = cnn_->Errores().front();
            Ev().Error(primero.Numero, primero.Descripcion);
        }
        return false;
    }
}

QVariant clsCnsCtas::Filtrar() {
    const QString criterio = filtros_.ArmaCriterio();
    if (!ctas_) throw utilvex::ErrorLdv(utilvex::errores::kRecordsetCerrado, kTextoSinCuentas);
    // The filter works on the open set with no new SELECT, so the hierarchy methods then see only
    // the rows it lets through.
    ctas_->setFilter(criterio);
    // A grid showing another set is left alone.
    if (grid_ && grid_->FuenteDatos() == ctas_.get()) grid_->ReBind();
    return {};
}

QVariant clsCnsCtas::Restaurar() {
    if (!ctas_) throw utilvex::ErrorLdv(utilvex::errores::kRecordsetCerrado, kTextoSinCuentas);
    ctas_->setFilter(QString());
    Refresca();
    return {};
}

}  // namespace asentix
