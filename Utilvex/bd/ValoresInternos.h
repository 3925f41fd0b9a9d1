#pragma once
// Conversions of the layer that are not part of its interface.
#include <cstdint>

namespace utilvex::bd {

// |valor| rounded half away from zero to `decimales` places from its shortest
// decimal text, times 10^decimales. False when it does not fit in 64 bits or is
// not finite.
bool EscalaDecimal(double valor, int decimales, std::int64_t& escalado);

}  // namespace utilvex::bd
