// What the three catalogs share: the events of Inicializa in each outcome, the
// list in key order, and the write frame (own check, provider refusal rolled
// back and reported once, the error list cleared between writes).
#include <type_traits>

#include "ApoyoCatalogos.h"
#include "rolvane/NumerosError.h"
#include "rolvane/clsCnsDeptos.h"
#include "rolvane/clsCnsMonedas.h"
#include "rolvane/clsCnsTipPol.h"

using namespace pruebas_catalogos;
using umbrava::ClsEmpresa;
using umbrava::ClsPeriodo;
namespace err = rolvane::errores;

namespace {

// One parameter of the typed suite: it puts the types catalog behind the same static members that
// CasoMonedas and CasoDeptos have, so one test body serves all three. A member that the tests use
// must exist in each case, or the suite does not compile.
struct CasoTipos {
    using Cns = rolvane::clsCnsTipPol;
    using Eventos = rolvane::clsCnsTipPolEventos;
    static bool Inicializa(Cns& c, ClsEmpresa* e, ClsPeriodo* p) { return c.Inicializa(e, p); }
    static void AsignaRejilla(Cns& c, utilvex::Rejilla* g) { c.setGridTipPol(g); }
    // The types table belongs to a year, so its name needs a month: 4, as in the fixture's period.
    static QString Tabla() { return EntornoCatalogos::Tabla(utilvex::TPZ_DAT, 4); }
    static QStringList Inicial() { return {QStringLiteral("Dr"), QStringLiteral("Eg"), QStringLiteral("In")}; }
    static bool AgregaValido(Cns& c) { return c.Agregar(Tipo(QStringLiteral("Ch"), QStringLiteral("Cheques"))); }
    // The description is filled in, so only the key can cause the refusal.
    static bool AgregaSinDato(Cns& c, const QString& vacio) {
        return c.Agregar(Tipo(vacio, QStringLiteral("Sin clave")));
    }
    static constexpr long kSinDato = err::kSinClave;
    static QString TextoSinDato() { return err::kTextoSinClave; }
    // Two refusals of the database: a key that exists, a description too long.
    static bool Rechazado(Cns& c) { return c.Agregar(Tipo(QStringLiteral("Dr"), QStringLiteral("Otra"))); }
    // The key is new here, so it is the 21-character description that the database refuses.
    static bool OtroRechazo(Cns& c) { return c.Agregar(Tipo(QStringLiteral("Xx"), QString(21, u'x'))); }
    static rolvane::clsTipPol Tipo(const QString& clave, const QString& desc) {
        rolvane::clsTipPol t;
        t.setTipo(clave);
        t.setDescripcion(desc);
        return t;
    }
};

// The currencies case. Its records keep the registration date their constructor gives them, since
// no shared test looks at dates.
struct CasoMonedas {
    using Cns = rolvane::clsCnsMonedas;
    using Eventos = rolvane::clsCnsMonedasEventos;
    // The period is accepted and dropped, so that the tests can call every case alike.
    static bool Inicializa(Cns& c, ClsEmpresa* e, ClsPeriodo*) { return c.Inicializa(e); }
    static void AsignaRejilla(Cns& c, utilvex::Rejilla* g) { c.setGridMonedas(g); }
    static QString Tabla() { return EntornoCatalogos::Tabla(utilvex::MON_DAT); }
    static QStringList Inicial() { return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}; }
    static bool AgregaValido(Cns& c) { return c.Agregar(Moneda(QStringLiteral("Libras"), 20.5)); }
    // Rate 2 is acceptable to the database, which leaves the name as the only reason to refuse.
    static bool AgregaSinDato(Cns& c, const QString& vacio) { return c.Agregar(Moneda(vacio, 2.0)); }
    static constexpr long kSinDato = err::kSinDescripcion;
    static QString TextoSinDato() { return err::kTextoSinDescMoneda; }
    // A rate below 1; a currency an account uses.
    static bool Rechazado(Cns& c) { return c.Agregar(Moneda(QStringLiteral("Baja"), 0.5)); }
    static bool OtroRechazo(Cns& c) { return c.Eliminar(2); }
    static rolvane::clsMoneda Moneda(const QString& nombre, double tc) {
        rolvane::clsMoneda m;
        m.setDescripcion(nombre);
        m.setTipoDeCambio(tc);
        return m;
    }
};

