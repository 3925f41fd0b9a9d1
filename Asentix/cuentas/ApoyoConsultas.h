#pragma once
// What the account and ledger query objects share inside the component.
#include <QString>
#include <cstdint>

namespace umbrava {
class ClsEmpresa;
class ClsPeriodo;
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

}  // namespace asentix
