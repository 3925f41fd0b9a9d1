#pragma once
// The subsidiary ledger (auxiliares): the journal-entry lines posted to a range
// of accounts between two dates, from one period's tables, each line with its
// entry header, the account's balances in that period, the account currency's
// name and the line department's name; bound to the ledger screen's grid and its
// fifteen detail controls, with running totals of the national-currency debits
// and credits. It only reads.
//
// The screen sets the range, dates and options, then Inicializa(company,
// period); in InitCtls it sets up its grid and controls and hands them over;
// when Inicializa answers True it calls Despliega. Company and period are held by
// pointer, as every query object holds them.
#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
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

// The events of the ledger: the four of every query object.
class clsCnsAuxEventos : public utilvex::EventosConsulta {};

class clsCnsAux : public umbrava::ConsultaLista<clsCnsAuxEventos> {
public:
    // Own errors (texts exactly so; 2000 cannot arise while the object owns its
    // connection):
    //   2000 "El objeto conexión de la consulta es inválido"
    //   2002 "El objeto empresa actual utilizado por la consulta es invalido"
    //   2003 "El objeto periodo actual utilizado por la consulta es invalido"
    //   2004 "El usuario no enlazo su grid al recordset de la consulta"
    //   2007 "No existen registros auxiliares"
    // Database errors: every one of the connection's list when connecting, the
    // first otherwise; the list is cleared after reporting.
    explicit clsCnsAux(clsCnsAuxEventos* eventos = nullptr);
    ~clsCnsAux();

    // Key codes of TotCargosyAbonos (the grid's key-down codes; the screen maps its own).
    static constexpr std::int16_t kTeclaAbajo = 40;
    static constexpr std::int16_t kTeclaAvPag = 34;
    static constexpr std::int16_t kTeclaArriba = 38;
    static constexpr std::int16_t kTeclaRePag = 33;

    // The connection to the company's database (every error of a failed opening).
    bool ConecBDEmpAct();
    // Closes it when open, then reports the first error still in its list.
    void DesconectBDEmpAct();
    // Builds and opens the result (the result must be closed): the 28 columns,
    // ordered by entry date (lines of one date as stored). No line: the result is
    // closed again, Error 2007, False. A database refusal: its first error, False.
    bool EjecCnsAux();
    // Closes the result when open.
    void ShutDownCnsAux();
    // Adds to the two totals the national-currency debits and credits of every
    // row from the first through the target: the row of ActBookMark, one after it
    // for the down keys (40, 34), one before it but at least the first for the up
    // keys (38, 33). The current row is put back on ActBookMark. With no open
    // result nothing is added.
    void TotCargosyAbonos(const QVariant& ActBookMark, std::int16_t KeyCode, double& TotCargos, double& TotAbonos);
    // Keeps the first company and period (none: FinConsulta(False), then Error
    // 2002 or 2003); IniConsulta; connects and runs the query (a failure: its
    // errors, then FinConsulta(False)); InitCtls; without a grid while
    // UtilizarGridUsuario: FinConsulta(False), then Error 2004; FinConsulta(True).
    bool Inicializa(umbrava::ClsEmpresa* Empresa = nullptr, umbrava::ClsPeriodo* Periodo = nullptr);
    // Binds the grid, then the fifteen controls in the order of their properties
    // below, skipping any not given.
    void Despliega();
    // Moves to another period the company has created (its stored dates loaded
    // into it): the query's dates become the new period's, the query runs there
    // and is shown: True. A period never created: False at once. No lines there
    // (Error 2007) or a refusal: the period and dates go back, the result stays
    // closed, False.
    bool CambPerActCon(umbrava::ClsPeriodo& NvoPerCon);

