// Account maintenance over a real company database: the hierarchy questions on
// the visible accounts, and the writes with their periods, departments, refusals
// and event orders.
#include <gtest/gtest.h>

#include "ApoyoCuentas.h"
#include "CuadreConsultas.h"
#include "ErroresPrueba.h"
#include "asentix/NumerosError.h"
#include "umbrava/Esquema.h"

using namespace pruebas_cuentas;
using asentix::clsCuenta;
using asentix::clsDepartamentos;
namespace errores = asentix::errores;

namespace {

// Drives account writes and hierarchy questions through the query object `cns`, then checks two
// independent traces: the listener's event and message lists, and rows read back by SQL from the
// accounts and department tables kept per month. A test prepares its chart and postings, calls
// `Abre` with the month to query, acts through `cns`, and compares. The helpers turn table
// contents into lists of month or department numbers, so one comparison shows where a write landed
// and where it did not. Events pile up in the listener, so a test that checks several calls
// empties its lists between them.
class MantenimientoCtas : public EntornoCuentas {
protected:
    // The months (1 to 13) whose accounts table holds the key.
    QList<int> MesesCon(const QString& clave) {
        // Each month has its own accounts table, so the key is counted table by table from 1 to
        // the adjustment month. The result is in ascending order and can be compared directly with
        // a literal such as {4, 5, 6}; an empty list means no month holds the key.
        QList<int> meses;
        for (int mes = 1; mes <= pruebas::kMesAjuste; ++mes)
            if (Valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NumCta = ?").arg(Tabla(utilvex::CTA_DAT, mes)),
                      {clave})
                    .toInt() > 0)
                meses << mes;
        return meses;
    }
    QList<int> MesesMarcados() {
        QList<int> meses;
        auto rs = inst->Cnn().Consulta(
            QStringLiteral("SELECT IDPer FROM %1 WHERE TabCtaMod = 1 ORDER BY IDPer").arg(Tabla(utilvex::PER_DAT)));
        // The remainder drops the year from the period key: 200406 % 100 gives 6. Periods of
        // different years with the same month therefore give the same number, 200401 and 200501
        // both giving 1.
        for (; !rs->EOF_(); rs->MoveNext()) meses << rs->Campos(QStringLiteral("IDPer")).Valor().toInt() % 100;
        return meses;
    }
    QList<int> DeptosDe(const QString& clave, int mes) {
        QList<int> d;
        // Sorting by `Depto` makes the list independent of the order in which departments were
        // added, so a set built as 5, 2 is expected back as {2, 5}.
        auto rs = inst->Cnn().Consulta(QStringLiteral("SELECT Depto, Afectable FROM %1 WHERE NumCta = ? ORDER BY Depto")
                                           .arg(Tabla(utilvex::DPT_DAT, mes)),
                                       {clave});
        for (; !rs->EOF_(); rs->MoveNext()) d << rs->Campos(QStringLiteral("Depto")).Valor().toInt();
        return d;
    }
    static clsCuenta Nueva(const QString& mostrada, bool detalle = true) {
        clsCuenta c;
        // Takes the shown form, with dashes, and stores the key form: 1000-001-04 becomes the
        // digits 100000104 filled with zeros to 20 places, followed by the level digit 3. Tests
        // then read `Numero()` whenever SQL needs the key.
        c.setNumero(ClaveCuenta(mostrada));
        c.setDescripcion(QStringLiteral("Nueva"));
        c.setDetalle(detalle);
        return c;
    }
    // The current account of the query, found by its shown number.
    clsCuenta Actual(const QString& mostrada) {
        // Rewinding first keeps the result independent of where an earlier search or hierarchy
        // call left the cursor. The search also leaves the view standing on the account found,
        // which is why some tests call this helper and ignore its result. What is returned is a
        // copy, so a test can alter it as a stale or edited record without touching the view's
        // own.
        cns->TablaCuentas()->MoveFirst();
        EXPECT_TRUE(cns->Buscar(QStringLiteral("= '") + ClaveCuenta(mostrada) + u'\''));
        return *cns->ObtCtaAct();
    }
};

