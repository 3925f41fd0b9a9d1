// What the components see of a database is the same on both providers: the same
// statements, values read back by their declared types, the same error numbers,
// staged creation, the write lock and read-only connections. Each case runs on
// the SQLite files and, when the tests have one, on a PostgreSQL server.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QElapsedTimer>
#include <QTemporaryFile>

#include "EntornoPruebas.h"
#include "Procesos.h"
#include "base/Reloj.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/DefinicionTabla.h"
#include "utilvex/bd/FilaLeida.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/bd/TransaccionEnCurso.h"

using namespace utilvex;
using namespace utilvex::bd;
namespace err = utilvex::errores;

namespace {

// SQLite's result codes, the numbers both providers give.
constexpr long kOcupada = 5, kSoloLectura = 8, kCheck = 275, kForanea = 787, kNoNulo = 1299, kLlave = 1555;

// Runs the callable and returns the number of the ErrorLdv it throws, or 0 when it finishes.
// Comparing this number is how the tests state that both providers refuse the same thing. Other
// exceptions pass through and fail the test.
template <class F>
long NumeroDeError(F&& f, QString* descripcion = nullptr) {
    try {
        f();
    } catch (const ErrorLdv& e) {
        // Written only on an error; after a success the caller's text keeps its earlier value.
        if (descripcion) *descripcion = e.Descripcion();
        return e.Numero();
    }
    return 0;
}

// The catalogue table most tests use, with one column for nearly each declared type. Only NumCta
// and Nombre have to be given in an insert: the others have a default, admit null or are computed,
// and Foto may be left out although it is declared without either.
DefinicionTabla Catalogo() {
    DefinicionTabla t{QStringLiteral("Cta001ene2026")};
    t << Columna::Char(QStringLiteral("NumCta"), 5).Clave() << Columna::VarChar(QStringLiteral("Nombre"), 8)
      << Columna::Money(QStringLiteral("Saldo"), 0.0) << Columna::Bit(QStringLiteral("Activa"), true)
      << Columna::TinyInt(QStringLiteral("Nivel")).Defecto(1) << Columna::Int(QStringLiteral("Veces")).Defecto(0)
      << Columna::SmallDateTime(QStringLiteral("Alta")).Nula()
      << Columna::Calculada(QStringLiteral("Triple"), QStringLiteral("Saldo * 3"))
      << Columna::Imagen(QStringLiteral("Foto"));
    t.Indice(QStringLiteral("Cta001ene2026_Nombre"), {QStringLiteral("Nombre")});
    return t;
}

// Its NumCta refers to the key of the catalogue table, so that table must exist first and a row
// here needs an account there.
DefinicionTabla Movimientos() {
    DefinicionTabla t{QStringLiteral("Mov001ene2026")};
    t << Columna::Identidad(QStringLiteral("Id"))
      << Columna::Char(QStringLiteral("NumCta"), 5)
             .Referencia(QStringLiteral("Cta001ene2026"), QStringLiteral("NumCta"));
    return t;
}

// Runs each test once per provider: the parameter is false for SQLite and true for PostgreSQL. The
// only difference is the server name chosen in SetUp; the helpers and nearly all the test code are
// shared. Tests first create a database under a name of their own and then open connections to it.
class Proveedores : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        servidor_ = GetParam() ? pruebas::ServidorPg() : QStringLiteral("SRV");
        // A skip in SetUp also keeps the test body from running, so a machine without a test
        // server reports these cases as skipped, not failed.
        if (servidor_.isEmpty()) GTEST_SKIP() << "sin servidor PostgreSQL de pruebas (LEDVORA_PG_SERVICIO)";
    }
    // Creates both tables in a staged database and publishes it. The catalogue goes first because
    // the movements refer to it, and without the publishing step Abre would not find the name.
    void CreaEmpresa(const QString& nombre) {
        CreacionBD c(servidor_, nombre);
        CreaTabla(c.Cnn(), Catalogo());
        CreaTabla(c.Cnn(), Movimientos());
        c.Publica();
    }
    // Each call returns a separate connection, which lets a test hold two on the same database.
    // The properties have to be set before Abrir uses them.
    std::unique_ptr<Conexion> Abre(const QString& nombre, bool lectura = false) {
        auto cnn = std::make_unique<Conexion>();
        cnn->setPropiedad(QStringLiteral("Data Source"), servidor_);
        cnn->setPropiedad(QStringLiteral("Initial Catalog"), nombre);
        // Left unset for normal use, so only the connections asked for as read-only differ from
        // the default.
        if (lectura) cnn->setPropiedad(QStringLiteral("Mode"), QStringLiteral("Read"));
        cnn->Abrir();
        return cnn;
    }
    QString servidor_;
};

}  // namespace

