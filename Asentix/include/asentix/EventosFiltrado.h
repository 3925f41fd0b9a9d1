#pragma once
// The events of a query object that keeps filter fields and saved filters (the
// accounts, the trial balance, the journal entries): the four of every query
// object and the three of its filters. Each such query's own listener derives
// from this one.
#include <QString>

#include "utilvex/EventosConsulta.h"

namespace cribalo {
class clsCamposFiltrado;
}

namespace asentix {

class EventosFiltrado : public utilvex::EventosConsulta {
public:
    // A saved filter is being edited: the screen lets the user change the query's
    // filter fields (its filter dialog, modal); the values it leaves are saved.
    virtual void EnEditFilt() {}
    // The screen declares the query's filter fields, always the same ones in the
    // same order (saved filters line up with them by position). `CamposTabla` is
    // the query's main set, or nullptr while it is not open yet.
    virtual void IniCamposFiltrado(cribalo::clsCamposFiltrado& /*Campos*/, utilvex::bd::Recordset* /*CamposTabla*/) {}
    // The screen turns the field values into the query's criterion (or options),
    // written into `lcstrCriEvalFilt`.
    virtual void ArmaCriEvalFilt(cribalo::clsCamposFiltrado& /*Campos*/, QString& /*lcstrCriEvalFilt*/) {}
};

}  // namespace asentix
