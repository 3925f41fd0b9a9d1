// The start routine and the two query functions, in C++, on the test installation.
#include <gtest/gtest.h>

#include <QFile>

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

struct CasoArranque {
    const char* nombre;
    std::function<void(EntornoQuerant&)> prepara;
    querant::EnumEdoServerCOM estado;
    bool hayEmpresa, hayPeriodo;
};

const CasoArranque kCasosArranque[] = {
    {"TodoBien", [](EntornoQuerant&) {}, querant::edoSrvBien, true, true},
    {"SinUltEmpSel",
     [](EntornoQuerant& e) {
         e.EscribeAcceso({}, QStringLiteral("0"), QStringLiteral("01/01/2026"), QStringLiteral("31/01/2026"));
     },
     querant::edoSrvErrSinNumEmp, false, false},
    {"EmpresaFueraDelRegistro",
     [](EntornoQuerant& e) {
         e.EscribeAcceso(QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("01/01/2026"),
                         QStringLiteral("31/01/2026"));
     },
     querant::edoSrvErrSinObjEmp, false, false},
    {"SinRegistro",
     [](EntornoQuerant&) { ASSERT_TRUE(QFile::remove(pruebas::CarpetaDatos() + QStringLiteral("/BDGlobalLdv.sqlite"))); },
     querant::edoSrvErrSinObjEmp, false, false},
    {"SinPeriodo", [](EntornoQuerant& e) { e.EscribeAcceso(QStringLiteral("1"), {}, {}, {}); },
     querant::edoSrvErrSinParPer, true, false},
    {"SinFechaFinal",
     [](EntornoQuerant& e) { e.EscribeAcceso(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("01/01/2026"), {}); },
     querant::edoSrvErrSinParPer, true, false},
    {"SinBaseDeLaEmpresa",
     [](EntornoQuerant& e) {
         ASSERT_TRUE(QFile::remove(pruebas::CarpetaDatos() + u'/' + e.nomBaseDatos + QStringLiteral(".sqlite")));
     },
     querant::edoSrvErrSinObjCnn, true, true},
};

void PrintTo(const CasoArranque& c, std::ostream* os) { *os << c.nombre; }

class Arranque : public EntornoQuerant, public ::testing::WithParamInterface<CasoArranque> {};

TEST_P(Arranque, CadaPasoFallidoTieneSuEstadoYEntoncesNadaSeConsulta) {
    const CasoArranque& c = GetParam();
    c.prepara(*this);
    querant::clsObjGlbCom& glb = querant::ObjGlbCom();
    EXPECT_EQ(glb.Estado(), c.estado);
    EXPECT_EQ(glb.Empresa() != nullptr, c.hayEmpresa);
    EXPECT_EQ(glb.Periodo() != nullptr, c.hayPeriodo);
    querant::clsFunEspCta fun;
    querant::ErrFunEspCns error = querant::NoErr;
    std::int16_t errorMat = 0;
    if (c.estado == querant::edoSrvBien) {
        EXPECT_EQ(glb.Empresa()->Clave(), kEmpresa);
        EXPECT_EQ(glb.Empresa()->Mascara().toString(), QStringLiteral("4-3-2-0-0-0-0-0-0"));
        EXPECT_EQ(glb.Periodo()->ClvIniPer(), 202601);
        EXPECT_FALSE(fun.Cta(QStringLiteral("1000"), querant::SF, error).EsVacio());
        EXPECT_EQ(error, querant::NoErr);
        return;
    }
    // Every call answers 1 and runs nothing, whatever its arguments.
    EXPECT_TRUE(fun.Cta(QStringLiteral("1000"), querant::SF, error).EsVacio());
    EXPECT_EQ(error, querant::ErrSrvNoIniBien);
    EXPECT_TRUE(fun.Cta(QString(), querant::DEP, error).EsVacio());
    EXPECT_EQ(error, querant::ErrSrvNoIniBien);
    EXPECT_TRUE(fun.MatCta(QStringLiteral("1000"), QStringLiteral("1999"), QStringLiteral("SI,SF"), errorMat).empty());
    EXPECT_EQ(errorMat, querant::ErrSrvNoIniBien);
    EXPECT_TRUE(fun.MatCta(QStringLiteral("x"), QString(), QString(), errorMat).empty());
    EXPECT_EQ(errorMat, querant::ErrSrvNoIniBien);
}

INSTANTIATE_TEST_SUITE_P(Casos, Arranque, ::testing::ValuesIn(kCasosArranque),
                         [](const auto& info) { return std::string(info.param.nombre); });

class Hilo : public EntornoQuerant {};

TEST_F(Hilo, ElEstadoNoSeRefrescaAunqueCambieElArchivo) {
    EXPECT_EQ(querant::ObjGlbCom().Estado(), querant::edoSrvBien);
    EscribeAcceso({}, {}, {}, {});
    EXPECT_EQ(querant::ObjGlbCom().Estado(), querant::edoSrvBien);
    EXPECT_EQ(querant::ObjGlbCom().Periodo()->ClvIniPer(), 202601);
}

class Consultas : public EntornoQuerant {};

