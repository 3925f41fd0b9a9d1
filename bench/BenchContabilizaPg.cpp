// Posting and the trial balance on a PostgreSQL server, against a bare libpq loop
// running the same statements in the same run, on the company of EmpresaBench.h
// (one open period, March 2026). Posting: ContabyGrabaPolM1 against a loop that
// runs, per entry, the statements posting runs (the layer's transaction start,
// the periods' read, the counter, the header, each line with its department row
// and its account chain, the period mark), each prepared once; both sides post the
// same two-line entries into databases of their own, a first round whose balance
// rows are compared, then 21 interleaved rounds. Trial balance: the query object's
// detail-level balance, read whole, against the same SELECT read whole by libpq,
// first checked to give the same rows. Runs only with a server (LEDVORA_PG_SERVICIO
// names its service, as in the tests). Counters: the medians of a round in ms and
// their spreads; "razon" the layer's median over the bare loop's (the goal: at most
// 1.2).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <string>
#include <vector>

#include "EmpresaBench.h"
#include "Rondas.h"
#include "asentix/clsCnsBalComp.h"
#include "asentix/clsCnsCabPol.h"
#include "umbrava/Esquema.h"
#include "utilvex/RejillaRegistro.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/bd/Valores.h"
#include "utilvex/clsBiblioFunc.h"

