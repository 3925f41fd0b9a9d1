// The database layer on real SQLite files of the temporary data folder.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <csignal>
#include <random>

#include "../bd/ConexionSqlite.h"
#include "EntornoPruebas.h"
#include "Procesos.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/bd/Comando.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/bd/TransaccionEnCurso.h"
#include "utilvex/bd/Valores.h"

using namespace utilvex;
using namespace utilvex::bd;
namespace err = utilvex::errores;

namespace {

// Hidden files are listed as well, because an unfinished creation keeps its files under names that
// begin with a dot. The tests that expect an unchanged folder would miss such leftovers without
// that flag. Sorting by name makes the lists comparable with ==.
QStringList Archivos() {
    return QDir(pruebas::CarpetaDatos()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Creates (and publishes) a database with the given statements.
void CreaBD(const QString& nombre, const QString& ddl = QString()) {
    // The database is built on a stage with its own connection, and it gets its final name in
    // Publica. An error in the statements leaves through the destructor and publishes nothing.
    // With an empty `ddl` the result is a database without tables.
    CreacionBD c(QStringLiteral("SRV"), nombre);
    if (!ddl.isEmpty()) c.Cnn().Ejecuta(ddl);
    c.Publica();
}

// The caller owns the connection, and destroying it closes it. A failed opening throws from here,
// so a test that gets a pointer back has an open connection.
std::unique_ptr<Conexion> Abre(const QString& nombre) {
    auto cnn = std::make_unique<Conexion>();
    cnn->Abrir(QStringLiteral("SQLOLEDB"), QStringLiteral("SRV"), nombre);
    return cnn;
}

// Runs `f` and gives the number of the ErrorLdv it throws (0 when it throws none).
template <class F>
long NumeroDeError(F&& f, QString* descripcion = nullptr) {
    // Only ErrorLdv is caught; another kind of exception goes on and fails the test. `descripcion`
    // is written only when something was thrown, so a caller must check the number before trusting
    // the text.
    try {
        f();
    } catch (const ErrorLdv& e) {
        if (descripcion) *descripcion = e.Descripcion();
        return e.Numero();
    }
    return 0;
}

// The declared types steer how the layer converts: MONEY is stored as an integer of
// ten-thousandths, CHAR(5) is read padded to 5, and SMALLDATETIME is rounded to the minute. The
// CHECK on Descripcion gives the length refusals and the reference from Mov the foreign key ones.
// AUTOINCREMENT makes SQLite add its table sqlite_sequence, which the catalog test needs.
const QString kDdl = QStringLiteral(
    "CREATE TABLE Cta (NumCta TEXT COLLATE LDV PRIMARY KEY CHECK (length(NumCta) <= 21),"
    " Descripcion TEXT COLLATE LDV CHECK (length(Descripcion) <= 10),"
    " Clave CHAR(5) COLLATE LDV, Saldo MONEY NOT NULL DEFAULT 0, Activa BIT CHECK (Activa IN (0, 1)),"
    " Alta SMALLDATETIME, Nivel TINYINT, Foto IMAGE);"
    "CREATE TABLE Mov (Id INTEGER PRIMARY KEY AUTOINCREMENT, NumCta TEXT COLLATE LDV NOT NULL"
    " REFERENCES Cta (NumCta), Cargo MONEY NOT NULL);");

}  // namespace

// ---- Opening

TEST(ConexionBD, AbrirNuncaCreaArchivoYUnaBaseInexistenteEsLaFallaGeneral) {
    // The connection is described by single properties, whose names are matched without regard to
    // case ("data source", "PASSWORD").
    Conexion cnn;
    cnn.setProveedor(QStringLiteral("SQLOLEDB"));
    cnn.setPropiedad(QStringLiteral("data source"), QStringLiteral("SRV"));
    cnn.setPropiedad(QStringLiteral("Initial Catalog"), QStringLiteral("NoExiste"));
    cnn.setPropiedad(QStringLiteral("User ID"), QStringLiteral("sa"));
    cnn.setPropiedad(QStringLiteral("Password"), QStringLiteral("secreto123"));
    QString desc;
    EXPECT_EQ(NumeroDeError([&] { cnn.Abrir(); }, &desc), err::kFallaGeneral);
    // The message must name the database, so the user knows what was not found, and must not carry
    // the password.
    EXPECT_TRUE(desc.contains(QStringLiteral("NoExiste"))) << desc.toStdString();
    EXPECT_FALSE(desc.contains(QStringLiteral("secreto123")));
    EXPECT_EQ(cnn.Estado(), EstadoConexion::Cerrada);
    ASSERT_EQ(cnn.Errores().size(), 1);
    EXPECT_EQ(cnn.Errores().at(0).Numero, err::kFallaGeneral);
    // The password can be set but its value is not given back; TienePropiedad still tells that the
    // property exists.
    EXPECT_FALSE(cnn.Propiedad(QStringLiteral("Password")).isValid());
    EXPECT_TRUE(cnn.TienePropiedad(QStringLiteral("PASSWORD")));
    // SQLite would by default create a missing file on opening, and a mistyped name would then
    // look like an empty database. The empty folder shows that Abrir does not allow it.
    EXPECT_TRUE(Archivos().isEmpty());
    cnn.LimpiaErrores();
    EXPECT_TRUE(cnn.Errores().isEmpty());
}

TEST(ConexionBD, MasterAbreSinArchivoYContestaElCatalogo) {
    CreaBD(QStringLiteral("Empresa1"));
    Conexion cnn;
    // "master" is no file but a view of the data folder. Its name is accepted with blanks and in
    // capitals, and the connection counts as open with an empty RutaArchivo.
    cnn.Abrir(QString(), QStringLiteral("SRV"), QStringLiteral(" MASTER "));
    EXPECT_TRUE(cnn.EstaAbierta());
    EXPECT_TRUE(cnn.EsCatalogo());
    EXPECT_EQ(cnn.RutaArchivo(), QString());
    EXPECT_TRUE(cnn.ExisteBaseDatos(QStringLiteral("empresa1  ")));
    EXPECT_FALSE(cnn.ExisteBaseDatos(QStringLiteral("Empresa2")));
    EXPECT_TRUE(cnn.ExisteBaseDatos(QStringLiteral("master")));
    // RutaBaseDatos gives the folder with its final slash, not the file, and an empty text for a
    // database that does not exist.
    EXPECT_EQ(cnn.RutaBaseDatos(QStringLiteral("EMPRESA1")), pruebas::CarpetaDatos() + u'/');
    EXPECT_EQ(cnn.RutaBaseDatos(QStringLiteral("master")), pruebas::CarpetaDatos() + u'/');
    EXPECT_EQ(cnn.RutaBaseDatos(QStringLiteral("Empresa2")), QString());
    EXPECT_EQ(Archivos(), QStringList{QStringLiteral("Empresa1.sqlite")});
}

TEST(ConexionBD, ProveedorDesconocidoYConexionCerrada) {
    CreaBD(QStringLiteral("Bd"));
    Conexion cnn;
    EXPECT_EQ(NumeroDeError([&] { cnn.Abrir(QStringLiteral("MSDASQL"), QStringLiteral("SRV"), QStringLiteral("Bd")); }),
              err::kProveedorDesconocido);
    EXPECT_EQ(NumeroDeError([&] { cnn.Ejecuta(QStringLiteral("SELECT 1")); }), err::kConexionCerrada);
    EXPECT_EQ(NumeroDeError([&] { cnn.IniciaTrans(); }), err::kConexionCerrada);
    EXPECT_EQ(NumeroDeError([&] { cnn.Consulta(QStringLiteral("SELECT 1")); }), err::kConexionCerrada);
    // Each refused call leaves one entry, in the order of the calls, and a later failure does not
    // clear the earlier ones. The count of 4 is the unknown provider and the three calls on the
    // closed connection.
    ASSERT_EQ(cnn.Errores().size(), 4);
    EXPECT_EQ(cnn.Errores().at(0).Numero, err::kProveedorDesconocido);
    EXPECT_EQ(cnn.Errores().at(3).Numero, err::kConexionCerrada);
    cnn.Abrir(QStringLiteral("sqloledb"), QStringLiteral("SRV"), QStringLiteral("Bd"));
    // Opening an open connection is an error, while closing a closed one is not, so clean-up code
    // may call Cerrar without asking first.
    EXPECT_EQ(NumeroDeError([&] { cnn.Abrir(); }), err::kConexionAbierta);
    cnn.Cerrar();
    cnn.Cerrar();  // no-op
    EXPECT_EQ(cnn.Estado(), EstadoConexion::Cerrada);
}

// SQLite opens a file without reading its header, and content like this would come to light at the
// first statement. The test requires Abrir to read far enough to fail by itself, to end closed and
// to leave the file in place.
TEST(ConexionBD, UnArchivoQueNoEsBaseDeDatosFallaAlAbrir) {
    QFile f(pruebas::CarpetaDatos() + QStringLiteral("/Basura.sqlite"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    Conexion cnn;
    EXPECT_EQ(NumeroDeError([&] { cnn.Abrir(QString(), QStringLiteral("SRV"), QStringLiteral("Basura")); }),
              err::kFallaGeneral);
    EXPECT_FALSE(cnn.EstaAbierta());
    EXPECT_EQ(Archivos(), QStringList{QStringLiteral("Basura.sqlite")});
}

TEST(ConexionBD, NombresInsegurosSeRehusanSinTocarArchivos) {
    // What is refused: empty or blank names, path separators, a leading dot (used by hidden
    // staging files), control characters and more than 20 characters. The last entry has 21
    // digits, and the same digits cut to 20 are accepted below.
    const QStringList malos = {QString(),
                               QStringLiteral("   "),
                               QStringLiteral("../fuera"),
                               QStringLiteral("a/b"),
                               QStringLiteral("a\\b"),
                               QStringLiteral("."),
                               QStringLiteral(".."),
                               QStringLiteral(".oculta"),
                               QStringLiteral("tab\tx"),
                               QStringLiteral("linea\nx"),
                               QStringLiteral("123456789012345678901")};
    for (const QString& n : malos) {
        SCOPED_TRACE(n.toStdString());
        Conexion cnn;
        // The same bad name has a different answer at each entry point: Abrir gives the general
        // failure, the creation and the validator give the error for an invalid name, and
        // ExisteBaseDatos answers false without throwing.
        EXPECT_EQ(NumeroDeError([&] { cnn.Abrir(QString(), QStringLiteral("SRV"), n); }), err::kFallaGeneral);
        EXPECT_EQ(NumeroDeError([&] { CreacionBD c(QStringLiteral("SRV"), n); }), err::kNombreBDInvalido);
        EXPECT_EQ(NumeroDeError([&] { ValidaNombreBD(n); }), err::kNombreBDInvalido);
        EXPECT_FALSE(ExisteBaseDatos(QStringLiteral("SRV"), n));
    }
    EXPECT_TRUE(Archivos().isEmpty());
    // "../fuera" would have landed beside the data folder, where the list of files does not look,
    // so that place is checked directly.
    EXPECT_FALSE(QFile::exists(pruebas::CarpetaDatos() + QStringLiteral("/../fuera.sqlite")));
    // Blanks, dots and apostrophes are valid; the blanks around a name are dropped.
    for (const QString& n : {QStringLiteral("Empresa Invalida S.A"), QStringLiteral("Contadores O'Brien"),
                             QStringLiteral("12345678901234567890"), QStringLiteral("Ñandú y Cía.")}) {
        SCOPED_TRACE(n.toStdString());
        // The name is created with blanks on both sides and opened with blanks after it. The file
        // and BaseDatos must carry the trimmed name, or the two spellings would lead to two
        // databases.
        CreaBD(QStringLiteral("  ") + n + QStringLiteral("   "));
        EXPECT_TRUE(QFile::exists(pruebas::CarpetaDatos() + u'/' + n + QStringLiteral(".sqlite")));
        auto cnn = Abre(n + QStringLiteral("  "));
        EXPECT_EQ(cnn->BaseDatos(), n);
    }
}

TEST(ConexionBD, ElNombreSeBuscaSinDistinguirMayusculasYDosArchivosSonAmbiguos) {
    CreaBD(QStringLiteral("ÑanduCorp"));
    // The match ignores case outside ASCII too (Ñ and ñ), which a plain ASCII comparison would
    // miss. RutaArchivo then shows the name as it is on disk, not as it was asked for.
    auto cnn = Abre(QStringLiteral("ñANDUcORP"));
    EXPECT_EQ(QFileInfo(cnn->RutaArchivo()).fileName(), QStringLiteral("ÑanduCorp.sqlite"));
    // It has to be closed here, because the later Abrir on this same object would otherwise report
    // that the connection is already open and not the ambiguous name.
    cnn->Cerrar();
    EXPECT_EQ(NumeroDeError([] { CreacionBD c(QStringLiteral("SRV"), QStringLiteral("ñanducorp")); }), err::kBDExiste);
    // A second file that differs only in case (copied in by hand) makes the name ambiguous.
    ASSERT_TRUE(QFile::copy(pruebas::CarpetaDatos() + QStringLiteral("/ÑanduCorp.sqlite"),
                            pruebas::CarpetaDatos() + QStringLiteral("/ñanducorp.sqlite")));
    QString desc;
    // Abrir without arguments repeats the last provider, server and name. With two candidate files
    // it must refuse, since choosing one could open the wrong data without a sign of it.
    EXPECT_EQ(NumeroDeError([&] { cnn->Abrir(); }, &desc), err::kFallaGeneral);
    EXPECT_TRUE(desc.contains(QStringLiteral("más de un archivo"))) << desc.toStdString();
}

// These settings, apart from the journal mode, belong to a connection and not to the file, so
// Abrir has to make them on each opening. WAL lets readers go on while another connection writes,
// and the busy timeout makes a locked database wait before it fails.
TEST(ConexionBD, CadaConexionTieneWalLlavesForaneasYEsperaPorOcupado) {
    CreaBD(QStringLiteral("Bd"), kDdl);
    auto cnn = Abre(QStringLiteral("Bd"));
    auto rs = cnn->Consulta(QStringLiteral("PRAGMA journal_mode"));
    EXPECT_EQ(rs->Campos(0).Valor().toString(), QStringLiteral("wal"));
    rs = cnn->Consulta(QStringLiteral("PRAGMA foreign_keys"));
    EXPECT_EQ(rs->Campos(0).Valor().toLongLong(), 1);
    rs = cnn->Consulta(QStringLiteral("PRAGMA busy_timeout"));
    EXPECT_GT(rs->Campos(0).Valor().toLongLong(), 0);
    rs = cnn->Consulta(QStringLiteral("PRAGMA mmap_size"));
    EXPECT_GT(rs->Valor(QStringLiteral("mmap_size")).toLongLong(), 0);
    const long n = NumeroDeError([&] {
        cnn->Ejecuta(QStringLiteral("INSERT INTO Mov (NumCta, Cargo) VALUES (?, ?)"), {QStringLiteral("1"), 1.0});
    });
    EXPECT_EQ(n, SQLITE_CONSTRAINT_FOREIGNKEY);
}

// A refusal's description is the Spanish text alone; SQLite's words are the detail.
TEST(ConexionBD, UnRechazoSeDescribeEnEspanolYGuardaElDetalleDelProveedor) {
    CreaBD(QStringLiteral("Bd"), kDdl);
    auto cnn = Abre(QStringLiteral("Bd"));
    // The row is needed twice: as the one the duplicates collide with, and as a row for the UPDATE
    // to change. On an empty table that UPDATE would touch nothing and break no rule.
    cnn->Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta) VALUES ('1')"));
    struct Caso {
        const char* sql;
        long numero;
        const char* descripcion;
        const char* detalle;
    };
    // The numbers are SQLite's extended codes, which tell a primary key from a foreign key or a
    // CHECK; the plain constraint code would not be enough to choose the Spanish text.
    const Caso casos[] = {
        {"INSERT INTO Cta (NumCta) VALUES ('1')", SQLITE_CONSTRAINT_PRIMARYKEY,
         "Ya existe un registro con esa llave primaria", "UNIQUE constraint failed"},
        {"INSERT INTO Mov (NumCta, Cargo) VALUES ('9', 1)", SQLITE_CONSTRAINT_FOREIGNKEY,
         "No se cumple una regla de llave foránea", "FOREIGN KEY constraint failed"},
        {"UPDATE Cta SET Descripcion = 'demasiado largo'", SQLITE_CONSTRAINT_CHECK,
         "No se cumple una regla de validación (CHECK) de la tabla", "CHECK constraint failed"},
        // Several statements in one text take another road through the layer.
        {"SELECT 1; INSERT INTO Cta (NumCta) VALUES ('1')", SQLITE_CONSTRAINT_PRIMARYKEY,
         "Ya existe un registro con esa llave primaria", "UNIQUE constraint failed"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        // Cleared for each case, so that the size of 1 below counts this refusal alone.
        cnn->LimpiaErrores();
        QString desc;
        EXPECT_EQ(NumeroDeError([&] { cnn->Ejecuta(QString::fromUtf8(c.sql)); }, &desc), c.numero);
        EXPECT_EQ(desc, QString::fromUtf8(c.descripcion));
        ASSERT_EQ(cnn->Errores().size(), 1);
        EXPECT_EQ(cnn->Errores().at(0).Descripcion, QString::fromUtf8(c.descripcion));
        EXPECT_TRUE(cnn->Errores().at(0).Detalle.contains(QString::fromUtf8(c.detalle)))
            << cnn->Errores().at(0).Detalle.toStdString();
    }
}

// ---- Statements and values

TEST(ComandoBD, LosValoresSeVinculanConSuTipoYSeLeenPorElTipoDeclarado) {
    CreaBD(QStringLiteral("Bd"), kDdl);
    auto cnn = Abre(QStringLiteral("Bd"));
    Comando cmd(*cnn, QStringLiteral("INSERT INTO Cta (NumCta, Descripcion, Clave, Saldo, Activa, Alta, Nivel, Foto)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    // One value of each kind for the columns in order: texts, money, Boolean, date with seconds,
    // integer and bytes. The length is given for the bytes because the first one is zero and would
    // end a C string.
    cmd.setParametros({QStringLiteral("100"), QStringLiteral("Caja"), QStringLiteral("AB"), 100.0001, true,
                       QDateTime(QDate(2002, 1, 31), QTime(13, 45, 10)), 3, QByteArray("\x00\x01", 2)});
    EXPECT_EQ(cmd.Ejecuta(), 1);
    cmd.LimpiaParametros();
    cmd.AgregaParametro(QStringLiteral("200"));
    // An invalid QVariant is bound as NULL. Together with the text this fills the eight places, so
    // the failure comes from Saldo and not from the number of parameters. The default of 0 does
    // not help, because an explicit NULL replaces it.
    for (int i = 0; i < 7; ++i) cmd.AgregaParametro(QVariant());
    EXPECT_EQ(NumeroDeError([&] { cmd.Ejecuta(); }), SQLITE_CONSTRAINT_NOTNULL);  // Saldo NOT NULL

    // The last two columns are expressions and have no declared type, so they come back as SQLite
    // stores them. They show that money is an integer on disk and that the date is a text with its
    // seconds already rounded, 13:45:10 to 13:45:00.
    auto rs =
        cnn->Consulta(QStringLiteral("SELECT NumCta, Descripcion, Clave, Saldo, Activa, Alta, Nivel, Foto,"
                                     " typeof(Saldo) AS TipoSaldo, '' || Alta AS AltaTexto FROM Cta"));
    ASSERT_EQ(rs->RecordCount(), 1);
    // "AB" was stored in a CHAR(5) and reads back with three blanks added. Code that compares such
    // a field with ordinary == has to allow for the padding.
    EXPECT_EQ(rs->Campos(QStringLiteral("clave")).Valor(), QVariant(QStringLiteral("AB   ")));
    EXPECT_EQ(rs->Campos(QStringLiteral("Clave")).TipoDeclarado(), QStringLiteral("CHAR(5)"));
    EXPECT_EQ(rs->Valor(QStringLiteral("Saldo")).typeId(), QMetaType::Double);
    EXPECT_EQ(rs->Valor(QStringLiteral("Saldo")).toDouble(), 100.0001);
    // 100.0001 times 10000. The scaled integer is the exact value, and the double is derived from
    // it.
    EXPECT_EQ(rs->Campos(QStringLiteral("Saldo")).MonedaEscalada(), 1000001);
    EXPECT_EQ(rs->Valor(QStringLiteral("TipoSaldo")).toString(), QStringLiteral("integer"));
    EXPECT_EQ(rs->Valor(QStringLiteral("Activa")), QVariant(true));
    EXPECT_EQ(rs->Valor(QStringLiteral("Alta")).toDateTime(), QDateTime(QDate(2002, 1, 31), QTime(13, 45)));
    EXPECT_EQ(rs->Valor(QStringLiteral("AltaTexto")).toString(), QStringLiteral("2002-01-31 13:45:00"));
    EXPECT_EQ(rs->Valor(QStringLiteral("Nivel")), QVariant(qlonglong(3)));
    EXPECT_EQ(rs->Valor(QStringLiteral("Foto")).toByteArray(), QByteArray("\x00\x01", 2));
    EXPECT_EQ(rs->Campos(7).Nombre(), QStringLiteral("Foto"));
    EXPECT_EQ(NumeroDeError([&] { rs->Campos(QStringLiteral("NoHay")); }), err::kCampoDesconocido);
    // The query has ten columns, numbered 0 to 9, so 10 is the first index out of range.
    EXPECT_EQ(NumeroDeError([&] { rs->Campos(10); }), err::kCampoDesconocido);
    EXPECT_EQ(rs->IndiceCampo(QStringLiteral("NIVEL")), 6);
}

// What a value reads back as and what a filter compares it by come from one
// reading of the declared type: a DATE is a date to both, a BIT(1) a Boolean.
TEST(RecordsetBD, ValorYFiltroLeenIgualCadaTipoDeclarado) {
    CreaBD(QStringLiteral("Bd"),
           QStringLiteral("CREATE TABLE T (Dia DATE, Marca BIT(1), Clave NCHAR(4));"
                          "INSERT INTO T VALUES ('2024-03-05', 1, 'ab'), ('2024-03-06', 0, 'cd');"));
    auto cnn = Abre(QStringLiteral("Bd"));
    auto rs = cnn->Consulta(QStringLiteral("SELECT Dia, Marca, Clave FROM T ORDER BY Dia"));
    EXPECT_EQ(rs->Valor(QStringLiteral("Dia")), QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))));
    EXPECT_EQ(rs->Campos(QStringLiteral("Dia")).Fecha(), QDate(2024, 3, 5));
    EXPECT_EQ(rs->Valor(QStringLiteral("Marca")), QVariant(true));
    EXPECT_EQ(rs->Valor(QStringLiteral("Clave")), QVariant(QStringLiteral("ab  ")));
    // The pattern 'cd  *' has two blanks and matches only if the filter sees the padded value "cd
    // ", the same text that Valor gives. The date is compared as a day, so the row of 2024-03-05
    // is left out.
    rs->setFilter(QStringLiteral("Dia > #2024-03-05# And Marca = 0 And Clave like 'cd  *'"));
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Valor(QStringLiteral("Dia")).toDate(), QDate(2024, 3, 6));
    // A Boolean compared with -1 is compared with true, as in the Basic convention, although the
    // stored value is 1. The new filter starts from all the rows; applied on top of the previous
    // one it would find none.
    rs->setFilter(QStringLiteral("Marca = -1"));
    EXPECT_EQ(rs->RecordCount(), 1);
}

// The day of a date, of a text read as one and of a NULL, as Valor gives it.
TEST(RecordsetBD, FechaEsElDiaDelValor) {
    CreaBD(QStringLiteral("Bd"),
           QStringLiteral("CREATE TABLE T (Id INTEGER PRIMARY KEY, Alta SMALLDATETIME, Texto TEXT);"
                          "INSERT INTO T (Alta, Texto) VALUES ('2024-03-05 23:59:00', '2024-03-06'),"
                          " ('2024-02-30 00:00:00', 'ayer'), (NULL, NULL), ('2024-03-07', '');"));
    auto cnn = Abre(QStringLiteral("Bd"));
    auto rs = cnn->Consulta(QStringLiteral("SELECT Alta, Texto FROM T ORDER BY Id"));
    // The expected days of Alta. Row two holds 30 February, which is no date, and row three a
    // NULL, and both give an invalid QDate. The 23:59 of row one stays on its day, and row four
    // has no time part.
    const QList<QDate> altas{QDate(2024, 3, 5), QDate(), QDate(), QDate(2024, 3, 7)};
    for (const QDate& alta : altas) {
        for (const char* campo : {"Alta", "Texto"}) {
            const Campo c = rs->Campos(QLatin1String(campo));
            // Fecha is a shorter way to the day, so it must agree with the longer way through
            // Valor in each cell, also for "ayer", the empty text and NULL.
            EXPECT_EQ(c.Fecha(), c.Valor().toDateTime().date()) << campo << " " << rs->AbsolutePosition();
        }
        EXPECT_EQ(rs->Campos(QStringLiteral("Alta")).Fecha(), alta);
        rs->MoveNext();
    }
}

// A text is bound by where its end would be, one with a NUL inside by its length.
TEST(TextoBD, UnTextoConUnNuloDentroSeGuardaEntero) {
    CreaBD(QStringLiteral("Bd"), kDdl);
    auto cnn = Abre(QStringLiteral("Bd"));
    const QString conNulo = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    cnn->Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta, Descripcion) VALUES (?, ?)"), {QStringLiteral("1"), conNulo});
    // SQLite's length() of a text stops at the first NUL and would answer 1 even when the whole
    // text is stored. Cast to a blob it counts the bytes, which are 3.
    auto rs = cnn->Consulta(QStringLiteral("SELECT length(CAST(Descripcion AS BLOB)) AS Bytes FROM Cta"));
    EXPECT_EQ(rs->Valor(QStringLiteral("Bytes")).toInt(), 3);
}

TEST(ComandoBD, LaMonedaEsExacta) {
    CreaBD(QStringLiteral("Bd"), kDdl);
    auto cnn = Abre(QStringLiteral("Bd"));
    cnn->Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta, Saldo) VALUES ('1', 0)"));
    // One transaction around the ten thousand inserts means one commit; outside it each insert
    // would be committed on its own, which is far slower.
    cnn->IniciaTrans();
    for (int i = 0; i < 10000; ++i) {
        cnn->Ejecuta(QStringLiteral("INSERT INTO Mov (NumCta, Cargo) VALUES (?, ?)"), {QStringLiteral("1"), 0.01});
    }
    cnn->ConfirmaTrans();
    auto rs = cnn->Consulta(QStringLiteral("SELECT SUM(Cargo) AS Total FROM Mov"));
    // Each 0.01 is stored as 100 units, so the sum is 10000 times 100 = 1000000, exactly 100.0.
    // Adding the same doubles would collect a small error. The sum has no declared type, so the
    // caller asks for it as money.
    EXPECT_EQ(rs->Campos(QStringLiteral("Total")).MonedaEscalada(), 1000000);
    EXPECT_EQ(rs->Campos(QStringLiteral("Total")).Moneda(), 100.0);

