/*
 * Builds the text of column definitions for SQLite and joins them into a CREATE TABLE. Text
 * columns go through Texto and whole-number ones through Entero; the other helpers fill a template
 * of their own. SQLite enforces neither the length nor the range of a declared type, so those
 * limits are spelled out as CHECK conditions. A CHECK fails only when it gives false, so a
 * comparison with NULL, which gives NULL, lets the row in. Column names are inserted as given,
 * without quoting; only CreaTabla quotes, and just the table's name.
 */
#include "EsquemaColumnas.h"

#include "umbrava/Esquema.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/bd/Valores.h"

namespace umbrava::esquema::col {
namespace {

QString TextoNulo(Nulo nulo) {
    return nulo == Nulo::No ? QStringLiteral(" NOT NULL") : QStringLiteral(" NULL");
}

QString TextoDefecto(const QString& defecto) {
    return defecto.isEmpty() ? QString() : QStringLiteral(" DEFAULT ") + defecto;
}

// typeof() test of a column that holds integers only (the money columns too);
// NULL passes where the column admits it.
QString SoloEnteros(const QString& nombre, Nulo nulo) {
    // SQLite converts a value to the column's affinity before the CHECK runs: the text '12'
    // arrives as the integer 12 and passes, while 'abc' stays text and 1.5 stays real, and both
    // are refused.
    return nulo == Nulo::No ? QStringLiteral("typeof(%1) = 'integer'").arg(nombre)
                            : QStringLiteral("typeof(%1) IN ('integer', 'null')").arg(nombre);
}

QString Texto(const QString& nombre, const char* tipo, int n, Nulo nulo, const QString& defecto,
              bool exacto) {
    // Built by concatenation: a default taken from the settings file may hold "%".
    QString s = nombre + u' ' + QLatin1String(tipo) + u'(' + QString::number(n) + u')' + TextoNulo(nulo) +
                TextoDefecto(defecto);
    // Without this clause SQLite compares with BINARY, byte by byte.
    if (!exacto) s += QStringLiteral(" COLLATE ") + QLatin1String(utilvex::bd::kNombreColacion);
    // length() counts characters of a text, not bytes, so accented letters count as one. On NULL
    // it gives NULL, which passes; NOT NULL is what keeps NULL out.
    s += QStringLiteral(" CHECK (length(") + nombre + QStringLiteral(") <= ") + QString::number(n) + u')';
    return s;
}

QString Entero(const QString& nombre, const char* tipo, Nulo nulo, const QString& defecto, long long minimo,
               long long maximo) {
    // For a column X, TinyInt with Nulo::No and no default gives "X TINYINT NOT NULL CHECK
    // (typeof(X) = 'integer' AND X BETWEEN 0 AND 255)". The type test is needed beside the range
    // because SQLite can order values of different types against each other.
    return nombre + u' ' + QLatin1String(tipo) + TextoNulo(nulo) + TextoDefecto(defecto) +
           QStringLiteral(" CHECK (") + SoloEnteros(nombre, nulo) + QStringLiteral(" AND ") + nombre +
           QStringLiteral(" BETWEEN ") + QString::number(minimo) + QStringLiteral(" AND ") +
           QString::number(maximo) + u')';
}

}  // namespace

QString LiteralMoneda(double valor) { return QString::number(utilvex::bd::DobleAMoneda(valor)); }

QString Char(const QString& nombre, int n, Nulo nulo, const QString& defecto) {
    return Texto(nombre, "CHAR", n, nulo, defecto, false);
}

QString VarChar(const QString& nombre, int n, Nulo nulo, const QString& defecto) {
    return Texto(nombre, "VARCHAR", n, nulo, defecto, false);
}

QString VarCharExacto(const QString& nombre, int n, Nulo nulo) {
    return Texto(nombre, "VARCHAR", n, nulo, QString(), true);
}

QString Bit(const QString& nombre, int defecto) {
    // One arg(nombre) fills every %1. `defecto` must be 0 or 1: SQLite takes any other number when
    // the table is created, and then refuses the rows that rely on the default.
    return QStringLiteral("%1 BIT NOT NULL DEFAULT %2 CHECK (typeof(%1) = 'integer' AND %1 IN (0, 1))")
        .arg(nombre)
        .arg(defecto);
}

QString BitNulo(const QString& nombre) {
    return QStringLiteral("%1 BIT NULL CHECK (typeof(%1) IN ('integer', 'null') AND %1 IN (0, 1))")
        .arg(nombre);
}

QString TinyInt(const QString& nombre, Nulo nulo, const QString& defecto) {
    return Entero(nombre, "TINYINT", nulo, defecto, 0, 255);
}

QString Int(const QString& nombre, Nulo nulo, const QString& defecto) {
    return Entero(nombre, "INT", nulo, defecto, -2147483648LL, 2147483647LL);
}

QString IntNoNegativo(const QString& nombre) {
    // Both CHECKs must hold, so the range left is 0 to 2147483647.
    return Int(nombre, Nulo::No, QStringLiteral("0")) + QStringLiteral(" CHECK (%1 >= 0)").arg(nombre);
}

QString IdentidadTinyInt(const QString& nombre) {
    // The type has to read INTEGER, not TINYINT: SQLite accepts AUTOINCREMENT only on an INTEGER
    // PRIMARY KEY. As numbers are not reused, inserts fail once 255 has been given, even if
    // earlier rows were deleted.
    return QStringLiteral("%1 INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL CHECK (%1 BETWEEN 0 AND 255)")
        .arg(nombre);
}

QString Money(const QString& nombre, double defecto) {
    // No range is needed here: an SQLite integer has 64 bits, the same as the scaled value of a
    // money column.
    return QStringLiteral("%1 MONEY NOT NULL DEFAULT %2 CHECK (%3)")
        .arg(nombre, LiteralMoneda(defecto), SoloEnteros(nombre, Nulo::No));
}

QString SmallMoney(const QString& nombre, double defecto, const QString& extra) {
    QString s = QStringLiteral(
                    "%1 SMALLMONEY NOT NULL DEFAULT %2 CHECK (%3 AND %1 BETWEEN -2147483648 AND 2147483647)")
                    .arg(nombre, LiteralMoneda(defecto), SoloEnteros(nombre, Nulo::No));
    // `extra` sees the stored integer, so a limit of 1.5 has to be written as 15000.
    if (!extra.isEmpty()) s += QStringLiteral(" CHECK (%1)").arg(extra);
    return s;
}

QString SmallDateTime(const QString& nombre, Nulo nulo, bool defectoAhora) {
    QString s = QStringLiteral("%1 SMALLDATETIME%2").arg(nombre, TextoNulo(nulo));
    // SQLite requires the parentheses around an expression used as default, and evaluates it at
    // each insert. The fixed ":00" gives the shape the CHECK below demands: 14:37:52 is stored as
    // 14:37:00.
    if (defectoAhora) s += QStringLiteral(" DEFAULT (strftime('%Y-%m-%d %H:%M:00', 'now', 'localtime'))");
    // The GLOB forces fixed width and leading zeros, which is what makes the text comparison of
    // BETWEEN follow date order; '2024-5-1' is refused.
    s += QStringLiteral(
             " CHECK (%1 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:00'"
             " AND %1 BETWEEN '1900-01-01 00:00:00' AND '2079-06-06 23:59:00')")
             .arg(nombre);
    return s;
}

QString Calculada(const QString& nombre, const QString& formula) {
    // VIRTUAL means the value is worked out at each read and takes no room in the row. A sum or
    // difference of amounts keeps the x 10,000 scale; a product of two would carry it twice.
    return QStringLiteral("%1 MONEY GENERATED ALWAYS AS (%2) VIRTUAL").arg(nombre, formula);
}

QString Imagen(const QString& nombre) {
    return QStringLiteral("%1 IMAGE NULL DEFAULT NULL CHECK (typeof(%1) IN ('blob', 'null'))").arg(nombre);
}

QString Decimal(const QString& nombre, int precision, int escala) {
    // SQLite ignores the precision and scale, and no CHECK is added, so they serve only as the
    // declared type.
    return QStringLiteral("%1 DECIMAL(%2,%3)").arg(nombre).arg(precision).arg(escala);
}

QString CreaTabla(const QString& nombre, const QStringList& columnasYRestricciones) {
    // Table constraints must come after all the columns in the list, as SQLite's grammar requires.
    // The "\r" counts as white space there.
    return QStringLiteral("CREATE TABLE ") + CitaIdentificador(nombre) + QStringLiteral(" (\r") +
           columnasYRestricciones.join(QStringLiteral(",\r")) + QStringLiteral(")");
}

}  // namespace umbrava::esquema::col
