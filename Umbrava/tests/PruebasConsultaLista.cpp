// The query-object frame as the query objects to come use it: a test query
// object that checks a period and has no grid of its own, and the frame's
// options (where IniConsulta goes, openings all attempted or in sequence, the
// filter step, a grid check required, optional or absent) over one table of cases.
#include <gtest/gtest.h>

#include "ApoyoListas.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/ConsultaLista.h"

using namespace pruebas_listas;
using umbrava::Aperturas;
using umbrava::ClsEmpresa;
using umbrava::ClsPeriodo;
using umbrava::InicioConsulta;

namespace {

// Used as it stands by the second test; the table test appends its case number, so this plain name
// never clashes with a case's database.
const QString kBDEmpresa = QStringLiteral("EmpPrueba");

// Ninguna leaves the grid check out altogether, Requerida fails whenever grid is null, and
// Opcional fails on a null grid only if usaRejilla is set.
enum class Rejilla { Ninguna, Requerida, Opcional };

// The table fills this by position, so a field moved or inserted shifts the meaning of its rows.
// `{}` stands for the defaults: IniConsulta after the checks, every opening attempted, no grid
// check, no filter step.
struct Opciones {
    InicioConsulta inicio = InicioConsulta::TrasVerificar;
    Aperturas aperturas = Aperturas::TodasSeIntentan;
    Rejilla rejilla = Rejilla::Ninguna;
    bool filtros = false;
};

// The users of its company, with the period checked and the frame's options as the test says.
class clsCnsPrueba : public umbrava::ConsultaLista<Oyente<utilvex::EventosConsulta>> {
public:
    // eventos may be null: Inicializa still goes through Ev() in its steps, and the last test runs
    // one object that way.
    clsCnsPrueba(Oyente<utilvex::EventosConsulta>* eventos, Opciones opciones)
        : ConsultaLista(eventos), opciones_(opciones) {}

    // Translates the options into the steps Inicia runs and returns its result. The steps capture
    // this and write to the same event list as the frame, so their place among the frame's own
    // events can be checked.
    bool Inicializa(ClsEmpresa* Empresa = nullptr, ClsPeriodo* Periodo = nullptr) {
        umbrava::PasosInicializa p;
        p.inicio = opciones_.inicio;
        // 9002, 9003 and 9004 differ so that the Error number in the event list tells which check
        // ended the run.
        p.sinEmpresa = {9002, umbrava::kTextoEmpresaConsulta};
        p.sinPeriodo = umbrava::Verificacion{9003, umbrava::kTextoPeriodoConsulta};
        p.aperturas = opciones_.aperturas;
        p.abre = {[this] { return ConectaEmpresa(); },
                  [this] {
                      // Logged before the opening is tried, so the attempt shows even when it
                      // fails, as in the case without a database.
                      Ev().vistos << QStringLiteral("AbreLista");
                      return AbreLista(lista_, QStringLiteral("SELECT * FROM Usu001"));
                  }};
        // Dereferences lista_, so it may run only once the list is open; the cases without a
        // database expect no InitCtls.
        p.controles = [this] { Ev().InitCtls(*lista_); };
        if (opciones_.filtros) p.filtros = [this] { Ev().vistos << QStringLiteral("Filtros"); };
        // Evaluated when the frame reaches the check, not here, so a grid handed over during
        // InitCtls would still count.
        if (opciones_.rejilla != Rejilla::Ninguna)
            p.faltaRejilla = [this] { return (opciones_.rejilla == Rejilla::Requerida || usaRejilla) && !grid; };
        p.sinRejilla = {9004, umbrava::kTextoRejillaConsulta};
        return Inicia(p, Empresa, Periodo);
    }
    // A change of period moves the query period only.
    void CambiaPeriodo(ClsPeriodo* p) { periodo_ = p; }

    ClsEmpresa* Empresa() const { return empresa_; }
    // Stays with the first period given, while Periodo() follows CambiaPeriodo.
    ClsPeriodo* PeriodoDado() const { return periodoDado_; }
    ClsPeriodo* Periodo() const { return periodo_; }

    // No test assigns it, so the Requerida case and the Opcional one with usaRejilla must end in
    // Error(9004).
    utilvex::Rejilla* grid = nullptr;
    bool usaRejilla = false;  // for Rejilla::Opcional

private:
    Opciones opciones_;
    std::unique_ptr<utilvex::bd::Recordset> lista_;
};

class FrameConsulta : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaComponente();
        empresa = Empresa(1, kBDEmpresa);
        periodo.CreaConClvPer(200403, 200403);
    }
    void TearDown() override { ReiniciaComponente(); }

    Oyente<utilvex::EventosConsulta> oyente;
    ClsEmpresa empresa;
    ClsPeriodo periodo;
};

// conEmpresa and conPeriodo choose between the fixture's object and null; conBase says whether the
// database is created. eventos is the complete expected sequence.
struct Caso {
    const char* nombre;
    Opciones opciones;
    bool conEmpresa, conPeriodo, conBase;
    bool usaRejilla;  // the object's option, for Rejilla::Opcional
    QStringList eventos;
};

const QString kSinBase = QStringLiteral("Error(%1)").arg(utilvex::errores::kFallaGeneral);
const QString kIni = QStringLiteral("IniConsulta");
const QString kInit = QStringLiteral("InitCtls");
const QString kAbre = QStringLiteral("AbreLista");
const QString kBien = QStringLiteral("FinConsulta(True)");
const QString kMal = QStringLiteral("FinConsulta(False)");

