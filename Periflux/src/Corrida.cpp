/*
 * Begin, work and commit all pass through Ejecuta, so database failures share one path to rollback
 * and Error; the destructor covers the other exits.
 */
#include "Corrida.h"

#include "periflux/EventosProceso.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/Escritura.h"
#include "utilvex/bd/Conexion.h"

namespace periflux {

Corrida::Corrida(bool& enCurso, EventosProceso& eventos, utilvex::bd::Conexion& cnn)
    : enCurso_(enCurso), eventos_(eventos), cnn_(cnn) {
    enCurso_ = true;
}

Corrida::~Corrida() {
    // Rolls back before clearing the mark, so the object never looks free while its transaction is
    // open.
    Deshace();
    enCurso_ = false;
}

bool Corrida::Avance(int progreso, int ini, int fin) {
    eventos_.Avance(progreso, ini, fin, Cancel);
    return Cancel;
}

bool Corrida::Inicia() {
    // If the begin throws, trans_ stays empty and there is nothing to roll back.
    return Ejecuta([this] { trans_.emplace(cnn_); });
}

bool Corrida::Confirma() {
    return Ejecuta([this] { trans_->Confirma(); });
}

bool Corrida::Ejecuta(const std::function<void()>& trabajo) {
    try {
        trabajo();
        return true;
    } catch (const utilvex::ErrorLdv&) {
        const auto fallo = utilvex::FalloDeEscritura(trans_, cnn_);
        eventos_.Error(fallo->Numero, fallo->Descripcion);
        return false;
    }
}

void Corrida::Deshace() noexcept {
    if (trans_) trans_->Deshace();
    trans_.reset();
    cnn_.LimpiaErrores();
}

}  // namespace periflux
