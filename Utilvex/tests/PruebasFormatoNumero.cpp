// Amounts shown with the display masks.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "utilvex/FormatoNumero.h"

using utilvex::FormateaNumero;

namespace {

// Feeds values and masks to FormateaNumero and compares the text it returns, through tables of
// cases that a loop runs one by one. The masks here hold a section for positive values and zero
// and, after the semicolon, one for negative values. The tests cover these masks first, then
// rounding, negatives that round to zero, amounts given as scaled integers, less usual patterns
// and values that are not finite. Each failing case prints its input, so the row can be found in
// the table.
const QString kMon = QStringLiteral("$#,##0.00;$-#,##0.00");
const QString kMonSinDec = QStringLiteral("$#,##0;$-#,##0");
const QString kCan = QStringLiteral("#,##0.00;-#,##0.00");
const QString kCanSinDec = QStringLiteral("#,##0;-#,##0");
// The percent sign multiplies by 100 before rounding, so 0.1234 is shown as 12.34%.
const QString kPorc = QStringLiteral("##0.00%;-##0.00%");
const QString kPorcSinDec = QStringLiteral("##0%;-##0%");
// Four decimals are kept, so 11.23456 becomes 11.2346.
const QString kTipoCamb = QStringLiteral("#,##0.0000;-#,##0.0000");

struct Caso {
    double valor;
    QString mascara;
    const char* esperado;
};

}  // namespace

TEST(FormatoNumero, MascarasDelSistema) {
    // Grouping follows the rounded value: 999.5 without decimals becomes 1000 and gains a comma.
    // For percentages the half is judged after scaling, so 0.125 becomes 12.5 and then 13%.
    const Caso casos[] = {
        {0, kMon, "$0.00"},
        {1234.5, kMon, "$1,234.50"},
        {-1234.5, kMon, "$-1,234.50"},
        {1234567.891, kMon, "$1,234,567.89"},
        {0.5, kMon, "$0.50"},
        {-1234, kMonSinDec, "$-1,234"},
        {0, kMonSinDec, "$0"},
        {999.5, kMonSinDec, "$1,000"},
        {-999.5, kMonSinDec, "$-1,000"},
        {100, kMonSinDec, "$100"},
        {1000000, kCan, "1,000,000.00"},
        {-0.01, kCan, "-0.01"},
        {-12, kCanSinDec, "-12"},
        {123456, kCanSinDec, "123,456"},
        {0.1234, kPorc, "12.34%"},
        {-0.5, kPorc, "-50.00%"},
        {1.5, kPorc, "150.00%"},
        {0.0049, kPorc, "0.49%"},
        {0.125, kPorcSinDec, "13%"},
        {0, kPorcSinDec, "0%"},
        {12.5, kTipoCamb, "12.5000"},
        {11.23456, kTipoCamb, "11.2346"},
        {1234.5, QStringLiteral("#,##0;-#,##0"), "1,235"},
    };
    for (const auto& c : casos) {
        // Converted to std::string so that the comparison with the const char* is by content, not
        // by address.
        EXPECT_EQ(FormateaNumero(c.valor, c.mascara).toStdString(), c.esperado)
            << c.valor << " " << c.mascara.toStdString();
    }
}

TEST(FormatoNumero, RedondeaMitadLejosDeCeroSobreElValorDecimal) {
    // Halves are judged on the decimal digits, not on the exact binary value, so 2.675 gives 2.68
    // and 1.005 gives 1.01. A carry can lengthen the number, as 9999.995 does on becoming
    // 10,000.00.
    const Caso casos[] = {
        {2.675, kMon, "$2.68"},  // the binary double is 2.67499999...
        {-2.675, kMon, "$-2.68"},      {1.005, kMon, "$1.01"},         {0.125, kMon, "$0.13"},
        {-0.125, kMon, "$-0.13"},      {2.5, kMonSinDec, "$3"},        {-2.5, kMonSinDec, "$-3"},
        {0.0001, kTipoCamb, "0.0001"}, {0.00005, kTipoCamb, "0.0001"}, {0.00004, kTipoCamb, "0.0000"},
        {9999.995, kCan, "10,000.00"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FormateaNumero(c.valor, c.mascara).toStdString(), c.esperado) << c.valor;
    }
}

