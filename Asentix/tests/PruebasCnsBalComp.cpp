// The trial balance over a real company database: its levels and columns, the
// options, the running totals, and the balance rules of a posted company.
#include <gtest/gtest.h>

#include <QMap>

#include "ApoyoCuentas.h"
#include "ApoyoLedger.h"
#include "asentix/clsCnsBalComp.h"

using namespace pruebas_cuentas;
using namespace pruebas_ledger;
using asentix::clsCnsBalComp;

namespace {

// Listener for the trial balance: it keeps the two arguments of each InitCtls in formas and lets a
// test act as the screen through alArmar. The using line is needed because the three-argument
// override would otherwise hide the other InitCtls overloads of Registro.
class OyenteBalanza : public Registro<asentix::clsCnsBalCompEventos> {
public:
    using Registro::InitCtls;
    QList<std::pair<bool, int>> formas;  // PorDepto and QueDepto of each InitCtls
    std::function<void(cribalo::clsCamposFiltrado&, QString&)> alArmar;
    void InitCtls(utilvex::bd::Recordset& campos, bool porDepto, std::int16_t queDepto) override {
        formas.append({porDepto, queDepto});
        // The qualified name matters: an unqualified call would dispatch back to this override and
        // recurse without end.
        asentix::clsCnsBalCompEventos::InitCtls(campos, porDepto, queDepto);  // the base form, as a screen sees it
    }
    // Declares a single numeric field with value 1, which the tests reach as Item(1). The table
    // pointer is expected to be null because Inicializa runs no query, so there is no result to
    // describe yet.
    void IniCamposFiltrado(cribalo::clsCamposFiltrado& c, utilvex::bd::Recordset* tabla) override {
        vistos << QStringLiteral("IniCamposFiltrado");
        EXPECT_EQ(tabla, nullptr);
        c.Add(QStringLiteral("Nivel"), cribalo::tNumero, cribalo::opIgual, 1);
    }
    void ArmaCriEvalFilt(cribalo::clsCamposFiltrado& c, QString& criterio) override {
        // An empty std::function throws when called, hence the guard. With no hook set, the
        // criterion stays as it came in.
        if (alArmar) alArmar(c, criterio);
    }
};

// Fixture of one query, its listener and its grid. Postea writes the entries, Abre connects, and
// Corre executes the query and turns the result into text lines that can be compared whole.
class CnsBalComp : public EntornoCuentas {
protected:
    void SetUp() override {
        EntornoCuentas::SetUp();
        mes = InstalacionPrueba::Periodo(4);
    }
    // Six April entries, each balanced in national currency. Caja ends with 1000.005 - 120.5 -
    // 0.01 = 879.495, the dollar bank with 1150, Clientes with 500 and Ventas with -500, so the
    // final balances add up to zero. Traspaso takes the debited account first, then the credited
    // one.
    void Postea() {
        const QDate d(pruebas::kAnio, 4, 10);
        // Half a cent in the amount makes the rounding in Totales observable: 1000.005 counts
        // there as 1000.00.
        inst->Contabiliza(Traspaso(1, d, QStringLiteral("1000-001-01"), QStringLiteral("3000-001-01"), 1000.005));
        // This entry and the next use the same two accounts in departments 1 and 2, which gives
        // the 300 and 200 split by department.
        inst->Contabiliza(Traspaso(2, d, QStringLiteral("1000-001-03"), QStringLiteral("4000-001-01"), 300, 1, 1));
        inst->Contabiliza(Traspaso(3, d, QStringLiteral("1000-001-03"), QStringLiteral("4000-001-01"), 200, 2, 2));
        inst->Contabiliza(Traspaso(4, d, QStringLiteral("5000-001-01"), QStringLiteral("1000-001-01"), 120.5));
        inst->Contabiliza(Traspaso(5, d, QStringLiteral("2000-001-01"), QStringLiteral("1000-001-01"), 0.01));
        // 100 dollars at 11.50 into the foreign-currency bank, from the capital.
        pruebas::PolizaPrueba dolares;
        dolares.numero = 6;
        dolares.fecha = d;
        // The two lines agree only after conversion: 100 x 11.5 = 1150, the credit of the second
        // line.
        dolares.partidas = {{QStringLiteral("1000-001-02"), 0, 100.0, 0.0, 11.5},
                            {QStringLiteral("3000-001-01"), 0, 0.0, 1150.0}};
        inst->Contabiliza(dolares);
    }
    void Abre() {
        // The grid is linked from inside the event, so the hook has to be in place before the
        // query starts raising events.
        oyente.alInitCtls = [this](utilvex::bd::Recordset&) { bal.setGridCnsBalComp(&grid); };
        // ASSERT leaves only this helper when it fails; the calling test carries on after Abre.
        ASSERT_TRUE(bal.Inicializa(&emp, &mes));
        oyente.vistos.clear();
    }
    // The result as "key[:depto] amount amount ...", after EjecCnsBalComp and Despliega.
    QStringList Corre() {
        // EXPECT and not ASSERT, since ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(bal.EjecCnsBalComp());
        bal.Despliega();
        QStringList filas;
        auto* rs = bal.Resultado();
        // The Depto column is present only in a breakdown by department; a negative index means it
        // is absent, and the key then gets no ":depto" suffix.
        const bool conDepto = rs->IndiceCampo(QStringLiteral("Depto")) >= 0;
        // The four amounts: the account's own, or their national equivalents.
        const QStringList importes = rs->IndiceCampo(QStringLiteral("SaldoIni")) >= 0
                                         ? QStringList{"SaldoIni", "Debe", "Haber", "SaldoFin"}
                                         : QStringList{"SaldoIniEquiMN", "DebeEquiMN", "HaberEquiMN", "SaldoFinEquiMN"};
        // The loop leaves the cursor past the last row, so a test must place it again before
        // asking for Totales.
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
            QString f = rs->Campos(QStringLiteral("NumCta")).Valor().toString().trimmed();
            if (conDepto) f += u':' + rs->Campos(QStringLiteral("Depto")).Valor().toString();
            // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3, while 17
            // digits would show 0.30000000000000004.
            for (const QString& importe : importes)
                f += u' ' + QString::number(rs->Campos(importe).Valor().toDouble(), 'g', 15);
            filas << f;
        }
        return filas;
    }

