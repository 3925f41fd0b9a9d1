// The account query over a real company database: its start-up events, the
// current account, searching, filtering, the move to another period and the
// lists of the dialogs.
#include <gtest/gtest.h>

#include "ApoyoCuentas.h"
#include "ErroresPrueba.h"
#include "asentix/NumerosError.h"
#include "cribalo/PestaniasRegistro.h"
#include "cribalo/clsFiltroConfig.h"

using namespace pruebas_cuentas;
namespace errores = asentix::errores;

namespace {

// Names the suite for TEST_F; the database, listener, grid and the helpers Abre and Claves come
// from EntornoCuentas.
class CnsCtas : public EntornoCuentas {};

// One table of cases for each way a start can end. IniConsulta comes first in all of them, and a
// missing company, period or grid is reported after FinConsulta(False), while a connection failure
// is reported before it.
TEST_F(CnsCtas, OrdenDeEventosDeInicializa) {
    // A copy, so the other cases keep using the valid company.
    umbrava::ClsEmpresa inalcanzable = emp;
    inalcanzable.setNomBaseDatos(QStringLiteral("NoExiste"));
    const QString falla = QString::number(utilvex::errores::kFallaGeneral);
    struct Caso {
        const char* que;
        umbrava::ClsEmpresa* empresa;
        bool periodo;
        bool entregaRejilla;
        QStringList eventos;
        bool abierta;  // the accounts set was opened
    } casos[] = {
        {"sin empresa", nullptr, true, true, {"IniConsulta", "FinConsulta(False)", "Error(1002)"}, false},
        {"sin periodo", &emp, false, true, {"IniConsulta", "FinConsulta(False)", "Error(1003)"}, false},
        {"base inalcanzable",
         &inalcanzable,
         true,
         true,
         {"IniConsulta", "Error(" + falla + ")", "FinConsulta(False)"},
         false},
        {"sin rejilla",
         &emp,
         true,
         false,
         {"IniConsulta", "InitCtls", "IniCamposFiltrado", "FinConsulta(False)", "Error(1004)"},
         true},
        {"todo en orden",
         &emp,
         true,
         true,
         {"IniConsulta", "InitCtls", "IniCamposFiltrado", "FinConsulta(True)"},
         true},
    };
    for (const Caso& k : casos) {
        // Each case has its own listener, grid, period and query, so no event or open table
        // carries over.
        OyenteCtas o;
        utilvex::RejillaRegistro r;
        umbrava::ClsPeriodo abril = InstalacionPrueba::Periodo(4);
        clsCnsCtas c(&o);
        // Without this hook the query finishes InitCtls with no grid, which is the condition
        // behind error 1004.
        if (k.entregaRejilla) o.alInitCtls = [&] { c.setGrid(&r); };
        const bool ok = c.Inicializa(k.empresa, k.periodo ? &abril : nullptr);
        // Success is read off the expected events: only the case that ends with FinConsulta(True)
        // may return True.
        EXPECT_EQ(ok, k.eventos.last() == QStringLiteral("FinConsulta(True)")) << k.que;
        EXPECT_EQ(o.vistos, k.eventos) << k.que;
        // The case without a grid fails and yet leaves the accounts set open, since the check
        // comes after the opening.
        EXPECT_EQ(c.TablaCuentas() != nullptr, k.abierta) << k.que;
        // The saved filters are set up once the sets are open, grid or not.
        EXPECT_EQ(c.AdminFiltros().NomCnsAdm() == QStringLiteral("clsCnsCtas"), k.abierta) << k.que;
        EXPECT_EQ(c.AdminFiltros().Padre() == &c, k.abierta) << k.que;
        if (k.eventos.contains(QStringLiteral("Error(1002)"))) {
            EXPECT_EQ(o.descripciones.front(),
                      QStringLiteral("El objeto empresa actual utilizado por la consulta es invalido"));
        }
        if (k.eventos.contains(QStringLiteral("Error(1004)"))) {
            EXPECT_EQ(o.descripciones.front(),
                      QStringLiteral("El usuario no enlazo su grid al recordset de la consulta"));
        }
        if (ok) {
            EXPECT_EQ(c.ColumnaActiva(), 0);
            EXPECT_EQ(c.Periodo(), &abril);  // held, not copied
            o.vistos.clear();
            // A connected query refuses a second start. It says so only through
            // FinConsulta(False), with no error event.
            EXPECT_FALSE(c.Inicializa(k.empresa, &abril)) << "segunda vez";
            EXPECT_EQ(o.vistos, (QStringList{"IniConsulta", "FinConsulta(False)"}));
        }
    }
}

TEST_F(CnsCtas, LasCuentasActivasEnOrdenDeClaveConSusColumnas) {
    // One account is deactivated and one added, so the count equals the catalogue's again: n - 1 +
    // 1. Were inactive accounts listed, there would be n + 1.
    inst->Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET Estatus = 0 WHERE NumCta = ?").arg(Tabla(utilvex::CTA_DAT, 4)),
                        {ClaveCuenta(QStringLiteral("5000-001-01"))});
    inst->AgregaCuenta({QStringLiteral("1000-001-04"), QStringLiteral("Deudores")});
    Abre(4);
    const QStringList claves = Claves();
    ASSERT_EQ(claves.size(), int(pruebas::CatalogoPrueba().size()));
    QStringList ordenadas = claves;
    ordenadas.sort();
    // The list must already come sorted by key; sorting a copy leaves the order under test
    // untouched.
    EXPECT_EQ(claves, ordenadas);
    EXPECT_FALSE(claves.contains(ClaveCuenta(QStringLiteral("5000-001-01"))));
    // Every column of the table, in its order, the computed ones included.
    ASSERT_EQ(cns->TablaCuentas()->NumCampos(), 26);
    EXPECT_EQ(cns->TablaCuentas()->Campos(17).Nombre(), QStringLiteral("SaldoFinEquiMN"));
    EXPECT_EQ(cns->TablaCuentas()->Campos(25).Nombre(), QStringLiteral("AfePolAjuCam"));
}

