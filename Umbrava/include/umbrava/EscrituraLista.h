#pragma once
// The write side of the query-object frame (ConsultaLista.h): a write of a list
// or query object is one transaction on the object's connection, and a failure is
// one Error event, raised once the transaction is rolled back, with the
// connection's error list cleared afterwards.
//
// The Error comes after the rollback in every write: a screen shows it in a modal
// message, and a transaction still open meanwhile would hold the database's write
// lock for as long as the message stays, making every other workstation's write
// wait and fail.
#include <QString>
#include <functional>

namespace utilvex {
class EventosConsulta;
namespace bd {
class Conexion;
}
}  // namespace utilvex

namespace umbrava {

// A write's own refusal (its number and text), thrown from inside the work.
struct RechazoEscritura {
    long Numero;
    QString Descripcion;
};

// Begins a transaction (utilvex::bd::TransaccionEnCurso), runs `trabajo` and
// commits: true. When any step throws, the transaction is rolled back when one is
// open, the failure is reported as one Error (a RechazoEscritura with its own
// number and text; a database failure with the first error of the connection's
// list, taken before the rollback so that the rollback's own errors cannot take
// its place; nothing when the list holds none), the list is cleared and the
// answer is false.
bool EscribeEnTransaccion(utilvex::EventosConsulta* eventos, utilvex::bd::Conexion& cnn,
                          const std::function<void()>& trabajo);

}  // namespace umbrava
