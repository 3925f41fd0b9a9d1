#pragma once
// The chart-of-accounts query: the active accounts of one period, in key order,
// bound to the accounts view's grid; searching and filtering them; the account
// of the current row as a record; the company's foreign currencies and
// departments for the dialogs; the move to another existing period; and the
// hierarchy questions and account writes of the capture dialog, on the same
// connection and sets.
//
// The object owns its connection and sets for its life and holds the company and
// the period it is given by pointer: a change the caller makes to the same period
// object changes the tables of the query's later statements. It shows nothing: it
// raises events, and the screen writes its status texts and shows the errors.
//
// Failures: its own checks and the database errors of the members that handle
// them come as Error events (numbers below); the members said to catch nothing
// let the layer's ErrorLdv reach the caller, with no Error.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "asentix/EventosFiltrado.h"
#include "asentix/FiltrosConsulta.h"
#include "asentix/clsCuenta.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/ConsultaLista.h"
#include "utilvex/FormatoDatos.h"
#include "utilvex/bd/Recordset.h"

namespace umbrava {
class ClsEmpresa;
}  // namespace umbrava

namespace utilvex {
class Rejilla;
}

namespace asentix {

class clsDepartamentos;

// The events of the account query (the names are the interface's, spelled so).
class clsCnsCtasEventos : public EventosFiltrado {
public:
    virtual void NohayDeptos() {}      // AbreTablaDeptos found no department
    virtual void NohayMonExt() {}      // AbreTablaMon found no foreign currency
    virtual void IniActulizacion() {}  // a write begins
    virtual void FinActualizacion(bool /*Exito*/) {}
    // The grid is about to show a value of a column that uses FmtNumCta: the
    // screen replaces it by the text to show (the key with its dashes).
    virtual void FmtNumCta(QVariant& /*DataValue*/) {}
};

// How Elimina removes an account.
enum ModElim : std::int16_t {
    ModElimFisica = 0,  // the row is deleted
    ModElimLogica = 1,  // the row is marked Estatus = 0 and leaves every active list
};

class clsCnsCtas : public umbrava::ConsultaLista<clsCnsCtasEventos>, public cribalo::ConsultaFiltrable {
public:
    // Own checks (texts exactly so; 1000 and 1001 cannot arise while the object
    // owns its connection and sets):
    //   1000 "El objeto conexion de la consulta es invalido"
    //   1001 "El objeto resordset de la consulta es invalido"
    //   1002 "El objeto empresa actual utilizado por la consulta es invalido"
    //   1003 "El objeto periodo actual utilizado por la consulta es invalido"
    //   1004 "El usuario no enlazo su grid al recordset de la consulta"
    // and the refusals of the writes, 1005 to 1011 (see the writes below).
    explicit clsCnsCtas(clsCnsCtasEventos* eventos = nullptr);
    ~clsCnsCtas() override;

    // ---- Set-up
    // IniConsulta; keeps the first company and period it is given (none: FinConsulta
    // (False), then Error 1002 or 1003); connects, opens the accounts of the period
    // (active ones, in key order) and the open periods of its fiscal year, each
    // attempted whatever the others answered (any failure: its errors, then
    // FinConsulta(False)); InitCtls with the accounts (the screen sets up its grid
    // and hands it over) and IniCamposFiltrado; the saved filters are loaded as
    // tabs; without a grid FinConsulta(False) then Error 1004; else
    // FinConsulta(True), ColumnaActiva 0, True. Runs once: a second call fails to
    // open what is open and ends with FinConsulta(False).
    bool Inicializa(umbrava::ClsEmpresa* Empresa = nullptr, umbrava::ClsPeriodo* Periodo = nullptr);

    // ---- Lists for the dialogs (read-only; column 1 is the name)
    // The foreign currencies (NumMoneda > 1): True, with NohayMonExt when there are
    // none; False when the list is already open (no event) or on a failure (its
    // first error).
    bool AbreTablaMon();
    void CierraTablaMon();
    // The departments (NumDepto > 0), likewise with NohayDeptos.
    bool AbreTablaDeptos();
    void CierraTablaDeptos();
    // Adds to `Departamentos` the departments of account `Cuenta` in the query
    // period, by number, with empty names. A failure: its first error.
    void DeptosCuenta(const QString& Cuenta, clsDepartamentos& Departamentos);

    // ---- The accounts (these catch nothing)
    // Binds the grid to the accounts.
    void Despliega();
    // Moves the query to another period the company has created (which loads its
    // stored dates into it) and shows its accounts: True. A period never created:
    // False, nothing changes. The open periods stay those of the fiscal year of the
    // period given to Inicializa, so that writes elsewhere are refused. When the new
    // period's accounts cannot be opened the previous period's are opened again.
    bool CambPerActCon(umbrava::ClsPeriodo& NvoPerCon);
    // Queries the accounts again (the filter is kept).
    void Refresca();
    // The account of the current row (every column through the record's setters;
    // the departments of a departmental account by number), the row kept; nullptr
    // on an empty list.
    std::unique_ptr<clsCuenta> ObtCtaAct();
    // Searches the accounts from the current row (included) for "<data field of
    // the grid's column ColumnaActiva> <Criterio>" ("= '110...'", "like 'Caja*'"):
    // found, that row is current, True; not found, the row stays, False. An empty
    // list: False. A criterion the layer refuses: Error with its first error, False.
    bool Buscar(const QString& Criterio,
                utilvex::bd::DireccionBusqueda Sentido = utilvex::bd::DireccionBusqueda::Adelante);
    // ArmaCriEvalFilt, then the accounts show only the rows the criterion keeps;
    // every row operation (the hierarchy ones too) sees only those. An invalid
    // criterion throws. Answers an empty variant.
    QVariant Filtrar() override;
    // Removes the filter and queries again. Answers an empty variant.
    QVariant Restaurar() override;