// The departments case. Its table holds row 0 besides the rows listed, so counts of the table and
// of the grid differ by one.
struct CasoDeptos {
    using Cns = rolvane::clsCnsDeptos;
    using Eventos = rolvane::clsCnsDeptosEventos;
    static bool Inicializa(Cns& c, ClsEmpresa* e, ClsPeriodo*) { return c.Inicializa(e); }
    static void AsignaRejilla(Cns& c, utilvex::Rejilla* g) { c.setGridDeptos(g); }
    static QString Tabla() { return EntornoCatalogos::Tabla(utilvex::DEP_DAT); }
    // Row 0 is missing here because the list starts above 0.
    static QStringList Inicial() { return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}; }
    static bool AgregaValido(Cns& c) { return c.Agregar(Depto(QStringLiteral("Compras"))); }
    static bool AgregaSinDato(Cns& c, const QString& vacio) { return c.Agregar(Depto(vacio)); }
    static constexpr long kSinDato = err::kSinDescripcion;
    static QString TextoSinDato() { return err::kTextoSinDescDepto; }
    // A description too long; a department that account rows use.
    static bool Rechazado(Cns& c) { return c.Agregar(Depto(QString(41, u'x'))); }
    static bool OtroRechazo(Cns& c) { return c.Eliminar(1); }
    static asentix::clsDepartamento Depto(const QString& nombre) {
        asentix::clsDepartamento d;
        d.setNombre(nombre);
        return d;
    }
};

// The fixture of the shared tests, with the catalog and listener types taken from Caso. SetUp
// builds the catalog without opening it, so a test can watch Inicializa from its first event;
// tests that need an open list call Abre first.
template <class Caso>
class MarcoCatalogo : public EntornoCatalogos {
protected:
    using Cns = typename Caso::Cns;

    void SetUp() override {
        EntornoCatalogos::SetUp();
        cns = std::make_unique<Cns>(&oyente);
    }
    void TearDown() override {
        // Destroyed before the base resets the installation and the connections.
        cns.reset();
        EntornoCatalogos::TearDown();
    }
    // The screen's habit: the grid handed over in InitCtls, then Despliega.
    void Abre() {
        // The listener needs the grid before Inicializa, because InitCtls both sets its columns
        // and hands it to the catalog during that call.
        oyente.rejilla = &rejilla;
        oyente.alInitCtls = [this] { Caso::AsignaRejilla(*cns, &rejilla); };
        ASSERT_TRUE(Caso::Inicializa(*cns, &emp, &per));
        cns->Despliega();
        // Drops the start events, so that a test sees only those it causes itself.
        oyente.Limpia();
    }
    // Counts the whole table on a separate connection, not the grid's rows: at the start 4 for
    // departments, row 0 included, and 3 for the other two.
    int Filas() { return Uno(QStringLiteral("SELECT COUNT(*) FROM ") + Caso::Tabla()).toInt(); }

    // Declared before the catalog so that it outlives it; the catalog keeps a plain pointer to it.
    Oyente<typename Caso::Eventos> oyente;
    std::unique_ptr<Cns> cns;
};

using Casos = ::testing::Types<CasoTipos, CasoMonedas, CasoDeptos>;
// Each test below runs once per case. The fixture is a template, so its members are reached
// through this->.
TYPED_TEST_SUITE(MarcoCatalogo, Casos);

TYPED_TEST(MarcoCatalogo, ListaEnOrdenDeClaveTrasLosEventosDeInicio) {
    this->oyente.rejilla = &this->rejilla;
    this->oyente.alInitCtls = [this] { TypeParam::AsignaRejilla(*this->cns, &this->rejilla); };
    ASSERT_TRUE(TypeParam::Inicializa(*this->cns, &this->emp, &this->per));
    // Checked before Despliega, so these are the events of Inicializa alone.
    EXPECT_EQ(this->oyente.vistos, QStringList({QStringLiteral("IniConsulta"), QStringLiteral("InitCtls"),
                                                QStringLiteral("FinConsulta(True)")}));
    this->cns->Despliega();
    EXPECT_EQ(PrimeraColumna(this->rejilla), TypeParam::Inicial());
}

TYPED_TEST(MarcoCatalogo, SinEmpresaSoloFinConsultaYError) {
    // The period is given, so the missing company is the only cause of the failure.
    EXPECT_FALSE(TypeParam::Inicializa(*this->cns, nullptr, &this->per));
    // No IniConsulta: the company is checked before the query is announced.
    EXPECT_EQ(this->oyente.vistos, QStringList({QStringLiteral("FinConsulta(False)"), QStringLiteral("Error(3002)")}));
    EXPECT_EQ(this->oyente.descripciones, QStringList{err::kTextoEmpresa});
}

TYPED_TEST(MarcoCatalogo, SinRejillaFallaTrasInitCtls) {
    // No alInitCtls was set, so InitCtls passes without any grid reaching the catalog.
    EXPECT_FALSE(TypeParam::Inicializa(*this->cns, &this->emp, &this->per));
    // Here the error follows FinConsulta(False), whereas a connection error comes before it.
    EXPECT_EQ(this->oyente.vistos, QStringList({QStringLiteral("IniConsulta"), QStringLiteral("InitCtls"),
                                                QStringLiteral("FinConsulta(False)"), QStringLiteral("Error(3004)")}));
    EXPECT_EQ(this->oyente.descripciones, QStringList{err::kTextoRejilla});
}

