// The company list: the current row as a record, and adding and changing rows
// of the register.
#include <gtest/gtest.h>

#include "ApoyoListas.h"
#include "umbrava/clsCnsEmpresas.h"

using namespace pruebas_listas;
using umbrava::clsCnsEmpresas;
using umbrava::ClsEmpresa;

namespace {

// Fixture with a register holding company 1 and a company list already shown in a recording grid.
// The tests act through the list, call Refresca to see what was saved, and read the events from
// the listener.
class CnsEmpresas : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaComponente();
        CreaRegistro();
        actual = Empresa(1, QString());
        // Set before Inicializa, because the list raises InitCtls during that call and the grid
        // has to be handed over there.
        oyente.alInitCtls = [this] { cns->setGridEmpresas(&rejilla); };
        cns = std::make_unique<clsCnsEmpresas>(&oyente);
        ASSERT_TRUE(cns->Inicializa(&actual));
        rejilla.setColumnas({{QStringLiteral("Clave"), QStringLiteral("NumEmp")},
                             {QStringLiteral("Nombre"), QStringLiteral("NomEmp")},
                             {QStringLiteral("Dirección"), QStringLiteral("Direccion")}});
        cns->Despliega();
        // Drops the start-up events, so a test can require that its own call raised none or
        // exactly one.
        oyente.vistos.clear();
    }
    void TearDown() override {
        // Released by hand: as a member it would otherwise outlive the reset of the shared state
        // below.
        cns.reset();
        ReiniciaComponente();
    }

    // A new company as the capture screen starts it, with a few values of its own.
    static ClsEmpresa Nueva(const QString& nombre) {
        ClsEmpresa e;
        // Number 1 already belongs to the register's company. Agregar does not keep it: the added
        // row gets the next number, 2.
        e.Crea(1, umbrava::VIRTUAL);
        e.setNombre(nombre);
        e.setNombreCorto(QStringLiteral("Nueva"));
        e.setTelefonos(QStringLiteral("55 1234"));
        e.setCodigoPostal(6600);
        e.setServidor(kServidor);
        e.setNomBaseDatos(QStringLiteral("Nueva"));
        e.setDirectorio(QStringLiteral("/datos/"));
        return e;
    }

    long long Cuenta() {
        // Counts over a connection of its own, so the result is what the database holds and not
        // what the list shows. The temporary connection lives until the end of the whole
        // expression, long enough for the value to be read.
        return Abre(utilvex::BiblioFunc().BaseDatosEmp())
            ->Consulta(QStringLiteral("SELECT COUNT(*) AS N FROM Empresasm"))
            ->Valor(QStringLiteral("N"))
            .toLongLong();
    }

    ClsEmpresa actual;
    Oyente<umbrava::clsCnsEmpresasEventos> oyente;
    utilvex::RejillaRegistro rejilla;
    // Declared last so that it is destroyed first: it is handed pointers to the three members
    // above.
    std::unique_ptr<clsCnsEmpresas> cns;
};

TEST_F(CnsEmpresas, UnNombreDe61CaracteresSeRechazaYUnoDe60AgregaElSiguienteNumero) {
    // One character more than the char(60) column holds. The refusal must raise a single Error
    // with a text and leave the register at one row; 60 characters, the exact limit, are accepted
    // below.
    ClsEmpresa larga = Nueva(QString(61, QLatin1Char('N')));
    EXPECT_FALSE(cns->Agregar(larga));
    ASSERT_EQ(oyente.vistos.size(), 1);
    EXPECT_TRUE(oyente.vistos.front().startsWith(QStringLiteral("Error(")));
    EXPECT_FALSE(oyente.descripciones.front().isEmpty());
    EXPECT_EQ(Cuenta(), 1);

    oyente.vistos.clear();
    ClsEmpresa justa = Nueva(QString(60, QLatin1Char('N')));
    ASSERT_TRUE(cns->Agregar(justa));
    EXPECT_TRUE(oyente.vistos.isEmpty());
    // The added row reaches the grid with this refresh. It is row 1, counting from zero, and its
    // first column is NumEmp.
    cns->Refresca();
    ASSERT_EQ(rejilla.NumFilas(), 2);
    EXPECT_EQ(rejilla.Valor(1, 0).toInt(), 2);
    EXPECT_EQ(rejilla.Valor(1, 1).toString(), QString(60, QLatin1Char('N')));
}

