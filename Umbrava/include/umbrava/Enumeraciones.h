#pragma once
// The enumerations of the access component that other components see.
#include <cstdint>

namespace umbrava {

// State of a company record (ClsEmpresa) and of a user record (ClsUsuario).
enum EnumEdoObjetos : std::int32_t {
    CREADA = 0,
    NOCREADA = 1,
    INICIALIZADA = 2,
    CONECTADA = 3,
    NOCONECTADA = 4,
};

// How a record is made: VIRTUAL (placeholder, nothing read) or Real (read from its table).
enum EnumModalCreaObjetos : std::int32_t {
    VIRTUAL = 0,
    Real = 1,
};

// Result of the guard's existence and listing operations; also the company record's error state.
enum EnumErrorVigil : std::int32_t {
    NOERROR = 0,         // no error; for an existence test: the database exists
    NOEXISTEREGEMP = 1,  // the company's register row does not exist
    SINCONEXION = 2,     // no connection to the server could be made, or the catalog could not be asked
    NOEXISTETABLA = 3,   // a table does not exist
    OBJINVALIDO = 4,     // the list was not opened
    NOEXISTEBD = 5,      // the database does not exist
};

// Result of a login.
enum EnumResulAcceso : std::int32_t {
    ACCESOPERMITIDO = 0,  // admitted
    CLAVEINVALIDA = 1,    // the key is not a user of that company
    EMPRESAINVALIDA = 2,  // the company cannot be entered (no row, no database, no connection)
};

}  // namespace umbrava
