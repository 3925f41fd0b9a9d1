// One account's subsidiary ledger in a busy period: 1,000,000 two-line entries in
// March (2,000,000 lines over 1,000 detail accounts, about 2,000 lines for the account
// asked), read through the ledger query (clsCnsAux::EjecCnsAux) and by a bare sqlite3
// program that steps through the same statement reading every column, 20
// interleaved rounds. First, "hoy_ms": the median of 5 runs of the bare statement
// without the account index on the lines table and without the memory-mapped reads
// (what every ledger paid before them: a scan of the period), and "indice_s": what a
// write open then takes to add the index.
// Counters: medians in ms and their spreads; "mejora" is the scan's median over the
// query's, "razon" the query's median over the bare indexed statement's.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "EmpresaBench.h"
#include "Rondas.h"
#include "asentix/clsCnsAux.h"
#include "umbrava/Esquema.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace {

constexpr int kPolizas = 1000000;
constexpr int kCuenta = 37;  // the detail account of the ledger
const QString kNombre = QStringLiteral("BenchAuxiliar");

// The ledger's statement over March's tables: as it was before the index, or as the
// query runs it now for one account (the account by equality, the line's own date
// bounded, the lines in the index's order).
QByteArray Sentencia(bool actual) {
    QString sql =
        QStringLiteral(
            "SELECT c.Concepto, c.BandAudi, c.NomUsuCap, c.FechaCapt, d.TipoPol, d.NumPol, d.FechaPol, "
            "d.NumCtaAfec, d.ConcepMov, d.Referencia, d.Depto, d.TipoCambio, d.CargoMov, d.AbonoMov, "
            "a.Descripcion, a.SaldoIni, a.Debe, a.Haber, a.SaldoFin, a.SaldoIniEquiMN, a.DebeEquiMN, "
            "a.HaberEquiMN, a.SaldoFinEquiMN, m.Nombre, p.Descripcion AS DescDepto, d.CargoEquiMN, "
            "d.AbonoEquiMN, a.BandMov "
            "FROM %1 c INNER JOIN %2 d ON c.TipoPol = d.TipoPol AND c.NumPol = d.NumPol AND c.FechaPol = d.FechaPol "
            "INNER JOIN %3 a ON a.NumCta = d.NumCtaAfec INNER JOIN %4 m ON m.NumMoneda = a.Moneda "
            "INNER JOIN %5 p ON p.NumDepto = d.Depto WHERE ")
            .arg(bench::Tabla(utilvex::CPZ_DAT), bench::Tabla(utilvex::DPZ_DAT), bench::Tabla(utilvex::CTA_DAT),
                 umbrava::esquema::NombreCitado(utilvex::MON_DAT, bench::kEmp),
                 umbrava::esquema::NombreCitado(utilvex::DEP_DAT, bench::kEmp));
    sql += actual ? QStringLiteral(
                        "d.NumCtaAfec = ?1 AND c.FechaPol >= ?3 AND c.FechaPol <= ?4 AND d.FechaPol >= ?3 AND "
                        "d.FechaPol <= ?4 ORDER BY d.FechaPol, d.rowid")
                  : QStringLiteral(
                        "d.NumCtaAfec >= ?1 AND d.NumCtaAfec <= ?2 AND c.FechaPol >= ?3 AND c.FechaPol <= ?4 "
                        "ORDER BY c.FechaPol, d.rowid");
    return sql.toUtf8();
}

