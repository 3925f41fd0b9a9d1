// Before every test of the component, the start routine is due again in the
// test's thread, as in a fresh process.
#include "EntornoPruebas.h"
#include "umbrava/ModAcceso.h"

namespace {
const bool registrado = [] {
    pruebas::AntesDeCadaPrueba([] { umbrava::ReiniciaModAcceso(); });
    return true;
}();
}  // namespace
