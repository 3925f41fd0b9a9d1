#pragma once
// The journal-entry query object: the entry headers of one period (the list
// view's grid), that period's lines, the journal types of its fiscal year with
// their number counters, the open periods of that year, one-row look-ups of an
// account, an account's departments, a department and a currency, the number
// proposed for a new entry, the current entry as a clsPoliza, and the posting of
// new, changed and deleted entries with their effect on the balances of every
// account level and department.
//
// It owns its connection to the company database and its eight sets, a set of
// filter fields and a filter administrator whose Padre it is. Events go to a
// listener held without owning it; failures of Inicializa, the look-ups and the
// postings are reported only through Error and the answer False. The members
// said to "let errors through" catch nothing: the layer's error reaches the
// caller and no Error event is raised.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

#include "asentix/EventosFiltrado.h"
#include "asentix/FiltrosConsulta.h"
#include "asentix/clsPoliza.h"
#include "cribalo/clsCamposFiltrado.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/ConsultaLista.h"
#include "utilvex/EventosConsulta.h"
#include "utilvex/bd/Recordset.h"

namespace utilvex {
class Rejilla;
}

namespace asentix {

// The events of the journal-entry query: the four of every query object, the
// three of its filters (EnEditFilt, IniCamposFiltrado with the headers' fields,
// ArmaCriEvalFilt) and these.
class clsCnsCabPolEventos : public EventosFiltrado {
public:
    // A posting is about to begin its transaction.
    virtual void IniContabilizacion() {}
    // A posting ended: committed (True) or left nothing behind (False).
    virtual void FinContabilizacion(bool /*Exito*/) {}
    // Buscar: the screen gives the criterion of the entry looked for (it comes in empty).
    virtual void ArmaCriEvalBusc(utilvex::bd::Recordset& /*Campos*/, QString& /*lcstrCriEvalBusc*/) {}
};

class clsCnsCabPol : public umbrava::ConsultaLista<clsCnsCabPolEventos>, public cribalo::ConsultaFiltrable {
public:
    explicit clsCnsCabPol(clsCnsCabPolEventos* eventos = nullptr);
    ~clsCnsCabPol();

    // ---- Look-ups for the check of one line. Each answers False, doing nothing,
    // while its set is still open; otherwise opens it and answers True when it
    // holds a row, leaving it open for the caller to read (a failure: Error with
    // the first provider error, False). Each CierraTabla... closes its set when open.
    // The account of the current period with this 21-character key.
    bool AbreTablaCuentas(const QString& QueCta);
    void CierraTablaCuentas();
    // The account's department rows of the current period, in department order:
    // every one for QueDepto 0 or less, else that department's.
    bool AbreTablaCtasDeptales(const QString& QueCta, std::int16_t QueDepto = 0);
    void CierraTablaCtasDeptales();
    bool AbreTablaDeptos(std::int16_t QueDepto);
    void CierraTablaDeptos();
    // Columns NumMoneda, Nombre, FechaAlta, TipoCambio.
    bool AbreTablaMonedas(std::int16_t QueMon);
    void CierraTablaMonedas();

    // Keeps the first company and period it is given (no company: FinConsulta(False),
    // then Error(1002); no period: FinConsulta(False), then Error(1003); neither
    // with IniConsulta); raises IniConsulta; connects (every provider error) and
    // opens the headers, lines, types and open periods (the first error of each;
    // all four closed when one fails), all attempted; then InitCtls with the
    // headers, IniCamposFiltrado, and sets up the filter administrator (company,
    // "clsCnsCabPol", this object as Padre, InitFiltros). A screen that handed no
    // grid over in InitCtls gets FinConsulta(False), then Error(1004). Any failed
    // opening: FinConsulta(False) after its errors.
    bool Inicializa(umbrava::ClsEmpresa* Empresa = nullptr, umbrava::ClsPeriodo* Periodo = nullptr);