TEST_P(Proveedores, LosValoresVuelvenPorSuTipoDeclarado) {
    CreaEmpresa(QStringLiteral("Empresa Uno"));
    // The name is found despite the other case and the blanks around it.
    auto cnn = Abre(QStringLiteral(" EMPRESA uno "));
    EXPECT_EQ(cnn->TablasDeUsuario(), (QStringList{QStringLiteral("Cta001ene2026"), QStringLiteral("Mov001ene2026")}));
    EXPECT_TRUE(cnn->ExisteTabla(QStringLiteral("cta001ENE2026")));
    EXPECT_FALSE(cnn->ExisteTabla(QStringLiteral("Cta002ene2026")));
    EXPECT_TRUE(cnn->ExisteIndice(QStringLiteral("cta001ene2026_nombre")));
    // Nombre has an index but Saldo has none, so this name must not be found.
    EXPECT_FALSE(cnn->ExisteIndice(QStringLiteral("Cta001ene2026_Saldo")));
    // The length is explicit because the first byte is zero; measured as a C string the array
    // would be empty.
    const QByteArray foto("\x00\x01\xff", 3);
    // Ejecuta returns the number of rows affected. Nivel, Veces and Triple are left out on
    // purpose, to be read back as defaults and as a computed value.
    EXPECT_EQ(cnn->Ejecuta(QStringLiteral("INSERT INTO \"Cta001ene2026\" (NumCta, Nombre, Saldo, Activa, Alta, Foto) "
                                          "VALUES (?, ?, ?, ?, ?, ?)"),
                           {QStringLiteral("ab"), QStringLiteral("Ñandú"), 1000000.1234, false,
                            QDateTime(QDate(2026, 1, 31), QTime(13, 45)), foto}),
              1);
    auto rs = cnn->Consulta(QStringLiteral("SELECT NumCta, Nombre, Saldo, Activa, Nivel, Veces, Alta, Triple, Foto, "
                                           "Saldo * 2 AS Doble FROM \"Cta001ene2026\" WHERE NumCta = ?"),
                            {QStringLiteral("ab")});
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Campos(0).Nombre(), QStringLiteral("NumCta"));
    EXPECT_EQ(rs->Campos(9).Nombre(), QStringLiteral("Doble"));
    EXPECT_EQ(rs->Valor(QStringLiteral("NumCta")), QVariant(QStringLiteral("ab   ")));
    EXPECT_EQ(rs->Valor(QStringLiteral("Nombre")), QVariant(QStringLiteral("Ñandú")));
    EXPECT_EQ(rs->Valor(QStringLiteral("Saldo")), QVariant(1000000.1234));
    EXPECT_EQ(rs->Valor(QStringLiteral("Activa")), QVariant(false));
    EXPECT_EQ(rs->Valor(QStringLiteral("Nivel")).toInt(), 1);
    EXPECT_EQ(rs->Valor(QStringLiteral("Alta")).toDateTime(), QDateTime(QDate(2026, 1, 31), QTime(13, 45)));
    EXPECT_EQ(rs->Campos(QStringLiteral("Alta")).Fecha(), QDate(2026, 1, 31));
    // 64-bit arithmetic: far above the 32-bit range of the scaled amount.
    EXPECT_EQ(rs->Valor(QStringLiteral("Triple")), QVariant(3000000.3702));
    // An expression of the query, with no declared column behind it, is still read as money:
    // 10000001234 ten-thousandths doubled.
    EXPECT_EQ(rs->Campos(QStringLiteral("Doble")).MonedaEscalada(), 20000002468LL);
    EXPECT_EQ(rs->Valor(QStringLiteral("Foto")).toByteArray(), foto);
    // The parts of a compound SELECT under an unnamed subquery: its columns keep their tables' types.
    rs = cnn->Consulta(QStringLiteral("SELECT NumCta, Saldo, Activa FROM (SELECT NumCta, Saldo, Activa FROM "
                                      "\"Cta001ene2026\" WHERE NumCta = ? UNION ALL SELECT NumCta, Saldo, Activa "
                                      "FROM \"Cta001ene2026\" WHERE NumCta = ?) ORDER BY NumCta"),
                       {QStringLiteral("ab"), QStringLiteral("AB")});
    // "ab" and "AB" both match the one stored row, and UNION ALL keeps the repeat, so two rows
    // come back.
    ASSERT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rs->Valor(QStringLiteral("Saldo")), QVariant(1000000.1234));
    EXPECT_EQ(rs->Valor(QStringLiteral("Activa")), QVariant(false));
}

