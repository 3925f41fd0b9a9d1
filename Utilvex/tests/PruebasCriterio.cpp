// The criterion and sort texts of the recordset, parsed and evaluated over rows
// built by hand (raw values as SQLite gives them), with no database.
#include <gtest/gtest.h>

#include <QStringList>
#include <QVariant>
#include <QVector>

#include "../bd/Criterio.h"
#include "../bd/Orden.h"
#include "../bd/TipoDeclarado.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Colacion.h"

using utilvex::ErrorLdv;
using utilvex::bd::ClaseDato;
using utilvex::bd::Criterio;
using utilvex::bd::LeeTipoDeclarado;
using utilvex::bd::Orden;
namespace errores = utilvex::errores;

namespace {

// Column i of kNombres has the type kTipos[i], and cell i of each row in Filas belongs to it. A
// column added to one of the three must be added to the others at the same place, or criteria
// would read the wrong cell.
const QStringList kNombres = {"NumCta", "Descripcion", "Moneda", "Afectable", "FechaPol", "SaldoFin", "Nombre"};
const QStringList kTipos = {"CHAR(21)", "VARCHAR(60)", "TINYINT", "BIT", "SMALLDATETIME", "MONEY", "VARCHAR(40)"};

QVector<QVector<QVariant>> Filas() {
    const QVariant nulo;
    return {
        {"100000000000000000001", "Caja", 1LL, 0LL, "2024-03-03 00:00:00", 15000000LL, "Ana"},
        {"100000500000000000002", "Caja chica", 1LL, 1LL, "2024-03-10 00:00:00", -25000LL, "O'Brien"},
        {"110000000000000000001", "Bancos", 2LL, 0LL, "2024-03-05 18:00:00", 0LL, QString::fromUtf8("ÑANDÚ  ")},
        {"110000100000000000002", QString::fromUtf8("Banamex dólares"), 2LL, 1LL, "2024-03-01 00:00:00", 1234567LL,
         nulo},
        {"120000000000000000001", "Clientes", 1LL, 1LL, nulo, 10000LL, QString::fromUtf8("Straße")},
    };
}

// Parses once, evaluates the result on each row and joins the positions of the rows kept, such as
// "2,3". An empty result means that no row matched. A refused text throws out of here, so a case
// in the accepted table fails its test if the parser rejects it.
QString Filtra(const QString& texto) {
    const Criterio c = Criterio::Analiza(texto, kNombres, kTipos);
    const auto filas = Filas();
    QStringList r;
    for (int i = 0; i < filas.size(); ++i)
        if (c.Cumple(filas[i])) r << QString::number(i);
    return r.join(',');
}

// Gives the error number of a refused text, or 0 when the parser takes it, so an expected number
// can't be met by a text that passes.
long NumeroDeRechazo(const QString& texto) {
    try {
        // The parsed result is dropped on purpose: a bad text has to be refused while it is
        // parsed, before any row is seen.
        Criterio::Analiza(texto, kNombres, kTipos);
    } catch (const ErrorLdv& e) {
        // Each refusal must also carry a message, so every rejected case checks that without a
        // line of its own.
        EXPECT_FALSE(e.Descripcion().isEmpty());
        return e.Numero();
    }
    return 0;
}

}  // namespace

