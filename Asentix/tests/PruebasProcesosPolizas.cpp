// Posting from real processes: a workstation killed at random moments while it
// posts leaves every entry whole and every balance in step with the stored
// lines; several workstations posting at once never share a number and never
// see the database as locked.
#include <gtest/gtest.h>

#include <QHash>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <random>

#include "ApoyoPolizas.h"
#include "umbrava/Esquema.h"

using namespace pruebas_polizas;

namespace {

constexpr int kMes = 4;
constexpr int kLineas = 4;

QStringList Argumentos(int cuantas, const QString& tipos) {
    return {pruebas::kBaseDatos,
            QString::number(pruebas::kEmpresa),
            QString::number(kMes),
            QString::number(pruebas::kAnio),
            QString::number(kLineas),
            QString::number(cuantas),
            tipos};
}

// How long a workstation may take to start or to write a line before the test
// gives up on it: generous, since a loaded machine or a sanitizer build is slow.
constexpr int kPlazoMs = 60000;

// The next line a workstation writes, trimmed ("" when none comes in time).
QByteArray LeeLinea(QProcess& p) {
    while (!p.canReadLine())
        if (!p.waitForReadyRead(kPlazoMs)) return {};
    return p.readLine().trimmed();
}

// Starts a workstation and waits until its query is open.
bool Inicia(QProcess& p, int cuantas, const QString& tipos) {
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral(LEDVORA_POLIZAS_PROCESO), Argumentos(cuantas, tipos));
    if (!p.waitForStarted(kPlazoMs)) return false;
    return LeeLinea(p) == "listo";
}

struct Movs {
    std::int64_t debe = 0, debeComp = 0, haber = 0, haberComp = 0;
    bool operator==(const Movs&) const = default;
};

// What the database must hold after any number of postings, whole or not begun:
// every header with all its lines; each type's counter at its largest number; each
// account row's movements the sums of the stored lines of it and its descendants,
// each department row's those of its own account's lines of that department; and
// the debits equal to the credits at every level. Answers the number of headers.
int Verifica(utilvex::bd::Conexion& cnn) {
    utilvex::DigitosNivel digitos{};
    utilvex::BiblioFunc().DigitosxNivel(digitos, pruebas::kMascara);
    QHash<QString, int> lineasPorPoliza;
    QHash<QString, Movs> porCuenta, porDepto;
    auto lineas = cnn.Consulta(QStringLiteral("SELECT TipoPol, NumPol, FechaPol, NumCtaAfec, Depto, CargoMov,"
                                              " CargoMovComp, AbonoMov, AbonoMovComp FROM ") +
                               T(utilvex::DPZ_DAT, kMes));
    for (; !lineas->EOF_(); lineas->MoveNext()) {
        auto c = [&](const char* columna) { return lineas->Campos(QLatin1String(columna)); };
        ++lineasPorPoliza[QStringLiteral("%1|%2|%3")
                              .arg(c("TipoPol").Valor().toString(), c("NumPol").Valor().toString(),
                                   c("FechaPol").Valor().toString())];
        const Movs m{c("CargoMov").MonedaEscalada(), c("CargoMovComp").MonedaEscalada(), c("AbonoMov").MonedaEscalada(),
                     c("AbonoMovComp").MonedaEscalada()};
        auto suma = [&](Movs& a) {
            a.debe += m.debe;
            a.debeComp += m.debeComp;
            a.haber += m.haber;
            a.haberComp += m.haberComp;
        };
        QString k = c("NumCtaAfec").Valor().toString();
        if (c("Depto").Valor().toInt() > 0) suma(porDepto[k + QStringLiteral(" %1").arg(c("Depto").Valor().toInt())]);
        while (!k.isEmpty() && k.back() >= u'1') {
            suma(porCuenta[k]);
            k = utilvex::BiblioFunc().NumCtaPapa(digitos, k);
        }
    }
    int cabezas = 0;
    QHash<QString, int> mayor;
    auto cab = cnn.Consulta(QStringLiteral("SELECT TipoPol, NumPol, FechaPol FROM ") + T(utilvex::CPZ_DAT, kMes));
    for (; !cab->EOF_(); cab->MoveNext(), ++cabezas) {
        const QString tipo = cab->Campos(QStringLiteral("TipoPol")).Valor().toString();
        const QString clave = QStringLiteral("%1|%2|%3")
                                  .arg(tipo, cab->Campos(QStringLiteral("NumPol")).Valor().toString(),
                                       cab->Campos(QStringLiteral("FechaPol")).Valor().toString());
        EXPECT_EQ(lineasPorPoliza.value(clave), kLineas) << clave.toStdString();
        mayor[tipo] = std::max(mayor.value(tipo), cab->Campos(QStringLiteral("NumPol")).Valor().toInt());
    }
    EXPECT_EQ(lineasPorPoliza.size(), cabezas);
    auto tipos = cnn.Consulta(QStringLiteral("SELECT TipoPol, UltNumPolAbr FROM ") + T(utilvex::TPZ_DAT, 1));
    for (; !tipos->EOF_(); tipos->MoveNext())
        EXPECT_EQ(tipos->Campos(QStringLiteral("UltNumPolAbr")).Valor().toInt(),
                  mayor.value(tipos->Campos(QStringLiteral("TipoPol")).Valor().toString()))
            << tipos->Campos(QStringLiteral("TipoPol")).Valor().toString().toStdString();

    const QString columnas = QStringLiteral("Debe, DebeComp, Haber, HaberComp");
    QHash<QChar, Movs> porNivel;
    auto ctas = cnn.Consulta(QStringLiteral("SELECT NumCta, %1 FROM %2").arg(columnas, T(utilvex::CTA_DAT, kMes)));
    for (; !ctas->EOF_(); ctas->MoveNext()) {
        const QString k = ctas->Campos(QStringLiteral("NumCta")).Valor().toString();
        const Movs m{ctas->Campos(QStringLiteral("Debe")).MonedaEscalada(),
                     ctas->Campos(QStringLiteral("DebeComp")).MonedaEscalada(),
                     ctas->Campos(QStringLiteral("Haber")).MonedaEscalada(),
                     ctas->Campos(QStringLiteral("HaberComp")).MonedaEscalada()};
        EXPECT_EQ(m, porCuenta.value(k)) << k.toStdString();
        Movs& n = porNivel[k.back()];
        n.debe += m.debe + m.debeComp;
        n.haber += m.haber + m.haberComp;
    }
    for (auto it = porNivel.cbegin(); it != porNivel.cend(); ++it)
        EXPECT_EQ(it.value().debe, it.value().haber) << "nivel " << it.key().toLatin1();
    auto cdp =
        cnn.Consulta(QStringLiteral("SELECT NumCta, Depto, %1 FROM %2").arg(columnas, T(utilvex::DPT_DAT, kMes)));
    for (; !cdp->EOF_(); cdp->MoveNext()) {
        const QString k = cdp->Campos(QStringLiteral("NumCta")).Valor().toString() +
                          QStringLiteral(" %1").arg(cdp->Campos(QStringLiteral("Depto")).Valor().toInt());
        const Movs m{cdp->Campos(QStringLiteral("Debe")).MonedaEscalada(),
                     cdp->Campos(QStringLiteral("DebeComp")).MonedaEscalada(),
                     cdp->Campos(QStringLiteral("Haber")).MonedaEscalada(),
                     cdp->Campos(QStringLiteral("HaberComp")).MonedaEscalada()};
        EXPECT_EQ(m, porDepto.value(k)) << k.toStdString();
    }
    return cabezas;
}

