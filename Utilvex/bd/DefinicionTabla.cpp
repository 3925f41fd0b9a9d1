// The layout data of DefinicionTabla.h: the builders and the questions a screen or
// a list object asks of a layout. How a layout is written for SQLite is in
// DialectoSqlite.cpp.
#include "utilvex/bd/DefinicionTabla.h"

#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"

namespace utilvex::bd {

namespace {

Columna Nueva(const QString& nombre, TipoColumna tipo, int ancho = 0) {
    Columna c;
    c.nombre = nombre;
    c.tipo = tipo;
    c.ancho = ancho;
    return c;
}

}  // namespace

// For both text types the length n is kept in ancho, from where Ancho gives it back.
Columna Columna::Char(const QString& nombre, int n) { return Nueva(nombre, TipoColumna::Char, n); }
Columna Columna::VarChar(const QString& nombre, int n) { return Nueva(nombre, TipoColumna::VarChar, n); }
Columna Columna::Bit(const QString& nombre) { return Nueva(nombre, TipoColumna::Bit); }
Columna Columna::Bit(const QString& nombre, bool defecto) {
    // The default is kept as the number 1 or 0, not as a bool. The overload without a second
    // argument leaves the column with no default.
    return Nueva(nombre, TipoColumna::Bit).Defecto(defecto ? 1 : 0);
}
Columna Columna::TinyInt(const QString& nombre) { return Nueva(nombre, TipoColumna::TinyInt); }
Columna Columna::Int(const QString& nombre) { return Nueva(nombre, TipoColumna::Int); }
Columna Columna::Identidad(const QString& nombre) { return Nueva(nombre, TipoColumna::Identidad); }
Columna Columna::Money(const QString& nombre, double defecto) {
    return Nueva(nombre, TipoColumna::Money).Defecto(defecto);
}
Columna Columna::SmallMoney(const QString& nombre, double defecto) {
    return Nueva(nombre, TipoColumna::SmallMoney).Defecto(defecto);
}
Columna Columna::SmallDateTime(const QString& nombre) { return Nueva(nombre, TipoColumna::SmallDateTime); }
Columna Columna::Calculada(const QString& nombre, const QString& formula) {
    Columna c = Nueva(nombre, TipoColumna::Calculada);
    c.formula = formula;
    return c;
}
Columna Columna::Imagen(const QString& nombre) { return Nueva(nombre, TipoColumna::Imagen).Nula(); }
Columna Columna::Decimal(const QString& nombre, int precision, int escala) {
    // A decimal keeps its precision in ancho: Decimal("Tasa", 9, 2) has ancho 9 and escala 2.
    // Ancho still answers 0 for it, as it is not a text.
    Columna c = Nueva(nombre, TipoColumna::Decimal, precision).Nula();
    c.escala = escala;
    return c;
}

// This and the modifiers below leave the column they are called on unchanged and return an altered
// copy, so calls can be chained, as in Char("Cod", 4).Exacta().Clave(). A result that is not used
// loses the change.
Columna Columna::Nula() const {
    Columna c = *this;
    c.nula = true;
    return c;
}
Columna Columna::Defecto(const QVariant& valor) const {
    Columna c = *this;
    c.defecto = valor;
    return c;
}
Columna Columna::DefectoAhora() const {
    Columna c = *this;
    c.defectoAhora = true;
    return c;
}
Columna Columna::Exacta() const {
    Columna c = *this;
    c.exacta = true;
    return c;
}
Columna Columna::Clave() const {
    Columna c = *this;
    c.clave = true;
    return c;
}
Columna Columna::Referencia(const QString& tabla, const QString& columna) const {
    Columna c = *this;
    c.refTabla = tabla;
    c.refColumna = columna;
    return c;
}
Columna Columna::Condicion(const QString& sql) const {
    Columna c = *this;
    c.condicion = sql;
    return c;
}

// Gives the first column with that name in any letter case, or null. The pointer leads into
// columnas and is good only while that list is not changed.
const Columna* DefinicionTabla::Busca(const QString& columna) const {
    for (const Columna& c : columnas)
        if (c.nombre.compare(columna, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// An unknown column throws instead of giving 0, because 0 already means a column that is not a
// text and has no length.
int DefinicionTabla::Ancho(const QString& columna) const {
    const Columna* c = Busca(columna);
    if (!c)
        throw ErrorLdv(errores::kArgumentoInvalido,
                       QStringLiteral("La tabla %1 no tiene la columna %2").arg(nombre, columna));
    return c->tipo == TipoColumna::Char || c->tipo == TipoColumna::VarChar ? c->ancho : 0;
}

// Lists, in layout order, the columns a statement gives values for. Identity and calculated
// columns are left out because the database fills them.
QStringList DefinicionTabla::ColumnasEscritas() const {
    QStringList r;
    for (const Columna& c : columnas)
        if (c.tipo != TipoColumna::Identidad && c.tipo != TipoColumna::Calculada) r << c.nombre;
    return r;
}

}  // namespace utilvex::bd
