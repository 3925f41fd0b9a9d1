// The journal-entry records: header defaults and dates, the lines' positions and
// totals, and the balance test.
#include <gtest/gtest.h>

#include "EntornoPruebas.h"
#include "ErroresPrueba.h"
#include "asentix/clsPoliza.h"
#include "base/Reloj.h"
#include "utilvex/NumerosError.h"

using asentix::clsCabPol;
using asentix::clsPartida;
using asentix::clsPartidas;
using asentix::clsPoliza;

namespace {

// The fixture holds the clock at 17:45 on this day, so a capture date expected at midnight shows
// that the time of day was dropped.
const QDate kHoy(2026, 3, 14);

// A line with only its national-currency amounts.
clsPartida& Linea(clsPartidas& p, double cargo, double abono, const QString& cta = QStringLiteral("1000-001-01")) {
    // The amounts go in twice, as the movement and as its national-currency equivalent; with both
    // complements at 0 the two are equal. The returned reference lets a caller go on to set other
    // fields of the new line.
    return p.Add(cta, {}, {}, {}, {}, {}, cargo, abono, 0, 0, cargo, abono);
}

class RegistrosPoliza : public ::testing::Test {
protected:
    void SetUp() override { base::FijaReloj(QDateTime(kHoy, QTime(17, 45))); }
    // Runs even after a failed check, so the fixed clock does not carry over into the next test.
    void TearDown() override { base::LiberaReloj(); }
};

}  // namespace

