// Account-number forms, input masks and the display masks of the function library.
#include <gtest/gtest.h>

#include <functional>

#include "EntornoPruebas.h"
#include "ErroresPrueba.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/FormatoNumero.h"
#include "utilvex/NumerosError.h"
#include "utilvex/clsBiblioFunc.h"

using utilvex::clsBiblioFunc;
using utilvex::DigitosNivel;
namespace err = utilvex::errores;

namespace {

// The lambda runs while the program's globals are initialised, before main starts the tests, and
// the bool exists just to give that call a place. The reset is needed because the amount masks are
// shared between instances: a test that ends with ArmaMascaras(false) would otherwise leave its
// masks to the next one.
const bool g_registrado = [] {
    pruebas::AntesDeCadaPrueba([] { utilvex::ReiniciaValoresCompartidos(); });
    return true;
}();

// Four digits for the first level, three for the second and two for the third, nine in all. The
// zeros are levels not in use.
const QString kMascara432 = QStringLiteral("4-3-2-0-0-0-0-0-0");

// Starts from all zeros and lets DigitosxNivel fill it. An invalid mask throws out of here, so
// tests of bad masks call the method themselves.
DigitosNivel Digitos(const QString& mascara) {
    DigitosNivel d{};
    clsBiblioFunc().DigitosxNivel(d, mascara);
    return d;
}

using pruebas::NumeroError;

// Keeps the returned flag beside both outputs, because a refused capture can still leave text in
// sinFormato.
struct Capturada {
    bool ok;
    QString conFormato;
    QString sinFormato;
};

// Both output texts start empty, which matters because FormatNumCta adds to what conFormato
// already holds.
Capturada Captura(const QString& mascara, const QString& cuenta) {
    DigitosNivel d = Digitos(mascara);
    Capturada c;
    c.ok = clsBiblioFunc().FormatNumCta(c.conFormato, c.sinFormato, d, cuenta, utilvex::OrgCaptura);
    return c;
}

}  // namespace

