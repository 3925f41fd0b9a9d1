#pragma once
// How an account row and an account-by-department row of a period are made from
// the same row of the period before: the opening balances are the earlier
// period's finals (in the account's currency and as foreign-currency complement),
// the accumulated budget grows by one monthly budget, the movements and the
// movement flag start again from their defaults, the computed columns are never
// written, and every other column of the table's layout is copied. The mark
// ReqTrasSaldos starts at 0 in a new period and is copied when the balance
// transfer adds a row that the later period lacks.
//
// One statement per table, INSERT ... SELECT: the creation of the next period
// copies every row; the transfer copies the rows missing in the later period.
#include <QString>
#include <QStringList>

#include "utilvex/bd/DefinicionTabla.h"

namespace periflux {

enum class Marca { EnCero, Copiada };

// INSERT INTO the table of `destino` (its written columns) SELECT ... FROM
// `origen` (a quoted name) AS o, [only the rows whose key `destino` lacks].
QString InsertaDesde(const utilvex::bd::DefinicionTabla& destino, const QString& origen, Marca marca,
                     bool soloFaltantes);

// SELECT the key columns of the first row of `origen` (by key order) whose key
// the table of `destino` lacks.
QString PrimeraFaltante(const utilvex::bd::DefinicionTabla& destino, const QString& origen);

// The key columns of a table's layout, in order.
QStringList ColumnasClave(const utilvex::bd::DefinicionTabla& tabla);

}  // namespace periflux
