// The subsidiary ledger over a real company database: its lines and their
// order, the options, the bound controls, the running totals and the change of
// period.
#include <gtest/gtest.h>

#include "ApoyoCuentas.h"
#include "ApoyoLedger.h"
#include "asentix/clsCnsAux.h"
#include "utilvex/CampoEnlazadoRegistro.h"

using namespace pruebas_cuentas;
using namespace pruebas_ledger;
using asentix::clsCnsAux;

namespace {

const QString kCaja = QStringLiteral("1000-001-01");
const QString kClientes = QStringLiteral("1000-001-03");
const QString kVentas = QStringLiteral("4000-001-01");

// Posts real entries through the installation and reads them back through a ledger tied to one
// recording listener, one grid and two bound fields. The listener keeps its events across the
// ledgers of a test, so a test that compares the exact list after a second run clears it first.
class CnsAux : public EntornoCuentas {
protected:
    void SetUp() override {
        EntornoCuentas::SetUp();
        abril = InstalacionPrueba::Periodo(4);
    }
    // A ledger of `cuenta` over April, set up as the ledger screen does.
    std::unique_ptr<clsCnsAux> Ledger(const QString& cuenta) {
        auto aux = std::make_unique<clsCnsAux>(&registro);
        aux->setCtaDesde(ClaveCuenta(cuenta));
        aux->setCtaHasta(ClaveCuenta(cuenta));
        aux->setFechaInicial(QDate(pruebas::kAnio, 4, 1));
        aux->setFechaFinal(QDate(pruebas::kAnio, 4, 30));
        // The grid and the fields are bound while InitCtls is being raised. The hook holds a plain
        // pointer to this ledger, so it must not fire after the ledger is gone; the next call to
        // Ledger replaces it.
        registro.alInitCtls = [this, a = aux.get()](utilvex::bd::Recordset&) {
            a->setGridCnsAux(&grid);
            grid.setColumnas({{QStringLiteral("Póliza"), QStringLiteral("NumPol")},
                              {QStringLiteral("Fecha"), QStringLiteral("FechaPol")},
                              {QStringLiteral("Cargo"), QStringLiteral("CargoMov")}});
            descripcion.setCampoDatos(QStringLiteral("Descripcion"));
            concepto.setCampoDatos(QStringLiteral("Concepto"));
            a->setLabDescNumCta(&descripcion);
            a->setTxtConPol(&concepto);
        };
        return aux;
    }
    // Reads the entry numbers in the order shown, relying on NumPol being the grid's first column.
    // An entry with two lines in the account range appears twice.
    QList<int> Polizas() {
        QList<int> r;
        for (int f = 0; f < grid.NumFilas(); ++f) r << grid.Valor(f, 0).toInt();
        return r;
    }