// Each digit is one level and the dashes are merely skipped, so "432" reads the same as "4-3-2"
// and "--1--" has a single level. Levels not given stay at 0.
TEST(Cuentas, DigitosPorNivel) {
    const struct {
        const char* mascara;
        DigitosNivel digitos;
    } casos[] = {
        {"4-3-2-0-0-0-0-0-0", {4, 3, 2, 0, 0, 0, 0, 0, 0}},
        {"2-2-2-2-2-2-2-2-2", {2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {"6", {6, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"432", {4, 3, 2, 0, 0, 0, 0, 0, 0}},
        {"--1--", {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : casos) EXPECT_EQ(Digitos(c.mascara), c.digitos) << c.mascara;
}

TEST(Cuentas, DigitosPorNivelRechazaMascarasInvalidasSinCambiar) {
    const struct {
        const char* mascara;
        long numero;
    } casos[] = {
        {"1-1-1-1-1-1-1-1-1-1", err::kArgumentoInvalido},  // a tenth level
        {"4-3-x-0-0-0-0-0-0", err::kConversion},
        {"4-3- -0", err::kConversion},
        {"4+3", err::kConversion},
        {"4-\xd9\xa3", err::kConversion},  // an Arabic-Indic digit is no digit of a mask
    };
    for (const auto& c : casos) {
        // Filled beforehand with a valid mask so that a partial write would show: the mask of ten
        // ones would leave ones here if the levels were stored before the tenth was refused.
        DigitosNivel d = Digitos(kMascara432);
        EXPECT_EQ(NumeroError([&] { clsBiblioFunc().DigitosxNivel(d, QString::fromUtf8(c.mascara)); }), c.numero)
            << c.mascara;
        EXPECT_EQ(d, Digitos(kMascara432)) << c.mascara;
    }
}

TEST(Cuentas, ReglaDeLaMascaraDeDigitosPorNivel) {
    using utilvex::FallaMascara;
    struct Caso {
        const char* mascara;
        FallaMascara falla;
        const char* muestra;
        int niveles;
    };
    // The digits may add up to 20 but not 21: 9+9+2 passes and 9+9+3 fails, as does a total of 0.
    // That leaves one place of the 21-character key for the level. A level in use after an unused
    // one, as in 4-0-2, is refused too.
    const Caso casos[] = {
        {"4-3-2-0-0-0-0-0-0", FallaMascara::Ninguna, "Mascara: 9999-999-99", 3},
        {"9-9-2-0-0-0-0-0-0", FallaMascara::Ninguna, "Mascara: 999999999-999999999-99", 3},
        {"1-0-0-0-0-0-0-0-0", FallaMascara::Ninguna, "Mascara: 9", 1},
        {"4-3-_-0-0-0-0-0-0", FallaMascara::NivelIndefinido, "", 2},
        {"0-0-0-0-0-0-0-0-0", FallaMascara::TotalDigitos, "", 0},
        {"9-9-3-0-0-0-0-0-0", FallaMascara::TotalDigitos, "", 3},
        {"4-0-2-0-0-0-0-0-0", FallaMascara::NivelAnterior, "", 2},
    };
    for (const Caso& c : casos) {
        QString muestra;
        EXPECT_EQ(utilvex::RevisaMascaraCuenta(QString::fromLatin1(c.mascara), &muestra), c.falla) << c.mascara;
        // The sample is built for a valid mask and stays empty for a refused one.
        EXPECT_EQ(muestra, QString::fromLatin1(c.muestra)) << c.mascara;
        // Counts the levels with digits even when the mask is refused: 4-0-2 gives 2, though it
        // fails as a mask.
        EXPECT_EQ(utilvex::NivelesDeMascara(QString::fromLatin1(c.mascara)), c.niveles) << c.mascara;
    }
}

// The total runs from level 1 up to the one asked: level 2 gives 4 + 3 = 7. Levels of 0 or less
// give 0, and level 9 still gives 9 because unused levels add nothing. Asking for level 10 is an
// error.
TEST(Cuentas, TotalDeDigitos) {
    DigitosNivel d = Digitos(kMascara432);
    clsBiblioFunc bf;
    const struct {
        std::int16_t nivel;
        std::int16_t total;
    } casos[] = {{-1, 0}, {0, 0}, {1, 4}, {2, 7}, {3, 9}, {9, 9}};
    for (const auto& c : casos) EXPECT_EQ(bf.TotDig(d, c.nivel), c.total) << c.nivel;
    EXPECT_EQ(NumeroError([&] { bf.TotDig(d, 10); }), err::kArgumentoInvalido);
}

// Each segment is filled with zeros on the left to its level's width, the digits are filled with
// zeros on the right to 20, and the last character is the level. So "1-1-1" gives 0001, 001 and
// 01, then zeros, then 3. The level stops at the first segment that is zero: "1000-000-05" loses
// its 05 and is a level 1 account. Segments beyond the levels of the mask are ignored, as the 7 in
// "1000-5-10-7".
TEST(Cuentas, CapturaConMascara432) {
    const struct {
        const char* tecleada;
        const char* clave;
        const char* mostrada;
    } casos[] = {
        {"1000", "100000000000000000001", "1000-000-00"},
        {"1000-5", "100000500000000000002", "1000-005-00"},
        {"1-1-1", "000100101000000000003", "0001-001-01"},
        {"1000-000-05", "100000000000000000001", "1000-000-00"},
        {"1000-5-10-7", "100000510000000000003", "1000-005-10"},
        {"1000-5-0-7", "100000500000000000002", "1000-005-00"},
        {"0", "000000000000000000000", "0000-000-00"},
        {"0000-5", "000000000000000000000", "0000-000-00"},
        {"9999-999-99", "999999999000000000003", "9999-999-99"},
        {"0001-001", "000100100000000000002", "0001-001-00"},
    };
    for (const auto& c : casos) {
        const Capturada r = Captura(kMascara432, c.tecleada);
        EXPECT_TRUE(r.ok) << c.tecleada;
        EXPECT_EQ(r.sinFormato.toStdString(), c.clave) << c.tecleada;
        EXPECT_EQ(r.conFormato.toStdString(), c.mostrada) << c.tecleada;
        EXPECT_EQ(r.sinFormato.size(), int(utilvex::TotDigNumCta));
    }
}

TEST(Cuentas, CapturaRechazada) {
    // Empty segments, segments wider than their level, signs, blanks and digits of other scripts
    // are all refused. Nothing is trimmed, so a blank at either end is enough.
    for (const char* tecleada : {"1000-", "10000", "1000--5", "1a00", "", "-5", " 1000", "1000 ", "1000-5 ", "+100",
                                 "1000-1234", "1000-\xd9\xa3"}) {
        const Capturada r = Captura(kMascara432, QString::fromUtf8(tecleada));
        EXPECT_FALSE(r.ok) << tecleada;
        EXPECT_TRUE(r.conFormato.isEmpty()) << tecleada;
    }
    // An empty text leaves both outputs empty; a refused segment leaves the ones accepted before it.
    EXPECT_TRUE(Captura(kMascara432, "").sinFormato.isEmpty());
    // 1000 and 005 were already added when the x was refused. A caller must look at the returned
    // flag before using the key.
    EXPECT_EQ(Captura(kMascara432, "1000-5-x").sinFormato, "1000005");
}

TEST(Cuentas, CapturaConNueveNiveles) {
    const QString mascara = QStringLiteral("2-2-2-2-2-2-2-2-2");
    const Capturada nueve = Captura(mascara, "1-2-3-4-5-6-7-8-9-10");
    ASSERT_TRUE(nueve.ok);
    // Nine levels of two digits take 18 places, then come two zeros of filling and the level 9.
    // The tenth segment typed is ignored.
    EXPECT_EQ(nueve.sinFormato, "010203040506070809009");
    EXPECT_EQ(nueve.conFormato, "01-02-03-04-05-06-07-08-09");
    const Capturada cuatro = Captura(mascara, "11-22-33-44");
    ASSERT_TRUE(cuatro.ok);
    EXPECT_EQ(cuatro.sinFormato, "112233440000000000004");
    // The display shows every level of the mask, including those not typed, while the key's last
    // digit keeps the real level, 4.
    EXPECT_EQ(cuatro.conFormato, "11-22-33-44-00-00-00-00-00");
    const Capturada uno = Captura(QStringLiteral("6-0-0-0-0-0-0-0-0"), "123456");
    EXPECT_EQ(uno.sinFormato, "123456000000000000001");
    EXPECT_EQ(uno.conFormato, "123456");
}

// A key from the table is cut by the widths of the mask and joined with dashes, without checking
// it. A short key leaves empty pieces: "12" fills part of the first level and gives "12--".
TEST(Cuentas, ClaveDeTablaSeMuestraSinProbarla) {
    DigitosNivel d = Digitos(kMascara432);
    clsBiblioFunc bf;
    const struct {
        const char* clave;
        const char* mostrada;
    } casos[] = {
        {"100000500000000000002", "1000-005-00"},
        {"000100101000000000003", "0001-001-01"},
        {"12", "12--"},
        {"", "--"},
    };
    for (const auto& c : casos) {
        // The starting text shows that on this path the second output is replaced by the key, not
        // added to.
        QString con, sin = QStringLiteral("antes");
        EXPECT_TRUE(bf.FormatNumCta(con, sin, d, c.clave, utilvex::OrgTabla)) << c.clave;
        EXPECT_EQ(con.toStdString(), c.mostrada) << c.clave;
        EXPECT_EQ(sin, QString(c.clave));
    }
}

// Any origin other than the two known ones gives false without an exception and writes to neither
// output.
TEST(Cuentas, OrigenDesconocidoDaFalso) {
    DigitosNivel d = Digitos(kMascara432);
    QString con, sin;
    EXPECT_FALSE(clsBiblioFunc().FormatNumCta(con, sin, d, "1000", 2));
    EXPECT_FALSE(clsBiblioFunc().FormatNumCta(con, sin, d, "1000", -1));
    EXPECT_TRUE(con.isEmpty());
    EXPECT_TRUE(sin.isEmpty());
}

TEST(Cuentas, LosResultadosSeAgreganALoQueTraen) {
    DigitosNivel d = Digitos(kMascara432);
    // The bracket stays in front of the result, so a caller that reuses a text must clear it
    // first.
    QString con = QStringLiteral("["), sin;
    EXPECT_TRUE(clsBiblioFunc().FormatNumCta(con, sin, d, "1000-5", utilvex::OrgCaptura));
    EXPECT_EQ(con, "[1000-005-00");
    EXPECT_EQ(sin, "100000500000000000002");
}

// The last character tells the level. The parent keeps the digits of the levels above it, sets the
// rest to zero and lowers the level by one: 1000-005-10 at level 3 becomes 1000-005-00 at level 2.
TEST(Cuentas, CuentaDeMayor) {
    DigitosNivel d = Digitos(kMascara432);
    clsBiblioFunc bf;
    const struct {
        const char* clave;
        const char* papa;
    } casos[] = {
        {"100000500000000000002", "100000000000000000001"},
        {"100000510000000000003", "100000500000000000002"},
        {"100000000000000000001", "000000000000000000000"},
        {"000000000000000000000", ""},  // the key of no account has no parent
    };
    for (const auto& c : casos) {
        QString clave = c.clave;
        EXPECT_EQ(bf.NumCtaPapa(d, clave).toStdString(), c.papa) << c.clave;
        // The key is handed over as a variable, so this checks that the call leaves it as it was.
        EXPECT_EQ(clave, QString(c.clave));
    }
    // Walking up from a level-3 account reaches level 1 and then the key of no account.
    QString clave = QStringLiteral("100000510000000000003");
    int pasos = 0;
    // The level digit ends the walk: 3, 2, 1, 0 makes three steps. It relies on each parent being
    // one level up; a call that returned the same key would loop without end.
    while (!clave.endsWith(u'0')) {
        clave = bf.NumCtaPapa(d, clave);
        ++pasos;
    }
    EXPECT_EQ(pasos, 3);
    DigitosNivel nueve = Digitos("2-2-2-2-2-2-2-2-2");
    QString hoja = QStringLiteral("010203040506070809009");
    EXPECT_EQ(bf.NumCtaPapa(nueve, hoja), "010203040506070800008");
}

TEST(Cuentas, CuentaDeMayorDeClavesSinNivel) {
    DigitosNivel d = Digitos(kMascara432);
    clsBiblioFunc bf;
    // In each of these the place of the level digit holds no digit or does not exist, so no level
    // can be read and the call fails as a conversion.
    for (const char* clave : {"", "10000050000000000000X", "1000 "}) {
        QString c = clave;
        EXPECT_EQ(NumeroError([&] { bf.NumCtaPapa(d, c); }), err::kConversion) << clave;
    }
}

TEST(Cuentas, MascaraDeCaptura) {
    clsBiblioFunc bf;
    EXPECT_EQ(bf.MascCapCta(kMascara432), "####-###-##");
    EXPECT_EQ(bf.MascCapCta("6-0-0-0-0-0-0-0-0"), "######");
    EXPECT_EQ(bf.MascCapCta("2-2-2-2-2-2-2-2-2"), "##-##-##-##-##-##-##-##-##");
    // The mask ends at the first unused level, so the 3 after the 0 is left out.
    EXPECT_EQ(bf.MascCapCta("1-2-0-3-0-0-0-0-0"), "#-##");
    EXPECT_EQ(NumeroError([&] { bf.MascCapCta("4-a"); }), err::kConversion);
}

// The flag chooses between decimals and none. With it, amounts and percentages have two and the
// exchange rate four; without it, all three lose them.
TEST(Cuentas, MascarasDeImportes) {
    clsBiblioFunc bf;
    bf.ArmaMascaras(true);
    EXPECT_EQ(bf.MascCanPosyCero(), "#,##0.00");
    EXPECT_EQ(bf.MascCanNeg(), "-#,##0.00");
    // The two sections are the positive-or-zero mask and the negative one, joined by a semicolon.
    EXPECT_EQ(bf.MascCan(), "#,##0.00;-#,##0.00");
    EXPECT_EQ(bf.MascCanMonPosyCero(), "$#,##0.00");
    EXPECT_EQ(bf.MascCanMonNeg(), "$-#,##0.00");
    EXPECT_EQ(bf.MascCanMon(), "$#,##0.00;$-#,##0.00");
    EXPECT_EQ(bf.MascPorc(), "##0.00%;-##0.00%");
    EXPECT_EQ(bf.MascTipoCamb(), "#,##0.0000;-#,##0.0000");
    // A negative number takes the second section, which sets the minus after the currency sign.
    EXPECT_EQ(utilvex::FormateaNumero(-1234.5, bf.MascCanMon()), "$-1,234.50");

    bf.ArmaMascaras(false);
    // Another instance reads the same shared values.
    clsBiblioFunc otra;
    EXPECT_EQ(otra.MascCanPosyCero(), "#,##0");
    EXPECT_EQ(otra.MascCanNeg(), "-#,##0");
    EXPECT_EQ(otra.MascCan(), "#,##0;-#,##0");
    EXPECT_EQ(otra.MascCanMonPosyCero(), "$#,##0");
    EXPECT_EQ(otra.MascCanMonNeg(), "$-#,##0");
    EXPECT_EQ(otra.MascCanMon(), "$#,##0;$-#,##0");
    EXPECT_EQ(otra.MascPorc(), "##0%;-##0%");
    EXPECT_EQ(otra.MascTipoCamb(), "#,##0;-#,##0");
    EXPECT_EQ(utilvex::FormateaNumero(-1234.0, otra.MascCanMon()), "$-1,234");
    // Zero takes the first section, so it shows without a minus.
    EXPECT_EQ(utilvex::FormateaNumero(0.0, otra.MascCanMon()), "$0");
}
