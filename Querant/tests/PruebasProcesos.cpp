// The tool and the Python ctypes example as separate processes, compared with the
// C++ calls; and that nothing is written: neither the files nor standard error.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>

#include "EntornoQuerant.h"
#include "querant/clsFunEspCta.h"
#include "querant/clsObjGlbCom.h"
#include "querant/querant.h"

namespace pruebas_querant {
namespace {

// The result of one finished process. codigo stays -1 when the process did not exit normally, a
// value no test here expects.
struct Salida {
    QString salida;
    QByteArray errores;
    int codigo = -1;
};

// Runs a program to its end, for up to 60 seconds. EXPECT is used because the function returns a
// value, where gtest's ASSERT macros do not compile; a timeout marks the test failed and the
// caller still gets whatever was read.
Salida Corre(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForFinished(60000)) << programa.toStdString();
    // Standard output is decoded as UTF-8 so that a text such as "Dólares" compares as characters.
    // Standard error stays as raw bytes, since the tests mostly ask whether it is empty.
    return {QString::fromUtf8(p.readAllStandardOutput()), p.readAllStandardError(),
            p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1};
}

Salida Herramienta(const QStringList& argumentos) { return Corre(QStringLiteral(QUERANT_HERRAMIENTA), argumentos); }

// Standard error of this process, caught in a file while the object lives.
class CapturaErrores {
public:
    CapturaErrores() {
        archivo_.open();
        // Text still buffered goes to the real standard error before descriptor 2 is pointed at
        // the file; otherwise it would be counted as captured.
        std::fflush(stderr);
        guardado_ = ::dup(STDERR_FILENO);
        ::dup2(archivo_.handle(), STDERR_FILENO);
    }
    ~CapturaErrores() { Suelta(); }
    // Restores standard error and gives what was caught. A second call skips the restoring and
    // only reads the file again, so the destructor may follow an explicit call. Child processes
    // started by Corre are not caught here: QProcess gives them their own pipe, which ends in
    // Salida::errores.
    QByteArray Suelta() {
        if (guardado_ >= 0) {
            // Buffered text must reach the file while descriptor 2 still points at it.
            std::fflush(stderr);
            ::dup2(guardado_, STDERR_FILENO);
            ::close(guardado_);
            guardado_ = -1;
        }
        // Read through a second handle, which starts at the beginning whatever the write position
        // of the first one is.
        QFile f(archivo_.fileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    // Removed when the object is destroyed, which is after the destructor body has restored
    // standard error.
    QTemporaryFile archivo_;
    // Duplicate of the original descriptor 2; -1 once it has been restored and closed.
    int guardado_ = -1;
};

// The matrix of the C++ call as the tool writes it.
QString ComoCsv(const querant::MatrizValores& m) {
    // Fields are joined without quoting, so this matches the tool only for cells with no comma or
    // quote, such as keys and amounts. Each row ends in a newline, and an empty matrix gives an
    // empty text.
    QString csv;
    for (const auto& fila : m) {
        QStringList campos;
        for (const querant::Valor& v : fila) campos << v.ComoTexto();
        csv += campos.join(u',') + u'\n';
    }
    return csv;
}

class Procesos : public EntornoQuerant {};

TEST_F(Procesos, LaHerramientaEscribeLoQueContestaLaLlamadaYSaleConSuCodigo) {
    querant::clsFunEspCta fun;
    std::int16_t error = 0;
    const QString rango =
        ComoCsv(fun.MatCta(QStringLiteral("1000"), QStringLiteral("1999"), QStringLiteral("SI,SF"), error));
    // Stops here if the range is not the five expected rows; with an empty rango the matcta case
    // below would compare nothing with nothing.
    ASSERT_EQ(rango.count(u'\n'), 5);
    struct Caso {
        QStringList argumentos;
        QString salida;
        int codigo;
    };
    // The exit code is the error of the call: 2 for a bad account, 4 for no result, 5 for a bad
    // option, 6 for a bad limit; 64 is wrong usage. An empty range is not an error for matcta
    // (6000 to 6999 exits with 0), while cta without a result exits with 4. A column may be given
    // by name or number, SF or 13. The quoted description holds 22 characters once its doubled
    // quotes count as one, so 18 spaces fill it to 40.
    const Caso casos[] = {
        {{QStringLiteral("estado")}, QStringLiteral("0\n"), 0},
        {{QStringLiteral("cta"), QStringLiteral("1000"), QStringLiteral("SF")}, QStringLiteral("1649.7500\n"), 0},
        {{QStringLiteral("cta"), QStringLiteral("1000"), QStringLiteral("13")}, QStringLiteral("1649.7500\n"), 0},
        {{QStringLiteral("cta"), QStringLiteral("3000-001-01"), QStringLiteral("SFEP")},
         QStringLiteral("-1750.2500\n"),
         0},
        {{QStringLiteral("cta"), QStringLiteral("1000-001-01"), QStringLiteral("D")},
         QStringLiteral("Caja").leftJustified(40) + u'\n',
         0},
        {{QStringLiteral("cta"), QStringLiteral("2000-002"), QStringLiteral("D")},
         QStringLiteral("\"Caja \"\"chica\"\", sucursal") + QString(40 - 22, u' ') + QStringLiteral("\"\n"),
         0},
        {{QStringLiteral("cta"), QStringLiteral("1000-001-02"), QStringLiteral("M")},
         QStringLiteral("Dólares").leftJustified(20) + u'\n',
         0},
        {{QStringLiteral("cta"), QStringLiteral("1000-001-04"), QStringLiteral("SF")}, QString(), 4},
        {{QStringLiteral("cta"), QString(), QStringLiteral("SF")}, QString(), 2},
        {{QStringLiteral("cta"), QStringLiteral("1000"), QStringLiteral("DEP")}, QString(), 5},
        {{QStringLiteral("cta"), QStringLiteral("1000"), QStringLiteral("20")}, QString(), 5},
        {{QStringLiteral("cta"), QStringLiteral("1000"), QStringLiteral("sf")}, QString(), 5},
        {{QStringLiteral("matcta"), QStringLiteral("1000"), QStringLiteral("1999"), QStringLiteral("SI,SF")}, rango, 0},
        {{QStringLiteral("matcta"), QStringLiteral("6000"), QStringLiteral("6999"), QStringLiteral("SF")},
         QString(),
         0},
        {{QStringLiteral("matcta"), QStringLiteral("1000"), QStringLiteral("1999"), QStringLiteral("SI, SF")},
         QString(),
         5},
        {{QStringLiteral("matcta"), QStringLiteral("1000"), QStringLiteral("x"), QStringLiteral("SF")}, QString(), 6},
        {{}, QString(), 64},
        {{QStringLiteral("cta"), QStringLiteral("1000")}, QString(), 64},
        {{QStringLiteral("saldo"), QStringLiteral("1000")}, QString(), 64},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos.join(u' ').toStdString());
        const Salida s = Herramienta(c.argumentos);
        EXPECT_EQ(s.salida, c.salida);
        EXPECT_EQ(s.codigo, c.codigo);
        // Only a usage error writes to standard error: the usage text, headed by the description.
        if (c.codigo == 64) {
            EXPECT_TRUE(s.errores.contains("Funciones especiales para las consultas de TOVALIX Ver. Beta2"));
        } else {
            // A refused query is silent too: its exit code is the whole message.
            EXPECT_EQ(s.errores, QByteArray());
        }
    }
}

TEST_F(Procesos, ElEstadoDeLaHerramientaEsElDelArranque) {
    // Company 1 is selected but no period is given, which is start state 3. It has to be written
    // before the tool runs, because each run makes its own start.
    EscribeAcceso(QStringLiteral("1"), {}, {}, {});
    const Salida s = Herramienta({QStringLiteral("estado")});
    EXPECT_EQ(s.salida, QStringLiteral("3\n"));
    EXPECT_EQ(s.codigo, 3);
    // estado exits with the start state itself, while a query after a failed start exits with 1
    // whichever step failed.
    const Salida cta = Herramienta({QStringLiteral("cta"), QStringLiteral("1000"), QStringLiteral("SF")});
    EXPECT_EQ(cta.salida, QString());
    EXPECT_EQ(cta.codigo, 1);
}

TEST_F(Procesos, ElEjemploEnPythonDaLasCifrasDeLasLlamadasEnCpp) {
    const Salida s =
        Corre(QStringLiteral(QUERANT_PYTHON), {QStringLiteral(QUERANT_EJEMPLO_PY), QStringLiteral(QUERANT_BIBLIOTECA)});
    // Without a normal end the output is incomplete, so the test stops and shows what Python wrote
    // to standard error.
    ASSERT_EQ(s.codigo, 0) << s.errores.toStdString();
    EXPECT_EQ(s.errores, QByteArray());

    // The same calls in C++.
    auto celda = [](const querant::Valor& v) {
        // A cell is the number of its kind, a colon and its text: an integer prints as 3:200404, a
        // text starts with 2: and a boolean with 4:.
        return QString::number(static_cast<int>(v.Tipo())) + u':' + v.ComoTexto();
    };
    const auto& glb = querant::ObjGlbCom();
    // Both pointers are null after a start that failed early, so this test leaves the installation
    // as the fixture made it.
    const umbrava::ClsEmpresa& e = *glb.Empresa();
    const umbrava::ClsPeriodo& p = *glb.Periodo();
    // One line per call, in the order of the script, because the lists are compared whole. Each
    // property line has the error code before the cell; the unknown property Nada gives code 5 and
    // nothing after it. True is written as -1.
    QStringList esperado{
        QStringLiteral("estado|%1").arg(glb.Estado()),
        QStringLiteral("empresa|Clave|0|3:%1").arg(e.Clave()),
        QStringLiteral("empresa|Nombre|0|2:") + e.Nombre(),
        QStringLiteral("empresa|Mascara|0|2:") + e.Mascara().toString(),
        QStringLiteral("empresa|PerAjuste|0|4:") + (e.PerAjuste() ? QStringLiteral("-1") : QStringLiteral("0")),
        QStringLiteral("empresa|Nada|5|"),
        QStringLiteral("periodo|EsPerAjt|0|4:") + (p.EsPerAjt() ? QStringLiteral("-1") : QStringLiteral("0")),
        QStringLiteral("periodo|ClvIniPer|0|3:%1").arg(p.ClvIniPer()),
        QStringLiteral("periodo|FechaInicial|0|2:") + p.FechaInicial().toString(Qt::ISODate),
        QStringLiteral("periodo|FechaFinal|0|2:") + p.FechaFinal().toString(Qt::ISODate),
    };
    querant::clsFunEspCta fun;
    const std::pair<QString, int> ctas[] = {{QStringLiteral("1000"), 13},
                                            {QStringLiteral("1000-001-01"), 3},
                                            {QStringLiteral("1000-001-02"), 19},
                                            {QStringLiteral("1000-001-04"), 13},
                                            {QString(), 13},
                                            {QStringLiteral("1000"), 20}};
    for (const auto& [cuenta, codigo] : ctas) {
        querant::ErrFunEspCns error = querant::NoErr;
        const querant::Valor v = fun.Cta(cuenta, codigo, error);
        QString linea = QStringLiteral("cta|%1|%2|%3|").arg(cuenta).arg(codigo).arg(error);
        // A failed call ends at its last bar: the empty account gives "cta||13|2|". An amount gets
        // one more field, its number with four decimals, which checks the numeric reading beside
        // the text.
        if (error == querant::NoErr) linea += celda(v);
        if (v.Tipo() == querant::TipoValor::Dinero) linea += u'|' + QString::number(v.Numero(), 'f', 4);
        esperado << linea;
    }
    const std::array<QString, 3> mats[] = {{QStringLiteral("1000"), QStringLiteral("1999"), QStringLiteral("SI,SF")},
                                           {QStringLiteral("6000"), QStringLiteral("6999"), QStringLiteral("SF")},
                                           {QStringLiteral("1000"), QStringLiteral("1999"), QStringLiteral("SI, SF")}};
    for (const auto& [desde, hasta, opciones] : mats) {
        std::int16_t error = 0;
        QStringList filas;
        for (const auto& fila : fun.MatCta(desde, hasta, opciones, error)) {
            QStringList celdas;
            for (const querant::Valor& v : fila) celdas << celda(v);
            filas << celdas.join(u',');
        }
        // Rows are separated by semicolons and cells by commas. An empty range and a refused one
        // both end in nothing, and only the code differs: "matcta|6000|6999|SF|0|" against
        // "matcta|1000|1999|SI, SF|5|".
        esperado << QStringLiteral("matcta|%1|%2|%3|%4|").arg(desde, hasta, opciones).arg(error) + filas.join(u';');
    }
    // The final newline would otherwise leave an empty last element that esperado does not have.
    EXPECT_EQ(s.salida.split(u'\n', Qt::SkipEmptyParts), esperado);
}

TEST_F(Procesos, NadaSeEscribeNiEnLosArchivosNiEnLaSalidaDeErrores) {
    // Opened first so that one capture covers both rounds of calls, the one that works and the one
    // whose statements fail.
    CapturaErrores captura;
    auto todasLasLlamadas = [] {
        querant_estado();
        QuerantValor* v = nullptr;
        // The loop runs past both ends of the served codes, so that refusals such as 0, 20 and 21
        // are shown to be silent as well.
        for (int codigo = -1; codigo <= 21; ++codigo) {
            querant_cta("1000", codigo, &v);
            querant_libera_valor(v);
        }
        querant_cta("x", QUERANT_SF, &v);
        QuerantMatriz* m = nullptr;
        querant_matcta("1", "9999", "T,N,D,SI,SF,PM", &m);
        querant_libera_matriz(m);
        // M is served for a single account but refused as a matrix option, so this takes the
        // refusal path.
        querant_matcta("1", "9999", "M", &m);
        QuerantEmpresa* e = querant_empresa();
        querant_empresa_propiedad(e, "Nombre", &v);
        querant_libera_valor(v);
        querant_libera_empresa(e);
        QuerantPeriodo* p = querant_periodo();
        querant_periodo_propiedad(p, "FechaFinal", &v);
        querant_libera_valor(v);
        querant_libera_periodo(p);
        const QStringList python{QStringLiteral(QUERANT_EJEMPLO_PY), QStringLiteral(QUERANT_BIBLIOTECA)};
        EXPECT_EQ(Corre(QStringLiteral(QUERANT_PYTHON), python).errores, QByteArray());
        for (const QStringList& args : {QStringList{QStringLiteral("estado")},
                                        QStringList{QStringLiteral("cta"), QStringLiteral("1000"), QStringLiteral("M")},
                                        QStringList{QStringLiteral("matcta"), QStringLiteral("1"), QStringLiteral("9"),
                                                    QStringLiteral("SI,SF")}}) {
            EXPECT_EQ(Herramienta(args).errores, QByteArray());
        }
        // The start state is kept once it has been read; without this the next round would go on
        // querying the old period.
        ReiniciaHilo();
    };
    const auto enero = HuellaArchivos();
    todasLasLlamadas();
    EXPECT_EQ(HuellaArchivos(), enero);

    // A period whose tables do not exist: every statement fails, and says nothing.
    EscribeAcceso(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("01/05/2005"), QStringLiteral("31/05/2005"));
    QuerantValor* v = nullptr;
    // Proves that the second round really meets failing statements; silence alone would not show
    // it.
    EXPECT_EQ(querant_cta("1000", QUERANT_SF, &v), QUERANT_ErrExecComando);
    ReiniciaHilo();
    // A new fingerprint is needed because EscribeAcceso has just changed the installation itself.
    const auto mayo = HuellaArchivos();
    todasLasLlamadas();
    EXPECT_EQ(HuellaArchivos(), mayo);
    EXPECT_EQ(captura.Suelta(), QByteArray());
}

TEST_F(Procesos, UnRegistroAmbiguoNoSeMuestraYElArranqueTerminaSinEmpresa) {
    // Two register files that differ only in case: the register cannot be opened,
    // and the start ends quietly with 1.
    pruebas::CopiaBase(pruebas::kServidor, QStringLiteral("BDGlobalLdv"), QStringLiteral("bdgloballdv"));
    CapturaErrores captura;
    EXPECT_EQ(querant_estado(), QUERANT_edoSrvErrSinObjEmp);
    EXPECT_EQ(captura.Suelta(), QByteArray());
    // The tool makes its own start on the same ambiguous register, and its silence is checked
    // through its own pipe.
    const Salida s = Herramienta({QStringLiteral("estado")});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.errores, QByteArray());
}

}  // namespace
}  // namespace pruebas_querant
