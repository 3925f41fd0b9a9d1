// The test installation the later components' tests stand on: what it builds,
// and an entry stored with its posting function read back from the balance rows.
#include <gtest/gtest.h>

#include "ApoyoListas.h"
#include "InstalacionPrueba.h"
#include "umbrava/ClsEmpresa.h"
#include "utilvex/bd/Recordset.h"

using pruebas::InstalacionPrueba;

namespace {

// Gives the tests a fresh installation and one way to read a balance row. A test must assign inst
// before it calls Saldos, which goes through its connection without a check.
class Instalacion : public ::testing::Test {
protected:
    // The component is reset before and after a test, so its process-wide state does not pass from
    // one test to the next. TearDown runs while inst is still alive, since gtest destroys the
    // fixture afterwards.
    void SetUp() override { pruebas_listas::ReiniciaComponente(); }
    void TearDown() override { pruebas_listas::ReiniciaComponente(); }

    // Debe, DebeComp, Haber, HaberComp, SaldoFin, BandMov of one account's row.
    QVariantList Saldos(const QString& tabla, const QString& numero, int depto = 0) {
        // With depto 0 the filter on Depto is left out, as suits an account table with one row per
        // number. On a departmental table the department has to be given: 1000-001-03 has rows for
        // departments 1 and 2 there, and the count of one would fail.
        const QString sql = QStringLiteral(
                                "SELECT SaldoIni, SaldoIniComp, Debe, DebeComp, Haber, HaberComp, SaldoFin, BandMov"
                                " FROM \"%1\""
                                " WHERE NumCta = ?")
                                .arg(tabla) +
                            (depto ? QStringLiteral(" AND Depto = ?") : QString());
        // The values are bound by position, so the department must follow the account, as the two
        // marks do in the SQL.
        QVariantList params{pruebas::ClaveCuenta(numero)};
        if (depto) params << depto;
        auto rs = inst->Cnn().Consulta(sql, params);
        // An EXPECT and not an ASSERT, because gtest's ASSERT macros return without a value and
        // cannot be used in a function that returns one. After a failure the reading below still
        // runs.
        EXPECT_EQ(rs->RecordCount(), 1) << numero.toStdString();
        QVariantList v;
        // The order of these names is the order of the result, opening balances first; Fila and
        // the literal lists in the tests must follow it, with BandMov eighth.
        for (const char* c : {"SaldoIni", "SaldoIniComp", "Debe", "DebeComp", "Haber", "HaberComp", "SaldoFin"})
            v << rs->Campos(QLatin1String(c)).Valor().toDouble();
        v << rs->Campos(QStringLiteral("BandMov")).Valor().toBool();
        return v;
    }

