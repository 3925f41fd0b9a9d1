#pragma once
// The transfer of balances through a range of periods: for every consecutive
// pair of the range, the accounts and department rows of the earlier period
// marked ReqTrasSaldos carry their final balances into the opening balances of
// the later one, which takes the mark on; the earlier period's marks go to 0. One
// change thus ripples from the first period of the range to the last in one run,
// one transaction on the object's own connection that the user can cancel. The
// periods table is only read: open and closed periods alike receive the transfer.
//
// The run takes the database for itself: its write transaction begins IMMEDIATE,
// which stands for the share-exclusive access mode the connection asks for; the
// range is read after the begin, so nothing created or changed elsewhere slips in
// between. A run cancelled, failed or killed leaves the database as it was.
#include <memory>

#include "periflux/EventosProceso.h"
#include "umbrava/ClsPeriodo.h"

namespace utilvex::bd {
class Conexion;
class Recordset;
}  // namespace utilvex::bd

namespace umbrava {
class ClsEmpresa;
}

namespace periflux {

class Corrida;

// The events of the transfer: Error and Avance (progress protocol in EventosProceso.h).
class clsTrasSaldosEventos : public EventosProceso {};

class clsTrasSaldos {
public:
    explicit clsTrasSaldos(clsTrasSaldosEventos* eventos = nullptr);
    ~clsTrasSaldos();
    clsTrasSaldos(const clsTrasSaldos&) = delete;
    clsTrasSaldos& operator=(const clsTrasSaldos&) = delete;

    void setEventos(clsTrasSaldosEventos* eventos) { eventos_ = eventos; }

    // Holds the first company and period it is given (not owned), opens the
    // connection and proposes the range: of the periods from the caller's on, the
    // first and the one after it. Failures raise Error only: no company 1004, no
    // period 1003, connection 1006 (after its provider errors), no range 1005.
    bool Inicializa(umbrava::ClsEmpresa* Empresa = nullptr, umbrava::ClsPeriodo* Periodo = nullptr);

    // Carries the balances through the periods whose keys lie from PeriodoFuente's
    // to PeriodoDestino's. For P pairs: Avance(0, 1, 5 x P), then one per step,
    // each tested. Cancel: rollback, Error 1007, false. No period in the range:
    // Error 1001; a last key without its period: Error 1011; an account or
    // department row of a source missing in its destination while the company does
    // not create them (AltaAutoCETS): Error 1010 naming them; all rolled back,
    // false. A failed begin, statement or commit: rollback, Error with the
    // provider's first error, false. Called while this object runs: false at once.
    bool Ejecuta();

    // The range: only the keys ClvIniPer are used, as its first and last key.
    const umbrava::ClsPeriodo& PeriodoFuente() const { return fuente_; }
    void setPeriodoFuente(const umbrava::ClsPeriodo& periodo) { fuente_ = periodo; }
    const umbrava::ClsPeriodo& PeriodoDestino() const { return destino_; }
    void setPeriodoDestino(const umbrava::ClsPeriodo& periodo) { destino_ = periodo; }

private:
    bool AbreConexion();
    bool EstablecePeriodos();
    // The rows of the range, in key order, read on the object's connection.
    std::unique_ptr<utilvex::bd::Recordset> AbreRangoPer(int& N);
    // The five steps of one pair; false when a step failed, was refused or cancelled.
    bool TrasladaPar(Corrida& corrida, const umbrava::ClsPeriodo& fuente, const umbrava::ClsPeriodo& destino, int& k,
                     int fin);
    clsTrasSaldosEventos& Oyente();

    clsTrasSaldosEventos* eventos_;
    std::unique_ptr<utilvex::bd::Conexion> cnn_;
    umbrava::ClsEmpresa* empresa_ = nullptr;
    umbrava::ClsPeriodo* periodo_ = nullptr;
    umbrava::ClsPeriodo fuente_;
    umbrava::ClsPeriodo destino_;
    bool enCurso_ = false;
};

}  // namespace periflux
