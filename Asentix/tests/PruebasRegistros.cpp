// The account and department records: defaults, the checked setters, the level
// rules and the keyed collection of departments.
#include <gtest/gtest.h>

#include <functional>

#include "EntornoPruebas.h"
#include "ErroresPrueba.h"
#include "asentix/NumerosError.h"
#include "asentix/clsCuenta.h"

using asentix::clsCuenta;
using asentix::clsDepartamentos;
namespace errores = asentix::errores;

// Checks the account and department records through their public methods, with new objects in each
// test, so no test depends on another. The account tests go from the defaults through the setters
// to the values derived from the stored number, type and nature. Tables of cases drive the rules
// that depend on input, and each check in them prints its input on failure. The last two tests
// cover ownership: an account holds its own department collection, which is then tested alone for
// order, keys and refusals.
TEST(Cuenta, UnaCuentaNuevaTieneLosValoresDeLaTablaSalvoReqTrasSaldos) {
    const clsCuenta c;
    EXPECT_EQ(c.Numero(), QString());
    EXPECT_EQ(c.Descripcion(), QString());
    EXPECT_TRUE(c.Estatus());
    EXPECT_EQ(c.Tipo(), QStringLiteral("A"));
    EXPECT_EQ(c.Naturaleza(), QStringLiteral("D"));
    EXPECT_TRUE(c.Detalle());
    EXPECT_FALSE(c.Departamental());
    EXPECT_FALSE(c.Movimientos());
    EXPECT_FALSE(c.ReqTrasSaldos());
    EXPECT_FALSE(c.AfePolAjuCam());
    EXPECT_EQ(c.Moneda(), 1);
    EXPECT_EQ(c.Nivel(), 1);
    for (double importe :
         {c.SaldoInicial(), c.SaldoFinal(), c.Cargos(), c.Abonos(), c.SaldoInicialComplementario(),
          c.SaldoFinalComplementario(), c.CargosComplementarios(), c.AbonosComplementarios(), c.SaldoIniEquiMN(),
          c.SaldoFinEquiMN(), c.CargosEquiMN(), c.AbonosEquiMN(), c.PreAnual(), c.PreMensual(), c.PreAcumulado()})
        EXPECT_EQ(importe, 0.0);
    EXPECT_EQ(c.Departamentos().Count(), 0);
}

// The same text goes to both setters, so each row shows two independent checks. "D" is no valid
// type and becomes "A", yet it is kept as nature. Matching is on one exact capital letter: "a",
// "d" and "AP" all fall back.
TEST(Cuenta, TipoYNaturalezaGuardanUnaLetraValidaOA) {
    struct Caso {
        QString valor, tipo, naturaleza;
    } casos[] = {
        {"O", "O", "A"},  {"P", "P", "A"}, {"D", "A", "D"}, {"a", "A", "A"},
        {"AP", "A", "A"}, {"", "A", "A"},  {"X", "A", "A"}, {"d", "A", "A"},
    };
    for (const Caso& k : casos) {
        // A new account starts with nature "D", so the expected "A" for "X" proves that a refused
        // letter overwrites the old value instead of leaving it.
        clsCuenta c;
        c.setTipo(k.valor);
        c.setNaturaleza(k.valor);
        EXPECT_EQ(c.Tipo(), k.tipo) << k.valor.toStdString();
        EXPECT_EQ(c.Naturaleza(), k.naturaleza) << k.valor.toStdString();
    }
}

TEST(Cuenta, NivelAfectacionYClasificacion) {
    struct Caso {
        QString numero;
        bool detalle;
        QString tipo, naturaleza;
        int nivel;
        bool afectacion3;  // ValAfectacion(3)
        bool clasificacion;
    } casos[] = {
        {"110000100200000000003", false, "A", "D", 3, false, true},
        {"110000100200000000003", true, "A", "A", 3, true, false},
        {"110000100000000000002", false, "P", "D", 2, true, false},
        {"110000100000000000002", true, "P", "A", 2, true, true},
        {"110000000000000000001", true, "C", "A", 1, true, true},
        {"110000000000000000001", true, "R", "D", 1, true, true},
        {"110000000000000000001", true, "R", "A", 1, true, true},
        {"", false, "E", "A", 1, true, true},
        {"", true, "O", "D", 1, true, true},
    };
    for (const Caso& k : casos) {
        clsCuenta c;
        c.setNumero(k.numero);
        c.setDetalle(k.detalle);
        c.setTipo(k.tipo);
        c.setNaturaleza(k.naturaleza);
        // The level is the last digit of the number: "110000100200000000003" ends in 3 and gives
        // 3. An empty number gives 1.
        EXPECT_EQ(c.Nivel(), k.nivel) << k.numero.toStdString();
        // Among these rows only a level 3 account without detail fails for level 3; the same
        // number with detail passes, and so do levels 1 and 2 either way.
        EXPECT_EQ(c.ValAfectacion(3), k.afectacion3) << k.numero.toStdString() << k.detalle;
        // Type "A" passes with nature "D" and "P" with "A"; the opposite pairs fail. "R" passes
        // with both natures.
        EXPECT_EQ(c.ValClasificacion(), k.clasificacion) << k.tipo.toStdString() << k.naturaleza.toStdString();
    }
}

