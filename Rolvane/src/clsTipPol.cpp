/*
 * Reads and writes the thirteen month counters, checking the month first so that no index leaves
 * the array.
 */
#include "rolvane/clsTipPol.h"

namespace rolvane {

namespace {
bool MesValido(int mes) { return mes >= 1 && mes <= 13; }
}  // namespace

std::int32_t clsTipPol::UltNumPolMes(int Mes) const { return contadores_[MesValido(Mes) ? Mes - 1 : 0]; }

void clsTipPol::SetUltNumPolMes(int Mes, std::int32_t NumPol) {
    if (MesValido(Mes)) contadores_[Mes - 1] = NumPol;
}

}  // namespace rolvane
