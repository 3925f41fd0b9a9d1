#pragma once
// The period list of a company: every row of its periods table in key order,
// over a connection of its own, bound to the period administration screen's grid.
// The list's cursor is the period every operation works on: it reads it as a
// period with its three flags, opens and closes it under the sequencing rule and
// writes its dates.
//
// The columns, in this order (the screens and ObtPerAct read them by position):
//   0 IDPer      the period key YYYYMM; the adjustment period of a year is YYYY13,
//                between that year's December and the next January
//   1 Abierto    the period is open: entries are posted and accounts changed only
//                in the open periods of a fiscal year
//   2 FecIni     first day of the period
//   3 FecFin     last day, in the same month as FecIni
//   4 SigPerCre  the next period has been created from this one (never cleared)
//   5 TabCtaMod  the period's account tables have changed since it exists (never
//                cleared); with SigPerCre, a balance transfer is due
//
// The sequencing rule: a period may be closed only when the one before it is
// closed or there is none, and opened only when the one after it is open or there
// is none, so the closed periods are always an unbroken run at the start. Another
// workstation may have moved since the list was read: each write tests the rule
// again inside its transaction, on the neighbours as stored.
//
// Events go to a listener held without owning it; the writes report their
// failures only through Error and the answer False.
#include <cstdint>
#include <memory>
#include <optional>

#include "umbrava/ClsPeriodo.h"
#include "umbrava/ConsultaLista.h"
#include "utilvex/EventosConsulta.h"

namespace utilvex {
class Rejilla;
}

namespace periflux {

// The events of the period list: the four of every query object.
class clsCnsPeriodosEventos : public utilvex::EventosConsulta {};

class clsCnsPeriodos : public umbrava::ConsultaLista<clsCnsPeriodosEventos> {
public:
    explicit clsCnsPeriodos(clsCnsPeriodosEventos* eventos = nullptr);
    ~clsCnsPeriodos();

    // Holds the first company and period it is given (not owned; the period is
    // used by no operation), connects and opens the list; the screen sets up its
    // grid in InitCtls. Events: IniConsulta, InitCtls, FinConsulta(True) on
    // success. Without a company FinConsulta(False) then Error(1002), and
    // nothing else; without a period the same with 1003; a failed connection or
    // list: their errors, then FinConsulta(False); without a grid FinConsulta(False)
    // then Error(1004). A second call finds both open: IniConsulta, FinConsulta(False),
    // False.
    bool Inicializa(umbrava::ClsEmpresa* Empresa = nullptr, umbrava::ClsPeriodo* Periodo = nullptr);

    // The period under the cursor and its flags Abierto, SigPerCre and TabCtaMod
    // (each output optional). A key YYYY13 is the adjustment period only when the
    // company uses it (else the month period of its dates, December with key
    // YYYY12). An empty list: none, outputs untouched. The cursor does not move;
    // without a current row the layer's error reaches the caller.
    std::optional<umbrava::ClsPeriodo> ObtPerAct(bool* EdoPer = nullptr, bool* SigPerCre = nullptr,
                                                 bool* PerMod = nullptr);

    // Open (close) the period under the cursor, by its stored key, when the next
    // (previous) row is open (closed) or there is none; its own state is not
    // tested. Refusals: an empty list 1005, the next closed 1006, the previous open
    // 1007 (also when the stored neighbour has changed since the list was read).
    // The cursor ends on the same period whatever the outcome; the list is not read
    // again (Refresca).
    bool AbrirPeriodo();
    bool CerrarPeriodo();

    // Writes Periodo's start and end to the row under the cursor, which must be
    // Periodo's (else Error 1009 and nothing written). The table's constraint
    // refuses dates in two months: the provider's error, nothing written.
    bool ActualFecIniyFecFin(umbrava::ClsPeriodo& Periodo);

    // Binds the grid to the list.
    void Despliega();
    // Reads the list again; the cursor goes to the first row.
    void Refresca();

    // The screen's grid, not owned; nullptr until assigned.
    utilvex::Rejilla* GridCnsPeriodos() const { return grid_; }
    void setGridCnsPeriodos(utilvex::Rejilla* grid) { grid_ = grid; }
    // The list itself; nullptr until it is opened.
    utilvex::bd::Recordset* RsPeriodos() const { return lista_.get(); }

private:
    bool AbreConexion();
    bool AbreConsulta();
    // Writes Abierto of the period `clave` in its own transaction, once its stored
    // neighbour still allows it.
    bool CambiaEdoPer(std::int32_t clave, bool abierto);
    bool Mueve(bool abrir);
    utilvex::bd::Recordset& Lista() const;

    std::unique_ptr<utilvex::bd::Recordset> lista_;
    utilvex::Rejilla* grid_ = nullptr;
};

}  // namespace periflux
