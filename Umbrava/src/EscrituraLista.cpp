#include "umbrava/EscrituraLista.h"

#include <QList>
#include <optional>

#include "utilvex/ErrorLdv.h"
#include "utilvex/EventosConsulta.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/TransaccionEnCurso.h"

namespace umbrava {

bool EscribeEnTransaccion(utilvex::EventosConsulta* eventos, utilvex::bd::Conexion& cnn,
                          const std::function<void()>& trabajo) {
    QList<utilvex::bd::ErrorProveedor> errores;
    std::optional<utilvex::bd::TransaccionEnCurso> trans;
    try {
        trans.emplace(cnn);
        trabajo();
        trans->Confirma();
        return true;
    } catch (const RechazoEscritura& r) {
        errores = {utilvex::bd::ErrorProveedor{r.Numero, r.Descripcion}};
        if (trans) trans->Deshace();
    } catch (const utilvex::ErrorLdv&) {
        // The errors as they stood before the rollback, which may add errors of its own.
        errores = trans ? trans->Deshace() : cnn.Errores();
    }
    utilvex::ReportaErrores(eventos, errores, utilvex::AlcanceErrores::Primero);
    cnn.LimpiaErrores();
    return false;
}

}  // namespace umbrava
