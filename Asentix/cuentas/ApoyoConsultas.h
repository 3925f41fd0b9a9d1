#pragma once
// What the account and ledger query objects share inside the component.
#include <QString>
#include <cstdint>
#include <vector>

#include "umbrava/ClsPeriodo.h"

namespace umbrava {
class ClsEmpresa;
}  // namespace umbrava

namespace utilvex {
class EventosConsulta;
namespace bd {
class Conexion;
class Recordset;
}  // namespace bd
}  // namespace utilvex

namespace asentix {

// A company table's name as a quoted identifier: ArmaNomTabla with the company's
// number and, for a per-period table, the period's text.
QString NombreTabla(const umbrava::ClsEmpresa& empresa, std::int32_t id, const umbrava::ClsPeriodo* periodo = nullptr);

// Closes the connection when open, then raises Error with the first error still
// in its list and clears it.
void DesconectaConsulta(utilvex::EventosConsulta* eventos, utilvex::bd::Conexion& cnn);

// A set with no rows (closed counts as empty).
bool SinFilas(const utilvex::bd::Recordset* rs);

// The open periods of a fiscal year as the periods table holds them now: what a
// write on line reaches, read inside the write's own transaction.
struct PeriodosAbiertos {
    bool propioAbierto = false;              // the period asked about has an open row
    std::vector<umbrava::ClsPeriodo> todos;  // every open period of its year, adjustment included, by key
    // The open periods from the one asked about to the year's end (it first).
    std::vector<umbrava::ClsPeriodo> DesdePropio() const;
    std::int32_t propio = 0;
};
// Reads them on `cnn` for `periodo`'s fiscal year (January to its adjustment period).
PeriodosAbiertos LeePeriodosAbiertos(utilvex::bd::Conexion& cnn, const umbrava::ClsEmpresa& empresa,
                                     const umbrava::ClsPeriodo& periodo);

}  // namespace asentix
