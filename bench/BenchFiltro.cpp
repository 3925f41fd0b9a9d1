// The recordset's in-memory filter beside SQLite running the equivalent WHERE
// clause over the same table: 100,000 rows, a two-clause criterion on columns
// without an index. SQLite's time includes stepping through and reading every
// result row; the filter's time is setFilter over the fetched rows, and the
// second filter case also walks every visible row reading its fields.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <memory>

#include "ConexionSqlite.h"
#include "utilvex/bd/Comando.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/Recordset.h"

using namespace utilvex::bd;

namespace {

constexpr int kFilas = 100000;
// This criterion and the WHERE clause of kConsulta, with the values bound in WhereDeSqlite, must
// select the same rows. The "filas" counters of the two cases should then be equal.
const char* const kCriterio = "(Naturaleza ='D') And (SaldoFin >500)";
const char* const kConsulta = "SELECT * FROM Cta WHERE Naturaleza = ? AND SaldoFin > ?";

// The table and its recordset, built once in the program's data folder.
struct Entorno {
    // Members are destroyed in reverse order, so the recordset goes before the connection it came
    // from.
    Conexion cnn;
    std::unique_ptr<Recordset> rs;

    Entorno() {
        {
            // The inner block ends the creating connection before the database is opened again by
            // name for the measurements. The rows are committed before Publica is called.
            CreacionBD nueva(QStringLiteral("local"), QStringLiteral("BenchFiltro"));
            Conexion& c = nueva.Cnn();
            c.Ejecuta(
                QStringLiteral("CREATE TABLE Cta (NumCta CHAR(21) COLLATE LDV NOT NULL PRIMARY KEY,"
                               " Descripcion VARCHAR(60) COLLATE LDV NOT NULL, Naturaleza CHAR(1) COLLATE LDV NOT NULL,"
                               " Moneda TINYINT NOT NULL, Afectable BIT NOT NULL, FechaCapt SMALLDATETIME NOT NULL,"
                               " SaldoFin MONEY NOT NULL)"));
            c.IniciaTrans();
            Comando ins(c, QStringLiteral("INSERT INTO Cta VALUES (?, ?, ?, ?, ?, ?, ?)"));
            const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
            for (int i = 0; i < kFilas; ++i) {
                // The unsigned product wraps around by definition, so the data look scattered yet
                // are the same on every run. Different bits of h feed the different columns.
                const unsigned h = static_cast<unsigned>(i) * 2654435761u;
                // The account is a 1 followed by i in 20 digits, which fills CHAR(21) exactly and
                // keeps the primary key unique. Balances run from -5000.00 to 14999.99: for i = 1,
                // h is 2654435761, its remainder 435761 and the balance -642.39, so that row is a
                // D but fails the limit of 500.
                ins.setParametros({QStringLiteral("1%1").arg(i, 20, 10, QLatin1Char('0')),
                                   QStringLiteral("Cuenta número %1").arg(h % 9973),
                                   (h >> 7) % 2 ? QStringLiteral("D") : QStringLiteral("A"), int((h >> 9) % 3) + 1,
                                   bool((h >> 11) % 2), base.addSecs(60LL * int(h % 500000)),
                                   double(int(h % 2000000) - 500000) / 100.0});
                ins.Ejecuta();
            }
            c.ConfirmaTrans();
            nueva.Publica();
        }
        cnn.Abrir(QStringLiteral("SQLOLEDB"), QStringLiteral("local"), QStringLiteral("BenchFiltro"));
        rs = cnn.Consulta(QStringLiteral("SELECT * FROM Cta ORDER BY NumCta"));
    }
};

// The table is built on the first call, which each case makes before its timed loop. All three
// cases share the one instance, so a case must leave the recordset unfiltered.
Entorno& Datos() {
    static Entorno e;
    return e;
}

void FiltroEnMemoria(benchmark::State& estado) {
    Entorno& e = Datos();
    int filas = 0;
    for (auto _ : estado) {
        e.rs->setFilter(QString::fromLatin1(kCriterio));
        filas = e.rs->RecordCount();
        benchmark::DoNotOptimize(filas);
        estado.PauseTiming();
        // Clearing the filter with the clock stopped makes the next iteration start again from the
        // full set. The row count has to be read before this.
        e.rs->setFilter(QString());
        estado.ResumeTiming();
    }
    estado.counters["filas"] = filas;
}

void FiltroEnMemoriaRecorriendo(benchmark::State& estado) {
    Entorno& e = Datos();
    const int columnas = e.rs->NumCampos();
    for (auto _ : estado) {
        e.rs->setFilter(QString::fromLatin1(kCriterio));
        qlonglong suma = 0;
        // Nothing here moves to the first row, so the walk relies on where setFilter leaves the
        // cursor.
        for (; !e.rs->EOF_(); e.rs->MoveNext()) {
            const int fila = e.rs->FilaActual();
            // Counting the non-null fields gives the reads a result that the compiler cannot drop.
            for (int c = 0; c < columnas; ++c) suma += e.rs->ValorCrudo(fila, c).isNull() ? 0 : 1;
        }
        benchmark::DoNotOptimize(suma);
        estado.PauseTiming();
        e.rs->setFilter(QString());
        estado.ResumeTiming();
    }
}

void WhereDeSqlite(benchmark::State& estado) {
    Entorno& e = Datos();
    // The handle belongs to e.cnn and is borrowed, so it is not closed here. The statement made on
    // it is finalized at the end.
    sqlite3* db = utilvex::bd::ConexionSqlite::Manejador(e.cnn);
    sqlite3_stmt* st = nullptr;
    // Preparing once outside the loop keeps the compilation of the SQL out of the measured time.
    sqlite3_prepare_v2(db, kConsulta, -1, &st, nullptr);
    qlonglong filas = 0;
    for (auto _ : estado) {
        // SQLite refuses to bind values to a statement that has been stepped and not reset, so the
        // reset comes first.
        sqlite3_reset(st);
        // SQLITE_STATIC tells SQLite not to copy the text, which is valid because a literal lives
        // as long as the program.
        sqlite3_bind_text(st, 1, "D", 1, SQLITE_STATIC);
        sqlite3_bind_int64(st, 2, 500LL * 10000);  // money is stored x 10,000
        filas = 0;
        qlonglong suma = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++filas;
            const int n = sqlite3_column_count(st);
            for (int c = 0; c < n; ++c) {
                // Reading by stored type avoids a conversion inside SQLite. Nulls fall to the
                // default branch and add nothing.
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: suma += sqlite3_column_int64(st, c); break;
                case SQLITE_TEXT: suma += sqlite3_column_bytes(st, c) + (sqlite3_column_text(st, c) != nullptr); break;
                default: break;
                }
            }
        }
        benchmark::DoNotOptimize(suma);
    }
    sqlite3_finalize(st);
    estado.counters["filas"] = double(filas);
}

}  // namespace

BENCHMARK(FiltroEnMemoria)->Unit(benchmark::kMillisecond);
BENCHMARK(FiltroEnMemoriaRecorriendo)->Unit(benchmark::kMillisecond);
BENCHMARK(WhereDeSqlite)->Unit(benchmark::kMillisecond);
