// The books' invariants after sequences a user runs through a month: late entries
// then the balance transfer, changes and deletions, the adjustment period,
// departments and a foreign currency, the year's end; each on line and not.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <vector>

#include "CuadreConsultas.h"
#include "EntornoInstalacion.h"
#include "InvariantesLibros.h"
#include "asentix/clsCnsCabPol.h"
#include "periflux/clsCnsPeriodos.h"
#include "periflux/clsCreaSigPer.h"
#include "periflux/clsTrasSaldos.h"
#include "utilvex/RejillaRegistro.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/TransaccionEnCurso.h"
#include "utilvex/clsBiblioFunc.h"

namespace {

using pruebas::InstalacionPrueba;
using pruebas::kAnio;

// A listener that hands over the grid and writes down the errors.
class Oyente : public asentix::clsCnsCabPolEventos {
public:
    void InitCtls(utilvex::bd::Recordset&) override {
        if (cns) cns->setGridCnsCabPol(&rejilla);
    }
    void Error(long n, const QString& d) override { errores << QStringLiteral("%1: %2").arg(n).arg(d); }
    asentix::clsCnsCabPol* cns = nullptr;
    utilvex::RejillaRegistro rejilla;
    QStringList errores;
};

// One line: account (shown form), department, debit, credit, rate.
struct L {
    const char* cuenta;
    int depto;
    double cargo, abono, tc = 1.0;
};

class Libros : public pruebas::EntornoInstalacion {
public:
    // Posts an entry into period `mes` from a list opened on month `lista`.
    int Postea(int mes, const std::vector<L>& lineas, int lista = 4) {
        int numero = 0;
        EXPECT_TRUE(IntentaPostea(mes, lineas, lista, &numero)) << oyente_.errores.join(u'\n').toStdString();
        return numero;
    }
    // Posts an entry the engine should refuse: its answer, with no test of its own.
    bool PosteaRehusada(int mes, const std::vector<L>& lineas) { return IntentaPostea(mes, lineas, mes); }
    // Replaces entry `numero` of period `mes` by one of these lines.
    void Cambia(int mes, int numero, const std::vector<L>& lineas, int lista = 4) {
        EXPECT_TRUE(IntentaCambia(mes, numero, lineas, lista)) << oyente_.errores.join(u'\n').toStdString();
    }
    void Borra(int mes, int numero, int lista = 4) {
        EXPECT_TRUE(IntentaBorra(mes, numero, lista)) << oyente_.errores.join(u'\n').toStdString();
    }
    // The same writes answering whether they went through; a list that cannot be
    // opened on those months writes nothing.
    bool IntentaPostea(int mes, const std::vector<L>& lineas, int lista, int* numero = nullptr) {
        auto* q = Lista(lista, mes);
        if (!q) return false;
        asentix::clsPoliza pol = Poliza(mes, lineas);
        const bool ok = q->ContabyGrabaPolM1(pol);
        if (numero) *numero = pol.Cabeza().Numero();
        return ok;
    }
    bool IntentaCambia(int mes, int numero, const std::vector<L>& lineas, int lista) {
        auto* q = Lista(lista, mes);
        if (!q) return false;
        auto anterior = Guardada(*q, numero);
        EXPECT_TRUE(anterior) << numero;
        if (!anterior) return false;
        asentix::clsPoliza nueva = Poliza(mes, lineas);
        nueva.Cabeza() = anterior->Cabeza();
        return q->ContabyGrabaPolM3(*anterior, nueva);
    }
    bool IntentaBorra(int mes, int numero, int lista) {
        auto* q = Lista(lista, mes);
        if (!q) return false;
        auto guardada = Guardada(*q, numero);
        EXPECT_TRUE(guardada) << numero;
        return guardada && q->ContabyGrabaPolM2(*guardada);
    }
    // The balance transfer from `desde` to `hasta` (months of kAnio; 14 is January of the next year).
    void Traspasa(int desde, int hasta) { ASSERT_TRUE(IntentaTraspasa(desde, hasta)); }
    bool IntentaTraspasa(int desde, int hasta) {
        lista_.reset();
        periflux::clsTrasSaldos t;
        umbrava::ClsPeriodo actual = Periodo(desde), destino = Periodo(hasta);
        if (!t.Inicializa(&emp, &actual)) return false;
        t.setPeriodoFuente(actual);
        t.setPeriodoDestino(destino);
        return t.Ejecuta();
    }
    // The month-end after the adjustment period: January of the next year.
    void CreaEnero() { ASSERT_TRUE(IntentaCreaEnero()); }
    bool IntentaCreaEnero() {
        lista_.reset();
        periflux::clsCreaSigPer c;
        umbrava::ClsPeriodo actual = Periodo(13);
        if (!c.Inicializa(&emp, &actual) || !c.Ejecuta()) return false;
        conEnero_ = true;
        return true;
    }
    // Closes the first open period, or opens the last closed one, through the period list.
    bool CambiaEstado(int mes, bool abrir) {
        lista_.reset();
        struct Oyente : periflux::clsCnsPeriodosEventos {
            void InitCtls(utilvex::bd::Recordset&) override {
                if (lista) lista->setGridCnsPeriodos(&rejilla);
            }
            periflux::clsCnsPeriodos* lista = nullptr;
            utilvex::RejillaRegistro rejilla;
        } oyente;
        periflux::clsCnsPeriodos l(&oyente);
        oyente.lista = &l;
        umbrava::ClsPeriodo p = Periodo(mes);
        if (!l.Inicializa(&emp, &p)) return false;
        const std::int32_t clave = mes == 13 ? kAnio * 100 + 13 : p.ClvIniPer();
        utilvex::bd::Recordset& rs = *l.RsPeriodos();
        for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
            if (rs.Valor(QStringLiteral("IDPer")).toInt() == clave) return abrir ? l.AbrirPeriodo() : l.CerrarPeriodo();
        return false;
    }

