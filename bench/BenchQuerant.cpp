// The outside callers' tool over a 10,000-account chart: "querant matcta" (every
// account of the chart with its opening and final balances) and "querant cta" (one
// figure of one account), each a process of its own, against the sqlite3 tool
// reading the same figures from the same file in one process of its own (start-up
// included on both sides), 20 interleaved rounds each. Each pair is first checked to
// print the same lines. Counters: medians in ms, their spreads, "razon" the tool's
// median over sqlite3's (the goal: at most 1.5).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QStringList>
#include <cstdlib>
#include <string>
#include <vector>

#include "InstalacionPrueba.h"
#include "Rondas.h"
#include "base/Carpetas.h"
#include "utilvex/bd/TransaccionEnCurso.h"
#include "utilvex/clsBiblioFunc.h"

extern char** environ;

namespace {

const char* kSqlite3 = "/usr/bin/sqlite3";

// The shown number of the extra account i (0 to 9,799): 6000-001-01 ... 6900-020-49.
QString Cuenta(int i) {
    return QStringLiteral("%1-%2-%3")
        .arg(6000 + (i / 980) * 100)
        .arg(i / 49 % 20 + 1, 3, 10, QChar(u'0'))
        .arg(i % 49 + 1, 2, 10, QChar(u'0'));
}

struct Carpetas {
    std::string datos, config;
    std::vector<std::string> entorno;  // the children's environment
};

// The installation, in folders of its own, built by a child so that this process
// keeps its own: the test installation, 10,010 more accounts (10 x 20 x 49 details
// and their parents), and the settings file naming company 1 and April.
const Carpetas& Prepara() {
    static Carpetas c = [] {
        Carpetas r;
        r.datos = QDir(base::CarpetaDatos()).filePath(QStringLiteral("querant")).toStdString();
        r.config = QDir(base::CarpetaDatos()).filePath(QStringLiteral("querant-ini")).toStdString();
        QDir().mkpath(QString::fromStdString(r.datos));
        QDir().mkpath(QString::fromStdString(r.config));
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            if (v.rfind("LEDVORA_DATOS=", 0) != 0 && v.rfind("LEDVORA_DIR=", 0) != 0) r.entorno.push_back(v);
        }
        r.entorno.push_back("LEDVORA_DATOS=" + r.datos);
        r.entorno.push_back("LEDVORA_DIR=" + r.config);
        const pid_t pid = ::fork();
        if (pid == 0) {
            int codigo = 1;
            try {
                qputenv("LEDVORA_DATOS", QByteArray::fromStdString(r.datos));
                qputenv("LEDVORA_DIR", QByteArray::fromStdString(r.config));
                pruebas::InstalacionPrueba inst;
                utilvex::bd::TransaccionEnCurso trans(inst.Cnn());
                for (int m = 0; m < 10; ++m) {
                    const QString mayor = QString::number(6000 + m * 100);
                    inst.AgregaCuenta({mayor, QStringLiteral("Mayor %1").arg(mayor), "A", "D", false});
                    for (int s = 1; s <= 20; ++s)
                        inst.AgregaCuenta({mayor + QStringLiteral("-%1").arg(s, 3, 10, QChar(u'0')),
                                           QStringLiteral("Subcuenta"), "A", "D", false});
                }
                for (int i = 0; i < 9800; ++i) inst.AgregaCuenta({Cuenta(i), QStringLiteral("Detalle %1").arg(i)});
                trans.Confirma();
                auto& bf = utilvex::BiblioFunc();
                const bool ok = bf.SetClvUltEmpSel(pruebas::kEmpresa) &&
                                bf.SetParPerAct(QDate(pruebas::kAnio, 4, 1), QDate(pruebas::kAnio, 4, 30), false);
                codigo = ok ? 0 : 1;
            } catch (...) {}
            ::_exit(codigo);
        }
        int estado = 0;
        ::waitpid(pid, &estado, 0);
        if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) r.datos.clear();
        return r;
    }();
    return c;
}

// Runs a program with the installation's environment; its standard output.
std::string Corre(const std::vector<std::string>& argumentos) {
    const Carpetas& c = Prepara();
    std::vector<char*> argv, envp;
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : c.entorno) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    int tubo[2];
    if (::pipe(tubo) != 0) return {};
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], 1);
    posix_spawn_file_actions_addclose(&acciones, tubo[0]);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&acciones);
    ::close(tubo[1]);
    std::string salida;
    char buf[65536];
    ssize_t n;
    while (rc == 0 && (n = ::read(tubo[0], buf, sizeof buf)) > 0) salida.append(buf, static_cast<size_t>(n));
    ::close(tubo[0]);
    if (rc == 0) ::waitpid(pid, nullptr, 0);
    return salida;
}

std::string Archivo() { return Prepara().datos + '/' + pruebas::kBaseDatos.toStdString() + ".sqlite"; }
std::string TablaAbril() { return pruebas::InstalacionPrueba::TablaCitada(utilvex::CTA_DAT, 4).toStdString(); }

// The same figures as the tool prints them: amounts with four decimals.
std::string Importe(const char* columna) { return std::string("printf('%.4f', ") + columna + " / 10000.0)"; }

void Compara(benchmark::State& estado, const std::vector<std::string>& querant,
             const std::vector<std::string>& sqlite3) {
    if (Prepara().datos.empty()) {
        estado.SkipWithError("no se pudo construir la instalación");
        return;
    }
    const std::string a = Corre(querant), b = Corre(sqlite3);
    if (a.empty() || a != b) {
        estado.SkipWithError(
            ("querant y sqlite3 no imprimen lo mismo: " + a.substr(0, 80) + " | " + b.substr(0, 80)).c_str());
        return;
    }
    bench::Comparacion c;
    for (auto _ : estado) {
        c = bench::Intercala(
            20, [&] { benchmark::DoNotOptimize(Corre(sqlite3)); }, [&] { benchmark::DoNotOptimize(Corre(querant)); });
        estado.SetIterationTime(c.capa.mediana);
    }
    estado.counters["lineas"] = static_cast<double>(std::count(a.begin(), a.end(), '\n'));
    bench::Publica(estado, c, 1000, "ms");
}

void MatCta(benchmark::State& estado) {
    const std::string sql =
        "SELECT NumCta, " + Importe("SaldoIni") + ", " + Importe("SaldoFin") + " FROM " + TablaAbril() +
        " WHERE NumCta COLLATE BINARY >= '" + pruebas::ClaveCuenta(QStringLiteral("6000")).toStdString() +
        "' AND NumCta COLLATE BINARY <= '" + pruebas::ClaveCuenta(QStringLiteral("6900-020-49")).toStdString() +
        "' ORDER BY NumCta COLLATE BINARY";
    Compara(estado, {LEDVORA_QUERANT, "matcta", "6000", "6900-020-49", "SI,SF"},
            {kSqlite3, "-readonly", "-csv", Archivo(), sql});
}

void Cta(benchmark::State& estado) {
    const std::string sql = "SELECT " + Importe("SaldoFin") + " FROM " + TablaAbril() +
                            " WHERE NumCta COLLATE BINARY = '" +
                            pruebas::ClaveCuenta(QStringLiteral("6400-010-25")).toStdString() + "'";
    Compara(estado, {LEDVORA_QUERANT, "cta", "6400-010-25", "SF"}, {kSqlite3, "-readonly", "-csv", Archivo(), sql});
}

}  // namespace

BENCHMARK(MatCta)->Name("Querant/matcta")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Cta)->Name("Querant/cta")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
