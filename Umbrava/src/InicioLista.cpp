/*
 * Runs the opening of a list as a fixed sequence of events and steps, and ties the resulting
 * recordset to the screen's grid. InicializaLista reports failures through the listener's events
 * and its result, while DespliegaLista and RefrescaLista throw ErrorLdv.
 */
#include "InicioLista.h"

#include "utilvex/EventosConsulta.h"
#include "utilvex/Rejilla.h"

namespace umbrava {

const QString kTextoEmpresaLista =
    QStringLiteral("El objeto empresa actual utilizado por la consulta es invalido");
const QString kTextoRejillaLista = QStringLiteral("El usuario no enlazo su grid al recordset de la consulta");

utilvex::EventosConsulta& SinOyente() {
    // A single object, made at the first call and shared by every caller without a listener.
    static utilvex::EventosConsulta nadie;
    return nadie;
}

utilvex::EventosConsulta& Oyente(utilvex::EventosConsulta* eventos) {
    return eventos ? *eventos : SinOyente();
}

bool InicializaLista(utilvex::EventosConsulta* eventos, ClsEmpresa*& empresa, ClsEmpresa* dada,
                     const PasosInicioLista& pasos) {
    utilvex::EventosConsulta& ev = Oyente(eventos);
    if (!empresa) {
        if (!dada) {
            ev.FinConsulta(false);
            ev.Error(pasos.errEmpresa, kTextoEmpresaLista);
            return false;
        }
        empresa = dada;
    }
    ev.IniConsulta();
    // Two separate statements, because && between the calls would skip the second when the first
    // fails.
    const bool conectada = pasos.abreConexion();
    const bool abierta = pasos.abreConsulta();
    if (conectada && abierta) {
        ev.InitCtls(*pasos.lista);
        // `grid` is a reference to the caller's pointer, so this test sees a grid assigned while
        // InitCtls ran.
        if (!pasos.grid) {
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

void DespliegaLista(utilvex::Rejilla* grid, utilvex::bd::Recordset* lista) {
    if (!grid)
        throw utilvex::ErrorLdv(utilvex::errores::kArgumentoInvalido,
                                QStringLiteral("La consulta no tiene rejilla asignada"));
    grid->setFuenteDatos(lista);
}

void RefrescaLista(utilvex::bd::Recordset* lista, utilvex::Rejilla* grid, const QString& textoSinLista) {
    if (!lista) throw utilvex::ErrorLdv(utilvex::errores::kRecordsetCerrado, textoSinLista);
    lista->Requery();
    // A grid bound to another source is left as it is.
    if (grid && grid->FuenteDatos() == lista) grid->ReBind();
}

}  // namespace umbrava
