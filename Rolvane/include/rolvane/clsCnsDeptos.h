#pragma once
// The company's departments (Dpt<emp>) numbered above 0, in number order, bound
// to the departments screen's grid; it hands the current row out as a department
// record and adds, changes and deletes departments. Row 0 "Ningún departamento"
// (the department of every line without one) is never listed, changed or deleted.
//
// Events go to a listener held without owning it; the company is held by
// reference from the first Inicializa that gives it. No period is held.
#include <cstdint>
#include <optional>

#include "asentix/clsDepartamento.h"
#include "rolvane/CatalogoLista.h"
#include "utilvex/EventosConsulta.h"

namespace rolvane {

// The events of the departments catalog: the four of every query object.
class clsCnsDeptosEventos : public utilvex::EventosConsulta {};

class clsCnsDeptos : public CatalogoLista<clsCnsDeptosEventos> {
public:
    explicit clsCnsDeptos(clsCnsDeptosEventos* eventos = nullptr);
    ~clsCnsDeptos();

    // As clsCnsTipPol::Inicializa, without the period step.
    bool Inicializa(umbrava::ClsEmpresa* Empresa = nullptr);

    // The department at the cursor (number, description as stored), or none on
    // an empty list. The cursor does not move.
    std::optional<asentix::clsDepartamento> ObtDepAct();

    // Despliega and Refresca: CatalogoLista.

    // An empty description (or one of blanks only): Error(3005), False, nothing written. The table numbers it.
    bool Agregar(const asentix::clsDepartamento& Depto);
    // Changes the description of department ID, with no check (an empty one is
    // stored). Row 0 and numbers without a row change nothing and answer True.
    bool Modificar(const asentix::clsDepartamento& Depto);
    // Deletes the department; row 0 is never deleted (True, nothing changes), and
    // one in use is refused by the database.
    bool Eliminar(std::int16_t NumDepto);
    // Write failures: rolled back, then Error with the provider's first error, False.

    // The screen's grid, not owned; nullptr until assigned.
    utilvex::Rejilla* GridDeptos() const { return grid_; }
    void setGridDeptos(utilvex::Rejilla* grid) { grid_ = grid; }
};

}  // namespace rolvane
