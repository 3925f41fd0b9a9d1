#pragma once
// What the filter administrator needs of the query object it serves (its Padre):
// the query's filter fields and the two ways to act on them. The account, the
// journal-entry and the trial-balance query objects implement it.
#include <QVariant>

#include "cribalo/clsCamposFiltrado.h"

namespace cribalo {

class ConsultaFiltrable {
public:
    virtual ~ConsultaFiltrable() = default;
    // The query's fields: the administrator reads Count and each field's Nombre,
    // Tipo, Operador and Defecto, and writes Valor, by position.
    virtual clsCamposFiltrado& CamposDeFiltrado() = 0;
    // Applies the values now in CamposDeFiltrado. The result is ignored.
    virtual QVariant Filtrar() = 0;
    // Drops the query's filter and shows everything. The result is ignored.
    virtual QVariant Restaurar() = 0;
};

}  // namespace cribalo
