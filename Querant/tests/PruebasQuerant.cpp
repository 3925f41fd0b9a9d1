// The start routine and the two query functions, in C++, on the test installation.
#include <gtest/gtest.h>

#include <QFile>
#include <limits>

#include "EntornoQuerant.h"
#include "querant/clsFunEspCta.h"
#include "querant/clsObjGlbCom.h"

namespace querant {
// Failure messages show a value as its kind and text.
inline void PrintTo(const Valor& v, std::ostream* os) {
    *os << static_cast<int>(v.Tipo()) << ":\"" << v.ComoTexto().toStdString() << '"';
}
}  // namespace querant

namespace pruebas_querant {
namespace {

using querant::Valor;

// The cells of a matrix as texts, one "|"-joined line per row.
QStringList Filas(const querant::MatrizValores& m) {
    QStringList filas;
    for (const auto& fila : m) {
        QStringList celdas;
        for (const Valor& v : fila) celdas << v.ComoTexto();
        filas << celdas.join(u'|');
    }
    return filas;
}

// One way to start. prepara alters the installation before the start is made, and the other fields
// are what must come of it. nombre becomes part of the gtest name, so it has to be unique and made
// of letters and digits.
struct CasoArranque {
    const char* nombre;
    std::function<void()> prepara;
    querant::EnumEdoServerCOM estado;
    bool hayEmpresa, hayPeriodo;
};

// Dates are written day first. They live at namespace scope, so the lambdas of the table can use
// them without a capture.
const QString kAbril1 = QStringLiteral("01/04/2004");
const QString kAbril30 = QStringLiteral("30/04/2004");

// The cases follow the steps of the start, and what earlier steps obtained is kept. No company
// means no period either; a missing period, or just its final date, leaves the company; a missing
// company database leaves both objects and still counts as a failed start.
const CasoArranque kCasosArranque[] = {
    {"TodoBien", [] {}, querant::edoSrvBien, true, true},
    {"SinUltEmpSel", [] { EscribeAcceso({}, QStringLiteral("0"), kAbril1, kAbril30); }, querant::edoSrvErrSinNumEmp,
     false, false},
    {"EmpresaFueraDelRegistro", [] { EscribeAcceso(QStringLiteral("9"), QStringLiteral("0"), kAbril1, kAbril30); },
     querant::edoSrvErrSinObjEmp, false, false},
    {"SinRegistro", [] { pruebas::BorraBase(pruebas::kServidor, QStringLiteral("BDGlobalLdv")); },
     querant::edoSrvErrSinObjEmp, false, false},
    {"SinPeriodo", [] { EscribeAcceso(QStringLiteral("1"), {}, {}, {}); }, querant::edoSrvErrSinParPer, true, false},
    {"SinFechaFinal", [] { EscribeAcceso(QStringLiteral("1"), QStringLiteral("0"), kAbril1, {}); },
     querant::edoSrvErrSinParPer, true, false},
    {"SinBaseDeLaEmpresa", [] { pruebas::BorraBase(pruebas::kServidor, pruebas::kBaseDatos); },
     querant::edoSrvErrSinObjCnn, true, true},
};

// Found by gtest through the argument's namespace, so a failing case is shown by its name and not
// as raw bytes.
void PrintTo(const CasoArranque& c, std::ostream* os) { *os << c.nombre; }

class Arranque : public EntornoQuerant, public ::testing::WithParamInterface<CasoArranque> {};

TEST_P(Arranque, CadaPasoFallidoTieneSuEstadoYEntoncesNadaSeConsulta) {
    const CasoArranque& c = GetParam();
    // Must run before the first ObjGlbCom call, because the state is not read again afterwards.
    c.prepara();
    querant::clsObjGlbCom& glb = querant::ObjGlbCom();
    EXPECT_EQ(glb.Estado(), c.estado);
    EXPECT_EQ(glb.Empresa() != nullptr, c.hayEmpresa);
    EXPECT_EQ(glb.Periodo() != nullptr, c.hayPeriodo);
    querant::clsFunEspCta fun;
    querant::ErrFunEspCns error = querant::NoErr;
    std::int16_t errorMat = 0;
    // After a good start the queries have to work, and the checks for a refused start below do not
    // apply.
    if (c.estado == querant::edoSrvBien) {
        EXPECT_EQ(glb.Empresa()->Clave(), pruebas::kEmpresa);
        EXPECT_EQ(glb.Empresa()->Mascara().toString(), pruebas::kMascara);
        EXPECT_EQ(glb.Periodo()->ClvIniPer(), 200404);
        EXPECT_FALSE(fun.Cta(QStringLiteral("1000"), querant::SF, error).EsVacio());
        EXPECT_EQ(error, querant::NoErr);
        return;
    }
    // Every call answers 1 and runs nothing, whatever its arguments.
    EXPECT_TRUE(fun.Cta(QStringLiteral("1000"), querant::SF, error).EsVacio());
    EXPECT_EQ(error, querant::ErrSrvNoIniBien);
    // An empty account and the code DEP would each be refused for their own reason after a good
    // start; getting 1 here shows that the start is judged first.
    EXPECT_TRUE(fun.Cta(QString(), querant::DEP, error).EsVacio());
    EXPECT_EQ(error, querant::ErrSrvNoIniBien);
    EXPECT_TRUE(fun.MatCta(QStringLiteral("1000"), QStringLiteral("1999"), QStringLiteral("SI,SF"), errorMat).empty());
    EXPECT_EQ(errorMat, querant::ErrSrvNoIniBien);
    // The same for MatCta, with a bad limit and empty options.
    EXPECT_TRUE(fun.MatCta(QStringLiteral("x"), QString(), QString(), errorMat).empty());
    EXPECT_EQ(errorMat, querant::ErrSrvNoIniBien);
}

// The generator names each test after its case, as in Casos/Arranque.(test)/SinPeriodo, in place
// of a bare index.
INSTANTIATE_TEST_SUITE_P(Casos, Arranque, ::testing::ValuesIn(kCasosArranque),
                         [](const auto& info) { return std::string(info.param.nombre); });

class Hilo : public EntornoQuerant {};

TEST_F(Hilo, ElEstadoNoSeRefrescaAunqueCambieElArchivo) {
    EXPECT_EQ(querant::ObjGlbCom().Estado(), querant::edoSrvBien);
    // A start made on this file would fail for lack of a company number, so the unchanged answers
    // below can only come from the state already held.
    EscribeAcceso({}, {}, {}, {});
    EXPECT_EQ(querant::ObjGlbCom().Estado(), querant::edoSrvBien);
    EXPECT_EQ(querant::ObjGlbCom().Periodo()->ClvIniPer(), 200404);
}

class Consultas : public EntornoQuerant {};

TEST_F(Consultas, CtaPorCuentaYCodigoEnElOrdenDeSusRevisiones) {
    struct Caso {
        const char* cuenta;
        std::int32_t codigo;
        querant::ErrFunEspCns error;
        Valor valor;
    };
    // Amounts are whole ten-thousandths: 16497500 is 1649.7500. The figures of 1000-001-01 fit
    // together, SI 250.0000 plus C 1500.2500 less A 200.5000 being the 1549.7500 that the matrix
    // test expects as SF. Short segments are completed, so 1000-1-1 finds 1000-001-01, but a
    // segment that is too long, a letter or a leading space makes the account invalid. Each
    // refused case expects an empty value.
    const Caso casos[] = {
        {"1000", querant::SF, querant::NoErr, Valor::Dinero(16497500)},
        {"1000-001-01", querant::SI, querant::NoErr, Valor::Dinero(2500000)},
        {"1000-1-1", querant::C, querant::NoErr, Valor::Dinero(15002500)},
        {"1000-001-01", querant::A, querant::NoErr, Valor::Dinero(2005000)},
        {"3000-001-01", querant::SFEP, querant::NoErr, Valor::Dinero(-17502500)},
        {"1000-001-02", querant::CC, querant::NoErr, Valor::Dinero(10500000)},
        {"1000-001-02", querant::CEP, querant::NoErr, Valor::Dinero(11500000)},
        {"1000-001-02", querant::SFC, querant::NoErr, Valor::Dinero(10500000)},
        {"1000", querant::SFEP, querant::NoErr, Valor::Dinero(26997500)},
        {"1000-001-01", querant::PA, querant::NoErr, Valor::Dinero(12000000)},
        {"1000-001-01", querant::PM, querant::NoErr, Valor::Dinero(1000000)},
        {"1000-001-01", querant::PACM, querant::NoErr, Valor::Dinero(0)},
        {"1000-001-01", querant::T, querant::NoErr, Valor::Texto(QStringLiteral("A"))},
        {"2000-001-01", querant::N, querant::NoErr, Valor::Texto(QStringLiteral("A"))},
        // Texts come padded as stored.
        {"1000-001-01", querant::D, querant::NoErr, Valor::Texto(QStringLiteral("Caja").leftJustified(40))},
        {"1000-001-01", querant::M, querant::NoErr, Valor::Texto(QStringLiteral("Pesos Mexicanos").leftJustified(20))},
        {"1000-001-02", querant::M, querant::NoErr, Valor::Texto(QStringLiteral("Dólares").leftJustified(20))},
        {"1000-001-04", querant::SF, querant::ErrResVacio, {}},
        {"6000", querant::M, querant::ErrResVacio, {}},
        {"", querant::SF, querant::ErrCtaInvalida, {}},
        {"1000-1234", querant::SF, querant::ErrCtaInvalida, {}},
        {"10a0", querant::SF, querant::ErrCtaInvalida, {}},
        {" 1000", querant::SF, querant::ErrCtaInvalida, {}},
        {"1000", querant::DEP, querant::ErrParOpcInv, {}},
        {"1000", 0, querant::ErrParOpcInv, {}},
        {"1000", 21, querant::ErrParOpcInv, {}},
        {"1000", -13, querant::ErrParOpcInv, {}},
        // The code is judged before the row is looked for, the account before the code.
        {"9999", querant::DEP, querant::ErrParOpcInv, {}},
        {"", querant::DEP, querant::ErrCtaInvalida, {}},
    };
    querant::clsFunEspCta fun;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.cuenta) + " " + std::to_string(c.codigo));
        // Starts with a code that no case expects, so a call that left it untouched would fail,
        // also where NoErr is due.
        querant::ErrFunEspCns error = querant::ErrExecComando;
        const Valor v = fun.Cta(QString::fromUtf8(c.cuenta), c.codigo, error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(v, c.valor);
    }
    querant::ErrFunEspCns error = querant::NoErr;
    // A negative balance keeps its sign both in the text and in the number.
    const Valor sf = fun.Cta(QStringLiteral("2000"), querant::SF, error);
    EXPECT_EQ(sf.ComoTexto(), QStringLiteral("-1150.0000"));
    EXPECT_DOUBLE_EQ(sf.Numero(), -1150.0);
}

