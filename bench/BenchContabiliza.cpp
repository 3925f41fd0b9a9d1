// Posting journal entries through the journal-entry query's ContabyGrabaPolM1
// against a bare sqlite3 loop that runs, per entry, exactly the statements posting
// runs, prepared once, on a database of the same tables (EmpresaBench.h): in one
// transaction begun IMMEDIATE, the read of the year's open periods, the counter
// read and update, the header insert and, for every period of the scope, each
// line's insert (in the entry's own period), its department row's update and the
// updates of its account and its two ancestors (movements in the entry's period,
// opening balances in the later ones), and the period mark. Each entry has two lines on different
// detail accounts, the debit one in department 1; numbered per type. Cases: one
// period not on line, or on line over nine open periods (March to November), each
// at synchronous FULL (the layer's, SQLite's default) and NORMAL. Both sides post
// the same entries into databases of their own in 21 interleaved rounds, after a
// first round whose balance rows are compared. Counters: the medians of a round in
// ms and their spreads; "razon" the posting's median over the bare loop's (the
// goal: at most 1.1). And what the lines table's account index costs posting: the
// bare loop on one period with the index against the same loop on a database
// without it, at both levels, "razon" the first over the second (the goal: at
// most 1.05).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

#include "EmpresaBench.h"
#include "Rondas.h"
#include "asentix/clsCnsCabPol.h"
#include "umbrava/Esquema.h"
#include "utilvex/RejillaRegistro.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/bd/Valores.h"
#include "utilvex/clsBiblioFunc.h"