namespace {

constexpr int kRondas = 21;
// The checking round and 21 measured ones make 22 * 200 = 4400 entries on each side.
constexpr int kPorRonda = 200;
// Must stay the same day and time as the QDateTime that ContabilizaPg gives to the layer.
constexpr const char* kFecha = "2026-03-05 00:00:00";

int Cargo(int n) { return (n * 37) % bench::kDetalles; }
// For n = 2 the indexes before the modulo are 74 and 575. As both sides call these functions with
// the same n, they touch the same rows in the same order.
int Abono(int n) { return (n * 37 + 501) % bench::kDetalles; }
// An integer in ten-thousandths: n = 3 gives 10000 * 4 + 2500 * 3 = 47500, or 4.75. The bare loop
// sends it as text, the layer as a double.
std::int64_t Importe(int n) { return 10000 * (1 + n % 997) + 2500 * (n % 4); }

std::string Servicio() { return qEnvironmentVariable("LEDVORA_PG_SERVICIO").toStdString(); }
// The layer is told of a PostgreSQL server by the "pg:" prefix, whereas libpq takes the plain
// service name. An empty result means no service is configured, and both benchmarks skip on it.
QString Servidor() {
    const QString s = qEnvironmentVariable("LEDVORA_PG_SERVICIO");
    return s.isEmpty() ? QString() : QStringLiteral("pg:") + s;
}

// The explicit dbname takes precedence over one in the service's definition, so one service
// reaches all the bench databases. A failed attempt still returns an object, so callers test
// PQstatus or later results and end with PQfinish.
PGconn* Abre(const QString& base) {
    return PQconnectdb(("service=" + Servicio() + " dbname=" + base.toStdString()).c_str());
}

// A fresh company database: a bench database left by an earlier run is dropped first.
void CreaEmpresa(const QString& nombre) {
    PGconn* c = Abre(QStringLiteral("postgres"));
    PQclear(PQexec(
        c, ("SET client_min_messages = warning; DROP DATABASE IF EXISTS \"" + nombre.toStdString() + "\" WITH (FORCE)")
               .c_str()));
    PQfinish(c);
    bench::CreaEmpresa(nombre, 1, Servidor());
}

// The statement as the layer sends it: "?" numbered, quoted names folded as the server folds bare ones (the
// texts it compares are written here folded, as the layer rewrites them).
std::string Traduce(const QString& sql) {
    QString t;
    int n = 0;
    bool cita = false;
    for (const QChar c : sql) {
        // The state flips before the character is handled; the quote itself has no lower case, so
        // it is copied unchanged either way.
        if (c == u'"') cita = !cita;
        if (c == u'?' && !cita)
            t += u'$' + QString::number(++n);
        else
            t += cita ? c.toLower() : c;
    }
    return t.toStdString();
}

QString Tabla(std::int32_t id) { return bench::Tabla(id); }

class BarePg {
public:
    // Prepares each statement under a short name that Contabiliza uses later. If the connection
    // failed, ok_ is already false and the prepares fail as well, so a single Ok() after
    // construction covers both.
    explicit BarePg(const QString& nombre) : c_(Abre(nombre)) {
        ok_ = PQstatus(c_) == CONNECTION_OK;
        const QString per = umbrava::esquema::NombreCitado(utilvex::PER_DAT, bench::kEmp);
        // Parameters 1 to 4 are the amounts and 5 the account key; the department form adds its
        // own as number 6. With a single period there is no opening balance update to prepare.
        const QString asigna = QStringLiteral(
            " SET Debe = Debe + ?, DebeComp = DebeComp + ?, Haber = Haber + ?, HaberComp = HaberComp + ?,"
            " BandMov = 1, ReqTrasSaldos = 1 WHERE ldv_pliega(NumCta) = ldv_pliega(?)");
        Prepara("per", QStringLiteral("SELECT IDPer, FecIni, FecFin FROM ") + per +
                           QStringLiteral(" WHERE IDPer >= ? AND IDPer <= ? AND Abierto = 1 ORDER BY IDPer"));
        Prepara("lc", QStringLiteral("SELECT UltNumPolMar AS Contador FROM ") + Tabla(utilvex::TPZ_DAT) +
                          QStringLiteral(" WHERE ldv_pliega(TipoPol) = ldv_pliega(?)"));
        Prepara("fc", QStringLiteral("UPDATE ") + Tabla(utilvex::TPZ_DAT) +
                          QStringLiteral(" SET UltNumPolMar = ? WHERE ldv_pliega(TipoPol) = ldv_pliega(?)"));
        Prepara("cab", QStringLiteral("INSERT INTO ") + Tabla(utilvex::CPZ_DAT) +
                           QStringLiteral(" (TipoPol, NumPol, FechaPol, Concepto, BandAudi, NomUsuCap, FechaCapt)"
                                          " VALUES (?, ?, ?, ?, ?, ?, ?)"));
        Prepara("lin", QStringLiteral("INSERT INTO ") + Tabla(utilvex::DPZ_DAT) +
                           QStringLiteral(" (TipoPol, NumPol, FechaPol, NumCtaAfec, Depto, ConcepMov, Referencia,"
                                          " TipoCambio, CargoMov, AbonoMov) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        Prepara("cta", QStringLiteral("UPDATE ") + Tabla(utilvex::CTA_DAT) + asigna);
        Prepara("cdp", QStringLiteral("UPDATE ") + Tabla(utilvex::DPT_DAT) + asigna + QStringLiteral(" AND Depto = ?"));
        Prepara("marca", QStringLiteral("UPDATE ") + per + QStringLiteral(" SET TabCtaMod = 1 WHERE IDPer = ?"));
        for (int i = 0; i < bench::kDetalles; ++i) cadenas_.push_back(bench::Cadena(i));
        // Kept as text because every parameter here is sent in text form, which saves converting
        // it for each entry.
        clave_ = std::to_string(bench::Periodo().ClvIniPer());
    }
    ~BarePg() { PQfinish(c_); }
    bool Ok() const { return ok_; }

    void Contabiliza(int desde, int hasta) {
        for (int n = desde; n < hasta && ok_; ++n) {
            // Built anew for each entry because it carries the current time, cut to the minute.
            // The SET LOCAL values and the advisory lock last until the transaction ends, so each
            // entry must set them again; the lock's second key comes from the database name, so
            // the two sides take different ones.
            const std::string inicio =
                "BEGIN; SET LOCAL lock_timeout = '5s'; SET LOCAL ldv.ahora = '" +
                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:00")).toStdString() +
                "'; SELECT pg_advisory_xact_lock(1818326134, hashtext(current_database()))";
            // The four commands travel in one string and one round trip. PQexec returns the last
            // result, or the error of the first command that fails, so this single check covers
            // them all.
            Verifica(PQexec(c_, inicio.c_str()));
            PGresult* r = Corre("per", {"202601", "202613"});
            long long suma = 0;
            // Touches each field of each row, so that reading the periods is part of the measured
            // work; DoNotOptimize keeps the compiler from removing it.
            for (int f = 0; f < PQntuples(r); ++f)
                suma += std::atoi(PQgetvalue(r, f, 0)) + PQgetlength(r, f, 1) + PQgetlength(r, f, 2);
            benchmark::DoNotOptimize(suma);
            PQclear(r);
            r = Corre("lc", {"Dr"});
            // Converted into a string of its own before PQclear, since the text that PQgetvalue
            // returns belongs to the result. The advisory lock held since the start keeps others
            // that take it from reading the same counter meanwhile.
            const std::string numero = std::to_string(std::atoi(PQgetvalue(r, 0, 0)) + 1);
            PQclear(r);
            Listo("fc", {numero.c_str(), "Dr"});
            Listo("cab", {"Dr", numero.c_str(), kFecha, "Bench", "0", "Usuario", kFecha});
            const std::string importe = std::to_string(Importe(n));
            // With its two lines an entry makes 16 round trips: the start, the periods, the
            // counter read and update, the header, 2 lines, 1 department row, 6 accounts, the mark
            // and the commit. Their waiting is part of both sides' time.
            for (int lado = 0; lado < 2; ++lado) {
                const auto& cadena = cadenas_[lado == 0 ? Cargo(n) : Abono(n)];
                // Both point either to a literal or into importe, which lives until the end of the
                // entry, so they stay valid for all the calls below.
                const char* debe = lado == 0 ? importe.c_str() : "0";
                const char* haber = lado == 0 ? "0" : importe.c_str();
                Listo("lin", {"Dr", numero.c_str(), kFecha, cadena[0].constData(), lado == 0 ? "1" : "0", "", "",
                              "10000", debe, haber});
                // Only the debit line has a department; its insert above sends "1" and the credit
                // line's sends "0", so there is no department row to update for the credit.
                if (lado == 0) Listo("cdp", {debe, "0", haber, "0", cadena[0].constData(), "1"});
                // The detail account and its ancestors all receive the same amounts, one statement
                // for each, as the upper levels are kept as stored totals.
                for (const QByteArray& clave : cadena) Listo("cta", {debe, "0", haber, "0", clave.constData()});
            }
            Listo("marca", {clave_.c_str()});
            // After a failed statement PostgreSQL turns COMMIT into a rollback and still reports a
            // completed command, so the failure is known from ok_, which the failing statement has
            // already cleared.
            Verifica(PQexec(c_, "COMMIT"));
        }
    }

private:
    void Prepara(const char* nombre, const QString& sql) {
        const std::string t = Traduce(sql);
        // With no parameter types given, the server infers each from its place in the statement,
        // which is why plain text values can be sent for numbers and dates.
        Verifica(PQprepare(c_, nombre, t.c_str(), 0, nullptr));
    }
    // The caller owns the result and must clear it. Null lengths and formats mean that all values
    // are zero-terminated text, and the final 0 asks for text results.
    PGresult* Corre(const char* nombre, std::initializer_list<const char*> valores) {
        std::vector<const char*> v(valores);
        PGresult* r = PQexecPrepared(c_, nombre, static_cast<int>(v.size()), v.data(), nullptr, nullptr, 0);
        // Both statuses are successes: a SELECT returns tuples, an INSERT or UPDATE only a
        // completed command. ok_ is never set back to true here, so one failure marks the whole
        // object.
        if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK) ok_ = false;
        return r;
    }
    void Listo(const char* nombre, std::initializer_list<const char*> valores) { PQclear(Corre(nombre, valores)); }
    // Takes ownership of the result and clears it, so it suits calls whose rows are not needed. A
    // null result counts as a failure, as libpq reports it as a fatal error.
    void Verifica(PGresult* r) {
        if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK) ok_ = false;
        PQclear(r);
    }