    struct Caso {
        double valor;
        std::int64_t escalado;
    };
    // Halves of the fifth decimal go away from zero: -2.67505 is -26750.5 units and gives -26751,
    // and 0.00005 gives 1. The decimal text of the double is what counts, so 0.1 + 0.2 gives 3000.
    // The last amount lies just under the limit of a 64-bit integer.
    for (const Caso& c :
         {Caso{2.675, 26750}, Caso{100.0001, 1000001}, Caso{-2.67505, -26751}, Caso{0.00005, 1}, Caso{-0.00004, 0},
          Caso{1e14, 1000000000000000000}, Caso{0.1 + 0.2, 3000}, Caso{922337203685477.5, 9223372036854775000}}) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(DobleAMoneda(c.valor), c.escalado);
        cnn->Ejecuta(QStringLiteral("UPDATE Cta SET Saldo = ?"), {c.valor});
        auto r = cnn->Consulta(QStringLiteral("SELECT Saldo FROM Cta"));
        EXPECT_EQ(r->Campos(0).MonedaEscalada(), c.escalado);
        EXPECT_EQ(r->Campos(0).Valor().toDouble(), MonedaADoble(c.escalado));
    }
    EXPECT_EQ(MonedaADoble(1000001), 100.0001);
    // The double nearest to 2.675 is slightly below it, and rounding its binary value would give
    // 2.67; rounding the decimal text gives 2.68. The result has no trailing zeros and no "-0", so
    // 1.5 stays "1.5" and -0.004 becomes "0".
    EXPECT_EQ(RedondeaDecimal(2.675, 2), QStringLiteral("2.68"));
    EXPECT_EQ(RedondeaDecimal(-0.004, 2), QStringLiteral("0"));
    EXPECT_EQ(RedondeaDecimal(1.5, 3), QStringLiteral("1.5"));
    EXPECT_EQ(RedondeaDecimal(9.995, 2), QStringLiteral("10"));
    // Cents: an exact half of the decimal value goes to the even cent, anything past it up.
    struct CasoCentavos {
        double valor;
        std::int64_t centavos;
    };
    // Here a tie goes to the even cent, unlike the rounding to ten-thousandths above. 10.125 is
    // 1012.5 cents and gives 1012, 10.135 is 1013.5 and gives 1014, and 10.1251 is past the half
    // and gives 1013.
    for (const CasoCentavos& c : {CasoCentavos{10.125, 1012}, CasoCentavos{10.135, 1014}, CasoCentavos{100.004, 10000},
                                  CasoCentavos{100.006, 10001}, CasoCentavos{10.1251, 1013},
                                  CasoCentavos{-10.125, -1012}, CasoCentavos{-0.005, 0}, CasoCentavos{2.675, 268},
                                  CasoCentavos{0.1 + 0.2, 30}, CasoCentavos{7.0, 700}, CasoCentavos{99.995, 10000}}) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(Centavos(c.valor), c.centavos);
        // CentavosEscalado takes and returns ten-thousandths, so one cent is 100 units: 10.125 is
        // stored as 101250 and becomes 101200. Both ways must agree, or a total would depend on
        // whether it was rounded before or after saving.
        EXPECT_EQ(CentavosEscalado(DobleAMoneda(c.valor)), c.centavos * 100);  // the same on the stored value
    }
    EXPECT_EQ(RedondeaCentavos(10.125), 10.12);
    // Amounts that do not fit the scaled integer, NaN and infinity are refused, both in the
    // conversion itself and when they are bound to a statement. The check after the loop shows
    // that the stored balance is still the last valid one.
    for (double malo :
         {1e16, -1e16, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(NumeroDeError([&] { DobleAMoneda(malo); }), err::kValorInvalido);
        EXPECT_EQ(NumeroDeError([&] { cnn->Ejecuta(QStringLiteral("UPDATE Cta SET Saldo = ?"), {malo}); }),
                  err::kValorInvalido);
    }
    EXPECT_EQ(cnn->Consulta(QStringLiteral("SELECT Saldo FROM Cta"))->Campos(0).MonedaEscalada(), 9223372036854775000);
}

