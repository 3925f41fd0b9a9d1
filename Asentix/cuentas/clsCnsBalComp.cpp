/*
 * Builds a trial balance: one row per account, or per account and department, with opening
 * balance, debits, credits and closing balance. EjecCnsBalComp turns the settings held in the
 * object into one SELECT and leaves its rows in rs_; Despliega shows that set and Totales sums it
 * down to the current row. Filtrar, Restaurar and CambPerActCon run the query again and show it
 * when it succeeds. Despliega throws when no query has run.
 */
#include "asentix/clsCnsBalComp.h"

#include <QStringList>

#include "ApoyoConsultas.h"
#include "asentix/NumerosError.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "utilvex/Rejilla.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Valores.h"
#include "utilvex/clsBiblioFunc.h"

namespace asentix {

using utilvex::bd::Recordset;

namespace {

const QString kTextoEmpresa = QStringLiteral("El objeto empresa actual utilizado por la consulta es inválido");
const QString kTextoPeriodo = QStringLiteral("El objeto período actual utilizado por la consulta es inválido");

// The four amounts of a row: the account's own currency, or their national equivalents.
const QStringList kPropios{"SaldoIni", "Debe", "Haber", "SaldoFin"};
const QStringList kEquivalentes{"SaldoIniEquiMN", "DebeEquiMN", "HaberEquiMN", "SaldoFinEquiMN"};

}  // namespace

clsCnsBalComp::clsCnsBalComp(clsCnsBalCompEventos* eventos)
    : ConsultaLista(eventos), filtros_([this]() -> EventosFiltrado& { return Ev(); }) {
    Predeterminados();
}

clsCnsBalComp::~clsCnsBalComp() = default;

void clsCnsBalComp::Predeterminados() {
    // The bounds are compared as text, and 22 nines sort after any shorter key of digits. Currency
    // -1 and balance option 3 add no condition to the query; department -1 stands for all
    // departments once porDepto_ is on.
    numCtaDesde_ = QString(21, u'0') + u'1';
    numCtaHasta_ = QString(22, u'9');
    moneda_ = -1;
    monEquiMonNac_ = true;
    porDepto_ = false;
    queDepto_ = -1;
    nivel_ = 1;
    queOpcDeSaldos_ = 3;
}

bool clsCnsBalComp::AbreTablaDeptos() {
    // False can mean that the list was already open, not only that opening it failed; the same
    // holds for AbreTablaMonedas.
    if (deptos_ && deptos_->EstaAbierto()) return false;
    return AbreLista(deptos_,
                     QStringLiteral("SELECT NumDepto, Descripcion FROM %1 WHERE NumDepto > 0 ORDER BY NumDepto")
                         .arg(NombreTabla(*empresa_, utilvex::DEP_DAT)));
}

bool clsCnsBalComp::CierraTablaDeptos() {
    if (deptos_ && deptos_->EstaAbierto()) deptos_->Cerrar();
    return false;
}

bool clsCnsBalComp::AbreTablaMonedas() {
    if (monedas_ && monedas_->EstaAbierto()) return false;
    return AbreLista(monedas_, QStringLiteral("SELECT NumMoneda, Nombre FROM %1 WHERE NumMoneda > 1 ORDER BY NumMoneda")
                                   .arg(NombreTabla(*empresa_, utilvex::MON_DAT)));
}

void clsCnsBalComp::CierraTablaMonedas() {
    if (monedas_ && monedas_->EstaAbierto()) monedas_->Cerrar();
}

bool clsCnsBalComp::Inicializa(umbrava::ClsEmpresa* Empresa, umbrava::ClsPeriodo* Periodo) {
    umbrava::PasosInicializa p;
    p.inicio = umbrava::InicioConsulta::TrasVerificar;
    p.sinEmpresa = {errores::kCtasEmpresa, kTextoEmpresa};
    p.sinPeriodo = umbrava::Verificacion{errores::kCtasPeriodo, kTextoPeriodo};
    p.abre = {[this] { return ConectaEmpresa(utilvex::AlcanceErrores::Primero); }};
    p.controles = [this] { filtros_.DeclaraCampos(nullptr); };
    p.filtros = [this] { filtros_.Prepara(empresa_->Clave(), QStringLiteral("clsCnsBalComp"), this); };
    return Inicia(p, Empresa, Periodo);
}

bool clsCnsBalComp::EjecCnsBalComp() {
    ShutDownCnsBalComp();
    // With no single department chosen an account can have several rows, so the department column
    // is added to tell them apart.
    const bool todosDeptos = porDepto_ && queDepto_ < 1;
    // Own-currency amounts need a currency of 2 or more; for currency 1 or no currency the
    // equivalents are shown even with monEquiMonNac_ off.
    const bool propia = moneda_ >= 2 && !monEquiMonNac_;
    // The amounts come from the account-by-department rows per department.
    const QString origen = porDepto_ ? QStringLiteral("d.") : QStringLiteral("a.");
    QStringList importes;
    for (const QString& c : propia ? kPropios : kEquivalentes) importes << origen + c;
    QStringList columnas{origen + QStringLiteral("NumCta")};
    if (todosDeptos) columnas << QStringLiteral("d.Depto");
    columnas << QStringLiteral("a.Descripcion") << importes;

    QString sql = QStringLiteral("SELECT %1 FROM %2 a")
                      .arg(columnas.join(QStringLiteral(", ")), NombreTabla(*empresa_, utilvex::CTA_DAT, periodo_));
    if (porDepto_)
        sql += QStringLiteral(" INNER JOIN %1 d ON d.NumCta = a.NumCta")
                   .arg(NombreTabla(*empresa_, utilvex::DPT_DAT, periodo_));
    QStringList condiciones;
    QVariantList parametros;
    if (porDepto_ && queDepto_ >= 1) {
        condiciones << QStringLiteral("d.Depto = ?");
        parametros << static_cast<int>(queDepto_);
    }
    if (moneda_ == 1 || moneda_ >= 2) {
        condiciones << QStringLiteral("a.Moneda = ?");
        parametros << static_cast<int>(moneda_);
    }
    // At the company's deepest level or beyond, the accounts that take entries are listed whatever
    // their own level. With 4 levels, nivel_ 4 asks for Afectable = 1 and nivel_ 2 for keys whose
    // level digit is 2.
    if (nivel_ >= empresa_->Niveles()) {
        condiciones << QStringLiteral("a.Afectable = 1");
    } else {
        // The key's level digit, compared as text.
        condiciones << QStringLiteral("substr(%1NumCta, %2, 1) = ?").arg(origen).arg(utilvex::TotDigNumCta);
        parametros << QString::number(nivel_);
    }
    condiciones << QStringLiteral("%1NumCta >= ? AND %1NumCta <= ?").arg(origen);
    parametros << numCtaDesde_ << numCtaHasta_;
    // Option 1 keeps accounts with a closing balance or movements, option 2 those with neither,
    // and other values keep both. The test uses the national equivalent even when own-currency
    // amounts are shown.
    if (queOpcDeSaldos_ == 1)
        condiciones << QStringLiteral("(%1SaldoFinEquiMN <> 0 OR %1BandMov = 1)").arg(origen);
    else if (queOpcDeSaldos_ == 2)
        condiciones << QStringLiteral("%1SaldoFinEquiMN = 0 AND %1BandMov = 0").arg(origen);
    sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    sql += porDepto_ ? QStringLiteral(" ORDER BY d.NumCta, d.Depto") : QStringLiteral(" ORDER BY a.NumCta");

    const Recordset* anterior = rs_.get();
    const bool ok = AbreLista(rs_, sql, parametros);
    // A grid of the old result never keeps a set that is gone.
    if (grid_ && anterior && grid_->FuenteDatos() == anterior) grid_->setFuenteDatos(rs_.get());
    return ok;
}

void clsCnsBalComp::Despliega() {
    if (!rs_) throw utilvex::ErrorLdv(errores::kSinConsulta, QStringLiteral("La balanza no se ha consultado"));
    Ev().InitCtls(*rs_, porDepto_, queDepto_);
    if (!grid_) throw utilvex::ErrorLdv(errores::kSinRejilla, QStringLiteral("La consulta no tiene rejilla asignada"));
    grid_->setFuenteDatos(rs_.get());
    grid_->ReBind();
}

void clsCnsBalComp::ShutDownCnsBalComp() {
    if (rs_ && rs_->EstaAbierto()) rs_->Cerrar();
}

bool clsCnsBalComp::CambPerActCon(umbrava::ClsPeriodo& NvoPerCon) {
    if (!empresa_->ExistePeriodo(NvoPerCon)) return false;
    umbrava::ClsPeriodo* anterior = periodo_;
    // The table names come from periodo_, so it changes before the query runs and goes back if the
    // query fails.
    periodo_ = &NvoPerCon;
    if (EjecCnsBalComp()) {
        Despliega();
        return true;
    }
    periodo_ = anterior;
    return false;
}

// Sums from the first row to the current one, that row included, and puts the cursor back. With
// rows of 10.10 and 5.25 and the cursor on the second, 1010 + 525 cents give 15.35. False means
// there are no rows to add; before the first row the answer is true, with zeros.
bool clsCnsBalComp::Totales(double& SalIni, double& Debe, double& Haber, double& SalFin) {
    SalIni = Debe = Haber = SalFin = 0;
    if (!rs_ || !rs_->EstaAbierto() || rs_->RecordCount() == 0) return false;
    // The columns of the open set decide, since the currency settings may have changed after the
    // query ran.
    const QStringList& nombres = rs_->IndiceCampo(kPropios.first()) >= 0 ? kPropios : kEquivalentes;
    int columnas[4];
    for (int i = 0; i < 4; ++i) columnas[i] = rs_->IndiceCampo(nombres[i]);
    // Before the first row nothing is added; past the last, every row.
    if (rs_->BOF()) return true;
    const bool alFinal = rs_->EOF_();
    const int marca = alFinal ? 0 : rs_->Bookmark();
    std::int64_t centavos[4] = {0, 0, 0, 0};
    for (rs_->MoveFirst(); !rs_->EOF_(); rs_->MoveNext()) {
        // Whole cents keep binary fractions from piling up over many rows; an amount Centavos
        // gives no value for counts as 0.
        for (int i = 0; i < 4; ++i)
            centavos[i] += utilvex::bd::Centavos(rs_->Campos(columnas[i]).Valor().toDouble()).value_or(0);
        if (!alFinal && rs_->Bookmark() == marca) break;
    }
    if (!alFinal) rs_->setBookmark(marca);
    SalIni = centavos[0] / 100.0;
    Debe = centavos[1] / 100.0;
    Haber = centavos[2] / 100.0;
    SalFin = centavos[3] / 100.0;
    return true;
}

QVariant clsCnsBalComp::Filtrar() {
    // Called so that the listener gets ArmaCriEvalFilt; the text it gives back is not used here,
    // and the SELECT is built from the object's settings.
    filtros_.ArmaCriterio();
    if (EjecCnsBalComp()) Despliega();
    return {};
}

QVariant clsCnsBalComp::Restaurar() {
    Predeterminados();
    if (EjecCnsBalComp()) Despliega();
    return {};
}

}  // namespace asentix