    umbrava::ClsPeriodo mes;
    OyenteBalanza oyente;
    // Declared after oyente because it receives its address: members are built in this order and
    // destroyed in reverse, so the listener outlives the query.
    clsCnsBalComp bal{&oyente};
    utilvex::RejillaRegistro grid;
};

TEST_F(CnsBalComp, InicializaNoConsultaYPideLosCampos) {
    clsCnsBalComp sinPeriodo(&oyente);
    // The period is checked before the query announces itself, so no IniConsulta appears and
    // FinConsulta(False) comes ahead of the error.
    EXPECT_FALSE(sinPeriodo.Inicializa(&emp, nullptr));
    EXPECT_EQ(oyente.vistos, (QStringList{"FinConsulta(False)", "Error(1003)"}));
    EXPECT_EQ(oyente.descripciones, QStringList{"El objeto período actual utilizado por la consulta es inválido"});
    oyente.vistos.clear();
    ASSERT_TRUE(bal.Inicializa(&emp, &mes));
    EXPECT_EQ(oyente.vistos, (QStringList{"IniConsulta", "IniCamposFiltrado", "FinConsulta(True)"}));
    // Inicializa only connects and declares the filter fields; the result set appears with
    // EjecCnsBalComp.
    EXPECT_EQ(bal.Resultado(), nullptr);
    EXPECT_EQ(bal.CamposDeFiltrado().Count(), 1);
    oyente.vistos.clear();
    EXPECT_FALSE(bal.Inicializa(&emp, &mes));  // connected already
    EXPECT_EQ(oyente.vistos, (QStringList{"IniConsulta", "FinConsulta(False)"}));
}

// Checks two rules of double entry: at each level debits equal credits and the signed balances
// cancel, and a parent's balance is the sum of its direct children's.
TEST_F(CnsBalComp, CargosIgualAAbonosEnCadaNivelYCadaMayorSumaSusHijas) {
    Postea();
    Abre();
    QMap<QString, double> saldo;  // final balance by key, every level
    for (std::int16_t nivel = 1; nivel <= 3; ++nivel) {
        bal.setNivel(nivel);
        const QStringList filas = Corre();
        ASSERT_FALSE(filas.isEmpty());
        double cargos = 0, abonos = 0, saldos = 0;
        for (const QString& f : filas) {
            const QStringList p = f.split(u' ');
            // The last character of a key is its level, which also keeps the keys of the three
            // levels apart in the one map below.
            EXPECT_TRUE(p[0].endsWith(QString::number(nivel))) << f.toStdString();
            cargos += p[2].toDouble();
            abonos += p[3].toDouble();
            saldos += p[4].toDouble();
            saldo[p[0]] = p[4].toDouble();
        }
        EXPECT_NEAR(cargos, abonos, 1e-6) << nivel;
        EXPECT_NEAR(saldos, 0.0, 1e-6) << nivel;
    }
    auto digitos = utilvex::DigitosNivel{4, 3, 2};
    for (auto it = saldo.cbegin(); it != saldo.cend(); ++it) {
        QString clave = it.key();
        // First-level accounts have no parent to compare with. The outer loop starts from a child,
        // so a parent is checked once for each child it has, and accounts without children are not
        // checked as parents.
        if (clave.endsWith(u'1')) continue;
        const QString papa = utilvex::BiblioFunc().NumCtaPapa(digitos, clave);
        double deLasHijas = 0;
        for (auto h = saldo.cbegin(); h != saldo.cend(); ++h) {
            QString hija = h.key();
            // A sibling has the same level digit and the same parent. For 1000-001 the children
            // give 879.495 + 1150 + 500 = 2529.495.
            if (hija.endsWith(QString::number(clave.back().digitValue())) &&
                utilvex::BiblioFunc().NumCtaPapa(digitos, hija) == papa)
                deLasHijas += h.value();
        }
        EXPECT_NEAR(saldo.value(papa), deLasHijas, 1e-6) << papa.toStdString();
    }
    // Nivel from the company's number of levels on: the detail accounts.
    bal.setNivel(emp.Niveles());
    for (const QString& f : Corre()) EXPECT_TRUE(f.section(u' ', 0, 0).endsWith(u'3')) << f.toStdString();
}