TEST(ValoresBD, CentavosDeCualquierDobleSinDesbordeNiBasura) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        double valor;
        std::optional<std::int64_t> centavos;  // nothing: refused
    };
    // The list goes from the smallest double above zero to infinity. 9.22e16 is the telling one:
    // as cents, 9.22e18, it would still fit in 64 bits, but as ten-thousandths it would not, so it
    // is refused.
    for (const Caso& c :
         {Caso{1e-63, 0}, Caso{4.9e-324, 0}, Caso{0.005, 0}, Caso{0.015, 2}, Caso{9.2e13, 9200000000000000},
          Caso{-9.2e13, -9200000000000000}, Caso{922337203685477.5, 92233720368547750}, Caso{9.22e16, std::nullopt},
          Caso{-9.22e16, std::nullopt}, Caso{9.3e16, std::nullopt}, Caso{1e20, std::nullopt}, Caso{inf, std::nullopt},
          Caso{-inf, std::nullopt}, Caso{std::numeric_limits<double>::quiet_NaN(), std::nullopt}, Caso{-0.0, 0}}) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(Centavos(c.valor), c.centavos);
        // The refusal follows money's own range.
        EXPECT_EQ(c.centavos.has_value(), NumeroDeError([&] { DobleAMoneda(c.valor); }) == 0);
    }
    // An amount too large to be expressed in cents comes back unchanged; this function has no way
    // to answer that it refused.
    EXPECT_EQ(RedondeaCentavos(1e20), 1e20);
}