TEST_F(MantenimientoCtas, AgregarEnLineaEscribeCadaMesAbiertoDelEjercicio) {
    Abre(6);  // months 1-3 closed; April on open, before and after June, the adjustment period too
    clsCuenta c = Nueva(QStringLiteral("1000-001-04"));
    ASSERT_TRUE(cns->Agregar(c));
    EXPECT_EQ(oyente.vistos, (QStringList{"IniActulizacion", "FinActualizacion(True)"}));
    // June is the month being queried, yet April and May are expected too: the on-line write
    // starts at the first open period of the year, not at the query's own.
    EXPECT_EQ(MesesCon(c.Numero()), (QList<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(MesesMarcados(), (QList<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // A new account has no balance to carry forward, so its row must start with the transfer mark
    // down even though the period itself is marked as changed.
    EXPECT_EQ(Valor(QStringLiteral("SELECT ReqTrasSaldos FROM %1 WHERE NumCta = ?").arg(Tabla(utilvex::CTA_DAT, 6)),
                    {c.Numero()})
                  .toBool(),
              false);

    // Not on line: the query period only.
    emp.setContabilizarEnLinea(false);
    // A second key is needed because 1000-001-04 now sits in every open month and would hide which
    // months this write reached.
    clsCuenta d = Nueva(QStringLiteral("1000-001-05"));
    ASSERT_TRUE(cns->Agregar(d));
    EXPECT_EQ(MesesCon(d.Numero()), QList<int>{6});
}

TEST_F(MantenimientoCtas, UnaClaveYaPresenteEnUnMesPosteriorNoDejaNadaEscrito) {
    Abre(4);
    const QString clave = ClaveCuenta(QStringLiteral("1000-001-04"));
    // The key is planted in November alone. The on-line walk starts in April, so the clash comes
    // only after the earlier months have been reached, which makes this a test of undoing work and
    // not just of refusing it.
    inst->Cnn().Ejecuta(QStringLiteral("INSERT INTO %1 (NumCta) VALUES (?)").arg(Tabla(utilvex::CTA_DAT, 11)), {clave});
    clsCuenta c = Nueva(QStringLiteral("1000-001-04"));
    EXPECT_FALSE(cns->Agregar(c));
    ASSERT_EQ(oyente.vistos.size(), 3);
    EXPECT_EQ(oyente.vistos[0], QStringLiteral("IniActulizacion"));
    // A failure raised by the database is reported after the closing event. The refusals the
    // object decides itself, such as 1009, come in the other order, with the error before
    // `FinActualizacion(False)`. Code listening to these events sees both sequences.
    EXPECT_EQ(oyente.vistos[1], QStringLiteral("FinActualizacion(False)"));
    EXPECT_TRUE(oyente.vistos[2].startsWith(QStringLiteral("Error(")));
    // The only row left is the planted one. Any month from 4 to 10 in this list would mean the
    // earlier inserts had outlived the failure.
    EXPECT_EQ(MesesCon(clave), QList<int>{11});
    EXPECT_TRUE(MesesMarcados().isEmpty());
    // The connection goes on being used after the failure, so the write must end its transaction
    // and put the isolation level back to read committed; otherwise the next write would start
    // inside the failed one or run under the wrong level.
    EXPECT_FALSE(cns->TablaCuentas()->ConexionActiva().EnTransaccion());
    EXPECT_EQ(cns->TablaCuentas()->ConexionActiva().NivelDeAislamiento(),
              utilvex::bd::NivelAislamiento::LecturaConfirmada);
    // The open periods are walked from the first again at the next write.
    inst->Cnn().Ejecuta(QStringLiteral("DELETE FROM %1 WHERE NumCta = ?").arg(Tabla(utilvex::CTA_DAT, 11)), {clave});
    // The same view and the same account object are used again, so nothing left from the failed
    // attempt may make the walk start late. Resuming at November, for example, would leave out
    // months 4 to 10.
    ASSERT_TRUE(cns->Agregar(c));
    EXPECT_EQ(MesesCon(clave), (QList<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST_F(MantenimientoCtas, EnUnPeriodoCerradoNingunaEscritura) {
    Abre(3);
    clsCuenta c = Nueva(QStringLiteral("1000-001-04"));
    EXPECT_FALSE(cns->Agregar(c));
    EXPECT_EQ(oyente.vistos, (QStringList{"IniActulizacion", "Error(1009)", "FinActualizacion(False)"}));
    EXPECT_EQ(oyente.descripciones, QStringList{"La cuenta no fue registrada, el período marzo2004 esta cerrado"});
    EXPECT_TRUE(MesesCon(c.Numero()).isEmpty());

    // Both lists are emptied because the checks that follow compare the whole event sequence of
    // two calls and address the messages by position, 0 for the change and 1 for the deletion.
    oyente.vistos.clear();
    oyente.descripciones.clear();
    clsCuenta caja = Actual(QStringLiteral("1000-001-01"));
    clsDepartamentos ninguno;
    EXPECT_FALSE(cns->Modifica(caja, ninguno, ninguno));
    EXPECT_FALSE(cns->Elimina(caja, asentix::ModElimLogica));
    // Each refused call gives its own complete group of three events, so two calls in a row give
    // six. A refusal must not swallow the closing event, or the listener would stay in its
    // updating state.
    EXPECT_EQ(oyente.vistos, (QStringList{"IniActulizacion", "Error(1009)", "FinActualizacion(False)",
                                          "IniActulizacion", "Error(1009)", "FinActualizacion(False)"}));
    EXPECT_TRUE(oyente.descripciones[0].startsWith(QStringLiteral("La cuenta no fue modificada, el período ")));
    EXPECT_TRUE(oyente.descripciones[1].startsWith(QStringLiteral("La cuenta no fue eliminada, el período ")));
    EXPECT_TRUE(MesesMarcados().isEmpty());
}

// The object is the gate: a key the company's mask (4-3-2) cannot give is never stored.
TEST_F(MantenimientoCtas, AgregarRehusaClavesQueLaMascaraNoDa) {
    Abre(6);
    // The bad keys are derived from one good key, which is itself accepted at the end of the test.
    // That keeps the refusals tied to the change made in each and not to the account being
    // unwelcome for some other reason.
    const QString buena = ClaveCuenta(QStringLiteral("1000-001-04"));
    const QString malas[] = {
        QString(),                                                // empty
        QString(buena).replace(4, 1, u'A'),                       // a letter
        buena.left(20) + u'4',                                    // a level beyond the mask's three
        u'-' + buena.mid(1),                                      // a leading "-"
        QString(21, u'0'),                                        // level 0: no account
        buena.left(19) + u'3',                                    // level 3 whose third segment is zeros
        buena.left(20),                                           // short
        ClaveCuenta(QStringLiteral("1000-001")).left(20) + u'3',  // level digit past its digits
    };
    for (const QString& clave : malas) {
        SCOPED_TRACE(clave.toStdString());
        oyente.vistos.clear();
        oyente.descripciones.clear();
        clsCuenta c;
        c.setDescripcion(QStringLiteral("Mala"));
        // For the empty case the number is not set at all, so this pass covers an account object
        // that still has the number it was constructed with.
        if (!clave.isEmpty()) c.setNumero(clave);
        EXPECT_FALSE(cns->Agregar(c));
        // The error stands alone, without `IniActulizacion` or `FinActualizacion`. The key is
        // judged before the update begins, unlike the refusals for a closed period, which come
        // inside the pair of events.
        EXPECT_EQ(oyente.vistos, QStringList{"Error(1012)"});
        EXPECT_EQ(oyente.descripciones, QStringList{"La cuenta es inválida"});
        // The row is looked for by its description because the key is the very thing in doubt;
        // "Mala" is used by no other account in this test, so a count of 0 shows that nothing was
        // stored under any key.
        EXPECT_EQ(
            Valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Descripcion = 'Mala'").arg(Tabla(utilvex::CTA_DAT, 6)))
                .toInt(),
            0);
    }
    EXPECT_TRUE(MesesMarcados().isEmpty());
    clsCuenta c = Nueva(QStringLiteral("1000-001-04"));
    EXPECT_TRUE(cns->Agregar(c));
}

// A change to an account another workstation deleted meanwhile is a failure, not a save;
// on line only the query period's row decides.
TEST_F(MantenimientoCtas, ModificarUnaCuentaQueYaNoExisteFalla) {
    Abre(6);
    clsDepartamentos ninguno;
    auto borra = [&](const QString& clave, int mes) {
        inst->Cnn().Ejecuta(QStringLiteral("DELETE FROM %1 WHERE NumCta = ?").arg(Tabla(utilvex::CTA_DAT, mes)),
                            {clave});
    };
    // Counts by description across months 1 to 12, leaving out the adjustment period. The
    // descriptions used below contain the shown number and a different ending for each attempt, so
    // a match can only come from the change being checked.
    auto cambiadas = [&](const QString& descripcion) {
        QList<int> meses;
        for (int mes = 1; mes <= 12; ++mes)
            if (Valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Descripcion = ?").arg(Tabla(utilvex::CTA_DAT, mes)),
                      {descripcion})
                    .toInt() > 0)
                meses << mes;
        return meses;
    };
    for (const bool enLinea : {true, false}) {
        SCOPED_TRACE(enLinea);
        emp.setContabilizarEnLinea(enLinea);
        // Each pass takes its own account. The on-line pass leaves 1000-001-04 in the months other
        // than 6 and 9, and adding the same key again would be mixed up with those rows.
        const QString mostrada = enLinea ? QStringLiteral("1000-001-04") : QStringLiteral("1000-001-05");
        const QString clave = ClaveCuenta(mostrada);
        clsCuenta cta = Nueva(mostrada);
        ASSERT_TRUE(cns->Agregar(cta));
        // Off line the new account exists in June alone, so a September row is planted to give
        // both passes the same starting point before it is deleted.
        if (!enLinea)
            inst->Cnn().Ejecuta(QStringLiteral("INSERT INTO %1 (NumCta) VALUES (?)").arg(Tabla(utilvex::CTA_DAT, 9)),
                                {clave});
        // Gone from a later month only: the query period's row is there, so it is saved.
        borra(clave, 9);
        cta.setDescripcion(mostrada + QStringLiteral(" cambiada"));
        EXPECT_TRUE(cns->Modifica(cta, ninguno, ninguno));
        // On line the change reaches the open months except 9, where the row is missing: that gap
        // is passed over and the row is not created again. Off line only June changes.
        EXPECT_EQ(cambiadas(cta.Descripcion()), enLinea ? (QList<int>{4, 5, 6, 7, 8, 10, 11, 12}) : QList<int>{6});
        // Gone from the query period: a failure, and nothing written anywhere.
        inst->Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET TabCtaMod = 0").arg(Tabla(utilvex::PER_DAT)));
        borra(clave, 6);
        cta.setDescripcion(mostrada + QStringLiteral(" otra vez"));
        oyente.vistos.clear();
        oyente.descripciones.clear();
        EXPECT_FALSE(cns->Modifica(cta, ninguno, ninguno));
        EXPECT_EQ(oyente.vistos, (QStringList{"IniActulizacion", "Error(1011)", "FinActualizacion(False)"}));
        EXPECT_EQ(oyente.descripciones, QStringList{"La cuenta ya no existe en el período, no puede ser modificada"});
        EXPECT_TRUE(MesesMarcados().isEmpty());
        // On line the row still exists in months such as 4 and 7, and those keep their old
        // description as well: a missing row in the query period stops the change for the whole
        // year.
        EXPECT_TRUE(cambiadas(cta.Descripcion()).isEmpty());
    }
}

TEST_F(MantenimientoCtas, OtroEjercicioAlcanzadoConCambPerActConSeEscribeMientrasEsteAbierto) {
    // A period of the next year, with its accounts table.
    umbrava::esquema::CreaTablaCta(inst->Cnn(), pruebas::kEmpresa, QStringLiteral("ene2005"));
    inst->Cnn().Ejecuta(QStringLiteral("INSERT INTO %1 (IDPer, Abierto, FecIni, FecFin) VALUES (200501, 1, "
                                       "'2005-01-01 00:00:00', '2005-01-31 00:00:00')")
                            .arg(Tabla(utilvex::PER_DAT)));
    Abre(4);
    umbrava::ClsPeriodo enero;
    enero.CreaConClvPer(200501, 200501);
    ASSERT_TRUE(cns->CambPerActCon(enero));
    // On line, the open periods of January's year: January alone.
    clsCuenta c = Nueva(QStringLiteral("1000"), false);
    clsDepartamentos ninguno;
    ASSERT_TRUE(cns->Agregar(c));
    EXPECT_EQ(
        Valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NumCta = ?")
                  .arg(umbrava::esquema::NombreCitado(utilvex::CTA_DAT, pruebas::kEmpresa, QStringLiteral("ene2005"))),
              {c.Numero()})
            .toInt(),
        1);
    // These are the thirteen tables of the test year, where the account was already present;
    // closed months 1 to 3 appear for that reason. The count above is what shows the write into
    // January 2005.
    EXPECT_EQ(MesesCon(c.Numero()), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));  // the chart's own
    EXPECT_TRUE(cns->Modifica(c, ninguno, ninguno));
    // Closed meanwhile: the periods table decides.
    inst->Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET Abierto = 0 WHERE IDPer = 200501").arg(Tabla(utilvex::PER_DAT)));
    oyente.vistos.clear();
    EXPECT_FALSE(cns->Elimina(c, asentix::ModElimFisica));
    EXPECT_EQ(oyente.vistos, (QStringList{"IniActulizacion", "Error(1009)", "FinActualizacion(False)"}));
    EXPECT_EQ(oyente.descripciones.back(),
              QStringLiteral("La cuenta no fue eliminada, el período enero2005 esta cerrado"));
}

TEST_F(MantenimientoCtas, DepartamentosDeUnaCuentaDepartamental) {
    for (int i = 4; i <= 7; ++i)
        inst->Cnn().Ejecuta(QStringLiteral("INSERT INTO %1 (Descripcion) VALUES (?)").arg(Tabla(utilvex::DEP_DAT)),
                            {QStringLiteral("Depto %1").arg(i)});
    Abre(11);
    clsCuenta c = Nueva(QStringLiteral("4000-001-02"));
    c.setDepartamental(true);
    c.Departamentos().Add(5);
    c.Departamentos().Add(2);
    ASSERT_TRUE(cns->Agregar(c));
    for (int mes = 4; mes <= 12; ++mes) {
        EXPECT_EQ(DeptosDe(c.Numero(), mes), (QList<int>{2, 5})) << mes;
        // The list above shows which departments are there; this count adds that both rows are
        // postable. A row written with `Afectable` at 0 would pass the first check and fail here.
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NumCta = ? AND Afectable = 1")
                            .arg(Tabla(utilvex::DPT_DAT, mes)),
                        {c.Numero()})
                      .toInt(),
                  2);
    }
    // March is closed, so department rows must respect the same lower limit as the account row.
    EXPECT_TRUE(DeptosDe(c.Numero(), 3).isEmpty());

    clsDepartamentos elim, ins;
    elim.Add(2);
    ins.Add(7);
    c.setDescripcion(QStringLiteral("Cambiada"));
    // The two lists are differences, not the new full set: from {2, 5}, removing 2 and inserting 7
    // leaves {5, 7}. Department 5 is in neither list and must stay as it was in each month.
    ASSERT_TRUE(cns->Modifica(c, elim, ins));
    for (int mes = 4; mes <= 12; ++mes) EXPECT_EQ(DeptosDe(c.Numero(), mes), (QList<int>{5, 7})) << mes;
    EXPECT_EQ(Valor(QStringLiteral("SELECT Descripcion FROM %1 WHERE NumCta = ?").arg(Tabla(utilvex::CTA_DAT, 12)),
                    {c.Numero()})
                  .toString()
                  .trimmed(),
              QStringLiteral("Cambiada"));
}

TEST_F(MantenimientoCtas, UnaCuentaConHijasNoSeVuelveDeDetalle) {
    Abre(4);
    clsCuenta circulante = Actual(QStringLiteral("1000-001"));
    circulante.setDetalle(true);
    // The description is changed together with the forbidden flag so that the last checks can show
    // the edit is refused as a whole: a legal field must not be saved when another one is
    // rejected.
    circulante.setDescripcion(QStringLiteral("Cambiada"));
    clsDepartamentos ninguno;
    oyente.vistos.clear();
    EXPECT_FALSE(cns->Modifica(circulante, ninguno, ninguno));
    EXPECT_EQ(oyente.vistos, (QStringList{"IniActulizacion", "Error(1010)", "FinActualizacion(False)"}));
    EXPECT_EQ(oyente.descripciones, QStringList{"La cuenta tiene hijas no puede ser de detalle"});
    EXPECT_EQ(Valor(QStringLiteral("SELECT Descripcion FROM %1 WHERE NumCta = ?").arg(Tabla(utilvex::CTA_DAT, 4)),
                    {circulante.Numero()})
                  .toString()
                  .trimmed(),
              QStringLiteral("Circulante"));
    EXPECT_TRUE(MesesMarcados().isEmpty());
}

TEST_F(MantenimientoCtas, RechazosDeEliminaEnSuOrden) {
    // Proveedores takes one posting and gives it back: no balance, but movements.
    inst->Contabiliza({QStringLiteral("Dr"),
                       1,
                       QDate(pruebas::kAnio, 4, 5),
                       QStringLiteral("Ida y vuelta"),
                       {{QStringLiteral("2000-001-01"), 0, 80.0, 0.0}, {QStringLiteral("2000-001-01"), 0, 0.0, 80.0}}});
    // This one leaves 1000-001-01 with a stored balance of 10, needed for the case where the
    // record claims zero and the table says otherwise. Both postings are made before `Abre`, so
    // the view opens on a chart that already includes them.
    inst->Contabiliza({QStringLiteral("Dr"),
                       2,
                       QDate(pruebas::kAnio, 4, 6),
                       QStringLiteral("Aporte"),
                       {{QStringLiteral("1000-001-01"), 0, 10.0, 0.0}, {QStringLiteral("3000-001-01"), 0, 0.0, 10.0}}});
    Abre(4);
    struct Caso {
        const char* cuenta;
        std::int16_t modo;
        double saldoDelRegistro;  // -1: as read
        QString numero;
        QString texto;
    } casos[] = {
        {"2000-001-01", asentix::ModElimFisica, 0.005, "1005",
         "El saldo de la cuenta es diferente de cero, no puede ser eliminada"},
        {"1000-001-01", asentix::ModElimLogica, 0.0, "1005",  // the stored balance counts too
         "El saldo de la cuenta es diferente de cero, no puede ser eliminada"},
        {"2000-001", asentix::ModElimFisica, -1, "1006", "La cuenta tiene hijas, no puede ser eliminada"},
        {"2000-001", asentix::ModElimLogica, -1, "1006", "La cuenta tiene cuentas hijas, no puede ser eliminada"},
        {"1000-001-03", asentix::ModElimLogica, -1, "1007",
         "La cuenta tiene departamentos asignados, no puede ser eliminada"},
        {"2000-001-01", asentix::ModElimLogica, -1, "1008",
         "La cuenta tiene movimientos en el mes, no puede ser eliminada"},
    };
    for (const Caso& k : casos) {
        clsCuenta c = Actual(QString::fromLatin1(k.cuenta));
        // Only the copy is altered, never the table. Setting 0.0 on an account whose row holds 10
        // shows that clearing the record does not get round the stored balance, while -1 leaves
        // the record as it was read.
        if (k.saldoDelRegistro >= 0) c.setSaldoFinal(k.saldoDelRegistro);
        oyente.vistos.clear();
        oyente.descripciones.clear();
        EXPECT_FALSE(cns->Elimina(c, k.modo)) << k.cuenta;
        EXPECT_EQ(oyente.vistos, (QStringList{"IniActulizacion", "Error(" + k.numero + ")", "FinActualizacion(False)"}))
            << k.cuenta;
        EXPECT_EQ(oyente.descripciones, QStringList{k.texto}) << k.cuenta;
        EXPECT_EQ(MesesCon(c.Numero()).size(), pruebas::kMesAjuste) << k.cuenta;
    }

    // The physical delete of the departmental account reaches the database, whose
    // foreign key of the department rows refuses it.
    clsCuenta clientes = Actual(QStringLiteral("1000-001-03"));
    oyente.vistos.clear();
    EXPECT_FALSE(cns->Elimina(clientes, asentix::ModElimFisica));
    ASSERT_EQ(oyente.vistos.size(), 3);
    // The logical mode stops at this account with 1007; the physical mode lets it through, so the
    // refusal arrives as a database failure with the closing event ahead of the error.
    EXPECT_EQ(oyente.vistos[1], QStringLiteral("FinActualizacion(False)"));
    EXPECT_TRUE(oyente.vistos[2].startsWith(QStringLiteral("Error(")));
    EXPECT_EQ(MesesCon(clientes.Numero()).size(), pruebas::kMesAjuste);

    // An unknown mode ends through the failure path, nothing changed.
    clsCuenta proveedores = Actual(QStringLiteral("2000-001-01"));
    oyente.vistos.clear();
    // This account has no balance and no children, so no earlier check answers first. The call
    // ends with the pair of events and no error number, and a listener has only the `False` to
    // tell it that nothing happened.
    EXPECT_FALSE(cns->Elimina(proveedores, 7));
    EXPECT_EQ(oyente.vistos, (QStringList{"IniActulizacion", "FinActualizacion(False)"}));
}

TEST_F(MantenimientoCtas, EliminaFisicaYLogicaSoloEnElPeriodoDeLaConsulta) {
    Abre(5);
    clsCuenta proveedores = Actual(QStringLiteral("2000-001-01"));
    ASSERT_TRUE(cns->Elimina(proveedores, asentix::ModElimFisica));
    EXPECT_EQ(oyente.vistos, (QStringList{"IniActulizacion", "FinActualizacion(True)"}));
    // Thirteen months less one. Unlike adding and changing, deleting does not spread over the open
    // periods of the year; the other months keep their row.
    EXPECT_EQ(MesesCon(proveedores.Numero()).size(), pruebas::kMesAjuste - 1);
    EXPECT_FALSE(MesesCon(proveedores.Numero()).contains(5));

    clsCuenta capital = Actual(QStringLiteral("3000-001-01"));
    ASSERT_TRUE(cns->Elimina(capital, asentix::ModElimLogica));
    // The logical deletion keeps the row and lowers `Estatus`, so it has to be checked by that
    // column and not by counting months.
    EXPECT_EQ(Valor(QStringLiteral("SELECT Estatus FROM %1 WHERE NumCta = ?").arg(Tabla(utilvex::CTA_DAT, 5)),
                    {capital.Numero()})
                  .toBool(),
              false);
    // The view's list is read again before looking for the key, so the check below sees the status
    // just written and not the rows loaded by `Abre`.
    cns->Refresca();
    EXPECT_FALSE(Claves().contains(capital.Numero()));
    EXPECT_TRUE(MesesMarcados().isEmpty());  // a deletion marks no period

    // A row already gone.
    oyente.vistos.clear();
    // The record was read before its row was deleted, so it stands for a second window holding an
    // old copy. Finding no row to delete is a failure with 1011, the same number a change gives in
    // that situation.
    EXPECT_FALSE(cns->Elimina(proveedores, asentix::ModElimFisica));
    EXPECT_EQ(oyente.vistos, (QStringList{"IniActulizacion", "Error(1011)", "FinActualizacion(False)"}));
}

TEST_F(MantenimientoCtas, PreguntasDeLaJerarquiaConLaMascara432) {
    // The accounts are added before `Abre` so that the view contains them. Together they give a
    // parent with room for more children, a detail account without any, and a parent whose only
    // child already has the highest three-digit segment.
    inst->AgregaCuenta({QStringLiteral("1100"), QStringLiteral("Grupo"), "A", "D", false});
    inst->AgregaCuenta({QStringLiteral("1100-001"), QStringLiteral("Uno"), "A", "D", true});
    inst->AgregaCuenta({QStringLiteral("1100-002"), QStringLiteral("Dos"), "A", "D", true});
    inst->AgregaCuenta({QStringLiteral("1110"), QStringLiteral("Suelta"), "A", "D", true});
    inst->AgregaCuenta({QStringLiteral("1120"), QStringLiteral("Lleno"), "A", "D", false});
    inst->AgregaCuenta({QStringLiteral("1120-999"), QStringLiteral("Ultima"), "A", "D", true});
    Abre(4);
    EXPECT_TRUE(cns->TieneHijos(ClaveCuenta(QStringLiteral("1100"))));
    EXPECT_FALSE(cns->TieneHijos(ClaveCuenta(QStringLiteral("1100-002"))));  // 1110 follows
    EXPECT_FALSE(cns->TieneHijos(ClaveCuenta(QStringLiteral("1110"))));
    // A key that is not in the chart is an ordinary "no", in contrast with the malformed key at
    // the end of the test, which raises an error.
    EXPECT_FALSE(cns->TieneHijos(ClaveCuenta(QStringLiteral("9999"))));

    // UltHija of 1100 with 001 and 002: 1100-003 at level 2; of a full 1120: 1120 itself.
    Actual(QStringLiteral("1100"));
    EXPECT_EQ(cns->UltHija(ClaveCuenta(QStringLiteral("1100")), 1), QStringLiteral("110000300000000000002"));
    // The call moves the cursor to the last child it found, 1100-002, and does not restore it.
    // That is why the view is placed again with `Actual` before each of the questions that follow.
    EXPECT_EQ(cns->TablaCuentas()->Valor(QStringLiteral("NumCta")).toString(), ClaveCuenta(QStringLiteral("1100-002")));
    Actual(QStringLiteral("1120"));
    // After 999 the segment has no next value, so the parent's key comes back. A caller recognises
    // a full level by receiving the key it passed in.
    EXPECT_EQ(cns->UltHija(ClaveCuenta(QStringLiteral("1120")), 1), ClaveCuenta(QStringLiteral("1120")));
    Actual(QStringLiteral("1100-001"));
    EXPECT_EQ(cns->UltHermano(ClaveCuenta(QStringLiteral("1100-001")), 2).toString(),
              ClaveCuenta(QStringLiteral("1100-003")));
    Actual(QStringLiteral("1120-999"));
    // For a sibling the answer when the level is full is also the parent, 1120, and not the
    // account asked about; here a caller cannot compare the result with its own argument.
    EXPECT_EQ(cns->UltHermano(ClaveCuenta(QStringLiteral("1120-999")), 2).toString(),
              ClaveCuenta(QStringLiteral("1120")));
    // The last level has no level below it: a child is the account itself.
    Actual(QStringLiteral("1000-001-01"));
    EXPECT_EQ(cns->UltHija(ClaveCuenta(QStringLiteral("1000-001-01")), 3), ClaveCuenta(QStringLiteral("1000-001-01")));

    // Antecedentes: an accumulative parent answers; a detail parent leaves the arguments.
    QString naturaleza = QStringLiteral("x"), tipo = QStringLiteral("y");
    std::int16_t moneda = 9;
    EXPECT_TRUE(cns->Antecedentes(ClaveCuenta(QStringLiteral("1000-001-02")), naturaleza, tipo, moneda));
    EXPECT_EQ(naturaleza, QStringLiteral("D"));
    EXPECT_EQ(tipo, QStringLiteral("A"));
    EXPECT_EQ(moneda, 1);
    naturaleza = QStringLiteral("x");
    // The account 1110-001 does not exist and need not: only its parent 1110 is examined, and that
    // is a detail account. The next call fails for another reason, since a level 1 key has no
    // parent at all.
    EXPECT_FALSE(cns->Antecedentes(ClaveCuenta(QStringLiteral("1110-001")), naturaleza, tipo, moneda));
    EXPECT_FALSE(cns->Antecedentes(ClaveCuenta(QStringLiteral("1110")), naturaleza, tipo, moneda));
    EXPECT_EQ(naturaleza, QStringLiteral("x"));
    EXPECT_EQ(moneda, 1);

    // A key that does not end in its level digit fails the call.
    EXPECT_NE(pruebas::NumeroError([&] { cns->TieneHijos(QStringLiteral("1100x")); }), 0);
}

TEST_F(MantenimientoCtas, PropuestaDeLaSiguienteCuenta) {
    inst->AgregaCuenta({QStringLiteral("1110"), QStringLiteral("Suelta"), "A", "D", true});
    Abre(4);
    struct Caso {
        const char* seleccionada;
        QString propuesta;
        bool detalle;
    } casos[] = {
        {"1000-001", ClaveCuenta(QStringLiteral("1000-001-04")), true},     // accumulative: a new child
        {"1000-001-01", ClaveCuenta(QStringLiteral("1000-001-04")), true},  // detail: a new sibling
        {"1110", QString(), true},                                          // level-1 detail: the user types it
    };
    for (const Caso& k : casos) {
        clsCuenta c = Actual(QString::fromLatin1(k.seleccionada));
        // The record is both input and output: it enters as the selected account and leaves as the
        // proposal. The values set here tell the two kinds of field apart: description, opening
        // balance and `PreAnual` must be emptied, while type, department flag and currency must
        // carry over.
        c.setDepartamental(true);
        c.setMoneda(2);
        c.setSaldoInicial(5);
        c.setPreAnual(12);
        c.setTipo(QStringLiteral("P"));
        cns->SigCtaProp(c);
        EXPECT_EQ(c.Numero(), k.propuesta) << k.seleccionada;
        EXPECT_EQ(c.Detalle(), k.detalle) << k.seleccionada;
        EXPECT_EQ(c.Descripcion(), QString());
        EXPECT_EQ(c.SaldoInicial(), 0.0);
        EXPECT_EQ(c.PreAnual(), 0.0);
        EXPECT_EQ(c.Tipo(), QStringLiteral("P"));
        EXPECT_TRUE(c.Departamental());
        EXPECT_EQ(c.Moneda(), 2);
    }
}

}  // namespace

// Two views of one chart (two windows or two workstations): each write reads the
// periods table inside its own transaction.
TEST_F(MantenimientoCtas, DosVistasYLosPeriodosComoEstanAlEscribir) {
    // December and the adjustment period do not exist yet when the first view opens.
    const QString per = Tabla(utilvex::PER_DAT);
    // The limit is 200412, so both 200412 and 200413 go. Only the period rows are deleted; their
    // accounts tables remain, ready for the later insert.
    inst->Cnn().Ejecuta(QStringLiteral("DELETE FROM %1 WHERE IDPer >= ?").arg(per), {pruebas::kAnio * 100 + 12});
    Abre(5);
    // The second view needs its own listener and grid, declared before it so that they outlive it.
    // The callback has to be set before `Inicializa`, since it is there that the view asks for its
    // controls and receives the grid.
    OyenteCtas otroOyente;
    utilvex::RejillaRegistro otraRejilla;
    clsCnsCtas otra(&otroOyente);
    otroOyente.alInitCtls = [&] { otra.setGrid(&otraRejilla); };
    umbrava::ClsPeriodo mayo = InstalacionPrueba::Periodo(5);
    ASSERT_TRUE(otra.Inicializa(&emp, &mayo));
    // The month-end creates them (their tables come with the installation).
    inst->Cnn().Ejecuta(
        QStringLiteral("INSERT INTO %1 (IDPer, Abierto, FecIni, FecFin) VALUES (?, 1, ?, ?), (?, 1, ?, ?)").arg(per),
        {pruebas::kAnio * 100 + 12, QDate(pruebas::kAnio, 12, 1), QDate(pruebas::kAnio, 12, 31),
         pruebas::kAnio * 100 + 13, QDate(pruebas::kAnio, 12, 1), QDate(pruebas::kAnio, 12, 31)});
    clsCuenta c = Nueva(QStringLiteral("1000-001-04"));
    ASSERT_TRUE(cns->Agregar(c));
    // Months 12 and 13 had no period row when this view opened. Their presence shows that the list
    // of open periods is taken at the time of the write, not kept from the opening.
    EXPECT_EQ(MesesCon(c.Numero()), (QList<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));

    // The other workstation closes April and May: both views are refused, after IniActulizacion.
    inst->Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET Abierto = 0 WHERE IDPer <= ?").arg(per),
                        {pruebas::kAnio * 100 + 5});
    clsDepartamentos ninguno;
    c.setDescripcion(QStringLiteral("Tarde"));
    otroOyente.vistos.clear();
    // The record comes from the first view, and the second was opened when May was still open. Its
    // refusal therefore depends on the table alone and not on what either view remembers.
    EXPECT_FALSE(otra.Modifica(c, ninguno, ninguno));
    EXPECT_EQ(otroOyente.vistos, (QStringList{"IniActulizacion", "Error(1009)", "FinActualizacion(False)"}));
    EXPECT_EQ(otroOyente.descripciones.back(),
              QStringLiteral("La cuenta no fue modificada, el período mayo2004 esta cerrado"));
    clsCuenta d = Nueva(QStringLiteral("1000-001-05"));
    EXPECT_FALSE(cns->Agregar(d));
    EXPECT_EQ(oyente.descripciones.back(),
              QStringLiteral("La cuenta no fue registrada, el período mayo2004 esta cerrado"));
    EXPECT_FALSE(cns->Elimina(c, asentix::ModElimFisica));
    EXPECT_EQ(oyente.descripciones.back(),
              QStringLiteral("La cuenta no fue eliminada, el período mayo2004 esta cerrado"));
    EXPECT_TRUE(MesesCon(d.Numero()).isEmpty());
    // The ten months from 4 to 13 are those of the first, successful insert. May is still among
    // them, so the refused deletion removed nothing.
    EXPECT_EQ(MesesCon(c.Numero()).size(), 10);
    // June is still open and holds the account, yet it stays unchanged: with the query's own
    // period closed, the on-line change does not go on to the later open months.
    EXPECT_EQ(
        Valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Descripcion = 'Tarde'").arg(Tabla(utilvex::CTA_DAT, 6)))
            .toInt(),
        0);
}