class ProcesosPolizas : public ::testing::Test {
protected:
    void SetUp() override { inst = std::make_unique<InstalacionPrueba>(); }
    std::unique_ptr<InstalacionPrueba> inst;
};

}  // namespace

TEST_F(ProcesosPolizas, UnaEstacionMatadaAMitadDeContabilizarNoDejaNadaAMedias) {
    std::mt19937 azar(20040401);
    std::uniform_int_distribution<int> espera(0, 25);
    int muertas = 0;
    int cabezas = 0;
    for (int vez = 0; vez < 200; ++vez) {
        QProcess p;
        ASSERT_TRUE(Inicia(p, 0, QStringLiteral("DrEgIn"))) << vez << " " << p.readAllStandardError().toStdString();
        // Every second workstation dies at its random moment once its first entry is
        // in, so that on a machine of any speed half the deaths come while it posts;
        // the others from the moment its query is open, its first entry included.
        QByteArray salida;
        if (vez % 2 == 1) {
            salida = LeeLinea(p) + '\n';
            ASSERT_TRUE(salida.startsWith("Dr "))
                << vez << " " << salida.toStdString() << p.readAllStandardError().toStdString();
        }
        QThread::msleep(static_cast<unsigned long>(espera(azar)));
        p.kill();  // SIGKILL
        ASSERT_TRUE(p.waitForFinished(kPlazoMs));
        salida += p.readAllStandardOutput();
        ASSERT_FALSE(salida.contains("ERROR")) << salida.toStdString();
        if (p.exitStatus() == QProcess::CrashExit) ++muertas;
        cabezas = Verifica(inst->Cnn());
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "tras la muerte " << vez;
            return;
        }
    }
    EXPECT_EQ(muertas, 200);
    EXPECT_GE(cabezas, 100);  // every second workstation had posted before it died
}

class ProcesosPolizasEstaciones : public ProcesosPolizas, public ::testing::WithParamInterface<int> {};

TEST_P(ProcesosPolizasEstaciones, AlMismoTiempoNuncaTomanElMismoNumero) {
    const int kEstaciones = GetParam();
    constexpr int kCada = 40;
    std::vector<std::unique_ptr<QProcess>> estaciones;
    for (int i = 0; i < kEstaciones; ++i) {
        estaciones.push_back(std::make_unique<QProcess>());
        ASSERT_TRUE(Inicia(*estaciones.back(), kCada, QStringLiteral("Dr")));
    }
    for (auto& p : estaciones) p->write("ya\n");  // all of them at once
    QSet<int> numeros;
    for (auto& p : estaciones) {
        ASSERT_TRUE(p->waitForFinished(kPlazoMs));
        const QByteArray salida = p->readAllStandardOutput();
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << salida.toStdString();
        EXPECT_FALSE(salida.contains("ERROR")) << salida.toStdString();  // never "database is locked"
        for (const QByteArray& linea : salida.split('\n')) {
            if (!linea.startsWith("Dr ")) continue;
            const int n = linea.mid(3).toInt();
            EXPECT_FALSE(numeros.contains(n)) << n;
            numeros.insert(n);
        }
    }
    EXPECT_EQ(numeros.size(), kEstaciones * kCada);
    EXPECT_EQ(*std::max_element(numeros.cbegin(), numeros.cend()), kEstaciones * kCada);
    EXPECT_EQ(Verifica(inst->Cnn()), kEstaciones * kCada);
}

INSTANTIATE_TEST_SUITE_P(, ProcesosPolizasEstaciones, ::testing::Values(2, 8),
                         [](const auto& info) { return info.param == 2 ? "Dos" : "Ocho"; });