TEST(ComandoBD, UnParametroConSqlSeGuardaComoTexto) {
    CreaBD(QStringLiteral("Bd"), kDdl);
    auto cnn = Abre(QStringLiteral("Bd"));
    // The quote would end a literal and the rest would run as SQL if the text were pasted into the
    // statement. Bound as a parameter it is data, so it is stored and found again as it is and Mov
    // still exists.
    const QString ataque = QStringLiteral("'; DROP TABLE Mov; --");
    cnn->Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta) VALUES (?)"), {ataque});
    auto rs = cnn->Consulta(QStringLiteral("SELECT NumCta FROM Cta WHERE NumCta = ?"), {ataque});
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Campos(0).Valor().toString(), ataque);
    EXPECT_TRUE(cnn->ExisteTabla(QStringLiteral("Mov")));
    // CitaLiteral is for the places where a value has to be written into the SQL text. It doubles
    // the quotes and refuses a line break with an error, so a caller must be ready for the
    // exception.
    EXPECT_EQ(CitaLiteral(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
    EXPECT_EQ(NumeroDeError([] { CitaLiteral(QStringLiteral("a\nb")); }), err::kValorInvalido);
}

TEST(ComandoBD, TextoLargoRehusadoYParametrosQueNoCuadran) {
    CreaBD(QStringLiteral("Bd"), kDdl);
    auto cnn = Abre(QStringLiteral("Bd"));
    QString desc;
    EXPECT_EQ(NumeroDeError(
                  [&] {
                      cnn->Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta, Descripcion) VALUES (?, ?)"),
                                   {QStringLiteral("1"), QStringLiteral("ñññññññññññ")});
                  },
                  &desc),
              SQLITE_CONSTRAINT_CHECK);
    EXPECT_TRUE(desc.startsWith(QStringLiteral("No se cumple"))) << desc.toStdString();
    // Length counts characters: ten "ñ" fit in a column of 10.
    cnn->Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta, Descripcion) VALUES (?, ?)"),
                 {QStringLiteral("1"), QStringLiteral("ññññññññññ")});
    EXPECT_EQ(cnn->Consulta(QStringLiteral("SELECT * FROM Cta"))->RecordCount(), 1);
    // Too few and too many parameters are both errors. SQLite by itself would treat an unbound
    // place as NULL, and the DELETE would run and quietly match nothing.
    EXPECT_EQ(NumeroDeError([&] { cnn->Ejecuta(QStringLiteral("DELETE FROM Cta WHERE NumCta = ?")); }),
              err::kParametros);
    EXPECT_EQ(NumeroDeError([&] {
                  cnn->Ejecuta(QStringLiteral("DELETE FROM Cta WHERE NumCta = ?"),
                               {QStringLiteral("1"), QStringLiteral("2")});
              }),
              err::kParametros);
    EXPECT_EQ(NumeroDeError([&] { cnn->Ejecuta(QStringLiteral("SELEC 1")); }), SQLITE_ERROR);
    // A time alone has no conversion to a column value, and 1899-12-31 is the day before the
    // smalldatetime range begins. Both are refused before anything is stored.
    EXPECT_EQ(NumeroDeError([&] { cnn->Ejecuta(QStringLiteral("DELETE FROM Cta WHERE NumCta = ?"), {QTime(1, 2)}); }),
              err::kValorInvalido);
    EXPECT_EQ(NumeroDeError([&] { cnn->Ejecuta(QStringLiteral("UPDATE Cta SET Alta = ?"), {QDate(1899, 12, 31)}); }),
              err::kValorInvalido);
    // The failures of this test add up to six: one CHECK, two counts of parameters, one syntax
    // error and two values. The successful calls in between neither add entries nor clear them.
    EXPECT_EQ(cnn->Errores().size(), 6);
}

