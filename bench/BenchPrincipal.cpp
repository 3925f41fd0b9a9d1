// Main of the benchmark program: the databases live in a temporary data folder
// (LEDVORA_DATOS), removed at the end.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir datos;
    if (!datos.isValid()) return 1;
    qputenv("LEDVORA_DATOS", datos.path().toUtf8());
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
