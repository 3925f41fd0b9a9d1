/*
 * Gives each test empty folders and, when a PostgreSQL service is configured, an emptied server,
 * and lets tests save, restore, hide, copy or drop databases by name. A listener installed by main
 * does the preparation before each test and deletes the folders afterwards, so the functions that
 * work on files need a running test. Most database functions branch on the server text: a "pg:"
 * prefix leads to SQL run on the maintenance database, anything else to operations on files of the
 * data folder.
 */
#include "EntornoPruebas.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstring>
#include <memory>
#include <vector>

#include <libpq-fe.h>

#include "base/Reloj.h"

namespace pruebas {
namespace {

// Both are null outside a test; resetting them deletes the folders with their contents.
std::unique_ptr<QTemporaryDir> g_config;
std::unique_ptr<QTemporaryDir> g_datos;

FabricaAplicacion g_fabrica = nullptr;  // constant-initialised: set by a test program before main

// Runs statements on the maintenance database of the server's service; false on the first failure.
bool EnMantenimiento(const QString& servidor, const QList<QByteArray>& sentencias) {
    // The first three characters are the "pg:" prefix: "pg:uno" connects with service=uno. The
    // connection goes to postgres because a database cannot be dropped or used as a template while
    // sessions are in it.
    const QByteArray conexion = "service=" + servidor.mid(3).trimmed().toUtf8() + " dbname=postgres";
    PGconn* c = PQconnectdb(conexion.constData());
    bool ok = PQstatus(c) == CONNECTION_OK;
    for (const QByteArray& sql : sentencias) {
        if (!ok) break;
        // Each statement is sent by itself, since PostgreSQL refuses CREATE DATABASE and DROP
        // DATABASE inside a transaction, and several statements in one PQexec would form one.
        PGresult* r = PQexec(c, sql.constData());
        // Only statements that return no rows count as successful; a SELECT would be reported as a
        // failure.
        ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        if (!ok) ADD_FAILURE() << PQresultErrorMessage(r);
        PQclear(r);
    }
    PQfinish(c);
    return ok;
}

bool EsPg(const QString& servidor) { return servidor.trimmed().startsWith(QLatin1String("pg:")); }
// Quoting keeps capitals and dots as written, and an inner quote is doubled: a"b becomes "a""b".
QByteArray CitaPg(const QString& nombre) { return '"' + nombre.toUtf8().replace('"', "\"\"") + '"'; }
// The leading dot keeps saved copies out of BasesDeDatos, whose query skips names that begin with
// one.
QByteArray Guardada(const QString& nombre) { return CitaPg(QStringLiteral(".guardada-") + nombre); }
QString Archivo(const QString& nombre) { return CarpetaDatos() + u'/' + nombre + QStringLiteral(".sqlite"); }

// The -wal and -shm companions go too, or SQLite could apply an old log to a file later put in the
// same place. A missing file is no error.
void BorraArchivos(const QString& archivo) {
    for (const char* sufijo : {"", "-wal", "-shm"}) QFile::remove(archivo + QLatin1String(sufijo));
}

// A local static is built on first use, so actions can be registered from static initialisers of
// other files, whatever their order.
std::vector<std::function<void()>>& Acciones() {
    static std::vector<std::function<void()>> acciones;
    return acciones;
}

// GoogleTest owns the listener once main has appended it. It calls OnTestStart before the fixture
// is constructed and OnTestEnd after it is destroyed, so SetUp and TearDown both find the folders
// in place.
class CarpetasPorPrueba : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        g_config = std::make_unique<QTemporaryDir>();
        g_datos = std::make_unique<QTemporaryDir>();
        qputenv("LEDVORA_DIR", g_config->path().toUtf8());
        qputenv("LEDVORA_DATOS", g_datos->path().toUtf8());
        base::LiberaReloj();
        VaciaServidorPg();
        // The registered actions run last, in order of registration, and can count on the new
        // folders, the environment variables and the emptied server.
        for (auto& a : Acciones()) a();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        g_config.reset();
        g_datos.reset();
    }
};

}  // namespace

QString CarpetaConfig() { return g_config ? g_config->path() : QString(); }
QString CarpetaDatos() { return g_datos ? g_datos->path() : QString(); }

// An empty result means that this run has no PostgreSQL server.
QString ServidorPg() {
    const QString servicio = qEnvironmentVariable("LEDVORA_PG_SERVICIO");
    return servicio.isEmpty() ? QString() : QStringLiteral("pg:") + servicio;
}