TEST(ComandoBD, VariasSentenciasCorrenEnOrdenYSeCuentanLosAfectados) {
    CreaBD(QStringLiteral("Bd"), kDdl);
    auto cnn = Abre(QStringLiteral("Bd"));
    // The result is the count of the last statement, the UPDATE of two rows, and not the sum of 4.
    // The comment inside the text must not be taken for a statement.
    EXPECT_EQ(
        cnn->Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta) VALUES ('1'); INSERT INTO Cta (NumCta) VALUES ('2');"
                                    " -- fin\n UPDATE Cta SET Nivel = 1;")),
        2);
    EXPECT_EQ(cnn->Ejecuta(QStringLiteral("CREATE TABLE X (a INTEGER); INSERT INTO X VALUES (1)"), {}), 1);
    // SQLite's own counter keeps the last count when a statement changes no rows, so a CREATE
    // TABLE could answer the 1 of the insert before it. The layer has to answer 0.
    EXPECT_EQ(cnn->Ejecuta(QStringLiteral("CREATE TABLE Y (a INTEGER)")), 0);
    // Parameters with several statements are refused before the first one runs: the check below
    // still finds the row that the DELETE would have removed.
    EXPECT_EQ(NumeroDeError([&] { cnn->Ejecuta(QStringLiteral("DELETE FROM X; DELETE FROM Y WHERE a = ?"), {1}); }),
              err::kParametros);
    EXPECT_EQ(cnn->Consulta(QStringLiteral("SELECT * FROM X"))->RecordCount(), 1);
    // A failing statement stops the text: the statements before it stay done.
    EXPECT_EQ(NumeroDeError([&] { cnn->Ejecuta(QStringLiteral("DELETE FROM X; INSERT INTO Nada VALUES (1)")); }),
              SQLITE_ERROR);
    // No transaction surrounds the text, so the DELETE was committed before the second statement
    // failed. Callers that need all or nothing have to open a transaction first.
    EXPECT_EQ(cnn->Consulta(QStringLiteral("SELECT * FROM X"))->RecordCount(), 0);
    EXPECT_EQ(cnn->Ejecuta(QStringLiteral("UPDATE Cta SET Nivel = ? WHERE NumCta = ?"), {2, QStringLiteral("9")}), 0);
}

// ---- Collation

TEST(ColacionBD, IgnoraMayusculasYBlancosFinalesTambienFueraDeAscii) {
    struct Caso {
        const char16_t* a;
        const char16_t* b;
        int signo;
    };
    // Case is folded in full, so "ß" equals "SS" although the lengths differ. Trailing blanks do
    // not count, which also makes an empty text equal to blanks, but a leading blank does and
    // sorts first.
    for (const Caso& c : {Caso{u"ÑANDÚ", u"ñandú ", 0}, Caso{u"abc", u"ABC   ", 0}, Caso{u"Straße", u"STRASSE", 0},
                          Caso{u"ÉLAN", u"élan", 0}, Caso{u"abc", u"abd", -1}, Caso{u"ab", u"abc", -1},
                          Caso{u" a", u"a", -1}, Caso{u"b", u"A", 1}, Caso{u"", u"   ", 0}}) {
        const QString a = QString::fromUtf16(c.a), b = QString::fromUtf16(c.b);
        SCOPED_TRACE(a.toStdString() + " / " + b.toStdString());
        EXPECT_EQ(ComparaTexto(a, b), c.signo);
        // Swapping the arguments must reverse the sign. An index built with an order that breaks
        // this rule would lose rows.
        EXPECT_EQ(ComparaTexto(b, a), -c.signo);
        const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
        // This is the form for raw UTF-8, with lengths in bytes. It promises only the sign of its
        // result, so the next check reduces it to -1, 0 or 1.
        const int r = ComparaUtf8(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()));
        EXPECT_EQ((r > 0) - (r < 0), c.signo);
    }

    CreaBD(QStringLiteral("Bd"), kDdl);
    auto cnn = Abre(QStringLiteral("Bd"));
    cnn->Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta, Descripcion) VALUES (?, ?)"),
                 {QStringLiteral("ÑANDÚ"), QStringLiteral("x")});
    auto rs = cnn->Consulta(QStringLiteral("SELECT NumCta FROM Cta WHERE NumCta = ?"), {QStringLiteral("ñandú ")});
    EXPECT_EQ(rs->RecordCount(), 1);
    // The key is the server's: the same text in another case is a duplicate.
    EXPECT_EQ(NumeroDeError([&] {
                  cnn->Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta) VALUES (?)"), {QStringLiteral("ñandú  ")});
              }),
              SQLITE_CONSTRAINT_PRIMARYKEY);
    // Two parameters have no column to take a collation from, so LDV is named in the statement;
    // otherwise SQLite would compare the bytes and find them different.
    EXPECT_EQ(cnn->Consulta(QStringLiteral("SELECT 1 WHERE ? = ? COLLATE LDV"),
                            {QStringLiteral("Cía"), QStringLiteral("CÍA ")})
                  ->RecordCount(),
              1);
}

// ---- Transactions

TEST(TransaccionBD, UnaEscrituraFallidaSeDeshaceEntera) {
    CreaBD(QStringLiteral("Bd"), kDdl);
    auto cnn = Abre(QStringLiteral("Bd"));
    cnn->Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta) VALUES ('1')"));
    cnn->IniciaTrans();
    EXPECT_TRUE(cnn->EnTransaccion());
    // The write lock is taken at the start (IMMEDIATE), before any write.
    EXPECT_EQ(sqlite3_txn_state(ConexionSqlite::Manejador(*cnn), "main"), SQLITE_TXN_WRITE);
    try {
        // This update and the first movement succeed, and the next movement breaks the foreign
        // key. SQLite undoes only the failing statement and keeps the transaction open, so the
        // catch must roll back or the first two writes would still be pending.
        cnn->Ejecuta(QStringLiteral("UPDATE Cta SET Descripcion = 'Nueva'"));
        cnn->Ejecuta(QStringLiteral("INSERT INTO Mov (NumCta, Cargo) VALUES (?, ?)"), {QStringLiteral("1"), 5.0});
        cnn->Ejecuta(QStringLiteral("INSERT INTO Mov (NumCta, Cargo) VALUES (?, ?)"), {QStringLiteral("no"), 5.0});
        cnn->ConfirmaTrans();
        FAIL() << "la escritura debía fallar";
    } catch (const ErrorLdv& e) {
        EXPECT_EQ(e.Numero(), SQLITE_CONSTRAINT_FOREIGNKEY);
        cnn->DeshaceTrans();
    }
    EXPECT_FALSE(cnn->EnTransaccion());
    // A second connection sees committed data only, so it proves that the rollback reached the
    // file and not just the state of `cnn`.
    auto otra = Abre(QStringLiteral("Bd"));
    EXPECT_EQ(otra->Consulta(QStringLiteral("SELECT * FROM Mov"))->RecordCount(), 0);
    EXPECT_TRUE(otra->Consulta(QStringLiteral("SELECT Descripcion FROM Cta"))->Campos(0).EsNulo());
    // With no transaction open, confirming and undoing are errors. Code that may run after a
    // rollback has to ask EnTransaccion first.
    EXPECT_EQ(NumeroDeError([&] { cnn->ConfirmaTrans(); }), err::kTransaccion);
    EXPECT_EQ(NumeroDeError([&] { cnn->DeshaceTrans(); }), err::kTransaccion);
    cnn->IniciaTrans();
    EXPECT_EQ(NumeroDeError([&] { cnn->IniciaTrans(); }), err::kTransaccion);
    cnn->setNivelAislamiento(NivelAislamiento::Serializable);
    EXPECT_EQ(cnn->NivelDeAislamiento(), NivelAislamiento::Serializable);
    cnn->Ejecuta(QStringLiteral("DELETE FROM Cta"));
    // The DELETE is still uncommitted, and closing drops it. The other connection therefore still
    // finds the account.
    cnn->Cerrar();  // rolls back
    EXPECT_EQ(otra->Consulta(QStringLiteral("SELECT * FROM Cta"))->RecordCount(), 1);
}

TEST(TransaccionBD, LaTransaccionEnCursoSeDeshaceAlSalirSinConfirmarYDaElPrimerError) {
    CreaBD(QStringLiteral("Bd"), kDdl);
    auto cnn = Abre(QStringLiteral("Bd"));
    auto otra = Abre(QStringLiteral("Bd"));
    // Counts through the other connection, so movements still pending in `cnn` are not included.
    const auto movimientos = [&] { return otra->Consulta(QStringLiteral("SELECT * FROM Mov"))->RecordCount(); };
    cnn->Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta) VALUES ('1')"));

    // Left by an exception: the destructor rolls everything back.
    EXPECT_EQ(NumeroDeError([&] {
                  // The guard lives inside the lambda, so its destructor has already rolled back
                  // when the error is caught outside. The original foreign key error must come
                  // through, not one from the rollback.
                  TransaccionEnCurso trans(*cnn);
                  cnn->Ejecuta(QStringLiteral("INSERT INTO Mov (NumCta, Cargo) VALUES ('1', 5)"));
                  cnn->Ejecuta(QStringLiteral("INSERT INTO Mov (NumCta, Cargo) VALUES ('no', 5)"));
                  trans.Confirma();
              }),
              SQLITE_CONSTRAINT_FOREIGNKEY);
    EXPECT_FALSE(cnn->EnTransaccion());
    EXPECT_EQ(movimientos(), 0);
    // The list still holds the refusal above; without clearing it the next block would get two
    // earlier errors in place of one.
    cnn->LimpiaErrores();

    // Deshace answers the errors held before the rollback, and the rollback that
    // cannot run (the connection closed meanwhile) throws nothing.
    {
        TransaccionEnCurso trans(*cnn);
        EXPECT_NE(NumeroDeError([&] { cnn->Ejecuta(QStringLiteral("INSERT INTO Mov (NumCta) VALUES ('1')")); }), 0);
        const QList<ErrorProveedor> previos = trans.Deshace();
        ASSERT_EQ(previos.size(), 1);
        EXPECT_EQ(previos.front().Numero, SQLITE_CONSTRAINT_NOTNULL);
        EXPECT_FALSE(trans.Abierta());
        EXPECT_FALSE(cnn->EnTransaccion());
        // The errors held at the first call are kept by the guard, so a second call gives the same
        // list and the caller does not have to save it.
        EXPECT_EQ(trans.Deshace().size(), 1);  // a second call rolls back nothing
    }
    cnn->LimpiaErrores();
    {
        TransaccionEnCurso trans(*cnn);
        cnn->Ejecuta(QStringLiteral("INSERT INTO Mov (NumCta, Cargo) VALUES ('1', 5)"));
        // Closing ends the transaction behind the guard's back. Both Deshace and the destructor
        // then meet a closed connection and must stay quiet, because an exception leaving a
        // destructor would end the program.
        cnn->Cerrar();
        EXPECT_TRUE(trans.Deshace().isEmpty());
    }
    EXPECT_EQ(movimientos(), 0);

    // Confirmed: the destructor leaves the write in place.
    cnn = Abre(QStringLiteral("Bd"));
    {
        TransaccionEnCurso trans(*cnn);
        cnn->Ejecuta(QStringLiteral("INSERT INTO Mov (NumCta, Cargo) VALUES ('1', 5)"));
        cnn->Ejecuta(QStringLiteral("INSERT INTO Mov (NumCta, Cargo) VALUES ('1', 7)"));
        trans.Confirma();
    }
    EXPECT_EQ(movimientos(), 2);
    // Begun inside another transaction: refused, and the one open is left alone.
    cnn->IniciaTrans();
    // The constructor throws, so the object never exists and its destructor does not run.
    // Otherwise it would roll back the outer transaction, which it did not begin.
    EXPECT_EQ(NumeroDeError([&] { TransaccionEnCurso anidada(*cnn); }), err::kTransaccion);
    EXPECT_TRUE(cnn->EnTransaccion());
    cnn->DeshaceTrans();
}

