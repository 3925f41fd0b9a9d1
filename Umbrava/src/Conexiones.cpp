#include "umbrava/Conexiones.h"

#include "ConexionesInternas.h"

namespace umbrava {

// One set per thread: no SQLite connection is ever shared between threads.
std::unique_ptr<utilvex::bd::Conexion>& CnnBDGlobal() {
    thread_local std::unique_ptr<utilvex::bd::Conexion> cnn;
    return cnn;
}

std::unique_ptr<utilvex::bd::Conexion>& CnnBDEmp() {
    thread_local std::unique_ptr<utilvex::bd::Conexion> cnn;
    return cnn;
}

bool EstaAbierta(const std::unique_ptr<utilvex::bd::Conexion>& cnn) { return cnn && cnn->EstaAbierta(); }

utilvex::bd::Conexion& ConexionDe(std::unique_ptr<utilvex::bd::Conexion>& ranura) {
    if (ranura) return *ranura;
    thread_local utilvex::bd::Conexion cerrada;
    cerrada.LimpiaErrores();
    return cerrada;
}

TransaccionEnCurso::TransaccionEnCurso(utilvex::bd::Conexion& cnn) : cnn_(cnn) {
    cnn_.IniciaTrans();
    abierta_ = true;
}

TransaccionEnCurso::~TransaccionEnCurso() { Deshace(); }

void TransaccionEnCurso::Confirma() {
    cnn_.ConfirmaTrans();
    abierta_ = false;
}

void TransaccionEnCurso::Deshace() noexcept {
    if (!abierta_) return;
    abierta_ = false;
    try {
        if (cnn_.EnTransaccion()) cnn_.DeshaceTrans();
    } catch (...) {
    }
}

}  // namespace umbrava
