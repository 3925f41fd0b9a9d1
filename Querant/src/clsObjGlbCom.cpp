#include "querant/clsObjGlbCom.h"

#include "querant/ModVarGlb.h"

namespace querant {

const umbrava::ClsEmpresa* clsObjGlbCom::Empresa() const { return ModVarGlb().Empresa.get(); }

const umbrava::ClsPeriodo* clsObjGlbCom::Periodo() const { return ModVarGlb().Periodo.get(); }

EnumEdoServerCOM clsObjGlbCom::Estado() const { return ModVarGlb().Estado; }

clsObjGlbCom& ObjGlbCom() {
    static clsObjGlbCom global;  // holds nothing: every member reads the thread's state
    return global;
}

}  // namespace querant
