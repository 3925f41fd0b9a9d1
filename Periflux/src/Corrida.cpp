#include "Corrida.h"

#include "periflux/EventosProceso.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/bd/Conexion.h"

namespace periflux {

Corrida::Corrida(bool& enCurso, EventosProceso& eventos, utilvex::bd::Conexion& cnn)
    : enCurso_(enCurso), eventos_(eventos), cnn_(cnn) {
    enCurso_ = true;
}

Corrida::~Corrida() {
    Deshace();
    enCurso_ = false;
}

bool Corrida::Avance(int progreso, int ini, int fin) {
    eventos_.Avance(progreso, ini, fin, Cancel);
    return Cancel;
}

bool Corrida::Inicia() {
    return Ejecuta([this] {
        cnn_.IniciaTrans();
        abierta_ = true;
    });
}

bool Corrida::Confirma() {
    return Ejecuta([this] {
        cnn_.ConfirmaTrans();
        abierta_ = false;
    });
}

bool Corrida::Ejecuta(const std::function<void()>& trabajo) {
    long numero = 0;
    QString descripcion;
    try {
        trabajo();
        return true;
    } catch (const utilvex::ErrorLdv& e) {
        // Taken before the rollback, whose own errors must not take its place.
        const auto& lista = cnn_.Errores();
        numero = lista.isEmpty() ? e.Numero() : lista.first().Numero;
        descripcion = lista.isEmpty() ? e.Descripcion() : lista.first().Descripcion;
    }
    Deshace();
    cnn_.LimpiaErrores();
    eventos_.Error(numero, descripcion);
    return false;
}

void Corrida::Deshace() noexcept {
    if (!abierta_) return;
    abierta_ = false;
    try {
        if (cnn_.EnTransaccion()) cnn_.DeshaceTrans();
    } catch (...) {
        // The failure that led here is the one reported.
    }
    cnn_.LimpiaErrores();
}

}  // namespace periflux
