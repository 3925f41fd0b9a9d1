// The journal-entry query over the test installation: Inicializa's events, the
// number proposal, the current entry as a record, the change of period, the
// search, the filters and the one-row look-ups.
#include <gtest/gtest.h>

#include "ApoyoPolizas.h"
#include "asentix/NumerosError.h"
#include "cribalo/PestaniasRegistro.h"
#include "cribalo/clsFiltroConfig.h"
#include "utilvex/bd/Recordset.h"

#include <QFile>

using namespace pruebas_polizas;
using asentix::clsCnsCabPol;
namespace err = asentix::errores;

namespace {

// Gives the shared fixture ConPolizas a name of its own, which TEST_F uses as the suite name.
class CnsCabPol : public ConPolizas {};

// Builds an April entry without posting it; the caller passes it to Contabiliza. The concept is
// derived from the number, so entry 3 reads "Concepto 3".
pruebas::PolizaPrueba Guardada(const QString& tipo, int numero, int dia, std::vector<pruebas::PartidaPrueba> lineas) {
    return {tipo, numero, QDate(pruebas::kAnio, 4, dia), QStringLiteral("Concepto %1").arg(numero), lineas};
}

// The smallest balanced entry: the same amount as a debit on one account and a credit on the
// other, both without department.
std::vector<pruebas::PartidaPrueba> DosLineas(double importe) {
    return {{QStringLiteral("1000-001-01"), 0, importe, 0}, {QStringLiteral("2000-001-01"), 0, 0, importe}};
}

}  // namespace

// Walks through the refusals in the order in which Inicializa checks things: company, period, and
// last the grid, which can only be judged after InitCtls has run.
TEST_F(CnsCabPol, InicializaSinEmpresaSinPeriodoYSinRejilla) {
    Oyente o;
    clsCnsCabPol sinNada(&o);
    // Company and period are checked before IniConsulta is raised, so the screen gets only the
    // closing event and the reason.
    EXPECT_FALSE(sinNada.Inicializa());
    EXPECT_EQ(o.vistos, (QStringList{"FinConsulta(False)", "Error(1002)"}));
    EXPECT_EQ(o.descripciones, QStringList{"El objeto empresa actual utilizado por la consulta es invalido"});

    o.vistos.clear();
    o.descripciones.clear();
    // The same object is used again: a refused Inicializa does not prevent another attempt, which
    // now gets past the company and stops at the period.
    EXPECT_FALSE(sinNada.Inicializa(&emp));
    EXPECT_EQ(o.vistos, (QStringList{"FinConsulta(False)", "Error(1003)"}));
    EXPECT_EQ(o.descripciones, QStringList{"El objeto periodo actual utilizado por la consulta es invalido"});

    // The screen hands no grid over: the filter fields are declared and the saved
    // filters loaded before the refusal.
    Oyente sinRejilla;
    // Makes the listener withhold its grid, so the refusal comes late, after the connection and
    // the field declarations.
    sinRejilla.conRejilla = false;
    clsCnsCabPol cnsSin(&sinRejilla);
    per = InstalacionPrueba::Periodo(4);
    EXPECT_FALSE(cnsSin.Inicializa(&emp, &per));
    EXPECT_EQ(sinRejilla.vistos,
              (QStringList{"IniConsulta", "InitCtls", "IniCamposFiltrado", "FinConsulta(False)", "Error(1004)"}));
    EXPECT_EQ(sinRejilla.descripciones, QStringList{"El usuario no enlazo su grid al recordset de la consulta"});
    // The declared field remains after the refusal; a failed start does not empty the collection.
    EXPECT_EQ(cnsSin.CamposDeFiltrado().Count(), 1);

    // Used before Inicializa: an error for the caller, never a crash.
    clsCnsCabPol nueva;
    // NumeroError gives the number of the error raised by the call, so a value other than 0 means
    // the call was refused with a proper error. ContabyGrabaPolM1 differs: it answers False
    // instead of raising.
    EXPECT_NE(pruebas::NumeroError([&] { nueva.AbreTablaCuentas(QStringLiteral("1")); }), 0);
    EXPECT_NE(pruebas::NumeroError([&] { nueva.SigNumPol(QStringLiteral("Dr")); }), 0);
    EXPECT_NE(pruebas::NumeroError([&] { nueva.ObtPolAct(); }), 0);
    asentix::clsPoliza pol;
    EXPECT_FALSE(nueva.ContabyGrabaPolM1(pol));
}

