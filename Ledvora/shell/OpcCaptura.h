#pragma once
#include <cstdint>

namespace ledvora {

// Capture mode of the capture dialogs and of the Edit menu.
enum EnumOpcCaptura : std::int16_t { opcAgregar = 1, opcEliminar = 2, opcModificar = 3 };

}  // namespace ledvora