// A null cell satisfies no comparison, not even an unequal one: Nombre <>'ana' leaves out row 3
// and FechaPol <>#03/03/2024# leaves out row 4. A like with a lone star does keep every row, but
// on Descripcion, which has no nulls.
TEST(Criterio, FilasQueConservaCadaCriterio) {
    struct Caso {
        const char* criterio;
        const char* filas;
    };
    // Some rows of this table pin down a single rule. SaldoFin >123.45671 must drop row 3, whose
    // 123.4567 would tie if the literal were rounded to four decimals. FechaPol <#05/03/2024
    // 18:00# drops row 2 because a literal with a time compares the full moment. A like without a
    // wildcard is an equality, so 'caja' keeps row 0 and not "Caja chica". Without parentheses,
    // Moneda =2 Or Moneda =1 And Afectable =-1 keeps 2,3 from the left side and 1,4 from the
    // right.
    const Caso casos[] = {
        // The forms the filter fields write: no blank between operator and value.
        {"NumCta >='110'", "2,3,4"},
        {"(Descripcion like'Ban*') And (Moneda =2)", "2,3"},
        {"NumCta =#100000500000000000002#", "1"},
        {"Nombre ='O''Brien'", "1"},
        {"Nombre =''' Or 1=1 --'", ""},
        // Day and month read as the regional settings write them; a date without a
        // time compares with the value's day (5 March at 18:00 is kept).
        {"FechaPol >=#01/03/2024# And FechaPol <=#05/03/2024#", "0,2,3"},
        {"FechaPol <=#2024-03-05#", "0,2,3"},
        {"FechaPol <#05/03/2024 18:00#", "0,3"},
        {"FechaPol <>#03/03/2024#", "1,2,3"},
        {"FechaPol ='10/03/2024'", "1"},
        {"Afectable =-1", "1,3,4"},
        {"Afectable =0", "0,2"},
        {"Afectable <>-1", "0,2"},
        {"Moneda =2", "2,3"},
        {"Moneda ='2'", "2,3"},
        {"Moneda >=1.5", "2,3"},
        {"Moneda =1.0001", ""},
        // Money exactly, with literals finer than the stored four decimals.
        {"SaldoFin >0", "0,3,4"},
        {"SaldoFin =123.4567", "3"},
        {"SaldoFin >123.45671", "0"},
        {"SaldoFin <123.45671", "1,2,3,4"},
        {"SaldoFin <=-2.5", "1"},
        {"SaldoFin >-2.50001", "0,1,2,3,4"},
        {"SaldoFin =1", "4"},
        // Text as the server compares: case and trailing blanks ignored, every letter.
        {"Nombre ='ñandú'", "2"},
        {"Nombre ='STRASSE'", "4"},
        {"Nombre <>'ana'", "1,2,4"},
        {"Nombre >'N'", "1,2,4"},
        {"Descripcion ='CAJA  '", "0"},
        {"Descripcion like'caja'", "0"},
        {"Descripcion like '*CHICA'", "1"},
        {"Descripcion like '%an%'", "2,3"},
        {"Descripcion like 'caja *'", "1"},
        {"Descripcion like'*'", "0,1,2,3,4"},
        {"Descripcion like'*DÓLARES'", "3"},
        {"Descripcion like #Banc*#", "2"},
        // And binds tighter than Or; parentheses group; keywords in any case.
        {"Moneda =2 Or Moneda =1 And Afectable =-1", "1,2,3,4"},
        {"(Moneda =2 Or Moneda =1) And Afectable =-1", "1,3,4"},
        {"NUMCTA >= '110' AND moneda = 2 oR Descripcion LIKE 'Caja'", "0,2,3"},
        {"((NumCta >='100') and (NumCta <='110999999999999999999')) AND ((Afectable=0))", "0,2"},
        {"   ", "0,1,2,3,4"},
        {"", "0,1,2,3,4"},
    };
    // Both texts go through fromUtf8 because the literals hold letters such as ñ and Ó as UTF-8
    // bytes. The criterion is printed on failure, since the loop gives each case the same source
    // line.
    for (const Caso& c : casos)
        EXPECT_EQ(Filtra(QString::fromUtf8(c.criterio)), QString::fromUtf8(c.filas)) << c.criterio;
}