    static umbrava::ClsPeriodo Periodo(int mes) {
        if (mes <= 13) return InstalacionPrueba::Periodo(mes);
        umbrava::ClsPeriodo p;
        p.CreaConClvPer((kAnio + 1) * 100 + 1, (kAnio + 1) * 100 + 1);
        return p;
    }
    QStringList Textos(int desde, int hasta) const {
        QStringList r;
        for (int m = desde; m <= hasta; ++m)
            if (m <= 13 || conEnero_) r << Periodo(m).ObtenIniPerTxt(true);
        return r;
    }
    void CierraLista() { lista_.reset(); }
    // The tables' invariants over these periods, and the ledger against the trial balance in every period.
    QStringList Revisa(const QStringList& periodos) {
        return pruebas::RevisaLibros(inst->Cnn(), emp.Clave(), emp.Mascara().toString(), periodos) +
               pruebas::CuadraAuxiliarYBalanza(inst->Cnn(), emp);
    }

    bool conEnero_ = false;

private:
    asentix::clsCnsCabPol* Lista(int lista, int mes) {
        lista_.reset();
        oyente_.errores.clear();
        perLista_ = Periodo(lista);
        lista_ = std::make_unique<asentix::clsCnsCabPol>(&oyente_);
        oyente_.cns = lista_.get();
        if (!lista_->Inicializa(&emp, &perLista_)) return nullptr;
        if (mes != lista) {
            umbrava::ClsPeriodo p = Periodo(mes);
            if (!lista_->CambPerActCon(p)) return nullptr;
        }
        return lista_.get();
    }
    asentix::clsPoliza Poliza(int mes, const std::vector<L>& lineas) {
        asentix::clsPoliza pol;
        const QDate fecha = mes == 13 ? QDate(kAnio, 12, 31) : Periodo(mes).FechaInicial().addDays(2);
        pol.Cabeza().Init(QStringLiteral("Dr"), 0, QDateTime(fecha, QTime(0, 0)), QStringLiteral("Administrador"),
                          QStringLiteral("Secuencia"));
        for (const L& l : lineas) {
            const double cargoComp = l.cargo * (l.tc - 1), abonoComp = l.abono * (l.tc - 1);
            pol.Partidas().Add(QString::fromLatin1(l.cuenta), {}, {}, {}, {}, {}, l.cargo, l.abono, cargoComp,
                               abonoComp, l.cargo + cargoComp, l.abono + abonoComp, static_cast<std::int16_t>(l.depto),
                               {}, {}, l.tc);
        }
        return pol;
    }
    std::unique_ptr<asentix::clsPoliza> Guardada(asentix::clsCnsCabPol& q, int numero) {
        utilvex::bd::Recordset& rs = *q.RsCabPol();
        for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
            if (rs.Valor(QStringLiteral("NumPol")).toInt() == numero) return q.ObtPolAct();
        return nullptr;
    }