// A compound's columns read as those of its first select, also through a subquery.
TEST_P(Proveedores, UnaConsultaCompuestaLeeLosTiposDeSuPrimeraSelect) {
    CreaEmpresa(QStringLiteral("Compuesta"));
    auto cnn = Abre(QStringLiteral("Compuesta"));
    cnn->Ejecuta(QStringLiteral("INSERT INTO \"Cta001ene2026\" (NumCta, Nombre, Saldo, Activa) VALUES (?, ?, ?, ?)"),
                 {QStringLiteral("ab"), QStringLiteral("Caja"), 100.0001, true});
    // The second statement puts a constant before the money column within the subquery, so a type
    // taken from the wrong position would show up as a wrong Saldo or Activa.
    for (const QString& sql : {QStringLiteral("SELECT Saldo, Activa FROM \"Cta001ene2026\" UNION ALL "
                                              "SELECT Saldo, Activa FROM \"Cta001ene2026\" WHERE Saldo > ?"),
                               QStringLiteral("SELECT Saldo, Activa FROM (SELECT 1 AS Parte, Saldo, Activa FROM "
                                              "\"Cta001ene2026\" UNION ALL SELECT 2, Saldo, Activa FROM "
                                              "\"Cta001ene2026\" WHERE Saldo > ?) AS Partes ORDER BY Parte")}) {
        SCOPED_TRACE(sql.toStdString());
        // The balance is above the bound 0, so the second part also returns the row and both parts
        // of the compound are checked.
        auto rs = cnn->Consulta(sql, {0});
        ASSERT_EQ(rs->RecordCount(), 2);
        // A new recordset already stands on its first row, so the loop needs no MoveFirst.
        for (; !rs->EOF_(); rs->MoveNext()) {
            EXPECT_EQ(rs->Valor(QStringLiteral("Saldo")), QVariant(100.0001));
            // Checks the type itself, since a 1 read as an integer would also convert to true.
            EXPECT_EQ(rs->Valor(QStringLiteral("Activa")).typeId(), QMetaType::Bool);
        }
    }
}

TEST_P(Proveedores, LasReglasDeLasColumnasDanElMismoNumero) {
    CreaEmpresa(QStringLiteral("Reglas"));
    auto cnn = Abre(QStringLiteral("Reglas"));
    const QString inserta =
        QStringLiteral("INSERT INTO \"Cta001ene2026\" (NumCta, Nombre, Activa, Nivel) VALUES (?, ?, ?, ?)");
    // These two rows must go in first: the duplicate key cases below collide with them.
    cnn->Ejecuta(inserta, {QStringLiteral("1"), QStringLiteral("Caja"), 1, 1});
    cnn->Ejecuta(inserta, {QStringLiteral("ñu"), QStringLiteral("Bancos"), 1, 1});
    // Each row of values breaks a single rule, so the number can have only one cause: a repeated
    // key, a text of 15 characters in a width of 8, a bit of 2, a TinyInt of 256 or a null name.
    const struct {
        QVariantList valores;
        long numero;
    } casos[] = {
        {{QStringLiteral("1"), QStringLiteral("Otra"), 1, 1}, kLlave},
        // Keys compare as the layer compares texts: case and trailing blanks ignored.
        {{QStringLiteral("ÑU "), QStringLiteral("Otra"), 1, 1}, kLlave},
        {{QStringLiteral("2"), QStringLiteral("Demasiado larga"), 1, 1}, kCheck},
        {{QStringLiteral("3"), QStringLiteral("Bit"), 2, 1}, kCheck},
        {{QStringLiteral("4"), QStringLiteral("Nivel"), 1, 256}, kCheck},
        {{QStringLiteral("5"), QVariant(), 1, 1}, kNoNulo},
    };
    for (const auto& c : casos) {
        QString desc;
        EXPECT_EQ(NumeroDeError([&] { cnn->Ejecuta(inserta, c.valores); }, &desc), c.numero) << desc.toStdString();
    }
    // An explicit 0 is stored as given and not taken as a request for a generated number. The next
    // insert leaves Id out and receives 1.
    cnn->Ejecuta(QStringLiteral("INSERT INTO \"Mov001ene2026\" (Id, NumCta) VALUES (0, ?)"), {QStringLiteral("1")});
    cnn->Ejecuta(QStringLiteral("INSERT INTO \"Mov001ene2026\" (NumCta) VALUES (?)"), {QStringLiteral("1")});
    auto rs = cnn->Consulta(QStringLiteral("SELECT Id FROM \"Mov001ene2026\" ORDER BY Id"));
    ASSERT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(rs->Valor(QStringLiteral("Id")).toInt(), 0);
    rs->MoveNext();
    EXPECT_EQ(rs->Valor(QStringLiteral("Id")).toInt(), 1);
    EXPECT_EQ(NumeroDeError([&] {
                  // The catalogue has no account 9, so the reference fails.
                  cnn->Ejecuta(QStringLiteral("INSERT INTO \"Mov001ene2026\" (NumCta) VALUES (?)"),
                               {QStringLiteral("9")});
              }),
              kForanea);
}

