#pragma once
// The table layouts of the system, as data: one DefTabla* function per table gives
// its layout (columns with name, type, width, null and default; keys, references,
// conditions and indexes: utilvex/bd/DefinicionTabla.h, which also says how the
// layer writes it for the database). A screen box or a list object reads a
// column's width or a table's columns from the same layout. Each Crea* function
// runs the statements of one layout on the connection it is given, inside
// whatever transaction the caller has begun, and inserts no row; the Inserta*
// functions insert the rows a table receives when it is created. Company table
// names always come from ArmaNomTabla with the company number and, for per-period
// and per-year tables, the period text (ClsPeriodo::ObtenIniPerTxt(true)); the
// references of a per-period table point to the tables of the same company and
// period (the journal types of the period's year). Failures throw utilvex::ErrorLdv.
//
// To add an index, add it to the table's layout in Esquema.cpp:
//     t.Indice(t.nombre + QStringLiteral("_Cuenta"), {QStringLiteral("NumCtaAfec")});
// It is created with the table, by every path that creates the table.
#include <QString>
#include <cstdint>

#include "utilvex/bd/DefinicionTabla.h"

namespace umbrava::esquema {

using utilvex::bd::CitaIdentificador;
using utilvex::bd::Conexion;
using utilvex::bd::DefinicionTabla;

// A company table's name as ArmaNomTabla gives it (the company's number and, for a
// per-period or per-year table, the period text), quoted for a statement.
QString NombreCitado(std::int32_t id, std::int16_t empresa, const QString& perTxt = QString());

// ---- Layouts (the names as ArmaNomTabla gives them for that company and period)
DefinicionTabla DefTablaEmpresasm();
DefinicionTabla DefTablaUsu(std::int16_t empresa);
DefinicionTabla DefTablaPer(std::int16_t empresa);
DefinicionTabla DefTablaMon(std::int16_t empresa);
DefinicionTabla DefTablaDpt(std::int16_t empresa);
DefinicionTabla DefTablaRan(std::int16_t empresa, const QString& perTxt);
DefinicionTabla DefTablaInp(std::int16_t empresa);
DefinicionTabla DefTablaTpz(std::int16_t empresa, const QString& perTxt);
DefinicionTabla DefTablaCta(std::int16_t empresa, const QString& perTxt);
DefinicionTabla DefTablaCdp(std::int16_t empresa, const QString& perTxt);
DefinicionTabla DefTablaCpz(std::int16_t empresa, const QString& perTxt);
DefinicionTabla DefTablaDpz(std::int16_t empresa, const QString& perTxt);
DefinicionTabla DefTablaCuentas();
DefinicionTabla DefTablaEncPol();
DefinicionTabla DefTablaDetPol();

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

// A company database made before an index of the lines tables' layout existed gets
// it at a write open: for each period of the periods table whose lines table lacks an
// index of its layout, that table's indexes are made in a short write transaction
// of its own, begun only when no other connection holds the write lock at that
// moment (otherwise the rest is left for a later open). Nothing on a read-only
// connection. Never throws and leaves no error in the connection's list; a kill
// leaves every table as it was or with its index.
void AgregaIndicesFaltantes(Conexion& cnn, std::int16_t empresa);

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

}  // namespace umbrava::esquema