TEST(Cuenta, UnaClaveQueNoTerminaEnDigitoNoTieneNivel) {
    clsCuenta c;
    // The setter accepts this key; the error comes later, when the level is needed.
    c.setNumero(QStringLiteral("11000000000000000000X"));
    EXPECT_EQ(pruebas::NumeroError([&] { c.Nivel(); }), errores::kNivelInvalido);
    EXPECT_EQ(pruebas::NumeroError([&] { c.ValAfectacion(3); }), errores::kNivelInvalido);
}

TEST(Cuenta, FormaMostradaConLaMascaraDeLaEmpresa) {
    clsCuenta c;
    c.setNumero(QStringLiteral("110000100000000000002"));
    // The mask's groups take 4, 3 and 2 digits from the left: 1100, 001, 00. Its zero groups add
    // neither digits nor hyphens, and the remaining digits, the level included, are not shown.
    EXPECT_EQ(c.ObtCtaConFormato(QStringLiteral("4-3-2-0-0-0-0-0-0")), QStringLiteral("1100-001-00"));
}

TEST(Cuenta, LaCopiaTieneDepartamentosPropiosYLosDepartamentosNoSeReemplazan) {
    clsCuenta c;
    clsDepartamentos* propios = &c.Departamentos();
    c.Departamentos().Add(2);
    clsCuenta copia = c;
    copia.Departamentos().Add(5);
    EXPECT_EQ(c.Departamentos().Count(), 1);
    EXPECT_EQ(copia.Departamentos().Count(), 2);
    c = copia;
    // Assignment replaces the contents, not the collection object, so a pointer taken earlier
    // stays valid and now sees both departments.
    EXPECT_EQ(&c.Departamentos(), propios);
    EXPECT_EQ(c.Departamentos().Count(), 2);
}

TEST(Departamentos, PosicionesYLlavesAltasRepetidasYLimpieza) {
    clsDepartamentos d;
    EXPECT_EQ(d.Add(3).ID(), 3);
    EXPECT_EQ(d.Add(5, QStringLiteral("Ventas")).Nombre(), QStringLiteral("Ventas"));
    EXPECT_EQ(d.Count(), 2);
    // An integer is a position counted from 1, while a text is the department's ID.
    EXPECT_EQ(d.Item(1).ID(), 3);
    EXPECT_EQ(d.Item(2).ID(), 5);
    EXPECT_EQ(d.Item("5").ID(), 5);
    EXPECT_EQ(d.Item(QStringLiteral("3")).ID(), 3);
    EXPECT_EQ(d[1].Nombre(), QString());

    struct Rechazo {
        const char* que;
        std::function<void()> f;
        long numero;
    } rechazos[] = {
        {"Add(3)", [&] { d.Add(3); }, errores::kDeptoRepetido},
        {"Item(0)", [&] { d.Item(0); }, errores::kDeptoInexistente},
        {"Item(3)", [&] { d.Item(3); }, errores::kDeptoInexistente},
        {"Item(\"1\")", [&] { d.Item("1"); }, errores::kDeptoInexistente},
        {"Delete(\"7\")", [&] { d.Delete("7"); }, errores::kDeptoInexistente},
        {"Delete(9)", [&] { d.Delete(9); }, errores::kDeptoInexistente},
    };
    for (const Rechazo& r : rechazos) {
        EXPECT_EQ(pruebas::NumeroError(r.f), r.numero) << r.que;
        // A refused call must leave the collection as it was, which also lets the next row start
        // from the same two departments.
        EXPECT_EQ(d.Count(), 2) << r.que;
    }

    d.Add(8);
    d.Delete("5");
    QList<int> orden;
    for (const auto& depto : d) orden << depto.ID();
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(orden, (QList<int>{3, 8}));
    d.Delete(1);
    // Removing position 1 moves the later departments down, so ID 8 passes from position 2 to 1.
    EXPECT_EQ(d.Item(1).ID(), 8);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    // ID 3 is accepted again because removal also frees its key.
    d.Add(3);
    EXPECT_EQ(d.Count(), 1);
}