// Whole lists are compared, so a missing, extra or misplaced event fails the case.
TEST_F(FrameConsulta, CadaOpcionDaSusEventosEnSuOrden) {
    using I = InicioConsulta;
    using A = Aperturas;
    const Caso casos[] = {
        {"sin empresa, IniConsulta tras las verificaciones",
         {},
         false,
         true,
         true,
         false,
         {kMal, QStringLiteral("Error(9002)")}},
        {"sin empresa, IniConsulta antes",
         {I::AntesDeVerificar},
         false,
         true,
         true,
         false,
         {kIni, kMal, QStringLiteral("Error(9002)")}},
        {"sin periodo", {}, true, false, true, false, {kMal, QStringLiteral("Error(9003)")}},
        {"sin periodo, IniConsulta antes",
         {I::AntesDeVerificar},
         true,
         false,
         true,
         false,
         {kIni, kMal, QStringLiteral("Error(9003)")}},
        {"todo en su lugar y sin rejilla que verificar", {}, true, true, true, false, {kIni, kAbre, kInit, kBien}},
        {"los filtros entre InitCtls y el final",
         {I::TrasVerificar, A::TodasSeIntentan, Rejilla::Ninguna, true},
         true,
         true,
         true,
         false,
         {kIni, kAbre, kInit, QStringLiteral("Filtros"), kBien}},
        {"sin base: la lista se intenta igual", {}, true, true, false, false, {kIni, kSinBase, kAbre, kMal}},
        {"sin base: en secuencia la lista no se intenta",
         {I::TrasVerificar, A::EnSecuencia},
         true,
         true,
         false,
         false,
         {kIni, kSinBase, kMal}},
        {"rejilla requerida y no entregada, tras los filtros",
         {I::TrasVerificar, A::TodasSeIntentan, Rejilla::Requerida, true},
         true,
         true,
         true,
         false,
         {kIni, kAbre, kInit, QStringLiteral("Filtros"), kMal, QStringLiteral("Error(9004)")}},
        {"rejilla opcional y exigida",
         {I::TrasVerificar, A::EnSecuencia, Rejilla::Opcional},
         true,
         true,
         true,
         true,
         {kIni, kAbre, kInit, kMal, QStringLiteral("Error(9004)")}},
        {"rejilla opcional y no exigida",
         {I::TrasVerificar, A::EnSecuencia, Rejilla::Opcional},
         true,
         true,
         true,
         false,
         {kIni, kAbre, kInit, kBien}},
    };
    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A database of its own for every case.
        const QString base = kBDEmpresa + QString::number(++n);
        // Case 7, for example, names EmpPrueba7 and creates nothing under it, which makes the
        // connection fail.
        empresa.setNomBaseDatos(base);
        if (caso.conBase) CreaBDEmpresa(base, 1, QStringLiteral("ADMIN1"));
        oyente.vistos.clear();
        // A new object for each case, because an object keeps the first company and period it was
        // given.
        clsCnsPrueba cns(&oyente, caso.opciones);
        cns.usaRejilla = caso.usaRejilla;
        // The expected result comes from the last event: a failed check puts its Error after
        // FinConsulta(False), so only a run ending in FinConsulta(True) expects true.
        const bool esperado = caso.eventos.endsWith(kBien);
        EXPECT_EQ(cns.Inicializa(caso.conEmpresa ? &empresa : nullptr, caso.conPeriodo ? &periodo : nullptr), esperado);
        EXPECT_EQ(oyente.vistos, caso.eventos);
    }
}

TEST_F(FrameConsulta, ElPrimerPeriodoYLaPrimeraEmpresaSeQuedanYSeTomanPorReferencia) {
    CreaBDEmpresa(kBDEmpresa, 1, QStringLiteral("ADMIN1"));
    clsCnsPrueba cns(&oyente, {});
    ASSERT_TRUE(cns.Inicializa(&empresa, &periodo));
    EXPECT_EQ(cns.Empresa(), &empresa);
    EXPECT_EQ(cns.PeriodoDado(), &periodo);
    EXPECT_EQ(cns.Periodo(), &periodo);

    // A change of period moves the query period; a second Inicializa keeps both
    // first ones, finds everything open and fails without an Error of its own.
    ClsPeriodo otro;
    otro.CreaConClvPer(200404, 200404);
    cns.CambiaPeriodo(&otro);
    // No database has this name. The missing general Error below shows that the second call never
    // tried to connect to it.
    ClsEmpresa otra = Empresa(2, QStringLiteral("NoExiste"));
    oyente.vistos.clear();
    EXPECT_FALSE(cns.Inicializa(&otra, &otro));
    // AbreLista appears because the default options attempt every opening; InitCtls does not,
    // since the openings failed.
    EXPECT_EQ(oyente.vistos, (QStringList{kIni, kAbre, kMal}));
    EXPECT_EQ(cns.Empresa(), &empresa);
    EXPECT_EQ(cns.PeriodoDado(), &periodo);
    EXPECT_EQ(cns.Periodo(), &otro);

    // Without a listener the frame still runs (its events go nowhere).
    clsCnsPrueba muda(nullptr, {});
    EXPECT_TRUE(muda.Inicializa(&empresa, &periodo));
    // Null arguments raise no complaint to see here, but the repeated call still returns false, as
    // it did with a listener.
    EXPECT_FALSE(muda.Inicializa());
}

}  // namespace