TYPED_TEST(MarcoCatalogo, SegundaLlamadaNoAbreNada) {
    this->Abre();
    EXPECT_FALSE(TypeParam::Inicializa(*this->cns, &this->emp, &this->per));
    // The second call stops short of InitCtls and gives no Error, so a caller learns of it only
    // from the False.
    EXPECT_EQ(this->oyente.vistos, QStringList({QStringLiteral("IniConsulta"), QStringLiteral("FinConsulta(False)")}));
}

TYPED_TEST(MarcoCatalogo, BaseInexistenteDaLosErroresDeLaConexion) {
    // Changes the fixture's own copy of the company, which SetUp makes anew for each test.
    this->emp.setNomBaseDatos(QStringLiteral("NoExiste"));
    this->oyente.rejilla = &this->rejilla;
    this->oyente.alInitCtls = [this] { TypeParam::AsignaRejilla(*this->cns, &this->rejilla); };
    EXPECT_FALSE(TypeParam::Inicializa(*this->cns, &this->emp, &this->per));
    // InitCtls is absent, since without a connection there is no list to give it.
    EXPECT_EQ(this->oyente.vistos, QStringList({QStringLiteral("IniConsulta"), QStringLiteral("Error(-2147467259)"),
                                                QStringLiteral("FinConsulta(False)")}));
}

TYPED_TEST(MarcoCatalogo, AgregaConfirmaYRefrescaLaLista) {
    this->Abre();
    const int antes = this->rejilla.NumFilas();
    EXPECT_TRUE(TypeParam::AgregaValido(*this->cns));
    EXPECT_TRUE(this->oyente.vistos.isEmpty());
    // The row is already in the table, but the open list does not follow writes.
    EXPECT_EQ(this->rejilla.NumFilas(), antes);  // until Refresca
    this->cns->Refresca();
    EXPECT_EQ(this->rejilla.NumFilas(), antes + 1);
    // With 3 rows listed before, the table now holds 4, or 5 for departments, where row 0 adds
    // one.
    EXPECT_EQ(this->Filas(), antes + 1 + (std::is_same_v<TypeParam, CasoDeptos> ? 1 : 0));
}

// Blanks alone are no value: the database would compare them equal to the empty text.
TYPED_TEST(MarcoCatalogo, RechazoPropioNoEscribeNada) {
    this->Abre();
    const int antes = this->Filas();
    // Lengths 0, 1 and 2: the empty text and blanks only must be refused alike.
    for (const QString& vacio : {QString(), QStringLiteral(" "), QStringLiteral("  ")}) {
        SCOPED_TRACE(vacio.size());
        this->oyente.Limpia();
        EXPECT_FALSE(TypeParam::AgregaSinDato(*this->cns, vacio));
        // Exactly one event each time: the catalog's own error, with no provider error beside it.
        EXPECT_EQ(this->oyente.vistos, QStringList{QStringLiteral("Error(%1)").arg(TypeParam::kSinDato)});
        EXPECT_EQ(this->oyente.descripciones, QStringList{TypeParam::TextoSinDato()});
        EXPECT_EQ(this->Filas(), antes);
    }
    // Anything else is stored as typed, blanks included.
    EXPECT_TRUE(TypeParam::AgregaSinDato(*this->cns, QStringLiteral(" x")));
    // EnBlanco answers False at the x, so the leading blank does not matter and one row is added.
    EXPECT_EQ(this->Filas(), antes + 1);
}

// Each failure is rolled back (the write lock is free for the next write) and
// reported with its own error: the list is cleared after each report.
TYPED_TEST(MarcoCatalogo, DosFallasSeguidasCadaUnaConSuError) {
    this->Abre();
    const int antes = this->Filas();
    EXPECT_FALSE(TypeParam::Rechazado(*this->cns));
    EXPECT_FALSE(TypeParam::OtroRechazo(*this->cns));
    // One event per failure; the test stops here otherwise, because the lines below index both
    // entries.
    ASSERT_EQ(this->oyente.vistos.size(), 2);
    EXPECT_TRUE(this->oyente.vistos[0].startsWith(QStringLiteral("Error(")));
    // Two different causes must give two different texts; a leftover from the first failure would
    // repeat its text.
    EXPECT_NE(this->oyente.descripciones[0], this->oyente.descripciones[1]);
    EXPECT_EQ(this->Filas(), antes);
    // Another workstation can write at once.
    this->inst->Cnn().IniciaTrans();
    // Ended at once, so that this transaction does not stand in the way of the addition below.
    this->inst->Cnn().DeshaceTrans();
    EXPECT_TRUE(TypeParam::AgregaValido(*this->cns));
    // Only the valid addition counts: the two refused writes left no row behind.
    EXPECT_EQ(this->Filas(), antes + 1);
}

}  // namespace