TEST_P(Proveedores, LaCreacionApareceEnteraONadaYNuncaSobrescribe) {
    EXPECT_FALSE(ExisteBaseDatos(servidor_, QStringLiteral("Nueva")));
    {
        // Without a call to Publica the database stays out of sight, even to ExisteBaseDatos on
        // the same server, and the end of the block discards it.
        CreacionBD c(servidor_, QStringLiteral("Nueva"));
        CreaTabla(c.Cnn(), Catalogo());
        EXPECT_FALSE(ExisteBaseDatos(servidor_, QStringLiteral("Nueva")));
    }  // discarded
    EXPECT_FALSE(ExisteBaseDatos(servidor_, QStringLiteral("Nueva")));
    // Opening a name that does not exist fails and does not create it.
    EXPECT_EQ(NumeroDeError([&] { Abre(QStringLiteral("Nueva")); }), err::kFallaGeneral);
    CreaEmpresa(QStringLiteral("Nueva"));
    EXPECT_TRUE(ExisteBaseDatos(servidor_, QStringLiteral("NUEVA")));
    EXPECT_FALSE(RutaBaseDatos(servidor_, QStringLiteral("nueva")).isEmpty());
    // The constructor itself refuses a name already taken, in whatever case it is written, and the
    // next line shows that "master" counts as taken.
    EXPECT_EQ(NumeroDeError([&] { CreacionBD c(servidor_, QStringLiteral("nueva")); }), err::kBDExiste);
    EXPECT_EQ(NumeroDeError([&] { CreacionBD c(servidor_, QStringLiteral("master")); }), err::kBDExiste);
    // "master" opens as the catalogue of the server, from which the other databases can be looked
    // up.
    auto master = Abre(QStringLiteral("master"));
    EXPECT_TRUE(master->EsCatalogo());
    EXPECT_TRUE(master->ExisteBaseDatos(QStringLiteral("Nueva")));
    // A creation killed midway leaves nothing behind once the next one runs.
    const pid_t hijo = pruebas::IniciaProceso([&] {
        CreacionBD c(servidor_, QStringLiteral("Matada"));
        CreaTabla(c.Cnn(), Catalogo());
        // _exit ends the child without running destructors, so the CreacionBD cannot discard its
        // work. This imitates a process killed halfway.
        _exit(0);
        return 0;
    });
    // The child has to be gone before the next creation, which is the one expected to clear what
    // it left.
    EXPECT_EQ(pruebas::EsperaProceso(hijo), 0);
    CreaEmpresa(QStringLiteral("Siguiente"));
    EXPECT_FALSE(ExisteBaseDatos(servidor_, QStringLiteral("Matada")));
    if (GetParam()) {
        auto cat = Abre(QStringLiteral("master"));
        // On the server a leftover would be a real database under a provisional name, so looking
        // for "Matada" is not enough; the catalogue is searched for the provisional prefix too.
        auto rs = cat->Consulta(QStringLiteral("SELECT datname FROM pg_database WHERE datname LIKE ?"),
                                {QStringLiteral(".creando-%")});
        EXPECT_EQ(rs->RecordCount(), 0);
    }
}

TEST_P(Proveedores, UnEscritorEsperaAlOtroYDesistePasadoElPlazo) {
    CreaEmpresa(QStringLiteral("Turnos"));
    // Two connections to one database play the two writers; the first holds the write turn until
    // its transaction is confirmed.
    auto a = Abre(QStringLiteral("Turnos"));
    auto b = Abre(QStringLiteral("Turnos"));
    {
        TransaccionEnCurso t(*a);
        a->Ejecuta(QStringLiteral("INSERT INTO \"Cta001ene2026\" (NumCta, Nombre) VALUES ('1', 'Caja')"));
        // IntentaTrans reports a taken turn by returning false. It throws nothing, opens no
        // transaction and leaves the error list empty, unlike IniciaTrans below.
        EXPECT_FALSE(b->IntentaTrans());
        EXPECT_FALSE(b->EnTransaccion());
        EXPECT_TRUE(b->Errores().isEmpty());
        QElapsedTimer reloj;
        reloj.start();
        EXPECT_EQ(NumeroDeError([&] { b->IniciaTrans(); }), kOcupada);
        // The refusal must come after a wait, not at once; the bound is in milliseconds, so this
        // test takes at least four and a half seconds per provider.
        EXPECT_GE(reloj.elapsed(), 4500);
        EXPECT_FALSE(b->EnTransaccion());
        // The readers keep reading the last committed state.
        EXPECT_EQ(b->Consulta(QStringLiteral("SELECT NumCta FROM \"Cta001ene2026\""))->RecordCount(), 0);
        // Confirming frees the turn, and the second connection can then begin its own transaction
        // and see the row.
        t.Confirma();
    }
    TransaccionEnCurso t(*b);
    EXPECT_EQ(b->Consulta(QStringLiteral("SELECT NumCta FROM \"Cta001ene2026\""))->RecordCount(), 1);
    t.Confirma();
}

