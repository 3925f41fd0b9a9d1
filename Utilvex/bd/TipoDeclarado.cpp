#include "TipoDeclarado.h"

#include <QRegularExpression>

namespace utilvex::bd {

TipoDeclarado LeeTipoDeclarado(const QString& tipoDeclarado) {
    const QString t = tipoDeclarado.trimmed().toUpper();
    TipoDeclarado r;
    if (t.isEmpty()) return r;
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
    if (r.clase == ClaseDato::Texto) {
        static const QRegularExpression reFijo(QStringLiteral("^N?CHAR(?:ACTER)?\\s*\\(\\s*(\\d+)\\s*\\)$"));
        const auto m = reFijo.match(t);
        if (m.hasMatch()) r.ancho = m.captured(1).toInt();
    }
    return r;
}

}  // namespace utilvex::bd
