// The money value: the cents rule, typed text, the mask and money's range.
#include <gtest/gtest.h>

#include <limits>

#include "utilvex/Moneda.h"

using utilvex::Moneda;

namespace {

// Checks the money value, held as an integer count of ten-thousandths, in rounding, parsing and
// arithmetic. Exact halves of a cent go to the even cent, so 10.125 gives 10.12 and 10.135 gives
// 10.14, unlike FormateaNumero, which rounds halves away from zero. Conversions from text or
// double give an empty optional when the input is not a valid amount, so a caller has to test it
// before reading the value.
TEST(Moneda, MitadesAlCentavoParYSignoTrasElPeso) {
    const QString mascara = QStringLiteral("$#,##0.00;$-#,##0.00");
    struct Caso {
        double valor;
        const char* texto;
    };
    const Caso casos[] = {{10.125, "$10.12"}, {10.135, "$10.14"},           {-2.675, "$-2.68"},
                          {-0.005, "$0.00"},  {1234567.5, "$1,234,567.50"}, {0, "$0.00"}};
    for (const Caso& c : casos) {
        EXPECT_EQ(Moneda::TextoCentavos(c.valor, mascara), QString::fromUtf8(c.texto)) << c.valor;
        // The stored value rounds the same way.
        EXPECT_EQ(Moneda::DeDoble(c.valor)->ACentavos().Texto(mascara), QString::fromUtf8(c.texto)) << c.valor;
    }
}

TEST(Moneda, TextoTecleadoYFueraDelIntervalo) {
    // Blanks around the text are ignored, and 1150.005 is stored as 11500050.
    EXPECT_EQ(Moneda::DeTexto(QStringLiteral(" 1150.005 "))->Escalado(), 11500050);
    EXPECT_EQ(Moneda::DeTexto(QStringLiteral("2.675"))->Escalado(), 26750);
    EXPECT_EQ(Moneda::DeTexto(QStringLiteral("-3"))->Escalado(), -30000);
    for (const char* t : {"", "  ", "1,5", "abc", "1e300", "inf", "nan"})
        EXPECT_FALSE(Moneda::DeTexto(QString::fromLatin1(t)).has_value()) << t;
    // 1e15 is finite, but times 10000 it is 1e19, above the 64-bit limit of about 9.22e18.
    for (double v : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 1e15, -1e15}) {
        EXPECT_FALSE(Moneda::DeDoble(v).has_value()) << v;
        EXPECT_FALSE(Moneda::CentavosDe(v).has_value()) << v;
    }
    // Kept to four decimals the value is 1150.0050, and the trailing zero is dropped.
    EXPECT_EQ(Moneda::TextoDecimal(1150.00501), QStringLiteral("1150.005"));
}

TEST(Moneda, ComplementoYSumasExactas) {
    // 100 at 11.5 and 11.5 at 17.5: the complements the line table stores.
    EXPECT_EQ(Moneda::DeEscalado(1000000).Complemento(Moneda::DeEscalado(115000)).Escalado(), 10500000);
    // The product less the amount itself: 11.5 times 17.5 is 201.25, less 11.5 leaves 189.75. A
    // rate of exactly 1, as in the next line, leaves zero.
    EXPECT_EQ(Moneda::DeEscalado(115000).Complemento(Moneda::DeEscalado(175000)).Escalado(), 1897500);
    EXPECT_EQ(Moneda::DeEscalado(123).Complemento(Moneda::DeEscalado(10000)).Escalado(), 0);
    Moneda suma;
    // Each 0.1 is stored as 1000, so ten of them make exactly 10000; the same sum in doubles falls
    // just short of 1.
    for (int i = 0; i < 10; ++i) suma += *Moneda::DeDoble(0.1);
    EXPECT_EQ(suma, Moneda::DeEscalado(10000));
    EXPECT_EQ((suma - *Moneda::DeDoble(0.3)).Doble(), 0.7);
}

}  // namespace
