/*
 * Turns the exception being handled into a FalloEscritura, then rolls back, drops the transaction
 * and empties the connection's error list. FalloDeEscritura must run inside a catch block: the
 * bare rethrow in Clasifica ends the program when no exception is active.
 */
#include "utilvex/Escritura.h"

#include "utilvex/ErrorLdv.h"

namespace utilvex {

namespace {

std::optional<FalloEscritura> Clasifica(const QList<bd::ErrorProveedor>& errores) {
    using Origen = FalloEscritura::Origen;
    try {
        throw;
    } catch (const RechazoEscritura& r) {
        return FalloEscritura{Origen::Rechazo, r.Numero, r.Descripcion};
    } catch (const ErrorLdv& e) {
        // With no provider errors listed, the exception's own number and text are used; otherwise
        // the first listed error wins.
        if (errores.isEmpty()) return FalloEscritura{Origen::Lanzado, e.Numero(), e.Descripcion()};
        return FalloEscritura{Origen::Conexion, errores.first().Numero, errores.first().Descripcion};
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<FalloEscritura> FalloDeEscritura(std::optional<bd::TransaccionEnCurso>& trans, bd::Conexion& cnn,
                                               const std::function<void(const FalloEscritura&)>& antesDeDeshacer) {
    std::optional<FalloEscritura> fallo;
    try {
        // Classified before the rollback, which may add errors of its own to the list.
        fallo = Clasifica(cnn.Errores());
        if (fallo && antesDeDeshacer) antesDeDeshacer(*fallo);
    } catch (...) {
        // A handler's own failure ends the write all the same: nothing of it is kept.
        if (trans) trans->Deshace();
        trans.reset();
        cnn.LimpiaErrores();
        throw;
    }
    if (trans) trans->Deshace();
    trans.reset();
    cnn.LimpiaErrores();
    return fallo;
}

}  // namespace utilvex
