/*
 * Runs write work inside one transaction and answers true only once it is committed; recognised
 * failures give false and others are thrown on.
 */
#include "umbrava/EscrituraLista.h"

#include <optional>

#include "utilvex/EventosConsulta.h"

namespace umbrava {

bool EscribeEnTransaccion(utilvex::EventosConsulta* eventos, utilvex::bd::Conexion& cnn,
                          const std::function<void()>& trabajo) {
    // Declared outside the try so the handler can tell whether the transaction ever began.
    std::optional<utilvex::bd::TransaccionEnCurso> trans;
    try {
        trans.emplace(cnn);
        trabajo();
        trans->Confirma();
        return true;
    } catch (...) {
        const auto fallo = utilvex::FalloDeEscritura(trans, cnn);
        if (!fallo) throw;
        if (eventos && fallo->origen != utilvex::FalloEscritura::Origen::Lanzado)
            eventos->Error(fallo->Numero, fallo->Descripcion);
        return false;
    }
}

}  // namespace umbrava