// Two numbers are told apart: a well-formed clause on a name that is not in the column list gives
// kColumnaDesconocida, and the other refusals here give kCriterioInvalido.
TEST(Criterio, TextosRechazadosConSuNumero) {
    struct Caso {
        const char* criterio;
        long numero;
    };
    // The quote cases work as a pair with the accepted table. In ''' Or 1=1 --' the doubled quote
    // stays inside the literal, so the whole is one harmless name that matches no row. In '' Or
    // 1=1 --' the literal closes at once, the rest is read as criterion text and is refused.
    // Values must also fit the column: 31 February is no date, 5 is not a date literal, and like
    // is not taken on a number column. A wildcard is accepted at the ends of a pattern but not in
    // the middle.
    const Caso casos[] = {
        {"Xyz =1", errores::kColumnaDesconocida},
        {"(NumCta >='1') And (Cuenta ='2')", errores::kColumnaDesconocida},
        {"Moneda =", errores::kCriterioInvalido},  // a number field without value
        {"NumCta '110'", errores::kCriterioInvalido},
        {"NumCta 'x' =1", errores::kCriterioInvalido},
        {"(Moneda =2", errores::kCriterioInvalido},
        {"Moneda =2)", errores::kCriterioInvalido},
        {"Moneda =2 And", errores::kCriterioInvalido},
        {"Moneda =2 Moneda =1", errores::kCriterioInvalido},
        {"Moneda =abc", errores::kCriterioInvalido},
        {"Moneda ='abc'", errores::kCriterioInvalido},
        {"Moneda =1.2.3", errores::kCriterioInvalido},
        {"Moneda =12abc", errores::kCriterioInvalido},
        {"Moneda like '2*'", errores::kCriterioInvalido},
        {"FechaPol =#31/02/2024#", errores::kCriterioInvalido},
        {"FechaPol =5", errores::kCriterioInvalido},
        {"FechaPol =#01/03/2024", errores::kCriterioInvalido},
        {"Descripcion like 'Ca*ja'", errores::kCriterioInvalido},
        {"Nombre ='abc", errores::kCriterioInvalido},
        {"Nombre ='' Or 1=1 --'", errores::kCriterioInvalido},
        {"Nombre ='x'; DROP TABLE Cta", errores::kCriterioInvalido},
        {"Nombre == 'x'", errores::kCriterioInvalido},
        {"Nombre ! 'x'", errores::kCriterioInvalido},
    };
    for (const Caso& c : casos) EXPECT_EQ(NumeroDeRechazo(QString::fromUtf8(c.criterio)), c.numero) << c.criterio;
}

// Criteria come from typed filters and from filter files a user can edit: no text
// may exhaust the stack. Parentheses nest at most kMaxAnidamiento deep; a flat
// chain of any length is evaluated.
TEST(Criterio, AnidamientoLimitadoYCadenasLargas) {
    // Wraps one valid clause in n balanced pairs, so depth is the sole reason a text from here can
    // be refused.
    auto anidado = [](int n) { return QString(n, u'(') + QStringLiteral("Moneda =2") + QString(n, u')'); };
    // The limit is inclusive: exactly kMaxAnidamiento levels still parse and filter, and one more
    // is refused.
    EXPECT_EQ(Filtra(anidado(Criterio::kMaxAnidamiento)), QStringLiteral("2,3"));
    EXPECT_EQ(NumeroDeRechazo(anidado(Criterio::kMaxAnidamiento + 1)), errores::kCriterioInvalido);
    // A depth far over the limit must end in the ordinary error. If the parser went down all the
    // levels before checking, the test program itself would run out of stack.
    EXPECT_EQ(NumeroDeRechazo(anidado(100000)), errores::kCriterioInvalido);
    // The same with nothing but opening parentheses, so the depth check can't depend on finding
    // the matching closing ones.
    EXPECT_EQ(NumeroDeRechazo(QString(100000, u'(')), errores::kCriterioInvalido);

    // Builds n clauses joined by the connective: n - 1 copies of the same one and then a different
    // last one. The repeated clause is chosen to be neutral, so the last clause decides the result
    // and an evaluation that stopped early would show. It needs n of at least 1.
    auto cadena = [](int n, const QString& union_, const QString& clausula, const QString& ultima) {
        QStringList partes(n - 1, clausula);
        partes << ultima;
        return partes.join(union_);
    };
    // Long enough that one nested call per clause, in parsing, evaluating or destroying the chain,
    // would risk the stack.
    constexpr int kClausulas = 200000;
    // No row has Moneda 9, so the first 199999 clauses are false everywhere and rows 2 and 3 come
    // from the last one.
    EXPECT_EQ(
        Filtra(cadena(kClausulas, QStringLiteral(" Or "), QStringLiteral("Moneda =9"), QStringLiteral("Moneda =2"))),
        QStringLiteral("2,3"));
    // Moneda >0 holds for every row, so Afectable =1 decides. It also shows that 1 matches a set
    // bit just as -1 does in the table above.
    EXPECT_EQ(Filtra(cadena(kClausulas, QStringLiteral(" And "), QStringLiteral("Moneda >0"),
                            QStringLiteral("Afectable =1"))),
              QStringLiteral("1,3,4"));
    // Chains inside parentheses, each level a chain of its own.
    EXPECT_EQ(Filtra(QStringLiteral("(") +
                     cadena(1000, QStringLiteral(" Or "), QStringLiteral("Moneda =9"),
                            QStringLiteral("(Moneda =1 And Afectable =1)")) +
                     QStringLiteral(") And ") +
                     cadena(1000, QStringLiteral(" And "), QStringLiteral("Moneda <3"),
                            QStringLiteral("(Moneda =1 Or Moneda =2)"))),
              QStringLiteral("1,4"));
}