TEST_F(Consultas, MatCtaPorRangoYOpciones) {
    struct Caso {
        const char* desde;
        const char* hasta;
        const char* opciones;
        std::int16_t error;
        QStringList filas;
    };
    // Parent accounts come with their detail accounts, in key order: 1549.7500, 100.0000 and
    // 0.0000 add up to the 1649.7500 of 1000-001 and 1000. The account 1000-001-04 is inside the
    // range but has no row, just as Cta finds no result for it.
    const QStringList siSf{
        Clave("1000") + QStringLiteral("|250.0000|1649.7500"),
        Clave("1000-001") + QStringLiteral("|250.0000|1649.7500"),
        Clave("1000-001-01") + QStringLiteral("|250.0000|1549.7500"),
        Clave("1000-001-02") + QStringLiteral("|0.0000|100.0000"),
        Clave("1000-001-03") + QStringLiteral("|0.0000|0.0000"),
    };
    // Columns follow the options as they were asked for, repeats included: SF,SF,C gives three
    // columns after the key. The match is exact, so a space after the comma, a trailing comma or
    // lower case refuses the whole call. Limits in reverse order are an empty result and not an
    // error.
    const Caso casos[] = {
        {"1000", "1999", "SI,SF", querant::NoErr, siSf},
        {"1000-000", "1999-999-99", "SI,SF", querant::NoErr, siSf},
        {"1000-001-01",
         "1000-001-01",
         "SF,SF,C",
         querant::NoErr,
         {Clave("1000-001-01") + QStringLiteral("|1549.7500|1549.7500|1500.2500")}},
        {"1000",
         "1000",
         "D,T",
         querant::NoErr,
         {Clave("1000") + u'|' + QStringLiteral("Activo").leftJustified(40) + QStringLiteral("|A")}},
        {"6000", "6999", "SF", querant::NoErr, {}},
        {"1999", "1000", "SF", querant::NoErr, {}},
        {"1000", "1999", "SI, SF", querant::ErrParOpcInv, {}},
        {"1000", "1999", "", querant::ErrParOpcInv, {}},
        {"1000", "1999", "   ", querant::ErrParOpcInv, {}},
        {"1000", "1999", "SF,", querant::ErrParOpcInv, {}},
        {"1000", "1999", "sf", querant::ErrParOpcInv, {}},
        {"1000", "1999", "M", querant::ErrParOpcInv, {}},
        {"1000", "1999", "SI,DEP", querant::ErrParOpcInv, {}},
        {"x", "1999", "SF", querant::ErrParNumCtaDoHInv, {}},
        {"1000", "", "SF", querant::ErrParNumCtaDoHInv, {}},
        // Empty options are judged before the limits, the limits before each option.
        {"x", "1999", " ", querant::ErrParOpcInv, {}},
        {"x", "1999", "ZZ", querant::ErrParNumCtaDoHInv, {}},
    };
    querant::clsFunEspCta fun;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.desde) + " " + c.hasta + " [" + c.opciones + "]");
        // No case expects this code either, so each call has to set its own.
        std::int16_t error = querant::ErrExecComando;
        const auto m =
            fun.MatCta(QString::fromUtf8(c.desde), QString::fromUtf8(c.hasta), QString::fromUtf8(c.opciones), error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(Filas(m), c.filas);
    }

    // Every served code, in its own column.
    std::int16_t error = querant::ErrExecComando;
    // The options are listed in the order of their codes and column 0 holds the key, so the value
    // of code n lands in column n: SF, the thirteenth option, is in column 13. A new code has to
    // keep this order in the list.
    const auto todas = fun.MatCta(QStringLiteral("1000-001-02"), QStringLiteral("1000-001-02"),
                                  QStringLiteral("T,N,D,SI,SIC,SIEP,C,CC,CEP,A,AC,AEP,SF,SFC,SFEP,PA,PM,PACM"), error);
    EXPECT_EQ(error, querant::NoErr);
    ASSERT_EQ(todas.size(), 1u);
    // Asserted, because the loop below indexes up to this size: the key plus 18 options.
    ASSERT_EQ(todas[0].size(), 19u);
    querant::ErrFunEspCns errorCta = querant::NoErr;
    // Runs from T to PACM and so leaves out M, which a matrix refuses. Each cell must equal what
    // Cta gives for the same account and code, which ties the two queries together.
    for (int codigo = querant::T; codigo <= querant::PACM; ++codigo) {
        EXPECT_EQ(todas[0][static_cast<std::size_t>(codigo)], fun.Cta(QStringLiteral("1000-001-02"), codigo, errorCta))
            << codigo;
    }
}