// ---- Recordsets

TEST(RecordsetBD, NavegacionMarcadoresYRequery) {
    CreaBD(QStringLiteral("Bd"), kDdl);
    auto cnn = Abre(QStringLiteral("Bd"));
    for (const char* n : {"1", "2", "3"}) {
        cnn->Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta) VALUES (?)"), {QString::fromLatin1(n)});
    }
    auto rs = cnn->Consulta(QStringLiteral("SELECT NumCta FROM Cta WHERE NumCta >= ? ORDER BY NumCta"),
                            {QStringLiteral("0")});
    // Reads the field afresh on each call, so it always shows the row where the cursor stands and
    // throws when there is none.
    auto cta = [&] { return rs->Campos(0).Valor().toString(); };
    ASSERT_EQ(rs->RecordCount(), 3);
    EXPECT_FALSE(rs->BOF());
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    EXPECT_EQ(cta(), QStringLiteral("1"));
    rs->MoveLast();
    EXPECT_EQ(rs->Bookmark(), 3);
    // Stepping past the last row is allowed once and leaves EOF with position -1; a further step
    // is an error. MovePrevious then returns to the last row, and the start behaves in the same
    // way with BOF.
    rs->MoveNext();
    EXPECT_TRUE(rs->EOF_());
    EXPECT_EQ(rs->AbsolutePosition(), -1);
    EXPECT_EQ(NumeroDeError([&] { rs->MoveNext(); }), err::kSinRegistroActual);
    EXPECT_EQ(NumeroDeError([&] { cta(); }), err::kSinRegistroActual);
    EXPECT_EQ(NumeroDeError([&] { rs->Bookmark(); }), err::kSinRegistroActual);
    rs->MovePrevious();
    EXPECT_EQ(cta(), QStringLiteral("3"));
    rs->MoveFirst();
    rs->MovePrevious();
    EXPECT_TRUE(rs->BOF());
    EXPECT_EQ(NumeroDeError([&] { rs->MovePrevious(); }), err::kSinRegistroActual);
    rs->setAbsolutePosition(2);
    EXPECT_EQ(cta(), QStringLiteral("2"));
    // Positions and bookmarks run from 1 to RecordCount, so 4 of 3 and 0 are refused.
    EXPECT_EQ(NumeroDeError([&] { rs->setAbsolutePosition(4); }), err::kArgumentoInvalido);
    rs->setBookmark(3);
    EXPECT_EQ(cta(), QStringLiteral("3"));
    EXPECT_EQ(NumeroDeError([&] { rs->setBookmark(0); }), err::kArgumentoInvalido);

    // A requery sees the rows as they are now and stands on the first; bookmarks
    // name positions of the new result.
    cnn->Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta) VALUES ('0')"));
    // Requery repeats the statement with the parameters it was made with. The new account "0"
    // sorts first and moves the others by one, so bookmark 3, which was "3", now names "2". A
    // bookmark must not be kept across a requery.
    rs->Requery();
    EXPECT_EQ(rs->RecordCount(), 4);
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    rs->setBookmark(3);
    EXPECT_EQ(cta(), QStringLiteral("2"));
    EXPECT_EQ(NumeroDeError([&] { rs->setFilter(QStringLiteral("NumCta =")); }), err::kCriterioInvalido);
    EXPECT_EQ(rs->Filter(), QString());
    EXPECT_EQ(cta(), QStringLiteral("2"));  // a refused filter leaves everything as it was

    rs->Cerrar();
    EXPECT_FALSE(rs->EstaAbierto());
    EXPECT_EQ(NumeroDeError([&] { rs->MoveFirst(); }), err::kRecordsetCerrado);
    EXPECT_EQ(NumeroDeError([&] { cta(); }), err::kRecordsetCerrado);
}

TEST(RecordsetBD, SinFilasBofYEofYSinConexion) {
    CreaBD(QStringLiteral("Bd"), kDdl);
    auto cnn = Abre(QStringLiteral("Bd"));
    auto rs = cnn->Consulta(QStringLiteral("SELECT * FROM Cta"));
    // The columns are known even without rows, so a caller may lay out a grid from an empty
    // result.
    EXPECT_EQ(rs->NumCampos(), 8);
    EXPECT_TRUE(rs->BOF());
    EXPECT_TRUE(rs->EOF_());
    // On an empty result moving to the first or last row is no error, while reading a value is. A
    // loop has to test EOF_ before it reads.
    rs->MoveFirst();
    rs->MoveLast();
    EXPECT_TRUE(rs->BOF() && rs->EOF_());
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_EQ(NumeroDeError([&] { rs->Campos(0).Valor(); }), err::kSinRegistroActual);
    // The recordset keeps its rows after its connection is gone; a requery fails cleanly.
    cnn->Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta) VALUES ('1')"));
    auto lleno = cnn->Consulta(QStringLiteral("SELECT NumCta FROM Cta"));
    // Destroys the connection while `lleno` is still in use. The rows were copied when the query
    // ran, so reading goes on, but a new query needs the connection and reports it as closed.
    cnn.reset();
    EXPECT_EQ(lleno->Campos(0).Valor().toString(), QStringLiteral("1"));
    EXPECT_EQ(NumeroDeError([&] { lleno->Requery(); }), err::kConexionCerrada);
}