TEST_F(CnsCtas, ObtCtaActLeeLaFilaActualConSusDepartamentosSinMoverla) {
    inst->Contabiliza(
        {QStringLiteral("Dr"),
         1,
         QDate(pruebas::kAnio, 4, 5),
         QStringLiteral("Venta"),
         {{QStringLiteral("1000-001-03"), 2, 250.0, 0.0}, {QStringLiteral("4000-001-01"), 1, 0.0, 250.0}}});
    Abre(4);
    // The criterion carries only the operator and the value; the query adds the name of the active
    // column, which is the account key after opening.
    ASSERT_TRUE(cns->Buscar(QStringLiteral("= '") + ClaveCuenta(QStringLiteral("1000-001-03")) + u'\''));
    const int fila = rejilla.FilaActual();
    const auto c = cns->ObtCtaAct();
    ASSERT_TRUE(c);
    // Reading the account and its departments must not move the row the user is on.
    EXPECT_EQ(rejilla.FilaActual(), fila);
    EXPECT_EQ(c->Numero(), ClaveCuenta(QStringLiteral("1000-001-03")));
    EXPECT_EQ(c->Descripcion().size(), 40);  // blank-padded as stored
    EXPECT_EQ(c->Descripcion().trimmed(), QStringLiteral("Clientes"));
    EXPECT_TRUE(c->Departamental());
    EXPECT_TRUE(c->Detalle());
    EXPECT_TRUE(c->Movimientos());
    EXPECT_EQ(c->Cargos(), 250.0);
    EXPECT_EQ(c->SaldoFinal(), 250.0);
    EXPECT_EQ(c->SaldoFinEquiMN(), 250.0);
    ASSERT_EQ(c->Departamentos().Count(), 2);
    // Both departments of the account are returned, though only the second has a movement.
    EXPECT_EQ(c->Departamentos().Item(1).ID(), 1);
    EXPECT_EQ(c->Departamentos().Item(2).ID(), 2);
    // The department's name is not filled in here; only its number identifies it.
    EXPECT_EQ(c->Departamentos().Item(2).Nombre(), QString());

    ASSERT_TRUE(cns->Buscar(QStringLiteral("= '") + ClaveCuenta(QStringLiteral("1000-001-02")) + u'\'',
                            utilvex::bd::DireccionBusqueda::Atras));
    const auto dolares = cns->ObtCtaAct();
    EXPECT_EQ(dolares->Moneda(), 2);
    // An account without departments gives an empty collection, not a null one.
    EXPECT_EQ(dolares->Departamentos().Count(), 0);
    EXPECT_TRUE(oyente.vistos.isEmpty());
}

