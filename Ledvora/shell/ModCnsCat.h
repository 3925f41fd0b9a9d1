#pragma once
// The Edit-menu dispatch to the active list window and the search for a
// loaded window by its Tag.
#include <cstdint>

namespace ledvora {

// Calls CsDetalle(bookmark of its grid's current row, Opcion) of the main
// window's active child window, chosen by its Tag: 10000 (grid dgEmpresas),
// 10100 (dgUsuarios), 10200 (dgCnsCuentas), 10300 (dgCnsPolizas). No active
// window, an empty or non-numeric Tag or any other Tag: nothing happens. A user
// denied the window's action (its Tag followed by "020100", "020300" or
// "020200" for modes 1, 2 and 3) is told "No tiene derecho" instead.
void DetalleCatActivo(std::int16_t Opcion);

// True when a loaded window of the program (child windows, minimised ones and
// dialogs included) is visible and carries this Tag.
bool ExisteFrmVisible(std::int16_t Tag);

}  // namespace ledvora