    Oyente oyente_;
    umbrava::ClsPeriodo perLista_;
    std::unique_ptr<asentix::clsCnsCabPol> lista_;

protected:
    void TearDown() override {
        lista_.reset();
        pruebas::EntornoInstalacion::TearDown();
    }
};

struct Secuencia {
    const char* nombre;
    bool enLinea;
    std::function<void(Libros&)> pasos;
};

// Caja, Proveedores, Clientes (departmental), Bancos en dólares (currency 2 at 11.50), Ventas (departmental).
const Secuencia kSecuencias[] = {
    {"TardiaYTraspasoEnLinea", true,
     [](Libros& t) {
         t.Postea(4, {{"1000-001-01", 0, 100, 0}, {"2000-001-01", 0, 0, 100}});
         t.Postea(5, {{"5000-001-01", 0, 40, 0}, {"1000-001-01", 0, 0, 40}}, 5);
         t.Postea(4, {{"5000-001-01", 0, 500, 0}, {"2000-001-01", 0, 0, 500}}, 6);  // late, from June's list
     }},
    {"TardiaYTraspasoSinLinea", false,
     [](Libros& t) {
         t.Postea(4, {{"1000-001-01", 0, 100, 0}, {"2000-001-01", 0, 0, 100}});
         t.Traspasa(4, 13);
         t.Postea(5, {{"5000-001-01", 0, 40, 0}, {"1000-001-01", 0, 0, 40}}, 5);
         t.Postea(4, {{"5000-001-01", 0, 500, 0}, {"2000-001-01", 0, 0, 500}});
     }},
    {"CambioYBajaEnLinea", true,
     [](Libros& t) {
         const int a = t.Postea(4, {{"1000-001-01", 0, 100, 0}, {"2000-001-01", 0, 0, 100}});
         const int b = t.Postea(6, {{"5000-001-01", 0, 30, 0}, {"1000-001-01", 0, 0, 30}}, 6);
         t.Cambia(4, a, {{"1000-001-01", 0, 70, 0}, {"3000-001-01", 0, 0, 70}}, 9);
         t.Borra(6, b);
     }},
    {"CambioYBajaSinLinea", false,
     [](Libros& t) {
         const int a = t.Postea(4, {{"1000-001-01", 0, 100, 0}, {"2000-001-01", 0, 0, 100}});
         t.Cambia(4, a, {{"1000-001-01", 0, 70, 0}, {"3000-001-01", 0, 0, 70}});
         const int b = t.Postea(4, {{"5000-001-01", 0, 30, 0}, {"1000-001-01", 0, 0, 30}});
         t.Borra(4, b);
     }},
    {"PeriodoDeAjusteEnLinea", true,
     [](Libros& t) {
         t.Postea(13, {{"5000-001-01", 0, 12, 0}, {"2000-001-01", 0, 0, 12}});  // from April's list
         const int abril = t.Postea(4, {{"1000-001-01", 0, 80, 0}, {"3000-001-01", 0, 0, 80}}, 13);
         const int dic = t.Postea(12, {{"1000-001-01", 0, 5, 0}, {"2000-001-01", 0, 0, 5}}, 12);
         t.Borra(4, abril);  // from April's list: the adjustment period gives it back too
         t.Cambia(12, dic, {{"1000-001-01", 0, 6, 0}, {"2000-001-01", 0, 0, 6}}, 13);
     }},
    {"DepartamentosYDivisaEnLinea", true,
     [](Libros& t) {
         const int a =
             t.Postea(4, {{"1000-001-03", 2, 50, 0}, {"1000-001-02", 0, 10, 0, 11.5}, {"4000-001-01", 1, 0, 165}});
         t.Postea(7, {{"1000-001-03", 1, 20, 0}, {"4000-001-01", 2, 0, 20}}, 7);
         t.Cambia(4, a, {{"1000-001-03", 1, 50, 0}, {"1000-001-02", 0, 3, 0, 11.5}, {"4000-001-01", 2, 0, 84.5}});
         t.Postea(5, {{"2000-001-01", 0, 23, 0}, {"1000-001-02", 0, 0, 2, 11.5}}, 5);
     }},
    {"DepartamentosYDivisaSinLinea", false,
     [](Libros& t) {
         const int a =
             t.Postea(4, {{"1000-001-03", 2, 50, 0}, {"1000-001-02", 0, 10, 0, 11.5}, {"4000-001-01", 1, 0, 165}});
         t.Cambia(4, a, {{"1000-001-03", 1, 50, 0}, {"1000-001-02", 0, 3, 0, 11.5}, {"4000-001-01", 2, 0, 84.5}});
         t.Postea(5, {{"2000-001-01", 0, 23, 0}, {"1000-001-02", 0, 0, 2, 11.5}}, 5);
     }},
    {"FinDeAnioEnLinea", true,
     [](Libros& t) {
         t.Postea(12, {{"1000-001-02", 0, 4, 0, 11.5}, {"2000-001-01", 0, 0, 46}}, 12);
         t.Postea(13, {{"5000-001-01", 0, 9, 0}, {"1000-001-01", 0, 0, 9}}, 13);
         t.CreaEnero();
         t.Postea(11, {{"1000-001-03", 2, 15, 0}, {"4000-001-01", 2, 0, 15}}, 12);  // late, after January exists
     }},
    {"FinDeAnioSinLinea", false,
     [](Libros& t) {
         t.Postea(12, {{"1000-001-02", 0, 4, 0, 11.5}, {"2000-001-01", 0, 0, 46}}, 12);
         t.CreaEnero();
         t.Postea(13, {{"5000-001-01", 0, 9, 0}, {"1000-001-01", 0, 0, 9}}, 13);
     }},
};

class LibrosSecuencias : public Libros, public ::testing::WithParamInterface<Secuencia> {};

TEST_P(LibrosSecuencias, LasCifrasQuedanEnPieAntesYDespuesDelTraspaso) {
    const Secuencia& s = GetParam();
    emp.setContabilizarEnLinea(s.enLinea);
    emp.setSecuencial(true);
    s.pasos(*this);
    CierraLista();
    auto& cnn = inst->Cnn();
    const QStringList todos = Textos(1, 14), abiertos = Textos(4, 13);
    QStringList faltas = Revisa(todos);
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
    // On line the later open periods of the year are level at once.
    if (s.enLinea) {
        faltas = pruebas::RevisaArrastre(cnn, emp.Clave(), abiertos);
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
    }

    const auto antes = pruebas::SaldosDe(cnn, emp.Clave(), abiertos);
    Traspasa(4, conEnero_ ? 14 : 13);
    const auto despues = pruebas::SaldosDe(cnn, emp.Clave(), abiertos);
    if (s.enLinea) {
        // The transfer finds nothing posting on line has not already carried.
        QStringList cambios;
        for (auto it = despues.cbegin(); it != despues.cend(); ++it)
            if (antes.value(it.key()) != it.value())
                cambios << it.key() + QStringLiteral(": ") + antes.value(it.key()) + QStringLiteral(" -> ") +
                               it.value();
        EXPECT_TRUE(cambios.isEmpty()) << cambios.join(u'\n').toStdString();
    }
    // Every opening follows the previous final, across the year's end too.
    faltas = pruebas::RevisaArrastre(cnn, emp.Clave(), Textos(4, 14));
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
    faltas = Revisa(todos);
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
    // A second transfer changes nothing.
    const auto primera = pruebas::SaldosDe(cnn, emp.Clave(), Textos(4, 14));
    Traspasa(4, conEnero_ ? 14 : 13);
    EXPECT_EQ(pruebas::SaldosDe(cnn, emp.Clave(), Textos(4, 14)), primera);
}

// An account deleted in a later month (its balance zero) refuses posting on line;
// the balance transfer with automatic creation from the month before puts its row
// back, with the previous month's final balance as its opening, and posting goes
// through.
TEST_F(Libros, LaFilaQueFaltaLaDevuelveElTraspasoConAltaAutomatica) {
    emp.setSecuencial(true);
    const QString caja = pruebas::ClaveCuenta(QStringLiteral("1000-001-01"));
    const QString octubre = InstalacionPrueba::TablaCitada(utilvex::CTA_DAT, 10);
    inst->Cnn().Ejecuta(QStringLiteral("DELETE FROM %1 WHERE NumCta = ?").arg(octubre), {caja});
    EXPECT_FALSE(PosteaRehusada(6, {{"1000-001-01", 0, 100, 0}, {"3000-001-01", 0, 0, 100}}));
    emp.setAltaAutoCETS(true);
    Traspasa(9, 10);
    EXPECT_EQ(
        pruebas::Valor(inst->Cnn(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NumCta = ?").arg(octubre), {caja})
            .toInt(),
        1);
    Postea(6, {{"1000-001-01", 0, 100, 0}, {"3000-001-01", 0, 0, 100}}, 6);
    EXPECT_EQ(
        pruebas::Valor(inst->Cnn(), QStringLiteral("SELECT SaldoIni FROM %1 WHERE NumCta = ?").arg(octubre), {caja})
            .toDouble(),
        100.0);
    CierraLista();
    const QStringList faltas = Revisa(Textos(1, 13)) + pruebas::RevisaArrastre(inst->Cnn(), emp.Clave(), Textos(4, 13));
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// A seeded run of a few hundred steps over one year: postings, changes and
// deletions (departments, dollars) from lists of any open month, on line and not,
// month closes and reopenings, the next year's January, balance transfers. After
// every step the whole books hold, and every pair of periods that nothing left
// waiting for a transfer opens with the earlier one's final balances.
TEST_F(Libros, UnaSecuenciaAlAzarDejaLosLibrosEnPieTrasCadaPaso) {
    // Another run: LEDVORA_SEMILLA=n in the environment.
    const unsigned kSemilla = qEnvironmentVariableIsSet("LEDVORA_SEMILLA")
                                  ? static_cast<unsigned>(qEnvironmentVariableIntValue("LEDVORA_SEMILLA"))
                                  : 20040401u;
    constexpr int kPasos = 300;
    emp.setSecuencial(true);
    std::mt19937 azar(kSemilla);
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    const char* const nacionales[] = {"1000-001-01", "2000-001-01", "3000-001-01"};
    const char* const departamentales[] = {"1000-001-03", "4000-001-01", "5000-001-01"};
    // Balanced lines in national currency; a dollar line in even cents, so its equivalent at 11.50 is whole cents.
    auto lineas = [&] {
        std::vector<L> r;
        std::int64_t neto = 0;
        for (int i = entre(1, 3); i > 0; --i) {
            const bool cargo = entre(0, 1) == 1;
            std::int64_t centavos = entre(1, 50000), nacional = centavos;
            L l{nacionales[entre(0, 2)], 0, 0, 0};
            switch (entre(0, 3)) {
            case 0:
                centavos = 2 * entre(1, 5000);
                nacional = centavos * 23 / 2;
                l = {"1000-001-02", 0, 0, 0, 11.5};
                break;
            case 1: l = {departamentales[entre(0, 2)], entre(0, 2), 0, 0}; break;
            }
            (cargo ? l.cargo : l.abono) = static_cast<double>(centavos) / 100.0;
            neto += cargo ? nacional : -nacional;
            r.push_back(l);
        }
        L cierre{nacionales[entre(0, 2)], 0, 0, 0};
        (neto > 0 ? cierre.abono : cierre.cargo) = static_cast<double>(neto > 0 ? neto : -neto) / 100.0;
        if (neto != 0 || r.size() < 2) r.push_back(cierre);
        return r;
    };

    struct Guardada {
        int mes, numero;
    };
    std::vector<Guardada> polizas;
    std::set<int> pendientes;  // months whose next period may open with an older final balance
    int primerAbierto = 4;
    QStringList bitacora;
    auto& cnn = inst->Cnn();
    for (int paso = 0; paso < kPasos; ++paso) {
        const int ultimo = conEnero_ ? 14 : 13;
        const bool enLinea = emp.ContabilizarEnLinea();
        const int tipo = entre(0, 99);
        const auto antes = pruebas::SaldosDe(cnn, emp.Clave(), Textos(1, 14));
        QString que;
        bool ok = false;
        int mes = entre(4, ultimo);
        // A write in `mes` went through: what the next transfer still has to carry.
        auto escrito = [&](int m) {
            if (!enLinea) pendientes.insert(m);
            if (m <= 13 && conEnero_) pendientes.insert(13);
        };
        if (tipo < 40 || polizas.empty()) {
            const int lista = entre(primerAbierto, ultimo);
            const auto l = lineas();
            int numero = 0;
            ok = IntentaPostea(mes, l, lista, &numero);
            que = QStringLiteral("posting %1 lines into %2 from %3").arg(l.size()).arg(mes).arg(lista);
            EXPECT_EQ(ok, mes >= primerAbierto) << que.toStdString();
            if (ok) {
                polizas.push_back({mes, numero});
                escrito(mes);
            }
        } else if (tipo < 70) {
            const std::size_t cual = static_cast<std::size_t>(entre(0, static_cast<int>(polizas.size()) - 1));
            const Guardada g = polizas[cual];
            mes = g.mes;
            const int lista = entre(primerAbierto, ultimo);
            if (tipo < 55) {
                ok = IntentaCambia(g.mes, g.numero, lineas(), lista);
                que = QStringLiteral("change of %1/%2 from %3").arg(g.mes).arg(g.numero).arg(lista);
            } else {
                ok = IntentaBorra(g.mes, g.numero, lista);
                que = QStringLiteral("deletion of %1/%2 from %3").arg(g.mes).arg(g.numero).arg(lista);
                if (ok) polizas.erase(polizas.begin() + static_cast<std::ptrdiff_t>(cual));
            }
            EXPECT_EQ(ok, g.mes >= primerAbierto) << que.toStdString();
            if (ok) escrito(g.mes);
        } else if (tipo < 78) {
            emp.setContabilizarEnLinea(!enLinea);
            ok = true;
            que = QStringLiteral("posting on line %1").arg(!enLinea);
        } else if (tipo < 85) {
            const bool abrir = primerAbierto > 4 && (primerAbierto >= 11 || entre(0, 1) == 1);
            const int m = abrir ? primerAbierto - 1 : primerAbierto;
            ok = CambiaEstado(m, abrir);
            que = QStringLiteral("%1 %2").arg(abrir ? QStringLiteral("opening") : QStringLiteral("closing")).arg(m);
            EXPECT_TRUE(ok) << que.toStdString();
            if (ok) primerAbierto += abrir ? -1 : 1;
        } else if (tipo < 97 || conEnero_) {
            const int desde = entre(3, ultimo - 1), hasta = entre(desde + 1, ultimo);
            ok = IntentaTraspasa(desde, hasta);
            que = QStringLiteral("transfer %1 to %2").arg(desde).arg(hasta);
            // What it carried changes the last period's final balances, which the one after it opens with.
            bool cambia = false;
            for (int m = desde; ok && m < hasta; ++m) cambia = pendientes.erase(m) > 0 || cambia;
            if (cambia && hasta < ultimo) pendientes.insert(hasta);
        } else {
            ok = IntentaCreaEnero();
            que = QStringLiteral("January of the next year");
            EXPECT_TRUE(ok);
            pendientes.insert(13);
        }
        bitacora
            << QStringLiteral("%1 %2: %3").arg(paso).arg(que, ok ? QStringLiteral("ok") : QStringLiteral("refused"));
        CierraLista();

        QStringList faltas = Revisa(Textos(1, 14));
        for (int m = 1; m < (conEnero_ ? 14 : 13); ++m)
            if (!pendientes.count(m)) faltas += pruebas::RevisaArrastre(cnn, emp.Clave(), Textos(m, m + 1));
        if (!ok && pruebas::SaldosDe(cnn, emp.Clave(), Textos(1, 14)) != antes)
            faltas << QStringLiteral("a refused write changed balances");
        ASSERT_TRUE(faltas.isEmpty()) << "seed " << kSemilla << ", step " << paso << "\n"
                                      << bitacora.join(u'\n').toStdString() << "\n"
                                      << faltas.join(u'\n').toStdString();
    }
}

// A fault planted in the tables of a posted year, and the line of the books'
// check that reports it: so that no check goes blind.
struct Falta {
    const char* nombre;
    // %1 the table, ? the account; with no account, statements on the entry headers (%1)
    // and lines (%2), in an order that keeps every line's header
    const char* sentencia;
    std::int32_t tabla;
    int desde, hasta;  // the months it is planted in
    const char* cuenta;
    const char* reporte;
};

const Falta kFaltas[] = {
    {"MovimientoSinLineas", "UPDATE %1 SET Debe = Debe + 10000 WHERE NumCta = ?", utilvex::CTA_DAT, 5, 5, "1000-001-01",
     "may2004 Cta 1000-001-01: Debe 31.0000"},
    {"PadreSinHijos", "UPDATE %1 SET SaldoIni = SaldoIni + 10000 WHERE NumCta = ?", utilvex::CTA_DAT, 7, 7, "1000-001",
     "jul2004 padre 1000-001-00: SaldoIni"},
    {"DeptosConDepto0", "UPDATE %1 SET SaldoIni = SaldoIni + 10000 WHERE NumCta = ? AND Depto = 2", utilvex::DPT_DAT, 1,
     13, "1000-001-03", "jun2004 deptos 1000-001-03: SaldoIni 21.0000"},
    {"LineaFueraDeSuPeriodo",
     "INSERT INTO %1 (TipoPol, NumPol, FechaPol, Concepto, BandAudi, NomUsuCap, FechaCapt) SELECT TipoPol, NumPol,"
     " '2004-06-03 00:00:00', Concepto, BandAudi, NomUsuCap, FechaCapt FROM %1 WHERE TipoPol = 'Dr' AND NumPol = 1;"
     " UPDATE %2 SET FechaPol = '2004-06-03 00:00:00' WHERE TipoPol = 'Dr' AND NumPol = 1;"
     " DELETE FROM %1 WHERE TipoPol = 'Dr' AND NumPol = 1 AND FechaPol <> '2004-06-03 00:00:00'",
     utilvex::CPZ_DAT, 5, 5, "", "may2004 1000-001-01: nivel balanza DebeEquiMN 30.0000, auxiliar 0.0000"},
    {"AperturaSinArrastre", "UPDATE %1 SET SaldoIni = SaldoIni + 10000 WHERE NumCta = ?", utilvex::CTA_DAT, 9, 9,
     "2000-001-01", "sep2004 200000101000000000003 SaldoIni"},
};

class LibrosFaltas : public Libros, public ::testing::WithParamInterface<Falta> {};

TEST_P(LibrosFaltas, LaRevisionLaReporta) {
    const Falta& f = GetParam();
    emp.setSecuencial(true);
    Postea(4, {{"1000-001-03", 0, 50, 0}, {"1000-001-03", 2, 20, 0}, {"4000-001-01", 1, 0, 70}});
    Postea(5, {{"1000-001-01", 0, 30, 0}, {"1000-001-02", 0, 0, 2, 11.5}, {"2000-001-01", 0, 0, 7}}, 5);
    Postea(6, {{"5000-001-01", 2, 1, 0}, {"1000-001-03", 0, 0, 1}}, 6);
    CierraLista();
    auto revisa = [&] {
        return Revisa(Textos(1, 13)) + pruebas::RevisaArrastre(inst->Cnn(), emp.Clave(), Textos(1, 13));
    };
    ASSERT_TRUE(revisa().isEmpty()) << revisa().join(u'\n').toStdString();
    {
        utilvex::bd::TransaccionEnCurso t(inst->Cnn());
        for (int mes = f.desde; mes <= f.hasta; ++mes) {
            const QString sentencia = QString::fromLatin1(f.sentencia);
            if (*f.cuenta)
                inst->Cnn().Ejecuta(sentencia.arg(InstalacionPrueba::TablaCitada(f.tabla, mes)),
                                    {pruebas::ClaveCuenta(QString::fromLatin1(f.cuenta))});
            else
                for (QString s : sentencia.split(QStringLiteral("; ")))
                    inst->Cnn().Ejecuta(
                        s.replace(QStringLiteral("%1"), InstalacionPrueba::TablaCitada(utilvex::CPZ_DAT, mes))
                            .replace(QStringLiteral("%2"), InstalacionPrueba::TablaCitada(utilvex::DPZ_DAT, mes)));
        }
        t.Confirma();
    }
    const QStringList faltas = revisa();
    EXPECT_FALSE(faltas.filter(QString::fromLatin1(f.reporte)).isEmpty()) << faltas.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tabla, LibrosFaltas, ::testing::ValuesIn(kFaltas),
                         [](const ::testing::TestParamInfo<Falta>& i) { return std::string(i.param.nombre); });

INSTANTIATE_TEST_SUITE_P(Tabla, LibrosSecuencias, ::testing::ValuesIn(kSecuencias),
                         [](const ::testing::TestParamInfo<Secuencia>& i) { return std::string(i.param.nombre); });

}  // namespace