TEST_P(Proveedores, UnaConexionDeLecturaNoEscribe) {
    CreaEmpresa(QStringLiteral("Lectura"));
    auto cnn = Abre(QStringLiteral("Lectura"), true);
    // The refusal has SQLite's read-only number on both providers. The query that follows shows
    // that the connection still reads and that no row got in.
    EXPECT_EQ(NumeroDeError([&] {
                  cnn->Ejecuta(QStringLiteral("INSERT INTO \"Cta001ene2026\" (NumCta, Nombre) VALUES ('1', 'Caja')"));
              }),
              kSoloLectura);
    EXPECT_EQ(cnn->Consulta(QStringLiteral("SELECT NumCta FROM \"Cta001ene2026\""))->RecordCount(), 0);
}

// Rows read without a recordset give what the recordset gives, by the names asked for.
TEST_P(Proveedores, LasFilasSinRecordsetDanLosValoresDeLasColumnasNombradas) {
    CreaEmpresa(QStringLiteral("Filas"));
    auto cnn = Abre(QStringLiteral("Filas"));
    const QString alta =
        QStringLiteral("INSERT INTO \"Cta001ene2026\" (NumCta, Nombre, Veces, Alta) VALUES (?, ?, ?, ?)");
    // Veces is 7, 0 and 9, so the condition "below 8" used further on keeps the first two rows and
    // leaves out the third.
    cnn->Ejecuta(alta, {QStringLiteral("a"), QStringLiteral("Ñandú"), 7, QDateTime(QDate(2026, 1, 31), QTime(13, 45))});
    cnn->Ejecuta(alta, {QStringLiteral("b"), QStringLiteral("Caja"), 0, QVariant()});
    cnn->Ejecuta(alta, {QStringLiteral("c"), QStringLiteral("Fuera"), 9, QVariant()});
    struct Leida {
        std::int64_t veces;
        QString nombre;
        QDate alta;
        bool altaNula;
        // The generated comparison goes member by member and lets whole vectors be compared in one
        // check.
        bool operator==(const Leida&) const = default;
    };
    std::vector<Leida> leidas;
    // The indexes given to FilaLeida follow the list of names, not the SELECT: 0 is Veces,
    // although it is the fourth column of the query. The names are matched without regard to case.
    // The callback runs once per row, and here it copies the values out.
    cnn->LeeFilas(QStringLiteral("SELECT NumCta, Alta, Nombre, Veces FROM \"Cta001ene2026\" WHERE Veces < ? "
                                 "ORDER BY NumCta"),
                  {8}, {"veces", "NOMBRE", "Alta"}, [&](const FilaLeida& f) {
                      // Dia gives an invalid date for a null, the same as QDate(), and EsNulo
                      // tells the null directly.
                      leidas.push_back({f.Entero(0), f.Texto(1), f.Dia(2), f.EsNulo(2)});
                  });
    EXPECT_EQ(leidas, (std::vector<Leida>{{7, QStringLiteral("Ñandú"), QDate(2026, 1, 31), false},
                                          {0, QStringLiteral("Caja"), QDate(), true}}));
    int llamadas = 0;
    // No row has Veces above 100, so the callback is not called and the count stays at 0.
    cnn->LeeFilas(QStringLiteral("SELECT Veces FROM \"Cta001ene2026\" WHERE Veces > ?"), {100}, {"Veces"},
                  [&](const FilaLeida&) { ++llamadas; });
    EXPECT_EQ(llamadas, 0);
    // Emptied so that the size of 1 checked below counts only the failure that follows.
    cnn->LimpiaErrores();
    EXPECT_EQ(NumeroDeError([&] {
                  // Nombre exists in the table but not in this SELECT, so it is an unknown field.
                  // The error comes before a row is handed to the callback.
                  cnn->LeeFilas(QStringLiteral("SELECT Veces FROM \"Cta001ene2026\""), {}, {"Nombre"},
                                [&](const FilaLeida&) { ++llamadas; });
              }),
              err::kCampoDesconocido);
    EXPECT_EQ(cnn->Errores().size(), 1);
    EXPECT_EQ(NumeroDeError([&] {
                  // The statement has one placeholder and no value for it, which is refused before
                  // the callback runs.
                  cnn->LeeFilas(QStringLiteral("SELECT Veces FROM \"Cta001ene2026\" WHERE Veces > ?"), {}, {"Veces"},
                                [&](const FilaLeida&) { ++llamadas; });
              }),
              err::kParametros);
    EXPECT_EQ(llamadas, 0);
}