TEST_F(CnsCabPol, InicializaAbreLasCuatroTablas) {
    inst->Contabiliza(Guardada(QStringLiteral("Dr"), 1, 5, DosLineas(10)));
    per = InstalacionPrueba::Periodo(4);
    Oyente o;
    clsCnsCabPol cns(&o);
    // Has to be set before Inicializa, because the listener is called back from within that call.
    o.cns = &cns;
    ASSERT_TRUE(cns.Inicializa(&emp, &per));
    EXPECT_EQ(o.vistos, (QStringList{"IniConsulta", "InitCtls", "IniCamposFiltrado", "FinConsulta(True)"}));
    EXPECT_EQ(cns.Periodo(), &per);
    // One posted entry gives one header and two lines, so headers and lines are counted apart.
    EXPECT_EQ(cns.RsCabPol()->RecordCount(), 1);
    EXPECT_EQ(cns.RsDetPol()->RecordCount(), 2);
    // Indexes start at 0, so DescDepto at 18 is the last of the 19 columns.
    EXPECT_EQ(cns.RsDetPol()->NumCampos(), 19);
    EXPECT_EQ(cns.RsDetPol()->Campos(18).Nombre(), QStringLiteral("DescDepto"));
    EXPECT_EQ(cns.RsTipPol()->Campos(14).Nombre(), QStringLiteral("UltNumPolAjt"));
    // The open periods of the year: April to December, by key.
    EXPECT_EQ(cns.RsPeriodos()->RecordCount(), 9);
    EXPECT_EQ(cns.RsPeriodos()->Campos(QStringLiteral("IDPer")).Valor().toInt(), 200404);
    EXPECT_EQ(cns.RsTipPol()->Campos(QStringLiteral("TipoPol")).Valor().toString(), QStringLiteral("Dr"));
    cns.Despliega();
    EXPECT_EQ(o.rejilla.FuenteDatos(), cns.RsCabPol());

    // A company whose database is missing: the connection's errors, then FinConsulta(False).
    umbrava::ClsEmpresa otra = emp;
    otra.setNomBaseDatos(QStringLiteral("NoExiste"));
    Oyente o2;
    clsCnsCabPol sinBD(&o2);
    EXPECT_FALSE(sinBD.Inicializa(&otra, &per));
    // The connection may report more than one error, so the test fixes only the first and last
    // events and asks for at least one between them. Without a connection InitCtls is not reached.
    ASSERT_GE(o2.vistos.size(), 3);
    EXPECT_EQ(o2.vistos.front(), QStringLiteral("IniConsulta"));
    EXPECT_EQ(o2.vistos.back(), QStringLiteral("FinConsulta(False)"));
    EXPECT_FALSE(o2.vistos.contains(QStringLiteral("InitCtls")));
}