// A record read before a posting never clears the mark the posting set.
TEST_F(MantenimientoCtas, ModificaNuncaBajaLaMarcaDeTraspaso) {
    const QString caja = ClaveCuenta(QStringLiteral("1000-001-01"));
    auto marcas = [&](const QString& clave) {
        QList<int> meses;
        for (int mes = 4; mes <= pruebas::kMesAjuste; ++mes)
            if (Valor(QStringLiteral("SELECT ReqTrasSaldos FROM %1 WHERE NumCta = ?").arg(Tabla(utilvex::CTA_DAT, mes)),
                      {clave})
                    .toBool())
                meses << mes;
        return meses;
    };
    for (const bool enLinea : {true, false}) {
        SCOPED_TRACE(enLinea);
        emp.setContabilizarEnLinea(enLinea);
        // The marks are lowered for the whole chart before the view opens, so the record read next
        // carries a false mark. That stale false is the value the change must not write over the
        // one set by the posting.
        for (int mes = 4; mes <= pruebas::kMesAjuste; ++mes)
            inst->Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET ReqTrasSaldos = 0").arg(Tabla(utilvex::CTA_DAT, mes)));
        Abre(6);
        clsCuenta leida = Actual(QStringLiteral("1000-001-01"));
        ASSERT_FALSE(leida.ReqTrasSaldos());
        // Posted meanwhile from another window: June and the later months marked.
        pruebas::PolizaPrueba pol;
        // Each pass posts a separate entry, number 1 on 5 June and number 2 on 6 June, so the
        // second does not clash with the first.
        pol.numero = enLinea ? 1 : 2;
        pol.fecha = QDate(pruebas::kAnio, 6, 4 + pol.numero);
        pol.partidas = {{QStringLiteral("1000-001-01"), 0, 5, 0}, {QStringLiteral("3000-001-01"), 0, 0, 5}};
        inst->Contabiliza(pol);
        const QList<int> antes = marcas(caja);
        ASSERT_TRUE(antes.contains(6));
        clsDepartamentos ninguno;
        leida.setDescripcion(QStringLiteral("Caja chica"));
        ASSERT_TRUE(cns->Modifica(leida, ninguno, ninguno));
        // The whole list is compared, not June alone, because on line the change visits the other
        // open months as well and could lower a mark in any of them.
        EXPECT_EQ(marcas(caja), antes);
        EXPECT_EQ(
            Valor(QStringLiteral("SELECT Descripcion FROM %1 WHERE NumCta = ?").arg(Tabla(utilvex::CTA_DAT, 6)), {caja})
                .toString()
                .trimmed(),
            QStringLiteral("Caja chica"));
    }
    // A record can still raise it.
    const QString bancos = ClaveCuenta(QStringLiteral("2000-001-01"));
    inst->Cnn().Ejecuta(
        QStringLiteral("UPDATE %1 SET ReqTrasSaldos = 0 WHERE NumCta = ?").arg(Tabla(utilvex::CTA_DAT, 6)), {bancos});
    Abre(6);
    clsCuenta proveedores = Actual(QStringLiteral("2000-001-01"));
    proveedores.setReqTrasSaldos(true);
    clsDepartamentos ninguno;
    ASSERT_TRUE(cns->Modifica(proveedores, ninguno, ninguno));
    EXPECT_TRUE(marcas(bancos).contains(6));
}

