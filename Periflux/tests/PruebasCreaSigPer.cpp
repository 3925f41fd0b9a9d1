// The creation of the next period: what the new period's tables hold, the
// counters carried, the order of the progress events, and a run that leaves
// nothing behind when it is cancelled or fails at any step.
#include <QCoreApplication>
#include <QTimer>

#include "EntornoPeriodos.h"
#include "periflux/NumerosError.h"
#include "utilvex/bd/DefinicionTabla.h"
#include "utilvex/bd/TransaccionEnCurso.h"

namespace pruebas_periflux {
namespace {

using periflux::clsCreaSigPer;
using umbrava::ClsPeriodo;
namespace err = periflux::errores::creasigper;

class PruebasCreaSigPer : public EntornoPeriodos {
protected:
    // This table goes by company and year, not by period: the periods of 2026 share one, and
    // January 2027 needs a new one. For the test company and 2027 the name is Tpz0012027.
    QString Tpz(int anio) { return utilvex::BiblioFunc().ArmaNomTabla(utilvex::TPZ_DAT, kEmp, QString::number(anio)); }
    // Sets one counter on the Dr row. The column name goes into the SQL text because identifiers
    // cannot be bound as parameters; the value is bound.
    void FijaContador(int anio, const QString& columna, int valor) {
        Abre()->Ejecuta(QStringLiteral("UPDATE %1 SET %2 = ? WHERE TipoPol = 'Dr'").arg(Tpz(anio), columna), {valor});
    }
    // The row of an account (or of an account in a department) of a period.
    QVariantList FilaCta(const ClsPeriodo& p, const QString& numCta, const QString& columnas) {
        return Fila(*Abre(),
                    QStringLiteral("SELECT %1 FROM %2 WHERE NumCta = ?").arg(columnas, Tabla(utilvex::CTA_DAT, p)),
                    {numCta});
    }
    // For tests that need just the outcome. False covers both a refused Inicializa and a failed
    // run, so the events in oyente tell them apart.
    bool Ejecuta(OyenteCreaSigPer& oyente) {
        clsCreaSigPer crea(&oyente);
        ClsPeriodo actual;
        if (!crea.Inicializa(&empresa, &actual)) return false;
        return crea.Ejecuta();
    }
};

TEST_F(PruebasCreaSigPer, MarzoAAbrilAbreEnLosSaldosFinalesYLlevaLosContadores) {
    CreaEmpresa(Mes(2026, 1), 2);
    const ClsPeriodo marzo = Mes(2026, 3), abril = Mes(2026, 4);
    // These amounts give the expected openings of April: the bank account ends at 500 - 120 = 380,
    // the dollar account at 100 with 1750 in its second pair of amounts, and department 2 of the
    // cash account at 80 - 30 = 50.
    Mueve(marzo, kBanco, 500, 120);
    Mueve(marzo, kDolares, 100, 0, 1750, 0);
    MueveDepto(marzo, kCaja, 2, 80, 30);
    FijaContador(2026, QStringLiteral("UltNumPolMar"), 17);
    // Read before the run because April's PreAcum is expected to be the sum of March's PreAcum and
    // PreMen.
    const QVariantList bancoMarzo = FilaCta(marzo, kBanco, QStringLiteral("SaldoFin, PreAcum, PreMen"));

    OyenteCreaSigPer oyente;
    ASSERT_TRUE(Ejecuta(oyente));
    // Eleven events for ten progress values: 2 is reported twice. Tests that count events must not
    // take the position of an event for its progress value.
    EXPECT_EQ(oyente.progresos, (QList<int>{0, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(oyente.vistos.last(), QStringLiteral("Avance(9,1,9)"));

    auto cnn = Abre();
    // Every row opens at the final of March, movements and flags from their defaults.
    EXPECT_EQ(Valor(*cnn, QStringLiteral("SELECT COUNT(*) FROM %1").arg(Tabla(utilvex::CTA_DAT, abril))).toInt(), 5);
    EXPECT_EQ(FilaCta(abril, kBanco, QStringLiteral("SaldoIni, Debe, Haber, BandMov, ReqTrasSaldos, PreAcum")),
              (QVariantList{380.0, 0.0, 0.0, false, false, bancoMarzo[1].toDouble() + bancoMarzo[2].toDouble()}));
    EXPECT_EQ(bancoMarzo[0].toDouble(), 380.0);
    EXPECT_EQ(FilaCta(abril, kDolares, QStringLiteral("SaldoIni, SaldoIniComp, DebeComp, Moneda")),
              (QVariantList{100.0, 1750.0, 0.0, 2}));
    EXPECT_EQ(FilaCta(abril, kCaja, QStringLiteral("Deptal, Afectable, Descripcion")),
              (QVariantList{true, true, QStringLiteral("Caja por departamento").leftJustified(40)}));
    EXPECT_EQ(
        Fila(*cnn,
             QStringLiteral("SELECT SaldoIni, Debe, BandMov, ReqTrasSaldos FROM %1 WHERE NumCta = ? AND Depto = 2")
                 .arg(Tabla(utilvex::DPT_DAT, abril)),
             {kCaja}),
        (QVariantList{50.0, 0.0, false, false}));
    // March keeps its marks; the April counter takes March's.
    EXPECT_EQ(FilaCta(marzo, kBanco, QStringLiteral("ReqTrasSaldos")), QVariantList{true});
    EXPECT_EQ(Valor(*cnn, QStringLiteral("SELECT UltNumPolAbr FROM %1 WHERE TipoPol = 'Dr'").arg(Tpz(2026))).toInt(),
              17);
    // The source period is marked as having a successor, while the new row below starts with that
    // flag false.
    EXPECT_EQ(Fila(*cnn, QStringLiteral("SELECT SigPerCre FROM %1 WHERE IDPer = 202603").arg(Per())),
              QVariantList{true});
    // Compares the whole row, so the expected list follows the table's column order: key, open,
    // first day, last day, SigPerCre, TabCtaMod. A new period is open and covers its full month.
    EXPECT_EQ(Fila(*cnn, QStringLiteral("SELECT * FROM %1 WHERE IDPer = 202604").arg(Per())),
              (QVariantList{202604, true, QDateTime(QDate(2026, 4, 1), QTime(0, 0)),
                            QDateTime(QDate(2026, 4, 30), QTime(0, 0)), false, false}));
    for (const int id : {utilvex::CPZ_DAT, utilvex::DPZ_DAT}) EXPECT_TRUE(cnn->ExisteTabla(Tabla(id, abril)));
}

TEST_F(PruebasCreaSigPer, ElFinDelEjercicioVaAlAjusteOAEneroSegunLaEmpresa) {
    struct Caso {
        bool perAjuste;
        ClsPeriodo destino;
        const char* contador;  // the destination's counter column, "" for a new year's table
    };
    // After December the destination depends on the company's switch. With it on, the adjustment
    // period stays in 2026 and its counter takes December's 41. With it off, January 2027 gets a
    // new yearly table whose counters start at 0.
    for (const Caso& caso : {Caso{true, Ajuste(2026), "UltNumPolAjt"}, Caso{false, Mes(2027, 1), ""}}) {
        SCOPED_TRACE(caso.perAjuste);
        // Each pass makes its own environment and takes it down at the end, so the second company
        // does not meet the tables of the first. The switch must be set before CreaEmpresa and
        // Inicializa use the company.
        SetUp();
        empresa.setPerAjuste(caso.perAjuste);
        CreaEmpresa(Mes(2026, 12));
        const ClsPeriodo diciembre = Mes(2026, 12);
        Mueve(diciembre, kBanco, 900, 100);
        FijaContador(2026, QStringLiteral("UltNumPolDic"), 41);
        OyenteCreaSigPer oyente;
        clsCreaSigPer crea(&oyente);
        ClsPeriodo actual;
        ASSERT_TRUE(crea.Inicializa(&empresa, &actual));
        // The destination is already decided by Inicializa, before any table is created.
        EXPECT_EQ(crea.PeriodoDestino().ClvIniPer(), caso.destino.ClvIniPer());
        EXPECT_EQ(crea.PeriodoDestino().EsPerAjt(), caso.perAjuste);
        ASSERT_TRUE(crea.Ejecuta());
        auto cnn = Abre();
        EXPECT_EQ(cnn->ExisteTabla(Tpz(2027)), !caso.perAjuste);
        if (caso.perAjuste) {
            EXPECT_EQ(
                Valor(*cnn, QStringLiteral("SELECT %1 FROM %2 WHERE TipoPol = 'Dr'").arg(caso.contador, Tpz(2026)))
                    .toInt(),
                41);
        } else {
            // The year's types with every counter at 0.
            EXPECT_EQ(Filas(*cnn, QStringLiteral("SELECT TipoPol, UltNumPolEne, UltNumPolDic FROM %1 ORDER BY TipoPol")
                                      .arg(Tpz(2027))),
                      (QStringList{QStringLiteral("Dr|0|0"), QStringLiteral("Eg|0|0"), QStringLiteral("In|0|0")}));
        }
        // The same row is expected for both destinations: the account opens at 900 - 100 = 800,
        // and PreAcum is 100 even when January begins a new year.
        EXPECT_EQ(FilaCta(caso.destino, kBanco, QStringLiteral("SaldoIni, ReqTrasSaldos, PreAcum")),
                  (QVariantList{800.0, false, 100.0}));
        EXPECT_EQ(FilaCta(diciembre, kBanco, QStringLiteral("ReqTrasSaldos")), QVariantList{true});
        TearDown();
    }
}

TEST_F(PruebasCreaSigPer, TrasElAjusteVieneEneroDelAnioSiguiente) {
    empresa.setPerAjuste(true);
    CreaEmpresa(Mes(2026, 12), 1);
    const ClsPeriodo ajuste = Ajuste(2026), enero = Mes(2027, 1);
    Mueve(ajuste, kBanco, 70, 20);
    // December's whole row is kept to prove that marking the source as followed touches 202613 and
    // leaves 202612 as it was.
    const QVariantList filaDic = Fila(*Abre(), QStringLiteral("SELECT * FROM %1 WHERE IDPer = 202612").arg(Per()));
    clsCreaSigPer crea;
    ClsPeriodo actual;
    ASSERT_TRUE(crea.Inicializa(&empresa, &actual));
    EXPECT_TRUE(crea.PeriodoFuente().EsPerAjt());
    ASSERT_TRUE(crea.Ejecuta());
    auto cnn = Abre();
    EXPECT_TRUE(cnn->ExisteTabla(Tpz(2027)));
    EXPECT_EQ(FilaCta(enero, kBanco, QStringLiteral("SaldoIni")), QVariantList{50.0});
    EXPECT_EQ(Fila(*cnn, QStringLiteral("SELECT SigPerCre FROM %1 WHERE IDPer = 202613").arg(Per())),
              QVariantList{true});
    // Without this check an empty row on both sides would pass the comparison below and prove
    // nothing.
    ASSERT_FALSE(filaDic.isEmpty());
    EXPECT_EQ(Fila(*cnn, QStringLiteral("SELECT * FROM %1 WHERE IDPer = 202612").arg(Per())), filaDic);
}

TEST_F(PruebasCreaSigPer, SinPeriodosCreaLasTablasDeLaEmpresaConElPeriodoActual) {
    CreaBD();
    OyenteCreaSigPer oyente;
    clsCreaSigPer crea(&oyente);
    ClsPeriodo actual = Mes(2026, 5);
    ASSERT_TRUE(crea.Inicializa(&empresa, &actual));
    // With no stored period there is no source to advance from, so the destination is the given
    // current period itself.
    EXPECT_EQ(crea.PeriodoDestino().ClvIniPer(), 202605);
    ASSERT_TRUE(crea.Ejecuta());
    // There is nothing to copy from, so the run reports just the start and the end and skips the
    // steps between.
    EXPECT_EQ(oyente.progresos, (QList<int>{0, 9}));
    auto cnn = Abre();
    EXPECT_TRUE(cnn->ExisteTabla(Tabla(utilvex::CTA_DAT, actual)));
    EXPECT_EQ(Valor(*cnn, QStringLiteral("SELECT IDPer FROM %1").arg(Per())).toInt(), 202605);

    // An adjustment period as the first one needs the company's switch.
    for (const bool perAjuste : {false, true}) {
        SCOPED_TRACE(perAjuste);
        // TearDown comes first here because the environment is already set up at this point. The
        // loop ends with one standing, which the framework's own TearDown then removes.
        TearDown();
        SetUp();
        empresa.setPerAjuste(perAjuste);
        CreaBD();
        OyenteCreaSigPer otro;
        clsCreaSigPer ajuste(&otro);
        ClsPeriodo actualAjt = Ajuste(2026);
        EXPECT_EQ(ajuste.Inicializa(&empresa, &actualAjt), perAjuste);
        EXPECT_EQ(otro.vistos, perAjuste ? QStringList{} : (QStringList{"Aborta", "Error(1008)"}));
        if (perAjuste) {
            EXPECT_EQ(ajuste.PeriodoDestino().ClvIniPer(), 202613);
        }
    }
}

TEST_F(PruebasCreaSigPer, UnInicializaFallidoAbortaYDiceElMotivo) {
    CreaEmpresa(Mes(2026, 1));
    // Missing arguments are announced by Aborta and then the error. A failed connection first
    // passes on the database's own error, then Aborta and Error(1006).
    CompruebaIniciosFallidos<clsCreaSigPer, OyenteCreaSigPer>(
        empresa,
        {{"sin empresa", Falta::Empresa, {"Aborta", "Error(1005)"}, err::kTextoEmpresa},
         {"sin periodo", Falta::Periodo, {"Aborta", "Error(1003)"}, err::kTextoPeriodo},
         {"sin conexion", Falta::Base, {"Error(-2147467259)", "Aborta", "Error(1006)"}, err::kTextoSinConexion}},
        [](clsCreaSigPer& crea, OyenteCreaSigPer& oyente) {
            // Never initialised: no run, no event.
            oyente.Limpia();
            // After a failed Inicializa, Ejecuta must answer false silently; the events were
            // cleared just before so that any new one would show.
            EXPECT_FALSE(crea.Ejecuta());
            EXPECT_TRUE(oyente.vistos.isEmpty());
        });
}

TEST_F(PruebasCreaSigPer, CanceladoEnCadaAvanceNoDejaNadaYLaSiguienteCorridaCrea) {
    CreaEmpresa(Mes(2026, 1), 1);
    Mueve(Mes(2026, 2), kBanco, 10, 0);
    const QStringList antes = Volcado();
    // The events after which Cancel is tested: the 2nd to the 10th.
    for (int evento = 2; evento <= 10; ++evento) {
        SCOPED_TRACE(evento);
        OyenteCreaSigPer oyente;
        oyente.cancelaEnAvance = evento;
        clsCreaSigPer crea(&oyente);
        ClsPeriodo actual;
        ASSERT_TRUE(crea.Inicializa(&empresa, &actual));
        EXPECT_FALSE(crea.Ejecuta());
        // A cancelled run ends with Aborta followed by Error(1007). The events before them vary
        // with the point of cancellation, so only the last two are compared.
        EXPECT_EQ(oyente.vistos.mid(oyente.vistos.size() - 2), (QStringList{"Aborta", "Error(1007)"}));
        EXPECT_EQ(oyente.descripciones.last(), err::kTextoCancelado);
        EXPECT_EQ(oyente.avances, evento);
        EXPECT_EQ(Volcado(), antes);
        // The same object runs again, uncancelled.
        oyente.cancelaEnAvance = 0;
        // Run to the end on the last pass alone: a completed run changes the database, and the
        // passes before it must all start from the same dump.
        if (evento == 10) {
            EXPECT_TRUE(crea.Ejecuta());
            EXPECT_NE(Volcado(), antes);
        }
    }
}

TEST_F(PruebasCreaSigPer, UnCancelPedidoAlInicioTerminaEnElPrimerPaso) {
    CreaEmpresa(Mes(2026, 1));
    const QStringList antes = Volcado();
    OyenteCreaSigPer oyente;
    oyente.cancelaEnAvance = 1;  // Avance(0): not tested, but the flag stays set
    EXPECT_FALSE(Ejecuta(oyente));
    // The request made at progress 0 is acted on at progress 1, so both values are reported before
    // the run stops.
    EXPECT_EQ(oyente.progresos, (QList<int>{0, 1}));
    EXPECT_EQ(Volcado(), antes);
}

TEST_F(PruebasCreaSigPer, UnaFallaEnCadaPasoDeshaceTodo) {
    // Each case puts an obstacle in the way of one step and takes it away again.
    struct Caso {
        // In each case primero is the first period of the company and mas the number of periods
        // created after it. quita must undo pone exactly, because the same company then has to
        // complete a run.
        const char* paso;
        ClsPeriodo primero;
        int mas;
        std::function<void(utilvex::bd::Conexion&)> pone, quita;
    };
    // A table of another layout in the way, made as the layer makes every table.
    auto obstaculo = [](utilvex::bd::Conexion& c, const QString& nombre) {
        utilvex::bd::DefinicionTabla t{nombre};
        t << utilvex::bd::Columna::Int(QStringLiteral("x")).Nula();
        utilvex::bd::CreaTabla(c, t);
    };
    // The returned lambdas capture by value because they are stored in casos and run long after
    // this helper has returned.
    auto creaTabla = [obstaculo](int id, ClsPeriodo p) {
        return [id, p, obstaculo](utilvex::bd::Conexion& c) { obstaculo(c, Tabla(id, p)); };
    };
    auto borraTabla = [](int id, ClsPeriodo p) {
        return [id, p](utilvex::bd::Conexion& c) { c.Ejecuta(QStringLiteral("DROP TABLE \"%1\"").arg(Tabla(id, p))); };
    };
    // With ida true the table is moved aside under the suffix _fuera; with false it is moved back,
    // data included. The step that reads it fails in between.
    auto renombra = [](int id, ClsPeriodo p, bool ida) {
        return [id, p, ida](utilvex::bd::Conexion& c) {
            const QString t = Tabla(id, p), otra = t + QStringLiteral("_fuera");
            c.Ejecuta(QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%2\"").arg(ida ? t : otra, ida ? otra : t));
        };
    };
    auto disparador = [](const QString& tabla, const char* evento) {
        return [tabla, evento](utilvex::bd::Conexion& c) { pruebas::RehusaEnTabla(c, tabla, QLatin1String(evento)); };
    };
    auto quitaDisparador = [](const QString& tabla) {
        return [tabla](utilvex::bd::Conexion& c) { pruebas::QuitaRehusaEnTabla(c, tabla); };
    };
    const QString tpz2026 = utilvex::BiblioFunc().ArmaNomTabla(utilvex::TPZ_DAT, kEmp, QStringLiteral("2026"));
    const QString per = Per();
    const ClsPeriodo dic = Mes(2026, 12), ene = Mes(2027, 1);
    // From December 2026 the destination is January 2027, so cases b to e place a table where a
    // new one has to be created. Cases f and g take away a table of the source period. The trigger
    // cases refuse the UPDATE of the counters or of the period list.
    const std::vector<Caso> casos = {
        {"a, nuevo ejercicio", dic, 0,
         [obstaculo](utilvex::bd::Conexion& c) { obstaculo(c, QStringLiteral("Tpz0012027")); },
         [](utilvex::bd::Conexion& c) { c.Ejecuta(QStringLiteral("DROP TABLE \"Tpz0012027\"")); }},
        {"a, mismo ejercicio", Mes(2026, 1), 0, disparador(tpz2026, "UPDATE"), quitaDisparador(tpz2026)},
        {"b", dic, 0, creaTabla(utilvex::CTA_DAT, ene), borraTabla(utilvex::CTA_DAT, ene)},
        {"c", dic, 0, creaTabla(utilvex::DPT_DAT, ene), borraTabla(utilvex::DPT_DAT, ene)},
        {"d", dic, 0, creaTabla(utilvex::CPZ_DAT, ene), borraTabla(utilvex::CPZ_DAT, ene)},
        {"e", dic, 0, creaTabla(utilvex::DPZ_DAT, ene), borraTabla(utilvex::DPZ_DAT, ene)},
        {"f", Mes(2026, 1), 0, renombra(utilvex::CTA_DAT, Mes(2026, 1), true),
         renombra(utilvex::CTA_DAT, Mes(2026, 1), false)},
        {"g", Mes(2026, 1), 0, renombra(utilvex::DPT_DAT, Mes(2026, 1), true),
         renombra(utilvex::DPT_DAT, Mes(2026, 1), false)},
        {"h", Mes(2026, 1), 0, disparador(per, "UPDATE"), quitaDisparador(per)},
        {"i", Mes(2026, 1), 1,
         [per](utilvex::bd::Conexion& c) {
             // The source here is February, the second period. The run must fail while its stored
             // start is the 2nd, and succeed once the date is back to the 1st.
             c.Ejecuta(QStringLiteral("UPDATE %1 SET FecIni = '2026-02-02 00:00:00' WHERE IDPer = 202602").arg(per));
         },
         [per](utilvex::bd::Conexion& c) {
             c.Ejecuta(QStringLiteral("UPDATE %1 SET FecIni = '2026-02-01 00:00:00' WHERE IDPer = 202602").arg(per));
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.paso);
        SetUp();
        CreaEmpresa(caso.primero, caso.mas);
        caso.pone(*Abre());
        // Taken after the obstacle is in place, so an equal dump means that the failed run added
        // nothing and left the obstacle alone.
        const QStringList antes = Volcado();
        OyenteCreaSigPer oyente;
        EXPECT_FALSE(Ejecuta(oyente));
        ASSERT_FALSE(oyente.vistos.isEmpty());
        // A failing step is not a cancellation: the listener gets no Aborta and no final progress,
        // and the last event is an error.
        EXPECT_FALSE(oyente.vistos.contains(QStringLiteral("Aborta")));
        EXPECT_FALSE(oyente.vistos.contains(QStringLiteral("Avance(9,1,9)")));
        EXPECT_TRUE(oyente.vistos.last().startsWith(QStringLiteral("Error(")));
        EXPECT_EQ(Volcado(), antes);
        caso.quita(*Abre());
        OyenteCreaSigPer otra;
        // A new object on the same company must succeed once the obstacle is gone. The error texts
        // are printed if it does not.
        EXPECT_TRUE(Ejecuta(otra)) << otra.descripciones.join(u';').toStdString();
        TearDown();
    }
}

TEST_F(PruebasCreaSigPer, OtraEstacionCreoUnPeriodoDesdeElInicializa) {
    CreaEmpresa(Mes(2026, 1));
    OyenteCreaSigPer oyente;
    clsCreaSigPer tarde(&oyente);
    ClsPeriodo actual;
    ASSERT_TRUE(tarde.Inicializa(&empresa, &actual));
    CreaSiguiente();  // February, on another connection
    const QStringList antes = Volcado();
    // Inicializa chose February as the destination while it did not exist. Ejecuta has to look at
    // the stored periods again, and it does so after reporting progress 0, which is why that event
    // comes before Aborta.
    EXPECT_FALSE(tarde.Ejecuta());
    EXPECT_EQ(oyente.vistos, (QStringList{"Avance(0,1,9)", "Aborta", "Error(1008)"}));
    EXPECT_EQ(Volcado(), antes);
}

TEST_F(PruebasCreaSigPer, OtroEscritorQueNoSueltaLaBaseHaceFallarElInicio) {
    CreaEmpresa(Mes(2026, 1));
    OyenteCreaSigPer oyente;
    clsCreaSigPer crea(&oyente);
    ClsPeriodo actual;
    ASSERT_TRUE(crea.Inicializa(&empresa, &actual));
    const QStringList antes = Volcado();
    {
        // Another workstation holds the write lock past the busy timeout.
        auto otro = Abre();
        // Holds the write lock until the end of this block. It is declared after the connection it
        // uses, so it is released first, and both are gone before the last run, which must
        // succeed.
        utilvex::bd::TransaccionEnCurso bloqueo(*otro);
        EXPECT_FALSE(crea.Ejecuta());
        // Two events are expected: progress 0, raised before the lock is met, and an error. That
        // error must not be 1007, since nobody cancelled.
        ASSERT_EQ(oyente.vistos.size(), 2);
        EXPECT_EQ(oyente.vistos[0], QStringLiteral("Avance(0,1,9)"));
        EXPECT_NE(oyente.vistos[1], QStringLiteral("Error(1007)"));
        EXPECT_FALSE(oyente.descripciones.last().isEmpty());
    }
    EXPECT_EQ(Volcado(), antes);
    EXPECT_TRUE(crea.Ejecuta());
}

TEST_F(PruebasCreaSigPer, UnOyenteQueLlamaOtraVezOLanzaNoRompeLaCorrida) {
    CreaEmpresa(Mes(2026, 1));
    OyenteCreaSigPer oyente;
    clsCreaSigPer crea(&oyente);
    ClsPeriodo actual;
    ASSERT_TRUE(crea.Inicializa(&empresa, &actual));
    // A call while running answers false at once and leaves the run as it was.
    QList<bool> reentradas;
    // The nested call is made from inside a running step, at a progress value that is reported
    // once, so a single answer is collected.
    oyente.alAvance = [&](int progreso, bool&) {
        if (progreso == 3) reentradas << crea.Ejecuta();
    };
    ASSERT_TRUE(crea.Ejecuta());
    EXPECT_EQ(reentradas, QList<bool>{false});
    // The same sequence as an undisturbed run: the nested call raised no progress of its own and
    // did not restart the outer one.
    EXPECT_EQ(oyente.progresos, (QList<int>{0, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9}));

    // A listener's exception rolls back and reaches the caller; the object runs again.
    SetUp();
    CreaEmpresa(Mes(2026, 1));
    // Taken from this company: its rows carry the minute it was made in.
    const QStringList antes = Volcado();
    OyenteCreaSigPer lanza;
    clsCreaSigPer otra(&lanza);
    ASSERT_TRUE(otra.Inicializa(&empresa, &actual));
    lanza.alAvance = [](int progreso, bool&) {
        if (progreso == 5) throw std::runtime_error("oyente");
    };
    // The exception has to leave Ejecuta with its own type instead of becoming an Error event, and
    // the work of the first steps must be undone on the way out.
    EXPECT_THROW(otra.Ejecuta(), std::runtime_error);
    EXPECT_EQ(Volcado(), antes);
    lanza.alAvance = nullptr;
    // Succeeds only if the thrown exception also ended the running state; otherwise this would be
    // answered false like a nested call.
    EXPECT_TRUE(otra.Ejecuta());
}

TEST_F(PruebasCreaSigPer, ElOyenteQueAtiendeLaInterfazDejaQueUnTemporizadorCancele) {
    CreaEmpresa(Mes(2026, 1));
    const QStringList antes = Volcado();
    bool pedido = false;
    OyenteCreaSigPer oyente;
    // At progress 0 the timer is queued and the events are not processed, so nothing fires yet. At
    // progress 1 processEvents runs the timer, pedido becomes true, and the same event hands it
    // back as Cancel.
    oyente.alAvance = [&](int progreso, bool& Cancel) {
        if (progreso == 0) {
            QTimer::singleShot(0, [&] { pedido = true; });
            return;
        }
        // A zero timer fires only when events are processed on this thread. Without this call the
        // run would finish without seeing the request.
        QCoreApplication::processEvents();
        Cancel = pedido;
    };
    EXPECT_FALSE(Ejecuta(oyente));
    EXPECT_EQ(oyente.progresos, (QList<int>{0, 1}));
    EXPECT_EQ(oyente.vistos.last(), QStringLiteral("Error(1007)"));
    EXPECT_EQ(Volcado(), antes);
}

}  // namespace
}  // namespace pruebas_periflux
