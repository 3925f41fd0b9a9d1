#pragma once
// The company's currencies (Mon<emp>), in number order, bound to the currencies
// screen's grid; it hands the current row out as a currency record and adds,
// changes and deletes currencies. Currency 1 is the national one: its rate is
// never changed here.
//
// Events go to a listener held without owning it; the company is held by
// reference from the first Inicializa that gives it. No period is held.
#include <cstdint>
#include <optional>

#include "rolvane/CatalogoLista.h"
#include "rolvane/clsMoneda.h"
#include "utilvex/EventosConsulta.h"

namespace rolvane {

// The events of the currencies catalog: the four of every query object.
class clsCnsMonedasEventos : public utilvex::EventosConsulta {};

class clsCnsMonedas : public CatalogoLista<clsCnsMonedasEventos> {
public:
    explicit clsCnsMonedas(clsCnsMonedasEventos* eventos = nullptr);
    ~clsCnsMonedas();

    // As clsCnsTipPol::Inicializa, without the period step.
    bool Inicializa(umbrava::ClsEmpresa* Empresa = nullptr);

    // The currency at the cursor (number, name as stored, registration date,
    // rate), or none on an empty list. The cursor does not move.
    std::optional<clsMoneda> ObtMonAct();

    // Despliega and Refresca: CatalogoLista.

    // An empty description (or one of blanks only): Error(3005), False, nothing written. Inserts name,
    // date (to the nearest minute) and rate (four decimals); the table numbers it. A rate
    // below 1 is refused by the database.
    bool Agregar(const clsMoneda& Moneda);
    // From number 2 on: name, date and rate; below 2: name and date only, so the
    // national currency keeps its rate. A number without a row changes nothing
    // and answers True.
    bool Modificar(const clsMoneda& Moneda);
    // Deletes the currency; one that accounts use is refused by the database.
    bool Eliminar(std::int16_t NumMoneda);
    // Write failures: rolled back, then Error with the provider's first error, False.

    // The screen's grid, not owned; nullptr until assigned.
    utilvex::Rejilla* GridMonedas() const { return grid_; }
    void setGridMonedas(utilvex::Rejilla* grid) { grid_ = grid; }
};

}  // namespace rolvane
