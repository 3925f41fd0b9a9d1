#pragma once
// What the three classes of the component share: the opening of their own
// connection to the company database, the reading of the periods table, the
// names of the company's tables and the period a row of the periods table stands for.
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <memory>

namespace utilvex::bd {
class Conexion;
class Recordset;
}  // namespace utilvex::bd

namespace umbrava {
class ClsEmpresa;
class ClsPeriodo;
}  // namespace umbrava

namespace periflux {

// Where a class sends an Error event.
using ReportaError = std::function<void(long Numero, const QString& Descripcion)>;

// Opens the object's connection to the company database as every query object
// does: provider "SQLOLEDB", "Data Source" the company's server, "Initial Catalog"
// its database, "Integrated Security" "SSPI". On failure every error of the
// connection is reported, in order, the list is cleared and the answer is false.
// The share-exclusive access the two processes ask of their connection is no
// property of it here: it is their IMMEDIATE write transaction (Corrida.h).
bool AbreConexionPeriodos(const ReportaError& error, utilvex::bd::Conexion& cnn, const umbrava::ClsEmpresa& empresa);

// Opens a recordset on the connection; on failure reports the connection's first
// error, clears the list and answers nullptr.
std::unique_ptr<utilvex::bd::Recordset> ConsultaPeriodos(const ReportaError& error, utilvex::bd::Conexion& cnn,
                                                         const QString& sql, const QVariantList& parametros = {});

// A company table's name (ArmaNomTabla) as a quoted identifier; per-period and
// per-year tables take the period's abbreviated text.
QString Tabla(std::int32_t id, std::int16_t empresa, const QString& perTxt = QString());
QString Tabla(std::int32_t id, std::int16_t empresa, const umbrava::ClsPeriodo& periodo);

// The period of the current row of a periods list, as both processes read it: a
// key YYYY13 is the adjustment period of the year of FecIni, whatever the
// company's switch; any other row runs from FecIni to FecFin.
umbrava::ClsPeriodo PeriodoDeFila(const utilvex::bd::Recordset& fila);

// The month number of a period for its journal-type counter: 1 to 12, 13 for the
// adjustment period.
int MesDelPeriodo(const umbrava::ClsPeriodo& periodo);

}  // namespace periflux
