#pragma once
// The connection of a slot, or, when the slot holds none, a closed connection of
// the thread, so that work on an empty slot fails as work on a closed connection
// does (the layer's error 3709) instead of reaching a null pointer.
#include <memory>

#include "utilvex/bd/Conexion.h"

namespace umbrava {

utilvex::bd::Conexion& ConexionDe(std::unique_ptr<utilvex::bd::Conexion>& ranura);

// Rolls back the transaction begun on `cnn` unless it was committed; used where a
// failure must leave nothing of a multi-statement write.
class TransaccionEnCurso {
public:
    explicit TransaccionEnCurso(utilvex::bd::Conexion& cnn);
    ~TransaccionEnCurso();
    TransaccionEnCurso(const TransaccionEnCurso&) = delete;
    TransaccionEnCurso& operator=(const TransaccionEnCurso&) = delete;
    void Confirma();
    // Rolls back now (errors of the rollback itself are swallowed: the failure that
    // led here is the one reported).
    void Deshace() noexcept;

private:
    utilvex::bd::Conexion& cnn_;
    bool abierta_ = false;
};

}  // namespace umbrava
