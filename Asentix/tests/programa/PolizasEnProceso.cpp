// A workstation that posts journal entries, for the tests that need real
// processes (the kill test, two workstations posting at once). It works on the
// company database named by its arguments in the data folder of its environment
// (LEDVORA_DATOS), through the journal-entry query as the capture screen does:
//
//   asentix_polizas_proceso <bd> <empresa> <mes> <anio> <lineas> <cuantas> <tipos>
//
// Each entry is a national-currency entry of <lineas> lines (an even number: one
// debit and one credit of the same amount per pair, on the detail accounts
// 1000-001-01 and 2000-001-01, the credit of every second pair in department
// 1 of 4000-001-01), numbered per type (Secuencial), not on line, in period <mes>
// of <anio>; the types cycle through the letters pairs of <tipos> ("DrEgIn").
// <cuantas> 0 posts until the process is killed. It writes "listo" once the query
// is open; with <cuantas> above 0 it then waits for a line on its input, so that
// several workstations start posting together. Then one line per entry: its type
// and number, or "ERROR <n>: <text>" for a refused posting, after which it ends
// with 1.
#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <cstdio>

#include "asentix/clsCnsCabPol.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "utilvex/RejillaRegistro.h"

namespace {

class Oyente : public asentix::clsCnsCabPolEventos {
public:
    explicit Oyente(asentix::clsCnsCabPol*& cns) : cns_(cns) {}
    void InitCtls(utilvex::bd::Recordset&) override { cns_->setGridCnsCabPol(&grid_); }
    void Error(long Numero, const QString& Descripcion) override {
        std::printf("ERROR %ld: %s\n", Numero, Descripcion.toUtf8().constData());
        std::fflush(stdout);
    }

private:
    asentix::clsCnsCabPol*& cns_;
    utilvex::RejillaRegistro grid_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 8) {
        std::fprintf(stderr, "uso: %s bd empresa mes anio lineas cuantas tipos\n", argv[0]);
        return 2;
    }
    const int mes = a[3].toInt(), anio = a[4].toInt(), lineas = a[5].toInt(), cuantas = a[6].toInt();
    QStringList tipos;
    for (int i = 0; i + 1 < a[7].size(); i += 2) tipos << a[7].mid(i, 2);

    umbrava::ClsEmpresa emp;
    emp.Crea(static_cast<std::int16_t>(a[2].toInt()), umbrava::VIRTUAL);
    // The test installation's server: the PostgreSQL test server when there is one.
    const QString servicio = qEnvironmentVariable("LEDVORA_PG_SERVICIO");
    emp.setServidor(servicio.isEmpty() ? QStringLiteral("local") : QStringLiteral("pg:") + servicio);
    emp.setNomBaseDatos(a[1]);
    emp.setMascara(QStringLiteral("4-3-2-0-0-0-0-0-0"));
    emp.setSecuencial(true);
    emp.setFolioUnico(false);
    emp.setContabilizarEnLinea(false);
    umbrava::ClsPeriodo per;
    const QDate inicio(anio, mes, 1);
    per.CreaConFIniyFFin(inicio, inicio.addMonths(1).addDays(-1));

    asentix::clsCnsCabPol* cns = nullptr;
    Oyente oyente(cns);
    asentix::clsCnsCabPol consulta(&oyente);
    cns = &consulta;
    if (!consulta.Inicializa(&emp, &per)) return 3;
    std::printf("listo\n");
    std::fflush(stdout);
    if (cuantas > 0) {
        char ya[8];
        if (!std::fgets(ya, sizeof ya, stdin)) return 4;
    }

    for (int n = 0; cuantas == 0 || n < cuantas; ++n) {
        asentix::clsPoliza pol;
        pol.Cabeza().Init(tipos[n % tipos.size()], 0, QDateTime(inicio.addDays(n % 28), QTime(0, 0)),
                          QStringLiteral("Proceso"), QStringLiteral("Póliza %1").arg(n));
        for (int i = 0; i < lineas / 2; ++i) {
            const double importe = 1 + (n * 7 + i * 3) % 1000 + 0.25 * (i % 4);
            const bool depto = i % 2 == 1;
            pol.Partidas().Add(QStringLiteral("1000-001-01"), {}, {}, {}, {}, {}, importe, 0, 0, 0, importe, 0);
            pol.Partidas().Add(depto ? QStringLiteral("4000-001-01") : QStringLiteral("2000-001-01"), {}, {}, {}, {},
                               {}, 0, importe, 0, 0, 0, importe, depto ? 1 : 0);
        }
        if (!consulta.ContabyGrabaPolM1(pol)) return 1;
        std::printf("%s %d\n", pol.Cabeza().Tipo().toUtf8().constData(), pol.Cabeza().Numero());
        std::fflush(stdout);
    }
    return 0;
}
