#pragma once
// Error numbers of the Asentix component: the query objects' own checks (raised
// through their Error events, with the texts their headers give) and the
// component's refusals thrown as utilvex::ErrorLdv.
//
// Each part of the component keeps its own section.

namespace asentix::errores {

// ---- Chart of accounts and balance queries (cuentas/)

// Thrown by the records (31000 series).
constexpr long kDeptoRepetido = 31001;     // a department already in the collection
constexpr long kDeptoInexistente = 31002;  // a position or key the collection lacks
constexpr long kNivelInvalido = 31003;     // an account key that does not end in its level digit
constexpr long kSinRejilla = 31004;        // a grid operation with no grid handed over
constexpr long kSinConsulta = 31005;       // work on a set the query has not opened

// The account query's own checks (clsCnsCtas).
constexpr long kCtasConexion = 1000;
constexpr long kCtasRecordset = 1001;
constexpr long kCtasEmpresa = 1002;
constexpr long kCtasPeriodo = 1003;
constexpr long kCtasRejilla = 1004;
constexpr long kCtasSaldo = 1005;
constexpr long kCtasHijas = 1006;
constexpr long kCtasDeptos = 1007;
constexpr long kCtasMovimientos = 1008;
constexpr long kCtasPeriodoCerrado = 1009;
constexpr long kCtasHijasDetalle = 1010;
constexpr long kCtasNoExiste = 1011;  // the row is gone from the period ("... no puede ser eliminada / modificada")
constexpr long kCtasClaveInvalida = 1012;  // "La cuenta es inválida": a key the company's mask does not give
// "La cuenta tiene saldo o movimientos en el departamento <n>, no puede quitarse"
constexpr long kCtasDeptoConSaldo = 1013;

// The subsidiary-ledger and historic-balance queries (clsCnsAux, clsCnsSldHist).
constexpr long kAuxConexion = 2000;
constexpr long kAuxRecordset = 2001;
constexpr long kAuxEmpresa = 2002;
constexpr long kAuxPeriodo = 2003;
constexpr long kAuxRejilla = 2004;
constexpr long kAuxSinRegistros = 2007;

// The trial balance (clsCnsBalComp) numbers from the account query's base.

// ---- Journal entries and posting (polizas/)

// The journal-entry query's own checks (clsCnsCabPol), with their texts:
//   1000 "El objeto conexión de la consulta es inválido"
//   1001 "El objeto resordset de la consulta es invalido"
//   1002 "El objeto empresa actual utilizado por la consulta es invalido"
//   1003 "El objeto periodo actual utilizado por la consulta es invalido"
//   1004 "El usuario no enlazo su grid al recordset de la consulta"
//   1006 "El período en cual desea registrar la póliza está cerrado, imposible contabilizar"
//   1007 "El número de póliza es inválido"
//   1008 "La póliza ya no existe en el período, imposible contabilizar"
//   1009 "La cuenta <cuenta con guiones> no existe en el período <período>, imposible contabilizar"
// The object always has its connection and its sets, so 1000 and 1001 cannot arise.
constexpr long kPolConexion = 1000;
constexpr long kPolRecordset = 1001;
constexpr long kPolEmpresa = 1002;
constexpr long kPolPeriodo = 1003;
constexpr long kPolRejilla = 1004;
constexpr long kPolPeriodoCerrado = 1006;
constexpr long kPolNumeroInvalido = 1007;
constexpr long kPolNoExiste = 1008;
constexpr long kPolCuentaSinFila = 1009;  // a period of the scope lacks a row of a line's chain or department

}  // namespace asentix::errores
