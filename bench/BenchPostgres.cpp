// The layer on a PostgreSQL server against a bare libpq loop running the same
// statements in the same run: 20,000 lines inserted in one write transaction with
// bound values, then read back whole. Runs only with a server (LEDVORA_PG_SERVICIO
// names its service, as in the tests); each case reports its time over the bare
// loop's as "razon".
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <chrono>
#include <string>
#include <vector>

#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/DefinicionTabla.h"
#include "utilvex/bd/Recordset.h"

using namespace utilvex::bd;

namespace {

constexpr int kFilas = 20000;
const QString kBase = QStringLiteral("BenchPg");
// PostgreSQL treats quoted names as case sensitive, so this text needs the table to be stored as
// lower-case dpz, although Prepara defines it as Dpz.
const char* kInserta = "INSERT INTO \"dpz\" (NumCta, Concepto, Cargo, Fecha) VALUES ($1, $2, $3, $4)";
// PostgreSQL has no built-in rowid, so this order needs a real column of that name in the table
// that CreaTabla makes.
const char* kLee = "SELECT NumCta, Concepto, Cargo, Fecha FROM \"dpz\" ORDER BY rowid";

// An empty result means that no server is configured, and the four cases test for it before doing
// anything else. The pg: prefix is for the layer; AbreBare uses the service name without it.
QString Servidor() {
    const QString s = qEnvironmentVariable("LEDVORA_PG_SERVICIO");
    return s.isEmpty() ? QString() : QStringLiteral("pg:") + s;
}

// Each row holds its values twice: as Qt types for the layer and as UTF-8 text for libpq, so the
// bare loop has only pointers to pass.
struct Fila {
    QString numCta, concepto;
    double cargo;
    QDate fecha;
    std::string numCtaUtf8, conceptoUtf8, cargoTexto, fechaTexto;
};

// The rows are built once and kept until the program ends, so the pointers that InsertaBarePg
// takes into their strings stay valid.
const std::vector<Fila>& Filas() {
    static const std::vector<Fila> filas = [] {
        std::vector<Fila> v;
        for (int i = 0; i < kFilas; ++i) {
            Fila f;
            // Twenty digits and a final 5 fill the 21 characters of the column. For i = 1 the
            // number is 1000007, padded on the left with zeros.
            f.numCta = QStringLiteral("%1").arg(1000000 + i * 7 % 900000, 20, 10, QLatin1Char('0')) + u'5';
            f.concepto = QStringLiteral("Póliza de diario %1").arg(i);
            // Amounts are made as whole ten-thousandths, from which both forms derive: i = 1 gives
            // 12346, so cargo is 1.2346 and the text sent to the server is 12346. The added 1
            // keeps the amount above zero.
            const long long escalado = (static_cast<long long>(i) * 12345) % 100000000 + 1;
            f.cargo = static_cast<double>(escalado) / 10000.0;
            f.fecha = QDate(2002, 1, 1).addDays(i % 365);
            f.numCtaUtf8 = f.numCta.toStdString();
            f.conceptoUtf8 = f.concepto.toStdString();
            f.cargoTexto = std::to_string(escalado);
            // The zeros are not format letters for QDate, so they come out as they are: 2002-01-02
            // 00:00:00 for i = 1.
            f.fechaTexto = f.fecha.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toStdString();
            v.push_back(std::move(f));
        }
        return v;
    }();
    return filas;
}

// An existing database is taken as it stands, so a change to the columns below has no effect until
// that database is dropped. Its rows may come from an earlier run, which is why the insertion
// cases delete before they start.
void Prepara() {
    if (ExisteBaseDatos(Servidor(), kBase)) return;
    DefinicionTabla t{QStringLiteral("Dpz")};
    t << Columna::Char(QStringLiteral("NumCta"), 21) << Columna::Char(QStringLiteral("Concepto"), 40)
      << Columna::Money(QStringLiteral("Cargo"), 0) << Columna::SmallDateTime(QStringLiteral("Fecha"));
    CreacionBD c(Servidor(), kBase);
    CreaTabla(c.Cnn(), t);
    c.Publica();
}

// The caller owns the connection and must end it with PQfinish. The values go into the connection
// string without quotes, so a service name containing spaces would not work.
PGconn* AbreBare() {
    const std::string info =
        "service=" + qEnvironmentVariable("LEDVORA_PG_SERVICIO").toStdString() + " dbname=" + kBase.toStdString();
    return PQconnectdb(info.c_str());
}

// PQexec returns a result that the caller must free, even for a statement that gives no rows.
void Vacia(PGconn* c) { PQclear(PQexec(c, "DELETE FROM \"dpz\"")); }

// The date text as the QDateTime the layer gives for it.
QDateTime Fecha(const char* p) {
    // Digits are taken from fixed positions without checks, so the text must have the form
    // 2002-01-05 00:00:00. There num(0, 4) is 2002, num(5, 2) is 1 and num(8, 2) is 5; the seconds
    // are not read.
    const auto num = [p](int desde, int largo) {
        int v = 0;
        for (int i = desde; i < desde + largo; ++i) v = v * 10 + (p[i] - '0');
        return v;
    };
    return QDateTime(QDate(num(0, 4), num(5, 2), num(8, 2)), QTime(num(11, 2), num(14, 2)));
}

// Means left by the bare cases for the layer's cases to divide by. While one is zero, the matching
// ratio is not reported.
double g_insertaBareMs = 0, g_leeBareMs = 0;

using Reloj = std::chrono::steady_clock;
double Ms(Reloj::time_point desde) { return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count(); }

void InsertaBarePg(benchmark::State& state) {
    if (Servidor().isEmpty()) return state.SkipWithError("sin servidor PostgreSQL (LEDVORA_PG_SERVICIO)");
    Prepara();
    PGconn* c = AbreBare();
    // The server checks the statement against the table when it is prepared, so Prepara must have
    // run. Passing no types lets it infer the four parameters from the columns.
    PQclear(PQprepare(c, "i", kInserta, 4, nullptr));
    double total = 0;
    for (auto _ : state) {
        // Emptying the table comes before the clock starts, so the deletion is not counted.
        Vacia(c);
        const auto inicio = Reloj::now();
        // The advisory lock belongs to the transaction that BEGIN opens in the same call. The
        // COMMIT releases it, so there is no separate unlock.
        PQclear(PQexec(c, "BEGIN; SELECT pg_advisory_xact_lock(1, hashtext(current_database()))"));
        for (const Fila& f : Filas()) {
            const char* v[] = {f.numCtaUtf8.c_str(), f.conceptoUtf8.c_str(), f.cargoTexto.c_str(),
                               f.fechaTexto.c_str()};
            // Null lengths and formats mean that all the parameters are text ending in a zero.
            PGresult* r = PQexecPrepared(c, "i", 4, v, nullptr, nullptr, 0);
            // The message belongs to the result, so it has to be read before PQclear frees it.
            if (PQresultStatus(r) != PGRES_COMMAND_OK) state.SkipWithError(PQresultErrorMessage(r));
            PQclear(r);
        }
        PQclear(PQexec(c, "COMMIT"));
        const double ms = Ms(inicio);
        total += ms;
        // The library expects seconds here, while the totals are kept in milliseconds.
        state.SetIterationTime(ms / 1000.0);
    }
    g_insertaBareMs = total / static_cast<double>(state.iterations());
    PQfinish(c);
}

void InsertaCapaPg(benchmark::State& state) {
    if (Servidor().isEmpty()) return state.SkipWithError("sin servidor PostgreSQL (LEDVORA_PG_SERVICIO)");
    Prepara();
    Conexion cnn;
    cnn.Abrir(QString(), Servidor(), kBase);
    const QString sql = QStringLiteral("INSERT INTO \"Dpz\" (NumCta, Concepto, Cargo, Fecha) VALUES (?, ?, ?, ?)");
    double total = 0;
    for (auto _ : state) {
        cnn.Ejecuta(QStringLiteral("DELETE FROM \"Dpz\""));
        const auto inicio = Reloj::now();
        cnn.IniciaTrans();
        // The layer receives a double and a QDate, so the cost of turning them into what the
        // server stores is part of its time.
        for (const Fila& f : Filas()) cnn.Ejecuta(sql, {f.numCta, f.concepto, f.cargo, f.fecha});
        cnn.ConfirmaTrans();
        const double ms = Ms(inicio);
        total += ms;
        state.SetIterationTime(ms / 1000.0);
    }
    if (g_insertaBareMs > 0)
        state.counters["razon"] = total / static_cast<double>(state.iterations()) / g_insertaBareMs;
}

// This case inserts nothing and reads what the insertion cases left. Each of their iterations
// empties and refills the table, so 20,000 rows remain after the last.
void LeeBarePg(benchmark::State& state) {
    if (Servidor().isEmpty()) return state.SkipWithError("sin servidor PostgreSQL (LEDVORA_PG_SERVICIO)");
    PGconn* c = AbreBare();
    PQclear(PQprepare(c, "l", kLee, 0, nullptr));
    double total = 0;
    for (auto _ : state) {
        const auto inicio = Reloj::now();
        PGresult* r = PQexecPrepared(c, "l", 0, nullptr, nullptr, nullptr, 0);
        std::vector<QVariant> valores;
        valores.reserve(static_cast<size_t>(PQntuples(r)) * 4);
        for (int f = 0; f < PQntuples(r); ++f) {
            valores.emplace_back(QString::fromUtf8(PQgetvalue(r, f, 0), PQgetlength(r, f, 0)));
            valores.emplace_back(QString::fromUtf8(PQgetvalue(r, f, 1), PQgetlength(r, f, 1)));
            // The amount arrives as a whole number of ten-thousandths, so 12346 becomes 1.2346.
            valores.emplace_back(static_cast<double>(std::strtoll(PQgetvalue(r, f, 2), nullptr, 10)) / 10000.0);
            valores.emplace_back(Fecha(PQgetvalue(r, f, 3)));
        }
        // The values were copied into Qt types above, so the result can be freed before they are
        // used.
        PQclear(r);
        const double ms = Ms(inicio);
        total += ms;
        state.SetIterationTime(ms / 1000.0);
        // Four values for each of the 20,000 rows make 80,000. Another count means that the table
        // was not filled as expected, and the case is reported as an error.
        if (valores.size() != static_cast<size_t>(kFilas) * 4) state.SkipWithError("filas");
    }
    g_leeBareMs = total / static_cast<double>(state.iterations());
    PQfinish(c);
}

void LeeCapaPg(benchmark::State& state) {
    if (Servidor().isEmpty()) return state.SkipWithError("sin servidor PostgreSQL (LEDVORA_PG_SERVICIO)");
    Conexion cnn;
    cnn.Abrir(QString(), Servidor(), kBase);
    const QString sql = QStringLiteral("SELECT NumCta, Concepto, Cargo, Fecha FROM \"Dpz\" ORDER BY rowid");
    double total = 0;
    for (auto _ : state) {
        const auto inicio = Reloj::now();
        auto rs = cnn.Consulta(sql);
        std::vector<QVariant> valores;
        valores.reserve(static_cast<size_t>(rs->RecordCount()) * 4);
        // Positions in the recordset count from 1, while columns count from 0.
        for (int p = 1; p <= rs->RecordCount(); ++p)
            for (int c = 0; c < 4; ++c) valores.push_back(rs->ValorEnPosicion(p, c));
        const double ms = Ms(inicio);
        total += ms;
        state.SetIterationTime(ms / 1000.0);
        if (valores.size() != static_cast<size_t>(kFilas) * 4) state.SkipWithError("filas");
    }
    if (g_leeBareMs > 0) state.counters["razon"] = total / static_cast<double>(state.iterations()) / g_leeBareMs;
}

}  // namespace

// The order of registration matters: the bare cases set the means for the ratios, and the
// insertions fill the table that the two reading cases need. UseManualTime makes the library
// report the times set in the loops, without the deletions.
BENCHMARK(InsertaBarePg)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(InsertaCapaPg)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(LeeBarePg)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(LeeCapaPg)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
