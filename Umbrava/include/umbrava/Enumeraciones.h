#pragma once
// Enumerations of the access component shared by its classes and their callers.
#include <cstdint>

namespace umbrava {

// State of a company or user record.
enum EnumEdoObjetos : std::int32_t {
    CREADA = 0,
    NOCREADA = 1,
    INICIALIZADA = 2,
    CONECTADA = 3,
    NOCONECTADA = 4,
};

// How ClsEmpresa::Crea makes the object: placeholder values, or the row of the register.
enum EnumModalCreaObjetos : std::int32_t {
    VIRTUAL = 0,
    Real = 1,
};

// Result of the guard's existence and listing operations; also the company
// record's private error state (its values 0, 1 and 2).
enum EnumErrorVigil : std::int32_t {
    NOERROR = 0,
    NOEXISTEREGEMP = 1,
    SINCONEXION = 2,
    NOEXISTETABLA = 3,
    OBJINVALIDO = 4,
    NOEXISTEBD = 5,
};

}  // namespace umbrava