    // ---- Filters and searches (they let errors through)
    // Raises ArmaCriEvalFilt with the filter fields and CriEvalFilt and sets the
    // criterion returned as the headers' filter, without querying again.
    QVariant Filtrar() override;
    // Removes the headers' filter and Refresca; CriEvalFilt keeps its value.
    QVariant Restaurar() override;
    // Raises ArmaCriEvalBusc; when an entry passes the criterion returned, queries
    // again unfiltered and puts the cursor on that entry, found again by its key
    // (type, number, date), so that rows added or deleted meanwhile elsewhere do not
    // move it onto another entry: True. No entry passes it, or the entry is gone
    // after the new query: the cursor on the first row, False. `Sentido` is unused.
    bool Buscar(utilvex::bd::DireccionBusqueda Sentido = utilvex::bd::DireccionBusqueda::Adelante);
    // Binds the grid to the headers; without a grid kArgumentoInvalido reaches the caller.
    void Despliega();
    // Queries the lines, the headers and the types again, in this order.
    void Refresca();
    // Moves the headers, lines and types to another period that exists in the
    // periods table (whose stored dates ExistePeriodo copies into NvoPerCon), then
    // Despliega: True. A period without a row: False, nothing changed. A failed
    // opening (its Error told): the kept period comes back with its sets opened
    // again, False.
    // The object keeps its own copy of NvoPerCon as its Periodo.
    bool CambPerActCon(umbrava::ClsPeriodo& NvoPerCon);
    // The number proposed for a new entry of type QueTipo in the current period:
    // -1 without types; 0 without Secuencial; with FolioUnico the largest counter
    // of the period's month over every type, plus 1 (the types' cursor back on the
    // first row); otherwise the type's counter plus 1 (the cursor left on its row),
    // or -1 for a type not in the table (the cursor at the end). Lets errors through.
    std::int32_t SigNumPol(const QString& QueTipo);
    // The current entry as a new record: the header's columns as stored (fixed-width
    // texts padded) and its lines in their stored order, each with the account's
    // shown form and the descriptions of its account, currency and department.
    // nullptr when there are no headers. The headers' cursor does not move; the
    // lines are left unfiltered. Lets errors through.
    std::unique_ptr<clsPoliza> ObtPolAct();

    // ---- Posting. Each runs in one transaction on the object's connection: the
    // counter, the header, the lines, every balance row and mark of every period in
    // scope, or nothing at all. The scope is read from the periods table inside the
    // transaction, whatever period the list was opened on: the entry's period, which
    // must be open (else rollback, FinContabilizacion(False), Error(1006)), and, on
    // line, every later open period of its fiscal year, the adjustment period
    // included. The entry's period takes each line in its movement columns; a later
    // period takes it in its opening balances (SaldoIni and SaldoIniComp, plus
    // applied, minus reversed); every row reached gets BandMov and ReqTrasSaldos,
    // every period its TabCtaMod. A period of the scope without the row of an
    // account of a line's chain, or of its department: rollback,
    // FinContabilizacion(False), Error(1009) naming the account and the period.
    // Events: IniContabilizacion before the transaction begins;
    // FinContabilizacion(True) after the commit; on a failure the rollback,
    // FinContabilizacion(False), then Error with the first provider error when there
    // is one.
    //
    // Numbers, saves and posts a new entry, writing its number into
    // Poliza.Cabeza.Numero (kept after a failure). With Secuencial the number is the
    // period month's counter plus 1, of the largest over every type with FolioUnico,
    // else of the entry's type (no value to read: failure with no Error event);
    // without either, a negative typed number gives Error(1007) before the rollback.
    // The type's counter is then set to the number.
    bool ContabyGrabaPolM1(clsPoliza& Poliza);
    // Deletes a posted entry: its stored lines, read by key inside the transaction,
    // are taken out of the balances of every period in scope (each marked), then its
    // lines and header are deleted. The counter is untouched. An entry no longer
    // stored: rollback, FinContabilizacion(False), Error(1008).
    bool ContabyGrabaPolM2(const clsPoliza& Poliza);
    // Replaces the posted entry PolAnt (its stored lines reversed, as M2, marking
    // nothing; lines and header deleted) by Poliza (header, lines, applied in every
    // period of scope, each marked), keeping Poliza's number. Neither object changes.
    bool ContabyGrabaPolM3(const clsPoliza& PolAnt, const clsPoliza& Poliza);

