#pragma once
// The module state of the component: one set per thread that calls it, filled by
// Main at the first call in that thread and never refreshed afterwards. A change of
// company or period in the main program is seen only by a new thread or process.
//
// Main reads the settings file and opens the register and the company database
// read-only; it writes or creates nothing, shows nothing and lets no exception out.
#include <memory>

#include "querant/Enumeraciones.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/clsBiblioFunc.h"

namespace querant {

struct VarGlb {
    EnumEdoServerCOM Estado = edoSrvBien;
    std::unique_ptr<umbrava::ClsEmpresa> Empresa;  // nullptr: nothing
    std::unique_ptr<umbrava::ClsPeriodo> Periodo;  // nullptr: nothing
    std::unique_ptr<utilvex::bd::Conexion> Cnn;    // the company database, read-only; nullptr: nothing
    utilvex::clsBiblioFunc BiblioFunc;             // account-number conversion
};

// The calling thread's state; the first call in a thread runs Main.
VarGlb& ModVarGlb();

// The start routine, in order: the last company of the settings file (else Estado
// 2); the company's register row (else 1, Empresa nothing); the current period of
// the settings file (else 3, Periodo nothing); the connection to the company
// database (else 4). A failure or exception inside a step ends with that step's
// Estado.
void Main(VarGlb& v);

// Forgets the calling thread's state, so the next call starts again (tests).
void ReiniciaModVarGlb();

}  // namespace querant