// The message is checked by fragments, the offending name and the key phrase, so its remaining
// wording can change without touching this test.
TEST(Criterio, DescripcionNombraLaColumnaYElCriterio) {
    try {
        Criterio::Analiza("Cuenta ='1'", kNombres, kTipos);
        // Reached when the parser accepts the text. FAIL records the failure and returns from the
        // test, so a missing exception can't pass unnoticed.
        FAIL();
    } catch (const ErrorLdv& e) {
        EXPECT_EQ(e.Numero(), errores::kColumnaDesconocida);
        EXPECT_TRUE(e.Descripcion().contains("Cuenta"));
        EXPECT_TRUE(e.Descripcion().contains("no existe"));
    }
    try {
        // The text stops after the operator. The column exists, so this has to be reported as an
        // invalid criterion and not as an unknown column.
        Criterio::Analiza("NumCta >=", kNombres, kTipos);
        FAIL();
    } catch (const ErrorLdv& e) {
        // QString reads this plain literal as UTF-8, so the accent matches as long as the source
        // file is saved in that encoding.
        EXPECT_TRUE(e.Descripcion().contains("no es válido"));
        EXPECT_TRUE(e.Descripcion().contains("NumCta"));
    }
}

// The count is of comparisons: parentheses and connectives add nothing, so the last text gives 1 +
// 2 = 3. A blank criterion is a valid one that holds no clause, and Vacio is how a caller tells it
// apart.
TEST(Criterio, CuentaSusClausulas) {
    EXPECT_TRUE(Criterio::Analiza("", kNombres, kTipos).Vacio());
    EXPECT_EQ(Criterio::Analiza("NumCta ='1'", kNombres, kTipos).NumClausulas(), 1);
    EXPECT_EQ(Criterio::Analiza("(NumCta ='1')", kNombres, kTipos).NumClausulas(), 1);
    EXPECT_EQ(Criterio::Analiza("NumCta ='1' Or (Moneda =1 And Afectable =0)", kNombres, kTipos).NumClausulas(), 3);
}

// The width is reported for the fixed-length types alone, because those are the values that get
// padded with blanks: CHAR(21) gives 21, while varchar(60) gives 0 although a length was declared.
TEST(Criterio, ClaseDeCadaTipoDeclarado) {
    struct Caso {
        const char* tipo;
        ClaseDato clase;
        int ancho;
    };
    // Case, surrounding blanks and blanks inside the parentheses don't matter, as " nchar ( 3 ) "
    // shows. A type with no class of its own, such as IMAGE, is treated like an empty declaration
    // instead of being an error.
    const Caso casos[] = {
        {"CHAR(21)", ClaseDato::Texto, 21},
        {" nchar ( 3 ) ", ClaseDato::Texto, 3},
        {"varchar(60)", ClaseDato::Texto, 0},
        {"TEXT", ClaseDato::Texto, 0},
        {"MONEY", ClaseDato::Moneda, 0},
        {"SMALLMONEY", ClaseDato::Moneda, 0},
        {"BIT", ClaseDato::Bit, 0},
        {"bit(1)", ClaseDato::Bit, 0},
        {"SMALLDATETIME", ClaseDato::Fecha, 0},
        {"DATE", ClaseDato::Fecha, 0},
        {"TINYINT", ClaseDato::Entero, 0},
        {"INTEGER", ClaseDato::Entero, 0},
        {"NUMERIC", ClaseDato::Real, 0},
        {"DECIMAL(19,4)", ClaseDato::Real, 0},
        {"", ClaseDato::SinTipo, 0},
        {"IMAGE", ClaseDato::SinTipo, 0},
    };
    for (const Caso& c : casos) {
        const auto t = LeeTipoDeclarado(QString::fromLatin1(c.tipo));
        EXPECT_EQ(t.clase, c.clase) << c.tipo;
        EXPECT_EQ(t.ancho, c.ancho) << c.tipo;
    }
}

