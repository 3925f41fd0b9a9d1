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
#include <functional>

#include "utilvex/Escritura.h"

namespace utilvex {
class EventosConsulta;
namespace bd {
class Conexion;
}
}  // namespace utilvex

namespace umbrava {

using utilvex::RechazoEscritura;

// Begins a transaction (utilvex::bd::TransaccionEnCurso), runs `trabajo` and
// commits: true. When a step fails, the transaction is rolled back, the failure is
// reported as one Error (utilvex::FalloDeEscritura: a RechazoEscritura with its own
// number and text, a database failure with the connection's first error, nothing
// when the list holds none) and the answer is false. Any other exception goes on to the caller, after the rollback.
bool EscribeEnTransaccion(utilvex::EventosConsulta* eventos, utilvex::bd::Conexion& cnn,
                          const std::function<void()>& trabajo);

}  // namespace umbrava
