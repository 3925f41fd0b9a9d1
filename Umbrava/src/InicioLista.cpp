#include "InicioLista.h"

#include "utilvex/EventosConsulta.h"

namespace umbrava {

const QString kTextoEmpresaLista =
    QStringLiteral("El objeto empresa actual utilizado por la consulta es invalido");
const QString kTextoRejillaLista = QStringLiteral("El usuario no enlazo su grid al recordset de la consulta");

utilvex::EventosConsulta& SinOyente() {
    static utilvex::EventosConsulta nadie;
    return nadie;
}

bool InicializaLista(utilvex::EventosConsulta& ev, ClsEmpresa*& empresa, ClsEmpresa* dada,
                     const PasosInicioLista& pasos) {
    if (!empresa) {
        if (!dada) {
            ev.FinConsulta(false);
            ev.Error(pasos.errEmpresa, kTextoEmpresaLista);
            return false;
        }
        empresa = dada;
    }
    ev.IniConsulta();
    const bool conectada = pasos.abreConexion();
    const bool abierta = pasos.abreConsulta();
    if (conectada && abierta) {
        pasos.initCtls();
        if (!pasos.hayRejilla()) {
            ev.FinConsulta(false);
            ev.Error(pasos.errRejilla, kTextoRejillaLista);
            return false;
        }
        ev.FinConsulta(true);
        return true;
    }
    ev.FinConsulta(false);
    return false;
}

}  // namespace umbrava
