#include "asentix/FiltrosConsulta.h"

#include "cribalo/clsFiltroConfig.h"

namespace asentix {

FiltrosConsulta::FiltrosConsulta(std::function<EventosFiltrado&()> oyente)
    : oyente_(std::move(oyente)),
      admin_(std::make_unique<cribalo::clsAdmFiltros>(static_cast<cribalo::clsAdmFiltrosEventos*>(this))) {}

FiltrosConsulta::~FiltrosConsulta() {
    // The administrator goes first and never calls back a query that is going.
    if (admin_) admin_->setPadre(nullptr);
}

void FiltrosConsulta::setAdminFiltros(std::unique_ptr<cribalo::clsAdmFiltros> admin) {
    if (admin) admin->setEventos(static_cast<cribalo::clsAdmFiltrosEventos*>(this));
    admin_ = std::move(admin);
}

void FiltrosConsulta::DeclaraCampos(utilvex::bd::Recordset* CamposTabla) {
    oyente_().IniCamposFiltrado(campos_, CamposTabla);
}

const QString& FiltrosConsulta::ArmaCriterio() {
    oyente_().ArmaCriEvalFilt(campos_, criEvalFilt_);
    return criEvalFilt_;
}

void FiltrosConsulta::Editar(cribalo::clsFiltroConfig& Filtro) {
    cribalo::clsCamposFiltrado& guardados = Filtro.Campos();
    // Both lists hold the same fields in the same order: the saved filter was made
    // from the query's fields.
    for (int i = 1; i <= guardados.Count(); ++i) campos_.Item(i).setValor(guardados.Item(i).Valor());
    oyente_().EnEditFilt();
    for (int i = 1; i <= campos_.Count(); ++i) guardados.Item(i).setValor(campos_.Item(i).Valor());
}

void FiltrosConsulta::Prepara(std::int16_t ClaveEmpresa, const QString& NomCns, cribalo::ConsultaFiltrable* Padre) {
    admin_->setClaveEmpresa(ClaveEmpresa);
    admin_->setNomCnsAdm(NomCns);
    admin_->setPadre(Padre);
    admin_->InitFiltros();  // its answer means nothing
}

}  // namespace asentix
