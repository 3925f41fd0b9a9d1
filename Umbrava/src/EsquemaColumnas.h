#pragma once
// Column definitions of the table layouts, written for the SQLite provider with
// the server's column rules: each helper gives one column's text for a CREATE
// TABLE, with its declared type (which the layer reads values by), nullability,
// default, collation and the CHECK of its type's range.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace umbrava::esquema::col {

enum class Nulo { No, Si };

// char(n) / varchar(n): text of at most n characters, compared with the layer's
// collation; `defecto` is an SQL literal already quoted (or empty for none).
QString Char(const QString& nombre, int n, Nulo nulo, const QString& defecto = QString());
QString VarChar(const QString& nombre, int n, Nulo nulo, const QString& defecto = QString());
// varchar(n) compared exactly (no collation): stored hashes.
QString VarCharExacto(const QString& nombre, int n, Nulo nulo);
// bit NOT NULL: 0 or 1.
QString Bit(const QString& nombre, int defecto);
// bit admitting NULL, without a default (the pivot tables).
QString BitNulo(const QString& nombre);
// tinyint (0 to 255) and int (32 bits): integers only.
QString TinyInt(const QString& nombre, Nulo nulo, const QString& defecto = QString());
QString Int(const QString& nombre, Nulo nulo, const QString& defecto = QString());
// int NOT NULL DEFAULT 0 CHECK (>= 0), as the journal-type counters.
QString IntNoNegativo(const QString& nombre);
// tinyint identity: the row id, numbered by SQLite (AUTOINCREMENT never reuses a number).
QString IdentidadTinyInt(const QString& nombre);
// money: the amount x 10,000 as an integer; `defecto` in units of the amount.
QString Money(const QString& nombre, double defecto);
// smallmoney: money limited to -214,748.3648 .. 214,748.3647; `extra` is a further condition.
QString SmallMoney(const QString& nombre, double defecto, const QString& extra = QString());
// smalldatetime: "YYYY-MM-DD HH:MM:00" between 1900-01-01 and 2079-06-06; optionally
// defaulting to the database's local clock at the minute (GETDATE()).
QString SmallDateTime(const QString& nombre, Nulo nulo, bool defectoAhora = false);
// A computed money column (never written), `formula` over the scaled integers.
QString Calculada(const QString& nombre, const QString& formula);
// image: a blob or NULL.
QString Imagen(const QString& nombre);
// decimal(p, s), bit and char columns of the pivot tables, all admitting NULL.
QString Decimal(const QString& nombre, int precision, int escala);

// Money as the scaled integer literal (1.0 -> 10000).
QString LiteralMoneda(double valor);

// "CREATE TABLE <quoted name> (\r<col>,\r<col>...)".
QString CreaTabla(const QString& nombre, const QStringList& columnasYRestricciones);

}  // namespace umbrava::esquema::col
