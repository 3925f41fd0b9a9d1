#include "umbrava/ComplementoMoneda.h"

namespace umbrava {

std::int64_t ComplementoMoneda(std::int64_t importeEscalado, std::int64_t tipoCambioEscalado) {
    // The generated column: CAST(round(Importe * (TipoCambio - 10000) / 10000.0) AS INTEGER);
    // SQLite multiplies the integers, divides as a double and rounds that double
    // half away from zero through a 64-bit integer. An integer product that would
    // overflow is taken as a double product, as SQLite does.
    const std::int64_t tasa = tipoCambioEscalado - 10000;
    std::int64_t producto = 0;
    const double p = __builtin_mul_overflow(importeEscalado, tasa, &producto)
                         ? static_cast<double>(importeEscalado) * static_cast<double>(tasa)
                         : static_cast<double>(producto);
    const double r = p / 10000.0;
    return r >= 0 ? static_cast<std::int64_t>(r + 0.5) : -static_cast<std::int64_t>(-r + 0.5);
}

}  // namespace umbrava
