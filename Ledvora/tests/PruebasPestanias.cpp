// The filter administrator's tab strip: one table of cases over the screens'
// QTabBar strip and the recording strip of the tests.
#include <gtest/gtest.h>

#include <QStringList>

#include "ErroresPrueba.h"
#include "cribalo/NumerosError.h"
#include "cribalo/PestaniasRegistro.h"
#include "shell/PestaniasQt.h"

namespace {

// A user's selection of the tab at a position, on each strip as a user makes it.
void EligeUsuario(cribalo::PestaniasRegistro& p, int i) { p.ClicDelUsuario(i); }
void EligeUsuario(ledvora::PestaniasQt& p, int i) { p.setCurrentIndex(i); }

// Writes down the selected key at each Click.
struct Oyente : cribalo::PestaniasEventos {
    QStringList clicks;
    void Click(cribalo::Pestanias& p) override { clicks << p.ClaveSeleccionada().value_or("?"); }
};

template <class T>
class Pestanias : public ::testing::Test {};
using Tiras = ::testing::Types<cribalo::PestaniasRegistro, ledvora::PestaniasQt>;
TYPED_TEST_SUITE(Pestanias, Tiras);

// Each step: "+K" adds tab K (caption "tK", tool tip "aK"; "+" alone the first
// tab, empty key), "sK" selects K by code, "p" the first tab, "uN" is a user's
// choice of position N, "-K" removes K. Then the Clicks seen and the selected key
// ("?" for none).
TYPED_TEST(Pestanias, CasosDeLaTira) {
    struct Caso {
        const char* pasos;
        const char* clicks;
        const char* seleccionada;
    };
    const Caso casos[] = {
        {"+ +F1 +F2", "", ""},               // the first tab is selected with no Click
        {"+ +F1 +F2 sF1 sF1", "F1", "F1"},   // selecting the selected tab raises nothing
        {"+ +F1 +F2 u2 u2 p", "F2,", ""},    // a user's choice, then the first by code
        {"+ +F1 +F2 sF2 -F2", "F2", "?"},    // removing the selected tab raises nothing
        {"+ +F1 +F2 sF2 -F2 p", "F2,", ""},  // the bar moved to F1; the first is selected anew
        {"+ +F1 sF1 -F1 p", "F1,", ""},      // the bar already moved to the first: still one Click
        {"+ +F1 +F2 sF1 -F2 p", "F1,", ""},  // another tab removed: the selection stays
        {"+ +F1 +F2 -F1 sF2", "F2", "F2"},
        {"+F1 -F1 +F2 sF2", "F2", "F2"},
    };
    for (const Caso& c : casos) {
        // The listener outlives the strip: the strip tells it when it goes.
        Oyente oyente;
        TypeParam tira;
        tira.AgregaOyente(&oyente);
        for (const QString& paso : QString::fromUtf8(c.pasos).split(u' ', Qt::SkipEmptyParts)) {
            const QString arg = paso.mid(1);
            switch (paso.at(0).unicode()) {
            case '+': tira.Agrega(arg, u't' + arg, u'a' + arg); break;
            case 's': tira.Selecciona(arg); break;
            case 'p': tira.SeleccionaPrimera(); break;
            case 'u': EligeUsuario(tira, arg.toInt()); break;
            case '-': tira.Quita(arg); break;
            }
        }
        EXPECT_EQ(oyente.clicks.join(u','), QString::fromUtf8(c.clicks)) << c.pasos;
        EXPECT_EQ(tira.ClaveSeleccionada().value_or("?"), QString::fromUtf8(c.seleccionada)) << c.pasos;
    }
}

TYPED_TEST(Pestanias, TextosPorClaveYRechazos) {
    TypeParam tira;
    tira.Agrega("", "General");
    tira.Agrega("clsCnsCtasF001", "Mis cuentas", "Las de caja");
    EXPECT_EQ(tira.Numero(), 2);
    EXPECT_EQ(tira.ClavePrimera(), "");
    EXPECT_EQ(tira.Clave(1), "clsCnsCtasF001");
    EXPECT_EQ(tira.Titulo("clsCnsCtasF001"), "Mis cuentas");
    EXPECT_EQ(tira.Ayuda("clsCnsCtasF001"), "Las de caja");
    tira.setTitulo("clsCnsCtasF001", "Otra");
    tira.setAyuda("clsCnsCtasF001", "Otra ayuda");
    EXPECT_EQ(tira.Titulo("clsCnsCtasF001"), "Otra");
    EXPECT_EQ(tira.Ayuda("clsCnsCtasF001"), "Otra ayuda");
    using pruebas::NumeroError;
    namespace errores = cribalo::errores;
    EXPECT_EQ(NumeroError([&] { tira.Selecciona("clsCnsCtasF002"); }), errores::kIndiceInvalido);
    EXPECT_EQ(NumeroError([&] { tira.Quita("clscnsctasf001"); }), errores::kIndiceInvalido);
    EXPECT_EQ(NumeroError([&] { tira.Titulo("X"); }), errores::kIndiceInvalido);
    EXPECT_EQ(NumeroError([&] { tira.Agrega("clsCnsCtasF001", "Doble"); }), errores::kClaveDuplicada);
    EXPECT_EQ(tira.Numero(), 2);
}

// The strip tells its listeners when it goes.
TEST(PestaniasQt, AvisaAlIrse) {
    struct Olvida : cribalo::PestaniasEventos {
        cribalo::Pestanias* tira = nullptr;
        void PestaniasLiberadas(cribalo::Pestanias& p) override {
            if (&p == tira) tira = nullptr;
        }
    } oyente;
    auto* tira = new ledvora::PestaniasQt;
    oyente.tira = tira;
    tira->AgregaOyente(&oyente);
    delete tira;
    EXPECT_EQ(oyente.tira, nullptr);
}

}  // namespace
