#pragma once
// Money and smalldatetime conversions of the layer.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace utilvex::bd {

// Money: amount x 10,000 as a 64-bit integer, rounded half away from zero at
// 4 decimals from the shortest decimal text of the double (2.675 -> 26750).
std::int64_t DobleAMoneda(double valor);
double MonedaADoble(std::int64_t escalado);
// Shortest decimal text of a double rounded half away from zero to `decimales`.
QString RedondeaDecimal(double valor, int decimales);
// An amount in whole cents, rounded on its shortest decimal text with an exact
// half going to the even cent (10.125 -> 1012, 10.135 -> 1014, -0.005 -> 0): the
// rounding of the balance test and of the totals the screens show. Nothing for a
// value outside money's range (the range of DobleAMoneda), infinity or NaN.
std::optional<std::int64_t> Centavos(double valor);
// The same as an amount: Centavos(valor) / 100; a value Centavos refuses is returned unchanged.
double RedondeaCentavos(double valor);
// A money value x 10,000 rounded to whole cents, an exact half going to the even
// cent, still x 10,000 (101250 -> 101200, 101350 -> 101400): the amounts the
// screens show are formatted from it.
std::int64_t CentavosEscalado(std::int64_t escalado);

// smalldatetime text "YYYY-MM-DD HH:MM:00".
QString FechaATexto(const QDateTime& momento);
QString FechaATexto(const QDate& fecha);
std::optional<QDateTime> TextoAFecha(const QString& texto);

}  // namespace utilvex::bd
