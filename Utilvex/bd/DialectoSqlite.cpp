// How a table layout (DefinicionTabla.h) is written for SQLite with the server's
// column rules: each column's declared type (which the layer reads values by),
// nullability, default, collation and the CHECK of its type's range. A second
// database provider writes its own version of this file.
#include "Proveedor.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/bd/Comando.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/DefinicionTabla.h"
#include "utilvex/bd/Valores.h"

namespace utilvex::bd {

// Each clause helper opens its text with a blank, so the pieces of a column definition are joined
// without separators.
QString TextoNulo(const Columna& c) { return c.nula ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL"); }

// The default as an SQL literal: defaults cannot be bound, so a text goes
// through the one quoting function. Built by concatenation: a default taken from
// the settings file may hold "%".
QString TextoDefecto(const Columna& c) {
    // With no default set there is no clause at all, and SQLite then takes NULL for a column that
    // an insert leaves out.
    if (!c.defecto.isValid()) return QString();
    QString literal;
    switch (c.tipo) {
    case TipoColumna::Char:
    case TipoColumna::VarChar: literal = CitaLiteral(c.defecto.toString()); break;
    // Money goes through LiteralMoneda so that the literal is the integer form which the column's
    // own typeof() CHECK demands.
    case TipoColumna::Money:
    case TipoColumna::SmallMoney: literal = LiteralMoneda(c.defecto.toDouble()); break;
    // A default of 3 gives " DEFAULT 3"; a value that does not convert gives 0, which is what
    // toLongLong() returns on failure.
    default: literal = QString::number(c.defecto.toLongLong()); break;
    }
    return QStringLiteral(" DEFAULT ") + literal;
}

// Constraints that follow the type's own clauses. Identidad is left out of the key test because
// its type text already says PRIMARY KEY, and SQLite rejects a second one. For the same reason a
// table marks its key on one column or lists it in clavePrimaria, not both. The condition is
// inserted as written, so it must be valid SQL.
QString TextoRestricciones(const Columna& c) {
    QString s;
    if (c.clave && c.tipo != TipoColumna::Identidad) s += QStringLiteral(" PRIMARY KEY");
    if (!c.refTabla.isEmpty())
        s +=
            QStringLiteral(" REFERENCES ") + CitaIdentificador(c.refTabla) + QStringLiteral(" (") + c.refColumna + u')';
    if (!c.condicion.isEmpty()) s += QStringLiteral(" CHECK (") + c.condicion + u')';
    return s;
}

namespace {

// typeof() test of a column that holds integers only (the money columns too);
// NULL passes where the column admits it.
QString SoloEnteros(const Columna& c) {
    // SQLite's declared types do not stop a value of another type from being stored, so the test
    // has to look at the stored value itself.
    return c.nula ? QStringLiteral("typeof(%1) IN ('integer', 'null')").arg(c.nombre)
                  : QStringLiteral("typeof(%1) = 'integer'").arg(c.nombre);
}

// Both limits are included. The typeof() test is needed beside them: for TinyInt, 1.5 lies between
// 0 and 255 and would pass on the range alone, but its type is 'real'. A null makes BETWEEN yield
// NULL, and SQLite counts a CHECK as broken only when it yields false, so nullable columns still
// take nulls.
QString Rango(const Columna& c, long long minimo, long long maximo) {
    return QStringLiteral(" CHECK (") + SoloEnteros(c) + QStringLiteral(" AND ") + c.nombre +
           QStringLiteral(" BETWEEN ") + QString::number(minimo) + QStringLiteral(" AND ") + QString::number(maximo) +
           u')';
}

// Builds one column definition: name and declared type, nullability, default, the type's CHECK,
// and last the constraints of TextoRestricciones. The name goes in unquoted, so it must be a plain
// SQL identifier.
QString TextoColumna(const Columna& c) {
    const QString& n = c.nombre;
    QString s;
    switch (c.tipo) {
    case TipoColumna::Char:
    case TipoColumna::VarChar:
        s = n + (c.tipo == TipoColumna::Char ? QStringLiteral(" CHAR(") : QStringLiteral(" VARCHAR(")) +
            QString::number(c.ancho) + u')' + TextoNulo(c) + TextoDefecto(c);
        // An exact column keeps SQLite's default BINARY collation; the others compare and index by
        // the layer's collation, which must be registered on a connection that uses them.
        if (!c.exacta) s += QStringLiteral(" COLLATE ") + QLatin1String(kNombreColacion);
        // SQLite ignores the width in CHAR(n) or VARCHAR(n), so this CHECK is what enforces it.
        // length() counts characters of a text, not bytes.
        s += QStringLiteral(" CHECK (length(") + n + QStringLiteral(") <= ") + QString::number(c.ancho) + u')';
        break;
    case TipoColumna::Bit:
        s = n + QStringLiteral(" BIT") + TextoNulo(c) + TextoDefecto(c) + QStringLiteral(" CHECK (") + SoloEnteros(c) +
            QStringLiteral(" AND ") + n + QStringLiteral(" IN (0, 1))");
        break;
    case TipoColumna::TinyInt:
        s = n + QStringLiteral(" TINYINT") + TextoNulo(c) + TextoDefecto(c) + Rango(c, 0, 255);
        break;
    case TipoColumna::Int:
        s = n + QStringLiteral(" INT") + TextoNulo(c) + TextoDefecto(c) + Rango(c, -2147483648LL, 2147483647LL);
        break;
    // The key belongs to the type text because SQLite allows AUTOINCREMENT only on INTEGER PRIMARY
    // KEY. Since numbers are not reused, once 255 has been given out the next one, 256, fails the
    // CHECK even if earlier rows were deleted.
    case TipoColumna::Identidad:
        // AUTOINCREMENT never reuses a number; a first row may take 0 explicitly.
        s = n + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL CHECK (") + n +
            QStringLiteral(" BETWEEN 0 AND 255)");
        break;
    case TipoColumna::Money:
        s = n + QStringLiteral(" MONEY") + TextoNulo(c) + TextoDefecto(c) + QStringLiteral(" CHECK (") +
            SoloEnteros(c) + u')';
        break;
    case TipoColumna::SmallMoney:
        s = n + QStringLiteral(" SMALLMONEY") + TextoNulo(c) + TextoDefecto(c) + Rango(c, -2147483648LL, 2147483647LL);
        break;
    case TipoColumna::SmallDateTime:
        s = n + QStringLiteral(" SMALLDATETIME") + TextoNulo(c);
        // SQLite wants parentheses around a default that is an expression. The function runs at
        // insert time, so the inserting connection must have ldv_ahora registered.
        if (c.defectoAhora) s += QStringLiteral(" DEFAULT (ldv_ahora())");
        // The pattern fixes the width and the seconds at 00. With a fixed width, text order is
        // time order, which is what lets BETWEEN compare the dates as texts.
        s += QStringLiteral(" CHECK (") + n +
             QStringLiteral(" GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:00' AND ") + n +
             QStringLiteral(" BETWEEN '1900-01-01 00:00:00' AND '2079-06-06 23:59:00')");
        break;
    case TipoColumna::Calculada:
        // VIRTUAL means the value is worked out on reading and not stored, and statements cannot
        // write to it.
        s = n + QStringLiteral(" MONEY GENERATED ALWAYS AS (") + c.formula + QStringLiteral(") VIRTUAL");
        break;
    case TipoColumna::Imagen:
        s = n + QStringLiteral(" IMAGE NULL DEFAULT NULL CHECK (typeof(") + n +
            QStringLiteral(") IN ('blob', 'null'))");
        break;
    case TipoColumna::Decimal:
        s = n + QStringLiteral(" DECIMAL(") + QString::number(c.ancho) + u',' + QString::number(c.escala) + u')';
        break;
    }
    return s + TextoRestricciones(c);
}

}  // namespace

QString LiteralMoneda(double valor) { return QString::number(DobleAMoneda(valor)); }

// Wraps a name in double quotes and doubles the quotes inside it: a"b becomes "a""b". An empty
// name or one with a control character throws instead.
QString CitaIdentificador(const QString& nombre) {
    bool valido = !nombre.isEmpty();
    for (const QChar c : nombre)
        if (c.category() == QChar::Other_Control) valido = false;
    if (!valido) throw ErrorLdv(errores::kArgumentoInvalido, QStringLiteral("El nombre de la tabla no es válido"));
    QString s = nombre;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

// Returns the CREATE TABLE first and the indexes after it, so running the list in order finds the
// table already there.
QStringList SentenciasCreacion(const DefinicionTabla& t) {
    QStringList partes;
    for (const Columna& c : t.columnas) partes << TextoColumna(c);
    // SQLite accepts table constraints only after the last column, so the key, the foreign keys
    // and the checks are appended in this place.
    if (!t.clavePrimaria.isEmpty())
        partes << QStringLiteral("PRIMARY KEY (") + t.clavePrimaria.join(QStringLiteral(", ")) + u')';
    for (const ClaveForanea& f : t.foraneas)
        partes << QStringLiteral("FOREIGN KEY (") + f.columnas.join(QStringLiteral(", ")) +
                      QStringLiteral(") REFERENCES ") + CitaIdentificador(f.tabla) + QStringLiteral(" (") +
                      f.referidas.join(QStringLiteral(", ")) + u')';
    for (const QString& condicion : t.condiciones) partes << QStringLiteral("CHECK (") + condicion + u')';
    QStringList sentencias{QStringLiteral("CREATE TABLE ") + CitaIdentificador(t.nombre) + QStringLiteral(" (\r") +
                           partes.join(QStringLiteral(",\r")) + u')'};
    for (const IndiceTabla& i : t.indices) {
        QStringList columnas;
        for (const QString& c : i.columnas) columnas << CitaIdentificador(c);
        // CreaIndice recognises an index by the start of this text, so a change of wording or
        // blanks here must be made there too.
        sentencias << (i.unico ? QStringLiteral("CREATE UNIQUE INDEX ") : QStringLiteral("CREATE INDEX ")) +
                          CitaIdentificador(i.nombre) + QStringLiteral(" ON ") + CitaIdentificador(t.nombre) +
                          QStringLiteral(" (") + columnas.join(QStringLiteral(", ")) + u')';
    }
    return sentencias;
}

void CreaTabla(Conexion& cnn, const DefinicionTabla& tabla) {
    // The statements come from the connection's provider, not straight from the function above. No
    // transaction is opened here, so a caller that wants all or nothing must hold one.
    for (const QString& sql : AccesoProveedor::De(cnn).SentenciasCreacion(tabla)) cnn.Ejecuta(sql);
}

void CreaIndice(Conexion& cnn, const DefinicionTabla& tabla, const QString& indice) {
    // The index's statements among the table's: its own and, on a provider that keeps
    // one beside it, its folded twin.
    const QString sobre = QStringLiteral(" ON ") + CitaIdentificador(tabla.nombre) + QStringLiteral(" (");
    const QStringList nombres{CitaIdentificador(indice), CitaIdentificador(indice + QStringLiteral("_pliegue"))};
    for (const QString& sql : AccesoProveedor::De(cnn).SentenciasCreacion(tabla)) {
        // The quoted name is compared together with the ON part, so "ix1" does not match "ix10".
        // Both CREATE forms are tried because the caller does not say whether the index is unique.
        // A name that the layout lacks matches nothing and no statement runs.
        for (const QString& n : nombres)
            if (sql.startsWith(QStringLiteral("CREATE INDEX ") + n + sobre) ||
                sql.startsWith(QStringLiteral("CREATE UNIQUE INDEX ") + n + sobre))
                cnn.Ejecuta(sql);
    }
}

}  // namespace utilvex::bd
