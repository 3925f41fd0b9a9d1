#include "TipoDeclarado.h"

#include <QHash>

namespace utilvex::bd {

namespace {

// n of "CHAR(n)", "NCHAR(n)" or "CHARACTER(n)" (blanks allowed inside), 0 for any other
// text type; read by hand, since a regular expression costs a short-lived caller more
// to build than all its reads.
int AnchoFijo(QStringView t) {
    if (t.startsWith(u'N')) t = t.mid(1);
    if (t.startsWith(QLatin1String("CHARACTER")))
        t = t.mid(9);
    else if (t.startsWith(QLatin1String("CHAR")))
        t = t.mid(4);
    else
        return 0;
    t = t.trimmed();
    if (!t.startsWith(u'(') || !t.endsWith(u')')) return 0;
    t = t.mid(1, t.size() - 2).trimmed();
    if (t.isEmpty()) return 0;
    int n = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9') return 0;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// The reading of an upper-case, trimmed, non-empty type.
TipoDeclarado Lee(const QString& t) {
    TipoDeclarado r;
    // The order matters: SMALLMONEY before INT, SMALLDATETIME before INT and CHAR.
    if (t.contains(QLatin1String("MONEY")))
        r.clase = ClaseDato::Moneda;
    else if (t == QLatin1String("BIT") || t.startsWith(QLatin1String("BIT(")))
        r.clase = ClaseDato::Bit;
    else if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME")))
        r.clase = ClaseDato::Fecha;
    else if (t.contains(QLatin1String("INT")))
        r.clase = ClaseDato::Entero;
    else if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")) ||
             t.contains(QLatin1String("CLOB")))
        r.clase = ClaseDato::Texto;
    else if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
             t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("NUMERIC")) ||
             t.contains(QLatin1String("DECIMAL")))
        r.clase = ClaseDato::Real;
    if (r.clase == ClaseDato::Texto) r.ancho = AnchoFijo(t);
    return r;
}

}  // namespace

TipoDeclarado LeeTipoDeclarado(const QString& tipoDeclarado) {
    // A schema has few declared types, and every query reads its columns' again: each
    // text is read once per thread (a bounded number of them).
    thread_local QHash<QString, TipoDeclarado> leidos;
    const auto leido = leidos.constFind(tipoDeclarado);
    if (leido != leidos.cend()) return *leido;
    const QString t = tipoDeclarado.trimmed().toUpper();
    TipoDeclarado r;
    if (!t.isEmpty()) r = Lee(t);
    if (leidos.size() < 256) leidos.insert(tipoDeclarado, r);
    return r;
}

}  // namespace utilvex::bd
