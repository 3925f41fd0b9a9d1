#pragma once
// The layer's text comparison in a PostgreSQL statement. SQLite compares a text
// column with its collation where an operand is that bare column (the left one
// first): in =, <>, <, <=, >, >=, IN and BETWEEN, and in ORDER BY and GROUP BY
// terms that are bare columns; a function's result compares exactly. The server
// has no such collation, so the statement is rewritten: both operands of such a
// comparison, the left operand and the items of such an IN or BETWEEN, and such
// ORDER BY and GROUP BY terms become ldv_pliega(...), the folded text the
// indexes of the layer's tables are built on. A column grouped folded and read
// bare in the same SELECT is read as min(column), as SQLite gives one of the
// group's texts. DISTINCT, compound SELECTs' ORDER BY, min/max and LIKE keep the
// server's comparison.
//
//     SELECT NumCta FROM cta WHERE NumCta >= $1 ORDER BY NumCta
//  -> SELECT NumCta FROM cta WHERE ldv_pliega(NumCta) >= ldv_pliega($1) ORDER BY ldv_pliega(NumCta)
//
// A subquery in FROM or JOIN without a name gets one (PostgreSQL 15 wants it).
// Statements other than SELECT, WITH, INSERT, UPDATE, DELETE and VALUES pass unchanged.
#include <QHash>
#include <QString>

namespace utilvex::bd {

// The columns of a database's tables, by lower-case table and column name: true
// for a text compared with the layer's collation, false for any other column.
using ColumnasPorTabla = QHash<QString, QHash<QString, bool>>;

// Where the literal or quoted name opened at `i` closes (its doubled quotes are
// part of it): the closing quote's place, or the text's size when it never closes.
qsizetype CierreDeCita(const QString& sql, qsizetype i);

// Whether the statement is one that compares rows (a SELECT, WITH, INSERT, UPDATE,
// DELETE or VALUES, first of several).
bool ComparaFilas(const QString& sql);

// The statement (its names already lower case where quoted) rewritten; `faltaTabla`
// is set when it reads or writes a table `columnas` does not hold.
QString PliegaTextos(const QString& sql, const ColumnasPorTabla& columnas, bool& faltaTabla);

}  // namespace utilvex::bd
