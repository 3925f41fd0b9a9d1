#pragma once
// The creation of the period that follows the company's last one: its journal
// types (a new fiscal year) or its counters (the same year), its accounts,
// account-by-department, entry-header and entry-line tables, its accounts and
// department rows opened at the last period's finals, the last period marked as
// having a successor (SigPerCre) and the new period's row, all in one transaction
// on the object's own connection that the user can cancel while it runs. A
// company with no period yet gets its catalogs and first period instead
// (ClsEmpresa::CreaTodTab).
//
// The run takes the database for itself: its write transaction begins IMMEDIATE,
// which stands for the share-exclusive access mode the connection asks for. Other
// connections read the last committed state meanwhile and wait to write; a run
// cancelled, failed or killed leaves the database as it was.
#include <memory>

#include "periflux/EventosProceso.h"
#include "umbrava/ClsPeriodo.h"

namespace utilvex::bd {
class Conexion;
}

namespace umbrava {
class ClsEmpresa;
}

namespace periflux {

// The events of the creation: Error and Avance (progress protocol in
// EventosProceso.h), and AbortaCreaSigPer, raised before the Error of a failed
// Inicializa and of a cancelled run.
class clsCreaSigPerEventos : public EventosProceso {
public:
    virtual void AbortaCreaSigPer() {}
};

class clsCreaSigPer {
public:
    explicit clsCreaSigPer(clsCreaSigPerEventos* eventos = nullptr);
    ~clsCreaSigPer();
    clsCreaSigPer(const clsCreaSigPer&) = delete;
    clsCreaSigPer& operator=(const clsCreaSigPer&) = delete;

    void setEventos(clsCreaSigPerEventos* eventos) { eventos_ = eventos; }

    // Holds the first company and period it is given (not owned), opens the
    // connection and works out the source and the destination: the source is the
    // last row of the periods table (a key YYYY13 the adjustment period, whatever
    // the company's switch); the destination the adjustment period after a
    // December when the company uses it, January after an adjustment period, else
    // the source moved on one month. An empty table: the destination is the
    // caller's period (an adjustment period only with the company's switch).
    // Failures raise AbortaCreaSigPer, then Error: no company 1005, no period 1003,
    // connection 1006 (after its provider errors), periods not worked out 1008.
    bool Inicializa(umbrava::ClsEmpresa* Empresa = nullptr, umbrava::ClsPeriodo* Periodo = nullptr);

    // Creates the destination. Progress 0, 1, 2, 2, 3, 4, 5, 6, 7, 8, then 9 after
    // the commit; a company without periods reports 0 and 9. Cancel is tested after
    // each of the steps' events (not after 0 nor 9): rollback, AbortaCreaSigPer,
    // Error 1007, false. The source is checked again inside the transaction (the
    // last period must still be the one worked out): else rollback,
    // AbortaCreaSigPer, Error 1008, false. A failed begin, statement or commit:
    // rollback, Error with the provider's first error, false. Not initialised, or
    // called while this object runs (from a listener): false at once, no event.
    bool Ejecuta();

    // The held source and destination.
    const umbrava::ClsPeriodo& PeriodoFuente() const { return fuente_; }
    const umbrava::ClsPeriodo& PeriodoDestino() const { return destino_; }

private:
    bool AbreConexion();
    bool EstablecePeriodos();
    // Source and destination as the periods table gives them now, into the two
    // arguments; false when they cannot be worked out.
    bool CalculaPeriodos(utilvex::bd::Conexion& cnn, umbrava::ClsPeriodo& fuente, umbrava::ClsPeriodo& destino,
                         bool& sinPeriodos);
    bool FalloInicio(long numero, const QString& texto);
    clsCreaSigPerEventos& Oyente();

    clsCreaSigPerEventos* eventos_;
    std::unique_ptr<utilvex::bd::Conexion> cnn_;
    umbrava::ClsEmpresa* empresa_ = nullptr;
    umbrava::ClsPeriodo* periodo_ = nullptr;
    umbrava::ClsPeriodo fuente_;
    umbrava::ClsPeriodo destino_;
    bool inicializado_ = false;
    bool sinPeriodos_ = false;
    bool enCurso_ = false;
};

}  // namespace periflux
