#include "TrasladoFilas.h"

#include <QStringList>

namespace periflux {

namespace {

// A column of the later period's row and what it takes from the earlier row
// (an expression over the earlier row's columns; "" copies the column itself).
struct Columna {
    const char* nombre;
    const char* origen;
};

constexpr const char* kMarca = "ReqTrasSaldos";

// The account: the listed columns only; Debe, Haber, DebeComp, HaberComp and
// BandMov take their defaults, the computed columns their formulas.
constexpr Columna kCuentas[] = {
    {"NumCta", ""},     {"Tipo", ""},
    {"Naturaleza", ""}, {"Descripcion", ""},
    {"Estatus", ""},    {"Afectable", ""},
    {"SaldoIni", "SaldoFin"},
    {"SaldoIniComp", "SaldoFinComp"},
    {"PreAnual", ""},   {"PreAcum", "PreMen + PreAcum"},
    {"Deptal", ""},     {"Moneda", ""},
    {kMarca, ""},       {"AfePolAjuCam", ""},
};

// The account in a department.
constexpr Columna kCuentasDepto[] = {
    {"NumCta", ""},
    {"Depto", ""},
    {"SaldoIni", "SaldoFin"},
    {"SaldoIniComp", "SaldoFinComp"},
    {"Afectable", ""},
    {kMarca, ""},
};

template <std::size_t N>
QString Inserta(const Columna (&columnas)[N], const QString& destino, const QString& origen, Marca marca,
                const QString& clave) {
    QStringList nombres, valores;
    for (const Columna& c : columnas) {
        const QString nombre = QString::fromLatin1(c.nombre);
        nombres << nombre;
        if (nombre == QLatin1String(kMarca) && marca == Marca::EnCero)
            valores << QStringLiteral("0");
        else if (*c.origen)
            valores << QString::fromLatin1(c.origen);
        else
            valores << QStringLiteral("o.") + nombre;
    }
    QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 AS o")
                      .arg(destino, nombres.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")), origen);
    if (!clave.isEmpty()) sql += QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM %1 AS d WHERE %2)").arg(destino, clave);
    return sql;
}

}  // namespace

QString InsertaCuentas(const QString& destino, const QString& origen, Marca marca, bool soloFaltantes) {
    return Inserta(kCuentas, destino, origen, marca,
                   soloFaltantes ? QStringLiteral("d.NumCta = o.NumCta") : QString());
}

QString InsertaCuentasDepto(const QString& destino, const QString& origen, Marca marca, bool soloFaltantes) {
    return Inserta(kCuentasDepto, destino, origen, marca,
                   soloFaltantes ? QStringLiteral("d.NumCta = o.NumCta AND d.Depto = o.Depto") : QString());
}

}  // namespace periflux