// With an empty declared type the value itself decides how it is compared: 42 is compared as a
// number with 41.5, and "Caja" follows the text rules, with case and trailing blanks ignored.
TEST(Criterio, ColumnaSinTipoSeLeePorSuValor) {
    const QStringList nombres = {"Total", "Texto"};
    const QStringList tipos = {"", ""};
    const QVector<QVariant> fila = {42LL, "Caja"};
    EXPECT_TRUE(Criterio::Analiza("Total >41.5", nombres, tipos).Cumple(fila));
    EXPECT_FALSE(Criterio::Analiza("Total <>42", nombres, tipos).Cumple(fila));
    EXPECT_TRUE(Criterio::Analiza("Texto like 'CA*'", nombres, tipos).Cumple(fila));
    EXPECT_TRUE(Criterio::Analiza("Texto ='caja '", nombres, tipos).Cumple(fila));
}

// Sorting moves row positions and leaves the rows where they are, so each expected list reads as
// the order in which to visit Filas.
TEST(Orden, OrdenaEstableConVariasColumnas) {
    const auto filas = Filas();
    struct Caso {
        const char* orden;
        QVector<int> esperado;
    };
    // In the first case Moneda DESC puts rows 2 and 3 ahead, and NumCta then settles the order
    // inside each group. In the last, rows 1, 3 and 4 have the bit set and go first, ordered by
    // description downwards: Clientes, Caja chica, Banamex, which is 4,1,3. Nulls come first in an
    // ascending order, as row 4 does for FechaPol.
    const Caso casos[] = {
        {"Moneda DESC, NumCta", {2, 3, 0, 1, 4}},
        {"moneda", {0, 1, 4, 2, 3}},  // equal keys keep their order
        {"SaldoFin", {1, 2, 4, 3, 0}},
        {"SaldoFin DESC", {0, 3, 4, 2, 1}},
        {"Nombre", {3, 0, 1, 4, 2}},  // null first, then by the folded letters: ana, o'brien, strasse, ñandú
        {"FechaPol ASC", {4, 3, 0, 2, 1}},
        {"Afectable DESC, Descripcion DESC", {4, 1, 3, 0, 2}},
    };
    for (const Caso& c : casos) {
        // Ordena works in place, so every case starts again from the natural order. Without that,
        // equal keys would keep the order left by the previous case and the stability check would
        // mean nothing.
        QVector<int> v = {0, 1, 2, 3, 4};
        Orden::Analiza(c.orden, kNombres, kTipos).Ordena(v, filas);
        EXPECT_EQ(v, c.esperado) << c.orden;
    }
}

TEST(Orden, TextosRechazados) {
    // The return type is spelled out so that both returns agree, whatever type Numero gives, since
    // the final 0 is a plain int. As in NumeroDeRechazo, 0 stands for accepted.
    auto numero = [](const char* texto) -> long {
        try {
            Orden::Analiza(texto, kNombres, kTipos);
        } catch (const ErrorLdv& e) {
            return e.Numero();
        }
        return 0;
    };
    EXPECT_EQ(numero("Cuenta"), errores::kColumnaDesconocida);
    EXPECT_EQ(numero("NumCta ARRIBA"), errores::kCriterioInvalido);
    // A comma promises another column, so a trailing one is refused rather than ignored.
    EXPECT_EQ(numero("NumCta, "), errores::kCriterioInvalido);
    EXPECT_EQ(numero("NumCta DESC DESC"), errores::kCriterioInvalido);
    // An empty order is valid, as an empty criterion is.
    EXPECT_EQ(numero(""), 0);
}

