// A company database made before its lines tables had the account index gets it at
// a write open (ClsEmpresa::ConectaBD), one table at a time; a read-only open changes
// nothing; another workstation holding the write lock, or a kill in the middle,
// leaves a database that opens and is upgraded by a later open. The kills are real:
// a child process opens the company and is killed with SIGKILL.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <chrono>
#include <thread>

#include "EntornoPruebas.h"
#include "InstalacionPrueba.h"
#include "Procesos.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/Conexiones.h"
#include "umbrava/Esquema.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace {

using pruebas::InstalacionPrueba;

constexpr int kMesGrande = 6;           // the period whose lines table is large
constexpr int kLineasGrandes = 200000;  // its lines, so that a kill finds its index being built

QString Indice(int mes) { return InstalacionPrueba::Tabla(utilvex::DPZ_DAT, mes) + QStringLiteral("_Cuenta"); }

class IndicesFaltantes : public ::testing::Test {
protected:
    void SetUp() override {
        pruebas::ReiniciaComponente();
        pruebas::EscribeIni(QStringLiteral("[ACCESO]\nServidor=") + pruebas::kServidor + u'\n');
        utilvex::BiblioFunc().setNomSrv(pruebas::kServidor);
        InstalacionPrueba inst;
        empresa_ = inst.Empresa();
        // As a database made before the index existed: none of its lines tables has it.
        for (int mes = 1; mes <= pruebas::kMesAjuste; ++mes)
            inst.Cnn().Ejecuta(QStringLiteral("DROP INDEX ") + utilvex::bd::CitaIdentificador(Indice(mes)));
    }
    void TearDown() override { pruebas::ReiniciaComponente(); }

    static QString Ruta() { return pruebas::CarpetaDatos() + u'/' + pruebas::kBaseDatos + QStringLiteral(".sqlite"); }
    // The months whose lines table lacks the index, as a fresh connection sees them.
    static std::vector<int> SinIndice() {
        auto cnn = pruebas::AbreBase(pruebas::kBaseDatos);
        std::vector<int> meses;
        for (int mes = 1; mes <= pruebas::kMesAjuste; ++mes)
            if (!cnn->ExisteIndice(Indice(mes))) meses.push_back(mes);
        return meses;
    }
    static std::vector<int> Todos() {
        std::vector<int> meses;
        for (int mes = 1; mes <= pruebas::kMesAjuste; ++mes) meses.push_back(mes);
        return meses;
    }
    // A login's open of the company database: the write slot CnnBDEmp.
    bool AbreParaEscribir() {
        umbrava::ClsEmpresa e = empresa_;
        e.ConectaBD();
        const bool ok = e.FEstado() == umbrava::CONECTADA && umbrava::CnnBDEmp()->Errores().isEmpty();
        umbrava::CnnBDEmp().reset();
        return ok;
    }
    // `lineas` lines (and a header for each) in the lines table of month `mes`.
    static void LlenaLineas(int mes, int lineas) {
        auto cnn = pruebas::AbreBase(pruebas::kBaseDatos);
        const QString fecha = QStringLiteral("%1-%2-05 00:00:00").arg(pruebas::kAnio).arg(mes, 2, 10, QLatin1Char('0'));
        const QString serie =
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(lineas);
        cnn->IniciaTrans();
        cnn->Ejecuta(serie + QStringLiteral("INSERT INTO %1 (TipoPol, NumPol, FechaPol) SELECT 'Dr', i, ? FROM n")
                                 .arg(InstalacionPrueba::TablaCitada(utilvex::CPZ_DAT, mes)),
                     {fecha});
        cnn->Ejecuta(serie + QStringLiteral("INSERT INTO %1 (TipoPol, NumPol, FechaPol, NumCtaAfec, Depto, CargoMov)"
                                            " SELECT 'Dr', i, ?, ?, 0, 10000 FROM n")
                                 .arg(InstalacionPrueba::TablaCitada(utilvex::DPZ_DAT, mes)),
                     {fecha, pruebas::ClaveCuenta(QStringLiteral("1000-001-01"))});
        cnn->ConfirmaTrans();
    }
    // The file's bytes; on a server, which keeps no file, every table and row.
    static QString Huella() {
        QFile f(Ruta());
        if (f.open(QIODevice::ReadOnly))
            return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
        auto cnn = pruebas::AbreBase(pruebas::kBaseDatos);
        return pruebas::VolcadoBase(*cnn).join(u'\n');
    }

    umbrava::ClsEmpresa empresa_;
};

TEST_F(IndicesFaltantes, UnaAperturaParaEscribirLoAgregaATodasLasTablasDeLineas) {
    ASSERT_EQ(SinIndice(), Todos());
    ASSERT_TRUE(AbreParaEscribir());
    EXPECT_TRUE(SinIndice().empty());
    // A database that has them is opened as before.
    EXPECT_TRUE(AbreParaEscribir());
    EXPECT_TRUE(SinIndice().empty());
}