TEST_F(CnsCtas, BuscarDesdeLaFilaActualYSinCoincidenciaDejaLaFila) {
    Abre(4);
    // Column 1 is the description, so the next criteria look through account names instead of
    // keys.
    cns->setColumnaActiva(1);
    ASSERT_TRUE(cns->Buscar(QStringLiteral("like 'Ventas*'")));
    const int ventas = rejilla.FilaActual();
    EXPECT_EQ(Claves()[ventas], ClaveCuenta(QStringLiteral("4000-001-01")));
    // Caja lies above Ventas, so a forward search from the current row cannot reach it. The row
    // stays where it was, and the same criterion succeeds backwards.
    EXPECT_FALSE(cns->Buscar(QStringLiteral("like 'Caja*'")));  // forward only, from here
    EXPECT_EQ(rejilla.FilaActual(), ventas);
    ASSERT_TRUE(cns->Buscar(QStringLiteral("like 'Caja*'"), utilvex::bd::DireccionBusqueda::Atras));
    EXPECT_EQ(Claves()[rejilla.FilaActual()], ClaveCuenta(QStringLiteral("1000-001-01")));
    EXPECT_TRUE(oyente.vistos.isEmpty());

    // A criterion the layer refuses: its error, the row kept.
    const int antes = rejilla.FilaActual();
    // A malformed criterion does not raise an error to the caller: Buscar answers False and tells
    // the reason through a single Error event.
    EXPECT_FALSE(cns->Buscar(QStringLiteral("= = 3")));
    ASSERT_EQ(oyente.vistos.size(), 1);
    EXPECT_TRUE(oyente.vistos.front().startsWith(QStringLiteral("Error(")));
    EXPECT_EQ(rejilla.FilaActual(), antes);

    // Filtered down to nothing: no account, no search.
    oyente.alArmar = [](cribalo::clsCamposFiltrado&, QString& c) { c = QStringLiteral("NumCta = 'x'"); };
    // With no rows left there is no current account, so ObtCtaAct gives null and even a pattern
    // that matches anything finds nothing.
    cns->Filtrar();
    EXPECT_EQ(rejilla.NumFilas(), 0);
    EXPECT_FALSE(cns->ObtCtaAct());
    EXPECT_FALSE(cns->Buscar(QStringLiteral("like '*'")));
}

// Each refused search tells its own reason, not the first one's.
TEST_F(CnsCtas, CadaBusquedaRehusadaDiceSuPropiaCausa) {
    Abre(4);
    cns->setColumnaActiva(1);
    // The sequence is one fault, another, and the first again. Equal texts for the first and third
    // and a different one for the second show that no reason is carried over from an earlier
    // refusal.
    for (const QString& c : {QStringLiteral("= = 3"), QStringLiteral("like 'Caja"), QStringLiteral("= = 3")})
        EXPECT_FALSE(cns->Buscar(c)) << c.toStdString();
    ASSERT_EQ(oyente.descripciones.size(), 3);
    EXPECT_NE(oyente.descripciones[1], oyente.descripciones[0]);
    EXPECT_EQ(oyente.descripciones[2], oyente.descripciones[0]);
}