TEST_F(Consultas, ConElPeriodoDeAjusteAmbasLeenLaTablaDeAjusteDelAnioDelInicio) {
    // The second argument marks the adjustment period, and the start date supplies the year.
    EscribeAcceso(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("15/03/2004"), QStringLiteral("31/03/2004"));
    ASSERT_EQ(querant::ObjGlbCom().Estado(), querant::edoSrvBien);
    EXPECT_TRUE(querant::ObjGlbCom().Periodo()->EsPerAjt());
    // The key takes 13 in place of the month: a start on 15/03/2004 gives 200413 and not 200403.
    EXPECT_EQ(querant::ObjGlbCom().Periodo()->ClvIniPer(), 200413);
    querant::clsFunEspCta fun;
    querant::ErrFunEspCns error = querant::ErrExecComando;
    // On line the year's entries reach the adjustment period through its opening
    // balances (April's opening figure was set by hand and reaches nothing).
    EXPECT_EQ(fun.Cta(QStringLiteral("1000"), querant::SF, error), Valor::Dinero(14067500));
    EXPECT_EQ(error, querant::NoErr);
    EXPECT_EQ(fun.Cta(QStringLiteral("1000-001-01"), querant::SI, error), Valor::Dinero(12997500));
    EXPECT_EQ(error, querant::NoErr);
    // The entry of 7.0000 charges 1000-001-01 and credits 3000-001-01, and the credit also appears
    // in the parents 3000-001 and 3000. The parents 1000 and 1000-001 sort before the lower limit,
    // so their charge is not in the list. The filter keeps the rows that contain the text 7.0000
    // in some column.
    std::int16_t errorMat = querant::ErrExecComando;
    // Of the accounts from Caja to Capital suscrito, those the adjustment entry moved.
    EXPECT_EQ(
        Filas(fun.MatCta(QStringLiteral("1000-001-01"), QStringLiteral("3000-001-01"), QStringLiteral("C,A"), errorMat))
            .filter(QStringLiteral("7.0000")),
        (QStringList{Clave("1000-001-01") + QStringLiteral("|7.0000|0.0000"),
                     Clave("3000") + QStringLiteral("|0.0000|7.0000"),
                     Clave("3000-001") + QStringLiteral("|0.0000|7.0000"),
                     Clave("3000-001-01") + QStringLiteral("|0.0000|7.0000")}));
    EXPECT_EQ(errorMat, querant::NoErr);
}

