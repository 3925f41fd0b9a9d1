#pragma once
// The table layouts of the system, one function per table. Each Crea* function
// runs the CREATE TABLE of one table on the connection it is given, inside
// whatever transaction the caller has begun, and inserts no row; the Inserta*
// functions insert the rows a table receives when it is created. Company table
// names always come from ArmaNomTabla with the company number and, for per-period
// and per-year tables, the period text (ClsPeriodo::ObtenIniPerTxt(true)); the
// references of a per-period table point to the tables of the same company and
// period (the journal types of the period's year). Failures throw utilvex::ErrorLdv.
//
// Column rules kept from the server: char(n)/varchar(n) refuse longer text and
// compare with the layer's collation (case and trailing blanks ignored); bit holds
// 0 or 1; tinyint, int and smallmoney ranges are checked; money is the amount
// x 10,000 in a 64-bit integer; computed columns are generated and never written;
// smalldatetime is the text "YYYY-MM-DD HH:MM:00".
#include <QString>
#include <cstdint>

namespace utilvex::bd {
class Conexion;
}

namespace umbrava::esquema {

using utilvex::bd::Conexion;

// ---- Global database
// Empresasm, with the text defaults of the function library's shared values at
// this moment (NomEmpxDefecto ..., NomSrv, RutaBDGlobal) written as quoted
// literals and CodPostxDefecto as a number.
void CreaTablaEmpresasm(Conexion& cnn);
// "INSERT INTO Empresasm DEFAULT VALUES": company 1.
void InsertaEmpresaInicial(Conexion& cnn);

// ---- Per company
void CreaTablaUsu(Conexion& cnn, std::int16_t empresa);
void CreaTablaPer(Conexion& cnn, std::int16_t empresa);
void CreaTablaMon(Conexion& cnn, std::int16_t empresa);
void CreaTablaDpt(Conexion& cnn, std::int16_t empresa);
// Ran's keys reference the Cta table of the period `perTxt`.
void CreaTablaRan(Conexion& cnn, std::int16_t empresa, const QString& perTxt);
void CreaTablaInp(Conexion& cnn, std::int16_t empresa);

// ---- Per fiscal year (the name ends in the last four characters of perTxt)
void CreaTablaTpz(Conexion& cnn, std::int16_t empresa, const QString& perTxt);
// The counter column of a month in the journal types table, by month number and
// never by the locale's month names: "UltNumPolEne" ... "UltNumPolDic" for 1 to 12,
// "UltNumPolAjt" for 13, the adjustment period. Throws utilvex::ErrorLdv
// (kArgumentoInvalido) for any other number.
QString ColumnaUltNumPol(int mes);

// ---- Per period
void CreaTablaCta(Conexion& cnn, std::int16_t empresa, const QString& perTxt);
void CreaTablaCdp(Conexion& cnn, std::int16_t empresa, const QString& perTxt);
void CreaTablaCpz(Conexion& cnn, std::int16_t empresa, const QString& perTxt);
void CreaTablaDpz(Conexion& cnn, std::int16_t empresa, const QString& perTxt);

// ---- Pivot tables (fixed names)
void CreaTablaCuentas(Conexion& cnn);
void CreaTablaEncPol(Conexion& cnn);
void CreaTablaDetPol(Conexion& cnn);

// ---- Initial rows
// The built-in administrator: ClvAcceso = the stored hash, Nombre and Perfil their defaults.
void InsertaAdministrador(Conexion& cnn, std::int16_t empresa, const QString& hashClave);
// Currency 1 "Pesos Mexicanos", exchange rate 1.0, dated by the database's clock.
void InsertaMonedaNacional(Conexion& cnn, std::int16_t empresa);
// Department 0 "Ningún departamento".
void InsertaDeptoNinguno(Conexion& cnn, std::int16_t empresa);
// Journal types "Dr", "In" and "Eg", in this order, all counters 0.
void InsertaTiposPolizaIniciales(Conexion& cnn, std::int16_t empresa, const QString& perTxt);

// A table name as a quoted SQL identifier (quotes doubled); refuses (throws
// utilvex::ErrorLdv) an empty name or one holding a control character.
QString CitaIdentificador(const QString& nombre);

}  // namespace umbrava::esquema
