#pragma once
// The historic balances (saldos históricos): for the accounts of a key range, the
// opening balance, debits, credits and final balance in each of a run of
// consecutive periods from a first one (twelve unless told otherwise), one row
// per account and period, or per account, department and period. Each period
// keeps its balances in its own tables, so the periods table is read first and
// then one statement is built with one part per period, the parts joined by
// UNION ALL. It only reads.
//
// The ledger screen copies its range, period (as PerIniCon) and department
// options here; the dialog calls Inicializa(company) with no period, hands its
// grid over in InitCtls, and calls Despliega.
#include <QString>
#include <cstdint>
#include <memory>

#include "umbrava/ConsultaLista.h"
#include "utilvex/EventosConsulta.h"
#include "utilvex/bd/Recordset.h"

namespace umbrava {
class ClsEmpresa;
class ClsPeriodo;
}  // namespace umbrava

namespace utilvex {
class CampoEnlazado;
class Rejilla;
}  // namespace utilvex

namespace asentix {

// The events of the historic balances: the four of every query object.
class clsCnsSldHistEventos : public utilvex::EventosConsulta {};

class clsCnsSldHist : public umbrava::ConsultaLista<clsCnsSldHistEventos> {
public:
    // Own errors (texts exactly so; 2000 and 2001 cannot arise while the object
    // owns its connection and sets):
    //   2000 "El objeto conexión de la consulta es inválido"
    //   2001 "El objeto resordset de la consulta es invalido"
    //   2002 "El objeto empresa actual utilizado por la consulta es invalido"
    //   2003 "El objeto periodo actual utilizado por la consulta es invalido"
    //   2004 "El usuario no enlazo su grid al recordset de la consulta"
    // No period in the run, no row, or an unusable department choice answer False
    // with no Error.
    explicit clsCnsSldHist(clsCnsSldHistEventos* eventos = nullptr);
    ~clsCnsSldHist();

    bool ConecBDEmpAct();
    void DesconectBDEmpAct();
    // Keeps the first company and first period (PerIniCon set before counts; none:
    // FinConsulta(False), then Error 2002 or 2003); IniConsulta; connects and runs
    // the query (False: FinConsulta(False)); InitCtls; no grid: FinConsulta(False),
    // then Error 2004; FinConsulta(True).
    bool Inicializa(umbrava::ClsEmpresa* Empresa = nullptr, umbrava::ClsPeriodo* Periodo = nullptr);
    // The periods from PerIniCon's key on (at most NumPerAdelante), then one
    // statement over their tables. Columns: Periodo (the period's text), NumCta,
    // Descripcion, Nombre (the currency), then SaldoIni, Debe, Haber, SaldoFin; by
    // department the department's Descripcion comes at 4 and the amounts at 5 to 8
    // (the department's rows only). Rows period after period, each in key order.
    bool EjecCnsSldHist();
    // Binds the grid, when there is one. The labels are not bound.
    void Despliega();

    // ---- Properties
    utilvex::bd::Conexion& CnnSldHist() { return *cnn_; }
    void setCnnSldHist(std::unique_ptr<utilvex::bd::Conexion> cnn) { cnn_ = std::move(cnn); }
    utilvex::bd::Recordset* RsSldHist() const { return rs_.get(); }
    umbrava::ClsEmpresa* EmpActual() const { return empresa_; }
    void setEmpActual(umbrava::ClsEmpresa* empresa) { empresa_ = empresa; }
    umbrava::ClsPeriodo* PerIniCon() const { return periodoDado_; }
    void setPerIniCon(umbrava::ClsPeriodo* periodo) { periodoDado_ = periodo_ = periodo; }
    std::int16_t NumPerAdelante() const { return numPerAdelante_; }
    void setNumPerAdelante(std::int16_t v) { numPerAdelante_ = v; }
    const QString& CtaDesde() const { return ctaDesde_; }
    void setCtaDesde(const QString& v) { ctaDesde_ = v; }
    const QString& CtaHasta() const { return ctaHasta_; }
    void setCtaHasta(const QString& v) { ctaHasta_ = v; }
    // With PorDepto, QueDepto -1: every department; n > 0: department n.
    bool PorDepto() const { return porDepto_; }
    void setPorDepto(bool v) { porDepto_ = v; }
    std::int16_t QueDepto() const { return queDepto_; }
    void setQueDepto(std::int16_t v) { queDepto_ = v; }
    utilvex::Rejilla* GridCnsSldHist() const { return grid_; }
    void setGridCnsSldHist(utilvex::Rejilla* grid) { grid_ = grid; }
    // Kept for the caller, never bound.
    utilvex::CampoEnlazado* LabNumCta() const { return labNumCta_; }
    void setLabNumCta(utilvex::CampoEnlazado* c) { labNumCta_ = c; }
    utilvex::CampoEnlazado* LabDescNumCta() const { return labDescNumCta_; }
    void setLabDescNumCta(utilvex::CampoEnlazado* c) { labDescNumCta_ = c; }
    utilvex::CampoEnlazado* LabNomMoneda() const { return labNomMoneda_; }
    void setLabNomMoneda(utilvex::CampoEnlazado* c) { labNomMoneda_ = c; }
    utilvex::CampoEnlazado* LabNomDepto() const { return labNomDepto_; }
    void setLabNomDepto(utilvex::CampoEnlazado* c) { labNomDepto_ = c; }

private:
    bool AbreTablaPer();
    void CierraTablaPer();
    // The statement and its parameters; False (nothing to run) as EjecCnsSldHist says.
    bool ArmaSQLSldHist(QString& sql, QVariantList& parametros);

    std::unique_ptr<utilvex::bd::Recordset> periodos_;
    std::unique_ptr<utilvex::bd::Recordset> rs_;
    utilvex::Rejilla* grid_ = nullptr;
    std::int16_t numPerAdelante_ = 12;
    QString ctaDesde_ = QString(21, u'0');
    QString ctaHasta_ = QString(21, u'9');
    bool porDepto_ = false;
    std::int16_t queDepto_ = 0;
    utilvex::CampoEnlazado* labNumCta_ = nullptr;
    utilvex::CampoEnlazado* labDescNumCta_ = nullptr;
    utilvex::CampoEnlazado* labNomMoneda_ = nullptr;
    utilvex::CampoEnlazado* labNomDepto_ = nullptr;
};

}  // namespace asentix