TEST_F(Consultas, UnaTablaQueFaltaEsUnaFallaDeEjecucionSinResultado) {
    // A period whose tables were never made: the statement fails.
    EscribeAcceso(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("01/05/2005"), QStringLiteral("31/05/2005"));
    querant::clsFunEspCta fun;
    // Starts without error, so the failure has to be reported by the call. The start itself
    // accepts this period; its missing tables show only when a statement runs, which is why the
    // answer is ErrExecComando and not ErrSrvNoIniBien.
    querant::ErrFunEspCns error = querant::NoErr;
    EXPECT_TRUE(fun.Cta(QStringLiteral("1000"), querant::SF, error).EsVacio());
    EXPECT_EQ(error, querant::ErrExecComando);
    EXPECT_TRUE(fun.Cta(QStringLiteral("1000"), querant::M, error).EsVacio());
    EXPECT_EQ(error, querant::ErrExecComando);
    std::int16_t errorMat = querant::NoErr;
    EXPECT_TRUE(fun.MatCta(QStringLiteral("1000"), QStringLiteral("1999"), QStringLiteral("SF"), errorMat).empty());
    EXPECT_EQ(errorMat, querant::ErrExecComando);
    // The connection is left usable: no transaction stays open.
    EXPECT_FALSE(querant::ModVarGlb().Cnn->EnTransaccion());
    // The failed statements leave no entries behind, so a later failure is not mistaken for one of
    // these.
    EXPECT_TRUE(querant::ModVarGlb().Cnn->Errores().isEmpty());
}

// Needs no installation, hence TEST without the fixture. The edge cases are -1, whose whole part
// is zero and must still show the minus sign, and the two 64-bit limits: they have more digits
// than a double can hold, and the lowest has no positive counterpart in the same type. A true
// boolean is written as -1 and an empty value as an empty text.
TEST(ValorQuerant, ElTextoDeUnImporteSaleDelEnteroGuardado) {
    const std::pair<Valor, const char*> casos[] = {
        {Valor::Dinero(16497500), "1649.7500"},
        {Valor::Dinero(-1), "-0.0001"},
        {Valor::Dinero(-10000), "-1.0000"},
        {Valor::Dinero(5), "0.0005"},
        {Valor::Dinero(std::numeric_limits<std::int64_t>::min()), "-922337203685477.5808"},
        {Valor::Dinero(std::numeric_limits<std::int64_t>::max()), "922337203685477.5807"},
        {Valor::Entero(-3), "-3"},
        {Valor::Booleano(true), "-1"},
        {Valor::Booleano(false), "0"},
        {Valor(), ""},
    };
    for (const auto& [valor, texto] : casos) EXPECT_EQ(valor.ComoTexto(), QString::fromLatin1(texto));
}

}  // namespace
}  // namespace pruebas_querant
