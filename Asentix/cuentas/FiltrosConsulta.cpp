#include "asentix/FiltrosConsulta.h"

#include "cribalo/clsFiltroConfig.h"

namespace asentix {

FiltrosConsulta::FiltrosConsulta(std::function<EventosFiltrado&()> oyente) : oyente_(std::move(oyente)) {}

FiltrosConsulta::~FiltrosConsulta() = default;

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

}  // namespace asentix
