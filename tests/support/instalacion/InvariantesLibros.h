#pragma once
// The books' invariants, checked straight on a company's tables, for any test that
// changes figures (posting, account maintenance, the period processes):
//
//     const QStringList faltas = pruebas::RevisaLibros(cnn, emp.Clave(), emp.Mascara().toString(), {"abr2004", ...});
//     EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
//
// RevisaLibros, in every period given (by its abbreviated text, as the table names
// carry it):
//   - each row's movement columns (Debe, DebeComp, Haber, HaberComp) hold exactly
//     the sum of the period's own lines on it (the account and its descendants; a
//     department row, its department's lines): what the subsidiary ledger reads
//     from the lines, the trial balance from the rows;
//   - each parent's opening, movement and final columns, own currency and
//     complement, equal the sum of its children's;
//   - a departmental account's department rows add up to it, less its lines with
//     department 0: in the movement columns those of the period, in the opening and
//     final balances those of the earlier periods of the list (and, for the final,
//     this one's). The balances are compared where the account and its department
//     rows open every period of the list with the previous one's final balances;
//     elsewhere a transfer is still due (and may carry lines deleted since), so they
//     are left alone. Give the periods in their order, from the company's first;
//   - each level's debits equal its credits in national currency
//     (Debe + DebeComp against Haber + HaberComp).
// RevisaArrastre, for each consecutive pair of the periods given: every row of the
// later one that the earlier one also has opens with the earlier one's final
// balance (SaldoIni = SaldoFin, SaldoIniComp = SaldoFinComp), accounts and
// department rows.
// Each answer lists one readable line per fault ("abr2004 Cta 1000-001: Debe 50.0000,
// its lines 0.0000"); empty when the books hold.
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace utilvex::bd {
class Conexion;
}

namespace pruebas {

QStringList RevisaLibros(utilvex::bd::Conexion& cnn, std::int16_t empresa, const QString& mascara,
                         const QStringList& periodos);
QStringList RevisaArrastre(utilvex::bd::Conexion& cnn, std::int16_t empresa, const QStringList& periodos);

// Every opening and final balance of the periods given, keyed "<period> <key>" or
// "<period> <key> <department>", to tell what a step changed.
QMap<QString, QString> SaldosDe(utilvex::bd::Conexion& cnn, std::int16_t empresa, const QStringList& periodos);

}  // namespace pruebas