TEST_F(RegistrosPoliza, CabezaNuevaInitYClear) {
    clsCabPol c;
    EXPECT_EQ(c.Fecha(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    EXPECT_EQ(c.FecCap(), clsCabPol::FechaCero());
    EXPECT_TRUE(c.Tipo().isEmpty());
    EXPECT_EQ(c.Numero(), 0);
    EXPECT_FALSE(c.Auditada());

    const QDateTime fecha(QDate(2026, 3, 2), QTime(0, 0));
    // Concept and audited flag are left out here to check their defaults, empty and false.
    c.Init(QStringLiteral("Dr"), 7, fecha, QStringLiteral("Ana"));
    EXPECT_EQ(c.Tipo(), QStringLiteral("Dr"));
    EXPECT_EQ(c.Numero(), 7);
    EXPECT_EQ(c.Fecha(), fecha);
    EXPECT_TRUE(c.Concepto().isEmpty());
    EXPECT_FALSE(c.Auditada());
    EXPECT_EQ(c.NomUsuCap(), QStringLiteral("Ana"));
    EXPECT_EQ(c.FecCap(), QDateTime(kHoy, QTime(0, 0)));  // date only
    c.Init(QStringLiteral("Eg"), 8, fecha, QStringLiteral("Ana"), QStringLiteral("Pago"), true);
    EXPECT_EQ(c.Concepto(), QStringLiteral("Pago"));
    EXPECT_TRUE(c.Auditada());

    c.Clear();
    EXPECT_TRUE(c.Tipo().isEmpty() && c.Concepto().isEmpty() && c.NomUsuCap().isEmpty());
    EXPECT_EQ(c.Numero(), 0);
    EXPECT_EQ(c.Fecha(), clsCabPol::FechaCero());
    EXPECT_FALSE(c.Auditada());
    // Clear does not restore a newly built header exactly: FecCap holds today, where a new one has
    // FechaCero.
    EXPECT_EQ(c.FecCap(), QDateTime(kHoy, QTime(0, 0)));
}

TEST_F(RegistrosPoliza, LineasPorPosicion) {
    // A line built directly has exchange rate 0, while one added without a rate gets 1.
    clsPartida directa;
    EXPECT_EQ(directa.TipoCambio(), 0.0);
    EXPECT_EQ(directa.Departamento(), 0);

    clsPartidas p;
    clsPartida& primera =
        p.Add(QStringLiteral("1000-001-01"), QStringLiteral("Caja"), QStringLiteral("A"), QStringLiteral("D"),
              QStringLiteral("Pesos"), QStringLiteral("Ninguno"), 10, 0, 1, 0, 11, 0);
    EXPECT_EQ(primera.Departamento(), 0);
    EXPECT_TRUE(primera.Referencia().isEmpty() && primera.Concepto().isEmpty());
    EXPECT_EQ(primera.TipoCambio(), 1.0);
    EXPECT_EQ(primera.CargoMovComp(), 1.0);
    EXPECT_EQ(primera.CargoMovEquiMN(), 11.0);
    Linea(p, 0, 20).setReferencia(QStringLiteral("R2"));
    clsPartida& tercera = p.Add(QStringLiteral("2000"), {}, {}, {}, {}, {}, 0, 0, 0, 0, 0, 0, 3, QStringLiteral("REF"),
                                QStringLiteral("Con"), 17.5);
    EXPECT_EQ(tercera.Departamento(), 3);
    EXPECT_EQ(tercera.TipoCambio(), 17.5);
    // Brings the count to 23. Storage that held the lines by value would move them as it grew and
    // leave primera and tercera dangling.
    for (int i = 0; i < 20; ++i) Linea(p, 1, 0);  // the handed-out lines stay valid
    primera.setConcepto(QStringLiteral("cambiada"));
    EXPECT_EQ(p.Item(1).Concepto(), QStringLiteral("cambiada"));
    EXPECT_EQ(&p.Item(3), &tercera);

    // Later lines move up one place: R2 goes from 2 to 1 and tercera from 3 to 2. From here on
    // primera refers to a deleted line and must not be used.
    p.Delete(1);
    EXPECT_EQ(p.Count(), 22);
    EXPECT_EQ(p.Item(1).Referencia(), QStringLiteral("R2"));
    EXPECT_EQ(&p(2), &tercera);
    // Positions start at 1, so with 22 lines left 23 is the first one past the end.
    for (long malo : {0L, -1L, 23L})
        EXPECT_EQ(pruebas::NumeroError([&] { p.Item(malo); }), utilvex::errores::kArgumentoInvalido) << malo;
    EXPECT_EQ(pruebas::NumeroError([&] { p.Delete(23); }), utilvex::errores::kArgumentoInvalido);
    EXPECT_EQ(p.Count(), 22);

    clsPartidas copia = p;  // independent lines
    copia.Item(1).setReferencia(QStringLiteral("otra"));
    EXPECT_EQ(p.Item(1).Referencia(), QStringLiteral("R2"));
    p.Clear();
    EXPECT_EQ(p.Count(), 0);
    EXPECT_EQ(copia.Count(), 22);
}

TEST_F(RegistrosPoliza, TotalesDeLasPrimerasLineas) {
    clsPartidas p;
    Linea(p, 1.001, 0);
    Linea(p, 0, 2.002);
    Linea(p, 4.004, 0);
    struct Caso {
        long limite;
        double cargos, abonos;
    };
    // A limit of zero or less adds nothing, and one beyond the three lines adds them all. The sum
    // is written as 1.001 + 4.004, in line order, because EXPECT_EQ compares doubles exactly.
    for (const Caso& c : {Caso{-1, 0, 0}, Caso{0, 0, 0}, Caso{-5, 0, 0}, Caso{1, 1.001, 0}, Caso{2, 1.001, 2.002},
                          Caso{10, 1.001 + 4.004, 2.002}}) {
        SCOPED_TRACE(c.limite);
        double cargos = 0, abonos = 0;
        p.TotCargosyAbonos(c.limite, cargos, abonos);
        EXPECT_EQ(cargos, c.cargos);  // nothing rounded
        EXPECT_EQ(abonos, c.abonos);
    }
    double cargos = 100, abonos = 0.5;  // added to, never reset
    p.TotCargosyAbonos(3, cargos, abonos);
    p.TotCargosyAbonos(3, cargos, abonos);
    // Two passes over 5.005 on top of 100 give 110.01; the order of additions differs from the
    // expression's, hence the comparison with tolerance.
    EXPECT_DOUBLE_EQ(cargos, 100 + 2 * (1.001 + 4.004));
    EXPECT_DOUBLE_EQ(abonos, 0.5 + 2 * 2.002);
}

TEST_F(RegistrosPoliza, CuadraEnCentavos) {
    struct Caso {
        double cargos, abonos;
        bool cuadra;
    };
    // Half cents fit rounding to the even cent: 10.125 matches 10.12 and 10.135 matches 10.14. 0.1
    // + 0.2 is not exactly 0.3 in binary, so an unrounded comparison would reject it.
    for (const Caso& c : {Caso{100.004, 100.00, true}, Caso{100.006, 100.00, false}, Caso{10.125, 10.12, true},
                          Caso{10.135, 10.14, true}, Caso{0.1 + 0.2, 0.3, true}, Caso{5, 5.01, false}}) {
        SCOPED_TRACE(c.cargos);
        clsPoliza pol;
        Linea(pol.Partidas(), c.cargos, 0);
        Linea(pol.Partidas(), 0, c.abonos);
        EXPECT_EQ(pol.Cuadra(), c.cuadra);
    }
    clsPoliza vacia;
    // With no lines both totals are 0, which counts as balanced.
    EXPECT_TRUE(vacia.Cuadra());
    // Only the national-currency amounts count.
    clsPoliza ext;
    // 10 at a rate of 17.5 is 175: the movement of 10 plus its complement of 165. The equivalents
    // balance at 175 each, while the bare movements, 10 against 175, would not.
    ext.Partidas().Add(QStringLiteral("1"), {}, {}, {}, {}, {}, 10, 0, 165, 0, 175, 0, 0, {}, {}, 17.5);
    ext.Partidas().Add(QStringLiteral("2"), {}, {}, {}, {}, {}, 0, 175, 0, 0, 0, 175);
    EXPECT_TRUE(ext.Cuadra());
}

TEST_F(RegistrosPoliza, LimpiaPartidasYCopias) {
    clsPoliza pol;
    pol.LimpiaPartidas();  // empty: nothing to do
    pol.Cabeza().Init(QStringLiteral("Dr"), 3, QDateTime(QDate(2026, 3, 5), QTime(0, 0)), QStringLiteral("Ana"));
    Linea(pol.Partidas(), 5, 0);
    // Taken before the clearing, to show that a copy keeps its own header and lines.
    clsPoliza antes = pol;
    // Clears the header too, not just the lines: the entry's date goes back to FechaCero.
    pol.LimpiaPartidas();
    EXPECT_EQ(pol.Partidas().Count(), 0);
    EXPECT_EQ(pol.Cabeza().Fecha(), clsCabPol::FechaCero());
    EXPECT_EQ(pol.Cabeza().FecCap(), QDateTime(kHoy, QTime(0, 0)));
    EXPECT_EQ(antes.Cabeza().Numero(), 3);
    EXPECT_EQ(antes.Partidas().Count(), 1);
}
