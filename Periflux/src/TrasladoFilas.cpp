/*
 * Composes the SQL text that makes a later period's rows out of an earlier period's; nothing is
 * executed here. InsertaDesde walks the written columns of the destination layout and decides
 * whether a column is omitted, set to 0, computed or copied, while PrimeraFaltante looks for a row
 * that the destination lacks. Both rely on SinClaveEn for the missing-key test and on the same
 * aliases, o for the earlier row and d for the destination, so an alias can only be renamed in the
 * helpers together.
 */
#include "TrasladoFilas.h"

#include <QStringList>

namespace periflux {

namespace {

const QString kMarca = QStringLiteral("ReqTrasSaldos");

// Columns that start again in the later period: they take their defaults.
bool EmpiezaDeNuevo(const QString& columna) {
    static const QStringList columnas{QStringLiteral("Debe"), QStringLiteral("Haber"), QStringLiteral("DebeComp"),
                                      QStringLiteral("HaberComp"), QStringLiteral("BandMov")};
    return columnas.contains(columna, Qt::CaseInsensitive);
}

// What a carried column takes from the earlier row; "" for a copy of itself.
QString Origen(const QString& columna) {
    if (!columna.compare(QLatin1String("SaldoIni"), Qt::CaseInsensitive)) return QStringLiteral("o.SaldoFin");
    if (!columna.compare(QLatin1String("SaldoIniComp"), Qt::CaseInsensitive)) return QStringLiteral("o.SaldoFinComp");
    // Both terms belong to the earlier row: with PreMen 100 and PreAcum 300 the later row starts
    // at 400.
    if (!columna.compare(QLatin1String("PreAcum"), Qt::CaseInsensitive)) return QStringLiteral("o.PreMen + o.PreAcum");
    return QString();
}

// "NOT EXISTS" the row's key (of `o`) in the table of `destino` (as `d`).
QString SinClaveEn(const utilvex::bd::DefinicionTabla& destino) {
    // With key columns NumCta and Depto the condition is d.NumCta = o.NumCta AND d.Depto =
    // o.Depto. The layout needs at least one key column, or WHERE would have no condition.
    QStringList iguales;
    for (const QString& c : ColumnasClave(destino)) iguales << QStringLiteral("d.%1 = o.%1").arg(c);
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 AS d WHERE %2)")
        .arg(utilvex::bd::CitaIdentificador(destino.nombre), iguales.join(QStringLiteral(" AND ")));
}

}  // namespace

QStringList ColumnasClave(const utilvex::bd::DefinicionTabla& tabla) {
    QStringList clave = tabla.clavePrimaria;
    for (const auto& c : tabla.columnas)
        if (c.clave) clave << c.nombre;
    return clave;
}

QString PrimeraFaltante(const utilvex::bd::DefinicionTabla& destino, const QString& origen) {
    QStringList clave;
    for (const QString& c : ColumnasClave(destino)) clave << QStringLiteral("o.") + c;
    const QString columnas = clave.join(QStringLiteral(", "));
    return QStringLiteral("SELECT %1 FROM %2 AS o WHERE %3 ORDER BY %1 LIMIT 1")
        .arg(columnas, origen, SinClaveEn(destino));
}

QString InsertaDesde(const utilvex::bd::DefinicionTabla& destino, const QString& origen, Marca marca,
                     bool soloFaltantes) {
    QStringList nombres, valores;
    for (const QString& columna : destino.ColumnasEscritas()) {
        // Leaving the column out of both lists is what lets the table's default apply. The two
        // lists must keep the same length and order.
        if (EmpiezaDeNuevo(columna)) continue;
        nombres << columna;
        // The mark is tested first; under Marca::Copiada it falls through to the last branch and
        // becomes o.ReqTrasSaldos.
        if (!columna.compare(kMarca, Qt::CaseInsensitive) && marca == Marca::EnCero)
            valores << QStringLiteral("0");
        else if (const QString o = Origen(columna); !o.isEmpty())
            valores << o;
        else
            valores << QStringLiteral("o.") + columna;
    }
    const QString tabla = utilvex::bd::CitaIdentificador(destino.nombre);
    QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 AS o")
                      .arg(tabla, nombres.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")), origen);
    if (soloFaltantes) sql += QStringLiteral(" WHERE ") + SinClaveEn(destino);
    return sql;
}

}  // namespace periflux
