// Posting journal entries: 10,000 two-line national-currency entries without
// departments on a three-level chart (mask 4-3-2, 10 x 10 x 10 accounts),
// numbered per type, not on line, into a fresh database file, through the
// journal-entry query's ContabyGrabaPolM1, beside a bare sqlite3 loop that does
// per entry, in one transaction begun IMMEDIATE, what posting must do at least:
// the period row read, the counter read and update, the header insert, two line
// inserts, six balance-row updates (each line's account and its two ancestors)
// and the period mark, with statements prepared once, on tables of the same
// definitions and with the layer's collation registered. Both at synchronous FULL
// (the layer's, SQLite's default) and NORMAL. Counters: "polizas_s" of each case,
// and "razon" (bare rate over posting rate, measured in the same run) of the
// posting cases; the goal is a ratio of at most 1.5.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QString>
#include <array>
#include <chrono>
#include <vector>

#include "asentix/clsCnsCabPol.h"
#include "base/Carpetas.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/Esquema.h"
#include "utilvex/RejillaRegistro.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/Valores.h"
#include "utilvex/clsBiblioFunc.h"

namespace {

using Reloj = std::chrono::steady_clock;

constexpr int kPolizas = 10000;
constexpr std::int16_t kEmp = 1;
const QString kServidor = QStringLiteral("local");
const QDate kInicio(2026, 3, 1);

umbrava::ClsPeriodo Marzo() {
    umbrava::ClsPeriodo p;
    p.CreaConFIniyFFin(kInicio, QDate(2026, 3, 31));
    return p;
}

QString PerTxt() { return Marzo().ObtenIniPerTxt(true); }
QString Tabla(std::int32_t id) { return utilvex::BiblioFunc().ArmaNomTabla(id, kEmp, PerTxt()); }

// The shown form and stored key of the detail account i (0 to 999): 1000 + 100 x (i / 100),
// then (i / 10) % 10 + 1, then i % 10 + 1.
QString Mostrada(int i) {
    return QStringLiteral("%1-%2-%3")
        .arg(1000 + 100 * (i / 100))
        .arg((i / 10) % 10 + 1, 3, 10, QLatin1Char('0'))
        .arg(i % 10 + 1, 2, 10, QLatin1Char('0'));
}
QString Clave(const QString& digitos, int nivel) {
    return digitos.leftJustified(20, QLatin1Char('0')) + QString::number(nivel);
}

// A fresh company database: catalogs, periods (March open), the types, and the
// chart of 10 + 100 + 1000 accounts of March, every balance 0.
void CreaEmpresa(const QString& nombre) {
    utilvex::bd::CreacionBD nueva(kServidor, nombre);
    utilvex::bd::Conexion& c = nueva.Cnn();
    namespace e = umbrava::esquema;
    const QString per = PerTxt();
    c.IniciaTrans();
    e::CreaTablaPer(c, kEmp);
    e::CreaTablaMon(c, kEmp);
    e::CreaTablaDpt(c, kEmp);
    e::CreaTablaTpz(c, kEmp, per);
    e::CreaTablaCta(c, kEmp, per);
    e::CreaTablaCdp(c, kEmp, per);
    e::CreaTablaCpz(c, kEmp, per);
    e::CreaTablaDpz(c, kEmp, per);
    e::InsertaMonedaNacional(c, kEmp);
    e::InsertaDeptoNinguno(c, kEmp);
    e::InsertaTiposPolizaIniciales(c, kEmp, per);
    c.Ejecuta(QStringLiteral("INSERT INTO ") +
                  e::CitaIdentificador(utilvex::BiblioFunc().ArmaNomTabla(utilvex::PER_DAT, kEmp)) +
                  QStringLiteral(" (IDPer, Abierto, FecIni, FecFin) VALUES (202603, 1, ?, ?)"),
              {kInicio, QDate(2026, 3, 31)});
    const QString cta = QStringLiteral("INSERT INTO ") + e::CitaIdentificador(Tabla(utilvex::CTA_DAT)) +
                        QStringLiteral(" (NumCta, Descripcion, Afectable) VALUES (?, ?, ?)");
    for (int a = 0; a < 10; ++a) {
        const QString n1 = QString::number(1000 + 100 * a);
        c.Ejecuta(cta, {Clave(n1, 1), QStringLiteral("Cuenta %1").arg(n1), false});
        for (int b = 1; b <= 10; ++b) {
            const QString n2 = n1 + QStringLiteral("%1").arg(b, 3, 10, QLatin1Char('0'));
            c.Ejecuta(cta, {Clave(n2, 2), QStringLiteral("Cuenta %1").arg(n2), false});
            for (int d = 1; d <= 10; ++d)
                c.Ejecuta(cta, {Clave(n2 + QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')), 3),
                                QStringLiteral("Detalle"), true});
        }
    }
    c.ConfirmaTrans();
    nueva.Publica();
}

// The two accounts of entry n: a debit and a credit on different detail accounts.
int Cargo(int n) { return (n * 37) % 1000; }
int Abono(int n) { return (n * 37 + 501) % 1000; }
double Importe(int n) { return 1 + n % 997 + 0.25 * (n % 4); }

QString NombreBD(const char* caso, bool normal) {
    static int serie = 0;
    return QStringLiteral("Bench%1%2%3").arg(QLatin1String(caso)).arg(normal ? "N" : "F").arg(++serie);
}

// The query object with its connection reachable, to set the synchronous mode.
class CnsBench : public asentix::clsCnsCabPol {
public:
    using asentix::clsCnsCabPol::clsCnsCabPol;
    utilvex::bd::Conexion& Cnn() { return *cnn_; }
};

double g_bare[2] = {0, 0};  // entries per second of the bare loop, FULL and NORMAL

void Bare(benchmark::State& estado) {
    const bool normal = estado.range(0) != 0;
    const QString nombre = NombreBD("Bare", normal);
    CreaEmpresa(nombre);
    const QByteArray ruta = QDir(base::CarpetaDatos()).filePath(nombre + QStringLiteral(".sqlite")).toUtf8();
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_create_collation_v2(
        db, utilvex::bd::kNombreColacion, SQLITE_UTF8, nullptr,
        [](void*, int na, const void* a, int nb, const void* b) {
            return utilvex::bd::ComparaUtf8(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
        },
        nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    sqlite3_exec(db, normal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);

    auto prepara = [&](const QString& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            estado.SkipWithError(sqlite3_errmsg(db));
        return st;
    };
    namespace e = umbrava::esquema;
    const QString per = e::CitaIdentificador(utilvex::BiblioFunc().ArmaNomTabla(utilvex::PER_DAT, kEmp));
    const QString tpz = e::CitaIdentificador(Tabla(utilvex::TPZ_DAT));
    sqlite3_stmt* leePer = prepara(QStringLiteral("SELECT Abierto FROM ") + per + QStringLiteral(" WHERE IDPer = ?"));
    sqlite3_stmt* leeCont =
        prepara(QStringLiteral("SELECT UltNumPolMar FROM ") + tpz + QStringLiteral(" WHERE TipoPol = ?"));
    sqlite3_stmt* fijaCont =
        prepara(QStringLiteral("UPDATE ") + tpz + QStringLiteral(" SET UltNumPolMar = ? WHERE TipoPol = ?"));
    sqlite3_stmt* cabeza = prepara(QStringLiteral("INSERT INTO ") + e::CitaIdentificador(Tabla(utilvex::CPZ_DAT)) +
                                   QStringLiteral(" (TipoPol, NumPol, FechaPol, Concepto, BandAudi, NomUsuCap,"
                                                  " FechaCapt) VALUES (?, ?, ?, ?, 0, ?, ?)"));
    sqlite3_stmt* linea = prepara(QStringLiteral("INSERT INTO ") + e::CitaIdentificador(Tabla(utilvex::DPZ_DAT)) +
                                  QStringLiteral(" (TipoPol, NumPol, FechaPol, NumCtaAfec, Depto, ConcepMov,"
                                                 " Referencia, TipoCambio, CargoMov, AbonoMov)"
                                                 " VALUES (?, ?, ?, ?, 0, '', '', 10000, ?, ?)"));
    sqlite3_stmt* saldo = prepara(
        QStringLiteral("UPDATE ") + e::CitaIdentificador(Tabla(utilvex::CTA_DAT)) +
        QStringLiteral(" SET Debe = Debe + ?, DebeComp = DebeComp + 0, Haber = Haber + ?, HaberComp = HaberComp + 0,"
                       " BandMov = 1, ReqTrasSaldos = 1 WHERE NumCta = ?"));
    sqlite3_stmt* marca =
        prepara(QStringLiteral("UPDATE ") + per + QStringLiteral(" SET TabCtaMod = 1 WHERE IDPer = ?"));

    // The keys of each detail account and its two ancestors.
    std::vector<std::array<QByteArray, 3>> cadenas(1000);
    for (int i = 0; i < 1000; ++i) {
        QString sin = Mostrada(i);
        sin.remove(u'-');
        cadenas[i] = {Clave(sin, 3).toUtf8(), Clave(sin.left(7), 2).toUtf8(), Clave(sin.left(4), 1).toUtf8()};
    }
    const QByteArray tipo = "Dr";
    const QByteArray fecha = "2026-03-05 00:00:00";
    const QByteArray concepto = "Bench";
    const QByteArray usuario = "Usuario";
    auto texto = [](sqlite3_stmt* st, int i, const QByteArray& v) {
        sqlite3_bind_text(st, i, v.constData(), int(v.size()), SQLITE_STATIC);
    };
    auto corre = [&](sqlite3_stmt* st) {
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        return rc;
    };
    int hechas = 0;
    for (auto _ : estado) {
        const auto t0 = Reloj::now();
        for (int n = 0; n < kPolizas; ++n) {
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_bind_int(leePer, 1, 202603);
            corre(leePer);
            texto(leeCont, 1, tipo);
            sqlite3_step(leeCont);
            const int numero = sqlite3_column_int(leeCont, 0) + 1;
            sqlite3_reset(leeCont);
            sqlite3_bind_int(fijaCont, 1, numero);
            texto(fijaCont, 2, tipo);
            corre(fijaCont);
            texto(cabeza, 1, tipo);
            sqlite3_bind_int(cabeza, 2, numero);
            texto(cabeza, 3, fecha);
            texto(cabeza, 4, concepto);
            texto(cabeza, 5, usuario);
            texto(cabeza, 6, fecha);
            corre(cabeza);
            const std::int64_t importe = utilvex::bd::DobleAMoneda(Importe(n));
            for (int lado = 0; lado < 2; ++lado) {
                const auto& cadena = cadenas[lado == 0 ? Cargo(n) : Abono(n)];
                texto(linea, 1, tipo);
                sqlite3_bind_int(linea, 2, numero);
                texto(linea, 3, fecha);
                texto(linea, 4, cadena[0]);
                sqlite3_bind_int64(linea, 5, lado == 0 ? importe : 0);
                sqlite3_bind_int64(linea, 6, lado == 0 ? 0 : importe);
                corre(linea);
                for (const QByteArray& k : cadena) {
                    sqlite3_bind_int64(saldo, 1, lado == 0 ? importe : 0);
                    sqlite3_bind_int64(saldo, 2, lado == 0 ? 0 : importe);
                    texto(saldo, 3, k);
                    corre(saldo);
                }
            }
            sqlite3_bind_int(marca, 1, 202603);
            corre(marca);
            if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
                estado.SkipWithError(sqlite3_errmsg(db));
                break;
            }
            ++hechas;
        }
        const double s = std::chrono::duration<double>(Reloj::now() - t0).count();
        g_bare[normal] = kPolizas / s;
        estado.SetIterationTime(s);
    }
    estado.counters["polizas_s"] = g_bare[normal];
    for (sqlite3_stmt* st : {leePer, leeCont, fijaCont, cabeza, linea, saldo, marca}) sqlite3_finalize(st);
    sqlite3_close(db);
}

void Contabiliza(benchmark::State& estado) {
    const bool normal = estado.range(0) != 0;
    const QString nombre = NombreBD("Pol", normal);
    CreaEmpresa(nombre);
    umbrava::ClsEmpresa emp;
    emp.Crea(kEmp, umbrava::VIRTUAL);
    emp.setServidor(kServidor);
    emp.setNomBaseDatos(nombre);
    emp.setMascara(QStringLiteral("4-3-2-0-0-0-0-0-0"));
    emp.setSecuencial(true);
    emp.setFolioUnico(false);
    emp.setContabilizarEnLinea(false);
    umbrava::ClsPeriodo per = Marzo();
    struct Oyente : asentix::clsCnsCabPolEventos {
        asentix::clsCnsCabPol* cns = nullptr;
        utilvex::RejillaRegistro rejilla;
        QString error;
        void InitCtls(utilvex::bd::Recordset&) override { cns->setGridCnsCabPol(&rejilla); }
        void Error(long n, const QString& d) override { error = QStringLiteral("%1: %2").arg(n).arg(d); }
    } oyente;
    CnsBench cns(&oyente);
    oyente.cns = &cns;
    if (!cns.Inicializa(&emp, &per)) {
        estado.SkipWithError(oyente.error.toUtf8().constData());
        return;
    }
    cns.Cnn().Ejecuta(normal ? QStringLiteral("PRAGMA synchronous=NORMAL") : QStringLiteral("PRAGMA synchronous=FULL"));
    const QDateTime fecha(QDate(2026, 3, 5), QTime(0, 0));
    double tasa = 0;
    for (auto _ : estado) {
        const auto t0 = Reloj::now();
        for (int n = 0; n < kPolizas; ++n) {
            asentix::clsPoliza pol;
            pol.Cabeza().Init(QStringLiteral("Dr"), 0, fecha, QStringLiteral("Usuario"), QStringLiteral("Bench"));
            const double importe = Importe(n);
            pol.Partidas().Add(Mostrada(Cargo(n)), {}, {}, {}, {}, {}, importe, 0, 0, 0, importe, 0);
            pol.Partidas().Add(Mostrada(Abono(n)), {}, {}, {}, {}, {}, 0, importe, 0, 0, 0, importe);
            if (!cns.ContabyGrabaPolM1(pol)) {
                estado.SkipWithError(oyente.error.toUtf8().constData());
                return;
            }
        }
        const double s = std::chrono::duration<double>(Reloj::now() - t0).count();
        tasa = kPolizas / s;
        estado.SetIterationTime(s);
    }
    estado.counters["polizas_s"] = tasa;
    if (g_bare[normal] > 0) estado.counters["razon"] = g_bare[normal] / tasa;
}

}  // namespace

// Each bare case runs before the posting case it is compared with.
BENCHMARK(Bare)->Arg(0)->Name("ContabilizaBare/FULL")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Contabiliza)
    ->Arg(0)
    ->Name("ContabyGrabaPolM1/FULL")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(Bare)->Arg(1)->Name("ContabilizaBare/NORMAL")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Contabiliza)
    ->Arg(1)
    ->Name("ContabyGrabaPolM1/NORMAL")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
