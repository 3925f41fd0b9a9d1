#pragma once
// The query side of the filter administrator's contract, written once for every
// query object that keeps saved filters (the accounts, the trial balance, the
// journal entries). The query object owns one of these; it holds the query's
// filter fields (CamposDeFiltrado), the last criterion the screen built
// (CriEvalFilt) and the query's filter administrator (AdminFiltros), and does the
// parts of the contract that are the same in every query:
//
//   - DeclaraCampos: raises IniCamposFiltrado so the screen declares the fields;
//   - ArmaCriterio: raises ArmaCriEvalFilt so the screen builds the criterion (or
//     sets the query's options) from the fields; the query's Filtrar then uses it;
//   - Prepara: gives the administrator the company, the query's class name and the
//     query itself as Padre, then loads the saved filters (InitFiltros);
//   - Editar: the handler of the administrator's Editar event: the saved filter's
//     values go into the query's fields by position, EnEditFilt lets the screen
//     edit them, and they go back into the saved filter by position.
//
// The query object itself answers Filtrar and Restaurar, which differ per query.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "asentix/EventosFiltrado.h"
#include "cribalo/ConsultaFiltrable.h"
#include "cribalo/clsAdmFiltros.h"
#include "cribalo/clsCamposFiltrado.h"

namespace asentix {

class FiltrosConsulta : private cribalo::clsAdmFiltrosEventos {
public:
    // `oyente` answers the query's listener at the moment of each event.
    explicit FiltrosConsulta(std::function<EventosFiltrado&()> oyente);
    FiltrosConsulta(const FiltrosConsulta&) = delete;
    FiltrosConsulta& operator=(const FiltrosConsulta&) = delete;
    ~FiltrosConsulta() override;

    cribalo::clsCamposFiltrado& CamposDeFiltrado() { return campos_; }
    const QString& CriEvalFilt() const { return criEvalFilt_; }
    // The administrator, made with the object; setAdminFiltros replaces it (and
    // listens to the new one).
    cribalo::clsAdmFiltros& AdminFiltros() { return *admin_; }
    void setAdminFiltros(std::unique_ptr<cribalo::clsAdmFiltros> admin);

    void DeclaraCampos(utilvex::bd::Recordset* CamposTabla);
    const QString& ArmaCriterio();
    void Prepara(std::int16_t ClaveEmpresa, const QString& NomCns, cribalo::ConsultaFiltrable* Padre);
    void Editar(cribalo::clsFiltroConfig& Filtro) override;

private:
    std::function<EventosFiltrado&()> oyente_;
    cribalo::clsCamposFiltrado campos_;
    QString criEvalFilt_;
    std::unique_ptr<cribalo::clsAdmFiltros> admin_;
};

}  // namespace asentix
