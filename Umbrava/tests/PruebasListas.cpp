// What the company list and the users list share: the events of Inicializa in
// each of its outcomes, the binding of the grid, and the writes' transaction.
#include <gtest/gtest.h>

#include "ApoyoListas.h"
#include "umbrava/EscrituraLista.h"
#include "umbrava/clsCnsEmpresas.h"
#include "umbrava/clsCnsUsuarios.h"
#include "utilvex/NumerosError.h"

using namespace pruebas_listas;
using umbrava::ClsEmpresa;
using utilvex::RejillaRegistro;

namespace {

// Runs one set of typed tests against two list classes and then tests the transaction wrapper by
// itself. A small adapter struct per list hides the differing method names, error bases and
// databases, so the test bodies stay the same. A listener records each event as text in order, and
// comparing that list catches extra, missing or swapped events. The tests call Inicializa first,
// then Despliega to fill the grid, then Refresca to read the rows again.
const QString kBDEmpresa = QStringLiteral("EmpPrueba");

struct CasoEmpresas {
    using Cns = umbrava::clsCnsEmpresas;
    using Eventos = umbrava::clsCnsEmpresasEventos;
    // Base of this list's error numbers; Err() adds the offset, so offset 2 is expected as
    // Error(3002).
    static constexpr long kBase = 3000;
    static void AsignaRejilla(Cns& c, utilvex::Rejilla* g) { c.setGridEmpresas(g); }
    static utilvex::Rejilla* Rejilla(Cns& c) { return c.GridEmpresas(); }
    static void CreaBase() { CreaRegistro(); }
    // The database can be opened but lacks the table this list reads, so the failure comes from
    // the query and not from the connection.
    static void CreaBaseSinTabla() { CreaBDSinTablas(utilvex::BiblioFunc().BaseDatosEmp()); }
    static QString PrimerCampo() { return QStringLiteral("NumEmp"); }
    static void AgregaFila() {
        // Writes through a connection of its own, so the list under test sees the row only when it
        // reads again.
        Abre(utilvex::BiblioFunc().BaseDatosEmp())
            ->Ejecuta(QStringLiteral("INSERT INTO Empresasm (NomEmp) VALUES ('Segunda')"));
    }
};

struct CasoUsuarios {
    using Cns = umbrava::clsCnsUsuarios;
    using Eventos = umbrava::clsCnsUsuariosEventos;
    // The same offsets apply on this base: a missing grid, offset 4, is Error(4004).
    static constexpr long kBase = 4000;
    static void AsignaRejilla(Cns& c, utilvex::Rejilla* g) { c.setGridUsuarios(g); }
    static utilvex::Rejilla* Rejilla(Cns& c) { return c.GridUsuarios(); }
    // The name must match the one SetUp gives the company, since the users list opens that
    // company's database. One user is present from the start, hence the single row the tests
    // expect.
    static void CreaBase() { CreaBDEmpresa(kBDEmpresa, 1, QStringLiteral("ADMIN1")); }
    static void CreaBaseSinTabla() { CreaBDSinTablas(kBDEmpresa); }
    static QString PrimerCampo() { return QStringLiteral("ClvAcceso"); }
    static void AgregaFila() {
        // Usu001 goes with company number 1 in SetUp; another number there would need another
        // table here.
        Abre(kBDEmpresa)->Ejecuta(QStringLiteral("INSERT INTO Usu001 (ClvAcceso, Nombre) VALUES ('x', 'Otro')"));
    }
};

// The test bodies run once per adapter struct and reach the members through this->, as names in a
// dependent base class need.
template <class Caso>
class ListaConsulta : public ::testing::Test {
protected:
    using Cns = typename Caso::Cns;

    void SetUp() override {
        ReiniciaComponente();
        empresa = Empresa(1, kBDEmpresa);
        // The list reports to this listener for as long as it lives, so oyente is declared before
        // cns and outlives it.
        cns = std::make_unique<Cns>(&oyente);
    }
    void TearDown() override {
        // The list goes first: rejilla is declared after cns, so without this reset the grid would
        // be destroyed while the list still pointed to it.
        cns.reset();
        ReiniciaComponente();
    }
    // The screen's habit: hand over the grid while InitCtls runs.
    void EntregaRejillaEnInitCtls() {
        // Only stores the callback; the grid is handed over when Inicializa raises InitCtls. A
        // test that skips this call gets the outcome without a grid.
        oyente.alInitCtls = [this] { Caso::AsignaRejilla(*cns, &rejilla); };
    }
    QString Err(long desplazamiento) const { return QStringLiteral("Error(%1)").arg(Caso::kBase + desplazamiento); }