// A department row with figures stays with its account; one without is removed as before.
TEST_F(MantenimientoCtas, QuitarUnDepartamentoConSaldoOMovimientosSeRehusa) {
    const QString clientes = ClaveCuenta(QStringLiteral("1000-001-03"));
    // On line from April: department 2 moves in April and opens every later month with it.
    pruebas::PolizaPrueba pol;
    pol.fecha = QDate(pruebas::kAnio, 4, 6);
    pol.partidas = {{QStringLiteral("1000-001-03"), 2, 40, 0}, {QStringLiteral("3000-001-01"), 0, 0, 40}};
    // The posting uses the company's on-line setting, so it has to come before the loop, which
    // changes that setting. Department 2 then has a movement in April and an opening balance of 40
    // in the months after it.
    inst->Contabiliza(pol);
    struct Caso {
        bool enLinea;
        int mes;
        int depto;
        bool rehusado;
    } casos[] = {
        {true, 9, 2, true},     // a September opening balance, and April's movement
        {false, 9, 2, true},    // September alone: its opening balance
        {false, 13, 1, false},  // department 1 has nothing anywhere
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << k.enLinea << " " << k.mes << " " << k.depto);
        emp.setContabilizarEnLinea(k.enLinea);
        // Marks left by the posting or by an earlier case would make the empty list expected on a
        // refusal meaningless, so each case starts with none.
        inst->Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET TabCtaMod = 0").arg(Tabla(utilvex::PER_DAT)));
        Abre(k.mes);
        clsCuenta c = Actual(QStringLiteral("1000-001-03"));
        clsDepartamentos elim, ninguno;
        elim.Add(static_cast<std::int16_t>(k.depto));
        EXPECT_EQ(cns->Modifica(c, elim, ninguno), !k.rehusado);
        if (k.rehusado) {
            // The exact comparison needs the listener's lists to be empty after `Abre`, since this
            // loop does not clear them between cases.
            EXPECT_EQ(oyente.vistos, (QStringList{"IniActulizacion", "Error(1013)", "FinActualizacion(False)"}));
            EXPECT_EQ(oyente.descripciones,
                      QStringList{"La cuenta tiene saldo o movimientos en el departamento 2, no puede quitarse"});
            for (int mes = 4; mes <= pruebas::kMesAjuste; ++mes) EXPECT_EQ(DeptosDe(clientes, mes), (QList<int>{1, 2}));
            EXPECT_TRUE(MesesMarcados().isEmpty());
        } else {
            // Off line the removal touches the adjustment period alone: 13 is left with department
            // 2, while 12 still has both.
            EXPECT_EQ(DeptosDe(clientes, 13), QList<int>{2});
            EXPECT_EQ(DeptosDe(clientes, 12), (QList<int>{1, 2}));
        }
        // The books are checked after refusals and removals alike: a department row taken out or
        // left half changed would put an account out of step with its departments, which the lists
        // of numbers above would not show.
        const QStringList faltas = pruebas::RevisaLibrosYConsultas(inst->Cnn(), emp);
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
    }
    // A line alone names the department: April's own row, its figures cleared by hand, still stays.
    inst->Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET Debe = 0, BandMov = 0 WHERE NumCta = ? AND Depto = 2")
                            .arg(Tabla(utilvex::DPT_DAT, 4)),
                        {clientes});
    emp.setContabilizarEnLinea(false);
    // The update by hand may itself leave differences in the books, so they are recorded here as
    // the starting point. The refused change must leave exactly this list; expecting an empty one
    // would blame it for the preparation.
    const QStringList faltas = pruebas::RevisaLibrosYConsultas(inst->Cnn(), emp);  // what the hand left
    Abre(4);
    clsCuenta c = Actual(QStringLiteral("1000-001-03"));
    clsDepartamentos elim, ninguno;
    elim.Add(2);
    EXPECT_FALSE(cns->Modifica(c, elim, ninguno));
    EXPECT_EQ(oyente.vistos.filter(QStringLiteral("Error(1013)")).size(), 1);
    EXPECT_EQ(pruebas::RevisaLibrosYConsultas(inst->Cnn(), emp), faltas);
}
