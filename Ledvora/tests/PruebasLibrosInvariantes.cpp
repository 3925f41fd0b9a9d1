// The books' invariants after sequences a user runs through a month: late entries
// then the balance transfer, changes and deletions, the adjustment period,
// departments and a foreign currency, the year's end; each on line and not.
#include <gtest/gtest.h>

#include <functional>

#include "CuadreConsultas.h"
#include "EntornoInstalacion.h"
#include "InvariantesLibros.h"
#include "asentix/clsCnsCabPol.h"
#include "periflux/clsCreaSigPer.h"
#include "periflux/clsTrasSaldos.h"
#include "utilvex/RejillaRegistro.h"
#include "utilvex/bd/Conexion.h"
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
    int Postea(int mes, std::initializer_list<L> lineas, int lista = 4) {
        auto& q = Lista(lista, mes);
        asentix::clsPoliza pol = Poliza(mes, lineas);
        EXPECT_TRUE(q.ContabyGrabaPolM1(pol)) << oyente_.errores.join(u'\n').toStdString();
        return pol.Cabeza().Numero();
    }
    // Posts an entry the engine should refuse: its answer, with no test of its own.
    bool PosteaRehusada(int mes, std::initializer_list<L> lineas) {
        auto& q = Lista(mes, mes);
        asentix::clsPoliza pol = Poliza(mes, lineas);
        return q.ContabyGrabaPolM1(pol);
    }
    // Replaces entry `numero` of period `mes` by one of these lines.
    void Cambia(int mes, int numero, std::initializer_list<L> lineas, int lista = 4) {
        auto& q = Lista(lista, mes);
        auto anterior = Guardada(q, numero);
        ASSERT_TRUE(anterior);
        asentix::clsPoliza nueva = Poliza(mes, lineas);
        nueva.Cabeza() = anterior->Cabeza();
        EXPECT_TRUE(q.ContabyGrabaPolM3(*anterior, nueva)) << oyente_.errores.join(u'\n').toStdString();
    }
    void Borra(int mes, int numero, int lista = 4) {
        auto& q = Lista(lista, mes);
        auto guardada = Guardada(q, numero);
        ASSERT_TRUE(guardada);
        EXPECT_TRUE(q.ContabyGrabaPolM2(*guardada)) << oyente_.errores.join(u'\n').toStdString();
    }
    // The balance transfer from `desde` to `hasta` (months of kAnio; 14 is January of the next year).
    void Traspasa(int desde, int hasta) {
        lista_.reset();
        periflux::clsTrasSaldos t;
        umbrava::ClsPeriodo actual = Periodo(desde), destino = Periodo(hasta);
        ASSERT_TRUE(t.Inicializa(&emp, &actual));
        t.setPeriodoFuente(actual);
        t.setPeriodoDestino(destino);
        ASSERT_TRUE(t.Ejecuta());
    }
    // The month-end after the adjustment period: January of the next year.
    void CreaEnero() {
        lista_.reset();
        periflux::clsCreaSigPer c;
        umbrava::ClsPeriodo actual = Periodo(13);
        ASSERT_TRUE(c.Inicializa(&emp, &actual));
        ASSERT_TRUE(c.Ejecuta());
        conEnero_ = true;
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
    asentix::clsCnsCabPol& Lista(int lista, int mes) {
        lista_.reset();
        oyente_.errores.clear();
        perLista_ = Periodo(lista);
        lista_ = std::make_unique<asentix::clsCnsCabPol>(&oyente_);
        oyente_.cns = lista_.get();
        EXPECT_TRUE(lista_->Inicializa(&emp, &perLista_));
        if (mes != lista) {
            umbrava::ClsPeriodo p = Periodo(mes);
            EXPECT_TRUE(lista_->CambPerActCon(p));
        }
        return *lista_;
    }
    asentix::clsPoliza Poliza(int mes, std::initializer_list<L> lineas) {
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

INSTANTIATE_TEST_SUITE_P(Tabla, LibrosSecuencias, ::testing::ValuesIn(kSecuencias),
                         [](const ::testing::TestParamInfo<Secuencia>& i) { return std::string(i.param.nombre); });

}  // namespace