    Oyente<typename Caso::Eventos> oyente;
    ClsEmpresa empresa;
    std::unique_ptr<Cns> cns;
    RejillaRegistro rejilla;
};

using Casos = ::testing::Types<CasoEmpresas, CasoUsuarios>;
TYPED_TEST_SUITE(ListaConsulta, Casos);

// Without a company the call fails before IniConsulta and InitCtls, so the grid callback never
// runs. FinConsulta(False) still comes, ahead of the error.
TYPED_TEST(ListaConsulta, SinEmpresaSoloFinConsultaYError) {
    TypeParam::CreaBase();
    this->EntregaRejillaEnInitCtls();
    EXPECT_FALSE(this->cns->Inicializa());
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(this->oyente.vistos, (QStringList{QStringLiteral("FinConsulta(False)"), this->Err(2)}));
    EXPECT_EQ(this->oyente.descripciones,
              QStringList{QStringLiteral("El objeto empresa actual utilizado por la consulta es invalido")});
}

TYPED_TEST(ListaConsulta, ConExitoLaRejillaMuestraLaLista) {
    TypeParam::CreaBase();
    this->EntregaRejillaEnInitCtls();
    ASSERT_TRUE(this->cns->Inicializa(&this->empresa));
    EXPECT_EQ(this->oyente.vistos, (QStringList{QStringLiteral("IniConsulta"), QStringLiteral("InitCtls"),
                                                QStringLiteral("FinConsulta(True)")}));
    // value() gives an empty string when the index is out of range, so a short field list fails
    // the comparison instead of stopping the program.
    EXPECT_EQ(this->oyente.campos.value(0), TypeParam::PrimerCampo());
    EXPECT_EQ(TypeParam::Rejilla(*this->cns), &this->rejilla);

    // The column is tied to the second reported field before Despliega supplies the data source.
    this->rejilla.AgregaColumna({QStringLiteral("Nombre"), this->oyente.campos.value(1)});
    this->cns->Despliega();
    EXPECT_NE(this->rejilla.FuenteDatos(), nullptr);
    EXPECT_EQ(this->rejilla.NumFilas(), 1);

    TypeParam::AgregaFila();  // from another connection
    this->cns->Refresca();
    EXPECT_EQ(this->rejilla.NumFilas(), 2);
    // Two entries in all after one Despliega and one Refresca.
    EXPECT_EQ(this->rejilla.Registro().count(QStringLiteral("Datos")), 2);
}

TYPED_TEST(ListaConsulta, SinRejillaFinConsultaAntesDelErrorYLaListaQuedaAbierta) {
    TypeParam::CreaBase();
    EXPECT_FALSE(this->cns->Inicializa(&this->empresa));
    EXPECT_EQ(this->oyente.vistos, (QStringList{QStringLiteral("IniConsulta"), QStringLiteral("InitCtls"),
                                                QStringLiteral("FinConsulta(False)"), this->Err(4)}));
    EXPECT_EQ(this->oyente.descripciones,
              QStringList{QStringLiteral("El usuario no enlazo su grid al recordset de la consulta")});
    EXPECT_EQ(TypeParam::Rejilla(*this->cns), nullptr);
    // Here the missing grid is an exception, while Inicializa reported it as an event and a false
    // result.
    EXPECT_THROW(this->cns->Despliega(), utilvex::ErrorLdv);

    // Connection and list stay open: a grid given now shows the rows.
    TypeParam::AsignaRejilla(*this->cns, &this->rejilla);
    this->cns->Despliega();
    EXPECT_EQ(this->rejilla.NumFilas(), 1);
}

TYPED_TEST(ListaConsulta, UnSegundoInicializaNoAbreNadaYContestaFalse) {
    TypeParam::CreaBase();
    this->EntregaRejillaEnInitCtls();
    ASSERT_TRUE(this->cns->Inicializa(&this->empresa));
    this->cns->Despliega();
    // Drops the events of the first call, so the next comparison covers the second call alone.
    this->oyente.vistos.clear();

    ClsEmpresa otra = Empresa(9, QStringLiteral("NoExiste"));  // ignored: the first company stays
    EXPECT_FALSE(this->cns->Inicializa(&otra));
    // No Error event appears although this company's database does not exist, which shows that no
    // connection was tried; InitCtls is not repeated either.
    EXPECT_EQ(this->oyente.vistos, (QStringList{QStringLiteral("IniConsulta"), QStringLiteral("FinConsulta(False)")}));
    EXPECT_EQ(this->rejilla.NumFilas(), 1);  // still open and bound
    TypeParam::AgregaFila();
    this->cns->Refresca();
    EXPECT_EQ(this->rejilla.NumFilas(), 2);
}

// No database is created, so the connection fails after IniConsulta and before InitCtls. The error
// precedes FinConsulta here, the reverse of the order when the company or the grid is missing.
TYPED_TEST(ListaConsulta, SinBaseDeDatosLosErroresDeLaConexionYLuegoFinConsulta) {
    this->EntregaRejillaEnInitCtls();
    EXPECT_FALSE(this->cns->Inicializa(&this->empresa));
    EXPECT_EQ(this->oyente.vistos, (QStringList{QStringLiteral("IniConsulta"),
                                                QStringLiteral("Error(%1)").arg(utilvex::errores::kFallaGeneral),
                                                QStringLiteral("FinConsulta(False)")}));
    EXPECT_FALSE(this->oyente.descripciones.value(0).isEmpty());
}

TYPED_TEST(ListaConsulta, UnaListaQueNoAbreDaSoloSuPrimerError) {
    TypeParam::CreaBaseSinTabla();
    this->EntregaRejillaEnInitCtls();
    EXPECT_FALSE(this->cns->Inicializa(&this->empresa));
    // Stops the test on a wrong count, since at() below needs three entries.
    ASSERT_EQ(this->oyente.vistos.size(), 3);
    EXPECT_EQ(this->oyente.vistos.at(0), QStringLiteral("IniConsulta"));
    EXPECT_TRUE(this->oyente.vistos.at(1).startsWith(QStringLiteral("Error(")));
    // The exact number is left open; it only has to differ from the one a failed connection gives.
    EXPECT_NE(this->oyente.vistos.at(1), QStringLiteral("Error(%1)").arg(utilvex::errores::kFallaGeneral));
    EXPECT_EQ(this->oyente.vistos.at(2), QStringLiteral("FinConsulta(False)"));
}

// ---- The writes' transaction: the Error event comes once the write is rolled back.

class EscrituraLista : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaComponente();
        // Provides the table Otra, which the writes below use.
        CreaBDSinTablas(kBDEmpresa);
        cnn = Abre(kBDEmpresa);
        // What a screen's modal message lets happen meanwhile: another workstation writes.
        oyente.alError = [this](long) {
            enTransaccionAlAvisar << cnn->EnTransaccion();
            auto otra = Abre(kBDEmpresa);
            // A second connection tries for the write lock at the moment the event arrives; it
            // would fail if cnn still held its transaction.
            const bool libre = otra->IntentaTrans();  // without waiting: the lock is free now or never
            cerrojoLibreAlAvisar << libre;
            if (!libre) return;
            // Matches no row, so this write leaves the count in Filas() unchanged.
            otra->Ejecuta(QStringLiteral("UPDATE Otra SET Num = Num WHERE 1 = 0"));
            otra->ConfirmaTrans();
        };
    }
    void TearDown() override { ReiniciaComponente(); }
    // Counts over a new connection, which does not see rows that cnn has left uncommitted.
    long long Filas() {
        return Abre(kBDEmpresa)
            ->Consulta(QStringLiteral("SELECT COUNT(*) AS N FROM Otra"))
            ->Valor(QStringLiteral("N"))
            .toLongLong();
    }

    std::unique_ptr<utilvex::bd::Conexion> cnn;
    Oyente<utilvex::EventosConsulta> oyente;
    // Gains one entry per Error event, so comparing it with a one-element list also proves that
    // the event came once.
    QList<bool> enTransaccionAlAvisar;
    QList<bool> cerrojoLibreAlAvisar;
};

