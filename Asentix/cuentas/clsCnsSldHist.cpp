/*
 * Runs one query that lists account balances over a run of consecutive periods. The account
 * table's name depends on the period, so the SQL gets one SELECT per period, joined by UNION ALL.
 * Inicializa passes the base its steps: connect, then EjecCnsSldHist, which has ArmaSQLSldHist
 * read the period list and build the text, then opens rs_ with it. The starting period, number of
 * periods, account range and department options are read at that moment, so they must be set
 * earlier.
 */
#include "asentix/clsCnsSldHist.h"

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

clsCnsSldHist::clsCnsSldHist(clsCnsSldHistEventos* eventos) : ConsultaLista(eventos) {}

clsCnsSldHist::~clsCnsSldHist() = default;

bool clsCnsSldHist::ConecBDEmpAct() { return ConectaEmpresa(); }

void clsCnsSldHist::DesconectBDEmpAct() { DesconectaConsulta(eventos_, *cnn_); }

bool clsCnsSldHist::Inicializa(umbrava::ClsEmpresa* Empresa, umbrava::ClsPeriodo* Periodo) {
    umbrava::PasosInicializa p;
    p.inicio = umbrava::InicioConsulta::TrasVerificar;
    p.sinEmpresa = {errores::kAuxEmpresa, umbrava::kTextoEmpresaConsulta};
    p.sinPeriodo = umbrava::Verificacion{errores::kAuxPeriodo, umbrava::kTextoPeriodoConsulta};
    p.aperturas = umbrava::Aperturas::EnSecuencia;
    // EjecCnsSldHist returns false for an empty result too, so a query without rows reaches Inicia
    // as a failed opening, just like an SQL error would.
    p.abre = {[this] { return ConecBDEmpAct(); }, [this] { return EjecCnsSldHist(); }};
    p.controles = [this] { Ev().InitCtls(*rs_); };
    p.faltaRejilla = [this] { return grid_ == nullptr; };
    p.sinRejilla = {errores::kAuxRejilla, umbrava::kTextoRejillaConsulta};
    return Inicia(p, Empresa, Periodo);
}

bool clsCnsSldHist::AbreTablaPer() {
    // The given period counts towards the limit: with numPerAdelante_ at 3, the list holds that
    // period and at most the next two keys in the table.
    return AbreLista(periodos_,
                     QStringLiteral("SELECT IDPer, FecIni, FecFin FROM %1 WHERE IDPer >= ? ORDER BY IDPer LIMIT ?")
                         .arg(NombreTabla(*empresa_, utilvex::PER_DAT)),
                     {periodoDado_->ClvIniPer(), static_cast<int>(numPerAdelante_)});
}

void clsCnsSldHist::CierraTablaPer() {
    // Both tests let ArmaSQLSldHist call this on its early exit and at its normal end, whatever
    // state the recordset is in.
    if (periodos_ && periodos_->EstaAbierto()) periodos_->Cerrar();
}

