// The period value: creators, texts, shifts and tests.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <functional>
#include <limits>

#include "EntornoPruebas.h"
#include "ErroresPrueba.h"
#include "base/Reloj.h"
#include "umbrava/ClsPeriodo.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"

using umbrava::ClsPeriodo;
namespace err = utilvex::errores;

namespace {

// Checks the period value by building it in each supported way and comparing both dates, both keys
// and the adjustment mark together. A key is year * 100 + month, and an adjustment period covers
// December but uses month 13, so 2002 gives 200213. Tests of rejected input compare the whole
// state again to prove that nothing changed. Dates in the tables are written day, month, year.
QDate F(int d, int m, int a) { return QDate(a, m, d); }

ClsPeriodo Periodo(const QDate& ini, const QDate& fin) {
    ClsPeriodo p;
    p.CreaConFIniyFFin(ini, fin);
    return p;
}

// Compares the five properties in one go, so a change that updates a date but forgets its key is
// caught.
void EsperaPeriodo(const ClsPeriodo& p, const QDate& ini, const QDate& fin, int clvIni, int clvFin, bool ajt) {
    EXPECT_EQ(p.FechaInicial(), ini);
    EXPECT_EQ(p.FechaFinal(), fin);
    EXPECT_EQ(p.ClvIniPer(), clvIni);
    EXPECT_EQ(p.ClvFinPer(), clvFin);
    EXPECT_EQ(p.EsPerAjt(), ajt);
}

using pruebas::NumeroError;

}  // namespace

TEST(Periodo, NuevoEsElPeriodoDeHoy) {
    // The clock is fixed with a time of day, yet both ends must equal the plain date.
    base::FijaReloj(QDateTime(F(17, 5, 2002), QTime(15, 42, 10)));
    const ClsPeriodo p;
    EsperaPeriodo(p, F(17, 5, 2002), F(17, 5, 2002), 200205, 200205, false);
    EXPECT_EQ(p.Duracion(), 1);
    // -1 marks a period that is not an adjustment period.
    EXPECT_EQ(p.AnioPerAjt(), -1);
}

TEST(Periodo, PeriodoDeAjuste) {
    ClsPeriodo p;
    p.CreaPerAjt(2002);
    // The dates alone look like an ordinary December; only the keys and the mark tell them apart.
    EsperaPeriodo(p, F(1, 12, 2002), F(31, 12, 2002), 200213, 200213, true);
    EXPECT_EQ(p.ObtenIniPerTxt(), "Ajt2002");
    EXPECT_EQ(p.ObtenIniPerTxt(true), "Ajt2002");
    EXPECT_EQ(p.ObtenFinPerTxt(true), "Ajt2002");
    EXPECT_EQ(p.AnioPerAjt(), 2002);
    EXPECT_EQ(p.Duracion(), 1);
    std::int32_t ini = 0, fin = 0;
    // Returns the year and fills both arguments with the year's first and last key. The last is
    // month 13 here and month 12 for an ordinary period.
    EXPECT_EQ(p.EjedelPer(ini, fin), 2002);
    EXPECT_EQ(ini, 200201);
    EXPECT_EQ(fin, 200213);
}

