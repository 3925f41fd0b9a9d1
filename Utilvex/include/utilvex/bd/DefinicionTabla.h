#pragma once
// A table's layout as data: its columns (name, type, width, null, default), keys,
// references, conditions and indexes. The components that own tables write their
// layouts with it; the layer turns a layout into the provider's statements
// (CREATE TABLE and CREATE INDEX), so that how each type, default, collation and
// range check is written lives only here. Screens and list objects read the same
// layout for a column's width or the list of a table's columns.
//
// Column rules kept from the server: char(n)/varchar(n) refuse longer text and
// compare with the layer's collation (case and trailing blanks ignored); bit holds
// 0 or 1; tinyint, int and smallmoney ranges are checked; money is the amount
// x 10,000 in a 64-bit integer; computed columns are never written; smalldatetime
// is the text "YYYY-MM-DD HH:MM:00" between 1900-01-01 and 2079-06-06.
//
//     DefinicionTabla t{QStringLiteral("Dpt001")};
//     t << Columna::Identidad(QStringLiteral("NumDepto"))
//       << Columna::Char(QStringLiteral("Descripcion"), 40).Defecto(QString());
//     t.Indice(QStringLiteral("Dpt001_Descripcion"), {QStringLiteral("Descripcion")});
//     CreaTabla(cnn, t);
//
// An index is one more line of the layout: Indice(name, columns, unique). Its name
// must be unique in the database (prefix it with the table's name); it is created
// right after the table, in the same transaction.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

namespace utilvex::bd {

class Conexion;

enum class TipoColumna {
    Char,           // char(n)
    VarChar,        // varchar(n)
    Bit,            // 0 or 1
    TinyInt,        // 0 to 255
    Int,            // 32 bits
    Identidad,      // tinyint numbered by the database, never reused; the table's key
    Money,          // amount x 10,000
    SmallMoney,     // money within -214,748.3648 .. 214,748.3647
    SmallDateTime,  // "YYYY-MM-DD HH:MM:00"
    Calculada,      // money computed by `formula` over the scaled integers, never written
    Imagen,         // a blob or NULL
    Decimal,        // decimal(ancho, escala), admitting NULL (the pivot tables)
};

struct Columna {
    QString nombre;
    TipoColumna tipo = TipoColumna::Int;
    int ancho = 0;   // n of char(n) and varchar(n); precision of decimal
    int escala = 0;  // scale of decimal
    bool nula = false;
    // The default: invalid for none; a text for char/varchar, a number for the
    // integer types, an amount (a double) for money.
    QVariant defecto;
    bool defectoAhora = false;  // smalldatetime defaulting to the system clock (base::Ahora), at the minute
    bool exacta = false;        // text compared exactly, without the collation (stored hashes)
    bool clave = false;         // the table's one-column primary key
    QString refTabla;           // the table and column it references, if any
    QString refColumna;
    QString condicion;  // a further CHECK over the row, in SQL
    QString formula;    // Calculada: SQL over the columns

    static Columna Char(const QString& nombre, int n);
    static Columna VarChar(const QString& nombre, int n);
    static Columna Bit(const QString& nombre, bool defecto);
    static Columna Bit(const QString& nombre);  // without a default
    static Columna TinyInt(const QString& nombre);
    static Columna Int(const QString& nombre);
    static Columna Identidad(const QString& nombre);
    static Columna Money(const QString& nombre, double defecto);
    static Columna SmallMoney(const QString& nombre, double defecto);
    static Columna SmallDateTime(const QString& nombre);
    static Columna Calculada(const QString& nombre, const QString& formula);
    static Columna Imagen(const QString& nombre);
    static Columna Decimal(const QString& nombre, int precision, int escala);

    Columna Nula() const;
    Columna Defecto(const QVariant& valor) const;
    Columna DefectoAhora() const;
    Columna Exacta() const;
    Columna Clave() const;
    Columna Referencia(const QString& tabla, const QString& columna) const;
    Columna Condicion(const QString& sql) const;
};

struct ClaveForanea {
    QStringList columnas;
    QString tabla;
    QStringList referidas;
};

struct IndiceTabla {
    QString nombre;
    QStringList columnas;
    bool unico = false;
};

struct DefinicionTabla {
    explicit DefinicionTabla(QString nombreTabla = QString()) : nombre(std::move(nombreTabla)) {}

    QString nombre;
    std::vector<Columna> columnas;
    QStringList clavePrimaria;  // a key of several columns (a one-column key is Columna::Clave)
    std::vector<ClaveForanea> foraneas;
    QStringList condiciones;  // CHECKs over the row, in SQL
    std::vector<IndiceTabla> indices;

    DefinicionTabla& operator<<(const Columna& c) {
        columnas.push_back(c);
        return *this;
    }
    DefinicionTabla& Indice(const QString& nombreIndice, const QStringList& columnasIndice, bool unico = false) {
        indices.push_back({nombreIndice, columnasIndice, unico});
        return *this;
    }

    // The column of that name (any letter case); nullptr when the table has none.
    const Columna* Busca(const QString& columna) const;
    // n of a char(n)/varchar(n) column, 0 for any other. Throws ErrorLdv
    // (kArgumentoInvalido) for a column the table does not have.
    int Ancho(const QString& columna) const;
    // The names of the columns a row is written with: all but the identity and
    // the computed ones, in the table's order.
    QStringList ColumnasEscritas() const;
};

// The statements that create the table and its indexes, in order.
QStringList SentenciasCreacion(const DefinicionTabla& tabla);
// Runs them on `cnn`, inside whatever transaction the caller has begun.
void CreaTabla(Conexion& cnn, const DefinicionTabla& tabla);
// Creates one index of the layout (by its name) on the existing table, inside
// whatever transaction the caller has begun; nothing for a name the layout lacks.
void CreaIndice(Conexion& cnn, const DefinicionTabla& tabla, const QString& indice);

// Money as the scaled integer literal of a condition (1.0 -> 10000).
QString LiteralMoneda(double valor);

// A table or index name as a quoted SQL identifier (quotes doubled); refuses
// (throws ErrorLdv, kArgumentoInvalido) an empty name or one holding a control character.
QString CitaIdentificador(const QString& nombre);

}  // namespace utilvex::bd
