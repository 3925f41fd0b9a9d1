/*
 * Empties header and lines together, and compares the entry's total charges and credits in cents.
 */
#include "asentix/clsPoliza.h"

#include "utilvex/Moneda.h"
#include "utilvex/bd/Valores.h"

namespace asentix {

void clsPoliza::LimpiaPartidas() {
    cabeza_.Clear();
    partidas_.Clear();
}

bool clsPoliza::Cuadra() const {
    double cargos = 0;
    double abonos = 0;
    partidas_.TotCargosyAbonos(partidas_.Count(), cargos, abonos);
    // Either conversion may yield nothing, which counts as not balanced.
    const auto c = utilvex::Moneda::CentavosDe(cargos), a = utilvex::Moneda::CentavosDe(abonos);
    return c && a && *c == *a;
}

}  // namespace asentix
