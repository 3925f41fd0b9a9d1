// How long adding a user holds the company's write lock, with 100 users stored,
// beside a bare sqlite3 transaction inserting the same row. A second connection
// of the same process keeps taking the write lock (BEGIN IMMEDIATE, no busy wait)
// and releasing it; the longest gap between two of its turns is the longest time
// any other writer of that company waited. Counter "bloqueo_max_ms" of each case;
// "razon" of the layer's case is its gap over the bare case's, measured in the
// same run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QString>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "base/Carpetas.h"
#include "umbrava/ClavesAcceso.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsUsuario.h"
#include "umbrava/Esquema.h"
#include "umbrava/clsCnsUsuarios.h"
#include "utilvex/RejillaRegistro.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"

namespace {

using Reloj = std::chrono::steady_clock;

constexpr int kGuardados = 100;
const QString kServidor = QStringLiteral("local");
const QString kBD = QStringLiteral("BenchUsu");

// The company's database with its administrator and 99 more users, built once.
void PreparaEmpresa() {
    static const bool lista = [] {
        utilvex::bd::CreacionBD nueva(kServidor, kBD);
        umbrava::esquema::CreaTablaUsu(nueva.Cnn(), 1);
        umbrava::esquema::InsertaAdministrador(nueva.Cnn(), 1, umbrava::HashDeClave(QStringLiteral("ADM")));
        for (int i = 1; i < kGuardados; ++i)
            nueva.Cnn().Ejecuta(QStringLiteral("INSERT INTO Usu001 (ClvAcceso, Nombre, Perfil) VALUES (?, ?, '')"),
                                {umbrava::HashDeClave(QStringLiteral("G%1").arg(i)), QStringLiteral("G%1").arg(i)});
        nueva.Publica();
        return true;
    }();
    (void)lista;
}

QByteArray RutaBD() { return QDir(base::CarpetaDatos()).filePath(kBD + QStringLiteral(".sqlite")).toUtf8(); }

// The other writer: takes and releases the write lock as often as it can and
// keeps the longest gap between two of its turns since the last Reinicia.
class Competidor {
public:
    Competidor() {
        sqlite3_open_v2(RutaBD().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        hilo_ = std::thread([this] { Corre(); });
    }
    ~Competidor() {
        fin_ = true;
        hilo_.join();
        sqlite3_close(db_);
    }
    void Reinicia() {
        reinicio_ = true;
        while (reinicio_) std::this_thread::yield();
    }
    double MaximoMs() const { return maximo_.load() / 1000.0; }

private:
    void Corre() {
        auto ultima = Reloj::now();
        while (!fin_) {
            if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
                sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
                const auto ahora = Reloj::now();
                const long long us = std::chrono::duration_cast<std::chrono::microseconds>(ahora - ultima).count();
                if (us > maximo_) maximo_ = us;
                ultima = ahora;
                if (reinicio_) {
                    maximo_ = 0;
                    reinicio_ = false;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(100));  // lets the measured writer in
            }
        }
    }

    sqlite3* db_ = nullptr;
    std::thread hilo_;
    std::atomic<bool> fin_{false}, reinicio_{false};
    std::atomic<long long> maximo_{0};
};

double g_bareMs = 0;

// Baseline: the same row inserted and removed by two bare transactions.
void AltaBare(benchmark::State& estado) {
    PreparaEmpresa();
    const QByteArray hash = umbrava::HashDeClave(QStringLiteral("NUEVO")).toUtf8();
    sqlite3* db = nullptr;
    sqlite3_open_v2(RutaBD().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* alta = nullptr;
    sqlite3_stmt* baja = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Usu001 (ClvAcceso, Nombre, Perfil, Fotografia) VALUES (?, 'Nuevo', '', 'Una Foto')",
                       -1, &alta, nullptr);
    sqlite3_prepare_v2(db, "DELETE FROM Usu001 WHERE ClvAcceso = ?", -1, &baja, nullptr);
    Competidor otro;
    otro.Reinicia();
    for (auto _ : estado) {
        for (sqlite3_stmt* st : {alta, baja}) {
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_reset(st);
            sqlite3_bind_text(st, 1, hash.constData(), int(hash.size()), SQLITE_STATIC);
            sqlite3_step(st);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
        // Paced as the adds are (they spend their time outside the lock), so the
        // other writer gets its turns and measures this one's hold, not a queue.
        estado.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        estado.ResumeTiming();
    }
    g_bareMs = otro.MaximoMs();
    estado.counters["bloqueo_max_ms"] = g_bareMs;
    sqlite3_finalize(alta);
    sqlite3_finalize(baja);
    sqlite3_close(db);
}

// The users list adding a user (key checks, hashing, insert) and deleting it again.
void AgregarUsuario(benchmark::State& estado) {
    PreparaEmpresa();
    umbrava::ClsEmpresa empresa;
    empresa.Crea(1, umbrava::VIRTUAL);
    empresa.setServidor(kServidor);
    empresa.setNomBaseDatos(kBD);
    struct Oyente : umbrava::clsCnsUsuariosEventos {
        umbrava::clsCnsUsuarios* cns = nullptr;
        utilvex::RejillaRegistro rejilla;
        void InitCtls(utilvex::bd::Recordset&) override { cns->setGridUsuarios(&rejilla); }
    } oyente;
    umbrava::clsCnsUsuarios cns(&oyente);
    oyente.cns = &cns;
    if (!cns.Inicializa(&empresa)) {
        estado.SkipWithError("no se pudo abrir la lista de usuarios");
        return;
    }
    Competidor otro;
    otro.Reinicia();
    for (auto _ : estado) {
        umbrava::ClsUsuario u;
        u.CreaUsuVirtual(QString(), QStringLiteral("Nuevo"), QString(), 1);
        u.setClaveNueva(QStringLiteral("NUEVO"));
        if (!cns.Agregar(u) || !cns.Eliminar(u.Clave())) {
            estado.SkipWithError("el alta falló");
            return;
        }
    }
    const double ms = otro.MaximoMs();
    estado.counters["bloqueo_max_ms"] = ms;
    if (g_bareMs > 0) estado.counters["razon"] = ms / g_bareMs;
}

}  // namespace

BENCHMARK(AltaBare)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(AgregarUsuario)->Unit(benchmark::kMillisecond)->Iterations(10);