// The next number depends on two company options and the month's counters. Without sequential
// numbering it is 0; with a single folio it is the highest counter of the month plus 1; otherwise
// it is the type's own counter plus 1, or -1 for an unknown type.
TEST_F(CnsCabPol, SigNumPolPorCasos) {
    const QString tpz = T(utilvex::TPZ_DAT, 1);
    // Sets one counter column for the three types. Table and column names go in as text because
    // SQL parameters can only stand for values.
    auto contadores = [&](const QString& columna, int dr, int eg, int in) {
        for (auto [tipo, n] : {std::pair{"Dr", dr}, {"Eg", eg}, {"In", in}})
            Ejecuta(QStringLiteral("UPDATE %1 SET %2 = ? WHERE TipoPol = ?").arg(tpz, columna), {n, QString(tipo)});
    };
    // Each month reads its own column. For March a single folio gives max(5, 9, 2) + 1 = 10, and
    // separate numbering gives 5 + 1 = 6 for "Dr". April "Eg" gives 90 + 1 = 91, and period 13
    // takes the adjustment column: 7 + 1 = 8.
    contadores(QStringLiteral("UltNumPolMar"), 5, 9, 2);
    contadores(QStringLiteral("UltNumPolAbr"), 50, 90, 20);
    contadores(QStringLiteral("UltNumPolAjt"), 7, 3, 1);
    struct Caso {
        int mes;
        bool secuencial, folioUnico;
        const char* tipo;
        int esperado;
    };
    // "Xx" is accepted under a single folio, where the type plays no part, but gives -1 under
    // separate numbering. "dr " finds "Dr": case and trailing blanks do not count.
    for (const Caso& c :
         {Caso{3, false, false, "Dr", 0}, Caso{3, false, true, "Eg", 0}, Caso{3, true, true, "Dr", 10},
          Caso{3, true, true, "In", 10}, Caso{3, true, true, "Xx", 10}, Caso{3, true, false, "Dr", 6},
          Caso{3, true, false, "dr ", 6}, Caso{3, true, false, "Xx", -1}, Caso{4, true, false, "Eg", 91},
          Caso{13, true, false, "Dr", 8}, Caso{13, true, true, "In", 8}}) {
        SCOPED_TRACE(QStringLiteral("mes %1 %2").arg(c.mes).arg(QLatin1String(c.tipo)).toStdString());
        // The options are set before Abre, so each case opens the query with the company already
        // in its final state.
        emp.setSecuencial(c.secuencial);
        emp.setFolioUnico(c.folioUnico);
        ASSERT_TRUE(Abre(c.mes));
        EXPECT_EQ(cns->SigNumPol(QString::fromLatin1(c.tipo)), c.esperado);
        if (c.secuencial && c.folioUnico) {
            // Looking for the highest counter goes through the whole table, and the cursor is
            // expected back on the first row.
            EXPECT_EQ(cns->RsTipPol()->AbsolutePosition(), 1);
        }
        if (c.esperado == -1) {
            // A failed search for the type leaves the cursor at the end, so a caller must not read
            // the current row after -1.
            EXPECT_TRUE(cns->RsTipPol()->EOF_());
        }
    }
    // An empty types table.
    Ejecuta(QStringLiteral("DELETE FROM ") + tpz);
    // Without sequential numbering the answer would be 0, as in the first cases above; -1 shows
    // that an empty types table is tested before that option.
    emp.setSecuencial(false);
    ASSERT_TRUE(Abre(4));
    EXPECT_EQ(cns->SigNumPol(QStringLiteral("Dr")), -1);
}

