/*
 * Builds the quoted name of a catalog's table from table id, company key and period.
 */
#include "rolvane/CatalogoLista.h"

#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "utilvex/bd/DefinicionTabla.h"
#include "utilvex/clsBiblioFunc.h"

namespace rolvane {

QString NombreTablaCatalogo(const umbrava::ClsEmpresa& empresa, std::int32_t id, const umbrava::ClsPeriodo* periodo) {
    // Without a period the text is empty, for tables of no period.
    const QString texto = periodo ? periodo->ObtenIniPerTxt(true) : QString();
    return utilvex::bd::CitaIdentificador(utilvex::BiblioFunc().ArmaNomTabla(id, empresa.Clave(), texto));
}

}  // namespace rolvane
