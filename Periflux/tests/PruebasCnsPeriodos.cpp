// The period list: the events of its opening, the period under the cursor, the
// sequencing rule of opening and closing (tested again on the stored neighbours)
// and the change of a period's dates.
#include "EntornoPeriodos.h"
#include "ErroresPrueba.h"
#include "InstalacionPrueba.h"
#include "OyenteConsulta.h"
#include "periflux/NumerosError.h"
#include "periflux/clsCnsPeriodos.h"
#include "utilvex/NumerosError.h"
#include "utilvex/RejillaRegistro.h"

namespace pruebas_periflux {
namespace {

using periflux::clsCnsPeriodos;
using umbrava::ClsPeriodo;
namespace err = periflux::errores::periodos;

// The events of the list, as texts, and the screen's InitCtls: the grid handed over.
class OyenteLista : public pruebas::OyenteConsulta<periflux::clsCnsPeriodosEventos> {
public:
    // The base call records the event. The grid has to be handed over during it: with rejilla
    // null, Inicializa gets this far and then ends in FinConsulta(False) and Error(1004).
    void InitCtls(utilvex::bd::Recordset& Campos) override {
        OyenteConsulta::InitCtls(Campos);
        for (int i = 0; i < Campos.NumCampos(); ++i) campos << Campos.Campos(i).Nombre();
        if (lista && rejilla) lista->setGridCnsPeriodos(rejilla);
    }
    QStringList campos;
    // Both pointers are borrowed and must be set before Inicializa, because InitCtls is raised
    // inside that call. If either is null the handover is skipped.
    clsCnsPeriodos* lista = nullptr;
    utilvex::Rejilla* rejilla = nullptr;
};

class PruebasCnsPeriodos : public EntornoPeriodos {
protected:
    // The list opened on the company, its cursor on `clave` (0: where it stands).
    void Abre(int clave = 0) {
        // The listener gets its pointers before Inicializa, which raises InitCtls and needs the
        // grid there. Clearing vistos at the end drops the events of the opening, so a test
        // compares just the events of its own calls.
        oyente.lista = &lista;
        oyente.rejilla = &rejilla;
        ASSERT_TRUE(lista.Inicializa(&empresa, &actual));
        lista.Despliega();
        if (clave) Pon(clave);
        oyente.vistos.clear();
    }
    // Scans from the first row and returns with the cursor on the match. If the key is missing,
    // the scan ends past the last row and the test fails. The function returns void because FAIL
    // requires it.
    void Pon(int clave) {
        auto* rs = lista.RsPeriodos();
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
            if (rs->Campos(QStringLiteral("IDPer")).Valor().toInt() == clave) return;
        FAIL() << "no hay periodo " << clave;
    }
    int Cursor() { return lista.RsPeriodos()->Campos(QStringLiteral("IDPer")).Valor().toInt(); }
    // Writes through a connection of its own, so it stands in for another workstation as well as
    // preparing data. After calling it on an opened list, a test uses Refresca if the list itself
    // should show the change. The namespace qualifier is needed because the member Abre hides the
    // free function.
    void FijaAbierto(int clave, bool abierto) {
        pruebas_periflux::Abre()->Ejecuta(QStringLiteral("UPDATE %1 SET Abierto = ? WHERE IDPer = ?").arg(Per()),
                                          {abierto ? 1 : 0, clave});
    }
    // The state of every period in key order, "1" open and "0" closed.
    QString Estados() { return EstadosPeriodos(*pruebas_periflux::Abre(), Per()); }