    umbrava::ClsPeriodo abril;
    Registro<asentix::clsCnsAuxEventos> registro;
    utilvex::RejillaRegistro grid;
    utilvex::CampoEnlazadoRegistro descripcion, concepto;
};

TEST_F(CnsAux, LineasEnOrdenDeFechaConLosControlesEnLaFilaActual) {
    inst->Contabiliza(Traspaso(1, QDate(pruebas::kAnio, 4, 20), kCaja, QStringLiteral("3000-001-01"), 10));
    inst->Contabiliza(Traspaso(2, QDate(pruebas::kAnio, 4, 5), kCaja, QStringLiteral("3000-001-01"), 20));
    inst->Contabiliza(Traspaso(3, QDate(pruebas::kAnio, 4, 5), QStringLiteral("5000-001-01"), kCaja, 5));
    // Dated in May, outside the ledger's dates, so it must not appear below.
    inst->Contabiliza(Traspaso(4, QDate(pruebas::kAnio, 5, 2), kCaja, QStringLiteral("3000-001-01"), 40));
    auto aux = Ledger(kCaja);
    ASSERT_TRUE(aux->Inicializa(&emp, &abril));
    EXPECT_EQ(registro.vistos, (QStringList{"IniConsulta", "InitCtls", "FinConsulta(True)"}));
    EXPECT_EQ(aux->RsCnsAux()->NumCampos(), 28);
    EXPECT_EQ(aux->RsCnsAux()->Campos(24).Nombre(), QStringLiteral("DescDepto"));
    EXPECT_EQ(aux->RsCnsAux()->Campos(27).Nombre(), QStringLiteral("BandMov"));
    aux->Despliega();
    EXPECT_EQ(Polizas(), (QList<int>{2, 3, 1}));  // by date; one date as stored

    // Moving the grid's current row is enough to refresh the bound fields. Rows count from 0, so
    // row 2 is entry 1, the latest by date.
    grid.setFilaActual(2);
    EXPECT_EQ(descripcion.Valor().toString().trimmed(), QStringLiteral("Caja"));
    EXPECT_EQ(concepto.Valor().toString().trimmed(), QStringLiteral("Póliza 1"));
    grid.setFilaActual(1);
    EXPECT_EQ(concepto.Valor().toString().trimmed(), QStringLiteral("Póliza 3"));
    EXPECT_EQ(aux->RsCnsAux()->Valor(QStringLiteral("AbonoMov")).toDouble(), 5.0);
    // The balance covers all three April entries, 10 + 20 - 5 = 25, even on the middle row, where
    // a running balance would stand at 15.
    EXPECT_EQ(aux->RsCnsAux()->Valor(QStringLiteral("SaldoFin")).toDouble(), 25.0);
}

// The order of events depends on the failure. An empty ledger reports its error before
// FinConsulta(False), while a missing company gives FinConsulta(False) first and never raises
// IniConsulta.
TEST_F(CnsAux, SinLineasError2007YNingunInitCtls) {
    auto aux = Ledger(kCaja);
    EXPECT_FALSE(aux->Inicializa(&emp, &abril));
    EXPECT_EQ(registro.vistos, (QStringList{"IniConsulta", "Error(2007)", "FinConsulta(False)"}));
    EXPECT_EQ(registro.descripciones, QStringList{"No existen registros auxiliares"});

    clsCnsAux sinEmpresa(&registro);
    registro.vistos.clear();
    EXPECT_FALSE(sinEmpresa.Inicializa(nullptr, &abril));
    EXPECT_EQ(registro.vistos, (QStringList{"FinConsulta(False)", "Error(2002)"}));
}

TEST_F(CnsAux, RejillaOpcionalYEmpresaPuestaAntes) {
    inst->Contabiliza(Traspaso(1, QDate(pruebas::kAnio, 4, 3), kCaja, QStringLiteral("3000-001-01"), 10));
    // Built without Ledger(), so no InitCtls hook exists and no grid gets bound. That is what
    // brings error 2004 while the user grid is still expected.
    clsCnsAux aux(&registro);
    aux.setCtaDesde(ClaveCuenta(kCaja));
    aux.setCtaHasta(ClaveCuenta(kCaja));
    aux.setFechaInicial(QDate(pruebas::kAnio, 4, 1));
    aux.setFechaFinal(QDate(pruebas::kAnio, 4, 30));
    EXPECT_FALSE(aux.Inicializa(&emp, &abril));
    EXPECT_EQ(registro.vistos.mid(2), (QStringList{"FinConsulta(False)", "Error(2004)"}));

    clsCnsAux sinRejilla(&registro);
    umbrava::ClsEmpresa otra = emp;
    // Names a database that does not exist, so the success below can only come from the company
    // set beforehand.
    otra.setNomBaseDatos(QStringLiteral("NoExiste"));
    sinRejilla.setEmpresaActual(&emp);
    sinRejilla.setUtilizarGridUsuario(false);
    sinRejilla.setCtaDesde(ClaveCuenta(kCaja));
    sinRejilla.setFechaInicial(QDate(pruebas::kAnio, 4, 1));
    sinRejilla.setFechaFinal(QDate(pruebas::kAnio, 4, 30));
    EXPECT_TRUE(sinRejilla.Inicializa(&otra, &abril));  // the company set before stays
    EXPECT_EQ(sinRejilla.EmpresaActual(), &emp);
}

// Both accounts of each entry fall in the range, so every entry that passes gives two lines. With
// PorDepto on, -1 keeps lines that have a department, 0 those without, a positive number that
// department alone, and -2 everything.
TEST_F(CnsAux, OpcionesDeDepartamentoYDeMovimientos) {
    inst->Contabiliza(Traspaso(1, QDate(pruebas::kAnio, 4, 3), kClientes, kVentas, 100, 1, 1));
    inst->Contabiliza(Traspaso(2, QDate(pruebas::kAnio, 4, 4), kClientes, kVentas, 50, 2, 2));
    inst->Contabiliza(Traspaso(3, QDate(pruebas::kAnio, 4, 5), kCaja, QStringLiteral("3000-001-01"), 7));
    struct Caso {
        bool porDepto;
        std::int16_t queDepto;
        bool conMovyoSaldo;
        QList<int> polizas;
    } casos[] = {
        {false, 2, false, {1, 1, 2, 2, 3, 3}},  // QueDepto ignored
        {true, -1, false, {1, 1, 2, 2}},
        {true, 0, false, {3, 3}},
        {true, 2, false, {2, 2}},
        {true, -2, false, {1, 1, 2, 2, 3, 3}},
        {false, 0, true, {1, 1, 2, 2, 3, 3}},
    };
    for (const Caso& k : casos) {
        auto aux = Ledger(QStringLiteral("0"));
        // The limits given by Ledger are replaced with 22-character keys, from 21 zeros and a 1 up
        // to 22 nines, to take in all the accounts posted here.
        aux->setCtaDesde(QString(21, u'0') + u'1');
        aux->setCtaHasta(QString(22, u'9'));
        aux->setPorDepto(k.porDepto);
        aux->setQueDepto(k.queDepto);
        aux->setConMovyoSaldo(k.conMovyoSaldo);
        aux->setQueMoneda(3);
        ASSERT_TRUE(aux->Inicializa(&emp, &abril)) << k.queDepto;
        aux->Despliega();
        EXPECT_EQ(Polizas(), k.polizas) << k.porDepto << " " << k.queDepto;
    }
    // Movements or balance: an account whose row has neither drops out.
    inst->Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET BandMov = 0, Debe = 0, Haber = 0 WHERE NumCta = ?")
                            .arg(Tabla(utilvex::CTA_DAT, 4)),
                        {ClaveCuenta(kCaja)});
    // Entry 3 is still stored; only the account's April row was blanked. The empty result
    // therefore comes from the movements-or-balance option and not from a lack of lines.
    auto aux = Ledger(kCaja);
    aux->setConMovyoSaldo(true);
    EXPECT_FALSE(aux->Inicializa(&emp, &abril));
    // The runs in the loop all succeeded, so this error can only belong to the last ledger.
    EXPECT_TRUE(registro.vistos.contains(QStringLiteral("Error(2007)")));
}