TEST(RecordsetBD, UnResultadoGrandeSeGuardaEnteroYSeLeeTalCual) {
    // Enough rows, texts and blobs to fill many storage blocks, with values larger
    // than a block, empty ones beside nulls, and texts outside ASCII: every value
    // reads back exactly as it was stored, also from a second recordset that
    // reuses the storage the first one gave back.
    CreaBD(QStringLiteral("Bd"),
           QStringLiteral("CREATE TABLE G (Id INTEGER PRIMARY KEY, Texto TEXT, Dato BLOB, Real REAL)"));
    auto cnn = Abre(QStringLiteral("Bd"));
    constexpr int kFilas = 30000;
    // Gives the same text for the same row number, so the test can compute the expected value
    // again and need not keep it. Multiples of 97 are NULL and other multiples of 89 are an empty
    // text that is not null; the rest vary in length from 0 to 499 added letters.
    auto texto = [](int i) -> QVariant {
        if (i % 97 == 0) return QVariant();
        if (i % 89 == 0) return QString(QLatin1String(""));
        if (i == 7) return QString(300000, QChar(u'ñ'));  // larger than a block, alone
        QString t = QStringLiteral("Fila %1 ").arg(i);
        t += QString((i * 37) % 500, i % 3 ? QChar(u'x') : QChar(u'é'));
        return t;
    };
    // The same idea for the blobs, with other divisors, so that nulls and empty values fall on
    // different rows in the two columns.
    auto dato = [](int i) -> QVariant {
        if (i % 101 == 0) return QVariant();
        if (i % 103 == 0) return QByteArray("");
        if (i == 11) return QByteArray(700000, '\x7f');
        return QByteArray(i % 40, static_cast<char>(i % 251));
    };
    cnn->IniciaTrans();
    // The layer binds doubles as money: the REAL column is computed by SQLite.
    Comando ins(*cnn, QStringLiteral("INSERT INTO G VALUES (?1, ?2, ?3, CASE WHEN ?1 % 7 <> 0 THEN ?1 / 8.0 END)"));
    for (int i = 0; i < kFilas; ++i) {
        ins.setParametros({i, texto(i), dato(i)});
        ins.Ejecuta();
    }
    cnn->ConfirmaTrans();

    // The first recordset is destroyed at the end of its round, and the second round then runs on
    // the storage it returned. Data left over from the first reading would show up as a
    // difference.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        auto rs = cnn->Consulta(QStringLiteral("SELECT Id, Texto, Dato, Real FROM G ORDER BY Id"));
        ASSERT_EQ(rs->RecordCount(), kFilas);
        int distintos = 0;
        for (int i = 0; i < kFilas; ++i) {
            const QVariant id = rs->ValorCrudo(i, 0), t = rs->ValorCrudo(i, 1), b = rs->ValorCrudo(i, 2),
                           r = rs->ValorCrudo(i, 3);
            const QVariant te = texto(i), be = dato(i);
            // The null mark is checked apart from the value, so that an empty text and a NULL
            // cannot pass for each other.
            bool bien = id == QVariant(qlonglong(i)) && rs->EsNuloCrudo(i, 1) == te.isNull() &&
                        rs->EsNuloCrudo(i, 2) == be.isNull() && rs->EsNuloCrudo(i, 3) == (i % 7 == 0);
            bien = bien && (te.isNull() ? !t.isValid() : (t.typeId() == QMetaType::QString && t == te));
            bien = bien && (be.isNull() ? !b.isValid()
                                        : (b.typeId() == QMetaType::QByteArray && b.toByteArray() == be.toByteArray()));
            bien = bien && (i % 7 == 0 ? !r.isValid() : r == QVariant(i / 8.0));
            // Reports at most five rows; a general fault would otherwise print thirty thousand
            // failures. The total is still checked after the loop.
            if (!bien && ++distintos <= 5) ADD_FAILURE() << "fila " << i;
        }
        EXPECT_EQ(distintos, 0);
        // An empty blob reads back without bytes, as SQLite gives it; an empty text is a text.
        EXPECT_TRUE(rs->ValorCrudo(103, 2).toByteArray().isNull());
        EXPECT_EQ(rs->ValorCrudo(89, 1), QVariant(QString(QLatin1String(""))));
        rs->setFilter(QStringLiteral("Texto like '*xxxxx*' And Id >=29000"));
        // The expected count is worked out from the generator and not written as a number, and it
        // leaves out the nulls, which match no pattern.
        int esperadas = 0;
        for (int i = 29000; i < kFilas; ++i) {
            const QVariant te = texto(i);
            esperadas += !te.isNull() && te.toString().contains(QLatin1String("xxxxx"));
        }
        EXPECT_EQ(rs->RecordCount(), esperadas);
        // The filter has to go first, because it keeps rows from 29000 on and row 7 would not take
        // part in the sort.
        rs->setFilter(QString());
        rs->setSort(QStringLiteral("Texto DESC"));
        EXPECT_EQ(rs->Campos(0).Valor().toLongLong(), 7);  // the 300,000 ñ sort after every "Fila ..."
    }
}

// ---- Catalog and staged creation

TEST(CatalogoBD, TablasDeUsuarioSinLasDeSqlite) {
    CreaBD(QStringLiteral("Bd"), kDdl);
    auto cnn = Abre(QStringLiteral("Bd"));
    EXPECT_EQ(cnn->TablasDeUsuario(), (QStringList{QStringLiteral("Cta"), QStringLiteral("Mov")}));
    EXPECT_TRUE(cnn->ExisteTabla(QStringLiteral("cta")));
    // The table exists, since Mov uses AUTOINCREMENT, but it belongs to SQLite and must not appear
    // among the user's tables.
    EXPECT_FALSE(cnn->ExisteTabla(QStringLiteral("sqlite_sequence")));
    EXPECT_FALSE(cnn->ExisteTabla(QStringLiteral("Ctas")));
    auto rs = cnn->ConsultaTablasDeUsuario();
    EXPECT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rs->Campos(QStringLiteral("name")).Valor().toString(), QStringLiteral("Cta"));
}

TEST(CatalogoBD, ServidoresEsElNombreDelArchivoDeConfiguracion) {
    // With no name in the settings the list is empty; the "?" that NombreServidor gives in that
    // case must not be offered as a server.
    EXPECT_TRUE(Servidores().isEmpty());
    pruebas::EscribeIni(QStringLiteral("[ACCESO]\nServidor= MiServidor \n"));
    EXPECT_EQ(Servidores(), QStringList{QStringLiteral("MiServidor")});
}

TEST(CreacionBDPrueba, DescartarOPublicarSobreUnNombreTomadoDejaLaCarpetaComoEstaba) {
    CreaBD(QStringLiteral("Otra"));
    const QStringList antes = Archivos();
    {
        CreacionBD c(QStringLiteral("SRV"), QStringLiteral("Nueva"));
        c.Cnn().IniciaTrans();
        c.Cnn().Ejecuta(kDdl);
        c.Cnn().Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta) VALUES ('1')"));
        c.Cnn().ConfirmaTrans();
        // Descarta closes the stage's connection and removes its files. The transaction was
        // already confirmed, so this shows that a commit on the stage does not publish anything.
        c.Descarta();
        EXPECT_FALSE(c.Cnn().EstaAbierta());
    }
    EXPECT_EQ(Archivos(), antes);
    {
        CreacionBD c(QStringLiteral("SRV"), QStringLiteral("Nueva"));
        c.Cnn().Ejecuta(kDdl);
    }  // destroyed without publishing
    EXPECT_EQ(Archivos(), antes);
    {
        CreacionBD c(QStringLiteral("SRV"), QStringLiteral("Nueva"));
        c.Cnn().Ejecuta(kDdl);
        // The name was free when the stage began and is taken before it is published. Publica must
        // therefore look again, without regard to case, or it would replace the other database or
        // make the name ambiguous.
        CreaBD(QStringLiteral("NUEVA"));  // taken meanwhile, in another case
        EXPECT_EQ(NumeroDeError([&] { c.Publica(); }), err::kBDExiste);
        // `c` is still alive here, so the failed publication itself has removed the staging files;
        // the destructor is not what cleans up.
        EXPECT_EQ(Archivos(), (QStringList{QStringLiteral("NUEVA.sqlite"), QStringLiteral("Otra.sqlite")}));
        auto cnn = Abre(QStringLiteral("Nueva"));
        EXPECT_TRUE(cnn->TablasDeUsuario().isEmpty());  // the existing database is untouched
    }
    // A stage with a transaction still open is not published.
    {
        CreacionBD c(QStringLiteral("SRV"), QStringLiteral("Tercera"));
        // Publishing now would give a file without the pending work, so it is refused with the
        // transaction error. On leaving the block the stage is discarded, and the count of 2 below
        // shows that nothing stayed behind.
        c.Cnn().IniciaTrans();
        c.Cnn().Ejecuta(kDdl);
        EXPECT_EQ(NumeroDeError([&] { c.Publica(); }), err::kTransaccion);
    }
    EXPECT_FALSE(ExisteBaseDatos(QStringLiteral("SRV"), QStringLiteral("Tercera")));
    EXPECT_EQ(Archivos().size(), 2);
}

TEST(CreacionBDPrueba, PublicarDejaSoloElArchivoConSusTablas) {
    {
        CreacionBD c(QStringLiteral("SRV"), QStringLiteral("Empresa Invalida S.A"));
        // While the stage is being built the final name does not exist for others, so nobody can
        // open a database with half of its tables.
        EXPECT_FALSE(ExisteBaseDatos(QStringLiteral("SRV"), QStringLiteral("Empresa Invalida S.A")));
        c.Cnn().IniciaTrans();
        c.Cnn().Ejecuta(kDdl);
        c.Cnn().Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta) VALUES (?)"), {QStringLiteral("1")});
        c.Cnn().ConfirmaTrans();
        c.Publica();
        // A stage can be published once; after that it has nothing left to give.
        EXPECT_EQ(NumeroDeError([&] { c.Publica(); }), err::kArgumentoInvalido);
    }
    EXPECT_EQ(Archivos(), QStringList{QStringLiteral("Empresa Invalida S.A.sqlite")});
    auto cnn = Abre(QStringLiteral("empresa invalida s.a"));
    EXPECT_EQ(cnn->Consulta(QStringLiteral("SELECT * FROM Cta"))->RecordCount(), 1);
    EXPECT_EQ(cnn->Consulta(QStringLiteral("PRAGMA journal_mode"))->Campos(0).Valor().toString(),
              QStringLiteral("wal"));
    // "Master" has no file, but it is always answered as existing, so the name cannot be given to
    // a database.
    EXPECT_EQ(NumeroDeError([] { CreacionBD c(QStringLiteral("SRV"), QStringLiteral("Master")); }), err::kBDExiste);
    // SQLite removes the WAL and shared memory files when the last connection closes. The
    // connection has to go before the folder is listed, or they would appear in it.
    cnn.reset();
    EXPECT_EQ(Archivos(), QStringList{QStringLiteral("Empresa Invalida S.A.sqlite")});  // no journal left
}

