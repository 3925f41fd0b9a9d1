// The creation of the next period of a company with 10,000 detail accounts (mask
// 4-3-2: 10 x 20 x 50), every tenth in 3 departments, beside the sqlite3 C library
// creating the same tables from the same DDL text and copying the same rows by
// the same INSERT ... SELECT statements in one transaction, on a connection set up
// as the layer's (its collation, foreign keys, WAL, the default synchronous). Each
// run works on a fresh copy of one file on disk; the median of 5 runs of each is
// printed with the ratio layer / bare, in one run ("CreaSigPer" counters).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "InstalacionPrueba.h"
#include "TrasladoFilas.h"
#include "base/Carpetas.h"
#include "periflux/clsCreaSigPer.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/Conexiones.h"
#include "umbrava/Esquema.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/TransaccionEnCurso.h"
#include "utilvex/clsBiblioFunc.h"

namespace {

const QString kServidor = QStringLiteral("local");
const QString kBD = QStringLiteral("BenchSigPer");
// An odd count gives Mediana a true middle value: with 5 runs it takes the third smallest.
constexpr int kCorridas = 5;

QString Ruta(const QString& nombre) { return QDir(base::CarpetaDatos()).filePath(nombre + QStringLiteral(".sqlite")); }
QString Plantilla() { return QDir(base::CarpetaDatos()).filePath(QStringLiteral("plantilla_sigper")); }

// The template's tables are named from this month's start, and Sentencias writes the same month by
// hand as ene2026 and 202601. Changing the dates here means changing both of those, or the bare
// side looks for source tables that do not exist.
umbrava::ClsPeriodo Enero() {
    umbrava::ClsPeriodo p;
    p.CreaConFIniyFFin(QDate(2026, 1, 1), QDate(2026, 1, 31));
    return p;
}

// Identifier 1 is repeated as a literal in the ArmaNomTabla and DefTabla calls below, so the three
// places have to agree.
umbrava::ClsEmpresa Empresa() {
    umbrava::ClsEmpresa e;
    e.Crea(1, umbrava::VIRTUAL);
    e.setServidor(kServidor);
    e.setNomBaseDatos(kBD);
    e.setPerAjuste(false);
    return e;
}

// The company in January with its chart, kept as the template every run copies.
void PreparaPlantilla() {
    // The lambda initialises a function-local static, so the template is built on the first call
    // and later calls return at once.
    static const bool lista = [] {
        utilvex::BiblioFunc().setNomSrv(kServidor);
        pruebas::CreaBaseEmpresa(kBD, 1, pruebas::kClaveAdmin, kServidor);
        umbrava::CnnBDEmp() = pruebas::AbreBase(kBD, kServidor);
        umbrava::ClsEmpresa emp = Empresa();
        umbrava::ClsPeriodo enero = Enero();
        emp.CreaTodTab(enero);
        auto& c = *umbrava::CnnBDEmp();
        auto& bf = utilvex::BiblioFunc();
        const QString cta = bf.ArmaNomTabla(utilvex::CTA_DAT, 1, enero.ObtenIniPerTxt(true));
        const QString cdp = bf.ArmaNomTabla(utilvex::DPT_DAT, 1, enero.ObtenIniPerTxt(true));
        {
            // One transaction covers all the inserts: 3 departments, 10 + 200 + 10,000 accounts
            // and 3,000 department rows. Its block ends before the global connection is reset,
            // because both trans and c refer to that connection.
            utilvex::bd::TransaccionEnCurso trans(c);
            for (int d = 1; d <= 3; ++d)
                c.Ejecuta(
                    QStringLiteral("INSERT INTO %1 (Descripcion) VALUES (?)").arg(bf.ArmaNomTabla(utilvex::DEP_DAT, 1)),
                    {QStringLiteral("Depto %1").arg(d)});
            const QString alta = QStringLiteral(
                                     "INSERT INTO %1 (NumCta, Descripcion, Afectable, Deptal, PreAnual, "
                                     "Debe, Haber) VALUES (?, ?, ?, ?, ?, ?, ?)")
                                     .arg(cta);
            const QString depto = QStringLiteral("INSERT INTO %1 (NumCta, Depto, Debe) VALUES (?, ?, ?)").arg(cdp);
            // The key is the digits padded on the right with zeros to 20 places, then the level,
            // 21 characters in all. For a = 1, b = 2, k = 3 the digits are 0100, 002 and 03, so
            // the key is 010000203, eleven zeros and a final 3.
            const auto clave = [](const QString& digitos, int nivel) {
                return digitos.leftJustified(20, u'0') + QString::number(nivel);
            };
            int detalle = 0;
            for (int a = 1; a <= 10; ++a) {
                // Multiplying by 100 gives 0100 to 1000, which fills the four digits of the first
                // mask group even for the tenth account.
                const QString n1 = QStringLiteral("%1").arg(a * 100, 4, 10, QChar(u'0'));
                c.Ejecuta(alta, {clave(n1, 1), QStringLiteral("Nivel 1"), 0, 0, 0.0, 0.0, 0.0});
                for (int b = 1; b <= 20; ++b) {
                    const QString n2 = n1 + QStringLiteral("%1").arg(b, 3, 10, QChar(u'0'));
                    c.Ejecuta(alta, {clave(n2, 2), QStringLiteral("Nivel 2"), 0, 0, 0.0, 0.0, 0.0});
                    for (int k = 1; k <= 50; ++k) {
                        const QString n3 = n2 + QStringLiteral("%1").arg(k, 2, 10, QChar(u'0'));
                        // The counter runs on across the parent accounts. As each parent has 50
                        // details, the marked ones are k = 10, 20, 30, 40 and 50, which makes
                        // 1,000 departmental accounts.
                        const bool deptal = ++detalle % 10 == 0;
                        c.Ejecuta(alta, {clave(n3, 3), QStringLiteral("Detalle"), 1, deptal ? 1 : 0, 1200.0, 100.0 + k,
                                         25.5});
                        // The three rows share the account's key and differ in department, with
                        // 10, 20 and 30 in Debe.
                        if (deptal)
                            for (int d = 1; d <= 3; ++d) c.Ejecuta(depto, {clave(n3, 3), d, 10.0 * d});
                    }
                }
            }
            trans.Confirma();
        }
        umbrava::CnnBDEmp().reset();  // the last connection: the journal goes into the file
        // QFile::copy does not overwrite an existing file, so a template left by an earlier run
        // has to go first.
        QFile::remove(Plantilla());
        QFile::copy(Ruta(kBD), Plantilla());
        return true;
    }();
    (void)lista;
}

// No connection to the database may be open here, since its files are replaced underneath. The
// -wal and -shm companions go too: a journal left from the previous run does not belong to the new
// copy and could confuse SQLite when it opens the file.
void Restaura() {
    for (const char* sufijo : {"", "-wal", "-shm"}) QFile::remove(Ruta(kBD) + QLatin1String(sufijo));
    QFile::copy(Plantilla(), Ruta(kBD));
}

// SQLite hands over lengths in bytes and text that need not end in a zero, so the lengths must be
// passed on. It gives the length before the pointer, while ComparaUtf8 takes the pointer first.
int Colacion(void*, int na, const void* a, int nb, const void* b) {
    return utilvex::bd::ComparaUtf8(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

// The statements of the creation of February, as the process runs them.
QStringList Sentencias() {
    auto& bf = utilvex::BiblioFunc();
    // These suffixes have to equal what ObtenIniPerTxt(true) gives for the two months, because the
    // source tables were named through it in PreparaPlantilla.
    const QString fte = QStringLiteral("ene2026"), dst = QStringLiteral("feb2026");
    const auto q = [](const QString& n) { return utilvex::bd::CitaIdentificador(n); };
    QStringList s;
    // This runs ahead of the table creations, so the table it updates must already be in the
    // copied template.
    s << QStringLiteral("UPDATE %1 SET UltNumPolFeb = UltNumPolEne").arg(q(bf.ArmaNomTabla(utilvex::TPZ_DAT, 1, dst)));
    // A definition can yield several statements, and they are appended in order. All four tables
    // are created before the copies below, which need their destination in place.
    for (const auto& def : {umbrava::esquema::DefTablaCta(1, dst), umbrava::esquema::DefTablaCdp(1, dst),
                            umbrava::esquema::DefTablaCpz(1, dst), umbrava::esquema::DefTablaDpz(1, dst)})
        s << utilvex::bd::SentenciasCreacion(def);
    // Rows are copied into two of the four new tables, Cta and Cdp. The Cpz and Dpz tables of the
    // new month stay empty.
    s << periflux::InsertaDesde(umbrava::esquema::DefTablaCta(1, dst), q(bf.ArmaNomTabla(utilvex::CTA_DAT, 1, fte)),
                                periflux::Marca::EnCero, false);
    s << periflux::InsertaDesde(umbrava::esquema::DefTablaCdp(1, dst), q(bf.ArmaNomTabla(utilvex::DPT_DAT, 1, fte)),
                                periflux::Marca::EnCero, false);
    const QString per = q(bf.ArmaNomTabla(utilvex::PER_DAT, 1));
    // The period key is the year times 100 plus the month: 2026 and 1 give 202601, and the row
    // inserted next takes 202602.
    s << QStringLiteral("UPDATE %1 SET SigPerCre = 1 WHERE IDPer = 202601").arg(per);
    s << QStringLiteral(
             "INSERT INTO %1 (IDPer, FecIni, FecFin) VALUES (202602, '2026-02-01 00:00:00', "
             "'2026-02-28 00:00:00')")
             .arg(per);
    return s;
}

// The vector comes by value, so sorting leaves the caller's order alone. It must not be empty; an
// even count would give the upper of the two middle values.
double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The two sides alternate within the loop, so a gradual change in the machine's speed reaches
// both. Each starts from a fresh copy, since the process adds tables and a period row that would
// collide on a second pass over the same file.
void CreaSigPer(benchmark::State& state) {
    PreparaPlantilla();
    double capa = 0, bare = 0;
    for (auto _ : state) {
        std::vector<double> tCapa, tBare;
        for (int i = 0; i < kCorridas; ++i) {
            // The layer: the process on its own connection, opened before the clock starts.
            Restaura();
            {
                // crea receives the addresses of emp and actual, so they are declared first and
                // destroyed after it. The block ends before the next Restaura replaces the file.
                umbrava::ClsEmpresa emp = Empresa();
                umbrava::ClsPeriodo actual;
                periflux::clsCreaSigPer crea;
                if (!crea.Inicializa(&emp, &actual)) state.SkipWithError("Inicializa");
                QElapsedTimer t;
                t.start();
                if (!crea.Ejecuta()) state.SkipWithError("Ejecuta");
                tCapa.push_back(t.nsecsElapsed() / 1e6);
            }
            // The bare library, the same statements in one transaction.
            Restaura();
            {
                sqlite3* db = nullptr;
                // Without the create flag, a missing copy is an error and not a new empty
                // database. SQLITE_OPEN_NOMUTEX suits a connection used by a single thread, as
                // here.
                sqlite3_open_v2(Ruta(kBD).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                nullptr);
                sqlite3_busy_timeout(db, 5000);
                // The tables' columns name this collation, so it has to be registered before
                // statements that compare or index those columns, or SQLite rejects them.
                sqlite3_create_collation_v2(db, "LDV", SQLITE_UTF8, nullptr, &Colacion, nullptr);
                sqlite3_exec(db, "PRAGMA foreign_keys=ON; PRAGMA journal_mode=WAL; PRAGMA mmap_size=2147483648;",
                             nullptr, nullptr, nullptr);
                // The SQL text is assembled before the clock starts.
                const QStringList sentencias = Sentencias();
                QElapsedTimer t;
                t.start();
                // IMMEDIATE takes the write lock at the start, not at the first write.
                bool bien = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
                // After a failure the short circuit skips the remaining statements and the COMMIT
                // as well. The message read from sqlite3_errmsg is therefore still that of the
                // statement that failed, and closing the connection rolls the transaction back.
                for (const QString& s : sentencias)
                    bien = bien && sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
                bien = bien && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
                tBare.push_back(t.nsecsElapsed() / 1e6);
                if (!bien) state.SkipWithError(sqlite3_errmsg(db));
                sqlite3_close_v2(db);
            }
        }
        capa = Mediana(tCapa);
        bare = Mediana(tBare);
    }
    state.counters["capa_ms"] = capa;
    state.counters["bare_ms"] = bare;
    // A value above 1 means the layer took longer: 300 ms against 200 ms gives 1.5.
    state.counters["razon"] = capa / bare;
    std::printf("CreaSigPer: capa %.1f ms, sqlite3 %.1f ms, razón %.2f (mediana de %d)\n", capa, bare, capa / bare,
                kCorridas);
}

}  // namespace

// One iteration already holds the five runs of both sides. The time the library prints for it also
// includes copying files and opening connections, so the figures to read are the counters.
BENCHMARK(CreaSigPer)->Unit(benchmark::kMillisecond)->Iterations(1);