// The index compares accounts as their column does: SQLite's collation of the layer.
TEST_F(IndicesFaltantes, ElIndiceAgregadoTieneLaColacionDeLaCuentaEnSQLite) {
    ASSERT_TRUE(AbreParaEscribir());
    auto cnn = pruebas::AbreBase(pruebas::kBaseDatos);
    for (int mes : {1, kMesGrande, pruebas::kMesAjuste}) {
        auto columnas = cnn->Consulta(
            QStringLiteral("SELECT name, coll FROM pragma_index_xinfo(?) WHERE key = 1 ORDER BY seqno"), {Indice(mes)});
        ASSERT_EQ(columnas->RecordCount(), 2);
        EXPECT_EQ(columnas->Valor(QStringLiteral("name")).toString(), QStringLiteral("NumCtaAfec"));
        EXPECT_EQ(columnas->Valor(QStringLiteral("coll")).toString(), QStringLiteral("LDV"));
        columnas->MoveNext();
        EXPECT_EQ(columnas->Valor(QStringLiteral("name")).toString(), QStringLiteral("FechaPol"));
    }
}

TEST_F(IndicesFaltantes, UnaAperturaDeSoloLecturaNoCambiaNada) {
    const QString antes = Huella();
    auto cnn = std::make_unique<utilvex::bd::Conexion>();
    cnn->setPropiedad(QStringLiteral("Data Source"), pruebas::kServidor);
    cnn->setPropiedad(QStringLiteral("Initial Catalog"), pruebas::kBaseDatos);
    cnn->setPropiedad(QStringLiteral("Mode"), QStringLiteral("Read"));
    cnn->Abrir();
    umbrava::esquema::AgregaIndicesFaltantes(*cnn, pruebas::kEmpresa);
    EXPECT_TRUE(cnn->Errores().isEmpty());
    cnn.reset();
    EXPECT_EQ(SinIndice(), Todos());
    EXPECT_EQ(Huella(), antes);
}

TEST_F(IndicesFaltantes, OtraEstacionEscribiendoNoDetieneLaAperturaYLaSiguienteLoAgrega) {
    int avisa[2], suelta[2];
    ASSERT_EQ(::pipe(avisa), 0);
    ASSERT_EQ(::pipe(suelta), 0);
    // The other workstation: holds the write lock until told to let go.
    const pid_t otra = pruebas::IniciaProceso([&] {
        ::close(avisa[0]);
        ::close(suelta[1]);
        auto cnn = pruebas::AbreBase(pruebas::kBaseDatos);
        cnn->IniciaTrans();
        char c = '\n';
        if (::write(avisa[1], &c, 1) != 1) return 1;
        [[maybe_unused]] const auto n = ::read(suelta[0], &c, 1);
        cnn->DeshaceTrans();
        return 0;
    });
    ::close(avisa[1]);
    ::close(suelta[0]);
    char c;
    ASSERT_EQ(::read(avisa[0], &c, 1), 1);

    QElapsedTimer reloj;
    reloj.start();
    EXPECT_TRUE(AbreParaEscribir());
    // Well within the wait a writer would give another (the busy timeout, 5 seconds).
    EXPECT_LT(reloj.elapsed(), 4000);
    EXPECT_EQ(SinIndice(), Todos());

    ::close(suelta[1]);
    ::close(avisa[0]);
    ASSERT_EQ(pruebas::EsperaProceso(otra), 0);
    ASSERT_TRUE(AbreParaEscribir());
    EXPECT_TRUE(SinIndice().empty());
}

TEST_F(IndicesFaltantes, UnaMuerteAMitadDejaUnaBaseQueAbreYLaSiguienteAperturaTermina) {
    LlenaLineas(kMesGrande, kLineasGrandes);
    umbrava::CnnBDEmp().reset();
    pruebas::GuardaBase(pruebas::kServidor, pruebas::kBaseDatos);
    auto restaura = [&] { pruebas::RestauraBase(pruebas::kServidor, pruebas::kBaseDatos); };
    auto lanza = [&] { return pruebas::IniciaProceso([&] { return AbreParaEscribir() ? 0 : 1; }); };

    // How long an uninterrupted upgrade takes a child.
    QElapsedTimer reloj;
    reloj.start();
    ASSERT_EQ(pruebas::EsperaProceso(lanza()), 0);
    const qint64 duracion = std::max<qint64>(reloj.nsecsElapsed() / 1000, 1000);
    ASSERT_TRUE(SinIndice().empty());

    int aMedias = 0;
    constexpr int kMuertes = 9;
    for (int i = 1; i <= kMuertes; ++i) {
        SCOPED_TRACE(i);
        restaura();
        const pid_t pid = lanza();
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(duracion * i / (kMuertes + 1)));
        ::kill(pid, SIGKILL);
        pruebas::EsperaProceso(pid);
        pruebas::EsperaSinSesiones(pruebas::kServidor, pruebas::kBaseDatos);

        // Whatever the kill left opens whole, each lines table with its index or without.
        auto cnn = pruebas::AbreBase(pruebas::kBaseDatos);
        EXPECT_TRUE(pruebas::BaseIntegra(*cnn));
        EXPECT_EQ(pruebas::Valor(*cnn, QStringLiteral("SELECT COUNT(*) FROM ") +
                                           InstalacionPrueba::TablaCitada(utilvex::DPZ_DAT, kMesGrande))
                      .toLongLong(),
                  kLineasGrandes);
        cnn.reset();
        const std::vector<int> sin = SinIndice();
        if (!sin.empty() && sin.size() < Todos().size()) ++aMedias;
        // The next open finishes the upgrade.
        ASSERT_TRUE(AbreParaEscribir());
        EXPECT_TRUE(SinIndice().empty());
    }
    // Some kill came after the first tables were done and before the last.
    EXPECT_GT(aMedias, 0);
}

}  // namespace
