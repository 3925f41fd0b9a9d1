#pragma once
// The one reading of a column's declared type, as SQLite reports it for a result
// column: what the recordset types its values by and what a criterion or a sort
// compares them by.
#include <QString>

namespace utilvex::bd {

enum class ClaseDato : signed char {
    Texto,    // CHAR(n), VARCHAR(n), TEXT: compared by the layer's collation (Colacion.h)
    Entero,   // INT, TINYINT, SMALLINT, INTEGER, BIGINT
    Moneda,   // MONEY, SMALLMONEY: 64-bit integer holding the amount x 10,000
    Real,     // REAL, FLOAT, NUMERIC, DECIMAL
    Bit,      // BIT, BIT(n): 0 or 1, read as a Boolean
    Fecha,    // SMALLDATETIME, DATETIME, DATE: text "YYYY-MM-DD[ HH:MM:SS]"
    SinTipo,  // expression columns without a declared type: read by the value found
};

struct TipoDeclarado {
    ClaseDato clase = ClaseDato::SinTipo;
    int ancho = 0;  // n of a CHAR(n) or NCHAR(n) column, whose values read back blank-padded to n
};

// Any letter case and blanks around it; an unknown or empty type is SinTipo.
TipoDeclarado LeeTipoDeclarado(const QString& tipoDeclarado);

}  // namespace utilvex::bd