TEST_F(Consultas, CtaPorCuentaYCodigoEnElOrdenDeSusRevisiones) {
    struct Caso {
        const char* cuenta;
        std::int32_t codigo;
        querant::ErrFunEspCns error;
        Valor valor;
    };
    const Caso casos[] = {
        {"1000", querant::SF, querant::NoErr, Valor::Dinero(16997500)},
        {"1000-001", querant::SI, querant::NoErr, Valor::Dinero(10002500)},
        {"1000-1", querant::C, querant::NoErr, Valor::Dinero(3000000)},
        {"2000", querant::SFEP, querant::NoErr, Valor::Dinero(-16997500)},
        {"1000-002", querant::A, querant::NoErr, Valor::Dinero(1005000)},
        {"1000-001", querant::PM, querant::NoErr, Valor::Dinero(1000000)},
        {"1000-001", querant::T, querant::NoErr, Valor::Texto(QStringLiteral("A"))},
        {"1000-001", querant::N, querant::NoErr, Valor::Texto(QStringLiteral("D"))},
        // Texts come padded as stored.
        {"1000-001", querant::D, querant::NoErr, Valor::Texto(QStringLiteral("Caja").leftJustified(40))},
        {"1000-001", querant::M, querant::NoErr, Valor::Texto(QStringLiteral("Pesos Mexicanos").leftJustified(20))},
        {"1000-002", querant::M, querant::NoErr, Valor::Texto(QStringLiteral("Dólar").leftJustified(20))},
        {"1000-003", querant::SF, querant::ErrResVacio, {}},
        {"3000", querant::M, querant::ErrResVacio, {}},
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
        querant::ErrFunEspCns error = querant::ErrExecComando;
        const Valor v = fun.Cta(QString::fromUtf8(c.cuenta), c.codigo, error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(v, c.valor);
    }
    querant::ErrFunEspCns error = querant::NoErr;
    const Valor sf = fun.Cta(QStringLiteral("2000"), querant::SF, error);
    EXPECT_EQ(sf.ComoTexto(), QStringLiteral("-1699.7500"));
    EXPECT_DOUBLE_EQ(sf.Numero(), -1699.75);
}

TEST_F(Consultas, MatCtaPorRangoYOpciones) {
    struct Caso {
        const char* desde;
        const char* hasta;
        const char* opciones;
        std::int16_t error;
        QStringList filas;
    };
    const QStringList siSf{
        QStringLiteral("100000000000000000001|1500.2500|1699.7500"),
        QStringLiteral("100000100000000000002|1000.2500|1300.2500"),
        QStringLiteral("100000200000000000002|500.0000|399.5000"),
    };
    const Caso casos[] = {
        {"1000", "1999", "SI,SF", querant::NoErr, siSf},
        {"1000-000", "1999-999-99", "SI,SF", querant::NoErr, siSf},
        {"1000-001", "1000-001", "SF,SF,C", querant::NoErr,
         {QStringLiteral("100000100000000000002|1300.2500|1300.2500|300.0000")}},
        {"1000", "1000", "D,T", querant::NoErr,
         {QStringLiteral("100000000000000000001|") + QStringLiteral("Activo").leftJustified(40) + QStringLiteral("|A")}},
        {"3000", "3999", "SF", querant::NoErr, {}},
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
        std::int16_t error = querant::ErrExecComando;
        const auto m = fun.MatCta(QString::fromUtf8(c.desde), QString::fromUtf8(c.hasta),
                                  QString::fromUtf8(c.opciones), error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(Filas(m), c.filas);
    }

    // Every served code, in its own column.
    std::int16_t error = querant::ErrExecComando;
    const auto todas = fun.MatCta(QStringLiteral("1000-002"), QStringLiteral("1000-002"),
                                  QStringLiteral("T,N,D,SI,SIC,SIEP,C,CC,CEP,A,AC,AEP,SF,SFC,SFEP,PA,PM,PACM"), error);
    EXPECT_EQ(error, querant::NoErr);
    ASSERT_EQ(todas.size(), 1u);
    ASSERT_EQ(todas[0].size(), 19u);
    querant::ErrFunEspCns errorCta = querant::NoErr;
    for (int codigo = querant::T; codigo <= querant::PACM; ++codigo) {
        EXPECT_EQ(todas[0][static_cast<std::size_t>(codigo)], fun.Cta(QStringLiteral("1000-002"), codigo, errorCta))
            << codigo;
    }
}

TEST_F(Consultas, ConElPeriodoDeAjusteAmbasLeenLaTablaDeAjusteDelAnioDelInicio) {
    EscribeAcceso(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("15/03/2026"),
                  QStringLiteral("31/03/2026"));
    ASSERT_EQ(querant::ObjGlbCom().Estado(), querant::edoSrvBien);
    EXPECT_TRUE(querant::ObjGlbCom().Periodo()->EsPerAjt());
    EXPECT_EQ(querant::ObjGlbCom().Periodo()->ClvIniPer(), 202613);
    querant::clsFunEspCta fun;
    querant::ErrFunEspCns error = querant::ErrExecComando;
    EXPECT_EQ(fun.Cta(QStringLiteral("1000"), querant::SF, error), Valor::Dinero(60000));
    EXPECT_EQ(error, querant::NoErr);
    EXPECT_TRUE(fun.Cta(QStringLiteral("1000-001"), querant::SF, error).EsVacio());
    EXPECT_EQ(error, querant::ErrResVacio);
    std::int16_t errorMat = querant::ErrExecComando;
    EXPECT_EQ(Filas(fun.MatCta(QStringLiteral("1000"), QStringLiteral("9999"), QStringLiteral("D"), errorMat)),
              QStringList{QStringLiteral("100000000000000000001|") + QStringLiteral("Activo ajuste").leftJustified(40)});
    EXPECT_EQ(errorMat, querant::NoErr);
}

TEST_F(Consultas, UnaTablaQueFaltaEsUnaFallaDeEjecucionSinResultado) {
    // A period whose tables were never made: the statement fails.
    EscribeAcceso(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("01/02/2026"),
                  QStringLiteral("28/02/2026"));
    querant::clsFunEspCta fun;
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
    EXPECT_TRUE(querant::ModVarGlb().Cnn->Errores().isEmpty());
}

}  // namespace
}  // namespace pruebas_querant