    // ---- Properties
    utilvex::Rejilla* GridCnsCabPol() const { return grid_; }
    void setGridCnsCabPol(utilvex::Rejilla* grid) { grid_ = grid; }
    // The sets, nullptr until first opened. Column positions:
    //   RsCabPol: 0 TipoPol, 1 NumPol, 2 FechaPol, 3 Concepto, 4 BandAudi,
    //     5 NomUsuCap, 6 FechaCapt; by type, number and date.
    //   RsDetPol: the line's 0 TipoPol, 1 NumPol, 2 FechaPol, 3 NumCtaAfec, 4 Depto,
    //     5 ConcepMov, 6 Referencia, 7 TipoCambio, 8 CargoMov, 9 AbonoMov,
    //     10 CargoMovComp, 11 AbonoMovComp, 12 CargoEquiMN, 13 AbonoEquiMN; the
    //     account's 14 Tipo, 15 Naturaleza, 16 Descripcion; 17 the currency's Nombre;
    //     18 DescDepto; lines whose account or department is missing are left out;
    //     in the order the lines were stored.
    //   RsTipPol: 0 TipoPol, 1 Descripcion, 2-13 UltNumPolEne-UltNumPolDic,
    //     14 UltNumPolAjt; by type.
    //   RsPeriodos: 0 IDPer, 1 Abierto, 2 FecIni, 3 FecFin, 4 SigPerCre, 5 TabCtaMod:
    //     the open periods of Inicializa's fiscal year, by key, as they were read
    //     then (posting reads its own).
    utilvex::bd::Recordset* RsCabPol() const { return rsCabPol_.get(); }
    utilvex::bd::Recordset* RsDetPol() const { return rsDetPol_.get(); }
    utilvex::bd::Recordset* RsTipPol() const { return rsTipPol_.get(); }
    utilvex::bd::Recordset* RsPeriodos() const { return rsPeriodos_.get(); }
    utilvex::bd::Recordset* RsCuentas() const { return rsCuentas_.get(); }
    utilvex::bd::Recordset* RsCtasDeptales() const { return rsCtasDeptales_.get(); }
    utilvex::bd::Recordset* RsDepartamentos() const { return rsDepartamentos_.get(); }
    utilvex::bd::Recordset* RsMonedas() const { return rsMonedas_.get(); }
    // The query's current period (nullptr before Inicializa).
    umbrava::ClsPeriodo* Periodo() const { return periodo_; }
    cribalo::clsCamposFiltrado& CamposDeFiltrado() override { return filtros_.CamposDeFiltrado(); }
    const QString& CriEvalFilt() const { return filtros_.CriEvalFilt(); }
    // The handler of the filter administrator's Editar: the saved filter's values
    // into the filter fields by position, EnEditFilt, and back into the saved filter.
    void Editar(cribalo::clsFiltroConfig& Filtro) { filtros_.Editar(Filtro); }
    // The saved filters of this query (company, "clsCnsCabPol", this object as Padre).
    cribalo::clsAdmFiltros& AdminFiltros() { return filtros_.AdminFiltros(); }
    // Replaces the administrator held; the new one's Editar is handled here.
    void setAdminFiltros(std::unique_ptr<cribalo::clsAdmFiltros> admin) { filtros_.setAdminFiltros(std::move(admin)); }

private:
    struct Alcance;
    class Movimientos;

    QString Tabla(std::int32_t id, const umbrava::ClsPeriodo* per = nullptr) const;
    // Opens `rs` when it is closed (an open set: false, with no event); a failure
    // raises Error with the first provider error. A grid showing the old set is
    // moved to the new one.
    bool AbreConjunto(std::unique_ptr<utilvex::bd::Recordset>& rs, const QString& sql,
                      const QVariantList& parametros = {});
    bool AbreTablaUnica(std::unique_ptr<utilvex::bd::Recordset>& rs, const QString& sql,
                        const QVariantList& parametros);
    bool AbreCabezas();
    bool AbreLineas();
    bool AbreTipos();
    bool AbrePeriodos();
    bool AbreTablas();
    void CierraTablasPeriodo();
    bool AbreTablasPeriodo();
    // Rebinds the grid when it shows the headers (a requery, a filter, a new set).
    void AvisaRejilla();
    // Runs `paso` over each period of a posting's scope, the entry's own first: the
    // current period alone, or, posting on line, with every later open period of
    // its fiscal year (its adjustment period included), as read in the posting.
    void RecorreAlcance(Movimientos& mov, const std::function<void(const Alcance&)>& paso);
    // Inserts the header and lines of `Poliza` and applies them over the scope,
    // marking every period.
    void GrabaNueva(Movimientos& mov, const clsPoliza& Poliza);
    // The posting frame around `escrituras`.
    bool Contabiliza(const std::function<void(Movimientos&)>& escrituras);

    std::unique_ptr<utilvex::bd::Recordset> rsCabPol_, rsDetPol_, rsTipPol_, rsPeriodos_;
    std::unique_ptr<utilvex::bd::Recordset> rsCuentas_, rsCtasDeptales_, rsDepartamentos_, rsMonedas_;
    std::unique_ptr<umbrava::ClsPeriodo> periodoPropio_;  // a period given to CambPerActCon
    utilvex::Rejilla* grid_ = nullptr;
    FiltrosConsulta filtros_;
};

}  // namespace asentix