TEST_F(CnsBalComp, MonedaPropiaONacionalYRangoDeCuentas) {
    Postea();
    Abre();
    bal.setNivel(3);
    bal.setMoneda(2);
    EXPECT_EQ(Corre(), QStringList{ClaveCuenta(QStringLiteral("1000-001-02")) + " 0 1150 0 1150"});
    // Switches to the account's own currency: the same movement now reads 100 instead of 100 x
    // 11.5 = 1150, and Corre picks the other four columns by itself.
    bal.setMonEquiMonNac(false);
    EXPECT_EQ(Corre(), QStringList{ClaveCuenta(QStringLiteral("1000-001-02")) + " 0 100 0 100"});
    bal.setMoneda(1);
    EXPECT_FALSE(Corre().join(u',').contains(ClaveCuenta(QStringLiteral("1000-001-02"))));

    // -1 lifts the currency restriction. Both ends of the account range are inclusive, as the
    // three expected keys show.
    bal.setMoneda(-1);
    bal.setNumCtaDesde(ClaveCuenta(QStringLiteral("1000-001-02")));
    bal.setNumCtaHasta(ClaveCuenta(QStringLiteral("2000-001-01")));
    QStringList claves;
    for (const QString& f : Corre()) claves << f.section(u' ', 0, 0);
    EXPECT_EQ(claves,
              (QStringList{ClaveCuenta(QStringLiteral("1000-001-02")), ClaveCuenta(QStringLiteral("1000-001-03")),
                           ClaveCuenta(QStringLiteral("2000-001-01"))}));
}

TEST_F(CnsBalComp, PorDepartamentoYOpcionesDeSaldo) {
    Postea();
    // An account without movements, so that the option for accounts at zero has a row to return.
    inst->AgregaCuenta({QStringLiteral("1000-001-04"), QStringLiteral("Deudores")});
    Abre();
    bal.setNivel(3);
    bal.setPorDepto(true);
    const QStringList todos = Corre();
    EXPECT_EQ(oyente.formas.back(), std::make_pair(true, -1));
    ASSERT_EQ(bal.Resultado()->NumCampos(), 7);
    EXPECT_EQ(bal.Resultado()->Campos(1).Nombre(), QStringLiteral("Depto"));
    const QString clientes = ClaveCuenta(QStringLiteral("1000-001-03"));
    const QString ventas = ClaveCuenta(QStringLiteral("4000-001-01"));
    const QString gastos = ClaveCuenta(QStringLiteral("5000-001-01"));
    // Only accounts with departments are listed. The expense account shows zeros because its 120.5
    // was posted without naming a department.
    EXPECT_EQ(todos, (QStringList{clientes + ":1 0 300 0 300", clientes + ":2 0 200 0 200", ventas + ":1 0 0 300 -300",
                                  ventas + ":2 0 0 200 -200", gastos + ":1 0 0 0 0", gastos + ":2 0 0 0 0"}));
    // Totals of the amount columns 3 to 6 through the current row.
    bal.Resultado()->setAbsolutePosition(3);
    double s, d, h, f;
    // Rows 1 to 3 are Clientes:1, Clientes:2 and Ventas:1, so debits are 300 + 200, credits 300
    // and the final balance 200. The four variables start uninitialised: Totales has to write them
    // all.
    ASSERT_TRUE(bal.Totales(s, d, h, f));
    EXPECT_EQ(d, 500.0);
    EXPECT_EQ(h, 300.0);
    EXPECT_EQ(f, 200.0);
    EXPECT_EQ(bal.Resultado()->AbsolutePosition(), 3);

    bal.setQueDepto(2);
    // With a single department chosen the result loses its Depto column, so the keys carry no
    // suffix.
    EXPECT_EQ(Corre(), (QStringList{clientes + " 0 200 0 200", ventas + " 0 0 200 -200", gastos + " 0 0 0 0"}));

    // With or without balance or movements: together, every account.
    bal.setPorDepto(false);
    bal.setQueOpcDeSaldos(3);
    const int todas = Corre().size();
    bal.setQueOpcDeSaldos(1);
    const QStringList con = Corre();
    bal.setQueOpcDeSaldos(2);
    const QStringList sin = Corre();
    // Options 1 and 2 must split the accounts of option 3 with no overlap or gap in number.
    EXPECT_EQ(con.size() + sin.size(), todas);
    EXPECT_FALSE(con.isEmpty());
    EXPECT_FALSE(sin.isEmpty());
    for (const QString& fila : sin) EXPECT_TRUE(fila.endsWith(QStringLiteral(" 0 0 0 0"))) << fila.toStdString();
}

