/*
 * Keeps the fields of a filter in the order they were added and numbers them with contador_. Each
 * field lives in its own heap object, so a reference from Add or Item outlives growth of the
 * vector, until that field is deleted.
 */
#include "cribalo/clsCamposFiltrado.h"

#include <limits>

#include "Colecciones.h"

namespace cribalo {
namespace {
auto IdDe(const clsCampoFiltrado& c) -> const QString& { return c.Id(); }
}  // namespace

// Copies the fields themselves, not the pointers, and carries the counter on so that new Ids in
// the copy don't repeat old ones.
clsCamposFiltrado::clsCamposFiltrado(const clsCamposFiltrado& otro) : contador_(otro.contador_) {
    campos_.reserve(otro.campos_.size());
    for (const auto& c : otro.campos_) campos_.push_back(std::make_unique<clsCampoFiltrado>(*c));
}

clsCamposFiltrado& clsCamposFiltrado::operator=(const clsCamposFiltrado& otro) {
    if (this != &otro) {
        // The copy is complete before anything here changes, so a failed allocation leaves this
        // collection as it was.
        clsCamposFiltrado copia(otro);
        *this = std::move(copia);
    }
    return *this;
}

clsCampoFiltrado& clsCamposFiltrado::Add(const QString& Nombre, TipoEnum Tipo, OperadorEnum Operador,
                                         const QVariant& ValorxDefecto) {
    if (contador_ == std::numeric_limits<std::int16_t>::max())
        throw base::ErrorLdv(errores::kDesbordamiento,
                             QStringLiteral("Desbordamiento: la colección ya creó 32767 campos de filtrado"));
    // Delete never lowers the counter: with C001 to C003 made and C002 deleted, the next is C004.
    ++contador_;
    auto campo = std::make_unique<clsCampoFiltrado>();
    campo->setId(QStringLiteral("C%1").arg(contador_, 3, 10, QLatin1Char('0')));
    campo->setNombre(Nombre);
    campo->setTipo(Tipo);
    campo->setOperador(Operador);
    campo->setDefecto(ValorxDefecto);
    campo->setValor(ValorxDefecto);
    campos_.push_back(std::move(campo));
    return *campos_.back();
}

void clsCamposFiltrado::Delete(const QVariant& Index) {
    campos_.erase(campos_.begin() + static_cast<std::ptrdiff_t>(coleccion::Lugar(campos_, Index, IdDe)));
}

clsCampoFiltrado& clsCamposFiltrado::Item(const QVariant& Index) {
    return *campos_[coleccion::Lugar(campos_, Index, IdDe)];
}

const clsCampoFiltrado& clsCamposFiltrado::Item(const QVariant& Index) const {
    return *campos_[coleccion::Lugar(campos_, Index, IdDe)];
}

}  // namespace cribalo