TEST_F(CnsEmpresas, ObtEmpActDaLosTextosComoSeGuardanYNoMueveLaFila) {
    // The apostrophe would end a quoted SQL literal, so this name also shows that texts are stored
    // intact.
    ClsEmpresa nueva = Nueva(QStringLiteral("Contadores O'Brien"));
    nueva.setDepartamentos(true);
    nueva.setSecuencial(true);
    nueva.setNiveles(5);
    nueva.setMascara(QStringLiteral("4-3-2-2-2-0-0-0-0"));
    ASSERT_TRUE(cns->Agregar(nueva));
    cns->Refresca();
    rejilla.setFilaActual(1);
    // Taken before the read, to show that ObtEmpAct leaves both the row and the bookmark where
    // they were.
    const QVariant marca = rejilla.Bookmark();

    const ClsEmpresa e = cns->ObtEmpAct();
    EXPECT_EQ(rejilla.FilaActual(), 1);
    EXPECT_EQ(rejilla.Bookmark(), marca);
    EXPECT_EQ(e.FEstado(), umbrava::CREADA);
    EXPECT_EQ(e.Clave(), 2);
    // The name has 18 characters, so it comes back with 42 blanks after it. Compare char columns
    // padded or trimmed.
    EXPECT_EQ(e.Nombre(), QStringLiteral("Contadores O'Brien").leftJustified(60));  // char(60), padded
    EXPECT_EQ(e.NombreCorto(), QStringLiteral("Nueva").leftJustified(20));
    EXPECT_EQ(e.Telefonos(), QStringLiteral("55 1234"));  // varchar: as written
    EXPECT_EQ(e.CodigoPostal(), 6600);
    EXPECT_EQ(e.NomBaseDatos(), QStringLiteral("Nueva"));
    EXPECT_EQ(e.Directorio().toString(), QStringLiteral("/datos/"));
    EXPECT_EQ(e.Mascara().toString(), QStringLiteral("4-3-2-2-2-0-0-0-0"));
    EXPECT_EQ(e.Niveles(), 5);
    EXPECT_TRUE(e.Departamentos());
    EXPECT_TRUE(e.Secuencial());
    // These two were never set on the new record, so they show that the true values above are not
    // simply what every switch returns.
    EXPECT_FALSE(e.FolioUnico());
    EXPECT_FALSE(e.DesoElimOpc());
}

TEST_F(CnsEmpresas, CadaInterruptorVerdaderoLlegaComoUnoYRegresaVerdadero) {
    using Fija = void (ClsEmpresa::*)(bool);
    using Lee = bool (ClsEmpresa::*)() const;
    struct Interruptor {
        const char* columna;
        Fija fija;
        Lee lee;
    };
    // Ties each column to its setter and getter, whose names often differ from it, as with Deptos
    // and setDepartamentos. The checks below run over this table, so a switch missing here goes
    // untested.
    const std::vector<Interruptor> interruptores = {
        {"DesoElimOpc", &ClsEmpresa::setDesoElimOpc, &ClsEmpresa::DesoElimOpc},
        {"Decimales", &ClsEmpresa::setDecimales, &ClsEmpresa::Decimales},
        {"Secuencial", &ClsEmpresa::setSecuencial, &ClsEmpresa::Secuencial},
        {"FolioUnico", &ClsEmpresa::setFolioUnico, &ClsEmpresa::FolioUnico},
        {"ContabEnLinea", &ClsEmpresa::setContabilizarEnLinea, &ClsEmpresa::ContabilizarEnLinea},
        {"AltaCtasEnTras", &ClsEmpresa::setAltaAutoCETS, &ClsEmpresa::AltaAutoCETS},
        {"PerAjuste", &ClsEmpresa::setPerAjuste, &ClsEmpresa::PerAjuste},
        {"AltaCtasEnPol", &ClsEmpresa::setAltaAutoCECP, &ClsEmpresa::AltaAutoCECP},
        {"Deptos", &ClsEmpresa::setDepartamentos, &ClsEmpresa::Departamentos},
        {"Multimoneda", &ClsEmpresa::setMonedaExtranjera, &ClsEmpresa::MonedaExtranjera},
        {"SugSigNumCta", &ClsEmpresa::setSugSigNumCta, &ClsEmpresa::SugSigNumCta},
        {"UtilCatRanCta", &ClsEmpresa::setUtilCatRanCta, &ClsEmpresa::UtilCatRanCta},
    };
    // Company 2 gets every switch on, then company 1 (read back) gets each one on in turn.
    ClsEmpresa todos = Nueva(QStringLiteral("Todos"));
    for (const auto& i : interruptores) (todos.*i.fija)(true);
    ASSERT_TRUE(cns->Agregar(todos));
    auto cnn = Abre(utilvex::BiblioFunc().BaseDatosEmp());
    auto fila = cnn->Consulta(QStringLiteral("SELECT * FROM Empresasm WHERE NumEmp = 2"));
    // Reads the column itself, since a getter that returns a bool could not tell 1 from another
    // nonzero value.
    for (const auto& i : interruptores) {
        EXPECT_EQ(fila->Campos(QString::fromLatin1(i.columna)).Valor().toInt(), 1) << i.columna;
    }

    cns->Refresca();
    rejilla.setFilaActual(1);
    const ClsEmpresa leida = cns->ObtEmpAct();
    for (const auto& i : interruptores) EXPECT_TRUE((leida.*i.lee)()) << i.columna;

    // With every switch on, two columns swapped with each other would go unnoticed. Turning on one
    // at a time exposes that: if Decimales were saved in the Secuencial column, the pass for
    // Decimales would read back the wrong switch.
    rejilla.setFilaActual(0);
    for (const auto& i : interruptores) {
        ClsEmpresa una = cns->ObtEmpAct();
        for (const auto& j : interruptores) (una.*j.fija)(false);
        (una.*i.fija)(true);
        ASSERT_TRUE(cns->Modificar(una));
        cns->Refresca();
        // Relies on the refresh keeping row 0 current; row 1 is company 2, where every switch is
        // on, and would fail the comparison.
        const ClsEmpresa vuelta = cns->ObtEmpAct();
        // This compares pointers, not texts. Both come from the same vector, so they are equal
        // exactly when i and j are the same element.
        for (const auto& j : interruptores) EXPECT_EQ((vuelta.*j.lee)(), j.columna == i.columna) << i.columna;
    }
}