    // Declared before lista, which is given its address: the listener is built first and destroyed
    // after the list.
    OyenteLista oyente;
    clsCnsPeriodos lista{&oyente};
    utilvex::RejillaRegistro rejilla;
    ClsPeriodo actual;
};

TEST_F(PruebasCnsPeriodos, OrdenDeLosEventosAlInicializar) {
    CreaEmpresa(Mes(2026, 1));
    umbrava::ClsEmpresa sinBase = empresa;
    // A copy of the company that differs in the database name, so its arguments pass the checks
    // and the failure comes from the connection.
    sinBase.setNomBaseDatos(QStringLiteral("NoExiste"));
    struct Caso {
        const char* nombre;
        umbrava::ClsEmpresa* empresa;
        ClsPeriodo* periodo;
        bool conRejilla;
        bool resultado;
        QStringList eventos;
    };
    // The order of the events differs by kind of failure. A missing argument is found before
    // IniConsulta, and a missing grid after InitCtls; in both, FinConsulta(False) comes before the
    // error. A connection failure reports its error first and FinConsulta(False) afterwards.
    const Caso casos[] = {
        {"bien", &empresa, &actual, true, true, {"IniConsulta", "InitCtls", "FinConsulta(True)"}},
        {"sin empresa", nullptr, &actual, true, false, {"FinConsulta(False)", "Error(1002)"}},
        {"sin periodo", &empresa, nullptr, true, false, {"FinConsulta(False)", "Error(1003)"}},
        {"sin rejilla",
         &empresa,
         &actual,
         false,
         false,
         {"IniConsulta", "InitCtls", "FinConsulta(False)", "Error(1004)"}},
        {"sin base", &sinBase, &actual, true, false, {"IniConsulta", "Error(-2147467259)", "FinConsulta(False)"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Fresh objects for each case, since a list that is already open refuses another
        // Inicializa and vistos would carry over.
        OyenteLista o;
        clsCnsPeriodos l(&o);
        utilvex::RejillaRegistro r;
        o.lista = &l;
        o.rejilla = c.conRejilla ? &r : nullptr;
        EXPECT_EQ(l.Inicializa(c.empresa, c.periodo), c.resultado);
        EXPECT_EQ(o.vistos, c.eventos);
        if (c.resultado) {
            EXPECT_EQ(o.campos, (QStringList{"IDPer", "Abierto", "FecIni", "FecFin", "SigPerCre", "TabCtaMod"}));
            // A second call finds everything open.
            o.vistos.clear();
            // The refused call on an open list still raises IniConsulta and FinConsulta(False),
            // but no InitCtls and no Error. The grid and the column names are therefore not handed
            // over twice.
            EXPECT_FALSE(l.Inicializa(c.empresa, c.periodo));
            EXPECT_EQ(o.vistos, (QStringList{"IniConsulta", "FinConsulta(False)"}));
        }
    }
    // Texts of the checks.
    OyenteLista o;
    clsCnsPeriodos l(&o);
    // With both arguments null the company's text is the one reported, so the company is checked
    // before the period. The second call supplies the company and reaches the period's check.
    l.Inicializa(nullptr, nullptr);
    l.Inicializa(&empresa, nullptr);
    EXPECT_EQ(o.descripciones, (QStringList{err::kTextoEmpresa, err::kTextoPeriodo}));
}

TEST_F(PruebasCnsPeriodos, AbrirYCerrarGuardanLaSecuencia) {
    // On the installation's year (its twelve months and the adjustment period);
    // each case from January closed and the rest open, unless it says which
    // periods start closed.
    pruebas::InstalacionPrueba inst;
    umbrava::ClsEmpresa emp = inst.Empresa();
    // A key is the year times 100 plus the month, with 13 for the adjustment period: in 2026,
    // March is 202603 and the adjustment 202613.
    const auto clave = [](int mes) { return pruebas::kAnio * 100 + mes; };
    struct Caso {
        const char* nombre;
        QList<int> cerrados;  // months
        int cursor;           // month
        bool abrir;
        bool resultado;
        QStringList eventos;
        QString estados;  // afterwards, January to the adjustment period
    };
    // Closing needs the previous period closed, or Error(1007); opening needs the next one open,
    // or Error(1006). In "cerrar marzo" just January is closed, so open February blocks March and
    // the states stay 0111111111111. The last period has no next and the first no previous, so
    // neither is blocked. Opening an open period succeeds and changes nothing.
    const Caso casos[] = {
        {"cerrar marzo", {1}, 3, false, false, {"Error(1007)"}, "0111111111111"},
        {"cerrar febrero", {1}, 2, false, true, {}, "0011111111111"},
        {"abrir enero", {1}, 1, true, true, {}, "1111111111111"},
        {"abrir enero tras febrero", {1, 2}, 1, true, false, {"Error(1006)"}, "0011111111111"},
        {"el ultimo siempre abre", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 13, true, true, {}, "0000000000001"},
        {"el primero siempre cierra", {}, 1, false, true, {}, "0111111111111"},
        {"abierto se abre otra vez", {1}, 2, true, true, {}, "0111111111111"},
        {"el ajuste tras diciembre",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         13,
         false,
         false,
         {"Error(1007)"},
         "0000000000011"},
        {"diciembre antes del ajuste", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12, false, true, {}, "0000000000001"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Rewrites all thirteen states, so a case does not depend on what the one before it left
        // stored.
        for (int mes = 1; mes <= 13; ++mes)
            inst.Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET Abierto = ? WHERE IDPer = ?")
                                   .arg(pruebas::InstalacionPrueba::Tabla(utilvex::PER_DAT)),
                               {c.cerrados.contains(mes) ? 0 : 1, clave(mes)});
        OyenteLista o;
        clsCnsPeriodos l(&o);
        utilvex::RejillaRegistro r;
        o.lista = &l;
        o.rejilla = &r;
        ASSERT_TRUE(l.Inicializa(&emp, &actual));
        auto* rs = l.RsPeriodos();
        // The loop has no test for the end of the list; it relies on the installation having a row
        // for the cursor's month.
        for (rs->MoveFirst(); rs->Campos(QStringLiteral("IDPer")).Valor().toInt() != clave(c.cursor); rs->MoveNext()) {}
        o.vistos.clear();
        EXPECT_EQ(c.abrir ? l.AbrirPeriodo() : l.CerrarPeriodo(), c.resultado);
        EXPECT_EQ(o.vistos, c.eventos);
        // The cursor must still be on the same period after the call, whether it succeeded or was
        // refused. The states are then read from the table through the installation's connection,
        // not from the list's recordset.
        EXPECT_EQ(rs->Campos(QStringLiteral("IDPer")).Valor().toInt(), clave(c.cursor));
        EXPECT_EQ(EstadosPeriodos(inst.Cnn(), pruebas::InstalacionPrueba::Tabla(utilvex::PER_DAT)), c.estados);
    }
}

// The neighbours cannot be found by adding one to the key: 202612 is followed by 202613, but
// 202613 is followed by 202701. The test closes from January's side and opens from December's to
// cover both links of the adjustment period.
TEST_F(PruebasCnsPeriodos, ElAjusteEsVecinoDeDiciembreYDeEnero) {
    empresa.setPerAjuste(true);
    CreaEmpresa(Mes(2026, 12), 2);  // December, its adjustment period, January 2027
    FijaAbierto(202612, false);
    Abre(202701);
    EXPECT_FALSE(lista.CerrarPeriodo());  // the adjustment period before it is open
    EXPECT_EQ(oyente.vistos, QStringList{"Error(1007)"});
    Pon(202613);
    EXPECT_TRUE(lista.CerrarPeriodo());
    EXPECT_EQ(Cursor(), 202613);
    // December was closed by the setup and the adjustment period by the call above; January 2027
    // stays open because its own closing was refused.
    EXPECT_EQ(Estados(), QStringLiteral("001"));
    lista.Refresca();
    Pon(202612);
    oyente.vistos.clear();
    EXPECT_FALSE(lista.AbrirPeriodo());  // the adjustment period after it is closed
    EXPECT_EQ(oyente.vistos, QStringList{"Error(1006)"});
    EXPECT_EQ(Cursor(), 202612);
}

TEST_F(PruebasCnsPeriodos, SinPeriodosNoHayPeriodoActualNiQueMover) {
    CreaBD();
    Abre();
    // All three start as true and must still be true afterwards: without a period ObtPerAct leaves
    // the output arguments untouched. It raises no event either, as the two errors below come from
    // opening and closing.
    bool edo = true, sig = true, mod = true;
    EXPECT_FALSE(lista.ObtPerAct(&edo, &sig, &mod).has_value());
    EXPECT_TRUE(edo && sig && mod);
    EXPECT_FALSE(lista.AbrirPeriodo());
    EXPECT_FALSE(lista.CerrarPeriodo());
    EXPECT_EQ(oyente.vistos, (QStringList{"Error(1005)", "Error(1005)"}));
    EXPECT_EQ(oyente.descripciones.last(), err::kTextoSinPeriodos);
}

TEST_F(PruebasCnsPeriodos, ElPeriodoActualYSusBanderas) {
    CreaEmpresa(Mes(2026, 1), 1);
    // The flags are stored before the list is opened, so that its first reading already holds
    // them.
    pruebas_periflux::Abre()->Ejecuta(QStringLiteral("UPDATE %1 SET TabCtaMod = 1 WHERE IDPer = 202601").arg(Per()));
    FijaAbierto(202601, false);
    Abre(202601);
    // Each variable starts at the opposite of its expected value, so an output that was not
    // written would fail the test. January is closed, has February created after it, and has
    // TabCtaMod set.
    bool edo = true, sig = false, mod = false;
    const auto enero = lista.ObtPerAct(&edo, &sig, &mod);
    ASSERT_TRUE(enero.has_value());
    EXPECT_EQ(enero->ClvIniPer(), 202601);
    EXPECT_EQ(enero->FechaFinal(), QDate(2026, 1, 31));
    EXPECT_FALSE(edo);
    EXPECT_TRUE(sig);
    EXPECT_TRUE(mod);
    EXPECT_EQ(Cursor(), 202601);
    // No current row: the layer's error reaches the caller.
    lista.RsPeriodos()->MoveLast();
    // One step past the last row leaves no current record. This is not the empty list of
    // Error(1005): the error is thrown to the caller and the listener hears nothing.
    lista.RsPeriodos()->MoveNext();
    EXPECT_EQ(pruebas::NumeroError([&] { lista.ObtPerAct(); }), utilvex::errores::kSinRegistroActual);
    EXPECT_EQ(pruebas::NumeroError([&] { lista.AbrirPeriodo(); }), utilvex::errores::kSinRegistroActual);
    EXPECT_TRUE(oyente.vistos.isEmpty());
    lista.Refresca();
    EXPECT_EQ(Cursor(), 202601);
    // A list never opened.
    clsCnsPeriodos cerrada;
    // This list has no listener and was not initialised. The test asks for some error number,
    // without fixing which one.
    EXPECT_NE(pruebas::NumeroError([&] { cerrada.ObtPerAct(); }), 0);
}

TEST_F(PruebasCnsPeriodos, UnAjusteGuardadoSinElInterruptorEsDiciembre) {
    empresa.setPerAjuste(true);
    CreaEmpresa(Mes(2026, 12), 1);
    // The switch is on while the periods are created, so row 202613 exists, and off when the list
    // reads it. ObtPerAct then builds December from that row, with key 202612 and December's
    // dates.
    empresa.setPerAjuste(false);
    Abre(202613);
    const auto p = lista.ObtPerAct();
    ASSERT_TRUE(p.has_value());
    EXPECT_FALSE(p->EsPerAjt());
    EXPECT_EQ(p->ClvIniPer(), 202612);
    EXPECT_EQ(p->FechaInicial(), QDate(2026, 12, 1));
    EXPECT_EQ(p->FechaFinal(), QDate(2026, 12, 31));
    // Its dates cannot land on December's row: the period is not the one listed.
    ClsPeriodo diciembre = *p;
    diciembre.setFechaInicial(QDate(2026, 12, 2));
    const QStringList antes = Volcado();
    // The period carries key 202612 while the cursor is on 202613, so the change is refused with
    // Error(1009). The dump shows that neither row was touched.
    EXPECT_FALSE(lista.ActualFecIniyFecFin(diciembre));
    EXPECT_EQ(oyente.vistos, QStringList{"Error(1009)"});
    EXPECT_EQ(Volcado(), antes);
    // The adjustment row opens by its stored key: December (the key ObtPerAct
    // builds) stays closed, as the sequencing rule wants.
    FijaAbierto(202612, false);
    FijaAbierto(202613, false);
    lista.Refresca();
    Pon(202613);
    // The adjustment period is the last one stored, so no later period blocks its opening. The
    // states end as 01: December closed, adjustment open.
    EXPECT_TRUE(lista.AbrirPeriodo());
    EXPECT_EQ(Cursor(), 202613);
    EXPECT_EQ(Estados(), QStringLiteral("01"));
}

TEST_F(PruebasCnsPeriodos, LasFechasDelPeriodoListado) {
    CreaEmpresa(Mes(2026, 1), 1);
    Abre(202602);
    ClsPeriodo febrero = *lista.ObtPerAct();
    // An end in the next month: the table's constraint refuses it.
    febrero.setFechaFinal(QDate(2026, 3, 3));
    const QStringList antes = Volcado();
    EXPECT_FALSE(lista.ActualFecIniyFecFin(febrero));
    ASSERT_EQ(oyente.vistos.size(), 1);
    // The refusal comes from the database, so its number is not fixed here. It only has to differ
    // from 1009, which would mean that the period was taken for another one.
    EXPECT_NE(oyente.vistos.first(), QStringLiteral("Error(1009)"));
    EXPECT_FALSE(oyente.descripciones.first().isEmpty());
    EXPECT_EQ(Volcado(), antes);
    // Within the month.
    febrero.setFechaInicial(QDate(2026, 2, 2));
    febrero.setFechaFinal(QDate(2026, 2, 27));
    oyente.vistos.clear();
    EXPECT_TRUE(lista.ActualFecIniyFecFin(febrero));
    EXPECT_TRUE(oyente.vistos.isEmpty());
    EXPECT_EQ(Fila(*pruebas_periflux::Abre(),
                   QStringLiteral("SELECT FecIni, FecFin FROM %1 WHERE IDPer = 202602").arg(Per())),
              (QVariantList{QDateTime(QDate(2026, 2, 2), QTime(0, 0)), QDateTime(QDate(2026, 2, 27), QTime(0, 0))}));
    // Another period than the one under the cursor.
    ClsPeriodo enero = Mes(2026, 1);
    // January is a stored period, but the cursor is on February. The period passed in has to match
    // the current row, not merely exist.
    EXPECT_FALSE(lista.ActualFecIniyFecFin(enero));
    EXPECT_EQ(oyente.vistos, QStringList{"Error(1009)"});
    EXPECT_EQ(oyente.descripciones.last(), err::kTextoNoEsElListado);
}

TEST_F(PruebasCnsPeriodos, OtraEstacionCerroElVecinoDesdeQueSeLeyoLaLista) {
    CreaEmpresa(Mes(2026, 1), 2);
    FijaAbierto(202601, false);
    Abre(202601);
    FijaAbierto(202602, false);  // another connection, after the list was read
    const QStringList antes = Volcado();
    // The list was read while February was open, so its own rows would allow this. The stored
    // neighbour is closed, and that is what decides.
    EXPECT_FALSE(lista.AbrirPeriodo());
    EXPECT_EQ(oyente.vistos, QStringList{"Error(1006)"});
    EXPECT_EQ(oyente.descripciones.last(), err::kTextoSiguienteCerrado);
    EXPECT_EQ(Volcado(), antes);
    EXPECT_EQ(Cursor(), 202601);
    // And the mirror: February cannot close once January is open again elsewhere.
    FijaAbierto(202602, true);
    lista.Refresca();
    Pon(202602);
    // Changed after Refresca and Pon: the list still shows January closed while the table has it
    // open, so closing February must fail on the stored state.
    FijaAbierto(202601, true);
    oyente.vistos.clear();
    EXPECT_FALSE(lista.CerrarPeriodo());
    EXPECT_EQ(oyente.vistos, QStringList{"Error(1007)"});
}

TEST_F(PruebasCnsPeriodos, LaRejillaMuestraLaListaYLaVuelveALeer) {
    CreaEmpresa(Mes(2026, 1), 1);
    Abre();
    // The grid and the list share one recordset, compared here by address. After a third period is
    // created elsewhere, Refresca brings the count from 2 to 3 on what lista.RsPeriodos() returns.
    EXPECT_EQ(rejilla.FuenteDatos(), lista.RsPeriodos());
    EXPECT_EQ(lista.RsPeriodos()->RecordCount(), 2);
    CreaSiguiente();
    lista.Refresca();
    EXPECT_EQ(lista.RsPeriodos()->RecordCount(), 3);
    EXPECT_EQ(Cursor(), 202601);
}

}  // namespace
}  // namespace pruebas_periflux
