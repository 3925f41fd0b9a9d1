#pragma once
// The figure codes as data: the code's name, its value and the column of the
// period's accounts table it reads. M reads the currency's name through a join and
// DEP is not served; neither has a column of its own here.
#include <QLatin1StringView>
#include <QString>
#include <span>

#include "querant/Enumeraciones.h"

namespace querant {

struct Prefijo {
    EnumPrefijos codigo;
    QLatin1StringView nombre;   // as a caller writes it ("SF")
    QLatin1StringView columna;  // empty for M and DEP
};

// Every code, T to DEP, in value order.
std::span<const Prefijo> Prefijos();

// The code of that exact name (case and blanks count), or nullptr.
const Prefijo* PrefijoDeNombre(const QString& nombre);
// The code of that value, or nullptr outside 1 to 20.
const Prefijo* PrefijoDeCodigo(std::int32_t codigo);

}  // namespace querant