// The current entry is assembled from its header row and the lines that belong to it, with
// descriptions joined in. The result is a separate record: changing it touches neither the
// recordsets nor another record.
TEST_F(CnsCabPol, ObtPolActDeUnaPolizaGuardada) {
    // The type is D followed by an apostrophe, doubled here as SQL requires. A criterion built
    // from the type has to double it too, or the entry's lines could not be found.
    Ejecuta(QStringLiteral("INSERT INTO %1 (TipoPol, Descripcion) VALUES ('D''', 'Apóstrofo')")
                .arg(T(utilvex::TPZ_DAT, 1)));
    inst->Contabiliza({QStringLiteral("Dr"), 1, QDate(pruebas::kAnio, 4, 3), QStringLiteral("Otra"), DosLineas(5)});
    inst->Contabiliza({QStringLiteral("D'"),
                       7,
                       QDate(pruebas::kAnio, 4, 9),
                       QStringLiteral("Venta de abril"),
                       {{QStringLiteral("1000-001-03"), 2, 116, 0, 1.0, QStringLiteral("Cobro"), QStringLiteral("F-1")},
                        {QStringLiteral("4000-001-01"), 1, 0, 100},
                        {QStringLiteral("2000-001-01"), 0, 0, 16, 1.0, QStringLiteral("IVA")}}});
    // Shares the date of the entry under test, so lines picked by date alone would mix the two.
    inst->Contabiliza(
        {QStringLiteral("Eg"), 1, QDate(pruebas::kAnio, 4, 9), QStringLiteral("Misma fecha"), DosLineas(3)});
    ASSERT_TRUE(Abre(4));
    EXPECT_EQ(cns->RsCabPol()->RecordCount(), 3);
    // The headers come by type: "D'" before "Dr".
    cns->RsCabPol()->MoveFirst();
    // The apostrophe sorts before the letter r, which puts the three-line entry first.
    auto pol = cns->ObtPolAct();
    ASSERT_TRUE(pol);
    EXPECT_EQ(cns->RsCabPol()->AbsolutePosition(), 1);  // the cursor stays
    const asentix::clsCabPol& c = pol->Cabeza();
    EXPECT_EQ(c.Tipo(), QStringLiteral("D'"));
    EXPECT_EQ(c.Numero(), 7);
    EXPECT_EQ(c.Fecha(), QDateTime(QDate(pruebas::kAnio, 4, 9), QTime(0, 0)));
    // Texts come back padded with blanks to the width of their column, 60 for the header's concept
    // and 40, 20 or 8 for the line's; comparing them unpadded would fail.
    EXPECT_EQ(c.Concepto(), QStringLiteral("Venta de abril").leftJustified(60));
    EXPECT_FALSE(c.Auditada());
    EXPECT_EQ(c.NomUsuCap(), QStringLiteral("Administrador"));
    ASSERT_EQ(pol->Partidas().Count(), 3);
    const asentix::clsPartida& l1 = pol->Partidas().Item(1);
    // The line gives the account as it was written when posted, with dashes, not as the stored key
    // that ClaveCuenta builds.
    EXPECT_EQ(l1.NumCtaAfec(), QStringLiteral("1000-001-03"));
    EXPECT_EQ(l1.DescCuenta(), QStringLiteral("Clientes").leftJustified(40));
    EXPECT_EQ(l1.TipoCuenta(), QStringLiteral("A"));
    EXPECT_EQ(l1.Naturaleza(), QStringLiteral("D"));
    EXPECT_EQ(l1.DescMoneda(), QStringLiteral("Pesos Mexicanos").leftJustified(20));
    EXPECT_EQ(l1.DescDepto(), QStringLiteral("Administración").leftJustified(40));
    EXPECT_EQ(l1.Departamento(), 2);
    EXPECT_EQ(l1.Referencia(), QStringLiteral("F-1").leftJustified(8));
    EXPECT_EQ(l1.Concepto(), QStringLiteral("Cobro").leftJustified(40));
    EXPECT_EQ(l1.TipoCambio(), 1.0);
    EXPECT_EQ(l1.CargoMov(), 116.0);
    // At a rate of 1.0 the equivalent equals the amount itself, 116.
    EXPECT_EQ(l1.CargoMovEquiMN(), 116.0);
    EXPECT_EQ(pol->Partidas().Item(2).NumCtaAfec(), QStringLiteral("4000-001-01"));
    EXPECT_EQ(pol->Partidas().Item(2).AbonoMov(), 100.0);
    const asentix::clsPartida& l3 = pol->Partidas().Item(3);
    EXPECT_EQ(l3.Departamento(), 0);
    // Department 0 is a real row with its own description, so a line without department still gets
    // a text.
    EXPECT_EQ(l3.DescDepto(), QStringLiteral("Ningún departamento").leftJustified(40));
    // The debit of 116 matches the credits 100 + 16.
    EXPECT_TRUE(pol->Cuadra());

    // Two calls give independent records; the lines are left unfiltered.
    auto otra = cns->ObtPolAct();
    otra->Partidas().Item(1).setCargoMov(1);
    EXPECT_EQ(pol->Partidas().Item(1).CargoMov(), 116.0);
    // The lines must end up unfiltered: all 2 + 3 + 2 = 7 are visible again, not just the three of
    // the current entry.
    EXPECT_TRUE(cns->RsDetPol()->Filter().isEmpty());
    EXPECT_EQ(cns->RsDetPol()->RecordCount(), 7);

    // An empty period answers no entry.
    ASSERT_TRUE(Abre(5));
    // With no current header there is nothing to build, so callers have to test for null.
    EXPECT_EQ(cns->ObtPolAct(), nullptr);
}