TEST(Periodo, AnioDeAjusteFueraDeIntervaloSeRechazaSinCambios) {
    ClsPeriodo p = Periodo(F(1, 3, 2002), F(31, 3, 2002));
    // 0 and 10000 lie just outside the accepted years; the largest integer would overflow if
    // multiplied by 100 before being checked.
    for (const int anio : {0, -5, 10000, std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_EQ(NumeroError([&] { p.CreaPerAjt(anio); }), err::kValorInvalido) << anio;
        EsperaPeriodo(p, F(1, 3, 2002), F(31, 3, 2002), 200203, 200203, false);
    }
}

TEST(Periodo, MarzoDe2002) {
    const ClsPeriodo p = Periodo(F(1, 3, 2002), F(31, 3, 2002));
    EsperaPeriodo(p, F(1, 3, 2002), F(31, 3, 2002), 200203, 200203, false);
    EXPECT_EQ(p.ObtenIniPerTxt(true), "mar2002");
    EXPECT_EQ(p.ObtenIniPerTxt(), "marzo2002");
    EXPECT_EQ(p.ObtenFinPerTxt(), "marzo2002");
    std::int32_t ini = 0, fin = 0;
    EXPECT_EQ(p.EjedelPer(ini, fin), 2002);
    EXPECT_EQ(ini, 200201);
    EXPECT_EQ(fin, 200212);
    EXPECT_FALSE(ClsPeriodo::EsClvDePerAjt(200203));
    EXPECT_TRUE(p.EsClvDePerAjt(200213));
}

TEST(Periodo, TextosAbreviadosYCompletosDeLosDoceMeses) {
    const char* const abrev[12] = {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"};
    const char* const completo[12] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                      "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    for (int mes = 1; mes <= 12; ++mes) {
        // The last day is found by going to the next month's first day and back one: for February,
        // 1 March 2026 less a day is 28 February.
        const ClsPeriodo p = Periodo(F(1, mes, 2026), F(1, mes, 2026).addMonths(1).addDays(-1));
        EXPECT_EQ(p.ObtenIniPerTxt(true), QString(abrev[mes - 1]) + "2026");
        EXPECT_EQ(p.ObtenIniPerTxt(false), QString(completo[mes - 1]) + "2026");
        EXPECT_EQ(p.ClvIniPer(), 202600 + mes);
    }
}

TEST(Periodo, TextoDelFinYDelInicio) {
    const ClsPeriodo p = Periodo(F(15, 1, 2002), F(20, 3, 2002));
    EXPECT_EQ(p.ObtenIniPerTxt(true), "ene2002");
    EXPECT_EQ(p.ObtenFinPerTxt(true), "mar2002");
    EXPECT_EQ(p.ObtenFinPerTxt(), "marzo2002");
    // Counts calendar months touched, not elapsed time: January to March is 3 - 1 + 1 = 3, though
    // the days run from the 15th to the 20th.
    EXPECT_EQ(p.Duracion(), 3);
    EXPECT_EQ(p.ClvIniPer(), 200201);
    EXPECT_EQ(p.ClvFinPer(), 200203);
}

TEST(Periodo, FechasComoTexto) {
    const ClsPeriodo p = Periodo(F(31, 1, 2002), F(1, 2, 2002));
    // Formats 0 and 2 give the same text. Formats 3 and 4 print only a time, which is midnight
    // because the period holds dates without one.
    const struct {
        std::int16_t formato;
        const char* ini;
        const char* fin;
    } casos[] = {
        {0, "31/01/2002", "01/02/2002"}, {1, "jueves, 31 de enero de 2002", "viernes, 1 de febrero de 2002"},
        {2, "31/01/2002", "01/02/2002"}, {3, "00:00:00", "00:00:00"},
        {4, "00:00", "00:00"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(p.ObtenFechIniTxt(c.formato), QString::fromUtf8(c.ini)) << c.formato;
        EXPECT_EQ(p.ObtenFechFinTxt(c.formato), QString::fromUtf8(c.fin)) << c.formato;
    }
    // The formats run from 0 to 4, so 5 and -1 are the nearest values outside.
    EXPECT_EQ(NumeroError([&] { p.ObtenFechIniTxt(5); }), err::kArgumentoInvalido);
    EXPECT_EQ(NumeroError([&] { p.ObtenFechFinTxt(-1); }), err::kArgumentoInvalido);
}

// Keys carry no day, so both ends fall on the 1st: 200211 to 200302 ends on 1 February 2003, not
// on the 28th.
TEST(Periodo, ConClavesTerminaElPrimerDiaDelMesFinal) {
    ClsPeriodo p;
    p.CreaConClvPer(200205, 200205);
    EsperaPeriodo(p, F(1, 5, 2002), F(1, 5, 2002), 200205, 200205, false);
    p.CreaConClvPer(200211, 200302);
    EsperaPeriodo(p, F(1, 11, 2002), F(1, 2, 2003), 200211, 200302, false);
    EXPECT_EQ(p.ObtenIniPerTxt(true), "nov2002");
    EXPECT_EQ(p.ObtenFinPerTxt(true), "feb2003");
}

TEST(Periodo, ConClavesQueNoSonDeUnMesSeRechazaSinCambios) {
    ClsPeriodo p = Periodo(F(1, 3, 2002), F(31, 3, 2002));
    // Covers month 13, month 0, a bad end after a good start, one digit too few, one too many, and
    // a negative key. Month 13 is refused here even though CreaPerAjt produces it.
    const std::int32_t malas[][2] = {{200213, 200213}, {200200, 200205},   {200205, 200213},
                                     {20025, 20025},   {2002051, 2002051}, {-200205, 200205}};
    for (const auto& m : malas) {
        EXPECT_EQ(NumeroError([&] { p.CreaConClvPer(m[0], m[1]); }), err::kArgumentoInvalido) << m[0];
        EsperaPeriodo(p, F(1, 3, 2002), F(31, 3, 2002), 200203, 200203, false);
    }
}

TEST(Periodo, ConFechasGuardaFechasSinProbarlas) {
    const ClsPeriodo p = Periodo(F(20, 4, 2002), F(3, 2, 2002));
    EsperaPeriodo(p, F(20, 4, 2002), F(3, 2, 2002), 200204, 200202, false);
    // An end before the start is accepted, and the month count follows the same formula: 2 - 4 + 1
    // = -1.
    EXPECT_EQ(p.Duracion(), -1);
}

TEST(Periodo, ConDuracion) {
    // The end is the start plus the duration in months, less one day. From 15 November 2002, two
    // months lead to 15 January and so to 14 January 2003; that touches three calendar months, so
    // Duracion() gives 3 and not 2.
    const struct {
        QDate ini;
        int dur;
        QDate fin;
        int clvFin;
        int meses;  // Duracion() of the result: month boundaries plus one
    } casos[] = {
        {F(1, 1, 2002), 3, F(31, 3, 2002), 200203, 3},   {F(1, 1, 2002), 1, F(31, 1, 2002), 200201, 1},
        {F(31, 1, 2004), 1, F(28, 2, 2004), 200402, 2},  // 29 February is the clamped target, minus one day
        {F(15, 11, 2002), 2, F(14, 1, 2003), 200301, 3}, {F(1, 12, 2002), 12, F(30, 11, 2003), 200311, 12},
    };
    for (const auto& c : casos) {
        ClsPeriodo p;
        // Starts from an adjustment period so that the next call must also clear the mark and the
        // month 13 keys.
        p.CreaPerAjt(1999);
        p.CreaConFIniyDur(c.ini, c.dur);
        EsperaPeriodo(p, c.ini, c.fin, c.ini.year() * 100 + c.ini.month(), c.clvFin, false);
        EXPECT_EQ(p.Duracion(), c.meses) << c.ini.toString(Qt::ISODate).toStdString();
    }
}

TEST(Periodo, AplazarYAdelantar) {
    // The expected ends fit a recalculation from the moved start and the old Duracion(), not a
    // shift of the old end. For 31 January 2002 to the same day, moved by one, the start is
    // clamped to 28 February, and one month less a day later is 27 March.
    const struct {
        QDate ini, fin;
        int meses;  // positive: Aplazar, negative: Adelantar by its absolute value
        QDate iniEsp, finEsp;
    } casos[] = {
        {F(1, 1, 2002), F(31, 1, 2002), 1, F(1, 2, 2002), F(28, 2, 2002)},
        {F(1, 1, 2004), F(31, 1, 2004), 1, F(1, 2, 2004), F(29, 2, 2004)},
        {F(1, 12, 2002), F(31, 12, 2002), 1, F(1, 1, 2003), F(31, 1, 2003)},
        {F(1, 3, 2002), F(31, 3, 2002), -1, F(1, 2, 2002), F(28, 2, 2002)},
        {F(1, 1, 2002), F(31, 3, 2002), 3, F(1, 4, 2002), F(30, 6, 2002)},
        {F(31, 1, 2002), F(31, 1, 2002), 1, F(28, 2, 2002), F(27, 3, 2002)},
        {F(1, 1, 2002), F(31, 1, 2002), 24, F(1, 1, 2004), F(31, 1, 2004)},
    };
    for (const auto& c : casos) {
        ClsPeriodo p = Periodo(c.ini, c.fin);
        if (c.meses >= 0)
            p.Aplazar(c.meses);
        else
            p.Adelantar(-c.meses);
        EsperaPeriodo(p, c.iniEsp, c.finEsp, c.iniEsp.year() * 100 + c.iniEsp.month(),
                      c.finEsp.year() * 100 + c.finEsp.month(), false);
    }
}

TEST(Periodo, AplazarNegativoDaUnDiciembreNormal) {
    ClsPeriodo p = Periodo(F(1, 1, 2003), F(31, 1, 2003));
    // A negative shift goes the other way. Arriving in December must give key 200212 without the
    // mark, never month 13.
    p.Aplazar(-1);
    EsperaPeriodo(p, F(1, 12, 2002), F(31, 12, 2002), 200212, 200212, false);
    p.Adelantar(-2);
    EsperaPeriodo(p, F(1, 2, 2003), F(28, 2, 2003), 200302, 200302, false);
}

TEST(Periodo, DesplazarFueraDeLosAniosValidosSeRechazaSinCambios) {
    ClsPeriodo p = Periodo(F(1, 3, 2002), F(31, 3, 2002));
    const auto lim = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(NumeroError([&] { p.Aplazar(lim); }), err::kValorInvalido);
    // The smallest integer has no positive counterpart in 32 bits, so turning this into a forward
    // shift by plain negation would overflow.
    EXPECT_EQ(NumeroError([&] { p.Adelantar(std::numeric_limits<std::int32_t>::min()); }), err::kValorInvalido);
    // 2002 * 12 + 3 is 24027 months, one more than lie between January of year 0 and March 2002.
    EXPECT_EQ(NumeroError([&] { p.Adelantar(2002 * 12 + 3); }), err::kValorInvalido);
    EsperaPeriodo(p, F(1, 3, 2002), F(31, 3, 2002), 200203, 200203, false);
}

TEST(Periodo, ElPeriodoDeAjusteNoSeMueveNiCambiaDeFechas) {
    ClsPeriodo p;
    p.CreaPerAjt(2002);
    // On an adjustment period the setters and shifts are ignored without an error, unlike the
    // rejected values in the tests above.
    p.setFechaInicial(F(10, 4, 2002));
    p.setFechaFinal(F(20, 4, 2002));
    p.Aplazar(1);
    p.Adelantar(3);
    EsperaPeriodo(p, F(1, 12, 2002), F(31, 12, 2002), 200213, 200213, true);
}

TEST(Periodo, PropiedadesDeFecha) {
    ClsPeriodo p = Periodo(F(1, 3, 2002), F(31, 3, 2002));
    p.setFechaInicial(F(10, 4, 2002));
    // Each setter recalculates only its own key, and the start may pass the end: 200204 against
    // 200203.
    EsperaPeriodo(p, F(10, 4, 2002), F(31, 3, 2002), 200204, 200203, false);
    p.setFechaFinal(F(5, 6, 2003));
    EsperaPeriodo(p, F(10, 4, 2002), F(5, 6, 2003), 200204, 200306, false);
}

TEST(Periodo, MarcaDeAjuste) {
    ClsPeriodo p = Periodo(F(1, 3, 2002), F(31, 3, 2002));
    p.setEsPerAjt(false);  // the same value: nothing changes
    EsperaPeriodo(p, F(1, 3, 2002), F(31, 3, 2002), 200203, 200203, false);
    p.setEsPerAjt(true);
    // Setting the mark replaces the dates with December of the period's year, so March is lost.
    EsperaPeriodo(p, F(1, 12, 2002), F(31, 12, 2002), 200213, 200213, true);
    EXPECT_EQ(p.AnioPerAjt(), 2002);
    p.setEsPerAjt(true);
    EsperaPeriodo(p, F(1, 12, 2002), F(31, 12, 2002), 200213, 200213, true);
    p.setEsPerAjt(false);
    // Clearing the mark leaves an ordinary December and does not bring March back.
    EsperaPeriodo(p, F(1, 12, 2002), F(31, 12, 2002), 200212, 200212, false);
    EXPECT_EQ(p.ObtenIniPerTxt(true), "dic2002");
    EXPECT_EQ(p.AnioPerAjt(), -1);
    std::int32_t ini = 0, fin = 0;
    EXPECT_EQ(p.EjedelPer(ini, fin), 2002);
    EXPECT_EQ(fin, 200212);
}

TEST(Periodo, ClaveDeAjuste) {
    // The results fit a test of the fifth and sixth characters of the number's text. So 2002130
    // counts as an adjustment key, and so does -20013, where the sign takes one of the first four
    // places.
    const struct {
        std::int32_t clv;
        bool ajt;
    } casos[] = {{200213, true},  {200212, false},  {200201, false}, {20021, false},
                 {2002130, true}, {-200212, false}, {-20013, true},  {199913, true}};
    for (const auto& c : casos) EXPECT_EQ(ClsPeriodo::EsClvDePerAjt(c.clv), c.ajt) << c.clv;
    // With four characters or fewer, sign included, nothing is left to convert after the fourth,
    // and the call raises an error instead of answering false.
    for (const std::int32_t corta : {0, 13, 2002, -200}) {
        EXPECT_EQ(NumeroError([&] { ClsPeriodo::EsClvDePerAjt(corta); }), err::kConversion) << corta;
    }
}
