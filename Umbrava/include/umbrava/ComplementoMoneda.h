#pragma once
// The foreign-currency complement of a line amount, amount x (rate - 1), exactly
// as the line table's generated columns compute it (CargoMovComp, AbonoMovComp):
// both values as stored money (x 10,000), the product divided by 10,000 in binary
// floating point and rounded half away from zero to a whole scaled unit. Posting
// applies this value, so that a line applied and later reversed from its stored
// columns moves the balances by the same amount both ways.
#include <cstdint>

namespace umbrava {

std::int64_t ComplementoMoneda(std::int64_t importeEscalado, std::int64_t tipoCambioEscalado);

}  // namespace umbrava
