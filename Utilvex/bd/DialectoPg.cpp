// How a table layout (DefinicionTabla.h) is written for PostgreSQL, and how a
// result column's declared type is read back from the table it comes from (the
// server reports only base types in a result).
//
// The layer's types are domains installed in every database it creates, so the
// table definitions keep saying what a column is: money and smallmoney are the
// amount x 10,000 in 64 bits, bit and tinyint small integers with their range,
// int a 64-bit integer with the 32-bit range (arithmetic over it is 64-bit, as on
// SQLite), smalldatetime the text "YYYY-MM-DD HH:MM:00", image a bytea.
#include <QHash>
#include <QSet>
#include <algorithm>

#include "ConexionPg.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Comando.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/DefinicionTabla.h"
#include "utilvex/bd/Valores.h"

namespace utilvex::bd {

// The statements run before the first table is created, since the column types written by
// TextoColumna and the indexes written by SentenciasCreacion name these domains and functions.
// ldv_smallmoney holds the scaled amount in the 32-bit range, so its largest amount is
// 214,748.3647. ldv_smalldatetime can check its range by comparing texts because the pattern fixes
// the width of each field; its seconds are 00.
const char* PreparacionPg() {
    // ldv_pliega turns "Straße  " into "strasse"; equal octet and character counts mean that the
    // text is ASCII and can take the short branch. It has to be IMMUTABLE to be allowed in an
    // index, and the indexes store its results: a changed definition would leave existing indexes
    // with old keys. ldv_ahora is only STABLE because its answer changes with time. It reads
    // ldv.ahora with the flag that gives null for an unset parameter, and nullif turns an empty
    // one into null too, so coalesce falls back to the server's clock.
    return "CREATE DOMAIN ldv_money AS bigint;"
           "CREATE DOMAIN ldv_smallmoney AS bigint CHECK (VALUE BETWEEN -2147483648 AND 2147483647);"
           "CREATE DOMAIN ldv_bit AS smallint CHECK (VALUE IN (0, 1));"
           "CREATE DOMAIN ldv_tinyint AS smallint CHECK (VALUE BETWEEN 0 AND 255);"
           "CREATE DOMAIN ldv_int AS bigint CHECK (VALUE BETWEEN -2147483648 AND 2147483647);"
           "CREATE DOMAIN ldv_smalldatetime AS varchar(19) CHECK (VALUE ~ "
           "'^[0-9]{4}-[0-1][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:00$' AND "
           "VALUE BETWEEN '1900-01-01 00:00:00' AND '2079-06-06 23:59:00');"
           "CREATE DOMAIN ldv_image AS bytea;"
           // The layer's text comparison key: trailing blanks removed, full upper-case
           // mapping ("ß" -> "SS"), then lower case, ordered by code point. Plain ASCII
           // (keys, most texts) takes the C lower case, the same key at a third of the
           // cost; not STRICT, so the server inlines it into statements and indexes.
           "CREATE FUNCTION ldv_pliega(text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS "
           "$$ SELECT CASE WHEN octet_length($1) = char_length($1) THEN lower(rtrim($1, ' ') COLLATE \"C\") "
           "ELSE lower(upper(rtrim($1, ' ') COLLATE \"und-x-icu\")) COLLATE \"C\" END $$;"
           // "Now" is the workstation's clock, handed over in ldv.ahora; other clients get the server's.
           "CREATE FUNCTION ldv_ahora() RETURNS varchar(19) LANGUAGE sql STABLE AS "
           "$$ SELECT coalesce(nullif(current_setting('ldv.ahora', true), ''), "
           "to_char(localtimestamp, 'YYYY-MM-DD HH24:MI:00')) $$;";
}

namespace {

// A column named as a word the server reserves ("natural") is written quoted, in
// the lower case the server folds every other name to.
QString NombreColumna(const QString& nombre) {
    // Built once, at the first call. The words must be in lower case, because the name is looked
    // up in lower case.
    static const QSet<QString> reservadas = {"all",
                                             "analyse",
                                             "analyze",
                                             "and",
                                             "any",
                                             "array",
                                             "as",
                                             "asc",
                                             "asymmetric",
                                             "authorization",
                                             "binary",
                                             "both",
                                             "case",
                                             "cast",
                                             "check",
                                             "collate",
                                             "collation",
                                             "column",
                                             "concurrently",
                                             "constraint",
                                             "create",
                                             "cross",
                                             "current_catalog",
                                             "current_date",
                                             "current_role",
                                             "current_schema",
                                             "current_time",
                                             "current_timestamp",
                                             "current_user",
                                             "default",
                                             "deferrable",
                                             "desc",
                                             "distinct",
                                             "do",
                                             "else",
                                             "end",
                                             "except",
                                             "false",
                                             "fetch",
                                             "for",
                                             "foreign",
                                             "freeze",
                                             "from",
                                             "full",
                                             "grant",
                                             "group",
                                             "having",
                                             "ilike",
                                             "in",
                                             "initially",
                                             "inner",
                                             "intersect",
                                             "into",
                                             "is",
                                             "isnull",
                                             "join",
                                             "lateral",
                                             "leading",
                                             "left",
                                             "like",
                                             "limit",
                                             "localtime",
                                             "localtimestamp",
                                             "natural",
                                             "not",
                                             "notnull",
                                             "null",
                                             "offset",
                                             "on",
                                             "only",
                                             "or",
                                             "order",
                                             "outer",
                                             "overlaps",
                                             "placing",
                                             "primary",
                                             "references",
                                             "returning",
                                             "right",
                                             "select",
                                             "session_user",
                                             "similar",
                                             "some",
                                             "symmetric",
                                             "table",
                                             "tablesample",
                                             "then",
                                             "to",
                                             "trailing",
                                             "true",
                                             "union",
                                             "unique",
                                             "user",
                                             "using",
                                             "variadic",
                                             "verbose",
                                             "when",
                                             "where",
                                             "window",
                                             "with"};
    const QString minusculas = nombre.toLower();
    // "Natural" is written as "natural" between double quotes, while "Nombre" stays as it is and
    // the server folds it. Quoting without lowering the case would create a column that unquoted
    // statements do not find.
    return reservadas.contains(minusculas) ? u'"' + minusculas + u'"' : nombre;
}

// Writes one column of the CREATE TABLE: name, type, whether it takes nulls, default, and last the
// restrictions, which are added for every type.
QString TextoColumna(const Columna& c) {
    const QString n = NombreColumna(c.nombre);
    QString s;
    switch (c.tipo) {
    case TipoColumna::Char:
    case TipoColumna::VarChar:
        // An exact column takes the collation ucs_basic, which orders by code point. An exact char
        // column Cod of 4 begins "Cod CHAR(4) COLLATE ucs_basic". SentenciasCreacion leaves the
        // same columns unfolded in its indexes.
        s = n + (c.tipo == TipoColumna::Char ? QStringLiteral(" CHAR(") : QStringLiteral(" VARCHAR(")) +
            QString::number(c.ancho) + u')' + (c.exacta ? QStringLiteral(" COLLATE ucs_basic") : QString()) +
            TextoNulo(c) + TextoDefecto(c);
        break;
    // The domain carries the check of the range, so nothing about it is written per column, here
    // or for the other domain types.
    case TipoColumna::Bit: s = n + QStringLiteral(" ldv_bit") + TextoNulo(c) + TextoDefecto(c); break;
    case TipoColumna::TinyInt: s = n + QStringLiteral(" ldv_tinyint") + TextoNulo(c) + TextoDefecto(c); break;
    case TipoColumna::Int: s = n + QStringLiteral(" ldv_int") + TextoNulo(c) + TextoDefecto(c); break;
    // BY DEFAULT lets an INSERT give its own number, which ALWAYS would refuse; MINVALUE 0 with
    // START WITH 1 keeps 0 out of the automatic numbers. The sequence does not cycle: once it has
    // given 255, an INSERT that leaves the number to the server fails.
    case TipoColumna::Identidad:
        // Numbered by the server, never reused; a first row may take 0 explicitly.
        s = n + QStringLiteral(
                    " smallint GENERATED BY DEFAULT AS IDENTITY (MINVALUE 0 MAXVALUE 255 START WITH 1)"
                    " NOT NULL PRIMARY KEY");
        break;
    case TipoColumna::Money: s = n + QStringLiteral(" ldv_money") + TextoNulo(c) + TextoDefecto(c); break;
    case TipoColumna::SmallMoney: s = n + QStringLiteral(" ldv_smallmoney") + TextoNulo(c) + TextoDefecto(c); break;
    case TipoColumna::SmallDateTime:
        s = n + QStringLiteral(" ldv_smalldatetime") + TextoNulo(c);
        // The default is a call, so it is evaluated at each INSERT and not once when the table is
        // created.
        if (c.defectoAhora) s += QStringLiteral(" DEFAULT (ldv_ahora())");
        break;
    case TipoColumna::Calculada:
        // The result is stored as ldv_money, so the formula has to yield the amount x 10,000 from
        // columns that hold scaled integers. The server computes it when the row is written and
        // refuses a value given by a statement.
        s = n + QStringLiteral(" ldv_money GENERATED ALWAYS AS (") + c.formula + QStringLiteral(") STORED");
        break;
    case TipoColumna::Imagen: s = n + QStringLiteral(" ldv_image NULL DEFAULT NULL"); break;
    case TipoColumna::Decimal:
        // ancho is the precision here: 9 and 2 give NUMERIC(9,2). With no null text written, the
        // column takes nulls, as is the server's default.
        s = n + QStringLiteral(" NUMERIC(") + QString::number(c.ancho) + u',' + QString::number(c.escala) + u')';
        break;
    }
    return s + TextoRestricciones(c);
}

// The declared type of a column as the layer reads it (TipoDeclarado.h).
QString TipoDeLaCapa(const QString& nombreTipo, const QString& formateado) {
    // A column declared with a domain reports the domain's name, which is how money can be told
    // from a plain bigint. The smallint of an identity column comes back as int2 and reads as INT.
    static const QHash<QString, QString> dominios = {
        {QStringLiteral("ldv_money"), QStringLiteral("MONEY")},
        {QStringLiteral("ldv_smallmoney"), QStringLiteral("SMALLMONEY")},
        {QStringLiteral("ldv_bit"), QStringLiteral("BIT")},
        {QStringLiteral("ldv_tinyint"), QStringLiteral("TINYINT")},
        {QStringLiteral("ldv_int"), QStringLiteral("INT")},
        {QStringLiteral("ldv_smalldatetime"), QStringLiteral("SMALLDATETIME")},
        {QStringLiteral("ldv_image"), QStringLiteral("IMAGE")},
        {QStringLiteral("int2"), QStringLiteral("INT")},
        {QStringLiteral("int4"), QStringLiteral("INT")},
        {QStringLiteral("int8"), QStringLiteral("BIGINT")},
        {QStringLiteral("bool"), QStringLiteral("BIT")},
        {QStringLiteral("text"), QStringLiteral("TEXT")},
        {QStringLiteral("bytea"), QStringLiteral("BLOB")},
    };
    // The type's name decides first; only types that are not in the table are read from the
    // formatted text, which carries lengths and precision.
    const auto it = dominios.constFind(nombreTipo);
    if (it != dominios.constEnd()) return it.value();
    QString t = formateado.toUpper();
    // The longer name has to be replaced first: "character varying(20)" becomes "VARCHAR(20)",
    // whereas replacing CHARACTER first would leave "CHAR VARYING(20)".
    t.replace(QLatin1String("CHARACTER VARYING"), QLatin1String("VARCHAR"));
    t.replace(QLatin1String("CHARACTER"), QLatin1String("CHAR"));
    t.replace(QLatin1String("NUMERIC"), QLatin1String("DECIMAL"));
    return t;
}

}  // namespace

// Gives the statements in the order they must run: the table, its comment, the declared indexes
// and then the unique indexes over folded texts. The tables named by its foreign keys must already
// exist, unless a key refers to the table itself.
QStringList ProveedorPg::SentenciasCreacion(const DefinicionTabla& t) const {
    // Every table keeps the order its rows were written in, as SQLite's rowid does:
    // statements order by rowid on both providers; results never show it.
    QStringList partes{QStringLiteral("rowid bigint GENERATED ALWAYS AS IDENTITY")};
    // The layout's columns follow rowid, so a column's position in the server's table is one more
    // than in the layout.
    for (const Columna& c : t.columnas) partes << TextoColumna(c);
    if (!t.clavePrimaria.isEmpty())
        partes << QStringLiteral("PRIMARY KEY (") + t.clavePrimaria.join(QStringLiteral(", ")) + u')';
    for (const ClaveForanea& f : t.foraneas)
        partes << QStringLiteral("FOREIGN KEY (") + f.columnas.join(QStringLiteral(", ")) +
                      QStringLiteral(") REFERENCES ") + CitaIdentificador(f.tabla) + QStringLiteral(" (") +
                      f.referidas.join(QStringLiteral(", ")) + u')';
    for (const QString& condicion : t.condiciones) partes << QStringLiteral("CHECK (") + condicion + u')';
    QStringList sentencias{QStringLiteral("CREATE TABLE ") + CitaIdentificador(t.nombre) + QStringLiteral(" (\r") +
                           partes.join(QStringLiteral(",\r")) + u')'};
    // The catalog gives the name back as the layout writes it; the server keeps it folded.
    sentencias << QStringLiteral("COMMENT ON TABLE ") + CitaIdentificador(t.nombre) + QStringLiteral(" IS ") +
                      CitaLiteral(t.nombre);
    // The texts as the statements compare them (PliegueSql.h): folded.
    auto plegadas = [&](const QStringList& columnas, bool& texto) {
        // Builds the column list of an index. For a text column Cod and an integer Num it gives
        // "ldv_pliega(Cod), Num" and sets texto. The flag is only ever raised here, so the caller
        // starts it as false.
        QStringList partes;
        for (const QString& n : columnas) {
            const auto c = std::find_if(t.columnas.cbegin(), t.columnas.cend(), [&](const Columna& x) {
                return x.nombre.compare(n, Qt::CaseInsensitive) == 0;
            });
            // Exact columns and those that are not texts go in as they are, and so does a name the
            // layout does not have.
            const bool pliega = c != t.columnas.cend() && !c->exacta &&
                                (c->tipo == TipoColumna::Char || c->tipo == TipoColumna::VarChar);
            partes << (pliega ? QStringLiteral("ldv_pliega(") + n + u')' : n);
            texto = texto || pliega;
        }
        return partes.join(QStringLiteral(", "));
    };
    // An ordinary index is written over the folded texts, since the server uses an index on an
    // expression only for statements with that same expression. A unique one keeps the plain
    // columns here and gets its folded companion below.
    for (const IndiceTabla& i : t.indices) {
        bool texto = false;
        const QString plegado = plegadas(i.columnas, texto);
        sentencias << (i.unico ? QStringLiteral("CREATE UNIQUE INDEX ") : QStringLiteral("CREATE INDEX ")) +
                          CitaIdentificador(i.nombre) + QStringLiteral(" ON ") + CitaIdentificador(t.nombre) +
                          QStringLiteral(" (") + (i.unico ? i.columnas.join(QStringLiteral(", ")) : plegado) + u')';
    }
    // A key or unique index over texts is unique as the layer compares texts (case
    // and trailing blanks ignored): a unique index over the folded texts beside it.
    auto plegada = [&](const QStringList& columnas, const QString& nombre) {
        // Without a folded column the second index would repeat the first, so none is added.
        bool texto = false;
        const QString partes = plegadas(columnas, texto);
        if (texto) {
            sentencias << QStringLiteral("CREATE UNIQUE INDEX ") + CitaIdentificador(nombre) + QStringLiteral(" ON ") +
                              CitaIdentificador(t.nombre) + QStringLiteral(" (") + partes + u')';
        }
    };
    // A key declared on a column and one declared on the table give their folded index the same
    // name, so a layout with text keys uses one form, and the column form for a single column.
    for (const Columna& c : t.columnas)
        if (c.clave) plegada({c.nombre}, t.nombre + QStringLiteral("_pkey_pliegue"));
    if (!t.clavePrimaria.isEmpty()) plegada(t.clavePrimaria, t.nombre + QStringLiteral("_pkey_pliegue"));
    // With this index "ABC" and "abc " cannot both be stored, though the plain unique index beside
    // it would take them as different in a VARCHAR column.
    for (const IndiceTabla& i : t.indices)
        if (i.unico) plegada(i.columnas, i.nombre + QStringLiteral("_pliegue"));
    return sentencias;
}

// Works in three steps: gather the tables with a column whose type is not yet in tipos, ask the
// catalog once for each of them, then fill the list from tipos. A later result over the same
// columns needs no query. Types already kept are not read again here, so a change of a column's
// type would go unnoticed.
void ProveedorPg::LeeTipos(const PGresult* res, QStringList& tiposColumnas) {
    const int columnas = PQnfields(res);
    QList<Oid> faltan;
    for (int c = 0; c < columnas; ++c) {
        const Oid tabla = PQftable(res, c);
        const int col = PQftablecol(res, c);
        // An expression, such as a sum, comes from no table column and has no declared type to
        // look up.
        if (tabla == InvalidOid || col <= 0) continue;
        // The table's number goes above the lowest 16 bits and the column's number into them,
        // which is enough because the server numbers columns in 16 bits. Table 16384, column 3
        // gives 1073741827. The same formula is used to store and to read.
        const quint64 clave = (quint64(tabla) << 16) | quint64(col);
        if (!tipos.contains(clave) && !faltan.contains(tabla)) faltan << tabla;
    }
    for (const Oid tabla : faltan) {
        const QByteArray t = QByteArray::number(tabla);
        // vals points into t, which therefore has to outlive the call. The number travels as text
        // and the statement casts it to oid.
        const char* vals[] = {t.constData()};
        PGresult* r = PQexecParams(pg,
                                   "SELECT a.attnum, t.typname, format_type(a.atttypid, a.atttypmod) "
                                   "FROM pg_attribute a JOIN pg_type t ON t.oid = a.atttypid "
                                   "WHERE a.attrelid = $1::oid AND a.attnum > 0",
                                   1, nullptr, vals, nullptr, nullptr, 0);
        // If the query fails nothing is kept and no error is raised: the columns of that table end
        // with an empty type.
        if (PQresultStatus(r) == PGRES_TUPLES_OK) {
            for (int i = 0; i < PQntuples(r); ++i) {
                const quint64 clave = (quint64(tabla) << 16) | quint64(std::atoi(PQgetvalue(r, i, 0)));
                tipos.insert(clave, TipoDeLaCapa(QString::fromUtf8(PQgetvalue(r, i, 1)),
                                                 QString::fromUtf8(PQgetvalue(r, i, 2))));
            }
        }
        // Results of failed queries hold memory too, so this runs in both cases.
        PQclear(r);
    }
    tiposColumnas.reserve(columnas);
    // Adds one entry per result column, empty where there is no source column. The entries are
    // appended, so the list has to come in empty for its positions to match the columns.
    for (int c = 0; c < columnas; ++c) {
        const Oid tabla = PQftable(res, c);
        const int col = PQftablecol(res, c);
        tiposColumnas << ((tabla == InvalidOid || col <= 0) ? QString()
                                                            : tipos.value((quint64(tabla) << 16) | quint64(col)));
    }
}

}  // namespace utilvex::bd