// The four charges are 10.01, 20.02, 30.03 and 40.04, so the running totals are 10.01, 30.03,
// 60.06 and 100.10. The key shifts the limit from the marked row: mark 3 with page up stops at row
// 2 and gives 30.03, and mark 2 with page down reaches row 3 and gives 60.06.
TEST_F(CnsAux, TotalesCorridosSegunLaTecla) {
    for (int i = 1; i <= 4; ++i)
        inst->Contabiliza(Traspaso(i, QDate(pruebas::kAnio, 4, i), kCaja, QStringLiteral("3000-001-01"), i * 10.01));
    auto aux = Ledger(kCaja);
    ASSERT_TRUE(aux->Inicializa(&emp, &abril));
    aux->Despliega();
    struct Caso {
        int marca;
        std::int16_t tecla;
        double cargos;
    } casos[] = {
        {1, clsCnsAux::kTeclaArriba, 10.01},                  // never before the first row
        {4, clsCnsAux::kTeclaAbajo, 100.10},                  // past the last: every row
        {2, clsCnsAux::kTeclaAvPag, 60.06},                   // a page moves one row
        {3, clsCnsAux::kTeclaRePag, 30.03},  {3, 13, 60.06},  // any other key: through the row
    };
    for (const Caso& k : casos) {
        double cargos = 1.0, abonos = 0.0;  // added to, not reset
        grid.setFilaActual(1);
        aux->TotCargosyAbonos(k.marca, k.tecla, cargos, abonos);
        EXPECT_DOUBLE_EQ(cargos, 1.0 + k.cargos) << k.marca << " " << k.tecla;
        EXPECT_EQ(abonos, 0.0);
        // The call leaves the recordset on the marked row, not on the row the key leads to.
        EXPECT_EQ(aux->RsCnsAux()->Bookmark(), k.marca);
    }
}