    PGconn* c_;
    bool ok_ = true;
    // Sent as C strings, which works because the data of a QByteArray built from a copy ends in a
    // zero byte.
    std::vector<std::array<QByteArray, 3>> cadenas_;
    std::string clave_;
};

// cns has to be assigned before Inicializa, because InitCtls hands the grid over through it. The
// grid lives in the listener, which is declared before the query and so outlasts it.
struct Oyente : asentix::clsCnsCabPolEventos {
    asentix::clsCnsCabPol* cns = nullptr;
    utilvex::RejillaRegistro rejilla;
    QString error;
    void InitCtls(utilvex::bd::Recordset&) override { cns->setGridCnsCabPol(&rejilla); }
    void Error(long n, const QString& d) override { error = QStringLiteral("%1: %2").arg(n).arg(d); }
};

// Every balance row, and the lines and headers, as text.
QStringList Saldos(const QString& nombre) {
    utilvex::bd::Conexion cnn;
    cnn.Abrir(QStringLiteral("SQLOLEDB"), Servidor(), nombre);
    QStringList filas;
    // Accounts have no department, so their pair expands to "SELECT NumCta, 0 AS Depto"; the
    // department table gives its real column under the same alias, and one loop formats both.
    for (const auto& [id, clave] : {std::pair{utilvex::CTA_DAT, "NumCta, 0"}, {utilvex::DPT_DAT, "NumCta, Depto"}}) {
        auto rs = cnn.Consulta(QStringLiteral("SELECT %1 AS Depto, SaldoIni, Debe, Haber, BandMov, ReqTrasSaldos"
                                              " FROM %2 ORDER BY NumCta")
                                   .arg(QLatin1String(clave), Tabla(id)));
        for (; !rs->EOF_(); rs->MoveNext())
            filas << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                         .arg(rs->Valor(QStringLiteral("NumCta")).toString(),
                              rs->Valor(QStringLiteral("Depto")).toString())
                         .arg(rs->Campos(QStringLiteral("SaldoIni")).MonedaEscalada())
                         .arg(rs->Campos(QStringLiteral("Debe")).MonedaEscalada())
                         .arg(rs->Campos(QStringLiteral("Haber")).MonedaEscalada())
                         .arg(rs->Valor(QStringLiteral("BandMov")).toInt())
                         .arg(rs->Valor(QStringLiteral("ReqTrasSaldos")).toInt());
    }
    // For headers and lines only the number of rows is compared: the checking round adds 200
    // headers and 400 lines on each side.
    for (std::int32_t id : {utilvex::CPZ_DAT, utilvex::DPZ_DAT})
        filas << cnn.Consulta(QStringLiteral("SELECT COUNT(*) AS n FROM ") + Tabla(id))
                     ->Valor(QStringLiteral("n"))
                     .toString();
    return filas;
}

void ContabilizaPg(benchmark::State& estado) {
    if (Servidor().isEmpty()) return estado.SkipWithError("sin servidor PostgreSQL (LEDVORA_PG_SERVICIO)");
    const QString nBare = QStringLiteral("BenchPgBare"), nCapa = QStringLiteral("BenchPgPol");
    CreaEmpresa(nBare);
    CreaEmpresa(nCapa);
    BarePg bare(nBare);
    umbrava::ClsEmpresa emp = bench::Empresa(nCapa, Servidor());
    umbrava::ClsPeriodo per = bench::Periodo();
    Oyente oyente;
    asentix::clsCnsCabPol cns(&oyente);
    oyente.cns = &cns;
    // Inicializa runs only if the bare side is ready, so the message has an error text only when
    // the layer raised one.
    if (!bare.Ok() || !cns.Inicializa(&emp, &per))
        return estado.SkipWithError(("no abrió: " + oyente.error).toUtf8().constData());
    const QDateTime fecha(QDate(2026, 3, 5), QTime(0, 0));
    std::vector<QString> mostradas;
    // Built before timing starts, like the keys of the bare loop, and under the same indexes, so
    // Cargo(n) names the same account on both sides.
    for (int i = 0; i < bench::kDetalles; ++i) mostradas.push_back(bench::Mostrada(i));
    bool falla = false;
    auto capa = [&](int desde, int hasta) {
        for (int n = desde; n < hasta && !falla; ++n) {
            // A new entry object is built each time, inside the measured rounds, so the cost of
            // filling it counts as part of the layer's.
            asentix::clsPoliza pol;
            pol.Cabeza().Init(QStringLiteral("Dr"), 0, fecha, QStringLiteral("Usuario"), QStringLiteral("Bench"));
            const double importe = utilvex::bd::MonedaADoble(Importe(n));
            pol.Partidas().Add(mostradas[Cargo(n)], {}, {}, {}, {}, {}, importe, 0, 0, 0, importe, 0, 1);
            pol.Partidas().Add(mostradas[Abono(n)], {}, {}, {}, {}, {}, 0, importe, 0, 0, 0, importe);
            // The first refusal ends this round and empties the later ones; the check after the
            // loop then discards the measurements.
            if (!cns.ContabyGrabaPolM1(pol)) falla = true;
        }
    };
    bare.Contabiliza(0, kPorRonda);
    capa(0, kPorRonda);
    // This check runs before any timing: a layer that skipped an update would look fast, and here
    // it would differ in its balances and stop the benchmark.
    if (falla || !bare.Ok() || Saldos(nBare) != Saldos(nCapa))
        return estado.SkipWithError(
            ("el bucle desnudo y la contabilización no llegan a los mismos saldos " + oyente.error)
                .toUtf8()
                .constData());
    // Round 0 was the check, so measured rounds begin at entry 200. Each side advances its own
    // counter, and both therefore post the same ranges in whatever order the rounds alternate.
    int ronda = 1, rondaBare = 1;
    bench::Comparacion c;
    for (auto _ : estado) {
        c = bench::Intercala(
            kRondas,
            [&] {
                bare.Contabiliza(rondaBare * kPorRonda, (rondaBare + 1) * kPorRonda);
                ++rondaBare;
            },
            [&] {
                capa(ronda * kPorRonda, (ronda + 1) * kPorRonda);
                ++ronda;
            });
        // The library expects seconds and shows them in milliseconds; the factor 1000 given to
        // Publica does the same conversion for the counters.
        estado.SetIterationTime(c.capa.mediana);
    }
    if (falla || !bare.Ok()) return estado.SkipWithError(oyente.error.toUtf8().constData());
    estado.counters["polizas"] = kPorRonda;
    bench::Publica(estado, c, 1000, "ms");
}

// No event is handled, so a failure to open shows only in the false that Inicializa returns.
struct OyenteBal : asentix::clsCnsBalCompEventos {};

// The rows of a balance as text, whichever side read them.
using Filas = std::vector<std::vector<QVariant>>;
// Both sides end up in the same QVariant to text conversion, so a text and a double compare equal
// when they print alike; trimming removes padding around a value.
QStringList Texto(const Filas& filas) {
    QStringList t;
    for (const auto& f : filas) {
        QStringList c;
        for (const QVariant& v : f) c << v.toString().trimmed();
        t << c.join(u'|');
    }
    return t;
}

void BalanzaPg(benchmark::State& estado) {
    if (Servidor().isEmpty()) return estado.SkipWithError("sin servidor PostgreSQL (LEDVORA_PG_SERVICIO)");
    const QString nombre = QStringLiteral("BenchPgBal");
    CreaEmpresa(nombre);
    {
        // The block closes the loading connection before the balance is opened. Its 2000 entries
        // go in through the bare loop, outside any measured time.
        BarePg carga(nombre);
        carga.Contabiliza(0, 2000);
        if (!carga.Ok()) return estado.SkipWithError("no cargó las pólizas");
    }
    umbrava::ClsEmpresa emp = bench::Empresa(nombre, Servidor());
    umbrava::ClsPeriodo per = bench::Periodo();
    OyenteBal oyente;
    asentix::clsCnsBalComp bal(&oyente);
    if (!bal.Inicializa(&emp, &per)) return estado.SkipWithError("la balanza no abrió");
    const QString desde = QString(), hasta = QString(21, u'9');
    // The settings are made once, before the first run; later runs repeat EjecCnsBalComp with them
    // unchanged.
    bal.setNivel(9);
    bal.setMoneda(0);
    bal.setQueOpcDeSaldos(0);
    bal.setNumCtaDesde(desde);
    bal.setNumCtaHasta(hasta);
    // The six columns must keep this order, because the comparison pairs them by place with
    // positions 0 to 5 of the layer's result.
    const std::string sql = Traduce(
        QStringLiteral("SELECT a.NumCta, a.Descripcion, a.SaldoIniEquiMN, a.DebeEquiMN, a.HaberEquiMN, a.SaldoFinEquiMN"
                       " FROM %1 a WHERE a.Afectable = 1 AND ldv_pliega(a.NumCta) >= ldv_pliega(?)"
                       " AND ldv_pliega(a.NumCta) <= ldv_pliega(?) ORDER BY ldv_pliega(a.NumCta)")
            .arg(Tabla(utilvex::CTA_DAT)));
    PGconn* c = Abre(nombre);
    // Prepared once, outside the rounds. If it failed, the execution below would give no rows and
    // the row count check would stop the benchmark.
    PQclear(PQprepare(c, "bal", sql.c_str(), 2, nullptr));
    const std::string hastaUtf8 = hasta.toStdString();
    Filas bareFilas, capaFilas;
    auto bare = [&] {
        const char* v[] = {"", hastaUtf8.c_str()};
        PGresult* r = PQexecPrepared(c, "bal", 2, v, nullptr, nullptr, 0);
        // Starts from empty rows on each run, so the allocation of the rows is measured every
        // time, as it is on the layer's side.
        bareFilas.assign(static_cast<size_t>(PQntuples(r)), {});
        for (int f = 0; f < PQntuples(r); ++f) {
            auto& fila = bareFilas[static_cast<size_t>(f)];
            fila.reserve(6);
            for (int k = 0; k < 2; ++k) fila.emplace_back(QString::fromUtf8(PQgetvalue(r, f, k), PQgetlength(r, f, k)));
            // The amounts arrive as integers in ten-thousandths and are scaled to match the
            // layer's doubles: "62500" becomes 6.25.
            for (int k = 2; k < 6; ++k)
                fila.emplace_back(static_cast<double>(std::strtoll(PQgetvalue(r, f, k), nullptr, 10)) / 10000.0);
        }
        PQclear(r);
    };
    auto capa = [&] {
        bal.EjecCnsBalComp();
        // The recordset is only borrowed from the query and is not freed here. Its rows are copied
        // out at once, so capaFilas does not depend on it afterwards.
        utilvex::bd::Recordset* rs = bal.Resultado();
        capaFilas.assign(static_cast<size_t>(rs->RecordCount()), {});
        // Positions in the recordset start at 1 and columns at 0, hence p - 1 for the row in the
        // vector.
        for (int p = 1; p <= rs->RecordCount(); ++p) {
            auto& fila = capaFilas[static_cast<size_t>(p - 1)];
            fila.reserve(6);
            for (int k = 0; k < 6; ++k) fila.push_back(rs->ValorEnPosicion(p, k));
        }
    };
    bare();
    capa();
    // The count is checked as well as the texts, since two empty results would otherwise compare
    // as equal. One row per detail account also shows that the key range leaves none out.
    if (bareFilas.size() != static_cast<size_t>(bench::kDetalles) || Texto(bareFilas) != Texto(capaFilas)) {
        PQfinish(c);
        return estado.SkipWithError("el bucle desnudo y la balanza no dan las mismas filas");
    }
    bench::Comparacion r;
    for (auto _ : estado) {
        // Both functions only read, so every round works on the same data and needs no counter of
        // its own.
        r = bench::Intercala(kRondas, bare, capa);
        estado.SetIterationTime(r.capa.mediana);
    }
    // The handle is a plain pointer, so it is closed here after the last round and also on the
    // early return above.
    PQfinish(c);
    estado.counters["filas"] = static_cast<double>(bareFilas.size());
    bench::Publica(estado, r, 1000, "ms");
}

}  // namespace

// Fixed at one iteration, because the function repeats its rounds itself and a second call by the
// library would create and fill the databases again.
BENCHMARK(ContabilizaPg)->Name("Contabiliza/PostgreSQL")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BalanzaPg)->Name("Balanza/PostgreSQL")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
