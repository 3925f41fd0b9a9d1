#pragma once
// One run of a period process: the object's running mark, the one cancel flag of
// the run, and its write transaction on the object's own connection.
//
// The transaction begins IMMEDIATE: the period processes take the database for
// themselves while they run (the share-exclusive access of the connection). Other
// connections keep reading the last committed state and wait to write; nothing of
// the run is visible before its commit, and a killed run leaves nothing behind.
//
// Every way out that does not commit rolls back, a listener's exception included
// (which then goes on to the caller unchanged), and the running mark is taken off,
// so the object can run again.
#include <QString>
#include <functional>
#include <optional>

#include "utilvex/bd/TransaccionEnCurso.h"

namespace periflux {

class EventosProceso;

class Corrida {
public:
    // `enCurso` is the object's running mark: set here, cleared when the run ends.
    // The caller answers false at once instead when it is already set.
    Corrida(bool& enCurso, EventosProceso& eventos, utilvex::bd::Conexion& cnn);
    ~Corrida();
    Corrida(const Corrida&) = delete;
    Corrida& operator=(const Corrida&) = delete;

    // Raises Avance with the run's cancel flag; answers whether a cancel is asked.
    bool Avance(int progreso, int ini, int fin);

    // Runs database work. A failure of the database (begin, statement or commit)
    // rolls back what this run began, raises Error with the connection's first
    // error (the thrown one when the list holds none), clears the list and answers
    // false. Exceptions of any other kind go on to the caller, after the rollback.
    bool Inicia();
    bool Ejecuta(const std::function<void()>& trabajo);
    bool Confirma();
    // Rolls back now, when this run began a transaction that is still open.
    void Deshace() noexcept;

    bool Cancel = false;

private:
    bool& enCurso_;
    EventosProceso& eventos_;
    utilvex::bd::Conexion& cnn_;
    std::optional<utilvex::bd::TransaccionEnCurso> trans_;
};

}  // namespace periflux
