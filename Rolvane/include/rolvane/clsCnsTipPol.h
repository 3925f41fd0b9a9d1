#pragma once
// The journal-entry types of a fiscal year: the list of the company's types table
// of the period's year (Tpz<emp><year>), in key order, bound to the types
// screen's grid; it hands the current row out as a type record and adds a type,
// changes its description and deletes it. It never writes a counter: posting and
// the creation of the next period do.
//
// Events go to a listener held without owning it; the company and the period are
// held by reference from the first Inicializa that gives them. The list keeps the
// year it was opened on; each write names the table from the period's year at
// the moment of the call.
#include <QString>
#include <optional>

#include "rolvane/CatalogoLista.h"
#include "rolvane/clsTipPol.h"
#include "utilvex/EventosConsulta.h"

namespace rolvane {

// The events of the types catalog: the four of every query object.
class clsCnsTipPolEventos : public utilvex::EventosConsulta {};

class clsCnsTipPol : public CatalogoLista<clsCnsTipPolEventos> {
public:
    explicit clsCnsTipPol(clsCnsTipPolEventos* eventos = nullptr);
    ~clsCnsTipPol();

    // Without a company: FinConsulta(False), then Error(3002), and nothing else;
    // the same without a period, with 3003. Then IniConsulta; the connection
    // (every error it gives) and the list (its first error) are both attempted,
    // either failing: FinConsulta(False), False. InitCtls with the list; no grid
    // handed over: FinConsulta(False), then Error(3004), False. FinConsulta(True).
    // A second call answers False after IniConsulta and FinConsulta(False).
    bool Inicializa(umbrava::ClsEmpresa* Empresa = nullptr, umbrava::ClsPeriodo* Periodo = nullptr);

    // The type at the cursor (key, description, the thirteen counters in month
    // order), or none on an empty list. The cursor does not move.
    std::optional<clsTipPol> ObtTipPolAct();

    // Despliega and Refresca: CatalogoLista.

    // An empty key (or one of blanks only): Error(3006), False, nothing written. Inserts the key and the
    // description as given; the counters take their default 0.
    bool Agregar(const clsTipPol& TipoPol);
    // Changes the description of the row with the record's key; the counters are
    // not touched. An absent key (deleted meanwhile) changes nothing: Error(3007), False.
    bool Modificar(const clsTipPol& TipoPol);
    // Deletes the type; an absent key answers True. A type that entries use is
    // refused by the database.
    bool Eliminar(const QString& TipoPol);
    // Write failures: rolled back, then Error with the provider's first error, False.

    // The screen's grid, not owned; nullptr until assigned.
    utilvex::Rejilla* GridTipPol() const { return grid_; }
    void setGridTipPol(utilvex::Rejilla* grid) { grid_ = grid; }
};

}  // namespace rolvane