    // ---- Controls, not owned, in the order Despliega binds them.
    enum Control {
        CtlDescNumCta,
        CtlNomMoneda,
        CtlNomDepto,
        CtlSalIniLoc,
        CtlDebeLoc,
        CtlAbonosLoc,
        CtlSalFinLoc,
        CtlSalIniExt,
        CtlDebeExt,
        CtlAbonosExt,
        CtlSalFinExt,
        CtlConPol,
        CtlFecCapPol,
        CtlAuditada,
        CtlNomUsuCap,
        NumControles
    };
    utilvex::Rejilla* GridCnsAux() const { return grid_; }
    void setGridCnsAux(utilvex::Rejilla* grid) { grid_ = grid; }
    utilvex::CampoEnlazado* ControlEn(int cual) const { return controles_.at(cual); }
    void setControlEn(int cual, utilvex::CampoEnlazado* control) { controles_.at(cual) = control; }
    utilvex::CampoEnlazado* LabDescNumCta() const { return controles_[CtlDescNumCta]; }
    void setLabDescNumCta(utilvex::CampoEnlazado* c) { controles_[CtlDescNumCta] = c; }
    utilvex::CampoEnlazado* LabNomMoneda() const { return controles_[CtlNomMoneda]; }
    void setLabNomMoneda(utilvex::CampoEnlazado* c) { controles_[CtlNomMoneda] = c; }
    utilvex::CampoEnlazado* LabNomDepto() const { return controles_[CtlNomDepto]; }
    void setLabNomDepto(utilvex::CampoEnlazado* c) { controles_[CtlNomDepto] = c; }
    utilvex::CampoEnlazado* LabSalIniLoc() const { return controles_[CtlSalIniLoc]; }
    void setLabSalIniLoc(utilvex::CampoEnlazado* c) { controles_[CtlSalIniLoc] = c; }
    utilvex::CampoEnlazado* LabDebeLoc() const { return controles_[CtlDebeLoc]; }
    void setLabDebeLoc(utilvex::CampoEnlazado* c) { controles_[CtlDebeLoc] = c; }
    utilvex::CampoEnlazado* LabAbonosLoc() const { return controles_[CtlAbonosLoc]; }
    void setLabAbonosLoc(utilvex::CampoEnlazado* c) { controles_[CtlAbonosLoc] = c; }
    utilvex::CampoEnlazado* LabSalFinLoc() const { return controles_[CtlSalFinLoc]; }
    void setLabSalFinLoc(utilvex::CampoEnlazado* c) { controles_[CtlSalFinLoc] = c; }
    utilvex::CampoEnlazado* LabSalIniExt() const { return controles_[CtlSalIniExt]; }
    void setLabSalIniExt(utilvex::CampoEnlazado* c) { controles_[CtlSalIniExt] = c; }
    utilvex::CampoEnlazado* LabDebeExt() const { return controles_[CtlDebeExt]; }
    void setLabDebeExt(utilvex::CampoEnlazado* c) { controles_[CtlDebeExt] = c; }
    utilvex::CampoEnlazado* LabAbonosExt() const { return controles_[CtlAbonosExt]; }
    void setLabAbonosExt(utilvex::CampoEnlazado* c) { controles_[CtlAbonosExt] = c; }
    utilvex::CampoEnlazado* LabSalFinExt() const { return controles_[CtlSalFinExt]; }
    void setLabSalFinExt(utilvex::CampoEnlazado* c) { controles_[CtlSalFinExt] = c; }
    utilvex::CampoEnlazado* TxtConPol() const { return controles_[CtlConPol]; }
    void setTxtConPol(utilvex::CampoEnlazado* c) { controles_[CtlConPol] = c; }
    utilvex::CampoEnlazado* LabFecCapPol() const { return controles_[CtlFecCapPol]; }
    void setLabFecCapPol(utilvex::CampoEnlazado* c) { controles_[CtlFecCapPol] = c; }
    utilvex::CampoEnlazado* LabAuditada() const { return controles_[CtlAuditada]; }
    void setLabAuditada(utilvex::CampoEnlazado* c) { controles_[CtlAuditada] = c; }
    utilvex::CampoEnlazado* TxtNomUsuCap() const { return controles_[CtlNomUsuCap]; }
    void setTxtNomUsuCap(utilvex::CampoEnlazado* c) { controles_[CtlNomUsuCap] = c; }

    // ---- Range, dates and options
    const QString& CtaDesde() const { return ctaDesde_; }
    void setCtaDesde(const QString& v) { ctaDesde_ = v; }
    const QString& CtaHasta() const { return ctaHasta_; }
    void setCtaHasta(const QString& v) { ctaHasta_ = v; }
    QDate FechaInicial() const { return fechaInicial_; }
    void setFechaInicial(const QDate& v) { fechaInicial_ = v; }
    QDate FechaFinal() const { return fechaFinal_; }
    void setFechaFinal(const QDate& v) { fechaFinal_ = v; }
    // Only lines of accounts with movements or a final balance.
    bool ConMovyoSaldo() const { return conMovyoSaldo_; }
    void setConMovyoSaldo(bool v) { conMovyoSaldo_ = v; }
    // With PorDepto, QueDepto -1: lines with a department; 0: lines without; n > 0:
    // lines of department n; any other value: no condition.
    bool PorDepto() const { return porDepto_; }
    void setPorDepto(bool v) { porDepto_ = v; }
    std::int16_t QueDepto() const { return queDepto_; }
    void setQueDepto(std::int16_t v) { queDepto_ = v; }
    // The currency of the account shown, kept for the caller; no condition reads it.
    std::int16_t QueMoneda() const { return queMoneda_; }
    void setQueMoneda(std::int16_t v) { queMoneda_ = v; }
    bool UtilizarGridUsuario() const { return utilizarGridUsuario_; }
    void setUtilizarGridUsuario(bool v) { utilizarGridUsuario_ = v; }

    utilvex::bd::Recordset* RsCnsAux() const { return rs_.get(); }
    umbrava::ClsPeriodo* Periodo() const { return periodo_; }
    umbrava::ClsEmpresa* EmpresaActual() const { return empresa_; }
    void setEmpresaActual(umbrava::ClsEmpresa* empresa) { empresa_ = empresa; }

private:
    // Binds whatever showed `anterior` to the result as it is now.
    void Revincula(const utilvex::bd::Recordset* anterior);

    std::unique_ptr<utilvex::bd::Recordset> rs_;
    utilvex::Rejilla* grid_ = nullptr;
    std::array<utilvex::CampoEnlazado*, NumControles> controles_{};
    QString ctaDesde_ = QString(21, u'0') + u'1';
    QString ctaHasta_ = QString(22, u'9');
    QDate fechaInicial_;
    QDate fechaFinal_;
    bool conMovyoSaldo_ = false;
    bool porDepto_ = false;
    std::int16_t queDepto_ = 0;
    std::int16_t queMoneda_ = -1;
    bool utilizarGridUsuario_ = true;
};

}  // namespace asentix