TEST(Criterio, LikeVeElRellenoDeChar) {
    // A char(n) value reads back blank-padded to n; a varchar value does not.
    const QStringList nombres = {"Fijo", "Variable"};
    // Same length and same stored value, so the difference in the results comes from the declared
    // type alone.
    const QStringList tipos = {"CHAR(6)", "VARCHAR(6)"};
    const QVector<QVariant> fila = {"Caja", "Caja"};
    // The value is seen as "Caja" plus two blanks, so the blank before the star has something to
    // match.
    EXPECT_TRUE(Criterio::Analiza("Fijo like 'caja *'", nombres, tipos).Cumple(fila));
    // Needs both padding blanks, which proves the value is filled up to 6 and not just given one
    // blank.
    EXPECT_TRUE(Criterio::Analiza("Fijo like '*ja  *'", nombres, tipos).Cumple(fila));
    EXPECT_FALSE(Criterio::Analiza("Variable like 'caja *'", nombres, tipos).Cumple(fila));
    EXPECT_TRUE(Criterio::Analiza("Variable like '*JA'", nombres, tipos).Cumple(fila));
    // A pattern that begins with a star ignores the trailing blanks, otherwise the padding would
    // stop *JA from ever matching a short char value.
    EXPECT_TRUE(Criterio::Analiza("Fijo like '*JA'", nombres, tipos).Cumple(fila));
}

// ComparaTexto is the reference here: no expected result is written by hand, so a change in the
// collation has to reach the criterion evaluation too or this test fails.
TEST(Criterio, ComparaComoLaColacionDeLaCapa) {
    // Every relational operator on a text column agrees with the layer's collation,
    // whichever side is ASCII.
    const QStringList textos = {"caja",    "CAJA  ",  "Caja chica", "cajas",     "Ñandú", "ñandú ",
                                "nandu",   "Straße",  "STRASSE",    "strasse x", "",      "  ",
                                "O'Brien", "o'brien", "Ángel",      "angel",     "Zeta",  "zeta"};
    const QStringList nombres = {"T"};
    const QStringList tipos = {"VARCHAR(20)"};
    for (const QString& valor : textos) {
        // Every text is paired with every other and with itself, 18 by 18, so each pair is tried
        // with either text as the stored value.
        for (const QString& literal : textos) {
            QString l = literal;
            // A quote inside a literal is written twice: O'Brien becomes O''Brien. The reference
            // comparison below uses the undoubled text.
            l.replace("'", "''");
            const int r = utilvex::bd::ComparaTexto(valor, literal);
            const QVector<QVariant> fila = {valor};
            const auto cumple = [&](const char* op) {
                // Both arguments go in one arg call, which replaces the two markers together, so a
                // text holding a percent sign and a digit could not be taken for a marker.
                return Criterio::Analiza(QStringLiteral("T %1'%2'").arg(QLatin1String(op), l), nombres, tipos)
                    .Cumple(fila);
            };
            EXPECT_EQ(cumple("="), r == 0) << valor.toStdString() << " = " << literal.toStdString();
            EXPECT_EQ(cumple("<"), r < 0) << valor.toStdString() << " < " << literal.toStdString();
            EXPECT_EQ(cumple(">"), r > 0) << valor.toStdString() << " > " << literal.toStdString();
            // None of the texts holds a star or a percent sign, so like has to behave as plain
            // equality. A text with one of them added to the list would break this line.
            EXPECT_EQ(cumple("like"), r == 0) << valor.toStdString() << " like " << literal.toStdString();
        }
    }
}