TEST_P(Proveedores, LaFechaPorDefectoEsLaDelRelojDeLaEstacion) {
    CreacionBD c(servidor_, QStringLiteral("Reloj"));
    DefinicionTabla t{QStringLiteral("Mon001")};
    t << Columna::Identidad(QStringLiteral("NumMoneda"))
      << Columna::SmallDateTime(QStringLiteral("FechaAlta")).DefectoAhora();
    CreaTabla(c.Cnn(), t);
    c.Publica();
    auto cnn = Abre(QStringLiteral("Reloj"));
    const QString inserta = QStringLiteral("INSERT INTO \"Mon001\" (NumMoneda) VALUES (?)");
    // Seconds are dropped, not rounded; each write sees the clock as it is then, in a transaction or not.
    base::FijaReloj(QDateTime(QDate(2031, 3, 15), QTime(10, 20, 50)));
    cnn->Ejecuta(inserta, {1});
    // The clock is moved between writes on the same open connection, so a time remembered from the
    // first insert would fail here. The third time lies before the others, which shows that the
    // clock may also go back.
    base::FijaReloj(QDateTime(QDate(2040, 12, 31), QTime(23, 59)));
    {
        TransaccionEnCurso tr(*cnn);
        cnn->Ejecuta(inserta, {2});
        tr.Confirma();
    }
    base::FijaReloj(QDateTime(QDate(1999, 7, 1), QTime(8, 5)));
    cnn->Ejecuta(inserta, {3});
    // The clock is shared by the whole process, so it is released before the checks, where the
    // ASSERT could leave the test early.
    base::LiberaReloj();
    auto rs = cnn->Consulta(QStringLiteral("SELECT NumMoneda, FechaAlta FROM \"Mon001\" ORDER BY NumMoneda"));
    const QDateTime esperadas[] = {QDateTime(QDate(2031, 3, 15), QTime(10, 20)),
                                   QDateTime(QDate(2040, 12, 31), QTime(23, 59)),
                                   QDateTime(QDate(1999, 7, 1), QTime(8, 5))};
    ASSERT_EQ(rs->RecordCount(), 3);
    for (const QDateTime& e : esperadas) {
        // The fixed time 10:20:50 is expected as 10:20; rounding would have given 10:21.
        EXPECT_EQ(rs->Valor(QStringLiteral("FechaAlta")).toDateTime(), e)
            << rs->Valor(QStringLiteral("NumMoneda")).toInt();
        rs->MoveNext();
    }
}

