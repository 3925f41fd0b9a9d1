#include "asentix/clsPoliza.h"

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
    const auto c = utilvex::bd::Centavos(cargos), a = utilvex::bd::Centavos(abonos);
    return c && a && *c == *a;
}

}  // namespace asentix