// On false, sql and parametros stay as they came, because both failing exits lie before the first
// append.
bool clsCnsSldHist::ArmaSQLSldHist(QString& sql, QVariantList& parametros) {
    if (!AbreTablaPer()) return false;
    // With porDepto_ set, -1 takes every department, a positive number takes just that one, and 0
    // or any other negative value is refused here.
    if (SinFilas(periodos_.get()) || (porDepto_ && queDepto_ != -1 && queDepto_ <= 0)) {
        CierraTablaPer();
        return false;
    }
    const QString mon = NombreTabla(*empresa_, utilvex::MON_DAT);
    const QString dpt = NombreTabla(*empresa_, utilvex::DEP_DAT);
    QStringList partes;
    int parte = 0;
    for (periodos_->MoveFirst(); !periodos_->EOF_(); periodos_->MoveNext()) {
        const int clave = periodos_->Valor(QStringLiteral("IDPer")).toInt();
        umbrava::ClsPeriodo per;
        // An adjustment period is built from the year of FecIni alone, any other from both its
        // dates; the result decides which tables this part reads.
        if (umbrava::ClsPeriodo::EsClvDePerAjt(clave))
            per.CreaPerAjt(periodos_->Valor(QStringLiteral("FecIni")).toDateTime().date().year());
        else
            per.CreaConFIniyFFin(periodos_->Valor(QStringLiteral("FecIni")).toDateTime().date(),
                                 periodos_->Valor(QStringLiteral("FecFin")).toDateTime().date());
        const QString cta = NombreTabla(*empresa_, utilvex::CTA_DAT, &per);
        // Parte keeps the parts in period order; the outer select leaves it out.
        QString texto = QStringLiteral(
                            "SELECT %1 AS Parte, ? AS Periodo, a.NumCta AS NumCta, a.Descripcion AS "
                            "Descripcion, m.Nombre AS Nombre, ")
                            .arg(parte++);
        // Placeholders are positional, so values are appended in the order their marks appear in
        // the text. For two periods and department 5 the list is: period 1, from, to, 5, period 2,
        // from, to, 5.
        parametros << per.ObtenIniPerTxt(true);
        if (porDepto_) {
            // Balances come from the department rows here, so an account appears once per
            // department, and one without department rows in the period drops out.
            texto += QStringLiteral(
                         "p.Descripcion AS DescDepto, d.Depto AS Depto, d.SaldoIni AS SaldoIni, d.Debe AS Debe, "
                         "d.Haber AS Haber, d.SaldoFin AS SaldoFin FROM %1 a INNER JOIN %2 m ON a.Moneda = m.NumMoneda "
                         "INNER JOIN %3 d ON d.NumCta = a.NumCta INNER JOIN %4 p ON d.Depto = p.NumDepto "
                         "WHERE a.NumCta >= ? AND a.NumCta <= ?")
                         .arg(cta, mon, NombreTabla(*empresa_, utilvex::DPT_DAT, &per), dpt);
            parametros << ctaDesde_ << ctaHasta_;
            if (queDepto_ > 0) {
                texto += QStringLiteral(" AND d.Depto = ?");
                parametros << static_cast<int>(queDepto_);
            }
        } else {
            texto += QStringLiteral(
                         "a.SaldoIni AS SaldoIni, a.Debe AS Debe, a.Haber AS Haber, a.SaldoFin AS SaldoFin "
                         "FROM %1 a INNER JOIN %2 m ON a.Moneda = m.NumMoneda "
                         "WHERE a.NumCta >= ? AND a.NumCta <= ?")
                         .arg(cta, mon);
            parametros << ctaDesde_ << ctaHasta_;
        }
        partes << texto;
    }
    // Inside the parts the department's text needs the distinct name DescDepto to be selected
    // unambiguously. The final result carries Descripcion twice: third is the account's, fifth the
    // department's.
    const QString columnas = porDepto_ ? QStringLiteral(
                                             "Periodo, NumCta, Descripcion, Nombre, DescDepto AS Descripcion, "
                                             "SaldoIni, Debe, Haber, SaldoFin")
                                       : QStringLiteral(
                                             "Periodo, NumCta, Descripcion, Nombre, SaldoIni, Debe, Haber, "
                                             "SaldoFin");
    // One arg call fills the three markers in a single pass, so a percent sign inside the joined
    // parts is not taken for a marker.
    sql = QStringLiteral("SELECT %1 FROM (%2) AS partes ORDER BY Parte, NumCta%3")
              .arg(columnas, partes.join(QStringLiteral(" UNION ALL ")),
                   porDepto_ ? QStringLiteral(", Depto") : QString());
    CierraTablaPer();
    return true;
}

bool clsCnsSldHist::EjecCnsSldHist() {
    QString sql;
    QVariantList parametros;
    if (!ArmaSQLSldHist(sql, parametros)) return false;
    // Kept only to compare addresses below and never dereferenced, since AbreLista works on rs_
    // itself.
    const utilvex::bd::Recordset* anterior = rs_.get();
    bool ok = AbreLista(rs_, sql, parametros);
    if (ok && SinFilas(rs_.get())) {
        // The closed recordset stays in rs_, so a non-null rs_ does not mean there are rows to
        // show.
        rs_->Cerrar();
        ok = false;
    }
    // Runs after a failed opening too, and moves the grid only if it was showing this query's
    // earlier recordset; a grid with another source is left alone.
    if (grid_ && anterior && grid_->FuenteDatos() == anterior) grid_->setFuenteDatos(rs_.get());
    return ok;
}

void clsCnsSldHist::Despliega() {
    if (grid_) grid_->setFuenteDatos(rs_.get());
}

}  // namespace asentix
