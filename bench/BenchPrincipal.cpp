// Main of the benchmark program: the databases and the settings file live in
// temporary folders (LEDVORA_DATOS, LEDVORA_DIR), removed at the end.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir datos, config;
    if (!datos.isValid() || !config.isValid()) return 1;
    qputenv("LEDVORA_DATOS", datos.path().toUtf8());
    qputenv("LEDVORA_DIR", config.path().toUtf8());
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