TEST_F(CnsCtas, FiltrarYRestaurarConLosCamposDeLaPantalla) {
    // The fields are declared from an event of Inicializa, so this hook and the next are set
    // before Abre.
    oyente.alDeclarar = [](cribalo::clsCamposFiltrado& c) {
        c.Add(QStringLiteral("Descripcion"), cribalo::tCadena, cribalo::opPatron, QStringLiteral("*"));
        c.Add(QStringLiteral("Moneda"), cribalo::tNumero, cribalo::opIgual, 1);
    };
    oyente.alArmar = [](cribalo::clsCamposFiltrado& c, QString& criterio) {
        // Each field writes its own condition and the screen joins them. Item counts from 1.
        criterio = c.Item(1).Criterio() + QStringLiteral(" AND ") + c.Item(2).Criterio();
    };
    Abre(4);
    EXPECT_EQ(cns->CamposDeFiltrado().Count(), 2);
    // Only the description changes; the currency field keeps its declared value 1 and still takes
    // part in the criterion.
    cns->CamposDeFiltrado().Item(1).setValor(QStringLiteral("C*"));
    EXPECT_FALSE(cns->Filtrar().isValid());
    EXPECT_EQ(cns->CriEvalFilt(), QStringLiteral("Descripcion like'C*' AND Moneda =1"));
    int conC = 0;
    // The expected number is worked out from the test catalogue with the same two conditions, so
    // the test holds if accounts are added to it.
    for (const auto& c : pruebas::CatalogoPrueba())
        if (c.descripcion.startsWith(u'C') && c.moneda == 1) ++conC;
    EXPECT_EQ(Claves().size(), conC);
    EXPECT_TRUE(cns->TieneHijos(ClaveCuenta(QStringLiteral("1000-001"))));  // the hierarchy sees the filter too
    EXPECT_FALSE(cns->Restaurar().isValid());
    // Restaurar brings back the whole catalogue.
    EXPECT_EQ(Claves().size(), int(pruebas::CatalogoPrueba().size()));

    oyente.alArmar = [](cribalo::clsCamposFiltrado&, QString& c) { c = QStringLiteral("Nada = = 1"); };
    // Filtrar passes a bad criterion on as an error to its caller, while Buscar turns it into an
    // event.
    EXPECT_NE(pruebas::NumeroError([&] { cns->Filtrar(); }), 0);
}

// Follows a saved filter from its creation to its use: saved with the current values, edited,
// applied from its tab, and then loaded by a second query on the same company.
TEST_F(CnsCtas, UnFiltroGuardadoSeAplicaDesdeSuPestaniaYLaPrimeraRestaura) {
    cribalo::PestaniasRegistro tabs;
    tabs.Agrega(QString(), QStringLiteral("Todas"));
    oyente.alDeclarar = [&](cribalo::clsCamposFiltrado& c) {
        c.Add(QStringLiteral("Descripcion"), cribalo::tCadena, cribalo::opPatron, QStringLiteral("*"));
        // The tabs are linked during the declaration of the fields, which comes before the saved
        // filters are loaded.
        cns->AdminFiltros().setPestanias(&tabs);
    };
    oyente.alArmar = [](cribalo::clsCamposFiltrado& c, QString& criterio) { criterio = c.Item(1).Criterio(); };
    Abre(4);
    const int todas = int(pruebas::CatalogoPrueba().size());
    QString id;
    // Guardar returns the new identifier in its last argument: the query's name, F and a
    // three-digit number. The value saved at this point is still "*".
    ASSERT_TRUE(cns->AdminFiltros().Guardar(QStringLiteral("Con C"), QStringLiteral("Empiezan con C"), id));
    EXPECT_EQ(id, QStringLiteral("clsCnsCtasF001"));
    // The edit replaces "*" with "C*" inside the saved filter, which is what the tab applies
    // later.
    oyente.alEditar = [this] { cns->CamposDeFiltrado().Item(1).setValor(QStringLiteral("C*")); };
    ASSERT_TRUE(cns->AdminFiltros().Editar(id));
    tabs.ClicDelUsuario(0);
    EXPECT_EQ(Claves().size(), todas);
    tabs.ClicDelUsuario(1);
    // Only the description counts here, so accounts in foreign currency are included, unlike in
    // the previous test.
    int conC = 0;
    for (const auto& c : pruebas::CatalogoPrueba())
        if (c.descripcion.startsWith(u'C')) ++conC;
    EXPECT_EQ(Claves().size(), conC);
    tabs.ClicDelUsuario(0);
    EXPECT_EQ(Claves().size(), todas);

    // Another view of the same company loads the saved filter as its tab.
    cribalo::PestaniasRegistro otras;
    // A second set of tabs, so the tab counted below can only come from what was saved to disk,
    // not from the first view.
    otras.Agrega(QString(), QStringLiteral("Todas"));
    OyenteCtas o;
    umbrava::ClsPeriodo abril = InstalacionPrueba::Periodo(4);
    clsCnsCtas otra(&o);
    utilvex::RejillaRegistro r;
    o.alInitCtls = [&] { otra.setGrid(&r); };
    o.alDeclarar = [&](cribalo::clsCamposFiltrado& c) {
        c.Add(QStringLiteral("Descripcion"), cribalo::tCadena, cribalo::opPatron, QStringLiteral("*"));
        otra.AdminFiltros().setPestanias(&otras);
    };
    ASSERT_TRUE(otra.Inicializa(&emp, &abril));
    ASSERT_EQ(otras.Numero(), 2);
    EXPECT_EQ(otras.Titulo(id), QStringLiteral("Con C"));
    EXPECT_EQ(otra.AdminFiltros().Padre(), &otra);
    EXPECT_EQ(otra.AdminFiltros().NomCnsAdm(), QStringLiteral("clsCnsCtas"));
}