TEST_F(CnsEmpresas, ModificarNuncaCambiaServidorNiBaseDeDatosNiRuta) {
    const ClsEmpresa antes = cns->ObtEmpAct();
    ClsEmpresa e = cns->ObtEmpAct();
    e.setNombre(QStringLiteral("Nuevo nombre"));
    e.setCodigoPostal(12345);
    // Modificar does not refuse a record that differs in these three fields: it saves the rest,
    // raises no event and leaves the stored values as they were.
    e.setServidor(QStringLiteral("OTRO"));
    e.setNomBaseDatos(QStringLiteral("OtraBase"));
    e.setDirectorio(QStringLiteral("/otra/ruta/"));
    ASSERT_TRUE(cns->Modificar(e));
    EXPECT_TRUE(oyente.vistos.isEmpty());
    cns->Refresca();

    const ClsEmpresa despues = cns->ObtEmpAct();
    EXPECT_EQ(despues.Nombre().trimmed(), QStringLiteral("Nuevo nombre"));
    EXPECT_EQ(despues.CodigoPostal(), 12345);
    EXPECT_EQ(despues.Servidor(), antes.Servidor());
    EXPECT_EQ(despues.NomBaseDatos(), antes.NomBaseDatos());
    EXPECT_EQ(despues.Directorio(), antes.Directorio());
}

TEST_F(CnsEmpresas, ModificarUnNumeroSinFilaNoCambiaNadaYContestaTrue) {
    const ClsEmpresa antes = cns->ObtEmpAct();
    ClsEmpresa otra = Nueva(QStringLiteral("Nadie"));
    // No row has number 77. True here means that no error occurred, not that a row changed, unlike
    // clsCnsUsuarios::Modificar, which refuses an update that touches no row.
    otra.Crea(77, umbrava::VIRTUAL);
    EXPECT_TRUE(cns->Modificar(otra));
    EXPECT_TRUE(oyente.vistos.isEmpty());
    cns->Refresca();
    EXPECT_EQ(rejilla.NumFilas(), 1);
    EXPECT_EQ(cns->ObtEmpAct().Nombre(), antes.Nombre());
}

TEST_F(CnsEmpresas, UnaModificacionRechazadaAvisaYNoCambiaNada) {
    const ClsEmpresa antes = cns->ObtEmpAct();
    ClsEmpresa e = cns->ObtEmpAct();
    e.setEmail(QString(31, QLatin1Char('e')));  // char(30)
    // A valid change sent along with the bad one: the old name must survive, which shows that the
    // record is saved whole or not at all.
    e.setNombre(QStringLiteral("No debe quedar"));
    EXPECT_FALSE(cns->Modificar(e));
    ASSERT_EQ(oyente.vistos.size(), 1);
    cns->Refresca();
    EXPECT_EQ(cns->ObtEmpAct().Nombre(), antes.Nombre());
}

TEST_F(CnsEmpresas, SinFilaActualObtEmpActFallaHaciaElLlamador) {
    // The list reads its current record through the same recordset the grid shows, so stepping
    // past the last row here leaves ObtEmpAct without one. The failure reaches the caller as an
    // exception.
    auto rs = cns->GridEmpresas()->FuenteDatos();
    rs->MoveLast();
    rs->MoveNext();  // EOF
    EXPECT_THROW(cns->ObtEmpAct(), utilvex::ErrorLdv);
}

}  // namespace