// Covers three outcomes of a period change: refused without any event, accepted, and accepted as a
// period but found empty.
TEST_F(CnsAux, CambioDePeriodoConSusFechas) {
    inst->Contabiliza(Traspaso(1, QDate(pruebas::kAnio, 4, 3), kCaja, QStringLiteral("3000-001-01"), 10));
    inst->Contabiliza(Traspaso(2, QDate(pruebas::kAnio, 5, 28), kCaja, QStringLiteral("3000-001-01"), 20));
    auto aux = Ledger(kCaja);
    // A partial range on purpose: after the change to May the dates must span the whole month, not
    // the 2nd to the 10th.
    aux->setFechaInicial(QDate(pruebas::kAnio, 4, 2));
    aux->setFechaFinal(QDate(pruebas::kAnio, 4, 10));
    ASSERT_TRUE(aux->Inicializa(&emp, &abril));
    aux->Despliega();

    umbrava::ClsPeriodo nunca;
    nunca.CreaConClvPer(200601, 200601);
    registro.vistos.clear();
    EXPECT_FALSE(aux->CambPerActCon(nunca));
    EXPECT_TRUE(registro.vistos.isEmpty());
    // The ledger hands back the caller's own period object, so the comparison is by address.
    EXPECT_EQ(aux->Periodo(), &abril);

    umbrava::ClsPeriodo mayo;
    mayo.CreaConClvPer(200405, 200405);
    ASSERT_TRUE(aux->CambPerActCon(mayo));
    EXPECT_EQ(aux->Periodo(), &mayo);
    EXPECT_EQ(aux->FechaInicial(), QDate(pruebas::kAnio, 5, 1));
    EXPECT_EQ(aux->FechaFinal(), QDate(pruebas::kAnio, 5, 31));
    EXPECT_EQ(Polizas(), QList<int>{2});

    umbrava::ClsPeriodo junio;
    junio.CreaConClvPer(200406, 200406);
    EXPECT_FALSE(aux->CambPerActCon(junio));
    // The list was last cleared before the first attempt, so this also shows that the successful
    // change to May raised no events.
    EXPECT_EQ(registro.vistos, QStringList{"Error(2007)"});
    // After an empty month the period and dates stay on May, yet the recordset is closed and the
    // grid emptied, so May's lines are no longer on show.
    EXPECT_EQ(aux->Periodo(), &mayo);
    EXPECT_EQ(aux->FechaInicial(), QDate(pruebas::kAnio, 5, 1));
    EXPECT_FALSE(aux->RsCnsAux()->EstaAbierto());
    EXPECT_EQ(grid.NumFilas(), 0);
}

}  // namespace