namespace {

constexpr int kMesesEnLinea = 9;
constexpr int kRondas = 21;

// The two accounts of entry n: a debit and a credit on different detail accounts.
int Cargo(int n) { return (n * 37) % bench::kDetalles; }
// Both accounts come from n alone, so the bare loop and the layer pick the same pair for an entry.
// For n = 1 the indexes before the modulo are 37 and 538; the offset of 501 keeps the two lines
// apart.
int Abono(int n) { return (n * 37 + 501) % bench::kDetalles; }
// The amount is an integer in ten-thousandths, the form the bare loop binds directly, while the
// layer gets it through MonedaADoble. For n = 5 it is 10000 * 6 + 2500 * 1 = 62500, that is 6.25;
// the smallest is 10000 at n = 0, so an entry is never zero.
std::int64_t Importe(int n) { return 10000 * (1 + n % 997) + 2500 * (n % 4); }

// Side, synchronous level and scope all enter the name, so no two cases share a database: "Bare",
// normal and one period give BenchBareNU, and the same side at FULL over nine periods gives
// BenchBareFL.
QString NombreBD(const char* lado, bool normal, bool enLinea) {
    return QStringLiteral("Bench%1%2%3").arg(QLatin1String(lado), normal ? "N" : "F", enLinea ? "L" : "U");
}

// k counts periods from the entry's own, which is 0; the tables with k above 0 belong to the later
// periods that receive only opening balances.
QString Tabla(std::int32_t id, int k = 0) { return bench::Tabla(id, k); }

// The bare loop, on a handle of its own.
class Bare {
public:
    // Everything that can be done once is done here: opening, preparing and building the keys, so
    // Contabiliza only binds and steps. A statement that fails to prepare clears ok_, which
    // callers must read through Ok() before trusting a round.
    Bare(const QString& nombre, bool normal, int meses) : meses_(meses) {
        db_ = bench::AbreBare(nombre);
        // The synchronous level belongs to a connection, not to the database file, so this handle
        // sets its own and Compara sets the layer's separately.
        sqlite3_exec(db_, normal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        const QString per = umbrava::esquema::NombreCitado(utilvex::PER_DAT, bench::kEmp);
        const QString asigna = QStringLiteral(
            " SET Debe = Debe + ?, DebeComp = DebeComp + ?, Haber = Haber + ?, HaberComp = HaberComp + ?,"
            " BandMov = 1, ReqTrasSaldos = 1 WHERE NumCta = ?");
        // BEGIN and COMMIT are prepared like the rest, so no SQL text is parsed during a round.
        inicia_ = Prepara(QStringLiteral("BEGIN IMMEDIATE"));
        confirma_ = Prepara(QStringLiteral("COMMIT"));
        leePer_ = Prepara(QStringLiteral("SELECT IDPer, FecIni, FecFin FROM ") + per +
                          QStringLiteral(" WHERE IDPer >= ? AND IDPer <= ? AND Abierto = 1 ORDER BY IDPer"));
        const QString arrastra = QStringLiteral(
            " SET SaldoIni = SaldoIni + ?, SaldoIniComp = SaldoIniComp + ?, BandMov = 1, ReqTrasSaldos = 1"
            " WHERE NumCta = ?");
        leeCont_ = Prepara(QStringLiteral("SELECT UltNumPolMar AS Contador FROM ") + Tabla(utilvex::TPZ_DAT) +
                           QStringLiteral(" WHERE TipoPol = ?"));
        fijaCont_ = Prepara(QStringLiteral("UPDATE ") + Tabla(utilvex::TPZ_DAT) +
                            QStringLiteral(" SET UltNumPolMar = ? WHERE TipoPol = ?"));
        cabeza_ = Prepara(QStringLiteral("INSERT INTO ") + Tabla(utilvex::CPZ_DAT) +
                          QStringLiteral(" (TipoPol, NumPol, FechaPol, Concepto, BandAudi, NomUsuCap, FechaCapt)"
                                         " VALUES (?, ?, ?, ?, ?, ?, ?)"));
        linea_ = Prepara(QStringLiteral("INSERT INTO ") + Tabla(utilvex::DPZ_DAT) +
                         QStringLiteral(" (TipoPol, NumPol, FechaPol, NumCtaAfec, Depto, ConcepMov, Referencia,"
                                        " TipoCambio, CargoMov, AbonoMov) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        marca_ = Prepara(QStringLiteral("UPDATE ") + per + QStringLiteral(" SET TabCtaMod = 1 WHERE IDPer = ?"));
        // cta_, cdp_ and claves_ grow together and share the index k. Period 0 gets the movement
        // update with five parameters, the later ones the opening balance update with three; the
        // department form adds one more at the end, number 6 or 4, which is what Saldo and
        // Arrastre return.
        for (int k = 0; k < meses; ++k) {
            cta_.push_back(
                Prepara(QStringLiteral("UPDATE ") + Tabla(utilvex::CTA_DAT, k) + (k == 0 ? asigna : arrastra)));
            cdp_.push_back(Prepara(QStringLiteral("UPDATE ") + Tabla(utilvex::DPT_DAT, k) +
                                   (k == 0 ? asigna : arrastra) + QStringLiteral(" AND Depto = ?")));
            claves_.push_back(bench::Periodo(k).ClvIniPer());
        }
        for (int i = 0; i < bench::kDetalles; ++i) cadenas_.push_back(bench::Cadena(i));
    }
    ~Bare() {
        // Statements go before the handle, because sqlite3_close refuses to close a connection
        // that still has unfinalized ones. A null left by a failed prepare is harmless to
        // sqlite3_finalize.
        for (sqlite3_stmt* st : todas_) sqlite3_finalize(st);
        sqlite3_close(db_);
    }
    bool Ok() const { return ok_; }

    // Posts entries [desde, hasta).
    void Contabiliza(int desde, int hasta) {
        // ok_ is looked at between entries: after a failure no further entry starts, and the flag
        // stays false for the caller to find after the round.
        for (int n = desde; n < hasta && ok_; ++n) {
            // IMMEDIATE takes the write lock at the start, so the counter read below cannot be
            // overtaken by another writer before it is updated.
            Corre(inicia_);
            sqlite3_bind_int(leePer_, 1, 202601);
            sqlite3_bind_int(leePer_, 2, 202613);
            long long suma = 0;
            // The rows are read to the end and their columns fetched, so the cost of reading them
            // is counted; the sum exists only to give DoNotOptimize something that depends on
            // them.
            while (sqlite3_step(leePer_) == SQLITE_ROW)
                suma += sqlite3_column_int(leePer_, 0) + sqlite3_column_bytes(leePer_, 1) +
                        (sqlite3_column_text(leePer_, 1) != nullptr) + (sqlite3_column_text(leePer_, 2) != nullptr);
            sqlite3_reset(leePer_);
            benchmark::DoNotOptimize(suma);
            Texto(leeCont_, 1, "Dr");
            sqlite3_step(leeCont_);
            // The value is taken before the reset, since a reset statement no longer has a current
            // row. A stored counter of 7 makes this entry number 8, and 8 is written back just
            // below.
            const int numero = sqlite3_column_int(leeCont_, 0) + 1;
            sqlite3_reset(leeCont_);
            sqlite3_bind_int(fijaCont_, 1, numero);
            Texto(fijaCont_, 2, "Dr");
            Corre(fijaCont_);
            Texto(cabeza_, 1, "Dr");
            sqlite3_bind_int(cabeza_, 2, numero);
            Texto(cabeza_, 3, kFecha);
            Texto(cabeza_, 4, "Bench");
            sqlite3_bind_int(cabeza_, 5, 0);
            Texto(cabeza_, 6, "Usuario");
            Texto(cabeza_, 7, kFecha);
            Corre(cabeza_);
            const std::int64_t importe = Importe(n);
            // For one period an entry runs 2 line inserts, 1 department update, 6 account updates
            // and 1 mark. Over nine periods the inserts stay at 2, since they run only for k = 0,
            // while the others become 9, 54 and 9.
            for (int k = 0; k < meses_; ++k) {
                for (int lado = 0; lado < 2; ++lado) {
                    const auto& cadena = cadenas_[lado == 0 ? Cargo(n) : Abono(n)];
                    // One of the two is always zero, so debe - haber is the signed effect on a
                    // balance: for 62500 the debit side carries +62500 into later periods and the
                    // credit side -62500.
                    const std::int64_t debe = lado == 0 ? importe : 0, haber = lado == 0 ? 0 : importe;
                    if (k == 0) {
                        Texto(linea_, 1, "Dr");
                        sqlite3_bind_int(linea_, 2, numero);
                        Texto(linea_, 3, kFecha);
                        Texto(linea_, 4, cadena[0].constData());
                        sqlite3_bind_int(linea_, 5, lado == 0 ? 1 : 0);
                        Texto(linea_, 6, "");
                        Texto(linea_, 7, "");
                        sqlite3_bind_int64(linea_, 8, 10000);
                        sqlite3_bind_int64(linea_, 9, debe);
                        sqlite3_bind_int64(linea_, 10, haber);
                        Corre(linea_);
                    }
                    // Only the debit line carries a department, 1, so it alone has a department
                    // row to update; the credit line is inserted with department 0.
                    if (lado == 0) {
                        const int depto = k == 0 ? Saldo(cdp_[k], debe, haber, cadena[0])
                                                 : Arrastre(cdp_[k], debe - haber, cadena[0]);
                        // The position depends on which update was bound: 6 after the four
                        // movement amounts and the key, 4 after the two opening balance amounts
                        // and the key.
                        sqlite3_bind_int(cdp_[k], depto, 1);
                        Corre(cdp_[k]);
                    }
                    // The chain holds the detail account first and then its ancestors, and each
                    // gets the same amount, which keeps the totals of the upper levels equal to
                    // the sum of what was posted below them.
                    for (const QByteArray& clave : cadena) {
                        if (k == 0)
                            Saldo(cta_[k], debe, haber, clave);
                        else
                            Arrastre(cta_[k], debe - haber, clave);
                        Corre(cta_[k]);
                    }
                }
                // The key comes from claves_ at the same k, so the mark falls on the period whose
                // tables were just changed, inside the same transaction.
                sqlite3_bind_int(marca_, 1, claves_[k]);
                Corre(marca_);
            }
            // Each entry commits by itself, so the price of the synchronous level is paid once per
            // entry and not once per round.
            Corre(confirma_);
        }
    }

private:
    static constexpr const char* kFecha = "2026-03-05 00:00:00";
    sqlite3_stmt* Prepara(const QString& sql) {
        sqlite3_stmt* st = nullptr;
        // The persistent flag tells SQLite that the statement will be kept and reused for long.
        // The temporary UTF-8 text only has to last through this call, because SQLite does not
        // keep a pointer to it.
        if (sqlite3_prepare_v3(db_, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK)
            ok_ = false;
        // The handle is recorded even when null, so that the destructor covers every statement,
        // whichever member also refers to it.
        todas_.push_back(st);
        return st;
    }
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay alive and
    // unchanged until the statement has run. Literals, kFecha and the keys in cadenas_ meet that;
    // a temporary would not.
    static void Texto(sqlite3_stmt* st, int i, const char* v) { sqlite3_bind_text(st, i, v, -1, SQLITE_STATIC); }
    // The values of a balance update; the number of the parameter after them.
    static int Saldo(sqlite3_stmt* st, std::int64_t debe, std::int64_t haber, const QByteArray& clave) {
        sqlite3_bind_int64(st, 1, debe);
        sqlite3_bind_int64(st, 2, 0);
        sqlite3_bind_int64(st, 3, haber);
        sqlite3_bind_int64(st, 4, 0);
        sqlite3_bind_text(st, 5, clave.constData(), int(clave.size()), SQLITE_STATIC);
        return 6;
    }
    // Here the amount is already netted: parameter 1 is added to SaldoIni, 2 adds zero to
    // SaldoIniComp and 3 is the key.
    static int Arrastre(sqlite3_stmt* st, std::int64_t saldo, const QByteArray& clave) {
        sqlite3_bind_int64(st, 1, saldo);
        sqlite3_bind_int64(st, 2, 0);
        sqlite3_bind_text(st, 3, clave.constData(), int(clave.size()), SQLITE_STATIC);
        return 4;
    }
    void Corre(sqlite3_stmt* st) {
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) ok_ = false;
        // The reset ends the run so that the next values can be bound; SQLite rejects a bind on a
        // statement that is still in the middle of stepping. The result code was saved first.
        sqlite3_reset(st);
    }

    sqlite3* db_ = nullptr;
    int meses_;
    bool ok_ = true;
    // todas_ is the one that finalizes; cta_ and cdp_ hold the same handles again, ordered by
    // period, and must not finalize them.
    std::vector<sqlite3_stmt*> todas_, cta_, cdp_;
    std::vector<std::int32_t> claves_;
    // Filled in the constructor and not touched later, since bound statements point straight into
    // these arrays. The index is the detail account number that Cargo and Abono return.
    std::vector<std::array<QByteArray, 3>> cadenas_;
    sqlite3_stmt *inicia_, *confirma_, *leePer_, *leeCont_, *fijaCont_, *cabeza_, *linea_, *marca_;
};

// The query object with its connection reachable, to set the synchronous mode.
class CnsBench : public asentix::clsCnsCabPol {
public:
    using asentix::clsCnsCabPol::clsCnsCabPol;
    // Compara uses this only after Inicializa has returned true.
    utilvex::bd::Conexion& Cnn() { return *cnn_; }
};

// The query takes its listener in the constructor and the listener needs the query, so cns is
// filled in afterwards. It must be set before Inicializa, because InitCtls goes through it.
struct Oyente : asentix::clsCnsCabPolEventos {
    asentix::clsCnsCabPol* cns = nullptr;
    utilvex::RejillaRegistro rejilla;
    // Each error event overwrites the text, so it holds the last one; it is what the skipped
    // benchmark shows.
    QString error;
    void InitCtls(utilvex::bd::Recordset&) override { cns->setGridCnsCabPol(&rejilla); }
    void Error(long n, const QString& d) override { error = QStringLiteral("%1: %2").arg(n).arg(d); }
};

// Every balance row of every period, and the lines and headers, as text.
QStringList Saldos(const QString& nombre, int meses) {
    utilvex::bd::Conexion cnn;
    cnn.Abrir(QStringLiteral("SQLOLEDB"), bench::kServidor, nombre);
    QStringList filas;
    for (int k = 0; k < meses; ++k) {
        // The text pairs complete one SELECT for both tables: accounts become "SELECT NumCta, 0 AS
        // Depto", with a constant department, and department rows "SELECT NumCta, Depto AS Depto",
        // so one loop can format either.
        for (const auto& [id, clave] :
             {std::pair{utilvex::CTA_DAT, "NumCta, 0"}, {utilvex::DPT_DAT, "NumCta, Depto"}}) {
            auto rs = cnn.Consulta(QStringLiteral("SELECT %1 AS Depto, SaldoIni, Debe, Haber, BandMov, ReqTrasSaldos"
                                                  " FROM %2 ORDER BY NumCta")
                                       .arg(QLatin1String(clave), Tabla(id, k)));
            for (; !rs->EOF_(); rs->MoveNext())
                filas << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                             .arg(k)
                             .arg(rs->Valor(QStringLiteral("NumCta")).toString(),
                                  rs->Valor(QStringLiteral("Depto")).toString())
                             .arg(rs->Campos(QStringLiteral("SaldoIni")).MonedaEscalada())
                             .arg(rs->Campos(QStringLiteral("Debe")).MonedaEscalada())
                             .arg(rs->Campos(QStringLiteral("Haber")).MonedaEscalada())
                             .arg(rs->Valor(QStringLiteral("BandMov")).toInt())
                             .arg(rs->Valor(QStringLiteral("ReqTrasSaldos")).toInt());
        }
    }
    // Headers and lines are compared by count only, in the entry's period. A round of 400 entries
    // adds 400 headers and 800 lines to each side.
    for (std::int32_t id : {utilvex::CPZ_DAT, utilvex::DPZ_DAT})
        filas << cnn.Consulta(QStringLiteral("SELECT COUNT(*) AS n FROM ") + Tabla(id))
                     ->Valor(QStringLiteral("n"))
                     .toString();
    return filas;
}

void Compara(benchmark::State& estado, bool normal, bool enLinea) {
    const int meses = enLinea ? kMesesEnLinea : 1;
    // With the checking round and 21 measured ones each side posts 22 * 400 = 8800 entries,
    // numbered from 0 to 8799.
    const int porRonda = 400;
    const QString nBare = NombreBD("Bare", normal, enLinea), nCapa = NombreBD("Pol", normal, enLinea);
    bench::CreaEmpresa(nBare, meses);
    bench::CreaEmpresa(nCapa, meses);
    Bare bare(nBare, normal, meses);

    umbrava::ClsEmpresa emp = bench::Empresa(nCapa);
    emp.setContabilizarEnLinea(enLinea);
    umbrava::ClsPeriodo per = bench::Periodo();
    // The listener is declared before the query and so outlives it, as the query holds a pointer
    // to it and to its grid.
    Oyente oyente;
    CnsBench cns(&oyente);
    oyente.cns = &cns;
    if (!bare.Ok() || !cns.Inicializa(&emp, &per)) {
        estado.SkipWithError(("no abrió: " + oyente.error).toUtf8().constData());
        return;
    }
    // This has to follow Inicializa, when the query's connection is in use, and it must match the
    // level given to Bare or the ratio would compare two different commit costs.
    cns.Cnn().Ejecuta(normal ? QStringLiteral("PRAGMA synchronous=NORMAL") : QStringLiteral("PRAGMA synchronous=FULL"));
    const QDateTime fecha(QDate(2026, 3, 5), QTime(0, 0));
    // The shown keys, built before the rounds as the bare loop builds its keys.
    std::vector<QString> mostradas;
    for (int i = 0; i < bench::kDetalles; ++i) mostradas.push_back(bench::Mostrada(i));
    bool falla = false;
    // The layer's side of a round. A false return from posting stops this and every later call,
    // and the flag is read after the rounds.
    auto capa = [&](int desde, int hasta) {
        for (int n = desde; n < hasta && !falla; ++n) {
            asentix::clsPoliza pol;
            pol.Cabeza().Init(QStringLiteral("Dr"), 0, fecha, QStringLiteral("Usuario"), QStringLiteral("Bench"));
            const double importe = utilvex::bd::MonedaADoble(Importe(n));
            // The amount goes in twice per line: arguments 7 and 11 for the debit, 8 and 12 for
            // the credit. The closing 1 is the department, which the credit line leaves out,
            // matching the 1 and 0 that the bare loop binds.
            pol.Partidas().Add(mostradas[Cargo(n)], {}, {}, {}, {}, {}, importe, 0, 0, 0, importe, 0, 1);
            pol.Partidas().Add(mostradas[Abono(n)], {}, {}, {}, {}, {}, 0, importe, 0, 0, 0, importe);
            if (!cns.ContabyGrabaPolM1(pol)) falla = true;
        }
    };
    // The first round, then the same balance rows on both sides.
    bare.Contabiliza(0, porRonda);
    capa(0, porRonda);
    // The balances are compared only if neither side failed. Equal rows here show that the two
    // sides do the same work, without which the ratio would mean nothing.
    if (falla || !bare.Ok() || Saldos(nBare, meses) != Saldos(nCapa, meses)) {
        estado.SkipWithError(("el bucle desnudo y la contabilización no llegan a los mismos saldos " + oyente.error)
                                 .toUtf8()
                                 .constData());
        return;
    }
    // Entries 0 to 399 went into the checking round, so both counters start at 1 and the first
    // measured round posts 400 to 799. Each side has its own counter, so both cover the same
    // ranges whichever runs first.
    int ronda = 1, rondaBare = 1;
    bench::Comparacion c;
    for (auto _ : estado) {
        c = bench::Intercala(
            kRondas,
            [&] {
                bare.Contabiliza(rondaBare * porRonda, (rondaBare + 1) * porRonda);
                ++rondaBare;
            },
            [&] {
                capa(ronda * porRonda, (ronda + 1) * porRonda);
                ++ronda;
            });
        // The time reported for the benchmark is the layer's median, in seconds; the bare loop's
        // figures appear only in the counters.
        estado.SetIterationTime(c.capa.mediana);
    }
    // A failure in the middle of the rounds cuts the later ones short, so the measurements are
    // dropped and not published.
    if (falla || !bare.Ok()) {
        estado.SkipWithError(oyente.error.toUtf8().constData());
        return;
    }
    estado.counters["polizas"] = porRonda;
    bench::Publica(estado, c, 1000, "ms");
}

void CostoIndice(benchmark::State& estado, bool normal) {
    const int porRonda = 400;
    const QString nCon = NombreBD("ConIndice", normal, false), nSin = NombreBD("SinIndice", normal, false);
    bench::CreaEmpresa(nCon, 1);
    bench::CreaEmpresa(nSin, 1);
    {
        // The index is dropped through a short-lived handle, closed before Bare opens the
        // database, so the insert is prepared against the table as it will be measured.
        sqlite3* db = bench::AbreBare(nSin);
        const QByteArray quita =
            "DROP INDEX " + umbrava::esquema::CitaIdentificador(
                                utilvex::BiblioFunc().ArmaNomTabla(utilvex::DPZ_DAT, bench::kEmp,
                                                                   bench::Periodo().ObtenIniPerTxt(true)) +
                                QStringLiteral("_Cuenta"))
                                .toUtf8();
        const bool quitado = sqlite3_exec(db, quita.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        if (!quitado) {
            estado.SkipWithError("no se pudo quitar el índice");
            return;
        }
    }
    Bare con(nCon, normal, 1), sin(nSin, normal, 1);
    con.Contabiliza(0, porRonda);
    sin.Contabiliza(0, porRonda);
    // The index must not change any result, only the cost, so both databases have to hold equal
    // balances before timing starts.
    if (!con.Ok() || !sin.Ok() || Saldos(nCon, 1) != Saldos(nSin, 1)) {
        estado.SkipWithError("los dos bucles no llegan a los mismos saldos");
        return;
    }
    int rondaCon = 1, rondaSin = 1;
    bench::Comparacion c;
    for (auto _ : estado) {
        // The order of the two functions decides the ratio: the loop without the index takes the
        // place of the bare side and the one with it that of the layer, so above 1 means the index
        // costs time.
        c = bench::Intercala(
            kRondas,
            [&] {
                sin.Contabiliza(rondaSin * porRonda, (rondaSin + 1) * porRonda);
                ++rondaSin;
            },
            [&] {
                con.Contabiliza(rondaCon * porRonda, (rondaCon + 1) * porRonda);
                ++rondaCon;
            });
        estado.SetIterationTime(c.capa.mediana);
    }
    if (!con.Ok() || !sin.Ok()) {
        estado.SkipWithError("un bucle falló");
        return;
    }
    estado.counters["polizas"] = porRonda;
    bench::Publica(estado, c, 1000, "ms");
}

// Google Benchmark calls a function with just the state, so each case fixes its flags here: first
// NORMAL or not, then on line or not.
void FullUnPeriodo(benchmark::State& e) { Compara(e, false, false); }
void NormalUnPeriodo(benchmark::State& e) { Compara(e, true, false); }
void FullEnLinea(benchmark::State& e) { Compara(e, false, true); }
void NormalEnLinea(benchmark::State& e) { Compara(e, true, true); }
void IndiceFull(benchmark::State& e) { CostoIndice(e, false); }
void IndiceNormal(benchmark::State& e) { CostoIndice(e, true); }

}  // namespace

// One iteration is enough because the body repeats its own rounds, and fixing it stops the library
// from calling the function again with larger counts, which would rebuild the databases. Manual
// time makes it use the value from SetIterationTime.
BENCHMARK(FullUnPeriodo)->Name("Contabiliza/FULL")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(NormalUnPeriodo)->Name("Contabiliza/NORMAL")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FullEnLinea)
    ->Name("Contabiliza/FULL/en_linea")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(NormalEnLinea)
    ->Name("Contabiliza/NORMAL/en_linea")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// These two time only bare loops, so no posting by the layer enters their figures.
BENCHMARK(IndiceFull)
    ->Name("Contabiliza/indice_cuenta/FULL")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(IndiceNormal)
    ->Name("Contabiliza/indice_cuenta/NORMAL")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