    // ---- Hierarchy (on the visible accounts; these catch nothing: a database
    // failure, a key not ending in a digit or a level outside the mask throws)
    // The account is followed, in key order, by one of its descendants.
    bool TieneHijos(const QString& NumCta);
    // The account's parent is there and is accumulative: its nature, type and
    // currency come back in the three arguments, True; else they are untouched.
    bool Antecedentes(const QString& NumCta, QString& Naturaleza, QString& Tipo, std::int16_t& QueMoneda);
    // The key proposed for a new child (UltHija) or sibling (UltHermano) of the
    // account of the current row; a full level gives the account's own number
    // (resp. its parent's). The group's last row is left current.
    QString UltHija(const QString& NumCta, std::int16_t Nivel);
    QVariant UltHermano(const QString& NumCta, std::int16_t Nivel);
    // Turns the record of the selected account into the proposal for a new one.
    void SigCtaProp(clsCuenta& CtaMar);

    // ---- Writes: IniActulizacion, one transaction, FinActualizacion. True after
    // the commit. Inside the transaction each reads its period's row of the periods
    // table first: closed or missing, Error(1009) with the write's own text, then
    // FinActualizacion(False), nothing written (whatever period the view was opened
    // on). On line Agregar and Modifica write every open period of that period's
    // fiscal year (its adjustment period included) as read there. Modifica never
    // lowers ReqTrasSaldos, and refuses (1013, before any write) to remove a
    // department whose row, in a period it writes, has a balance, BandMov or a line.
    // Other refusals and failures: see the source of each.
    bool Agregar(clsCuenta& Cuenta);
    bool Modifica(clsCuenta& Cuenta, clsDepartamentos& DeptoElim, clsDepartamentos& DeptoIns);
    bool Elimina(clsCuenta& Cuenta, std::int16_t Modalidad);

    // ---- Properties
    utilvex::Rejilla* Grid() const { return grid_; }
    void setGrid(utilvex::Rejilla* grid) { grid_ = grid; }
    // The format object for the account-number column: FmtNumCta for each value.
    utilvex::FormatoDatos& FmtNumCta() { return fmtNumCta_; }
    utilvex::bd::Recordset* TablaCuentas() const { return ctas_.get(); }
    umbrava::ClsPeriodo* Periodo() const { return periodo_; }
    utilvex::bd::Recordset* TablaMonedas() const { return monedas_.get(); }
    utilvex::bd::Recordset* TablaDeptos() const { return deptos_.get(); }
    std::int16_t ColumnaActiva() const { return columnaActiva_; }
    void setColumnaActiva(std::int16_t v) { columnaActiva_ = v; }
    cribalo::clsCamposFiltrado& CamposDeFiltrado() override { return filtros_.CamposDeFiltrado(); }
    // The saved-filter administrator (file section clsCnsCtas); the let replaces it.
    cribalo::clsAdmFiltros& AdminFiltros() { return filtros_.AdminFiltros(); }
    void setAdminFiltros(std::unique_ptr<cribalo::clsAdmFiltros> admin) { filtros_.setAdminFiltros(std::move(admin)); }
    const QString& CriEvalFilt() const { return filtros_.CriEvalFilt(); }
    FiltrosConsulta& Filtros() { return filtros_; }

private:
    class FormatoCuenta : public utilvex::FormatoDatos {
    public:
        explicit FormatoCuenta(clsCnsCtas& cns) : cns_(cns) {}
        void Formatea(QVariant& Valor) override { cns_.Ev().FmtNumCta(Valor); }

    private:
        clsCnsCtas& cns_;
    };

    bool AbreTablaCtas();
    bool AbreTablaPer();
    // IniActulizacion, then in one transaction (serializable for the writes over
    // every open period) the query period's open state read (closed: 1009 with
    // `textoCerrado` + its name + " esta cerrado") and `trabajo` over the periods
    // written, FinActualizacion; refusals and failures as each write says.
    bool Escribe(bool enLinea, const QString& textoCerrado,
                 const std::function<void(const std::vector<umbrava::ClsPeriodo>&)>& trabajo);
    // A company table's quoted name, of period `per` (nullptr: a table of no period).
    QString TablaDe(std::int32_t id, const umbrava::ClsPeriodo* per) const;
    // Active accounts of a deeper level under the key's digits, in that period's table.
    bool TieneHijasEn(const umbrava::ClsPeriodo& per, const QString& NumCta);
    // The account's row of department `depto` in that period has a balance, BandMov
    // or a line that names it.
    bool DeptoConFiguras(const umbrava::ClsPeriodo& per, const QString& NumCta, std::int16_t depto);
    void MarcaCtaMod(const umbrava::ClsPeriodo& per);
    void InsertaDeptos(const umbrava::ClsPeriodo& per, const clsCuenta& Cuenta, const clsDepartamentos& deptos);

    FiltrosConsulta filtros_;
    utilvex::Rejilla* grid_ = nullptr;
    std::int16_t columnaActiva_ = 0;
    std::unique_ptr<utilvex::bd::Recordset> periodos_;  // open periods of the fiscal year
    std::unique_ptr<utilvex::bd::Recordset> ctas_;      // active accounts of the query period
    std::unique_ptr<utilvex::bd::Recordset> monedas_;
    std::unique_ptr<utilvex::bd::Recordset> deptos_;
    FormatoCuenta fmtNumCta_{*this};
};

}  // namespace asentix