TEST_F(CnsBalComp, TotalesRedondeanCadaImporteAlCentavo) {
    Postea();
    Abre();
    bal.setNivel(3);
    const QStringList filas = Corre();
    ASSERT_GE(filas.size(), 3);
    EXPECT_EQ(filas[0].section(u' ', 0, 0), ClaveCuenta(QStringLiteral("1000-001-01")));
    bal.Resultado()->setAbsolutePosition(3);
    // The nines show that Totales really writes its outputs, above all the zero expected in s.
    double s = 9, d = 9, h = 9, f = 9;
    ASSERT_TRUE(bal.Totales(s, d, h, f));
    // Caja 1000.005 (1000.00, the half to the even cent) less 120.51; the bank 1150; Clientes 500.
    EXPECT_EQ(s, 0.0);
    EXPECT_DOUBLE_EQ(d, 1000.0 + 1150.0 + 500.0);
    EXPECT_DOUBLE_EQ(h, 120.51);
    EXPECT_EQ(bal.Resultado()->AbsolutePosition(), 3);

    // The keys begin with 1 to 5, so a lower bound of "9" leaves no rows. Totales then answers
    // False but still resets its outputs: d falls from 2650 to 0.
    bal.setNumCtaDesde(QStringLiteral("9"));
    EXPECT_TRUE(Corre().isEmpty());
    EXPECT_FALSE(bal.Totales(s, d, h, f));
    EXPECT_EQ(d, 0.0);
}

TEST_F(CnsBalComp, CambioDePeriodoFiltrarYRestaurar) {
    Abre();
    ASSERT_TRUE(bal.EjecCnsBalComp());
    umbrava::ClsPeriodo nunca;
    nunca.CreaConClvPer(200601, 200601);
    // A period the company does not have is refused before anything is replaced: the old period
    // pointer and the open result both survive.
    EXPECT_FALSE(bal.CambPerActCon(nunca));
    EXPECT_EQ(bal.Periodo(), &mes);
    EXPECT_TRUE(bal.Resultado()->EstaAbierto());

    umbrava::ClsPeriodo mayo;
    mayo.CreaConClvPer(200405, 200405);
    ASSERT_TRUE(bal.CambPerActCon(mayo));
    // The query keeps the address of the period it was given, so that object must live as long as
    // it is in use.
    EXPECT_EQ(bal.Periodo(), &mayo);
    EXPECT_EQ(grid.FuenteDatos(), bal.Resultado());

    // Filtrar: the view turns the fields into options.
    oyente.alArmar = [this](cribalo::clsCamposFiltrado& c, QString&) {
        bal.setNivel(static_cast<std::int16_t>(c.Item(1).Valor().toInt()));
    };
    bal.CamposDeFiltrado().Item(1).setValor(2);
    // Filtrar calls the hook, which copies the field's 2 into Nivel, and then the grid holds
    // second-level accounts.
    bal.Filtrar();
    // Grid rows count from 0 and recordset positions from 1, hence f + 1.
    for (int f = 0; f < grid.NumFilas(); ++f)
        EXPECT_TRUE(bal.Resultado()
                        ->ValorEnPosicion(f + 1, bal.Resultado()->IndiceCampo(QStringLiteral("NumCta")))
                        .toString()
                        .endsWith(u'2'));
    bal.setMoneda(3);
    // Restaurar puts the options back to their defaults and queries again, dropping the currency 3
    // set just above; level 1 gives the five top accounts, 1000 to 5000.
    bal.Restaurar();
    EXPECT_EQ(bal.Nivel(), 1);
    EXPECT_EQ(bal.Moneda(), -1);
    EXPECT_EQ(bal.NumCtaHasta(), QString(22, u'9'));
    EXPECT_EQ(bal.CamposDeFiltrado().Item(1).Valor().toInt(), 2);  // the fields stay
    EXPECT_EQ(grid.NumFilas(), 5);
}

}  // namespace