// Both fields are on the same column, one for each end of a range. Matching by name could not tell
// them apart, so values are passed by position in both directions.
TEST_F(CnsCtas, ElEditorDeUnFiltroGuardadoPasaLosValoresPorPosicion) {
    oyente.alDeclarar = [](cribalo::clsCamposFiltrado& c) {
        c.Add(QStringLiteral("NumCta"), cribalo::tCadena, cribalo::opMayoroIgual, QStringLiteral("0"));
        c.Add(QStringLiteral("NumCta"), cribalo::tCadena, cribalo::opMenoroIgual, QStringLiteral("9"));
    };
    Abre(4);
    cribalo::clsFiltroConfig guardado;
    guardado.Campos().Add(QStringLiteral("NumCta"), cribalo::tCadena, cribalo::opMayoroIgual, QStringLiteral("1"));
    guardado.Campos().Add(QStringLiteral("NumCta"), cribalo::tCadena, cribalo::opMenoroIgual, QStringLiteral("2"));
    QStringList vistosEnElDialogo;
    // Records what the dialog would show and changes only the upper end, so the lower one must
    // come back as it went in.
    oyente.alEditar = [&] {
        vistosEnElDialogo << cns->CamposDeFiltrado().Item(1).Valor().toString()
                          << cns->CamposDeFiltrado().Item(2).Valor().toString();
        cns->CamposDeFiltrado().Item(2).setValor(QStringLiteral("3"));
    };
    cns->Filtros().Editar(guardado);
    EXPECT_EQ(vistosEnElDialogo, (QStringList{"1", "2"}));
    EXPECT_EQ(guardado.Campos().Item(1).Valor().toString(), QStringLiteral("1"));
    EXPECT_EQ(guardado.Campos().Item(2).Valor().toString(), QStringLiteral("3"));
    EXPECT_EQ(oyente.vistos, QStringList{"EnEditFilt"});
}

TEST_F(CnsCtas, CambioDePeriodo) {
    Abre(4);
    // A period the company never created: nothing changes.
    umbrava::ClsPeriodo nunca;
    // Creating the period object does not create the period in the company: it has no row, and the
    // change is refused.
    nunca.CreaConClvPer(200501, 200501);
    EXPECT_FALSE(cns->CambPerActCon(nunca));
    const int enCatalogo = int(pruebas::CatalogoPrueba().size());
    EXPECT_EQ(cns->Periodo(), &per);
    EXPECT_EQ(Claves().size(), enCatalogo);

    // Added after April was opened, so it appears only once the accounts are read again; the count
    // after the change must therefore be one more.
    inst->AgregaCuenta({QStringLiteral("1000-001-04"), QStringLiteral("Deudores")});
    umbrava::ClsPeriodo mayo;
    mayo.CreaConClvPer(200405, 200405);
    // Empties the grid's log, so a "Datos" entry found afterwards belongs to the change of period.
    rejilla.LimpiaRegistro();
    ASSERT_TRUE(cns->CambPerActCon(mayo));
    // The query keeps the address it receives, so mayo has to outlive its use as the current
    // period.
    EXPECT_EQ(cns->Periodo(), &mayo);
    EXPECT_EQ(mayo.FechaFinal(), QDate(pruebas::kAnio, 5, 31));  // its stored dates
    EXPECT_TRUE(rejilla.Registro().contains(QStringLiteral("Datos")));
    EXPECT_EQ(Claves().size(), enCatalogo + 1);

    // The period exists but its accounts cannot be read: the previous period's come back.
    inst->Cnn().Ejecuta(QStringLiteral("INSERT INTO %1 (IDPer, Abierto, FecIni, FecFin) VALUES (200501, 1, "
                                       "'2005-01-01 00:00:00', '2005-01-31 00:00:00')")
                            .arg(Tabla(utilvex::PER_DAT)));
    umbrava::ClsPeriodo enero;
    // The period now has its row but no tables of its own, so it passes the first check and fails
    // when the accounts are opened.
    enero.CreaConClvPer(200501, 200501);
    EXPECT_FALSE(cns->CambPerActCon(enero));
    EXPECT_EQ(cns->Periodo(), &mayo);
    EXPECT_EQ(Claves().size(), enCatalogo + 1);
    // The unknown period and the successful change raised nothing, so the one event is that of the
    // failed opening.
    ASSERT_EQ(oyente.vistos.size(), 1);  // the failed opening's error
}

