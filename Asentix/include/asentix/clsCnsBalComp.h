#pragma once
// The trial balance (balanza de comprobación) of one period: for the accounts of
// one level, or for the detail accounts, their opening balance, debits, credits
// and final balance, as national-currency equivalents or in the account's own
// currency; for every account, the national-currency ones or those of one foreign
// currency; optionally per department and only the accounts with (or without)
// balance or movements; in key order. Running totals through the current row.
// It only reads.
//
// The view calls Inicializa (which declares the option fields and loads the saved
// filters as tabs, but runs nothing), then EjecCnsBalComp and Despliega. Saved
// filters hold the eight option fields; the view copies them into the options in
// ArmaCriEvalFilt.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

#include "asentix/EventosFiltrado.h"
#include "asentix/FiltrosConsulta.h"
#include "umbrava/ConsultaLista.h"
#include "utilvex/bd/Recordset.h"

namespace umbrava {
class ClsEmpresa;
class ClsPeriodo;
}  // namespace umbrava

namespace utilvex {
class Rejilla;
}

namespace asentix {

class clsCnsBalCompEventos : public EventosFiltrado {
public:
    using utilvex::EventosConsulta::InitCtls;
    // Raised by Despliega before the grid is bound: the view lays out its columns
    // for the form of the result (a department column when PorDepto and QueDepto
    // is below 1) and hands its grid over. By default it raises the base form, so
    // a screen that only overrides that one still sees it.
    virtual void InitCtls(utilvex::bd::Recordset& Campos, bool /*PorDepto*/, std::int16_t /*QueDepto*/) {
        InitCtls(Campos);
    }
    // Declared for the screens; never raised.
    virtual void Acumula(double /*MontoAacum*/, bool /*ReInicia*/) {}
};

class clsCnsBalComp : public umbrava::ConsultaLista<clsCnsBalCompEventos>, public cribalo::ConsultaFiltrable {
public:
    // Own checks (texts exactly so, with their accents; 1000 and 1001 cannot
    // arise while the object owns its connection and sets):
    //   1000 "El objeto conexion de la consulta es inválido"
    //   1001 "El objeto resordset de la consulta es inválido" (departments),
    //        "El objeto resordset de la consulta es invalido" (currencies)
    //   1002 "El objeto empresa actual utilizado por la consulta es inválido"
    //   1003 "El objeto período actual utilizado por la consulta es inválido"
    // Database errors: only the first of the connection's list, connecting too.
    explicit clsCnsBalComp(clsCnsBalCompEventos* eventos = nullptr);
    ~clsCnsBalComp() override;

    // The departments (NumDepto > 0, every column) and the foreign currencies
    // (NumMoneda > 1: NumMoneda, Nombre) of the options dialog, read-only: True
    // also when empty; False when already open (no event) or on a failure.
    bool AbreTablaDeptos();
    bool CierraTablaDeptos();  // always False
    bool AbreTablaMonedas();
    void CierraTablaMonedas();

    // Keeps the first company and period (none: FinConsulta(False), then Error 1002
    // or 1003); IniConsulta; connects (failure: its first error, FinConsulta
    // (False)); IniCamposFiltrado (the result not open yet); the saved filters as
    // tabs; FinConsulta(True). Opens no set and needs no grid.
    bool Inicializa(umbrava::ClsEmpresa* Empresa = nullptr, umbrava::ClsPeriodo* Periodo = nullptr);
    // Runs the trial balance of the query period from the options (closing the
    // result first): True, also when empty. A refusal: its first error, False.
    bool EjecCnsBalComp();
    // InitCtls(fields, PorDepto, QueDepto), then binds the grid and rebinds it.
    void Despliega();
    void ShutDownCnsBalComp();
    // Moves to another period the company has created and runs there: True after
    // Despliega. A period never created: False, nothing changes; a failed run: the
    // previous period again (the result stays closed), False.
    bool CambPerActCon(umbrava::ClsPeriodo& NvoPerCon);
    // The four amounts, each rounded to the cent (halves to the even cent), added
    // from the first row through the current one; the row kept. An empty result:
    // zeros, False.
    bool Totales(double& SalIni, double& Debe, double& Haber, double& SalFin);
    // ArmaCriEvalFilt (the view sets the options from the fields), then runs and shows.
    QVariant Filtrar() override;
    // The eight options to their defaults (not the fields), then runs and shows.
    QVariant Restaurar() override;