// The period's entries, straight into the tables.
void Llena(sqlite3* db) {
    sqlite3_exec(db, "PRAGMA foreign_keys=OFF; BEGIN; CREATE TEMP TABLE k (i INTEGER PRIMARY KEY, clave TEXT)", nullptr,
                 nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO k VALUES (?, ?)", -1, &st, nullptr);
    for (int i = 0; i < bench::kDetalles; ++i) {
        const QByteArray clave = bench::Cadena(i)[0];
        sqlite3_bind_int(st, 1, i);
        sqlite3_bind_text(st, 2, clave.constData(), int(clave.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    const QByteArray serie =
        QByteArrayLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") +
        QByteArray::number(kPolizas) + ") ";
    const QByteArray fecha = "printf('2026-03-%02d 00:00:00', 1 + i % 31)";
    const QByteArray cabezas = serie + "INSERT INTO " + bench::Tabla(utilvex::CPZ_DAT).toUtf8() +
                               " (TipoPol, NumPol, FechaPol, Concepto, NomUsuCap, FechaCapt) SELECT 'Dr', i, " + fecha +
                               ", 'Póliza', 'Usuario', " + fecha + " FROM n";
    sqlite3_exec(db, cabezas.constData(), nullptr, nullptr, nullptr);
    for (const char* lado : {"(n.i * 37) % 1000", "(n.i * 37 + 501) % 1000"}) {
        const bool cargo = lado[13] == ')';
        const QByteArray lineas =
            QByteArrayLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") +
            QByteArray::number(kPolizas) + ") INSERT INTO " + bench::Tabla(utilvex::DPZ_DAT).toUtf8() +
            " (TipoPol, NumPol, FechaPol, NumCtaAfec, Depto, CargoMov, AbonoMov) SELECT 'Dr', n.i, "
            "printf('2026-03-%02d 00:00:00', 1 + n.i % 31), k.clave, 0, " +
            (cargo ? "10000 * (1 + n.i % 97), 0" : "0, 10000 * (1 + n.i % 97)") + " FROM n JOIN k ON k.i = " + lado;
        sqlite3_exec(db, lineas.constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT; PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
}

// The bare program: steps through the rows reading every column by its type.
long long CorreBare(sqlite3* db, sqlite3_stmt* st) {
    const QByteArray clave = bench::Cadena(kCuenta)[0];
    sqlite3_bind_text(st, 1, clave.constData(), int(clave.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 2, clave.constData(), int(clave.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 3, "2026-03-01 00:00:00", -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 4, "2026-03-31 00:00:00", -1, SQLITE_STATIC);
    long long filas = 0, suma = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++filas;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                suma += sqlite3_column_bytes(st, c) + (sqlite3_column_text(st, c) != nullptr);
            else
                suma += sqlite3_column_int64(st, c);
        }
    }
    sqlite3_reset(st);
    benchmark::DoNotOptimize(suma);
    (void)db;
    return filas;
}

struct Libro {
    sqlite3* db = nullptr;
    double hoy = 0;  // seconds of the scan
    double indice = 0;
    long long filas = 0;
};

Libro& Prepara() {
    static Libro l = [] {
        Libro r;
        bench::CreaEmpresa(kNombre, 1);
        r.db = bench::AbreBare(kNombre);
        // As before the index: the lines table without it.
        const QByteArray quita =
            "DROP INDEX " + umbrava::esquema::CitaIdentificador(
                                utilvex::BiblioFunc().ArmaNomTabla(utilvex::DPZ_DAT, bench::kEmp,
                                                                   bench::Periodo().ObtenIniPerTxt(true)) +
                                QStringLiteral("_Cuenta"))
                                .toUtf8();
        sqlite3_exec(r.db, quita.constData(), nullptr, nullptr, nullptr);
        Llena(r.db);
        // And read as before, through SQLite's own page cache alone.
        sqlite3_exec(r.db, "PRAGMA mmap_size=0", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(r.db, Sentencia(false).constData(), -1, &st, nullptr);
        std::vector<double> t;
        for (int i = 0; i < 5; ++i) t.push_back(bench::Mide([&] { r.filas = CorreBare(r.db, st); }));
        r.hoy = bench::Resume(t).mediana;
        sqlite3_finalize(st);
        sqlite3_exec(r.db, "PRAGMA mmap_size=2147483648", nullptr, nullptr, nullptr);
        // The index, as a write open adds it to an older database.
        sqlite3_exec(r.db, "PRAGMA foreign_keys=OFF", nullptr, nullptr, nullptr);
        umbrava::ClsEmpresa emp = bench::Empresa(kNombre);
        r.indice = bench::Mide([&] {
            auto cnn = std::make_unique<utilvex::bd::Conexion>();
            cnn->Abrir(QStringLiteral("SQLOLEDB"), bench::kServidor, kNombre);
            umbrava::esquema::AgregaIndicesFaltantes(*cnn, bench::kEmp);
        });
        return r;
    }();
    return l;
}

void ConIndice(benchmark::State& estado) {
    Libro& l = Prepara();
    umbrava::ClsEmpresa emp = bench::Empresa(kNombre);
    umbrava::ClsPeriodo per = bench::Periodo();
    asentix::clsCnsAux cns;
    cns.setCtaDesde(QString::fromUtf8(bench::Cadena(kCuenta)[0]));
    cns.setCtaHasta(QString::fromUtf8(bench::Cadena(kCuenta)[0]));
    cns.setFechaInicial(per.FechaInicial());
    cns.setFechaFinal(per.FechaFinal());
    cns.setUtilizarGridUsuario(false);
    if (!cns.Inicializa(&emp, &per)) {
        estado.SkipWithError("la consulta no abrió");
        return;
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(l.db, Sentencia(true).constData(), -1, &st, nullptr);
    long long filasBare = 0;
    int filasCapa = 0;
    bench::Comparacion c;
    for (auto _ : estado) {
        c = bench::Intercala(
            20, [&] { filasBare = CorreBare(l.db, st); },
            [&] {
                cns.ShutDownCnsAux();
                cns.EjecCnsAux();
                filasCapa = cns.RsCnsAux()->RecordCount();
            });
        estado.SetIterationTime(c.capa.mediana);
    }
    sqlite3_finalize(st);
    if (filasBare != l.filas || filasCapa != l.filas) {
        estado.SkipWithError("la consulta y el programa desnudo no leen las mismas líneas");
        return;
    }
    estado.counters["filas"] = static_cast<double>(l.filas);
    estado.counters["hoy_ms"] = l.hoy * 1000;
    estado.counters["indice_s"] = l.indice;
    estado.counters["mejora"] = l.hoy / c.capa.mediana;
    bench::Publica(estado, c, 1000, "ms");
}

}  // namespace

BENCHMARK(ConIndice)->Name("Auxiliar1M/indice")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
