#pragma once
// What the two keyed collections of the component share: turning an index (a
// position from 1, or a key matched without regard to case) into a place of
// their list, and their refusals.
#include <QString>
#include <QVariant>
#include <cmath>
#include <memory>
#include <vector>

#include "base/ErrorLdv.h"
#include "cribalo/NumerosError.h"

namespace cribalo::coleccion {

[[noreturn]] inline void IndiceInvalido(const QVariant& indice) {
    throw base::ErrorLdv(errores::kIndiceInvalido,
                         QStringLiteral("El índice %1 no existe en la colección")
                             .arg(indice.isValid() ? indice.toString() : QStringLiteral("(vacío)")));
}

// The 0-based place of `indice` among `items`, whose keys `clave` gives.
template <class T, class Clave>
std::size_t Lugar(const std::vector<std::unique_ptr<T>>& items, const QVariant& indice, Clave clave) {
    if (indice.typeId() == QMetaType::QString) {
        const QString buscada = indice.toString();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (clave(*items[i]).compare(buscada, Qt::CaseInsensitive) == 0) return i;
        IndiceInvalido(indice);
    }
    bool numero = false;
    const double d = indice.toDouble(&numero);
    // A position is a whole number; a fraction rounds half to even, as an index always has.
    if (indice.isValid() && numero && std::isfinite(d)) {
        const double posicion = std::nearbyint(d);
        if (posicion >= 1 && posicion <= static_cast<double>(items.size()))
            return static_cast<std::size_t>(posicion) - 1;
    }
    IndiceInvalido(indice);
}

}  // namespace cribalo::coleccion
