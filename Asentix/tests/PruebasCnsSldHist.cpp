// The historic balances over a real company database: one part per period of
// the run, by account or by department.
#include <gtest/gtest.h>

#include "ApoyoCuentas.h"
#include "ApoyoLedger.h"
#include "asentix/clsCnsSldHist.h"

using namespace pruebas_cuentas;
using namespace pruebas_ledger;
using asentix::clsCnsSldHist;

namespace {

// The start period, the event record and the grid belong to the fixture, so the pointers handed to
// a query local to a test outlive it.
class CnsSldHist : public EntornoCuentas {
protected:
    // Runs the query from month `mes` and answers "<period> <amount at column>" per row.
    bool Corre(clsCnsSldHist& h, int mes) {
        inicio = InstalacionPrueba::Periodo(mes);
        h.setPerIniCon(&inicio);
        // Set again on each run because the callback holds a reference to this h. The grid is
        // handed over from inside Inicializa, when the InitCtls event arrives; a refused run
        // raises no such event and gets no grid.
        registro.alInitCtls = [this, &h](utilvex::bd::Recordset&) { h.setGridCnsSldHist(&grid); };
        const bool ok = h.Inicializa(&emp);
        if (ok) h.Despliega();
        return ok;
    }
    // One text per row, such as "abr2004 25" for a debit of 25.0. The walk leaves the recordset
    // past its last row, so a caller that reads on must call MoveFirst again.
    QStringList Filas(const clsCnsSldHist& h, const QString& importe) {
        QStringList r;
        auto* rs = h.RsSldHist();
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
            r << rs->Campos(QStringLiteral("Periodo")).Valor().toString() + u' ' +
                     QString::number(rs->Campos(importe).Valor().toDouble());
        return r;
    }