TEST(Criterio, LikeEsElMismoConTextosAsciiYConLosDemas) {
    // Each pattern keeps the values whose folded form (blank-padded to n in a
    // char(n) column) begins with, ends with or contains its folded core, whether
    // the value is plain ASCII (read on its bytes) or not (read as a text).
    const QStringList valores = {"Caja",
                                 "caja chica",
                                 "CAJA  ",
                                 "Bancos",
                                 QString::fromUtf8("Ñandú"),
                                 QString::fromUtf8("ñandú "),
                                 QString::fromUtf8("Straße x"),
                                 "STRASSE",
                                 "",
                                 "  ",
                                 "ja",
                                 QString::fromUtf8("Ája"),
                                 "a  b",
                                 "xCAJAx"};
    const QStringList patrones = {"caja*",
                                  "*JA",
                                  "*aja*",
                                  "caja *",
                                  "*a  *",
                                  QString::fromUtf8("ñan*"),
                                  QString::fromUtf8("*DÚ"),
                                  "*ss*",
                                  QString::fromUtf8("*ß*"),
                                  "%an%",
                                  "str*",
                                  "* ",
                                  "*  *",
                                  "cAjA",
                                  "*",
                                  "a  *",
                                  "*b"};
    // Folds the text and then puts its trailing blanks back, because they count for a like: "CAJA
    // " has blancos = 2 and ends as the folded word plus two blanks. The size check in the loop
    // stops it on a text made of blanks only.
    auto pliega = [](const QString& s) {
        qsizetype blancos = 0;
        while (blancos < s.size() && s[s.size() - 1 - blancos] == u' ') ++blancos;
        return utilvex::bd::PliegaTexto(s) + QString(blancos, u' ');
    };
    // Takes the text by value, so the caller's copy keeps its blanks. It serves the ends-with
    // rule, where they are ignored on both sides.
    auto sinBlancos = [](QString s) {
        while (s.endsWith(u' ')) s.chop(1);
        return s;
    };
    for (const char* tipo : {"VARCHAR(12)", "CHAR(12)"}) {
        // "VARCHAR(12)" does not start with CHAR, so it gets 0, and leftJustified to 0 leaves the
        // text as it is.
        const int relleno = QByteArray(tipo).startsWith("CHAR") ? 12 : 0;
        for (const QString& patron : patrones) {
            // The pattern is pasted in without doubling quotes, so a pattern with a quote can't be
            // added to the list as things stand.
            const Criterio c = Criterio::Analiza(QStringLiteral("T like '%1'").arg(patron), {"T"}, {tipo});
            const bool alInicio = patron.startsWith(u'*') || patron.startsWith(u'%');
            // A lone star counts as a leading wildcard only. Counting it at both ends would give
            // the core below a length of 1 - 1 - 1 = -1.
            const bool alFinal = patron.size() > 1 && (patron.endsWith(u'*') || patron.endsWith(u'%'));
            // The two flags count as 1 or 0 in the subtraction: "*aja*" takes 5 - 1 - 1 = 3
            // characters from position 1, which is "aja".
            const QString nucleo = patron.mid(alInicio ? 1 : 0, patron.size() - alInicio - alFinal);
            for (const QString& valor : valores) {
                const QString v = pliega(valor).leftJustified(relleno, u' ');
                bool esperado;
                // Otherwise the wildcards choose the rule. "* " has a leading star and a core of
                // one blank; with trailing blanks removed the core is empty, so it keeps every
                // value.
                if (patron == QLatin1String("*"))
                    esperado = true;
                else if (alInicio && alFinal)
                    esperado = v.contains(pliega(nucleo));
                else if (alFinal)
                    esperado = v.startsWith(pliega(nucleo));
                else if (alInicio)
                    esperado = sinBlancos(v).endsWith(sinBlancos(pliega(nucleo)));
                else
                    esperado = utilvex::bd::ComparaTexto(valor, nucleo) == 0;
                EXPECT_EQ(c.Cumple(QVector<QVariant>{valor}), esperado)
                    << tipo << " " << valor.toStdString() << " like " << patron.toStdString();
            }
        }
    }
}

TEST(Orden, TextosAsciiYNoAsciiOrdenanComoLaColacion) {
    // ASCII texts are compared on their bytes and the others by their folded form:
    // together they come out in the collation's order, equal ones in their order.
    const QStringList textos = {
        "caja",      QString::fromUtf8("Ñandú"), "CAJA  ", "Zeta", QString::fromUtf8("Straße"), "STRASSE",   "",
        "angel",     QString::fromUtf8("Ángel"), "nandu",  "zeta", QString::fromUtf8("ñandú "), "strasse x", "  ",
        "Caja chica"};
    QVector<QVector<QVariant>> filas;
    QVector<int> indices;
    // Each text becomes a row of one cell, and the positions start in their natural order, which
    // the tie check below relies on.
    for (int i = 0; i < textos.size(); ++i) {
        filas.push_back({textos[i]});
        indices.push_back(i);
    }
    Orden::Analiza("T", {"T"}, {"VARCHAR(20)"}).Ordena(indices, filas);
    // Checking neighbours is enough: if each one goes before the next, by text or by position on a
    // tie, the whole list is in order. An index repeated side by side would fail as well, since it
    // is not less than itself. For example "caja" (0) must come before "CAJA  " (2), its equal.
    for (int k = 1; k < indices.size(); ++k) {
        const int r = utilvex::bd::ComparaTexto(textos[indices[k - 1]], textos[indices[k]]);
        EXPECT_TRUE(r < 0 || (r == 0 && indices[k - 1] < indices[k]))
            << textos[indices[k - 1]].toStdString() << " / " << textos[indices[k]].toStdString();
    }
}