TEST_F(CnsCtas, ListasDeMonedasYDepartamentos) {
    Abre(4);
    ASSERT_TRUE(cns->AbreTablaMon());
    EXPECT_EQ(cns->TablaMonedas()->RecordCount(), 2);
    EXPECT_EQ(cns->TablaMonedas()->Campos(QStringLiteral("Nombre")).Valor().toString().trimmed(),
              QStringLiteral("Dólares"));
    // A list that is open already is not opened again; it has to be closed first, as is done
    // before the second half of this test.
    EXPECT_FALSE(cns->AbreTablaMon());
    ASSERT_TRUE(cns->AbreTablaDeptos());
    EXPECT_EQ(cns->TablaDeptos()->RecordCount(), 3);
    EXPECT_EQ(cns->TablaDeptos()->Campos(1).Nombre(), QStringLiteral("Descripcion"));
    EXPECT_TRUE(oyente.vistos.isEmpty());
    cns->CierraTablaMon();
    cns->CierraTablaDeptos();

    // A company without foreign currency nor departments.
    for (int mes = 1; mes <= pruebas::kMesAjuste; ++mes) {
        inst->Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET Moneda = 1").arg(Tabla(utilvex::CTA_DAT, mes)));
        inst->Cnn().Ejecuta(QStringLiteral("DELETE FROM %1").arg(Tabla(utilvex::DPT_DAT, mes)));
    }
    inst->Cnn().Ejecuta(QStringLiteral("DELETE FROM %1 WHERE NumMoneda > 1").arg(Tabla(utilvex::MON_DAT)));
    // Department 0 stays, since it stands for having no department; the query must not count it as
    // a real one.
    inst->Cnn().Ejecuta(QStringLiteral("DELETE FROM %1 WHERE NumDepto > 0").arg(Tabla(utilvex::DEP_DAT)));
    // An empty choice is not a failure: the lists open and return True, and an event tells the
    // screen that there is nothing to choose from.
    EXPECT_TRUE(cns->AbreTablaMon());
    EXPECT_TRUE(cns->AbreTablaDeptos());
    EXPECT_EQ(oyente.vistos, (QStringList{"NohayMonExt", "NohayDeptos"}));
}

TEST_F(CnsCtas, ElFormatoDeLaColumnaDeCuentaPasaPorLaPantalla) {
    Abre(4);
    utilvex::ColumnaRejilla columna(QStringLiteral("Cuenta"), QStringLiteral("NumCta"));
    // The column keeps a pointer to the query's formatter, so the query has to live as long as the
    // grid draws with it.
    columna.Formato = &cns->FmtNumCta();
    rejilla.setColumna(0, columna);
    const auto contenido = rejilla.Contenido();
    EXPECT_EQ(contenido.front().front().toString(), QStringLiteral("<1000>"));
    // The format affects only what is shown: Contenido gives "<1000>", while Valor still returns
    // the stored key.
    EXPECT_EQ(rejilla.Valor(0, 0).toString(), ClaveCuenta(QStringLiteral("1000")));
}

}  // namespace