// A change of period either succeeds as a whole or leaves the previous period as it was. Three
// outcomes are checked: a period without a row, a good one, and one that has its row but cannot be
// opened.
TEST_F(CnsCabPol, CambPerActCon) {
    inst->Contabiliza(Guardada(QStringLiteral("Dr"), 1, 5, DosLineas(10)));
    inst->Contabiliza({QStringLiteral("Dr"), 2, QDate(pruebas::kAnio, 5, 6), {}, DosLineas(20)});
    inst->Contabiliza({QStringLiteral("Eg"), 3, QDate(pruebas::kAnio, 5, 7), {}, DosLineas(30)});
    ASSERT_TRUE(Abre(4));
    utilvex::bd::Recordset* const periodos = cns->RsPeriodos();
    // The count is taken before the change so that a new link of the grid can be told from the one
    // made on opening.
    const int enlaces = oyente->rejilla.VecesEnlazada();

    // A period without a row: False, nothing changes.
    umbrava::ClsPeriodo otroAnio = InstalacionPrueba::Periodo(4);
    // Twelve periods further on falls in a year for which the company has no periods.
    otroAnio.Aplazar(12);
    EXPECT_FALSE(cns->CambPerActCon(otroAnio));
    EXPECT_EQ(cns->Periodo(), &per);
    EXPECT_EQ(cns->RsCabPol()->RecordCount(), 1);
    // An unknown period is told by the return value alone; no event is raised.
    EXPECT_TRUE(oyente->vistos.isEmpty());

    umbrava::ClsPeriodo mayo;
    mayo.CreaConClvPer(200405, 200405);  // its stored dates come from the periods table
    ASSERT_TRUE(cns->CambPerActCon(mayo));
    EXPECT_EQ(cns->Periodo()->ClvIniPer(), 200405);
    // The argument is also an output: the query fills in its dates from the periods table.
    EXPECT_EQ(mayo.FechaFinal(), QDate(pruebas::kAnio, 5, 31));
    EXPECT_EQ(cns->RsCabPol()->RecordCount(), 2);
    EXPECT_EQ(cns->RsDetPol()->RecordCount(), 4);
    EXPECT_EQ(oyente->rejilla.FuenteDatos(), cns->RsCabPol());
    EXPECT_GT(oyente->rejilla.VecesEnlazada(), enlaces);
    // The same recordset object, not just the same rows: pointers to it taken before the change
    // remain valid.
    EXPECT_EQ(cns->RsPeriodos(), periodos);  // the open periods stay those of Inicializa
    EXPECT_TRUE(oyente->vistos.isEmpty());

    // A period whose tables cannot be opened: its Error, and May comes back whole.
    Ejecuta(QStringLiteral("DROP TABLE ") + T(utilvex::DPZ_DAT, 6));
    // June still has its row in the periods table and only its lines table is gone, so this
    // failure comes later than the unknown period's and forces the query to go back.
    umbrava::ClsPeriodo junio = InstalacionPrueba::Periodo(6);
    EXPECT_FALSE(cns->CambPerActCon(junio));
    // Unlike Inicializa, the failed change raises the error by itself, with no IniConsulta or
    // FinConsulta around it.
    EXPECT_EQ(oyente->vistos, QStringList{"Error(1)"});
    EXPECT_EQ(cns->Periodo()->ClvIniPer(), 200405);
    EXPECT_EQ(cns->RsCabPol()->RecordCount(), 2);
    EXPECT_EQ(cns->RsDetPol()->RecordCount(), 4);
    // The grid has to be linked again to the May headers, otherwise the screen would show a set
    // that is no longer the query's.
    EXPECT_EQ(oyente->rejilla.FuenteDatos(), cns->RsCabPol());
}

// The search reads the data again and then returns to the match by its key, since row positions
// may have shifted meanwhile.
TEST_F(CnsCabPol, BuscarVuelvePorLaClave) {
    for (int n = 1; n <= 4; ++n) inst->Contabiliza(Guardada(QStringLiteral("Dr"), n, n, DosLineas(n)));
    ASSERT_TRUE(Abre(4));
    // Another workstation deletes an earlier entry before the search requeries.
    Ejecuta(QStringLiteral("DELETE FROM %1 WHERE NumPol = 1").arg(T(utilvex::DPZ_DAT, 4)));
    Ejecuta(QStringLiteral("DELETE FROM %1 WHERE NumPol = 1").arg(T(utilvex::CPZ_DAT, 4)));
    // Entry 3 was in row 3 and is now in row 2. Returning by position would land on entry 4.
    oyente->criterioBusqueda = QStringLiteral("NumPol = 3");
    EXPECT_TRUE(cns->Buscar());
    EXPECT_EQ(cns->RsCabPol()->Campos(QStringLiteral("NumPol")).Valor().toInt(), 3);
    // No search criterion may stay behind as a filter; the three remaining entries are all
    // visible.
    EXPECT_TRUE(cns->RsCabPol()->Filter().isEmpty());
    EXPECT_EQ(cns->RsCabPol()->RecordCount(), 3);
    EXPECT_EQ(oyente->vistos.first(), QStringLiteral("ArmaCriEvalBusc"));

    oyente->criterioBusqueda = QStringLiteral("NumPol = 99");
    EXPECT_FALSE(cns->Buscar());
    EXPECT_EQ(cns->RsCabPol()->RecordCount(), 3);
    // Without a match the cursor rests on the first row, not at the end.
    EXPECT_EQ(cns->RsCabPol()->AbsolutePosition(), 1);

    // A criterion that does not parse reaches the caller.
    oyente->criterioBusqueda = QStringLiteral("NumPol = = 3");
    // This Buscar lets the error through to its caller, whereas the one of clsCnsCtas reports it
    // as an event and answers False.
    EXPECT_NE(pruebas::NumeroError([&] { cns->Buscar(); }), 0);
}