// Drops every database except the templates and postgres, whoever created it, saved copies
// included; the service must therefore name a server kept for tests alone.
void VaciaServidorPg() {
    const QByteArray servicio = qgetenv("LEDVORA_PG_SERVICIO");
    if (servicio.isEmpty()) return;
    const QByteArray conexion = "service=" + servicio + " dbname=postgres";
    PGconn* c = PQconnectdb(conexion.constData());
    if (PQstatus(c) == CONNECTION_OK) {
        PGresult* r = PQexec(c, "SELECT datname FROM pg_database WHERE NOT datistemplate AND datname <> 'postgres'");
        for (int i = 0; PQresultStatus(r) == PGRES_TUPLES_OK && i < PQntuples(r); ++i) {
            // libpq allocates the quoted name; it is copied into the statement before being
            // released.
            char* nombre = PQescapeIdentifier(c, PQgetvalue(r, i, 0), std::strlen(PQgetvalue(r, i, 0)));
            const QByteArray sql = QByteArray("DROP DATABASE IF EXISTS ") + nombre + " WITH (FORCE)";
            PQfreemem(nombre);
            PQclear(PQexec(c, sql.constData()));
        }
        PQclear(r);
    }
    PQfinish(c);
}

// Nobody may be connected to the database: PostgreSQL refuses to copy a template in use.
void GuardaBase(const QString& servidor, const QString& nombre) {
    if (EsPg(servidor)) {
        EnMantenimiento(servidor, {"DROP DATABASE IF EXISTS " + Guardada(nombre),
                                   "CREATE DATABASE " + Guardada(nombre) + " TEMPLATE " + CitaPg(nombre)});
        return;
    }
    // QFile::copy does not overwrite, so an earlier saved copy has to go first.
    QFile::remove(Archivo(nombre) + QStringLiteral(".guardada"));
    // A remaining -wal file may hold committed changes not yet in the main file, which is the only
    // one copied.
    EXPECT_FALSE(QFile::exists(Archivo(nombre) + QStringLiteral("-wal"))) << "una conexión sigue abierta";
    EXPECT_TRUE(QFile::copy(Archivo(nombre), Archivo(nombre) + QStringLiteral(".guardada")));
}

// The saved copy is left in place, so one GuardaBase serves any number of restorations. FORCE ends
// the sessions still open on the database, which would otherwise block the drop.
void RestauraBase(const QString& servidor, const QString& nombre) {
    if (EsPg(servidor)) {
        EnMantenimiento(servidor, {"DROP DATABASE IF EXISTS " + CitaPg(nombre) + " WITH (FORCE)",
                                   "CREATE DATABASE " + CitaPg(nombre) + " TEMPLATE " + Guardada(nombre)});
        return;
    }
    BorraArchivos(Archivo(nombre));
    EXPECT_TRUE(QFile::copy(Archivo(nombre) + QStringLiteral(".guardada"), Archivo(nombre)));
}

void BorraBase(const QString& servidor, const QString& nombre) {
    if (EsPg(servidor))
        EnMantenimiento(servidor, {"DROP DATABASE IF EXISTS " + CitaPg(nombre) + " WITH (FORCE)"});
    else
        BorraArchivos(Archivo(nombre));
}

QStringList BasesDeDatos(const QString& servidor) {
    QStringList nombres;
    if (!EsPg(servidor)) {
        // The pattern must match the whole name, so files ending in .guardada or .fuera are left
        // out; the 7 characters cut off are ".sqlite".
        for (const QString& f : QDir(CarpetaDatos()).entryList({QStringLiteral("*.sqlite")}, QDir::Files, QDir::Name))
            nombres << f.chopped(7);
        return nombres;
    }
    const QByteArray conexion = "service=" + servidor.mid(3).trimmed().toUtf8() + " dbname=postgres";
    PGconn* c = PQconnectdb(conexion.constData());
    PGresult* r = PQexec(c,
                         "SELECT datname FROM pg_database WHERE NOT datistemplate AND datname <> 'postgres' "
                         "AND datname NOT LIKE '.%' ORDER BY datname");
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQerrorMessage(c);
    for (int i = 0; PQresultStatus(r) == PGRES_TUPLES_OK && i < PQntuples(r); ++i)
        nombres << QString::fromUtf8(PQgetvalue(r, i, 0));
    PQclear(r);
    PQfinish(c);
    return nombres;
}

