#include "umbrava/EscrituraLista.h"

#include <QList>
#include <optional>

#include "utilvex/ErrorLdv.h"
#include "utilvex/EventosConsulta.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/TransaccionEnCurso.h"

namespace umbrava {

bool EscribeEnTransaccion(utilvex::EventosConsulta* eventos, utilvex::bd::Conexion& cnn, OrdenError orden,
                          const std::function<void()>& trabajo) {
    QList<utilvex::bd::ErrorProveedor> errores;
    // Outside the try: an ErrorYDeshace write reports before the rollback.
    std::optional<utilvex::bd::TransaccionEnCurso> trans;
    try {
        trans.emplace(cnn);
        trabajo();
        trans->Confirma();
        return true;
    } catch (const RechazoEscritura& r) {
        errores = {utilvex::bd::ErrorProveedor{r.Numero, r.Descripcion}};
    } catch (const utilvex::ErrorLdv&) {
        // Taken before the rollback, which may add errors of its own.
        errores = cnn.Errores();
    }
    if (orden == OrdenError::ErrorYDeshace)
        utilvex::ReportaErrores(eventos, errores, utilvex::AlcanceErrores::Primero);
    if (trans) trans->Deshace();
    if (orden == OrdenError::DeshaceYError)
        utilvex::ReportaErrores(eventos, errores, utilvex::AlcanceErrores::Primero);
    cnn.LimpiaErrores();
    return false;
}

}  // namespace umbrava
