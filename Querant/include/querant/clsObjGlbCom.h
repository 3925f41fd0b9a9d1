#pragma once
// What the start routine of the calling thread made (ModVarGlb.h): the company,
// the period and the start's result. Every member runs the start when it has not
// run in this thread yet.
#include "querant/Enumeraciones.h"

namespace umbrava {
class ClsEmpresa;
class ClsPeriodo;
}  // namespace umbrava

namespace querant {

class clsObjGlbCom {
public:
    // The company, or nullptr (nothing); owned by the thread's state.
    const umbrava::ClsEmpresa* Empresa() const;
    // The current period, or nullptr (nothing); owned by the thread's state.
    const umbrava::ClsPeriodo* Periodo() const;
    EnumEdoServerCOM Estado() const;
};

// The global instance, whose members a caller uses without making one.
clsObjGlbCom& ObjGlbCom();

}  // namespace querant