    umbrava::ClsPeriodo inicio;
    Registro<asentix::clsCnsSldHistEventos> registro;
    utilvex::RejillaRegistro grid;
};

TEST_F(CnsSldHist, LosMesesYLuegoElAjusteDelAnio) {
    inst->Contabiliza(
        Traspaso(1, QDate(pruebas::kAnio, 4, 3), QStringLiteral("1000-001-01"), QStringLiteral("3000-001-01"), 25));
    clsCnsSldHist h(&registro);
    EXPECT_EQ(h.NumPerAdelante(), 12);
    EXPECT_EQ(h.CtaDesde(), QString(21, u'0'));
    EXPECT_EQ(h.CtaHasta(), QString(21, u'9'));
    h.setCtaDesde(ClaveCuenta(QStringLiteral("1000-001-01")));
    h.setCtaHasta(ClaveCuenta(QStringLiteral("1000-001-01")));
    // Twenty periods are asked for, but the run ends with the year: twelve months and the
    // adjustment period, thirteen rows for the one account.
    h.setNumPerAdelante(20);
    ASSERT_TRUE(Corre(h, 1));
    EXPECT_EQ(registro.vistos, (QStringList{"IniConsulta", "InitCtls", "FinConsulta(True)"}));
    ASSERT_EQ(h.RsSldHist()->NumCampos(), 8);
    EXPECT_EQ(h.RsSldHist()->Campos(4).Nombre(), QStringLiteral("SaldoIni"));
    EXPECT_EQ(Filas(h, QStringLiteral("Debe")),  // Debe: posted in April
              (QStringList{"ene2004 0", "feb2004 0", "mar2004 0", "abr2004 25", "may2004 0", "jun2004 0", "jul2004 0",
                           "ago2004 0", "sep2004 0", "oct2004 0", "nov2004 0", "dic2004 0", "Ajt2004 0"}));
    EXPECT_EQ(
        Filas(h, QStringLiteral("SaldoIni")),  // SaldoIni: on line, the later open periods of the year open with it
        (QStringList{"ene2004 0", "feb2004 0", "mar2004 0", "abr2004 0", "may2004 25", "jun2004 25", "jul2004 25",
                     "ago2004 25", "sep2004 25", "oct2004 25", "nov2004 25", "dic2004 25", "Ajt2004 25"}));
    EXPECT_EQ(grid.NumFilas(), 13);
}

TEST_F(CnsSldHist, CuentasEnOrdenDentroDeCadaPeriodoYRachaCorta) {
    clsCnsSldHist h(&registro);
    // The range takes in the account and both its parents, so each period gives three rows in key
    // order, parent before child: two periods by three accounts make six rows.
    h.setCtaDesde(ClaveCuenta(QStringLiteral("2000")));
    h.setCtaHasta(ClaveCuenta(QStringLiteral("2000-001-01")));
    ASSERT_TRUE(Corre(h, 12));  // December and the adjustment period only
    auto* rs = h.RsSldHist();
    QStringList filas;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
        filas << rs->Campos(QStringLiteral("Periodo")).Valor().toString() + u' ' +
                     rs->Campos(QStringLiteral("Descripcion")).Valor().toString().trimmed();
    EXPECT_EQ(filas, (QStringList{"dic2004 Pasivo", "dic2004 Corto plazo", "dic2004 Proveedores", "Ajt2004 Pasivo",
                                  "Ajt2004 Corto plazo", "Ajt2004 Proveedores"}));
}

TEST_F(CnsSldHist, PorDepartamento) {
    inst->Contabiliza(Traspaso(1, QDate(pruebas::kAnio, 11, 3), QStringLiteral("1000-001-03"),
                               QStringLiteral("3000-001-01"), 30, 2, 0));
    // With -1 each department of the account has its own row, two per period here; with 2 there is
    // one row per period. Zero and -2 are refused without an error event.
    struct Caso {
        std::int16_t queDepto;
        bool ok;
        QStringList filas;  // "<period> <debit>" of the account-by-department rows
    } casos[] = {
        {-1, true, {"nov2004 0", "nov2004 30", "dic2004 0", "dic2004 0"}},
        {2, true, {"nov2004 30", "dic2004 0"}},
        {0, false, {}},
        {-2, false, {}},
    };
    for (const Caso& k : casos) {
        clsCnsSldHist h(&registro);
        // The record is shared by the cases, so the events of the previous one must go before the
        // exact lists are compared.
        registro.vistos.clear();
        h.setCtaDesde(ClaveCuenta(QStringLiteral("1000-001-03")));
        h.setCtaHasta(ClaveCuenta(QStringLiteral("1000-001-03")));
        h.setNumPerAdelante(2);
        h.setPorDepto(true);
        h.setQueDepto(k.queDepto);
        ASSERT_EQ(Corre(h, 11), k.ok) << k.queDepto;
        if (!k.ok) {
            EXPECT_EQ(registro.vistos, (QStringList{"IniConsulta", "FinConsulta(False)"})) << k.queDepto;
            continue;
        }
        // By department the result has one field more than by account, and Descripcion takes
        // position 4, where SaldoIni stands in the other form.
        ASSERT_EQ(h.RsSldHist()->NumCampos(), 9);
        EXPECT_EQ(h.RsSldHist()->Campos(4).Nombre(), QStringLiteral("Descripcion"));
        EXPECT_EQ(Filas(h, QStringLiteral("Debe")), k.filas) << k.queDepto;
        h.RsSldHist()->MoveFirst();
        EXPECT_EQ(h.RsSldHist()->Campos(QStringLiteral("Descripcion")).Valor().toString().trimmed(),
                  QStringLiteral("Clientes"));
        // ValorEnPosicion counts its columns one above IndiceCampo, hence the + 1.
        EXPECT_FALSE(h.RsSldHist()
                         ->ValorEnPosicion(1, h.RsSldHist()->IndiceCampo(QStringLiteral("Nombre")) + 1)
                         .toString()
                         .trimmed()
                         .isEmpty());
    }
}

TEST_F(CnsSldHist, SinPeriodosOSinCuentasFalsoSinError) {
    clsCnsSldHist tarde(&registro);
    umbrava::ClsPeriodo despues;
    // Inicializa is called directly, since Corre would replace this start with a month of the test
    // year. No period from 2006 on exists, so the run is empty.
    despues.CreaConClvPer(200601, 200601);
    tarde.setPerIniCon(&despues);
    EXPECT_FALSE(tarde.Inicializa(&emp));
    EXPECT_EQ(registro.vistos, (QStringList{"IniConsulta", "FinConsulta(False)"}));

    clsCnsSldHist vacia(&registro);
    registro.vistos.clear();
    // No account lies between "8" and "8", which ends like a run without periods: False and no
    // Error event.
    vacia.setCtaDesde(QStringLiteral("8"));
    vacia.setCtaHasta(QStringLiteral("8"));
    EXPECT_FALSE(Corre(vacia, 1));
    EXPECT_EQ(registro.vistos, (QStringList{"IniConsulta", "FinConsulta(False)"}));

    clsCnsSldHist sinPeriodo(&registro);
    registro.vistos.clear();
    // A missing start period is an error, unlike an empty result: IniConsulta is not raised, and
    // Error(2003) follows FinConsulta(False).
    EXPECT_FALSE(sinPeriodo.Inicializa(&emp));
    EXPECT_EQ(registro.vistos, (QStringList{"FinConsulta(False)", "Error(2003)"}));
}

}  // namespace
