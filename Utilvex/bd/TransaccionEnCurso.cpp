#include "utilvex/bd/TransaccionEnCurso.h"

namespace utilvex::bd {

TransaccionEnCurso::TransaccionEnCurso(Conexion& cnn) : cnn_(cnn) {
    cnn_.IniciaTrans();
    abierta_ = true;
}

TransaccionEnCurso::~TransaccionEnCurso() { Deshace(); }

void TransaccionEnCurso::Confirma() {
    cnn_.ConfirmaTrans();
    abierta_ = false;
}

QList<ErrorProveedor> TransaccionEnCurso::Deshace() noexcept {
    QList<ErrorProveedor> previos;
    try {
        previos = cnn_.Errores();
    } catch (...) {}
    if (!abierta_) return previos;
    abierta_ = false;
    try {
        // A transaction SQLite has already rolled back itself needs nothing more.
        if (cnn_.EnTransaccion()) cnn_.DeshaceTrans();
    } catch (...) {
        // The failure that matters is the one that led here.
    }
    return previos;
}

}  // namespace utilvex::bd