// A creation killed midway leaves its hidden staging file and journals; the next
// creation removes them, and leaves alone those of a creation still running.
TEST(CreacionBDPrueba, LoQueDejaUnaCreacionMuertaLoQuitaLaSiguiente) {
    auto arrancaCreacion = [](const QString& nombre) {
        // Two pipes in place of waiting times: the child writes to `listo` once its transaction
        // holds data, and it then blocks on `fin`, to which nobody writes.
        int listo[2], fin[2];
        EXPECT_EQ(::pipe(listo), 0);
        EXPECT_EQ(::pipe(fin), 0);
        const pid_t pid = pruebas::IniciaProceso([&] {
            CreacionBD c(QStringLiteral("SRV"), nombre);
            c.Cnn().IniciaTrans();
            c.Cnn().Ejecuta(kDdl);
            c.Cnn().Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta) VALUES ('1')"));
            (void)!::write(listo[1], "x", 1);
            char b;
            (void)!::read(fin[0], &b, 1);  // waits here until killed
            return 0;
        });
        char b = 0;
        // Returning before this byte arrives could mean killing the child before its staging files
        // exist.
        EXPECT_EQ(::read(listo[0], &b, 1), 1);
        // The child has its own copies of these ends, including the writing end of `fin`. Its read
        // therefore sees no end of file when they are closed here, and it stays blocked until it
        // is killed.
        for (int fd : {listo[0], listo[1], fin[0], fin[1]}) ::close(fd);
        return pid;
    };
    auto temporales = [] { return Archivos().filter(QRegularExpression(QStringLiteral("^\\.creando-"))); };

    const pid_t muerta = arrancaCreacion(QStringLiteral("Muerta"));
    const QStringList deLaMuerta = temporales();
    ASSERT_GE(deLaMuerta.size(), 2);  // the staging file and its journal
    ::kill(muerta, SIGKILL);
    // 128 plus the signal number is how the helper reports a child ended by a signal. It also
    // makes sure that the process is gone before its files are looked at.
    EXPECT_EQ(pruebas::EsperaProceso(muerta), 128 + SIGKILL);
    EXPECT_EQ(temporales(), deLaMuerta);  // nothing removes them by itself

    const pid_t viva = arrancaCreacion(QStringLiteral("Viva"));
    // What remains after taking out the dead creation's files. The result is the same whether
    // starting the second creation has already removed those or not.
    QStringList deLaViva;
    for (const QString& a : temporales())
        if (!deLaMuerta.contains(a)) deLaViva << a;
    ASSERT_GE(deLaViva.size(), 2);
    CreaBD(QStringLiteral("Nueva"), kDdl);
    // The creation of "Nueva" has removed the files of the dead process and its own stage, and has
    // left those of the one still running. Deleting all staging files by their name alone would
    // destroy work in progress.
    EXPECT_EQ(temporales(), deLaViva);
    ::kill(viva, SIGKILL);
    EXPECT_EQ(pruebas::EsperaProceso(viva), 128 + SIGKILL);

    CreaBD(QStringLiteral("Otra"));
    // Neither "Muerta" nor "Viva" appears, since a killed creation has not reached its
    // publication. "Nueva" has no rows, so nothing of theirs got into it either.
    EXPECT_EQ(Archivos(), (QStringList{QStringLiteral("Nueva.sqlite"), QStringLiteral("Otra.sqlite")}));
    EXPECT_EQ(Abre(QStringLiteral("Nueva"))->Consulta(QStringLiteral("SELECT * FROM Cta"))->RecordCount(), 0);
}

TEST(ValoresBD, LaMonedaDeUnDobleEsSuTextoDecimalRedondeado) {
    // Every amount agrees with the rounding of its shortest decimal text at 4 places.
    std::mt19937_64 azar(20020131);
    // Whole numbers of up to 11 digits, divided below by 1 to 10000000. The amounts stay far
    // inside the range of money, and many have more than four decimals, so the rounding is really
    // put to work.
    std::uniform_int_distribution<long long> entero(-99999999999LL, 99999999999LL);
    std::uniform_int_distribution<int> decimales(0, 7);
    for (int i = 0; i < 200000; ++i) {
        double divisor = 1;
        for (int d = decimales(azar); d > 0; --d) divisor *= 10;
        const double v = static_cast<double>(entero(azar)) / divisor;
        const QString texto = RedondeaDecimal(v, 4);
        const qsizetype punto = texto.indexOf(u'.');
        // Turns the rounded text into ten-thousandths without arithmetic: "12.5" becomes "12" and
        // "5000", that is 125000, and a text without a point gets four zeros. A minus sign
        // survives even before a zero, as "-0.5" gives "-05000".
        const QString digitos = punto < 0 ? texto + QStringLiteral("0000")
                                          : texto.left(punto) + texto.mid(punto + 1).leftJustified(4, u'0');
        ASSERT_EQ(DobleAMoneda(v), digitos.toLongLong()) << texto.toStdString();
    }
}

TEST(ValoresBD, FechasSmalldatetime) {
    EXPECT_EQ(FechaATexto(QDate(2002, 1, 31)), QStringLiteral("2002-01-31 00:00:00"));
    // Seconds are rounded to the minute, and 30 goes up. Here that carries through the hour and
    // the day into the next month, so the stored day may differ from the one given; 29.998 seconds
    // still go down.
    EXPECT_EQ(FechaATexto(QDateTime(QDate(2002, 1, 31), QTime(23, 59, 30))), QStringLiteral("2002-02-01 00:00:00"));
    EXPECT_EQ(FechaATexto(QDateTime(QDate(2002, 1, 31), QTime(10, 5, 29, 998))), QStringLiteral("2002-01-31 10:05:00"));
    EXPECT_EQ(NumeroDeError([] { FechaATexto(QDate(2079, 6, 7)); }), err::kValorInvalido);
    EXPECT_EQ(NumeroDeError([] { FechaATexto(QDate()); }), err::kValorInvalido);
    // The last minute of the range is accepted, while the day after it was refused above. Reading
    // answers an unusable text with nullopt and writing answers a bad date with an exception, so
    // the two need different checks.
    EXPECT_EQ(TextoAFecha(QStringLiteral("2079-06-06 23:59:00")), QDateTime(QDate(2079, 6, 6), QTime(23, 59)));
    EXPECT_EQ(TextoAFecha(QStringLiteral("2002-02-30 00:00:00")), std::nullopt);
    EXPECT_EQ(TextoAFecha(QStringLiteral("31/01/2002")), std::nullopt);
}

TEST(RecordsetBD, ValorEnPosicionNoMueveElCursor) {
    CreaBD(QStringLiteral("Bd"), kDdl);
    auto cnn = Abre(QStringLiteral("Bd"));
    // Literals in the SQL text skip the conversion of parameters, so money is written in its
    // stored form: 25000 is 2.5.
    cnn->Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta, Clave, Saldo) VALUES ('1', 'a', 10000), ('2', 'b', 25000)"));
    auto rs = cnn->Consulta(QStringLiteral("SELECT NumCta, Clave, Saldo FROM Cta ORDER BY NumCta"));
    // The row counts from 1, like AbsolutePosition, and the column from 0. Values are converted as
    // in Valor, with the padding and the money scale, and a bad row and a bad column give
    // different errors.
    EXPECT_EQ(rs->ValorEnPosicion(2, 1), QVariant(QStringLiteral("b    ")));
    EXPECT_EQ(rs->ValorEnPosicion(2, 2), QVariant(2.5));
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    EXPECT_EQ(NumeroDeError([&] { rs->ValorEnPosicion(3, 0); }), err::kArgumentoInvalido);
    EXPECT_EQ(NumeroDeError([&] { rs->ValorEnPosicion(1, 3); }), err::kCampoDesconocido);
}

TEST(ConexionBD, ModoLecturaNoEscribe) {
    CreaBD(QStringLiteral("Bd"), kDdl);
    Conexion cnn;
    // The mode has to be set before Abrir, which decides then how the file is opened.
    cnn.setPropiedad(QStringLiteral("Mode"), QStringLiteral("Read"));
    cnn.Abrir(QString(), QStringLiteral("SRV"), QStringLiteral("Bd"));
    EXPECT_EQ(cnn.Consulta(QStringLiteral("SELECT * FROM Cta"))->RecordCount(), 0);
    // The low byte of an extended SQLite code is its primary code, so the check holds for
    // whichever variant of the read-only error is reported.
    EXPECT_EQ(NumeroDeError([&] { cnn.Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta) VALUES ('1')")); }) & 0xFF,
              SQLITE_READONLY);
    EXPECT_EQ(NumeroDeError([&] { cnn.setPropiedad(QStringLiteral("Persist Security Info"), true); }),
              err::kArgumentoInvalido);
}

TEST(ConexionBD, UnaTransaccionDeLecturaVeUnaFotoYNoDetieneAlEscritor) {
    CreaBD(QStringLiteral("Bd"), kDdl);
    auto escritor = Abre(QStringLiteral("Bd"));
    Conexion lector;
    lector.setPropiedad(QStringLiteral("Mode"), QStringLiteral("Read"));
    lector.Abrir(QString(), QStringLiteral("SRV"), QStringLiteral("Bd"));
    lector.IniciaTrans();
    // This first read fixes the snapshot that the transaction keeps seeing, so it must run before
    // the writer starts.
    EXPECT_EQ(lector.Consulta(QStringLiteral("SELECT * FROM Cta"))->RecordCount(), 0);
    // The writer's own transaction is not kept waiting by the open read.
    escritor->IniciaTrans();
    escritor->Ejecuta(QStringLiteral("INSERT INTO Cta (NumCta) VALUES ('1')"));
    escritor->ConfirmaTrans();
    // The insert is already committed, yet the reader still counts 0 until it ends its own
    // transaction. A report that runs several queries inside one transaction therefore gets
    // figures that agree with each other.
    EXPECT_EQ(lector.Consulta(QStringLiteral("SELECT * FROM Cta"))->RecordCount(), 0);
    lector.ConfirmaTrans();
    EXPECT_EQ(lector.Consulta(QStringLiteral("SELECT * FROM Cta"))->RecordCount(), 1);
}
