// The database layer against the bare sqlite3 interface on the same work:
// 100,000 rows inserted in one transaction with bound values, and 100,000 rows
// fetched (into a static recordset; bare: stepped, every column read). More
// cases show what comes on top of either: the fetched recordset read field by
// field and a grid over it read cell by cell, each against a bare program that
// turns every field into the same Qt value (their "razon"), and a bare program
// that keeps the rows it steps through.
// Both sides use the same file, journal (WAL), synchronous level and collation.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "utilvex/RejillaRegistro.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/Recordset.h"

using namespace utilvex::bd;

namespace {

constexpr int kFilas = 100000;

const char* kDdl =
    "CREATE TABLE Dpz (Id INTEGER PRIMARY KEY, NumCta TEXT COLLATE LDV NOT NULL, Concepto TEXT COLLATE LDV,"
    " Cargo MONEY NOT NULL, Fecha SMALLDATETIME NOT NULL)";
const char* kInserta = "INSERT INTO Dpz (Id, NumCta, Concepto, Cargo, Fecha) VALUES (?, ?, ?, ?, ?)";
const char* kLee = "SELECT Id, NumCta, Concepto, Cargo, Fecha FROM Dpz";

// The values of one row, as the program holds them (layer) and already in the
// database's form (bare: UTF-8 texts, scaled money, date text).
struct Fila {
    QString numCta, concepto;
    double cargo;
    QDate fecha;
    std::string numCtaUtf8, conceptoUtf8, fechaTexto;
    sqlite3_int64 cargoEscalado;
};

const std::vector<Fila>& Filas() {
    static const std::vector<Fila> filas = [] {
        std::vector<Fila> v;
        v.reserve(kFilas);
        for (int i = 0; i < kFilas; ++i) {
            Fila f;
            f.numCta = QStringLiteral("%1").arg(1000000 + i * 7 % 900000, 20, 10, QLatin1Char('0')) + u'5';
            f.concepto = QStringLiteral("Póliza de diario %1").arg(i);
            f.cargoEscalado = (static_cast<sqlite3_int64>(i) * 12345) % 100000000 + 1;
            f.cargo = static_cast<double>(f.cargoEscalado) / 10000.0;
            f.fecha = QDate(2002, 1, 1).addDays(i % 365);
            f.numCtaUtf8 = f.numCta.toStdString();
            f.conceptoUtf8 = f.concepto.toStdString();
            char buf[32];
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02d 00:00:00", f.fecha.year(), f.fecha.month(), f.fecha.day());
            f.fechaTexto = buf;
            v.push_back(std::move(f));
        }
        return v;
    }();
    return filas;
}

// A database of its own for each case, created through the layer.
QString PreparaBD(const QString& nombre, bool conFilas) {
    if (!ExisteBaseDatos(QString(), nombre)) {
        CreacionBD c(QStringLiteral("SRV"), nombre);
        c.Cnn().Ejecuta(QString::fromLatin1(kDdl));
        c.Publica();
    }
    Conexion cnn;
    cnn.Abrir(QString(), QStringLiteral("SRV"), nombre);
    cnn.Ejecuta(QStringLiteral("DELETE FROM Dpz"));
    if (conFilas) {
        cnn.IniciaTrans();
        for (int i = 0; i < kFilas; ++i) {
            const Fila& f = Filas()[static_cast<size_t>(i)];
            cnn.Ejecuta(QString::fromLatin1(kInserta), {i + 1, f.numCta, f.concepto, f.cargo, f.fecha});
        }
        cnn.ConfirmaTrans();
    }
    return cnn.RutaArchivo();
}

int Colacion(void*, int na, const void* a, int nb, const void* b) {
    return ComparaUtf8(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

sqlite3* AbreBare(const QString& ruta) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_create_collation_v2(db, "LDV", SQLITE_UTF8, nullptr, &Colacion, nullptr);
    sqlite3_exec(db, "PRAGMA foreign_keys=ON; PRAGMA journal_mode=WAL; PRAGMA mmap_size=2147483648;", nullptr, nullptr,
                 nullptr);
    return db;
}

void InsertaCapa(benchmark::State& state) {
    const QString nombre = QStringLiteral("InsertaCapa");
    PreparaBD(nombre, false);
    const auto& filas = Filas();
    Conexion cnn;
    cnn.Abrir(QString(), QStringLiteral("SRV"), nombre);
    const QString sql = QString::fromLatin1(kInserta);
    for (auto _ : state) {
        cnn.IniciaTrans();
        for (int i = 0; i < kFilas; ++i) {
            const Fila& f = filas[static_cast<size_t>(i)];
            cnn.Ejecuta(sql, {i + 1, f.numCta, f.concepto, f.cargo, f.fecha});
        }
        cnn.ConfirmaTrans();
        state.PauseTiming();
        cnn.Ejecuta(QStringLiteral("DELETE FROM Dpz"));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFilas);
}

void InsertaBare(benchmark::State& state) {
    const QString ruta = PreparaBD(QStringLiteral("InsertaBare"), false);
    const auto& filas = Filas();
    sqlite3* db = AbreBare(ruta);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v3(db, kInserta, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < kFilas; ++i) {
            const Fila& f = filas[static_cast<size_t>(i)];
            sqlite3_bind_int64(st, 1, i + 1);
            sqlite3_bind_text(st, 2, f.numCtaUtf8.data(), static_cast<int>(f.numCtaUtf8.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, f.conceptoUtf8.data(), static_cast<int>(f.conceptoUtf8.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 4, f.cargoEscalado);
            sqlite3_bind_text(st, 5, f.fechaTexto.data(), static_cast<int>(f.fechaTexto.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError("step");
            sqlite3_reset(st);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_exec(db, "DELETE FROM Dpz", nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    state.SetItemsProcessed(state.iterations() * kFilas);
}

void LeeCapa(benchmark::State& state) {
    const QString nombre = QStringLiteral("LeeCapa");
    PreparaBD(nombre, true);
    Conexion cnn;
    cnn.Abrir(QString(), QStringLiteral("SRV"), nombre);
    const QString sql = QString::fromLatin1(kLee);
    for (auto _ : state) {
        auto rs = cnn.Consulta(sql);
        if (rs->RecordCount() != kFilas) state.SkipWithError("filas");
        benchmark::DoNotOptimize(rs);
    }
    state.SetItemsProcessed(state.iterations() * kFilas);
}

// The bare counterpart of LeeCapaYCadaCampo: stepping the statement and turning
// every field into the Qt value the layer gives for it (QString::fromUtf8 for the
// texts, the money as a double, the date as a QDateTime, the integer as itself).
// LeeCapaYCadaCampo and LeeRejillaCadaCelda report their time over this one as
// "razon".
double g_bareCadaCampoMs = 0;

QDateTime FechaBare(const unsigned char* p, int n) {
    const auto num = [p](int desde, int largo) {
        int v = 0;
        for (int i = desde; i < desde + largo; ++i) v = v * 10 + (p[i] - '0');
        return v;
    };
    if (n < 19) return QDateTime();
    return QDateTime(QDate(num(0, 4), num(5, 2), num(8, 2)), QTime(num(11, 2), num(14, 2), num(17, 2)));
}

void LeeBareCadaCampo(benchmark::State& state) {
    const QString ruta = PreparaBD(QStringLiteral("LeeBareCadaCampo"), true);
    sqlite3* db = AbreBare(ruta);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v3(db, kLee, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    const auto texto = [&](int c) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                 sqlite3_column_bytes(st, c));
    };
    double total = 0;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        qsizetype leidos = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QVariant v[5] = {QVariant(static_cast<qlonglong>(sqlite3_column_int64(st, 0))), QVariant(texto(1)),
                                   QVariant(texto(2)),
                                   QVariant(static_cast<double>(sqlite3_column_int64(st, 3)) / 10000.0),
                                   QVariant(FechaBare(sqlite3_column_text(st, 4), sqlite3_column_bytes(st, 4)))};
            for (const QVariant& x : v) {
                leidos += x.isNull() ? 0 : 1;
                benchmark::DoNotOptimize(x);
            }
        }
        sqlite3_reset(st);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
        if (leidos != static_cast<qsizetype>(kFilas) * 5) state.SkipWithError("campos");
    }
    g_bareCadaCampoMs = total / static_cast<double>(state.iterations());
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    state.SetItemsProcessed(state.iterations() * kFilas);
}

// The fetch of the 100,000 rows and then every field read through the layer by
// `leeTodo`, which answers how many fields held a value; the time over the bare
// case's goes out as "razon".
template <class LeeTodo>
void LeeCadaCampoPorLaCapa(benchmark::State& state, const QString& nombre, LeeTodo leeTodo) {
    PreparaBD(nombre, true);
    Conexion cnn;
    cnn.Abrir(QString(), QStringLiteral("SRV"), nombre);
    const QString sql = QString::fromLatin1(kLee);
    double total = 0;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        auto rs = cnn.Consulta(sql);
        const qsizetype leidos = leeTodo(*rs);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
        if (leidos != static_cast<qsizetype>(kFilas) * rs->NumCampos()) state.SkipWithError("campos");
    }
    if (g_bareCadaCampoMs > 0)
        state.counters["razon"] = total / static_cast<double>(state.iterations()) / g_bareCadaCampoMs;
    state.SetItemsProcessed(state.iterations() * kFilas);
}

// Every field of every row, typed as Campo::Valor gives it (texts, dates and money
// become QString, QDateTime and double here): what a screen that shows the whole
// result pays.
void LeeCapaYCadaCampo(benchmark::State& state) {
    LeeCadaCampoPorLaCapa(state, QStringLiteral("LeeCapaYCadaCampo"), [](Recordset& rs) {
        const int columnas = rs.NumCampos();
        qsizetype leidos = 0;
        for (; !rs.EOF_(); rs.MoveNext()) {
            for (int c = 0; c < columnas; ++c) {
                const QVariant v = rs.Campos(c).Valor();
                leidos += v.isNull() ? 0 : 1;
                benchmark::DoNotOptimize(v);
            }
        }
        return leidos;
    });
}

// The same through a grid bound to the fetched recordset, one column per field,
// every cell read as a grid's view reads it (Rejilla::Valor).
void LeeRejillaCadaCelda(benchmark::State& state) {
    LeeCadaCampoPorLaCapa(state, QStringLiteral("LeeRejillaCadaCelda"), [](Recordset& rs) {
        utilvex::RejillaRegistro grid;
        for (const char* campo : {"Id", "NumCta", "Concepto", "Cargo", "Fecha"})
            grid.AgregaColumna({QString::fromLatin1(campo), QString::fromLatin1(campo)});
        grid.setFuenteDatos(&rs);
        const int filas = grid.NumFilas(), columnas = grid.NumColumnas();
        qsizetype leidos = 0;
        for (int f = 0; f < filas; ++f) {
            for (int c = 0; c < columnas; ++c) {
                const QVariant v = grid.Valor(f, c);
                leidos += v.isNull() ? 0 : 1;
                benchmark::DoNotOptimize(v);
            }
        }
        return leidos;
    });
}

void LeeBare(benchmark::State& state) {
    const QString ruta = PreparaBD(QStringLiteral("LeeBare"), true);
    sqlite3* db = AbreBare(ruta);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v3(db, kLee, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    for (auto _ : state) {
        int filas = 0;
        sqlite3_int64 suma = 0;
        size_t bytes = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < 5; ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: suma += sqlite3_column_int64(st, c); break;
                case SQLITE_TEXT:
                    benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                    bytes += static_cast<size_t>(sqlite3_column_bytes(st, c));
                    break;
                default: break;
                }
            }
            ++filas;
        }
        sqlite3_reset(st);
        if (filas != kFilas) state.SkipWithError("filas");
        benchmark::DoNotOptimize(suma);
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    state.SetItemsProcessed(state.iterations() * kFilas);
}

// The same stepping, keeping every row in memory as a bare program that fetches
// a result must (a text's pointer dies at the next step).
void LeeBareCopia(benchmark::State& state) {
    struct FilaBare {
        sqlite3_int64 id = 0, cargo = 0;
        std::string numCta, concepto, fecha;
    };
    const QString ruta = PreparaBD(QStringLiteral("LeeBareCopia"), true);
    sqlite3* db = AbreBare(ruta);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v3(db, kLee, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    auto texto = [&](int c) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, c))) : std::string();
    };
    for (auto _ : state) {
        std::vector<FilaBare> filas;
        while (sqlite3_step(st) == SQLITE_ROW) {
            FilaBare f;
            f.id = sqlite3_column_int64(st, 0);
            f.numCta = texto(1);
            f.concepto = texto(2);
            f.cargo = sqlite3_column_int64(st, 3);
            f.fecha = texto(4);
            filas.push_back(std::move(f));
        }
        sqlite3_reset(st);
        if (filas.size() != static_cast<size_t>(kFilas)) state.SkipWithError("filas");
        benchmark::DoNotOptimize(filas);
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    state.SetItemsProcessed(state.iterations() * kFilas);
}

}  // namespace

BENCHMARK(InsertaCapa)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(InsertaBare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(LeeCapa)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(LeeBareCadaCampo)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(LeeCapaYCadaCampo)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(LeeRejillaCadaCelda)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(LeeBare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(LeeBareCopia)->Unit(benchmark::kMillisecond)->MinTime(2.0);
