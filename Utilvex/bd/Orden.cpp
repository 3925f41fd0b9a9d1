/*
 * Parses a sort text into keys and orders row indices by them. Analiza resolves each column name
 * to its position and data class; Ordena then compares cells key by key and rearranges only the
 * index list, leaving the rows untouched. Text that needs folding is prepared before the sort
 * begins. Pairs of cells that have no direct comparison are turned into variants and go to
 * ComparaValores.
 */
#include "Orden.h"

#include <algorithm>

#include "ColacionAscii.h"
#include "ComparaNumeros.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Colacion.h"

namespace utilvex::bd {

// A blank text gives an order without keys, which leaves the rows as they are. Otherwise a bad
// part throws, and no partial order is returned.
Orden Orden::Analiza(const QString& texto, const QStringList& nombres, const QStringList& tipos) {
    Orden o;
    if (texto.trimmed().isEmpty()) return o;
    const QStringList partes = texto.split(QLatin1Char(','));
    for (const QString& parte : partes) {
        const QStringList palabras = parte.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // An empty part is an error too, so "A,,B" and a trailing comma are refused.
        if (palabras.isEmpty() || palabras.size() > 2)
            throw ErrorLdv(errores::kCriterioInvalido,
                           QStringLiteral("El orden \"%1\" no es válido: cada parte es una columna seguida, "
                                          "si acaso, de ASC o DESC.")
                               .arg(texto));
        Clave k;
        for (int i = 0; i < nombres.size(); ++i)
            if (nombres[i].compare(palabras[0], Qt::CaseInsensitive) == 0) {
                // If two columns share a name, the first one is used.
                k.columna = i;
                break;
            }
        if (k.columna < 0)
            throw ErrorLdv(
                errores::kColumnaDesconocida,
                QStringLiteral("La columna %1 del orden \"%2\" no existe en el recordset.").arg(palabras[0], texto));
        if (palabras.size() == 2) {
            if (palabras[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0)
                k.descendente = true;
            else if (palabras[1].compare(QLatin1String("ASC"), Qt::CaseInsensitive) != 0)
                throw ErrorLdv(
                    errores::kCriterioInvalido,
                    QStringLiteral("El orden \"%1\" no es válido: %2 no es ASC ni DESC.").arg(texto, palabras[1]));
        }
        k.clase = LeeTipoDeclarado(k.columna < tipos.size() ? tipos[k.columna] : QString()).clase;
        o.claves_.push_back(k);
    }
    return o;
}

namespace {

// Returns -1, 0 or 1 for the ascending order; the caller turns it round for DESC.
int ComparaValores(ClaseDato clase, const QVariant& x, const QVariant& y) {
    const bool nx = x.isNull(), ny = y.isNull();
    if (nx || ny) return nx == ny ? 0 : (nx ? -1 : 1);  // nulls first, as the server sorts
    switch (clase) {
    case ClaseDato::Texto: return ComparaTexto(x.toString(), y.toString());
    case ClaseDato::Fecha: {
        const int r = x.toString().compare(y.toString());
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    case ClaseDato::Entero:
    case ClaseDato::Moneda:
    case ClaseDato::Bit:
        // Two integers are compared as such because a double is exact only up to 2^53:
        // 9007199254740992 and 9007199254740993 would come out equal.
        if (x.typeId() == QMetaType::LongLong && y.typeId() == QMetaType::LongLong) {
            const qlonglong a = x.toLongLong(), b = y.toLongLong();
            return a < b ? -1 : (a > b ? 1 : 0);
        }
        return ComparaDoble(x.toDouble(), y.toDouble());
    case ClaseDato::Real: return ComparaDoble(x.toDouble(), y.toDouble());
    case ClaseDato::SinTipo: {
        const bool ex = EsNumerico(x), ey = EsNumerico(y);
        if (ex && ey) return ComparaDoble(x.toDouble(), y.toDouble());
        if (ex != ey) return ex ? -1 : 1;  // numbers before texts
        return ComparaTexto(x.toString(), y.toString());
    }
    }
    return 0;
}

}  // namespace

void Orden::Ordena(QVector<int>& filas, const QVector<QVector<QVariant>>& datos) const {
    int columnas = 0;
    // Rows may differ in length, so the longest sets the width: rows of 2 and 3 values give 3
    // columns.
    for (const QVector<QVariant>& fila : datos) columnas = std::max(columnas, static_cast<int>(fila.size()));
    Ordena(filas, TablaCeldas::DeVariantes(datos, columnas));
}

// Each index in filas must be a valid row of datos, as it is used directly as a position in the
// tables built below.
void Orden::Ordena(QVector<int>& filas, const TablaCeldas& datos) const {
    if (claves_.empty() || filas.size() < 2) return;
    // The cells of each row, found once rather than at every comparison.
    std::vector<const Celda*> celdas(static_cast<size_t>(datos.Filas()));
    datos.RecorreFilas([&](int f, const Celda* fila) { celdas[static_cast<size_t>(f)] = fila; });
    // Text keys: a text of plain ASCII compares on its bytes, folded as it goes;
    // any other value of a text column is folded once, here, and compared by its
    // folded form (ASCII bytes are the code units of their text, so both kinds
    // order together as the folded texts do).
    std::vector<std::vector<QString>> plegados(claves_.size());
    for (size_t k = 0; k < claves_.size(); ++k) {
        const int c = claves_[k].columna;
        // A key beyond the table's columns has nothing to fold; celdaDe reads it as null for all
        // rows, so it decides nothing.
        if (claves_[k].clase != ClaseDato::Texto || c >= datos.Columnas()) continue;
        for (int f : filas) {
            const Celda& celda = celdas[static_cast<size_t>(f)][c];
            if (celda.tipo == TipoCelda::Nulo) continue;
            if (celda.tipo == TipoCelda::Texto && EsAscii(datos.Bytes(celda))) continue;
            // Allocated at the first text that needs it, so an all-ASCII key costs nothing. It is
            // sized by the rows of datos, not of filas, because it is looked up by row number.
            if (plegados[k].empty()) plegados[k].resize(static_cast<size_t>(datos.Filas()));
            plegados[k][static_cast<size_t>(f)] = PliegaTexto(datos.Variante(celda).toString());
        }
    }
    static const Celda nula{};
    auto celdaDe = [&](int fila, int columna) -> const Celda& {
        return columna < datos.Columnas() ? celdas[static_cast<size_t>(fila)][columna] : nula;
    };
    auto comparaTexto = [&](size_t k, int a, const Celda& x, int b, const Celda& y) {
        const std::vector<QString>& p = plegados[k];
        // A null result means that the row's text is plain ASCII and its bytes can be read
        // directly. Null cells do not get this far, since compara settles them first.
        auto plegado = [&p](int f) -> const QString* {
            return p.empty() || p[static_cast<size_t>(f)].isNull() ? nullptr : &p[static_cast<size_t>(f)];
        };
        const QString* pa = plegado(a);
        const QString* pb = plegado(b);
        if (!pa && !pb)
            return ComparaAsciiSinCaso(SinBlancosFinales(datos.Bytes(x)), SinBlancosFinales(datos.Bytes(y)));
        if (!pa) return ComparaAsciiSinCaso(SinBlancosFinales(datos.Bytes(x)), *pb);
        // The arguments are swapped here, y's bytes against a's folded text, so the sign is turned
        // back.
        if (!pb) return -ComparaAsciiSinCaso(SinBlancosFinales(datos.Bytes(y)), *pa);
        const int r = pa->compare(*pb);
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    };
    auto compara = [&](size_t k, int a, int b) {
        const Clave& clave = claves_[k];
        const Celda& x = celdaDe(a, clave.columna);
        const Celda& y = celdaDe(b, clave.columna);
        const bool nx = x.tipo == TipoCelda::Nulo, ny = y.tipo == TipoCelda::Nulo;
        if (nx || ny) return nx == ny ? 0 : (nx ? -1 : 1);  // nulls first, as the server sorts
        switch (clave.clase) {
        case ClaseDato::Texto: return comparaTexto(k, a, x, b, y);
        case ClaseDato::Fecha:
            // The stored date texts are compared directly; a pair with another kind of value
            // leaves the switch for the variant comparison.
            if (x.tipo == TipoCelda::Texto && y.tipo == TipoCelda::Texto) {
                const std::string_view sx = datos.Bytes(x), sy = datos.Bytes(y);
                if (EsAscii(sx) && EsAscii(sy)) return ComparaExacto(sx, sy);
            }
            break;
        case ClaseDato::Entero:
        case ClaseDato::Moneda:
        case ClaseDato::Bit:
            if (x.tipo == TipoCelda::Entero && y.tipo == TipoCelda::Entero)
                return x.entero < y.entero ? -1 : (x.entero > y.entero ? 1 : 0);
            break;
        case ClaseDato::Real:
        case ClaseDato::SinTipo: break;
        }
        return ComparaValores(clave.clase, datos.Variante(x), datos.Variante(y));
    };
    // The first key that differs decides. With DESC, 5 against 3 gives r = 1 and 5 goes first;
    // nulls, first when ascending, therefore end up last. Rows equal on all keys give false both
    // ways, which stable_sort requires and which keeps their earlier order.
    auto antes = [&](int a, int b) {
        for (size_t k = 0; k < claves_.size(); ++k) {
            const int r = compara(k, a, b);
            if (r != 0) return claves_[k].descendente ? r > 0 : r < 0;
        }
        return false;
    };
    std::stable_sort(filas.begin(), filas.end(), antes);
}

}  // namespace utilvex::bd
