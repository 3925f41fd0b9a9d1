#pragma once
// The subsidiary ledger and the trial balance of every period of a company, each
// run through its own query object, against each other, as a user compares the two
// screens:
//
//     const QStringList faltas = pruebas::CuadraAuxiliarYBalanza(cnn, emp);
//     EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
//
// In every period of the company's periods table, the ledger of every account over
// the period's own dates and, for each level and for the detail accounts, the
// trial balance:
//   - each account's debits and credits in the trial balance (national-currency
//     equivalents) equal the sum of the ledger's lines on it and its descendants,
//     zero for an account without lines;
//   - in its own currency, for the accounts of each foreign currency;
//   - per department, the trial balance's department rows against the ledger's
//     lines of that department;
//   - the ledger's own account figures (its labels) equal the sum of its lines.
// One readable line per fault ("may2004 1000-001: DebeEquiMN balanza 50.0000,
// auxiliar 0.0000"); empty when the two agree.
#include <QStringList>

namespace umbrava {
class ClsEmpresa;
}
namespace utilvex::bd {
class Conexion;
}

namespace pruebas {

QStringList CuadraAuxiliarYBalanza(utilvex::bd::Conexion& cnn, umbrava::ClsEmpresa& emp);

// RevisaLibros over every period of the company, in their order, then
// CuadraAuxiliarYBalanza: the whole books after any sequence.
QStringList RevisaLibrosYConsultas(utilvex::bd::Conexion& cnn, umbrava::ClsEmpresa& emp);

}  // namespace pruebas
