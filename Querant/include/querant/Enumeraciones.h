#pragma once
// The enumerations of the outside callers' interface (32-bit values).
#include <cstdint>

namespace querant {

// Result of the start routine of the calling thread.
enum EnumEdoServerCOM : std::int32_t {
    edoSrvBien = 0,          // start complete
    edoSrvErrSinObjEmp = 1,  // the company object was not made
    edoSrvErrSinNumEmp = 2,  // no last company in the settings file
    edoSrvErrSinParPer = 3,  // no current period in the settings file
    edoSrvErrSinObjCnn = 4,  // the connection to the company database failed
};

// Result of a query function.
enum ErrFunEspCns : std::int32_t {
    NoErr = 0,               // answer given
    ErrSrvNoIniBien = 1,     // Estado is not edoSrvBien
    ErrCtaInvalida = 2,      // the account text is not a valid account of the company's mask
    ErrExecComando = 3,      // the statement (or the call) failed
    ErrResVacio = 4,         // no such account (or no matching currency)
    ErrParOpcInv = 5,        // the figure code or an option is not served
    ErrParNumCtaDoHInv = 6,  // a limit of the account range is not a valid account
};

// The figure codes; each selects one column of the period's accounts table
// (Prefijos.h holds the table of names and columns).
enum EnumPrefijos : std::int32_t {
    T = 1,
    N = 2,
    D = 3,
    SI = 4,
    SIC = 5,
    SIEP = 6,
    C = 7,
    CC = 8,
    CEP = 9,
    A = 10,
    AC = 11,
    AEP = 12,
    SF = 13,
    SFC = 14,
    SFEP = 15,
    PA = 16,
    PM = 17,
    PACM = 18,
    M = 19,    // the name of the account's currency, from the currencies table
    DEP = 20,  // not served
};

}  // namespace querant
