#pragma once
// The connection of a slot, or, when the slot holds none, a closed connection of
// the thread, so that work on an empty slot fails as work on a closed connection
// does (the layer's error 3709) instead of reaching a null pointer.
#include <memory>

#include "utilvex/bd/Conexion.h"

namespace umbrava {

utilvex::bd::Conexion& ConexionDe(std::unique_ptr<utilvex::bd::Conexion>& ranura);

}  // namespace umbrava