    // ---- Options
    const QString& NumCtaDesde() const { return numCtaDesde_; }
    void setNumCtaDesde(const QString& v) { numCtaDesde_ = v; }
    const QString& NumCtaHasta() const { return numCtaHasta_; }
    void setNumCtaHasta(const QString& v) { numCtaHasta_ = v; }
    // Below 1: every account; 1: the national-currency ones; n >= 2: those of currency n.
    std::int16_t Moneda() const { return moneda_; }
    void setMoneda(std::int16_t v) { moneda_ = v; }
    // For a foreign currency: national-currency equivalents (True) or its own amounts.
    bool MonEquiMonNac() const { return monEquiMonNac_; }
    void setMonEquiMonNac(bool v) { monEquiMonNac_ = v; }
    // One row per account and department; QueDepto below 1 every department (with
    // a Depto column), n >= 1 department n.
    bool PorDepto() const { return porDepto_; }
    void setPorDepto(bool v) { porDepto_ = v; }
    std::int16_t QueDepto() const { return queDepto_; }
    void setQueDepto(std::int16_t v) { queDepto_ = v; }
    // The level shown; from the company's number of levels on, the detail accounts.
    std::int16_t Nivel() const { return nivel_; }
    void setNivel(std::int16_t v) { nivel_ = v; }
    // 1: final balance or movements; 2: neither; anything else: all.
    std::int16_t QueOpcDeSaldos() const { return queOpcDeSaldos_; }
    void setQueOpcDeSaldos(std::int16_t v) { queOpcDeSaldos_ = v; }

    // ---- Properties
    umbrava::ClsPeriodo* Periodo() const { return periodo_; }
    utilvex::Rejilla* GridCnsBalComp() const { return grid_; }
    void setGridCnsBalComp(utilvex::Rejilla* grid) { grid_ = grid; }
    utilvex::bd::Recordset* TablaDeptos() const { return deptos_.get(); }
    utilvex::bd::Recordset* TablaMonedas() const { return monedas_.get(); }
    utilvex::bd::Recordset* Resultado() const { return rs_.get(); }
    cribalo::clsAdmFiltros& AdminFiltros() { return filtros_.AdminFiltros(); }
    void setAdminFiltros(std::unique_ptr<cribalo::clsAdmFiltros> admin) { filtros_.setAdminFiltros(std::move(admin)); }
    cribalo::clsCamposFiltrado& CamposDeFiltrado() override { return filtros_.CamposDeFiltrado(); }
    const QString& CriEvalFilt() const { return filtros_.CriEvalFilt(); }
    FiltrosConsulta& Filtros() { return filtros_; }

private:
    void Predeterminados();

    FiltrosConsulta filtros_;
    utilvex::Rejilla* grid_ = nullptr;
    QString numCtaDesde_;
    QString numCtaHasta_;
    std::int16_t moneda_ = -1;
    bool monEquiMonNac_ = true;
    bool porDepto_ = false;
    std::int16_t queDepto_ = -1;
    std::int16_t nivel_ = 1;
    std::int16_t queOpcDeSaldos_ = 3;
    std::unique_ptr<utilvex::bd::Recordset> deptos_;
    std::unique_ptr<utilvex::bd::Recordset> monedas_;
    std::unique_ptr<utilvex::bd::Recordset> rs_;
};

}  // namespace asentix
