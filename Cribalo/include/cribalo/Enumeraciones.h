#pragma once
// The enumerations of the filter fields, seen by the query objects and the screens.
#include <cstdint>

namespace cribalo {

// Type of a field's value; it chooses the quote of the value in the criterion.
enum TipoEnum : std::int16_t {
    tNumero = 1,  // no quote
    tCadena = 2,  // apostrophes; an apostrophe of the value is doubled
    tBool = 3,    // no quote; the value first becomes a 16-bit integer (True = -1)
    tFecha = 4,   // "#"
};

// Comparison of a field with its value.
enum OperadorEnum : std::int32_t {
    opMayor = 1,        // ">"
    opMenor = 2,        // "<"
    opIgual = 3,        // "="
    opMayoroIgual = 4,  // ">="
    opMenoroIgual = 5,  // "<="
    opDiferente = 6,    // "<>"
    opPatron = 7,       // "like"
};

}  // namespace cribalo
