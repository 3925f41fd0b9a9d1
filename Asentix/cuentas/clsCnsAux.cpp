/*
 * Lists the movement lines of one account or a range of accounts between two dates, with each
 * line's header, account, currency and department data beside it. Inicializa hands Inicia the
 * steps that connect and run EjecCnsAux, which builds the SQL from the object's settings and
 * leaves the rows in rs_. Despliega and TotCargosyAbonos work on that set, and CambPerActCon
 * replaces it. A new set also has to reach the grid and the bound controls, which Revincula sees
 * to.
 */
#include "asentix/clsCnsAux.h"

#include "ApoyoConsultas.h"
#include "asentix/NumerosError.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "utilvex/CampoEnlazado.h"
#include "utilvex/Moneda.h"
#include "utilvex/Rejilla.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Valores.h"
#include "utilvex/clsBiblioFunc.h"

namespace asentix {

namespace {

const QString kTextoSinRegistros = QStringLiteral("No existen registros auxiliares");

}  // namespace

clsCnsAux::clsCnsAux(clsCnsAuxEventos* eventos) : ConsultaLista(eventos) {}

clsCnsAux::~clsCnsAux() = default;

bool clsCnsAux::ConecBDEmpAct() { return ConectaEmpresa(); }

void clsCnsAux::DesconectBDEmpAct() { DesconectaConsulta(eventos_, *cnn_); }

// Header, line and account tables are the ones of periodo_, while currencies and departments
// belong to the company as a whole. The joins are all inner, so a line shows only when its
// account, currency and department rows exist; a line with department 0 needs a department row 0.
bool clsCnsAux::EjecCnsAux() {
    const QString cpz = NombreTabla(*empresa_, utilvex::CPZ_DAT, periodo_);
    const QString dpz = NombreTabla(*empresa_, utilvex::DPZ_DAT, periodo_);
    const QString cta = NombreTabla(*empresa_, utilvex::CTA_DAT, periodo_);
    // One account's ledger (the usual one) reads its lines in the index's order: no sort.
    const bool unaCuenta = ctaDesde_ == ctaHasta_;
    QString sql =
        QStringLiteral(
            "SELECT c.Concepto, c.BandAudi, c.NomUsuCap, c.FechaCapt, d.TipoPol, d.NumPol, d.FechaPol, "
            "d.NumCtaAfec, d.ConcepMov, d.Referencia, d.Depto, d.TipoCambio, d.CargoMov, d.AbonoMov, "
            "a.Descripcion, a.SaldoIni, a.Debe, a.Haber, a.SaldoFin, a.SaldoIniEquiMN, a.DebeEquiMN, "
            "a.HaberEquiMN, a.SaldoFinEquiMN, m.Nombre, p.Descripcion AS DescDepto, d.CargoEquiMN, "
            "d.AbonoEquiMN, a.BandMov "
            "FROM %1 c INNER JOIN %2 d ON c.TipoPol = d.TipoPol AND c.NumPol = d.NumPol AND c.FechaPol = d.FechaPol "
            "INNER JOIN %3 a ON a.NumCta = d.NumCtaAfec "
            "INNER JOIN %4 m ON m.NumMoneda = a.Moneda "
            "INNER JOIN %5 p ON p.NumDepto = d.Depto "
            "WHERE %6 AND c.FechaPol >= ? AND c.FechaPol <= ? AND d.FechaPol >= ? AND d.FechaPol <= ?")
            .arg(cpz, dpz, cta, NombreTabla(*empresa_, utilvex::MON_DAT), NombreTabla(*empresa_, utilvex::DEP_DAT),
                 unaCuenta ? QStringLiteral("d.NumCtaAfec = ?")
                           : QStringLiteral("d.NumCtaAfec >= ? AND d.NumCtaAfec <= ?"));
    // The line's own date (the same as its header's, by the join) lets the account's index serve.
    QVariantList parametros{ctaDesde_};
    // The values follow the question marks in the text: account or accounts, header dates, line
    // dates, then the department if one is asked for. A condition added in between must put its
    // value in the same place.
    if (!unaCuenta) parametros << ctaHasta_;
    parametros << fechaInicial_ << fechaFinal_ << fechaInicial_ << fechaFinal_;
    if (conMovyoSaldo_) sql += QStringLiteral(" AND (a.BandMov = 1 OR a.SaldoFin <> 0)");
    if (porDepto_) {
        // -1 takes the departments above 0, 0 the lines with department 0, and a positive number
        // that department alone; a value below -1 adds no condition.
        if (queDepto_ == -1) {
            sql += QStringLiteral(" AND d.Depto > 0");
        } else if (queDepto_ == 0) {
            sql += QStringLiteral(" AND d.Depto = 0");
        } else if (queDepto_ > 0) {
            sql += QStringLiteral(" AND d.Depto = ?");
            parametros << static_cast<int>(queDepto_);
        }
    }
    // Lines of one date in the order they were stored (the line's date is its header's).
    sql +=
        unaCuenta ? QStringLiteral(" ORDER BY d.FechaPol, d.rowid") : QStringLiteral(" ORDER BY c.FechaPol, d.rowid");
    // Kept as an address to compare with, since AbreLista may replace the set it points to.
    const utilvex::bd::Recordset* anterior = rs_.get();
    const bool abierto = AbreLista(rs_, sql, parametros);
    bool ok = abierto;
    // An empty result counts as a failure: the set is closed, and CambPerActCon goes back to its
    // earlier period on the false answer.
    if (abierto && SinFilas(rs_.get())) {
        rs_->Cerrar();
        Ev().Error(errores::kAuxSinRegistros, kTextoSinRegistros);
        ok = false;
    }
    Revincula(anterior);
    return ok;
}

void clsCnsAux::Revincula(const utilvex::bd::Recordset* anterior) {
    // A grid or control of the old result never keeps a set that is gone.
    if (!anterior || anterior == rs_.get()) return;
    if (grid_ && grid_->FuenteDatos() == anterior) grid_->setFuenteDatos(rs_.get());
    for (utilvex::CampoEnlazado* c : controles_)
        if (c && c->FuenteDatos() == anterior) c->setFuenteDatos(rs_.get());
}

void clsCnsAux::ShutDownCnsAux() {
    if (rs_ && rs_->EstaAbierto()) rs_->Cerrar();
}

// Adds to the totals it is given and never resets them, so the caller sets their starting value.
// With bookmark 5, the down keys sum rows up to 6, the up keys up to 4 and other keys up to 5; a
// page key counts one row, like an arrow key.
void clsCnsAux::TotCargosyAbonos(const QVariant& ActBookMark, std::int16_t KeyCode, double& TotCargos,
                                 double& TotAbonos) {
    if (!rs_ || !rs_->EstaAbierto() || rs_->RecordCount() == 0) return;
    const int actual = ActBookMark.toInt();
    int objetivo = actual;
    if (KeyCode == kTeclaAbajo || KeyCode == kTeclaAvPag) {
        objetivo = actual + 1;
    } else if (KeyCode == kTeclaArriba || KeyCode == kTeclaRePag) {
        objetivo = actual - 1;
        if (objetivo <= 0) objetivo = 1;
    }
    const int cargo = rs_->IndiceCampo(QStringLiteral("CargoEquiMN"));
    const int abono = rs_->IndiceCampo(QStringLiteral("AbonoEquiMN"));
    // Sums on the scaled amounts, exact.
    std::int64_t cargos = 0, abonos = 0;
    for (rs_->MoveFirst(); !rs_->EOF_() && rs_->Bookmark() <= objetivo; rs_->MoveNext()) {
        cargos += rs_->Campos(cargo).MonedaEscalada();
        abonos += rs_->Campos(abono).MonedaEscalada();
    }
    TotCargos += utilvex::Moneda::DeEscalado(cargos).Doble();
    TotAbonos += utilvex::Moneda::DeEscalado(abonos).Doble();
    rs_->setBookmark(actual);
}

bool clsCnsAux::Inicializa(umbrava::ClsEmpresa* Empresa, umbrava::ClsPeriodo* Periodo) {
    umbrava::PasosInicializa p;
    p.inicio = umbrava::InicioConsulta::TrasVerificar;
    p.sinEmpresa = {errores::kAuxEmpresa, umbrava::kTextoEmpresaConsulta};
    p.sinPeriodo = umbrava::Verificacion{errores::kAuxPeriodo, umbrava::kTextoPeriodoConsulta};
    p.aperturas = umbrava::Aperturas::EnSecuencia;
    p.abre = {[this] { return ConecBDEmpAct(); }, [this] { return EjecCnsAux(); }};
    // InitCtls receives the set itself, so it needs the query step to have left one.
    p.controles = [this] { Ev().InitCtls(*rs_); };
    p.faltaRejilla = [this] { return utilizarGridUsuario_ && grid_ == nullptr; };
    p.sinRejilla = {errores::kAuxRejilla, umbrava::kTextoRejillaConsulta};
    return Inicia(p, Empresa, Periodo);
}

void clsCnsAux::Despliega() {
    if (grid_) grid_->setFuenteDatos(rs_.get());
    for (utilvex::CampoEnlazado* c : controles_)
        if (c) c->setFuenteDatos(rs_.get());
}

bool clsCnsAux::CambPerActCon(umbrava::ClsPeriodo& NvoPerCon) {
    if (!empresa_->ExistePeriodo(NvoPerCon)) return false;
    umbrava::ClsPeriodo* anterior = periodo_;
    const QDate desde = fechaInicial_, hasta = fechaFinal_;
    // EjecCnsAux takes table names and dates from the fields, so they change before it runs and go
    // back if it fails. On success the address of NvoPerCon is kept: the caller's object has to
    // outlive its use here.
    periodo_ = &NvoPerCon;
    fechaInicial_ = NvoPerCon.FechaInicial();
    fechaFinal_ = NvoPerCon.FechaFinal();
    ShutDownCnsAux();
    if (EjecCnsAux()) {
        Despliega();
        return true;
    }
    periodo_ = anterior;
    fechaInicial_ = desde;
    fechaFinal_ = hasta;
    return false;
}

}  // namespace asentix