// Covers the full cycle of the filter: the listener supplies the criterion, Restaurar drops it
// from the list, and Editar exchanges values with a saved filter.
TEST_F(CnsCabPol, FiltrarRestaurarYEditar) {
    inst->Contabiliza(Guardada(QStringLiteral("Dr"), 1, 5, DosLineas(10)));
    inst->Contabiliza(Guardada(QStringLiteral("Eg"), 1, 6, DosLineas(10)));
    ASSERT_TRUE(Abre(4));
    const int enlaces = oyente->rejilla.VecesEnlazada();
    oyente->criterioFiltro = QStringLiteral("TipoPol = 'Eg'");
    EXPECT_FALSE(cns->Filtrar().isValid());
    EXPECT_EQ(cns->CriEvalFilt(), QStringLiteral("TipoPol = 'Eg'"));
    EXPECT_EQ(cns->RsCabPol()->RecordCount(), 1);
    EXPECT_GT(oyente->rejilla.VecesEnlazada(), enlaces);

    // Posted while the filter is on. It shows up after Restaurar only because that call queries
    // the tables again besides removing the filter.
    inst->Contabiliza(Guardada(QStringLiteral("In"), 1, 7, DosLineas(10)));
    EXPECT_FALSE(cns->Restaurar().isValid());
    EXPECT_EQ(cns->RsCabPol()->RecordCount(), 3);  // unfiltered and queried again
    EXPECT_EQ(cns->RsDetPol()->RecordCount(), 6);
    // The text of the last criterion is kept although it no longer applies, so it cannot be used
    // to tell whether the list is filtered.
    EXPECT_EQ(cns->CriEvalFilt(), QStringLiteral("TipoPol = 'Eg'"));

    // The administrator's Editar: values into the fields, the screen edits, values back.
    cribalo::clsFiltroConfig guardado;
    guardado.Campos().Add(QStringLiteral("TipoPol"), cribalo::tCadena, cribalo::opIgual, QStringLiteral("Dr"));
    guardado.Campos().Item(1).setValor(QStringLiteral("Eg"));
    // Runs in the middle of Editar: the saved value must already be in the query's field, and what
    // is set here must travel back to guardado.
    oyente->alEditar = [&] {
        EXPECT_EQ(cns->CamposDeFiltrado().Item(1).Valor().toString(), QStringLiteral("Eg"));
        cns->CamposDeFiltrado().Item(1).setValor(QStringLiteral("In"));
    };
    cns->Editar(guardado);
    EXPECT_EQ(guardado.Campos().Item(1).Valor().toString(), QStringLiteral("In"));
}