TEST_F(EscrituraLista, ElErrorLlegaDeshechaLaEscrituraYConElCerrojoLibre) {
    for (const bool propio : {true, false}) {  // the write's own refusal, or a failure of the database
        SCOPED_TRACE(propio);
        oyente.vistos.clear();
        enTransaccionAlAvisar.clear();
        cerrojoLibreAlAvisar.clear();
        const bool hecho = umbrava::EscribeEnTransaccion(&oyente, *cnn, [&] {
            // This insert succeeds in both rounds, so there is a row to roll back when the next
            // step fails.
            cnn->Ejecuta(QStringLiteral("INSERT INTO Otra (Num) VALUES (1)"));
            if (propio) throw utilvex::RechazoEscritura{4005, QStringLiteral("Existe un usuario con esta clave")};
            // The table does not exist, so the database itself raises the error in the second
            // round.
            cnn->Ejecuta(QStringLiteral("INSERT INTO NoHay (Num) VALUES (1)"));
        });
        EXPECT_FALSE(hecho);
        ASSERT_EQ(oyente.vistos.size(), 1);
        if (propio) {
            EXPECT_EQ(oyente.vistos.front(), QStringLiteral("Error(4005)"));
        }
        EXPECT_EQ(enTransaccionAlAvisar, QList<bool>{false});
        EXPECT_EQ(cerrojoLibreAlAvisar, QList<bool>{true});
        EXPECT_FALSE(cnn->EnTransaccion());
        // The connection's own error list must end up empty too, even after the database failure.
        EXPECT_TRUE(cnn->Errores().isEmpty());
        EXPECT_EQ(Filas(), 0);
    }
}

TEST_F(EscrituraLista, SinFallaConfirmaYNoAvisaNada) {
    EXPECT_TRUE(umbrava::EscribeEnTransaccion(
        &oyente, *cnn, [&] { cnn->Ejecuta(QStringLiteral("INSERT INTO Otra (Num) VALUES (1)")); }));
    EXPECT_TRUE(oyente.vistos.isEmpty());
    EXPECT_EQ(Filas(), 1);
}

}  // namespace
