#pragma once
// Error numbers of the database layer and of the library's own refusals.
// Only the first three are the platform's own numbers that callers test.

namespace utilvex::errores {

constexpr long kFallaGeneral = -2147467259;   // no server or database could be opened (E_FAIL)
constexpr long kProveedorDesconocido = 3706;  // provider not found
constexpr long kConexionCerrada = 3709;       // work on a closed connection

// The library's own refusals (30000 series).
constexpr long kArgumentoInvalido = 30001;   // a member called with a value it cannot take
constexpr long kNombreBDInvalido = 30002;    // database name unsafe as a file name
constexpr long kBDAmbigua = 30003;           // two database files that differ only in case
constexpr long kBDExiste = 30004;            // publish of a staged database whose name is taken
constexpr long kSinRegistroActual = 30005;   // BOF or EOF when a field is read
constexpr long kCampoDesconocido = 30006;    // no field of that name or index
constexpr long kCriterioInvalido = 30007;    // a filter, find or sort text that does not parse
constexpr long kColumnaDesconocida = 30008;  // a criterion naming a column the recordset lacks
constexpr long kParametros = 30009;          // wrong number of statement parameters
constexpr long kValorInvalido = 30010;       // a value that cannot be stored (date out of range, ...)
constexpr long kRecordsetCerrado = 30011;    // work on a closed recordset
constexpr long kTransaccion = 30012;         // commit or rollback with no transaction begun
constexpr long kConversion = 30013;          // a settings value or text that does not convert
constexpr long kArchivoBD = 30014;           // a file of the data folder could not be created, renamed or removed
constexpr long kConexionAbierta = 30015;     // open of a connection that is already open
constexpr long kRegistroUsado = 30016;       // a record that reads its row once, asked to read again

}  // namespace utilvex::errores
