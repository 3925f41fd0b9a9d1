#include "ApoyoConsultas.h"

#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/Esquema.h"
#include "utilvex/EventosConsulta.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace asentix {

QString NombreTabla(const umbrava::ClsEmpresa& empresa, std::int32_t id, const umbrava::ClsPeriodo* periodo) {
    return umbrava::esquema::NombreCitado(id, empresa.Clave(), periodo ? periodo->ObtenIniPerTxt(true) : QString());
}

void DesconectaConsulta(utilvex::EventosConsulta* eventos, utilvex::bd::Conexion& cnn) {
    if (cnn.EstaAbierta()) cnn.Cerrar();
    utilvex::ReportaErrores(eventos, cnn, utilvex::AlcanceErrores::Primero);
}

bool SinFilas(const utilvex::bd::Recordset* rs) { return !rs || !rs->EstaAbierto() || (rs->BOF() && rs->EOF_()); }

}  // namespace asentix
