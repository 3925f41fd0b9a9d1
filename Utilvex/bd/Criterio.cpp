// The evaluation of a parsed criterion over fetched rows: fast paths on the cells
// (integers, money, dates and ASCII texts without building a QVariant), the
// general path on the value as a QVariant for the rest.
#include "Criterio.h"

#include <QStringView>
#include <algorithm>
#include <cstring>

#include "ColacionAscii.h"
#include "ComparaNumeros.h"
#include "utilvex/bd/Colacion.h"

namespace utilvex::bd {

namespace {

// Compares an exact scaled integer s (value x 10,000) with a literal.
int ComparaEscalado(std::int64_t s, const std::int64_t escalado, bool resto) {
    // escalado is the floor of the literal x 10,000 and resto tells that the literal lies a little
    // above it. With 1.23456, escalado is 12345 and resto is true: a value of 12345 is less than
    // the literal, 12346 is greater, and none is equal. Because it is a floor, the same holds for
    // negative literals.
    if (s < escalado) return -1;
    if (s > escalado) return 1;
    return resto ? -1 : 0;
}

}  // namespace

bool Criterio::Cumple(const TablaCeldas& tabla, const Celda* fila) const {
    return raiz_ < 0 || Evalua(raiz_, tabla, fila);
}

bool Criterio::Cumple(const QVector<QVariant>& fila) const {
    if (raiz_ < 0) return true;
    // The row becomes a table of one row, so it goes through the same evaluation as fetched rows.
    const TablaCeldas tabla = TablaCeldas::DeVariantes({fila}, static_cast<int>(fila.size()));
    return Evalua(raiz_, tabla, tabla.Fila(0));
}

// Evaluates a node of the criterion tree, calling itself for each operand of a chain. A leaf is
// decided by EvaluaCelda on the one cell its clause names.
bool Criterio::Evalua(int nodo, const TablaCeldas& tabla, const Celda* fila) const {
    const Nodo& n = nodos_[static_cast<size_t>(nodo)];
    if (n.clase != Nodo::Hoja) {
        // And stops at the first false operand, Or at the first true one.
        const bool corta = n.clase == Nodo::O;
        // The operands are the b entries of operandos_ from a on. For "x And y" corta is false: a
        // false x returns false without looking at y, and if neither is false the result is
        // !corta, true.
        for (int k = n.a; k < n.a + n.b; ++k)
            if (Evalua(operandos_[static_cast<size_t>(k)], tabla, fila) == corta) return corta;
        return !corta;
    }
    const Clausula& c = clausulas_[static_cast<size_t>(n.a)];
    // A row with fewer columns than the clause needs does not satisfy it.
    if (c.columna >= tabla.Columnas()) return false;
    return EvaluaCelda(c, tabla, fila[c.columna]);
}

// Takes the fast path that fits the column's class and the cell's storage. A case that returns has
// decided the clause; one that breaks leaves the cell to EvaluaClausula, so both paths must give
// the same answer for the same value.
bool Criterio::EvaluaCelda(const Clausula& c, const TablaCeldas& tabla, const Celda& celda) const {
    const TipoCelda tipo = celda.tipo;
    // A null satisfies no clause, not even one with <>.
    if (tipo == TipoCelda::Nulo) return false;
    const bool entero = tipo == TipoCelda::Entero, real = tipo == TipoCelda::Real;
    switch (c.clase) {
    case ClaseDato::Moneda:
        // A money cell already holds the amount x 10,000, the scale of escalado: 12.50 is stored
        // as 125000 and compares without rounding. When the literal has no exact scaled form, both
        // sides compare as doubles.
        if (entero && c.escalaExacta) return Resultado(c.op, ComparaEscalado(celda.entero, c.escalado, c.resto));
        if (entero) return Resultado(c.op, ComparaDoble(static_cast<double>(celda.entero) / 10000.0, c.numero));
        if (real) return Resultado(c.op, ComparaDoble(celda.real / 10000.0, c.numero));
        break;
    case ClaseDato::Entero:
        if (entero) {
            const std::int64_t s = celda.entero;
            // The bounds keep s * 10000 inside 64 bits: 9 x 10^14 becomes 9 x 10^18, below the
            // limit of about 9.22 x 10^18. Larger integers compare as doubles.
            if (c.escalaExacta && s > -900000000000000LL && s < 900000000000000LL)
                return Resultado(c.op, ComparaEscalado(s * 10000, c.escalado, c.resto));
            return Resultado(c.op, ComparaDoble(static_cast<double>(s), c.numero));
        }
        if (real) return Resultado(c.op, ComparaDoble(celda.real, c.numero));
        break;
    case ClaseDato::Real:
        if (entero) return Resultado(c.op, ComparaDoble(static_cast<double>(celda.entero), c.numero));
        if (real) return Resultado(c.op, ComparaDoble(celda.real, c.numero));
        break;
    case ClaseDato::Bit:
        if (entero) {
            // Booleans as the objects hold them: True is -1.
            const int v = celda.entero != 0 ? -1 : 0;
            // Every literal other than zero means True, so "= 1" and "= -1" select the same rows.
            // True orders before False: against the literal 0, a true cell gives r = -1 and
            // satisfies "<".
            const int l = c.numero != 0 ? -1 : 0;
            return Resultado(c.op, v < l ? -1 : (v > l ? 1 : 0));
        }
        break;
    case ClaseDato::Fecha:
        if (tipo == TipoCelda::Texto) {
            const std::string_view s = tabla.Bytes(celda);
            if (!EsAscii(s)) break;
            const QStringView f(c.fecha);
            int r;
            if (c.soloDia) {
                // Dates are written from year down to second with fixed widths, so text order is
                // time order. A literal without a time looks only at the day: "2024-03-05
                // 14:30:00" equals 2024-03-05.
                r = ComparaExacto(s.substr(0, 10), f);
            } else if (s.size() >= 19) {
                r = ComparaExacto(s.substr(0, 19), f);
            } else {
                // A date without its time part stands for midnight.
                char completo[19];
                // At most ten characters of the value are kept, so the nine of the midnight time
                // fit in the 19 of completo: "2024-03-05" becomes "2024-03-05 00:00:00".
                const std::size_t dia = std::min<std::size_t>(s.size(), 10);
                std::memcpy(completo, s.data(), dia);
                std::memcpy(completo + dia, " 00:00:00", 9);
                r = ComparaExacto(std::string_view(completo, std::min<std::size_t>(dia + 9, 19)), f);
            }
            return Resultado(c.op, r);
        }
        break;
    case ClaseDato::SinTipo:
        // Without a declared type the comparison is numeric only if cell and literal are both
        // numbers. Otherwise it is one of texts, and so is a like, which matches the digits of a
        // number as written.
        if ((entero || real) && c.literalNumerico && c.op != Operador::Como)
            return Resultado(c.op, ComparaDoble(entero ? static_cast<double>(celda.entero) : celda.real, c.numero));
        [[fallthrough]];
    case ClaseDato::Texto:
        if (tipo == TipoCelda::Texto) {
            const std::string_view s = tabla.Bytes(celda);
            if (EsAscii(s)) return ComparaTextoAscii(c, s);
            return ComparaTextoClausula(c, tabla.Texto(celda));
        }
        break;
    }
    return EvaluaClausula(c, tabla.Variante(celda));
}

// Turns a three-way comparison into the operator's answer; only the sign of r counts.
bool Criterio::Resultado(Operador op, int r) {
    switch (op) {
    case Operador::Mayor: return r > 0;
    case Operador::Menor: return r < 0;
    case Operador::Igual: return r == 0;
    case Operador::MayorIgual: return r >= 0;
    case Operador::MenorIgual: return r <= 0;
    case Operador::Diferente: return r != 0;
    case Operador::Como: return r == 0;
    }
    return false;
}

// Decides the same clauses as ComparaTextoAscii, for values that are not plain ASCII or come as a
// QVariant. A change to the matching rules belongs in both, or rows would match or not depending
// on their letters.
bool Criterio::ComparaTextoClausula(const Clausula& c, const QString& valor) const {
    if (c.op != Operador::Como) return Resultado(c.op, ComparaPlegado(valor, c.texto));
    if (c.patron == Patron::Todo) return true;
    if (c.patron == Patron::Exacto) return ComparaPlegado(valor, c.texto) == 0;
    // An ASCII value is matched without folding it (case-blind ASCII equals the
    // fold there); otherwise against its folded form.
    QStringView v(valor);
    // Holds the folded text that v then points into, so it has to live until the function returns.
    QString plegado;
    Qt::CaseSensitivity cs = Qt::CaseInsensitive;
    if (!EsAscii(v)) {
        plegado = PliegaConBlancos(valor);
        v = plegado;
        cs = Qt::CaseSensitive;
    } else if (!c.textoAscii) {
        return false;  // a folded non-ASCII letter never meets an ASCII value
    }
    const QStringView p(c.texto);
    switch (c.patron) {
    // Blanks at the end of the value are ignored: "ABC  " ends with "bc".
    case Patron::Sufijo: return SinBlancosFinales(v).endsWith(p, cs);
    case Patron::Prefijo:
        if (v.startsWith(p, cs)) return true;
        // A char(n) value reads back blank-padded to n: a prefix ending in blanks
        // may run into the padding.
        if (c.relleno == 0 || v.size() >= p.size() || p.size() > c.relleno) return false;
        // With a char(5) column, the value "AB" and the prefix "ab" plus two blanks, the pattern
        // starts with the whole value and the rest of it is blank, so it matches.
        return p.startsWith(v, cs) && SinBlancosFinales(p.mid(v.size())).isEmpty();
    case Patron::Contiene: {
        if (v.contains(p, cs)) return true;
        // The padding stands at the end of the value, so only a pattern that ends in a blank can
        // reach into it.
        if (c.relleno == 0 || !p.endsWith(QLatin1Char(' '))) return false;
        const QString relleno = v.toString().leftJustified(c.relleno, QLatin1Char(' '));
        return relleno.contains(p, cs);
    }
    default: return false;
    }
}

bool Criterio::ComparaTextoAscii(const Clausula& c, std::string_view valor) const {
    if (c.op != Operador::Como) return Resultado(c.op, ComparaAsciiSinCaso(SinBlancosFinales(valor), c.texto));
    if (c.patron == Patron::Todo) return true;
    if (c.patron == Patron::Exacto) return ComparaAsciiSinCaso(SinBlancosFinales(valor), c.texto) == 0;
    if (!c.textoAscii) return false;  // a folded non-ASCII letter never meets an ASCII value
    const QStringView p(c.texto);
    const std::size_t np = static_cast<std::size_t>(p.size());
    switch (c.patron) {
    case Patron::Sufijo: {
        const std::string_view v = SinBlancosFinales(valor);
        // The sizes are unsigned: the length test must come first, or the subtraction would wrap
        // for a value shorter than the pattern.
        return v.size() >= np && CoincideEn(v, v.size(), v.size() - np, p);
    }
    case Patron::Prefijo:
    case Patron::Contiene: {
        // A char(n) value reads back blank-padded to n: a prefix or a contained part
        // ending in blanks may run into the padding.
        const std::size_t largo = std::max(valor.size(), static_cast<std::size_t>(std::max(c.relleno, 0)));
        if (c.patron == Patron::Prefijo) return CoincideEn(valor, largo, 0, p);
        // Tries each start at which the pattern still fits in the padded length. For "AB" in a
        // char(5) column and a pattern of three characters, largo is 5 and the starts are 0 to 2.
        for (std::size_t desde = 0; desde + np <= largo; ++desde)
            if (CoincideEn(valor, largo, desde, p)) return true;
        return false;
    }
    default: return false;
    }
}

// Repeats the rules of EvaluaCelda on a QVariant, converting where the storage does not match the
// column's class, such as a number kept as text.
bool Criterio::EvaluaClausula(const Clausula& c, const QVariant& valor) const {
    if (valor.isNull()) return false;
    const int tipo = valor.typeId();
    switch (c.clase) {
    case ClaseDato::Texto: return ComparaTextoClausula(c, valor.toString());
    case ClaseDato::Moneda:
        if (tipo == QMetaType::LongLong && c.escalaExacta)
            return Resultado(c.op, ComparaEscalado(valor.toLongLong(), c.escalado, c.resto));
        // The raw value is the amount x 10,000, so it is divided before it meets the literal as
        // written.
        return Resultado(c.op, ComparaDoble(valor.toDouble() / 10000.0, c.numero));
    case ClaseDato::Entero:
        if (tipo == QMetaType::LongLong && c.escalaExacta) {
            const qlonglong s = valor.toLongLong();
            if (s > -900000000000000LL && s < 900000000000000LL)
                return Resultado(c.op, ComparaEscalado(s * 10000, c.escalado, c.resto));
        }
        return Resultado(c.op, ComparaDoble(valor.toDouble(), c.numero));
    case ClaseDato::Real: return Resultado(c.op, ComparaDoble(valor.toDouble(), c.numero));
    case ClaseDato::Bit: {
        // Booleans as the objects hold them: True is -1.
        const int v = valor.toLongLong() != 0 ? -1 : 0;
        const int l = c.numero != 0 ? -1 : 0;
        return Resultado(c.op, v < l ? -1 : (v > l ? 1 : 0));
    }
    case ClaseDato::Fecha: {
        const QString s = valor.toString();
        int r;
        if (c.soloDia) {
            r = QStringView(s).left(10).compare(QStringView(c.fecha));
        } else if (s.size() >= 19) {
            r = QStringView(s).left(19).compare(QStringView(c.fecha));
        } else {
            // A date without its time part stands for midnight.
            const QString completo = (s.left(10) + QStringLiteral(" 00:00:00")).left(19);
            r = QStringView(completo).compare(QStringView(c.fecha));
        }
        return Resultado(c.op, r < 0 ? -1 : (r > 0 ? 1 : 0));
    }
    case ClaseDato::SinTipo:
        if (EsNumerico(valor) && c.literalNumerico && c.op != Operador::Como)
            return Resultado(c.op, ComparaDoble(valor.toDouble(), c.numero));
        return ComparaTextoClausula(c, valor.toString());
    }
    return false;
}

}  // namespace utilvex::bd
