// The trial balance and one account's subsidiary ledger of a company with 1,000
// detail accounts on a three-level chart (mask 4-3-2: 10 x 10 x 10 under the test
// installation's chart) and 100,000 two-line entries in December, stored with the
// test installation's entry function; beside Debian's `ledger` reading the same
// entries written as a journal: `ledger -f FILE bal` and `ledger -f FILE reg
// ACCOUNT`. Each side is timed as the median of 5 runs, in one run of the program;
// it prints the times and the ratios (query / ledger) and checks that the
// balances of every level-1 account and the account's lines agree ("Balanza"
// counters). Goals: the trial balance under 1/100 of `bal`, the ledger under 1/10
// of `reg`.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "InstalacionPrueba.h"
#include "asentix/clsCnsAux.h"
#include "asentix/clsCnsBalComp.h"
#include "base/Carpetas.h"
#include "umbrava/Conexiones.h"
#include "utilvex/RejillaRegistro.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/bd/TransaccionEnCurso.h"
#include "utilvex/bd/Valores.h"
#include "utilvex/clsBiblioFunc.h"

namespace {

constexpr int kPolizas = 100000;
constexpr int kCorridas = 5;
constexpr int kMes = 12;  // December: posting on line reaches no later month

// The shown number of detail account i (0 to 999): 6000-001-01 ... 6900-010-10.
QString Detalle(int i) {
    return QStringLiteral("%1-%2-%3")
        .arg(6000 + (i / 100) * 100)
        .arg(i / 10 % 10 + 1, 3, 10, QChar(u'0'))
        .arg(i % 10 + 1, 2, 10, QChar(u'0'));
}
QString Mayor(const QString& detalle) { return detalle.left(4); }
QString Subcuenta(const QString& detalle) { return detalle.left(8); }
// The same account in the journal: C6000:C6000-001:C6000-001-01.
QString CuentaDiario(const QString& detalle) {
    return u'C' + Mayor(detalle) + QStringLiteral(":C") + Subcuenta(detalle) + QStringLiteral(":C") + detalle;
}

struct Empresa {
    std::unique_ptr<pruebas::InstalacionPrueba> inst;
    QString diario;  // the journal file
    QString cuenta;  // the account of the ledger, shown form
};

// Built once per run of the program.
Empresa& Prepara() {
    static Empresa e = [] {
        Empresa r;
        r.inst = std::make_unique<pruebas::InstalacionPrueba>();
        r.inst->ConectaComponente();
        auto& cnn = r.inst->Cnn();
        {
            utilvex::bd::TransaccionEnCurso trans(cnn);
            for (int m = 0; m < 10; ++m) {
                const QString mayor = QString::number(6000 + m * 100);
                r.inst->AgregaCuenta({mayor, QStringLiteral("Mayor %1").arg(mayor), "A", "D", false});
                for (int s = 1; s <= 10; ++s) {
                    const QString sub = mayor + QStringLiteral("-%1").arg(s, 3, 10, QChar(u'0'));
                    r.inst->AgregaCuenta({sub, QStringLiteral("Subcuenta %1").arg(sub), "A", "D", false});
                }
            }
            for (int i = 0; i < 1000; ++i)
                r.inst->AgregaCuenta({Detalle(i), QStringLiteral("Detalle %1").arg(Detalle(i))});
            trans.Confirma();
        }
        r.diario = QDir(base::CarpetaDatos()).filePath(QStringLiteral("diario.ledger"));
        QFile archivo(r.diario);
        archivo.open(QIODevice::WriteOnly | QIODevice::Text);
        QTextStream salida(&archivo);
        std::mt19937 azar(20041231);
        std::uniform_int_distribution<int> cuentas(0, 999), centavos(1, 5000000), dias(1, 31);
        utilvex::bd::TransaccionEnCurso trans(cnn);
        for (int n = 1; n <= kPolizas; ++n) {
            const int a = cuentas(azar);
            int b = cuentas(azar);
            if (b == a) b = (a + 1) % 1000;
            const long long importe = centavos(azar);
            const QDate fecha(pruebas::kAnio, kMes, dias(azar));
            pruebas::PolizaPrueba p;
            p.numero = n;
            p.fecha = fecha;
            p.concepto = QStringLiteral("Póliza %1").arg(n);
            p.partidas = {{Detalle(a), 0, importe / 100.0, 0.0}, {Detalle(b), 0, 0.0, importe / 100.0}};
            r.inst->Contabiliza(p);
            const QString texto =
                QString::number(importe / 100) + u'.' + QStringLiteral("%1").arg(importe % 100, 2, 10, QChar(u'0'));
            salida << fecha.toString(QStringLiteral("yyyy/MM/dd")) << QStringLiteral(" Póliza ") << n << u'\n'
                   << QStringLiteral("    ") << CuentaDiario(Detalle(a)) << QStringLiteral("    ") << texto << u'\n'
                   << QStringLiteral("    ") << CuentaDiario(Detalle(b)) << QStringLiteral("    -") << texto
                   << QStringLiteral("\n\n");
        }
        trans.Confirma();
        r.cuenta = Detalle(345);
        return r;
    }();
    return e;
}

double MedianaMs(const std::function<void()>& paso) {
    std::vector<double> ms;
    for (int i = 0; i < kCorridas; ++i) {
        QElapsedTimer reloj;
        reloj.start();
        paso();
        ms.push_back(reloj.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

QString Ledger(const QStringList& argumentos) {
    QProcess p;
    p.start(QStringLiteral("ledger"), argumentos);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void BM_BalanzaYAuxiliar(benchmark::State& state) {
    if (QStandardPaths::findExecutable(QStringLiteral("ledger")).isEmpty()) {
        state.SkipWithError("falta ledger (apt-get install ledger)");
        return;
    }
    Empresa& e = Prepara();
    umbrava::ClsEmpresa emp = e.inst->Empresa();
    umbrava::ClsPeriodo dic = pruebas::InstalacionPrueba::Periodo(kMes);
    asentix::clsCnsBalComp bal;
    bal.Inicializa(&emp, &dic);
    asentix::clsCnsAux aux;
    aux.setUtilizarGridUsuario(false);
    aux.setCtaDesde(pruebas::ClaveCuenta(e.cuenta));
    aux.setCtaHasta(pruebas::ClaveCuenta(e.cuenta));
    aux.setFechaInicial(dic.FechaInicial());
    aux.setFechaFinal(QDate(pruebas::kAnio, kMes, 31));
    aux.Inicializa(&emp, &dic);
    const QStringList argsBal{QStringLiteral("-f"), e.diario, QStringLiteral("bal")};
    const QStringList argsReg{QStringLiteral("-f"), e.diario, QStringLiteral("reg"),
                              u'^' + CuentaDiario(e.cuenta) + u'$'};

    double msBal = 0, msAux = 0, msLedgerBal = 0, msLedgerReg = 0;
    for (auto _ : state) {
        // Every detail account, as `bal` lists every account.
        bal.setNivel(emp.Niveles());
        msBal = MedianaMs([&] { bal.EjecCnsBalComp(); });
        msAux = MedianaMs([&] {
            aux.ShutDownCnsAux();
            aux.EjecCnsAux();
        });
        msLedgerBal = MedianaMs([&] { Ledger(argsBal); });
        msLedgerReg = MedianaMs([&] { Ledger(argsReg); });
    }

    // The level-1 balances of both sides, in cents.
    QMap<QString, long long> nuestros, suyos;
    bal.setNivel(1);
    bal.EjecCnsBalComp();
    auto* rs = bal.Resultado();
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
        const long long c = utilvex::bd::Centavos(rs->Valor(QStringLiteral("SaldoFinEquiMN")).toDouble()).value_or(0);
        if (c != 0) nuestros[u'C' + rs->Valor(QStringLiteral("NumCta")).toString().left(4)] = c;
    }
    const QString porMayor = Ledger({QStringLiteral("-f"), e.diario, QStringLiteral("bal"), QStringLiteral("--depth"),
                                     QStringLiteral("1"), QStringLiteral("--no-total"), QStringLiteral("--format"),
                                     QStringLiteral("%(account)\t%(quantity(display_total))\n")});
    for (const QString& linea : porMayor.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList p = linea.split(u'\t');
        if (p.size() == 2) suyos[p[0]] = utilvex::bd::Centavos(p[1].toDouble()).value_or(0);
    }
    // The ledger's lines of the account, and their net amount.
    long long netoNuestro = 0, netoSuyo = 0;
    int lineasNuestras = 0, lineasSuyas = 0;
    auto* lineas = aux.RsCnsAux();
    for (lineas->MoveFirst(); !lineas->EOF_(); lineas->MoveNext(), ++lineasNuestras)
        netoNuestro += utilvex::bd::Centavos(lineas->Valor(QStringLiteral("CargoMov")).toDouble()).value_or(0) -
                       utilvex::bd::Centavos(lineas->Valor(QStringLiteral("AbonoMov")).toDouble()).value_or(0);
    for (const QString& l :
         Ledger(argsReg + QStringList{QStringLiteral("--format"), QStringLiteral("%(quantity(amount))\n")})
             .split(u'\n', Qt::SkipEmptyParts)) {
        netoSuyo += utilvex::bd::Centavos(l.toDouble()).value_or(0);
        ++lineasSuyas;
    }
    const bool coinciden = !nuestros.isEmpty() && nuestros == suyos && lineasNuestras == lineasSuyas &&
                           lineasNuestras > 0 && netoNuestro == netoSuyo;

    state.counters["balanza_ms"] = msBal;
    state.counters["ledger_bal_ms"] = msLedgerBal;
    state.counters["razon_balanza"] = msBal / msLedgerBal;
    state.counters["auxiliar_ms"] = msAux;
    state.counters["ledger_reg_ms"] = msLedgerReg;
    state.counters["razon_auxiliar"] = msAux / msLedgerReg;
    state.counters["totales_coinciden"] = coinciden ? 1 : 0;
    std::printf("Balanza: %.2f ms, ledger bal %.1f ms, razon %.4f (meta < 0.01)\n", msBal, msLedgerBal,
                msBal / msLedgerBal);
    std::printf("Auxiliar (%d lineas): %.2f ms, ledger reg %.1f ms, razon %.4f (meta < 0.1)\n", lineasNuestras, msAux,
                msLedgerReg, msAux / msLedgerReg);
    std::printf("Totales: %s\n", coinciden ? "coinciden" : "NO COINCIDEN");
    if (!coinciden) state.SkipWithError("los totales no coinciden con los de ledger");
}
BENCHMARK(BM_BalanzaYAuxiliar)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
