#pragma once
// One write transaction on a connection, for the life of a scope: begun when the
// object is made (BEGIN IMMEDIATE, see Conexion::IniciaTrans), committed by
// Confirma, rolled back by Deshace or, when neither ran, by the destructor. Every
// multi-statement write of the components goes through it, so that a failure
// anywhere leaves nothing of the write behind:
//
//     TransaccionEnCurso trans(cnn);
//     cnn.Ejecuta(...);
//     cnn.Ejecuta(...);
//     trans.Confirma();
//
// A failure path that reports the connection's errors takes them from Deshace:
// they are the errors as they stood before the rollback, so an error of the
// rollback itself never takes the place of the failure that led to it.
#include <QList>

#include "utilvex/bd/Conexion.h"

namespace utilvex::bd {

class TransaccionEnCurso {
public:
    // Begins the transaction; throws as IniciaTrans does (closed connection, a
    // transaction already open, the write lock not granted within the timeout).
    explicit TransaccionEnCurso(Conexion& cnn);
    ~TransaccionEnCurso();
    TransaccionEnCurso(const TransaccionEnCurso&) = delete;
    TransaccionEnCurso& operator=(const TransaccionEnCurso&) = delete;

    // Commits; throws as ConfirmaTrans does, and a failed commit is still rolled
    // back by Deshace or the destructor.
    void Confirma();
    // Rolls back now, when the transaction is still open, and answers the errors the
    // connection held just before; whatever the rollback itself adds to the list is
    // left after them. Nothing of the rollback is thrown.
    QList<ErrorProveedor> Deshace() noexcept;
    bool Abierta() const { return abierta_; }

private:
    Conexion& cnn_;
    bool abierta_ = false;
};

}  // namespace utilvex::bd
