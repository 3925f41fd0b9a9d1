// The transfer of balances: the finals of the marked rows carried pair by pair
// through the range, the marks moved on, the rows a later period lacks, the
// proposed range, and a run that leaves nothing behind when it is cancelled or
// fails at any step.
#include "EntornoPeriodos.h"
#include "InstalacionPrueba.h"
#include "periflux/NumerosError.h"

namespace pruebas_periflux {
namespace {

using periflux::clsTrasSaldos;
using umbrava::ClsPeriodo;
namespace err = periflux::errores::trassaldos;

// Fixture for the transfer tests. CreaTrimestre builds the starting company, Prepara sets up a run
// over it, and EsperaTrimestreTraspasado holds the one expected result that several tests share,
// so a changed amount in the first must be worked through in the last.
class PruebasTrasSaldos : public EntornoPeriodos {
protected:
    const ClsPeriodo enero = Mes(2026, 1), febrero = Mes(2026, 2), marzo = Mes(2026, 3);

    // January, February and March; in January a marked account, a marked foreign-
    // currency account, a marked department row and an unmarked account whose final
    // changed; in February a movement of its own, unmarked.
    void CreaTrimestre() {
        // Two periods are made after January. The finals that matter later are kBanco 500 - 100 =
        // 400, kDolares 100 with a complement of 1750, and department 1 of kCaja 40 - 10 = 30.
        CreaEmpresa(enero, 2);
        Mueve(enero, kBanco, 500, 100);
        Mueve(enero, kDolares, 100, 0, 1750, 0);
        // The last argument, 0, leaves the row unmarked: its final becomes 7 while February still
        // opens at 0, so a transfer that ignored the marks would show up as a 7 there.
        Mueve(enero, kActivo, 7, 0, 0, 0, 0);
        MueveDepto(enero, kCaja, 1, 40, 10);
        pruebas_periflux::Abre()->Ejecuta(
            QStringLiteral("UPDATE %1 SET Deptal = 1 WHERE NumCta = ?").arg(Tabla(utilvex::CTA_DAT, enero)), {kBanco});
        // Unmarked on purpose: March can reach 400 + 30 = 430 only if the first pair passes
        // January's mark on to February before the second pair is handled.
        Mueve(febrero, kBanco, 30, 0, 0, 0, 0);
    }
    // The column list goes into the SQL as text, so the values come back in the order asked for
    // and the expected list must follow that order.
    QVariantList FilaCta(const ClsPeriodo& p, const QString& numCta, const QString& columnas) {
        return Fila(*pruebas_periflux::Abre(),
                    QStringLiteral("SELECT %1 FROM %2 WHERE NumCta = ?").arg(columnas, Tabla(utilvex::CTA_DAT, p)),
                    {numCta});
    }
    QVariantList FilaDepto(const ClsPeriodo& p, const QString& numCta, int depto, const QString& columnas) {
        return Fila(*pruebas_periflux::Abre(),
                    QStringLiteral("SELECT %1 FROM %2 WHERE NumCta = ? AND Depto = ?")
                        .arg(columnas, Tabla(utilvex::DPT_DAT, p)),
                    {numCta, depto});
    }
    // With depto 0 the first condition holds for any department, so all the account's department
    // rows go and then its account row. Any other depto removes that one department row and leaves
    // the account row in place.
    void Borra(const ClsPeriodo& p, const QString& numCta, int depto = 0) {
        auto cnn = pruebas_periflux::Abre();
        cnn->Ejecuta(
            QStringLiteral("DELETE FROM %1 WHERE NumCta = ? AND (? = 0 OR Depto = ?)").arg(Tabla(utilvex::DPT_DAT, p)),
            {numCta, depto, depto});
        if (!depto)
            cnn->Ejecuta(QStringLiteral("DELETE FROM %1 WHERE NumCta = ?").arg(Tabla(utilvex::CTA_DAT, p)), {numCta});
    }
    // The object initialised on `actual`, its range set to [desde, hasta].
    void Prepara(clsTrasSaldos& t, const ClsPeriodo& desde, const ClsPeriodo& hasta) {
        // Inicializa fills in a range of its own, the current period and the one after it, so both
        // ends are set after it.
        ASSERT_TRUE(t.Inicializa(&empresa, &actual));
        t.setPeriodoFuente(desde);
        t.setPeriodoDestino(hasta);
    }
    void EsperaTrimestreTraspasado() {
        // February opens at January's final (complement and Deptal too), March at February's.
        EXPECT_EQ(FilaCta(febrero, kBanco, QStringLiteral("SaldoIni, ReqTrasSaldos, Deptal")),
                  (QVariantList{400.0, false, true}));
        // March keeps its mark because no later pair in the range takes it up. A run that started
        // at March would carry it further.
        EXPECT_EQ(FilaCta(marzo, kBanco, QStringLiteral("SaldoIni, ReqTrasSaldos, Deptal")),
                  (QVariantList{430.0, true, true}));
        EXPECT_EQ(FilaCta(enero, kBanco, QStringLiteral("ReqTrasSaldos")), QVariantList{false});
        // The equivalent in local currency is the balance plus its complement, 100 + 1750 = 1850.
        // Neither later month has movements in this account, so both open alike.
        for (const ClsPeriodo& p : {febrero, marzo})
            EXPECT_EQ(FilaCta(p, kDolares, QStringLiteral("SaldoIni, SaldoIniComp, SaldoIniEquiMN")),
                      (QVariantList{100.0, 1750.0, 1850.0}));
        EXPECT_EQ(FilaDepto(febrero, kCaja, 1, QStringLiteral("SaldoIni, ReqTrasSaldos")), (QVariantList{30.0, false}));
        EXPECT_EQ(FilaDepto(marzo, kCaja, 1, QStringLiteral("SaldoIni, ReqTrasSaldos")), (QVariantList{30.0, true}));
        EXPECT_EQ(FilaDepto(enero, kCaja, 1, QStringLiteral("ReqTrasSaldos")), QVariantList{false});
        // Unmarked rows keep their opening balances.
        EXPECT_EQ(FilaCta(febrero, kActivo, QStringLiteral("SaldoIni, ReqTrasSaldos")), (QVariantList{0.0, false}));
        EXPECT_EQ(FilaDepto(febrero, kCaja, 2, QStringLiteral("SaldoIni")), QVariantList{0.0});
    }