// Texts compare as the layer compares them wherever an operand is a bare text
// column: case (full folding, "ß" as "SS") and trailing blanks ignored, ordered
// by the folded text; a function's result and an exact column compare exactly.
TEST_P(Proveedores, LosTextosSeComparanComoLosComparaLaCapa) {
    CreaEmpresa(QStringLiteral("Textos"));
    auto cnn = Abre(QStringLiteral("Textos"));
    const QString inserta = QStringLiteral("INSERT INTO \"Cta001ene2026\" (NumCta, Nombre) VALUES (?, ?)");
    // The rows are chosen to tell the rules apart: "ß" against "SS", accented capitals, trailing
    // blanks, and two names that differ only in case.
    for (const auto& [cta, nombre] : {std::pair{u"a1", u"Straße"}, std::pair{u"B2", u"ÑANDÚ"},
                                      std::pair{u"c3", u"abc  "}, std::pair{u"D4", u"Zeta"}, std::pair{u"e5", u"zeta"}})
        cnn->Ejecuta(inserta, {QString::fromUtf16(cta), QString::fromUtf16(nombre)});
    // Each row as its key, or as "key:count" for a group, in the order read.
    auto filas = [&](const QString& sql, const QVariantList& valores, const QString& columna) {
        auto rs = cnn->Consulta(sql, valores);
        QStringList r;
        // A query with more than one column is taken as a grouped one and must name its count "n".
        const bool grupo = rs->NumCampos() > 1;
        for (; !rs->EOF_(); rs->MoveNext()) {
            // Folded because a group of "Zeta" and "zeta" may show either spelling. Folding also
            // removes the padding of NumCta, so the key "B2" appears as "b2".
            const QString clave = PliegaTexto(rs->Valor(columna).toString());
            r << (grupo ? clave + u':' + rs->Valor(QStringLiteral("n")).toString() : clave);
        }
        return r.join(u',');
    };
    const QString cta = QStringLiteral("NumCta"), nombre = QStringLiteral("Nombre"), firma = QStringLiteral("Firma");
    const QString de = QStringLiteral("SELECT NumCta FROM \"Cta001ene2026\" c ");
    // The order is that of the folded text, in which "ñ" comes after "z". So "ñandú" is at or
    // above "Z" and sorts last, and it falls outside the range from ABC to STRASSE, which keeps
    // only abc and strasse. The substr case finds only "zeta", because the first letter of "Zeta"
    // is compared exactly.
    const struct {
        QString sql;
        QVariantList valores;
        const char16_t* filas;
    } casos[] = {
        {de + "WHERE Nombre = ? ORDER BY NumCta", {QStringLiteral("STRASSE")}, u"a1"},
        {de + "WHERE ? = c.Nombre ORDER BY NumCta", {QStringLiteral("ñandú ")}, u"b2"},
        {de + "WHERE Nombre = ? ORDER BY NumCta", {QStringLiteral("ABC")}, u"c3"},
        {de + "WHERE Nombre <> ? ORDER BY NumCta", {QStringLiteral("ZETA")}, u"a1,b2,c3"},
        {de + "WHERE Nombre < ? ORDER BY NumCta", {QStringLiteral("b")}, u"c3"},
        {de + "WHERE c.Nombre >= ? ORDER BY NumCta", {QStringLiteral("Z")}, u"b2,d4,e5"},
        {de + "WHERE Nombre IN (?, ?) ORDER BY NumCta",
         {QStringLiteral("ZETA"), QStringLiteral("strasse")},
         u"a1,d4,e5"},
        {de + "WHERE Nombre NOT IN (?) ORDER BY NumCta", {QStringLiteral("ZETA ")}, u"a1,b2,c3"},
        {de + "WHERE Nombre BETWEEN ? AND ? ORDER BY NumCta",
         {QStringLiteral("ABC"), QStringLiteral("STRASSE")},
         u"a1,c3"},
        {de + "WHERE NumCta = ?", {QStringLiteral("A1 ")}, u"a1"},
        {de + "WHERE NumCta IN (SELECT NumCta FROM \"Cta001ene2026\" WHERE Nombre = ?)",
         {QStringLiteral("zETA")},
         u"d4,e5"},
        {de + "ORDER BY NumCta DESC", {}, u"e5,d4,c3,b2,a1"},
        {de + "ORDER BY c.Nombre, NumCta", {}, u"c3,a1,d4,e5,b2"},
        // A function's result compares exactly.
        {de + "WHERE substr(Nombre, 1, 1) = ? ORDER BY NumCta", {QStringLiteral("z")}, u"e5"},
        {QStringLiteral("SELECT Nombre, COUNT(*) AS n FROM \"Cta001ene2026\" GROUP BY Nombre ORDER BY Nombre"),
         {},
         u"abc:1,strasse:1,zeta:2,ñandú:1"},
        {QStringLiteral("SELECT Nombre, COUNT(*) AS n FROM \"Cta001ene2026\" GROUP BY Nombre HAVING COUNT(*) > 1"),
         {},
         u"zeta:2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql.toStdString());
        // Statements that begin with the common SELECT are read by NumCta, the grouped ones by
        // Nombre.
        EXPECT_EQ(filas(c.sql, c.valores, c.sql.startsWith(de) ? cta : nombre), QString::fromUtf16(c.filas));
    }
    // An UPDATE compares the same way: "Zeta" and "zeta" both match "ZETA  ", so two rows change.
    EXPECT_EQ(cnn->Ejecuta(QStringLiteral("UPDATE \"Cta001ene2026\" SET Nombre = ? WHERE Nombre = ?"),
                           {QStringLiteral("Cero"), QStringLiteral("ZETA  ")}),
              2);

    // A table created after the connection read its first statement, with an exact column.
    DefinicionTabla t{QStringLiteral("Claves")};
    // One column is named like the SQL keyword "natural" and used without quotes in the statements
    // below, so its name has to be recognised as a column there.
    t << Columna::Char(QStringLiteral("Firma"), 8).Exacta() << Columna::VarChar(QStringLiteral("Dueno"), 8)
      << Columna::Char(QStringLiteral("natural"), 1).Nula();
    t.Indice(QStringLiteral("Claves_Dueno"), {QStringLiteral("Dueno")});
    CreaTabla(*cnn, t);
    // The first row has a Firma and a Dueno that differ only in case, which the comparisons
    // between the two columns need.
    cnn->Ejecuta(QStringLiteral("INSERT INTO Claves (Firma, Dueno, natural) VALUES (?, ?, ?), (?, ?, ?)"),
                 {QStringLiteral("AbC"), QStringLiteral("abc"), QStringLiteral("D"), QStringLiteral("xyz"),
                  QStringLiteral("ANA"), QStringLiteral("A")});
    EXPECT_EQ(filas(QStringLiteral("SELECT Firma FROM Claves WHERE natural = ?"), {QStringLiteral("a")}, firma),
              QStringLiteral("xyz"));
    // Firma is declared exact, so "abc" does not find "AbC".
    EXPECT_EQ(filas(QStringLiteral("SELECT Firma FROM Claves WHERE Firma = ?"), {QStringLiteral("abc")}, firma),
              QString());
    // Between two columns the left one decides. With the exact Firma on the left nothing matches;
    // with Dueno on the left, in the next check, case is ignored and the first row is found, shown
    // folded as "abc".
    EXPECT_EQ(filas(QStringLiteral("SELECT Firma FROM Claves WHERE Firma = Dueno"), {}, firma), QString());
    EXPECT_EQ(filas(QStringLiteral("SELECT Firma FROM Claves WHERE Dueno = Firma"), {}, firma), QStringLiteral("abc"));
    EXPECT_EQ(filas(QStringLiteral("SELECT Firma FROM Claves WHERE Dueno = ?"), {QStringLiteral("ana ")}, firma),
              QStringLiteral("xyz"));
}

// The parameter becomes a readable suffix, so a failing test names its provider.
INSTANTIATE_TEST_SUITE_P(, Proveedores, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "PostgreSQL" : "SQLite"; });