    std::unique_ptr<InstalacionPrueba> inst;
};

TEST_F(Instalacion, ConstruyeLaEmpresaSusPeriodosYSuCatalogo) {
    inst = std::make_unique<InstalacionPrueba>();
    inst->ConectaComponente();
    // The register's row is the company the record describes.
    umbrava::ClsEmpresa real;
    // Loaded by its key, to be compared with the record that the installation itself hands out.
    real.Crea(pruebas::kEmpresa);
    EXPECT_EQ(real.NomBaseDatos().trimmed(), pruebas::kBaseDatos);
    EXPECT_EQ(real.Mascara().toString().trimmed(), pruebas::kMascara);
    EXPECT_TRUE(real.PerAjuste() && real.Departamentos() && real.MonedaExtranjera() && real.ContabilizarEnLinea());
    const umbrava::ClsEmpresa emp = inst->Empresa();
    EXPECT_EQ(emp.Niveles(), 3);
    EXPECT_EQ(emp.Secuencial(), real.Secuencial());

    auto per =
        inst->Cnn().Consulta(QStringLiteral("SELECT IDPer, Abierto, SigPerCre, TabCtaMod FROM \"%1\" ORDER BY IDPer")
                                 .arg(InstalacionPrueba::Tabla(utilvex::PER_DAT)));
    // Twelve months and the adjustment period. It is an ASSERT because the list is read below by
    // position, which needs the rows to exist.
    ASSERT_EQ(per->RecordCount(), 13);
    QStringList filas;
    for (per->MoveFirst(); !per->EOF_(); per->MoveNext())
        filas << QStringLiteral("%1 %2%3%4")
                     .arg(per->Campos(QStringLiteral("IDPer")).Valor().toInt())
                     .arg(per->Campos(QStringLiteral("Abierto")).Valor().toInt())
                     .arg(per->Campos(QStringLiteral("SigPerCre")).Valor().toInt())
                     .arg(per->Campos(QStringLiteral("TabCtaMod")).Valor().toInt());
    // After the period come Abierto, SigPerCre and TabCtaMod. January is closed with its successor
    // created (010), April is open with its successor created (110), and period 13 is open with
    // none after it (100).
    EXPECT_EQ(filas.first(), QStringLiteral("200401 010"));
    EXPECT_EQ(filas.at(3), QStringLiteral("200404 110"));
    EXPECT_EQ(filas.last(), QStringLiteral("200413 100"));
    // What ClsEmpresa finds of the periods, in the month and the adjustment period.
    umbrava::ClsPeriodo ajuste = InstalacionPrueba::Periodo(13);
    EXPECT_TRUE(real.ExistePeriodo(ajuste));

    // Every period holds the chart, the departmental rows and the foreign-currency account.
    for (int mes : {1, 7, 13}) {
        SCOPED_TRACE(mes);
        auto cta = inst->Cnn().Consulta(
            QStringLiteral("SELECT COUNT(*) AS Cuentas, SUM(Deptal) AS Deptales, MAX(Moneda) AS Moneda FROM \"%1\"")
                .arg(InstalacionPrueba::Tabla(utilvex::CTA_DAT, mes)));
        EXPECT_EQ(cta->Campos(QStringLiteral("Cuentas")).Valor().toInt(), int(pruebas::CatalogoPrueba().size()));
        EXPECT_EQ(cta->Campos(QStringLiteral("Deptales")).Valor().toInt(), 3);
        // MAX gives 2 only if some account has currency 2 and none has a higher one.
        EXPECT_EQ(cta->Campos(QStringLiteral("Moneda")).Valor().toInt(), 2);
        auto cdp = inst->Cnn().Consulta(QStringLiteral("SELECT COUNT(*) AS Filas FROM \"%1\"")
                                            .arg(InstalacionPrueba::Tabla(utilvex::DPT_DAT, mes)));
        EXPECT_EQ(cdp->Campos(QStringLiteral("Filas")).Valor().toInt(), 6);
    }
    for (auto [id, filasEsperadas] : {std::pair{utilvex::MON_DAT, 3}, {utilvex::DEP_DAT, 4}, {utilvex::USU_DAT, 1}}) {
        auto rs = inst->Cnn().Consulta(
            QStringLiteral("SELECT COUNT(*) AS Filas FROM \"%1\"").arg(InstalacionPrueba::Tabla(id)));
        EXPECT_EQ(rs->Campos(QStringLiteral("Filas")).Valor().toInt(), filasEsperadas) << id;
    }
    auto tipos = inst->Cnn().Consulta(QStringLiteral("SELECT TipoPol FROM \"%1\" ORDER BY TipoPol")
                                          .arg(InstalacionPrueba::Tabla(utilvex::TPZ_DAT, 1)));
    EXPECT_EQ(tipos->RecordCount(), 3);
}

TEST_F(Instalacion, UnaPolizaGuardadaMueveLaCuentaSusAntecesoresYSuDepartamento) {
    inst = std::make_unique<InstalacionPrueba>();
    // In October, posting on line: October takes the movement; November, December
    // and the adjustment period take it in their opening balances.
    pruebas::PolizaPrueba pol;
    pol.tipo = QStringLiteral("In");
    pol.numero = 7;
    pol.fecha = QDate(pruebas::kAnio, 10, 12);
    pol.concepto = QStringLiteral("Cobro en dólares");
    // The two lines balance only in national currency: 100 at a rate of 11.5 is 1150, the credit
    // of the second line. The second line also names department 2, so it has to reach the
    // departmental table.
    pol.partidas = {{QStringLiteral("1000-001-02"), 0, 100.0, 0.0, 11.5},
                    {QStringLiteral("1000-001-03"), 2, 0.0, 1150.0}};
    inst->Contabiliza(pol);

    const auto T = [](int id, int mes) { return InstalacionPrueba::Tabla(id, mes); };
    // Opening, its complement, the four movement columns, final, BandMov.
    const auto Fila = [](double ini, double iniComp, double debe, double debeComp, double haber, double fin) {
        // HaberComp is fixed at 0 because the credit carries no complement. BandMov is true in the
        // later months too, where only the opening balance changed.
        return QVariantList{ini, iniComp, debe, debeComp, haber, 0.0, fin, true};
    };
    for (int mes : {10, 11, 12, 13}) {
        SCOPED_TRACE(mes);
        const bool propio = mes == 10;
        const QString cta = T(utilvex::CTA_DAT, mes);
        // The debit keeps 100 in Debe and the remaining 1050 of its 1150 in DebeComp. SaldoFin
        // leaves the complement out, so it is 100, and November opens with 100 and 1050 apart. The
        // values are exact in binary, so equality is enough.
        EXPECT_EQ(Saldos(cta, QStringLiteral("1000-001-02")),
                  propio ? Fila(0, 0, 100, 1050, 0, 100) : Fila(100, 1050, 0, 0, 0, 100));
        EXPECT_EQ(Saldos(cta, QStringLiteral("1000-001-03")),
                  propio ? Fila(0, 0, 0, 0, 1150, -1150) : Fila(-1150, 0, 0, 0, 0, -1150));
        // Both lines reach the two ancestors.
        for (const char* ancestro : {"1000-001", "1000"})
            EXPECT_EQ(Saldos(cta, QString::fromLatin1(ancestro)),
                      propio ? Fila(0, 0, 100, 1050, 1150, -1050) : Fila(-1050, 1050, 0, 0, 0, -1050));
        // A sister account under the same ancestors stays at zero: the posting goes up the tree,
        // not sideways.
        EXPECT_EQ(Saldos(cta, QStringLiteral("1000-001-01")), (QVariantList{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, false}));
        EXPECT_EQ(Saldos(T(utilvex::DPT_DAT, mes), QStringLiteral("1000-001-03"), 2),
                  propio ? Fila(0, 0, 0, 0, 1150, -1150) : Fila(-1150, 0, 0, 0, 0, -1150));
        // The same account in the other department is untouched.
        EXPECT_EQ(Saldos(T(utilvex::DPT_DAT, mes), QStringLiteral("1000-001-03"), 1),
                  (QVariantList{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, false}));
    }
    // The month before the entry gets nothing, even in the top account.
    EXPECT_EQ(Saldos(T(utilvex::CTA_DAT, 9), QStringLiteral("1000")),
              (QVariantList{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, false}));

    // Header and lines in October only; the month's counter; the periods marked.
    auto lineas = inst->Cnn().Consulta(
        QStringLiteral("SELECT NumCtaAfec, CargoEquiMN FROM \"%1\" ORDER BY NumCtaAfec").arg(T(utilvex::DPZ_DAT, 10)));
    ASSERT_EQ(lineas->RecordCount(), 2);
    lineas->MoveFirst();
    // The first row by account is 1000-001-02, the foreign line: 100 × 11.5.
    EXPECT_EQ(lineas->Campos(QStringLiteral("CargoEquiMN")).Valor().toDouble(), 1150.0);
    EXPECT_EQ(
        inst->Cnn().Consulta(QStringLiteral("SELECT NumPol FROM \"%1\"").arg(T(utilvex::DPZ_DAT, 11)))->RecordCount(),
        0);
    auto contador = inst->Cnn().Consulta(
        QStringLiteral("SELECT UltNumPolOct FROM \"%1\" WHERE TipoPol = 'In'").arg(T(utilvex::TPZ_DAT, 1)));
    // The counter is a column per month in the row of the entry type, and takes the entry's own
    // number, 7.
    EXPECT_EQ(contador->Campos(QStringLiteral("UltNumPolOct")).Valor().toInt(), 7);
    auto marcas = inst->Cnn().Consulta(
        QStringLiteral("SELECT IDPer FROM \"%1\" WHERE TabCtaMod = 1 ORDER BY IDPer").arg(T(utilvex::PER_DAT, 0)));
    // October, which holds the entry, and the three later periods whose opening balances it
    // changed.
    EXPECT_EQ(marcas->RecordCount(), 4);

    // The same header again is refused whole: nothing of the second entry stays.
    pol.partidas = {{QStringLiteral("1000-001-01"), 0, 5.0, 0.0}};
    // Type, number and date are still those of the stored entry; only the lines differ. They use
    // an account that was at zero, so any part of the 5.0 left behind would show in the row read
    // next.
    EXPECT_THROW(inst->Contabiliza(pol), utilvex::ErrorLdv);
    EXPECT_EQ(Saldos(T(utilvex::CTA_DAT, 10), QStringLiteral("1000-001-01")),
              (QVariantList{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, false}));
}

}  // namespace
