#pragma once
// What every write of the components shares, whatever the order of its own events:
// the one refusal type, and the one failure a failed write tells.
//
//     std::optional<bd::TransaccionEnCurso> trans;
//     try {
//         trans.emplace(cnn);
//         ...                      // may throw RechazoEscritura or ErrorLdv
//         trans->Confirma();
//     } catch (...) {
//         const auto fallo = FalloDeEscritura(trans, cnn);
//         if (!fallo) throw;       // not a write's failure: it goes on to the caller
//         ...                      // the write's own events, in its own order
//     }
#include <QString>
#include <functional>
#include <optional>

#include "utilvex/bd/TransaccionEnCurso.h"

namespace utilvex {

// A write's own refusal, or a query's own check that fails: the number and text of
// its Error. A write throws it from inside its work.
struct RechazoEscritura {
    long Numero = 0;
    QString Descripcion;
};

// The one Error a failed write tells, and where it comes from.
struct FalloEscritura {
    enum class Origen {
        Rechazo,   // the write's own refusal
        Conexion,  // the first error of the connection's list
        Lanzado,   // the thrown error, the list holding none: a write that tells only
                   // the connection's errors tells nothing then
    };
    Origen origen = Origen::Conexion;
    long Numero = 0;
    QString Descripcion;
};

// Called while a write's exception is handled (inside a catch block): takes the
// connection's errors as they stand (the rollback's own errors never take their
// place), runs `antesDeDeshacer` (a write that raises an event with its
// transaction still open), rolls back `trans` when it is open, clears the list and
// answers what the write tells: a RechazoEscritura by itself; a utilvex::ErrorLdv
// as the first error of the list, or as itself when the list holds none. Any other
// exception: rolled back and cleared all the same, std::nullopt.
std::optional<FalloEscritura> FalloDeEscritura(
    std::optional<bd::TransaccionEnCurso>& trans, bd::Conexion& cnn,
    const std::function<void(const FalloEscritura&)>& antesDeDeshacer = nullptr);

}  // namespace utilvex
