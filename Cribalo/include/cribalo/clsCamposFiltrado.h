#pragma once
// The filter fields of a query, or of one saved filter, in the order they were
// added. An index is a position from 1 (a number) or an Id (a text, matched
// without regard to case); Item is the default member, so [] calls it too.
//
// Ids come from a 16-bit counter of the collection that only grows: removing a
// field never frees its number. Two collections filled by the same sequence of
// Add calls therefore give equal Ids position by position, which is what lines
// a saved filter's values up with the query's fields.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

#include "cribalo/clsCampoFiltrado.h"

namespace cribalo {

class clsCamposFiltrado {
public:
    clsCamposFiltrado() = default;
    // A copy holds copies of the fields and the same counter.
    clsCamposFiltrado(const clsCamposFiltrado& otro);
    clsCamposFiltrado& operator=(const clsCamposFiltrado& otro);
    clsCamposFiltrado(clsCamposFiltrado&&) noexcept = default;
    clsCamposFiltrado& operator=(clsCamposFiltrado&&) noexcept = default;
    ~clsCamposFiltrado() = default;

    // Appends a field with the next Id ("C" and the counter with at least three
    // digits: C001, C012, C1000), Defecto and Valor both ValorxDefecto. Past
    // 32767 fields ever added it throws ErrorLdv (kDesbordamiento) and adds nothing.
    clsCampoFiltrado& Add(const QString& Nombre, TipoEnum Tipo, OperadorEnum Operador, const QVariant& ValorxDefecto);
    std::int32_t Count() const { return static_cast<std::int32_t>(campos_.size()); }
    // Removes a field. An index that is not in the collection throws ErrorLdv (kIndiceInvalido).
    void Delete(const QVariant& Index);
    // The field at a position or with an Id; kIndiceInvalido as Delete.
    clsCampoFiltrado& Item(const QVariant& Index);
    const clsCampoFiltrado& Item(const QVariant& Index) const;
    clsCampoFiltrado& operator[](const QVariant& Index) { return Item(Index); }
    const clsCampoFiltrado& operator[](const QVariant& Index) const { return Item(Index); }

private:
    std::vector<std::unique_ptr<clsCampoFiltrado>> campos_;
    std::int16_t contador_ = 0;
};

}  // namespace cribalo
