#include "EscrituraLista.h"

#include <QList>

#include "utilvex/ErrorLdv.h"
#include "utilvex/EventosConsulta.h"
#include "utilvex/bd/Conexion.h"

namespace umbrava {

bool EscribeEnTransaccion(utilvex::EventosConsulta* eventos, utilvex::bd::Conexion& cnn, OrdenError orden,
                          const std::function<void()>& trabajo) {
    QList<utilvex::bd::ErrorProveedor> errores;
    try {
        cnn.IniciaTrans();
        trabajo();
        cnn.ConfirmaTrans();
        return true;
    } catch (const RechazoEscritura& r) {
        errores = {utilvex::bd::ErrorProveedor{r.Numero, r.Descripcion}};
    } catch (const utilvex::ErrorLdv&) {
        errores = cnn.Errores();
    }
    if (orden == OrdenError::ErrorYDeshace)
        utilvex::ReportaErrores(eventos, errores, utilvex::AlcanceErrores::Primero);
    if (cnn.EnTransaccion()) {
        try {
            cnn.DeshaceTrans();
        } catch (const utilvex::ErrorLdv&) {
            // The failure that matters is the one reported.
        }
    }
    if (orden == OrdenError::DeshaceYError)
        utilvex::ReportaErrores(eventos, errores, utilvex::AlcanceErrores::Primero);
    cnn.LimpiaErrores();
    return false;
}

}  // namespace umbrava
