// Filter fields, their collection, their criterion texts and the conversions of
// their values; the saved-filter collection's refusals.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include "EntornoPruebas.h"
#include "ErroresPrueba.h"
#include "cribalo/NumerosError.h"
#include "cribalo/Valores.h"
#include "cribalo/clsCamposFiltrado.h"
#include "cribalo/clsFiltrosConfig.h"

using namespace cribalo;
using pruebas::NumeroError;
namespace errores = cribalo::errores;

namespace {

// Positions run from 1 to Count(), hence the start at 1: Item(0) raises kIndiceInvalido.
QStringList Ids(const clsCamposFiltrado& campos) {
    QStringList ids;
    for (int i = 1; i <= campos.Count(); ++i) ids << campos.Item(i).Id();
    return ids;
}

// In an empty collection these take C001, C002 and C003, the Ids the tests count on. NumCta goes
// in twice, as the two ends of a range: names may repeat, since the Id is the key.
void Llena(clsCamposFiltrado& c) {
    c.Add("NumCta", tCadena, opMayoroIgual, "000000000000000000000");
    c.Add("NumCta", tCadena, opMenoroIgual, "999999999999999999999");
    c.Add("Afectable", tBool, opIgual, -1);
}

TEST(CamposFiltrado, IdsQueSoloCrecenYCoincidenEntreColecciones) {
    clsCamposFiltrado a, b;
    Llena(a);
    Llena(b);
    EXPECT_EQ(Ids(a), QStringList({"C001", "C002", "C003"}));
    EXPECT_EQ(Ids(a), Ids(b));
    // Ids are matched in any case, so "c002" removes C002. The counter stays at 3, which makes the
    // next field C004 and leaves the gap open.
    a.Delete("c002");
    EXPECT_EQ(a.Add("Moneda", tNumero, opIgual, 1).Id(), "C004");
    EXPECT_EQ(Ids(a), QStringList({"C001", "C003", "C004"}));
    // Position 2 is still C002 here, so b loses the same field as a did and both lists stay equal.
    b.Delete(2);
    b.Add("Moneda", tNumero, opIgual, 1);
    EXPECT_EQ(Ids(a), Ids(b));
    // A copy keeps the counter, so it goes on numbering alike.
    clsCamposFiltrado copia(a);
    // Each collection has its own counter, both at 4, so each call gives C005 whichever runs
    // first.
    EXPECT_EQ(copia.Add("X", tNumero, opIgual, 0).Id(), a.Add("X", tNumero, opIgual, 0).Id());

    // By Id (any case) or by position, [] as Item; Valor starts as Defecto and moves alone.
    clsCampoFiltrado& moneda = a["C004"];
    // Equal addresses show that both calls hand out the stored field and not a copy. C004 sits at
    // position 3 because C002 is gone.
    EXPECT_EQ(&moneda, &a.Item(3));
    EXPECT_EQ(moneda.Valor(), QVariant(1));
    moneda.setValor(2);
    EXPECT_EQ(moneda.Defecto(), QVariant(1));
    // The copy holds its own fields: setValor(2) on a's field leaves this one at 1.
    EXPECT_EQ(copia[3].Valor(), QVariant(1));
}

TEST(CamposFiltrado, CriterioDeCadaCaso) {
    struct Caso {
        const char* nombre;
        TipoEnum tipo;
        // An int, so that the table can also hold 0 and 8, for which the criterion carries no
        // operator: name, blank, value.
        int operador;
        QVariant valor;
        const char* criterio;
    };
    // The field's type decides how the value is written: text in single quotes with inner quotes
    // doubled, numbers bare with a decimal point, dates between # as day/month/year, booleans as
    // -1 or 0. A null number leaves nothing after the operator.
    const Caso casos[] = {
        {"NumCta", tCadena, opMayoroIgual, 110, "NumCta >='110'"},
        {"Descripcion", tCadena, opPatron, "Caja*", "Descripcion like'Caja*'"},
        {"Moneda", tNumero, opIgual, 2, "Moneda =2"},
        {"Afectable", tBool, opIgual, -1, "Afectable =-1"},
        {"FechaPol", tFecha, opMenoroIgual, QDate(2000, 1, 31), "FechaPol <=#31/01/2000#"},
        {"Nombre", tCadena, opIgual, "O'Brien", "Nombre ='O''Brien'"},
        {"NumCta", tCadena, 0, "110", "NumCta '110'"},
        {"NumCta", tCadena, 8, "110", "NumCta '110'"},
        {"Moneda", tNumero, opIgual, QVariant(), "Moneda ="},
        {"Moneda", tNumero, opDiferente, 2.5, "Moneda <>2.5"},
        {"SaldoFin", tNumero, opMayor, "1,5", "SaldoFin >1,5"},  // kept as it is, for the recordset to refuse
        {"Afectable", tBool, opIgual, true, "Afectable =-1"},
        {"Afectable", tBool, opDiferente, "False", "Afectable <>0"},  // a reloaded boolean
        {"Afectable", tBool, opIgual, " -1 ", "Afectable =-1"},
        {"FechaPol", tFecha, opMayor, QDateTime(QDate(2000, 1, 31), QTime(10, 5)), "FechaPol >#31/01/2000 10:05:00#"},
    };
    for (const Caso& c : casos) {
        clsCamposFiltrado campos;
        clsCampoFiltrado& f = campos.Add(c.nombre, c.tipo, static_cast<OperadorEnum>(c.operador), c.valor);
        EXPECT_EQ(f.Criterio(), QString::fromUtf8(c.criterio)) << c.criterio;
    }
}

// A boolean field keeps the integer its criterion made of its value; what is no
// boolean nor number ("T": the field does not restrict) is refused.
TEST(CamposFiltrado, CampoLogicoConvierteSuValor) {
    clsCamposFiltrado campos;
    clsCampoFiltrado& f = campos.Add("Afectable", tBool, opIgual, "-1");
    // Called for its side effect: it replaces the text "-1" in Valor by a Short, while Defecto
    // keeps the text.
    f.Criterio();
    EXPECT_EQ(f.Valor().typeId(), QMetaType::Short);
    EXPECT_EQ(f.Valor().toInt(), -1);
    EXPECT_EQ(f.Defecto(), QVariant("-1"));
    // Empty text and a null value are refused here, whereas a tNumero field with a null value
    // still gives a criterion.
    for (const QVariant& v : {QVariant("T"), QVariant(""), QVariant(), QVariant(QDate(2000, 1, 1))}) {
        f.setValor(v);
        EXPECT_EQ(NumeroError([&] { f.Criterio(); }), errores::kTipoNoCoincide) << qPrintable(v.toString());
    }
    // A number, but above 32767, the largest Short: the refusal is an overflow and not a type
    // mismatch.
    f.setValor(40000);
    EXPECT_EQ(NumeroError([&] { f.Criterio(); }), errores::kDesbordamiento);
}

TEST(CamposFiltrado, RechazosConLosNumerosDelComponente) {
    clsCamposFiltrado campos;
    Llena(campos);
    clsFiltrosConfig filtros;
    filtros.Add("clsCnsCtasF001", "Uno", "Primero");
    struct Caso {
        const char* que;
        std::function<void()> llamada;
        long numero;
    };
    // The lambdas capture by reference and run only in the loop below, all on the same two
    // collections. A refused call must change nothing, or the counts checked after the loop would
    // fail. The repeated key differs only in case, which still makes it a duplicate.
    const Caso casos[] = {
        {"Item 0", [&] { campos.Item(0); }, errores::kIndiceInvalido},
        {"Item 4", [&] { campos.Item(4); }, errores::kIndiceInvalido},
        {"Item C009", [&] { campos.Item("C009"); }, errores::kIndiceInvalido},
        {"Item vacio", [&] { campos.Item(QVariant()); }, errores::kIndiceInvalido},
        {"Delete -1", [&] { campos.Delete(-1); }, errores::kIndiceInvalido},
        {"Filtros Item 2", [&] { filtros.Item(2); }, errores::kIndiceInvalido},
        {"Filtros Delete F002", [&] { filtros.Delete("clsCnsCtasF002"); }, errores::kIndiceInvalido},
        {"Filtros Add repetido", [&] { filtros.Add("CLSCNSCTASF001", "Otro", ""); }, errores::kClaveDuplicada},
    };
    for (const Caso& c : casos) EXPECT_EQ(NumeroError(c.llamada), c.numero) << c.que;
    EXPECT_EQ(campos.Count(), 3);
    EXPECT_EQ(filtros.Count(), 1);
    EXPECT_EQ(filtros.Item(1).Leyenda(), "Uno");
    EXPECT_EQ(filtros.Item("clsCnsCtasF001").Descripcion(), "Primero");
    // A delete that succeeds answers something whose isValid() is false; the count falling to 0
    // shows that the filter went.
    EXPECT_FALSE(filtros.Delete(1).isValid());
    EXPECT_EQ(filtros.Count(), 0);
}

TEST(CamposFiltrado, ContadorNoPasaDe32767) {
    clsCamposFiltrado campos;
    // Fills the counter up to the largest signed 16-bit number. With nothing deleted, position and
    // number agree, so Item(32767) is C32767: the three digits of C001 are a minimum width.
    for (int i = 1; i <= 32767; ++i) campos.Add("X", tNumero, opIgual, i);
    EXPECT_EQ(campos.Item(32767).Id(), "C32767");
    EXPECT_EQ(NumeroError([&] { campos.Add("X", tNumero, opIgual, 0); }), errores::kDesbordamiento);
    // The refused Add left no half-made field behind.
    EXPECT_EQ(campos.Count(), 32767);
    // Removing a field frees no number.
    campos.Delete(1);
    // The limit is on numbers given out and not on fields held: only 32766 remain, and Add is
    // still refused.
    EXPECT_EQ(NumeroError([&] { campos.Add("X", tNumero, opIgual, 0); }), errores::kDesbordamiento);
}

TEST(Valores, TextoDeCadaValor) {
    // Decimals use a point and large numbers no exponent: 1e20 is written with all its digits. A
    // date-time at midnight drops its time, and an invalid value and a null string both give empty
    // text.
    const std::pair<QVariant, const char*> casos[] = {
        {2, "2"},
        {2.5, "2.5"},
        {QDate(2000, 1, 31), "31/01/2000"},
        {true, "True"},
        {QVariant(), ""},
        {false, "False"},
        {-0.1, "-0.1"},
        {1e20, "100000000000000000000"},
        {123456789.25, "123456789.25"},
        {QVariant::fromValue<qlonglong>(-9000000000LL), "-9000000000"},
        {QDateTime(QDate(2000, 1, 31), QTime(0, 0)), "31/01/2000"},
        {QDateTime(QDate(2000, 1, 31), QTime(23, 59, 1)), "31/01/2000 23:59:01"},
        {QString::fromUtf8("Año 'x'"), "Año 'x'"},
        {QVariant(QMetaType::fromType<QString>()), ""},
    };
    for (const auto& [valor, texto] : casos) EXPECT_EQ(TextoDeValor(valor), QString::fromUtf8(texto)) << texto;
    EXPECT_EQ(EnteroDeValor("TRUE"), -1);
    EXPECT_EQ(EnteroDeValor("false"), 0);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(EnteroDeValor("2.5"), 2);
    EXPECT_EQ(EnteroDeValor(3.5), 4);
    EXPECT_EQ(EnteroDeValor("-32768"), -32768);
    // One above the largest value accepted; -32768, the lowest, still passes.
    EXPECT_EQ(NumeroError([] { EnteroDeValor("32768"); }), errores::kDesbordamiento);
    // Text with an exponent is refused as a type, although 1000 would fit the range.
    EXPECT_EQ(NumeroError([] { EnteroDeValor("1e3"); }), errores::kTipoNoCoincide);
    // Each control character becomes one blank, so "\r\t" gives two and the length stays the same.
    EXPECT_EQ(SinControles(QStringLiteral("a\nb\r\tc\x01")), QStringLiteral("a b  c "));
}

}  // namespace