    // Not const like the three months above, since the adjustment test moves it to December.
    ClsPeriodo actual = Mes(2026, 1);
};

// The rows are all present in this test, so the automatic creation of accounts must make no
// difference to the result.
TEST_F(PruebasTrasSaldos, LasMarcasLlevanLosSaldosFinalesPorTodoElRango) {
    for (const bool alta : {false, true}) {
        SCOPED_TRACE(alta);
        // Called by hand so that each pass builds its company anew. The framework also runs SetUp
        // before the first pass and TearDown after the last, so both have to bear being called
        // again.
        SetUp();
        empresa.setAltaAutoCETS(alta);
        CreaTrimestre();
        const QString periodos =
            QStringLiteral("SELECT IDPer, Abierto, SigPerCre, TabCtaMod FROM %1 ORDER BY IDPer").arg(Per());
        const QStringList per = Filas(*pruebas_periflux::Abre(), periodos);
        OyenteTrasSaldos oyente;
        clsTrasSaldos t(&oyente);
        Prepara(t, enero, marzo);
        ASSERT_TRUE(t.Ejecuta());
        // The last figure is the number of steps: three periods make two pairs, and each pair
        // takes five steps, hence 10. With the opening call at 0 the listener hears 11 calls.
        EXPECT_EQ(oyente.vistos.first(), QStringLiteral("Avance(0,1,10)"));
        EXPECT_EQ(oyente.progresos, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EsperaTrimestreTraspasado();
        // The periods table is only read.
        EXPECT_EQ(Filas(*pruebas_periflux::Abre(), periodos), per);
        TearDown();
    }
}

// Here the marks come from a real posting instead of the fixture's helpers, which ties the
// transfer to what posting writes in the tables.
TEST_F(PruebasTrasSaldos, LoQueMarcaLaContabilizacionLlegaAlUltimoPeriodoDelRango) {
    // On the installation's year, every mark cleared, then an entry posted in
    // October (on line: November and December get its movements and marks too)
    // with a departmental and a foreign-currency line.
    pruebas::InstalacionPrueba inst;
    umbrava::ClsEmpresa emp = inst.Empresa();
    const auto cta = [](int mes) { return pruebas::InstalacionPrueba::Tabla(utilvex::CTA_DAT, mes); };
    const auto cdp = [](int mes) { return pruebas::InstalacionPrueba::Tabla(utilvex::DPT_DAT, mes); };
    // The count reaches 13 to take in the adjustment period. With the old marks gone, those found
    // after the posting come from the entry alone.
    for (int mes = 1; mes <= 13; ++mes) {
        inst.Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET ReqTrasSaldos = 0").arg(cta(mes)));
        inst.Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET ReqTrasSaldos = 0").arg(cdp(mes)));
    }
    pruebas::PolizaPrueba pol;
    pol.fecha = QDate(pruebas::kAnio, 10, 5);
    // The first line is 100 at a rate of 11.5, worth 1150. With the 50 of the second line the
    // debits come to 1200, which the credit of the third line matches.
    pol.partidas = {{QStringLiteral("1000-001-02"), 0, 100.0, 0.0, 11.5},
                    {QStringLiteral("1000-001-03"), 1, 50.0, 0.0},
                    {QStringLiteral("4000-001-01"), 1, 0.0, 1200.0}};
    inst.Contabiliza(pol);
    // A row of October that the entry did not reach, whose final differs from November's opening.
    const QString proveedores = pruebas::ClaveCuenta(QStringLiteral("2000-001-01"));
    inst.Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET Haber = 9 WHERE NumCta = ?").arg(cta(10)), {proveedores});

    OyenteTrasSaldos oyente;
    clsTrasSaldos t(&oyente);
    ClsPeriodo octubre = pruebas::InstalacionPrueba::Periodo(10);
    // The source stays as Inicializa proposed it, October; only the destination is moved, from
    // November to December.
    ASSERT_TRUE(t.Inicializa(&emp, &octubre));
    t.setPeriodoDestino(pruebas::InstalacionPrueba::Periodo(12));
    ASSERT_TRUE(t.Ejecuta());
    EXPECT_EQ(oyente.progresos.size(), 11);

    auto& cnn = inst.Cnn();
    // With depto 0 the department condition is left out, which lets the same lambda read account
    // tables.
    const auto saldos = [&](const QString& tabla, const QString& numCta, const QString& columnas, int depto = 0) {
        return Fila(cnn,
                    QStringLiteral("SELECT %1 FROM %2 WHERE NumCta = ?%3")
                        .arg(columnas, tabla, depto ? QStringLiteral(" AND Depto = %1").arg(depto) : QString()),
                    {numCta});
    };
    // 1000-001 and 1000 are levels above posted accounts and appear in no line of the entry, so
    // the carry is checked on them too.
    for (const char* cuenta : {"1000-001-02", "1000-001-03", "1000-001", "1000", "4000-001-01"}) {
        SCOPED_TRACE(cuenta);
        const QString clave = pruebas::ClaveCuenta(QLatin1String(cuenta));
        // Each opening is compared with the final of the month before, not with a constant, so the
        // check holds whatever balances the installation starts with.
        for (int mes : {11, 12})
            EXPECT_EQ(saldos(cta(mes), clave, QStringLiteral("SaldoIni, SaldoIniComp, Deptal")),
                      saldos(cta(mes - 1), clave, QStringLiteral("SaldoFin, SaldoFinComp, Deptal")));
        EXPECT_EQ(saldos(cta(10), clave, QStringLiteral("ReqTrasSaldos")), QVariantList{false});
        EXPECT_EQ(saldos(cta(11), clave, QStringLiteral("ReqTrasSaldos")), QVariantList{false});
        EXPECT_EQ(saldos(cta(12), clave, QStringLiteral("ReqTrasSaldos")), QVariantList{true});
    }
    // The foreign-currency account's complement went along.
    EXPECT_EQ(saldos(cta(11), pruebas::ClaveCuenta(QStringLiteral("1000-001-02")), QStringLiteral("SaldoIniComp")),
              QVariantList{1050.0});
    const QString clientes = pruebas::ClaveCuenta(QStringLiteral("1000-001-03"));
    for (int mes : {11, 12})
        EXPECT_EQ(saldos(cdp(mes), clientes, QStringLiteral("SaldoIni, SaldoIniComp"), 1),
                  saldos(cdp(mes - 1), clientes, QStringLiteral("SaldoFin, SaldoFinComp"), 1));
    EXPECT_EQ(saldos(cdp(11), clientes, QStringLiteral("SaldoIni, ReqTrasSaldos"), 1), (QVariantList{50.0, false}));
    EXPECT_EQ(saldos(cdp(12), clientes, QStringLiteral("ReqTrasSaldos"), 1), QVariantList{true});
    // Unmarked rows keep their opening balances.
    EXPECT_EQ(saldos(cta(11), proveedores, QStringLiteral("SaldoIni, ReqTrasSaldos")), (QVariantList{0.0, false}));
    EXPECT_EQ(saldos(cdp(11), clientes, QStringLiteral("SaldoIni"), 2), QVariantList{0.0});
}

TEST_F(PruebasTrasSaldos, ConAltaAutomaticaLasFilasQueFaltanSeCreanYSeLlevan) {
    empresa.setAltaAutoCETS(true);
    CreaTrimestre();
    Borra(febrero, kDolares);
    // Only the department row goes here; kCaja's account row stays, so the two kinds of missing
    // row are tried separately.
    Borra(febrero, kCaja, 1);
    clsTrasSaldos t;
    Prepara(t, enero, marzo);
    ASSERT_TRUE(t.Ejecuta());
    // Debe is 0 although January's row has 100 there: a created row receives the final as its
    // opening balance, not the movements behind it.
    EXPECT_EQ(FilaCta(febrero, kDolares, QStringLiteral("SaldoIni, SaldoIniComp, ReqTrasSaldos, Moneda, Debe")),
              (QVariantList{100.0, 1750.0, false, 2, 0.0}));
    EXPECT_EQ(FilaDepto(febrero, kCaja, 1, QStringLiteral("SaldoIni, ReqTrasSaldos")), (QVariantList{30.0, false}));
    EsperaTrimestreTraspasado();
}

TEST_F(PruebasTrasSaldos, SinAltaAutomaticaUnaFilaQueFaltaDetieneTodo) {
    struct Caso {
        const char* nombre;
        QString cuenta;
        int depto;
        QString texto;
    };
    // Department 2 of kCaja has no movement and no mark in January, yet its absence in February
    // stops the run: the search for missing rows is not limited to marked ones.
    const Caso casos[] = {
        {"cuenta", kDolares, 0,
         "La cuenta 1000-001-03 del período enero2026 no existe en el período febrero2026 y la empresa no da de alta "
         "cuentas en el traspaso de saldos"},
        {"departamento", kCaja, 2,
         "La cuenta 1000-001-02 en el departamento 2 del período enero2026 no existe en el período febrero2026 y la "
         "empresa no da de alta cuentas en el traspaso de saldos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SetUp();
        CreaTrimestre();
        Borra(febrero, c.cuenta, c.depto);
        // Taken after the deletion, so the missing row is part of the state that the failed run
        // must leave.
        const QStringList antes = Volcado();
        OyenteTrasSaldos oyente;
        clsTrasSaldos t(&oyente);
        Prepara(t, enero, marzo);
        EXPECT_FALSE(t.Ejecuta());
        EXPECT_EQ(oyente.vistos, (QStringList{"Avance(0,1,10)", "Error(1010)"}));
        EXPECT_EQ(oyente.descripciones.last(), c.texto);
        EXPECT_EQ(Volcado(), antes);
        TearDown();
    }
}

TEST_F(PruebasTrasSaldos, ElAjusteEsUnPeriodoMasEntreDiciembreYEnero) {
    empresa.setPerAjuste(true);
    // The switch is on while the periods are made, so the two that follow December are the
    // adjustment of 2026 and January 2027.
    CreaEmpresa(Mes(2026, 12), 2);
    Mueve(Mes(2026, 12), kBanco, 90, 0);
    Mueve(Ajuste(2026), kBanco, 5, 0, 0, 0, 0);
    // The transfer reads a key YYYY13 as the adjustment period whatever the switch.
    empresa.setPerAjuste(false);
    OyenteTrasSaldos oyente;
    clsTrasSaldos t(&oyente);
    actual = Mes(2026, 12);
    ASSERT_TRUE(t.Inicializa(&empresa, &actual));
    EXPECT_TRUE(t.PeriodoDestino().EsPerAjt());
    t.setPeriodoDestino(Mes(2027, 1));
    ASSERT_TRUE(t.Ejecuta());
    EXPECT_EQ(oyente.progresos.size(), 11);
    EXPECT_EQ(FilaCta(Ajuste(2026), kBanco, QStringLiteral("SaldoIni, ReqTrasSaldos")), (QVariantList{90.0, false}));
    // December's 90 opens the adjustment, whose own 5 makes 95 for January. The adjustment's
    // movement was unmarked, so the mark must have come from December.
    EXPECT_EQ(FilaCta(Mes(2027, 1), kBanco, QStringLiteral("SaldoIni, ReqTrasSaldos")), (QVariantList{95.0, true}));
}

TEST_F(PruebasTrasSaldos, ElRangoPropuestoYLosRangosSinPares) {
    CreaTrimestre();
    {
        clsTrasSaldos t;
        ASSERT_TRUE(t.Inicializa(&empresa, &actual));
        EXPECT_EQ(t.PeriodoFuente().ClvIniPer(), 202601);
        EXPECT_EQ(t.PeriodoDestino().ClvIniPer(), 202602);
        EXPECT_EQ(t.PeriodoDestino().FechaFinal(), QDate(2026, 2, 28));
    }
    {
        // The current period is the last one: nothing after it.
        OyenteTrasSaldos oyente;
        clsTrasSaldos t(&oyente);
        ClsPeriodo ultimo = marzo;
        EXPECT_FALSE(t.Inicializa(&empresa, &ultimo));
        EXPECT_EQ(oyente.vistos, QStringList{"Error(1005)"});
        EXPECT_EQ(oyente.descripciones.last(), err::kTextoPeriodos);
    }
    // Shared by the three blocks below, none of which may write; the last comparison covers the
    // two that fail.
    const QStringList antes = Volcado();
    {
        // One period: no pair, nothing written, true.
        OyenteTrasSaldos oyente;
        clsTrasSaldos t(&oyente);
        Prepara(t, febrero, febrero);
        EXPECT_TRUE(t.Ejecuta());
        // No pair means 0 x 5 steps, so the upper limit is 0 and the opening call is the only one.
        EXPECT_EQ(oyente.vistos, QStringList{"Avance(0,1,0)"});
        EXPECT_EQ(Volcado(), antes);
    }
    {
        // No period in the range.
        OyenteTrasSaldos oyente;
        clsTrasSaldos t(&oyente);
        Prepara(t, Mes(2030, 1), Mes(2030, 5));
        EXPECT_FALSE(t.Ejecuta());
        EXPECT_EQ(oyente.vistos, QStringList{"Error(1001)"});
        EXPECT_EQ(oyente.descripciones.last(), err::kTextoRangoVacio);
    }
    {
        // A last key whose period was never created.
        OyenteTrasSaldos oyente;
        clsTrasSaldos t(&oyente);
        // March is the last period created. The error arrives before any progress call, so the
        // missing destination is found before the first step.
        Prepara(t, enero, Mes(2026, 4));
        EXPECT_FALSE(t.Ejecuta());
        EXPECT_EQ(oyente.vistos, QStringList{"Error(1011)"});
        EXPECT_EQ(oyente.descripciones.last(),
                  QStringLiteral("El período abril2026 no ha sido creado; no es posible traspasarle los saldos"));
    }
    EXPECT_EQ(Volcado(), antes);
}

TEST_F(PruebasTrasSaldos, UnInicializaFallidoDiceElMotivo) {
    CreaTrimestre();
    // Without a connection two errors arrive, the connection's own and then the transfer's, and
    // their order is part of what is checked.
    CompruebaIniciosFallidos<clsTrasSaldos, OyenteTrasSaldos>(
        empresa,
        {{"sin empresa", Falta::Empresa, {"Error(1004)"}, err::kTextoEmpresa},
         {"sin periodo", Falta::Periodo, {"Error(1003)"}, err::kTextoPeriodo},
         {"sin conexion", Falta::Base, {"Error(-2147467259)", "Error(1006)"}, err::kTextoSinConexion}},
        [](clsTrasSaldos& t, OyenteTrasSaldos& oyente) {
            // With no connection open the range cannot be read: the run ends with false.
            oyente.Limpia();
            EXPECT_FALSE(t.Ejecuta());
            EXPECT_TRUE(oyente.progresos.isEmpty());
        });
}

TEST_F(PruebasTrasSaldos, CanceladoEnCadaAvanceNoDejaNadaYElMismoObjetoVuelveACorrer) {
    CreaTrimestre();
    const QStringList antes = Volcado();
    OyenteTrasSaldos oyente;
    clsTrasSaldos t(&oyente);
    Prepara(t, enero, marzo);
    // Call n reports progress n - 1, so the 11th comes after the tenth and last step. Cancelling
    // there still undoes everything, which means the changes are confirmed only after that call;
    // confirming earlier would break this case.
    for (int evento = 1; evento <= 11; ++evento) {
        SCOPED_TRACE(evento);
        oyente.Limpia();
        oyente.cancelaEnAvance = evento;
        EXPECT_FALSE(t.Ejecuta());
        EXPECT_EQ(oyente.avances, evento);
        EXPECT_EQ(oyente.vistos.last(), QStringLiteral("Error(1007)"));
        EXPECT_EQ(oyente.descripciones.last(), err::kTextoCancelado);
        EXPECT_EQ(Volcado(), antes);
    }
    oyente.cancelaEnAvance = 0;
    EXPECT_TRUE(t.Ejecuta());
    EsperaTrimestreTraspasado();
}

TEST_F(PruebasTrasSaldos, UnaFallaEnCadaPasoDeshaceTodo) {
    empresa.setAltaAutoCETS(true);
    struct Caso {
        const char* paso;
        ClsPeriodo periodo;
        int tabla;
        const char* evento;
    };
    // The five steps of a pair, in order: create missing accounts, update the later period's
    // accounts, then its departments, and clear the earlier period's marks in accounts and in
    // departments.
    const Caso casos[] = {
        {"1", febrero, utilvex::CTA_DAT, "INSERT"}, {"2", febrero, utilvex::CTA_DAT, "UPDATE"},
        {"3", febrero, utilvex::DPT_DAT, "UPDATE"}, {"4", enero, utilvex::CTA_DAT, "UPDATE"},
        {"5", enero, utilvex::DPT_DAT, "UPDATE"},
    };
    CreaTrimestre();
    // Deleted once for all the cases: each failed run is undone, so the row is still missing when
    // the next case starts.
    Borra(febrero, kDolares);  // so that step 1 inserts
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.paso);
        auto cnn = pruebas_periflux::Abre();
        pruebas::RehusaEnTabla(*cnn, Tabla(c.tabla, c.periodo), QLatin1String(c.evento));
        const QStringList antes = Volcado();
        OyenteTrasSaldos oyente;
        clsTrasSaldos t(&oyente);
        Prepara(t, enero, marzo);
        EXPECT_FALSE(t.Ejecuta());
        // Step n fails after n progress calls, numbered 0 to n - 1. In case 3, for example, the
        // listener has heard 0, 1 and 2.
        EXPECT_EQ(oyente.avances, QString::fromLatin1(c.paso).toInt());
        EXPECT_TRUE(oyente.vistos.last().startsWith(QStringLiteral("Error(")));
        EXPECT_NE(oyente.vistos.last(), QStringLiteral("Error(1007)"));
        EXPECT_TRUE(
            oyente.descripciones.last().contains(QStringLiteral("Un disparador de la tabla rechazó el cambio")));
        EXPECT_EQ(Volcado(), antes);
        // Left in place, this trigger would stop the next case at the earlier step.
        pruebas::QuitaRehusaEnTabla(*cnn, Tabla(c.tabla, c.periodo));
    }
    clsTrasSaldos t;
    Prepara(t, enero, marzo);
    EXPECT_TRUE(t.Ejecuta());
    EsperaTrimestreTraspasado();
}

TEST_F(PruebasTrasSaldos, UnOyenteQueLlamaOtraVezOLanzaNoRompeLaCorrida) {
    CreaTrimestre();
    const QStringList antes = Volcado();
    OyenteTrasSaldos oyente;
    clsTrasSaldos t(&oyente);
    Prepara(t, enero, marzo);
    oyente.alAvance = [&](int progreso, bool&) {
        // By progress 4 the first pair has already changed rows, so the exception has to undo them
        // on its way out to the caller.
        if (progreso == 4) throw std::runtime_error("oyente");
    };
    EXPECT_THROW(t.Ejecuta(), std::runtime_error);
    EXPECT_EQ(Volcado(), antes);
    QList<bool> reentradas;
    oyente.alAvance = [&](int progreso, bool&) {
        // The inner call is refused with false while the outer run goes on. The single entry
        // expected below also shows that the inner call never reached progress 2 itself.
        if (progreso == 2) reentradas << t.Ejecuta();
    };
    // The same object runs again without a new Inicializa, so the exception must not have left it
    // marked as running.
    EXPECT_TRUE(t.Ejecuta());
    EXPECT_EQ(reentradas, QList<bool>{false});
    EsperaTrimestreTraspasado();
}

}  // namespace
}  // namespace pruebas_periflux