// The two branches differ in what is seen afterwards: a renamed file disappears from BasesDeDatos,
// while a PostgreSQL database is still listed and only refuses new connections.
void ApartaBase(const QString& servidor, const QString& nombre) {
    if (EsPg(servidor))
        EnMantenimiento(servidor, {"ALTER DATABASE " + CitaPg(nombre) + " ALLOW_CONNECTIONS false"});
    else
        EXPECT_TRUE(QFile::rename(Archivo(nombre), Archivo(nombre) + QStringLiteral(".fuera")));
}

void DevuelveBase(const QString& servidor, const QString& nombre) {
    if (EsPg(servidor))
        EnMantenimiento(servidor, {"ALTER DATABASE " + CitaPg(nombre) + " ALLOW_CONNECTIONS true"});
    else
        EXPECT_TRUE(QFile::rename(Archivo(nombre) + QStringLiteral(".fuera"), Archivo(nombre)));
}

// In both cases the database is listed but cannot be used: the file lacks SQLite's header, and the
// server turns connections away.
void CreaBaseIlegible(const QString& servidor, const QString& nombre) {
    if (EsPg(servidor)) {
        EnMantenimiento(servidor, {"CREATE DATABASE " + CitaPg(nombre),
                                   "ALTER DATABASE " + CitaPg(nombre) + " ALLOW_CONNECTIONS false"});
        return;
    }
    QFile f(Archivo(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("esto no es una base de datos");
}

void SinLugarParaBases() {
    if (!ServidorPg().isEmpty()) {
        EscribeIni(QStringLiteral("[ACCESO]\nServidor=pg:no-existe\n"));
        return;
    }
    // The data folder is pointed at an ordinary file, under which nothing can be created. The next
    // OnTestStart sets the variable again.
    const QString archivo = CarpetaConfig() + QStringLiteral("/no-es-carpeta");
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    qputenv("LEDVORA_DATOS", archivo.toUtf8());
}

void CopiaBase(const QString& servidor, const QString& nombre, const QString& copia) {
    if (EsPg(servidor))
        EnMantenimiento(servidor, {"CREATE DATABASE " + CitaPg(copia) + " TEMPLATE " + CitaPg(nombre)});
    else
        EXPECT_TRUE(QFile::copy(Archivo(nombre), Archivo(copia)));
}

// A session can outlast the client's close for a moment. This polls up to 600 times, 50 ms apart,
// about 30 seconds, and then returns without reporting a failure.
void EsperaSinSesiones(const QString& servidor, const QString& nombre) {
    if (!EsPg(servidor)) return;
    const QByteArray conexion = "service=" + servidor.mid(3).trimmed().toUtf8() + " dbname=postgres";
    PGconn* c = PQconnectdb(conexion.constData());
    const QByteArray base = nombre.toUtf8();
    const char* valores[] = {base.constData()};
    for (int i = 0; i < 600 && PQstatus(c) == CONNECTION_OK; ++i) {
        PGresult* r = PQexecParams(c, "SELECT count(*) FROM pg_stat_activity WHERE lower(datname) = lower($1)", 1,
                                   nullptr, valores, nullptr, nullptr, 0);
        const bool ninguna = PQresultStatus(r) == PGRES_TUPLES_OK && std::strcmp(PQgetvalue(r, 0, 0), "0") == 0;
        PQclear(r);
        if (ninguna) break;
        QThread::msleep(50);
    }
    PQfinish(c);
}

void AntesDeCadaPrueba(std::function<void()> accion) { Acciones().push_back(std::move(accion)); }

// The result lets a test program make this call in the initialiser of a static variable, and so
// before main reads the factory.
bool FijaFabricaAplicacion(FabricaAplicacion fabrica) {
    g_fabrica = fabrica;
    return true;
}

void EscribeIni(const QString& contenido) {
    QFile f(CarpetaConfig() + QStringLiteral("/Ledvora.ini"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(contenido.toUtf8());
}

// A missing file and an empty one both give an empty string.
QString LeeArchivoConfig(const QString& nombre) {
    QFile f(CarpetaConfig() + u'/' + nombre);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

}  // namespace pruebas

int main(int argc, char** argv) {
    // A platform already chosen in the environment is respected; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The pointer deletes the application at the end, so a factory must return one created with
    // new.
    const std::unique_ptr<QApplication> app(pruebas::g_fabrica ? pruebas::g_fabrica(argc, argv)
                                                               : new QApplication(argc, argv));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new pruebas::CarpetasPorPrueba);
    return RUN_ALL_TESTS();
}