TEST_F(CnsCabPol, ConsultasDeUnaFila) {
    ASSERT_TRUE(Abre(4));
    const QString clientes = pruebas::ClaveCuenta(QStringLiteral("1000-001-03"));
    EXPECT_TRUE(cns->AbreTablaCuentas(clientes));
    // A look-up must be closed before it is opened again. The second call answers False and the
    // first account's row stays available.
    EXPECT_FALSE(cns->AbreTablaCuentas(pruebas::ClaveCuenta(QStringLiteral("2000-001-01"))));  // still open
    EXPECT_EQ(cns->RsCuentas()->Campos(QStringLiteral("NumCta")).Valor().toString(), clientes);
    cns->CierraTablaCuentas();
    // Closing a look-up that is closed already has no effect.
    cns->CierraTablaCuentas();
    EXPECT_FALSE(cns->AbreTablaCuentas(pruebas::ClaveCuenta(QStringLiteral("9000"))));
    cns->CierraTablaCuentas();

    struct Caso {
        std::int16_t depto;
        int filas;
    };
    // Both 0 and -1 ask for all the departments of the account, which are two; 2 matches one row
    // and 3 none.
    for (const Caso& c : {Caso{0, 2}, Caso{-1, 2}, Caso{2, 1}, Caso{3, 0}}) {
        SCOPED_TRACE(c.depto);
        EXPECT_EQ(cns->AbreTablaCtasDeptales(clientes, c.depto), c.filas > 0);
        EXPECT_EQ(cns->RsCtasDeptales()->RecordCount(), c.filas);
        // Closed also after the case with no rows: False there means an empty set, whose count was
        // just read, and not a closed one.
        cns->CierraTablaCtasDeptales();
    }
    EXPECT_TRUE(cns->AbreTablaDeptos(0));
    EXPECT_EQ(cns->RsDepartamentos()->Campos(QStringLiteral("Descripcion")).Valor().toString().trimmed(),
              QStringLiteral("Ningún departamento"));
    cns->CierraTablaDeptos();
    EXPECT_FALSE(cns->AbreTablaDeptos(9));
    EXPECT_TRUE(cns->AbreTablaMonedas(2));
    EXPECT_EQ(cns->RsMonedas()->NumCampos(), 4);
    EXPECT_EQ(cns->RsMonedas()->Campos(QStringLiteral("TipoCambio")).Valor().toDouble(), 11.5);
    // Look-ups that find nothing or are refused tell it by their return value, without raising
    // events.
    EXPECT_TRUE(oyente->vistos.isEmpty());
}

TEST_F(CnsCabPol, LosFiltrosGuardadosSonPestaniasQueFiltranLaLista) {
    inst->Contabiliza(Guardada(QStringLiteral("Dr"), 1, 5, DosLineas(10)));
    inst->Contabiliza(Guardada(QStringLiteral("Eg"), 1, 6, DosLineas(10)));
    QFile archivo(pruebas::CarpetaConfig() + QStringLiteral("/FiltPers001.flt"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    // TotFilt gives the number of saved filters, and each has a section named after the query plus
    // F and a three-digit number. C001 is the value for the first filter field.
    archivo.write(
        "[clsCnsCabPol]\nTotFilt=1\n[clsCnsCabPolF001]\nLeyenda=Egresos\nDescripcion=Solo egresos\n"
        "Activo=A\nC001=Eg\n");
    // Closing writes the buffered text to disk before Inicializa reads the file.
    archivo.close();
    cribalo::PestaniasRegistro pestanias;
    // The first tab stands for the unfiltered list and exists before the saved filters are loaded,
    // so theirs is added after it, at index 1.
    pestanias.Agrega(QString(), QStringLiteral("Todas"));
    per = InstalacionPrueba::Periodo(4);
    Oyente o;
    // The tabs are handed over before Inicializa because the saved filters are loaded during that
    // call.
    o.pestanias = &pestanias;
    clsCnsCabPol cns(&o);
    o.cns = &cns;
    ASSERT_TRUE(cns.Inicializa(&emp, &per));
    cns.Despliega();
    EXPECT_EQ(cns.AdminFiltros().NomCnsAdm(), QStringLiteral("clsCnsCabPol"));
    EXPECT_EQ(cns.AdminFiltros().Padre(), &cns);
    ASSERT_EQ(pestanias.Numero(), 2);
    EXPECT_EQ(pestanias.Titulo(QStringLiteral("clsCnsCabPolF001")), QStringLiteral("Egresos"));

    // A click does what the user would do by hand: it puts "Eg" into the field and filters,
    // leaving one of the two entries.
    pestanias.ClicDelUsuario(1);  // the saved filter's values, then Filtrar
    EXPECT_EQ(cns.CamposDeFiltrado().Item(1).Valor().toString(), QStringLiteral("Eg"));
    EXPECT_EQ(cns.RsCabPol()->RecordCount(), 1);
    EXPECT_EQ(cns.RsCabPol()->Campos(QStringLiteral("TipoPol")).Valor().toString(), QStringLiteral("Eg"));
    pestanias.ClicDelUsuario(0);  // the first tab: Restaurar
    EXPECT_EQ(cns.RsCabPol()->RecordCount(), 2);
    // The filter manager points back to the query; the link is cut before the local objects go out
    // of scope.
    cns.AdminFiltros().setPadre(nullptr);
}
