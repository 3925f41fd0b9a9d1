#pragma once
// The events the two period processes share: a failure, and the progress of a
// run with its cancel request. Each process's own listener derives from this one;
// a screen overrides what it handles. Every member is empty by default.
//
// The progress protocol. A run starts with Avance(0, Ini, Fin): the handler
// prepares its display (a bar from Ini to Fin) and clears its own cancel request.
// Each further Avance reports in Progreso the step just completed, with the same
// Ini and Fin; the handler lets the user interface process pending input (the run
// is on the user-interface thread; the process pumps nothing itself) and sets
// Cancel to true when the user has asked to cancel. Cancel is one variable for the
// whole run, false at its start, and the same reference reaches every event, so a
// true once set stays. After the events a process tests, a true ends the run: the
// transaction is rolled back and Error 1007 is raised with the process's own text.
#include <QString>

namespace periflux {

class EventosProceso {
public:
    virtual ~EventosProceso() = default;

    // A failure: the process's own number and text, or the provider's.
    virtual void Error(long /*Numero*/, const QString& /*Descripcion*/) {}
    // The step just completed (0 at the start of a run) of the steps Ini to Fin.
    virtual void Avance(int /*Progreso*/, int /*Ini*/, int /*Fin*/, bool& /*Cancel*/) {}
};

}  // namespace periflux