// An unknown or unreachable service gives the connection error in Spanish, naming
// the service, and never shows a password of the service file.
TEST(ProveedorPostgreSQL, UnServicioDesconocidoOInalcanzableDaElErrorDeConexion) {
    QTemporaryFile servicios;
    ASSERT_TRUE(servicios.open());
    servicios.write("[caido]\nhost=/nonexistent\nport=1\nuser=contador\npassword=secreto99\n");
    // The file is read through its name by other code, so the bytes must leave the buffer before
    // the first connection attempt.
    servicios.flush();
    // Kept so that the variable can be put back at the end, since the environment belongs to the
    // whole process.
    const QByteArray previo = qgetenv("PGSERVICEFILE");
    qputenv("PGSERVICEFILE", servicios.fileName().toUtf8());
    // The first name is missing from the service file. The second is defined there, but its host
    // is a directory that does not exist. Both must end in the same error number and the same
    // opening words.
    for (const QString& servicio : {QStringLiteral("noexiste"), QStringLiteral("caido")}) {
        Conexion cnn;
        QString desc;
        EXPECT_EQ(
            NumeroDeError([&] { cnn.Abrir(QString(), QStringLiteral("pg:") + servicio, QStringLiteral("Bd")); }, &desc),
            err::kFallaGeneral);
        EXPECT_TRUE(desc.startsWith(QStringLiteral("No se puede conectar al servidor PostgreSQL del servicio \"") +
                                    servicio + u'"'))
            << desc.toStdString();
        EXPECT_FALSE(desc.contains(QStringLiteral("secreto99")));
        // ASSERT, because the next line reads the first entry and needs it to exist.
        ASSERT_EQ(cnn.Errores().size(), 1);
        // The detail of the list entry is checked apart from the description, as it is a second
        // place where the text of the service file could appear.
        EXPECT_FALSE(cnn.Errores().at(0).Detalle.contains(QStringLiteral("secreto99")));
        // Starting a creation also connects, so it must fail with the same number; desc is
        // overwritten with this second message before it is checked.
        EXPECT_EQ(NumeroDeError([&] { CreacionBD c(QStringLiteral("pg:") + servicio, QStringLiteral("Bd")); }, &desc),
                  err::kFallaGeneral);
        EXPECT_FALSE(desc.contains(QStringLiteral("secreto99")));
    }
    // A null value means the variable was not set before, so it is removed again; setting it to an
    // empty text would not be the same.
    if (previo.isNull())
        qunsetenv("PGSERVICEFILE");
    else
        qputenv("PGSERVICEFILE", previo);
}