TEST(FormatoNumero, UnNegativoQueRedondeaACeroSeMuestraComoCero) {
    // The sign depends on the rounded result. With two decimals -0.004 becomes zero and loses its
    // minus, while -0.005 rounds to -0.01 and keeps it.
    const Caso casos[] = {
        {-0.004, kMon, "$0.00"},
        {-0.005, kMon, "$-0.01"},
        {-0.4, kMonSinDec, "$0"},
        {-0.00004, kTipoCamb, "0.0000"},
        {-0.00004, kPorc, "0.00%"},
        {-0.0, kMon, "$0.00"},
        {-0.004, QStringLiteral("0.00"), "0.00"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FormateaNumero(c.valor, c.mascara).toStdString(), c.esperado) << c.valor;
    }
}

TEST(FormatoNumero, DineroEscalado) {
    // The integer argument selects another reading of the value, as ten-thousandths: 26750 is
    // 2.675 and -40 is -0.004. The type of the field matters, because a double of 26750 would be
    // shown as 26,750.00.
    const struct {
        std::int64_t escalado;
        QString mascara;
        const char* esperado;
    } casos[] = {
        {26750, kMon, "$2.68"},
        {-26750, kMon, "$-2.68"},
        {-40, kMon, "$0.00"},
        {-50, kMon, "$-0.01"},
        {12345000, kMon, "$1,234.50"},
        {-12340000, kMonSinDec, "$-1,234"},
        {125000, kTipoCamb, "12.5000"},
        {0, kMon, "$0.00"},
        {std::numeric_limits<std::int64_t>::max(), kMon, "$922,337,203,685,477.58"},
        {std::numeric_limits<std::int64_t>::min(), kMon, "$-922,337,203,685,477.58"},
        {26750, QString(), "2.675"},
        {-10000, QString(), "-1"},
    };
    // The smallest 64-bit value is among the cases because its magnitude does not fit in the same
    // signed type, so a plain negation would overflow. An empty mask drops trailing zeros: 26750
    // gives 2.675.
    for (const auto& c : casos) {
        EXPECT_EQ(FormateaNumero(c.escalado, c.mascara).toStdString(), c.esperado) << c.escalado;
    }
}

TEST(FormatoNumero, SignosDePatronYUnaSolaSeccion) {
    // With one section the minus goes before the whole text, as in -$1,234.50, whereas the
    // two-section masks place it after the peso sign. A negative section supplies its own marks,
    // so -7 gives (7) with no minus added. A "#" shows nothing for a missing digit, which leaves
    // zero empty under #,###.
    const Caso casos[] = {
        {-5, QStringLiteral("#,##0.00"), "-5.00"},  // one section: "-" in front
        {-1234.5, QStringLiteral("$#,##0.00"), "-$1,234.50"},
        {5, QStringLiteral("0000"), "0005"},
        {0.5, QStringLiteral("#.00"), ".50"},
        {0, QStringLiteral("#,###"), ""},
        {1.5, QStringLiteral("0.0#"), "1.5"},
        {1.25, QStringLiteral("0.0#"), "1.25"},
        {1.2, QStringLiteral("0.##"), "1.2"},
        {-7, QStringLiteral("#,##0;(#,##0)"), "(7)"},
        {-7, QStringLiteral("#,##0;"), "-7"},           // an empty negative section is absent
        {7, QStringLiteral("#,##0;-#,##0;cero"), "7"},  // further sections are ignored
        {1e15, kCan, "1,000,000,000,000,000.00"},
        {123, QString(), "123"},
        {2.675, QString(), "2.675"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FormateaNumero(c.valor, c.mascara).toStdString(), c.esperado)
            << c.valor << " " << c.mascara.toStdString();
    }
}

TEST(FormatoNumero, ValoresNoFinitosDanTextoVacio) {
    // Masks have no form for NaN or the infinities, so the result is empty, without even the peso
    // sign.
    EXPECT_TRUE(FormateaNumero(std::numeric_limits<double>::quiet_NaN(), kMon).isEmpty());
    EXPECT_TRUE(FormateaNumero(std::numeric_limits<double>::infinity(), kMon).isEmpty());
    EXPECT_TRUE(FormateaNumero(-std::numeric_limits<double>::infinity(), kMon).isEmpty());
}
