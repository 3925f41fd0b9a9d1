// The access guard: start routine, global database, company existence, login,
// servers and current period, on real database files and a real settings file.
#include <QDate>

#include "ApoyoAcceso.h"
#include "base/Reloj.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/ClsUsuario.h"
#include "utilvex/bd/Recordset.h"

using namespace umbrava;
using pruebas_acceso::PruebaAcceso;
using utilvex::BiblioFunc;

namespace {

// Adds nothing to the shared fixture. A test here decides for itself whether to call Arranca, so
// some of them work on a guard without an open register.
class Vigilante : public PruebaAcceso {};

// Reads through the thread's global connection, so the register must be open. The value is trimmed
// because text columns can come back padded with blanks. There is no check for a row, so callers
// pass queries that give one.
QString Columna(const char* sql, const char* columna) {
    auto rs = CnnBDGlobal()->Consulta(QString::fromUtf8(sql));
    return rs->Valor(QString::fromUtf8(columna)).toString().trimmed();
}

}  // namespace

// ---------------------------------------------------------------- start and global database

TEST_F(Vigilante, PrimerArranqueCreaElRegistroConLosValoresDelArchivo) {
    // The quote in O'Brien checks that the name reaches the register as data, both as company name
    // and as database name, without breaking a statement.
    Arranca(QStringLiteral("[ACCESO]\nServidor=LOCAL\n[EMPRESADEF]\nRazonSocial=Contadores O'Brien\nCodPost=06600\n"));
    EXPECT_EQ(BiblioFunc().NomSrv(), QStringLiteral("LOCAL"));
    EXPECT_EQ(BiblioFunc().RutaBDGlobal(), pruebas::CarpetaDatos() + u'/');  // master's folder
    EXPECT_TRUE(mensajes.textos.isEmpty()) << mensajes.textos.join(u'|').toStdString();

    std::unique_ptr<utilvex::bd::Recordset> rs;
    ASSERT_EQ(vigilante->QueEmpresas(rs), NOERROR);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Valor(QStringLiteral("NumEmp")).toInt(), 1);
    EXPECT_EQ(rs->Valor(QStringLiteral("NomEmp")).toString().trimmed(), QStringLiteral("Contadores O'Brien"));
    EXPECT_EQ(Columna("SELECT RutaBD FROM Empresasm", "RutaBD"), pruebas::CarpetaDatos() + u'/');
    EXPECT_EQ(Columna("SELECT Servidor FROM Empresasm", "Servidor"), QStringLiteral("LOCAL"));
    // The file says 06600 and the register gives back 6600: the postal code does not keep its
    // leading zero.
    EXPECT_EQ(Columna("SELECT CodPost FROM Empresasm", "CodPost"), QStringLiteral("6600"));
    EXPECT_EQ(Columna("SELECT NomBaseDatos FROM Empresasm", "NomBaseDatos"), QStringLiteral("Contadores O'Brien"));
}

TEST_F(Vigilante, SegundoArranqueNoCreaNadaYUsaLosMarcadores) {
    Arranca(QStringLiteral("[EMPRESADEF]\nRazonSocial=Contadores O'Brien\n"));
    // Taken before the second start, to compare once the refused creation has run.
    const QStringList antes = BasesDeDatos();

    // A later run of the program: a new thread state, the same files.
    pruebas_acceso::ReiniciaComponente();
    // The thread state was reset, so building this guard runs the start routine again on the files
    // already there.
    ClsVigilante otro;
    // On this later start the default name is the placeholder, not the first company's name. The
    // last check below shows that the register itself still holds the first name.
    EXPECT_EQ(BiblioFunc().NomEmpxDefecto(), QStringLiteral("Empresa Invalida S.A. de C.V."));
    EXPECT_EQ(otro.ExisteBDGlobal(), NOERROR);

    // Creation on top of the existing register is refused and replaces nothing.
    EXPECT_FALSE(otro.CreaBDGlobal());
    EXPECT_FALSE(mensajes.textos.isEmpty());
    EXPECT_EQ(BasesDeDatos(), antes);
    // Columna needs the global connection, so the register is opened before the two queries.
    ASSERT_TRUE(otro.AbreBDGlobal());
    EXPECT_EQ(Columna("SELECT COUNT(*) AS N FROM Empresasm", "N"), QStringLiteral("1"));
    EXPECT_EQ(Columna("SELECT NomEmp FROM Empresasm", "NomEmp"), QStringLiteral("Contadores O'Brien"));
}

TEST_F(Vigilante, SinEmpresaDefLaPrimeraEmpresaFunciona) {
    ASSERT_TRUE(FijaClaveAdmin(QStringLiteral("ADM123")));
    Arranca();
    // The placeholder has 29 characters and the database name is its first 20, which ends just
    // before the dot after S.A. Contadores O'Brien has 18 and stays whole in the first test.
    EXPECT_EQ(Columna("SELECT NomBaseDatos FROM Empresasm", "NomBaseDatos"), QStringLiteral("Empresa Invalida S.A"));
    std::unique_ptr<ClsUsuario> usuario;
    std::unique_ptr<ClsEmpresa> empresa;
    // This admission also creates the company's database, which the next check then finds under
    // the shortened name.
    EXPECT_EQ(vigilante->SolicitoAcceso(QStringLiteral("ADM123"), 1, usuario, empresa), ACCESOPERMITIDO);
    EXPECT_EQ(vigilante->ExisteBDEmp(QStringLiteral("Empresa Invalida S.A")), NOERROR);
}

TEST_F(Vigilante, UnaCreacionFallidaNoDejaArchivo) {
    // A control character cannot be written into the table definition.
    pruebas::EscribeIni(QStringLiteral("[EMPRESADEF]\nRazonSocial=Contadores\x01Sucios\n"));
    ClsVigilante v;
    EXPECT_NE(v.ExisteBDGlobal(), NOERROR);
    EXPECT_FALSE(v.CreaBDGlobal());
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_FALSE(mensajes.textos[0].contains(QStringLiteral(": ")));  // the description alone
    // A half-made register left on disk could pass for a real one at the next start, so a failed
    // creation has to remove its file.
    EXPECT_TRUE(ArchivosDeDatos().isEmpty()) << ArchivosDeDatos().join(u' ').toStdString();
    EXPECT_NE(v.ExisteBDGlobal(), NOERROR);
    EXPECT_FALSE(v.AbreBDGlobal());
}

TEST_F(Vigilante, ElInicioCorreConElPrimerObjetoDelHilo) {
    pruebas::EscribeIni(QStringLiteral("[ACCESO]\nServidor=UNO\n"));
    // Only a user object is built, no guard, and the server name is already loaded: the start
    // routine does not depend on which class comes first.
    ClsUsuario usuario;
    EXPECT_EQ(BiblioFunc().NomSrv(), QStringLiteral("UNO"));
    pruebas::EscribeIni(QStringLiteral("[ACCESO]\nServidor=DOS\n"));
    ClsVigilante v;
    // The second file is ignored because the start routine has already run in this thread.
    EXPECT_EQ(BiblioFunc().NomSrv(), QStringLiteral("UNO"));
}

// ---------------------------------------------------------------- existence and lists

TEST_F(Vigilante, ExisteBDEmpSinImportarMayusculasNiBlancos) {
    Arranca();
    const QString global = BiblioFunc().BaseDatosEmp();
    EXPECT_EQ(vigilante->ExisteBDEmp(global), NOERROR);
    EXPECT_EQ(vigilante->ExisteBDEmp(QStringLiteral("  ") + global.toLower() + QStringLiteral("  ")), NOERROR);
    // A database that is not there is an ordinary answer, so the check after this one expects no
    // message.
    EXPECT_EQ(vigilante->ExisteBDEmp(QStringLiteral("NoExiste")), NOEXISTEBD);
    EXPECT_TRUE(mensajes.textos.isEmpty());
}

TEST_F(Vigilante, QueEmpresasSinRegistroAbierto) {
    // The register is never opened here. The call must answer with a code, leave the recordset
    // null and stay silent.
    ClsVigilante v;
    std::unique_ptr<utilvex::bd::Recordset> rs;
    EXPECT_EQ(v.QueEmpresas(rs), OBJINVALIDO);
    EXPECT_EQ(rs, nullptr);
    EXPECT_TRUE(mensajes.textos.isEmpty());
}

TEST_F(Vigilante, QueEmpresasEnOrdenDeNumero) {
    Arranca();
    AgregaEmpresa(QStringLiteral("Segunda"), QStringLiteral("Segunda"));
    AgregaEmpresa(QStringLiteral("Tercera"), QStringLiteral("Tercera"));
    std::unique_ptr<utilvex::bd::Recordset> rs;
    ASSERT_EQ(vigilante->QueEmpresas(rs), NOERROR);
    QList<int> numeros;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) numeros << rs->Valor(QStringLiteral("NumEmp")).toInt();
    // Creating the register gives number 1 to the first company, and the two added ones get 2 and
    // 3.
    EXPECT_EQ(numeros, (QList<int>{1, 2, 3}));
}

TEST_F(Vigilante, ObtenServidores) {
    Arranca(QStringLiteral("[ACCESO]\nServidor=LOCAL\n"));
    // The tab stands before the name, even with a single server.
    EXPECT_EQ(vigilante->ObtenServidores(), QStringLiteral("\tLOCAL"));
}

// ---------------------------------------------------------------- current period

TEST_F(Vigilante, CreaPerActual) {
    // The clock is fixed because, without dates in the settings, the period is the single day of
    // today.
    base::FijaReloj(QDateTime(QDate(2027, 3, 15), QTime(9, 0)));
    ClsVigilante v;
    ClsPeriodo hoy = v.CreaPerActual();  // nothing in the settings file
    EXPECT_EQ(hoy.FechaInicial(), QDate(2027, 3, 15));
    EXPECT_EQ(hoy.FechaFinal(), QDate(2027, 3, 15));

    pruebas::EscribeIni(QStringLiteral("[ACCESO]\nPerAjt=0\nFecIniPer=01/02/2026\nFecFinPer=28/02/2026\n"));
    // The same guard sees the new dates, so the period is read from the file at each call and not
    // kept from the start. Dates are day first: 01/02/2026 is 1 February.
    ClsPeriodo febrero = v.CreaPerActual();
    EXPECT_EQ(febrero.FechaInicial(), QDate(2026, 2, 1));
    EXPECT_EQ(febrero.FechaFinal(), QDate(2026, 2, 28));
    EXPECT_FALSE(febrero.EsPerAjt());

    pruebas::EscribeIni(QStringLiteral("[ACCESO]\nPerAjt=1\nFecIniPer=01/12/2025\nFecFinPer=31/12/2025\n"));
    ClsPeriodo ajuste = v.CreaPerActual();
    EXPECT_TRUE(ajuste.EsPerAjt());
    // An adjustment period takes month 13 in its key although its dates lie in December: 2025
    // followed by 13 gives 202513.
    EXPECT_EQ(ajuste.ClvIniPer(), 202513);
}

// ---------------------------------------------------------------- login

namespace {

// Leaves the register open with company 1, Primera, and an administrator key set, but without that
// company's database. The first administrator login creates it.
class Acceso : public PruebaAcceso {
protected:
    void SetUp() override {
        PruebaAcceso::SetUp();
        // Must come before FijaClaveAdmin: writing the settings replaces the whole file, and a key
        // stored earlier would be lost.
        pruebas::EscribeIni(QStringLiteral("[EMPRESADEF]\nRazonSocial=Primera\n"));
        ASSERT_TRUE(FijaClaveAdmin(QStringLiteral("QZ7XK9")));
        Arranca();
    }

    // The same two pointers serve every call of a test, so a refusal after an admission shows
    // whether the old user and company were replaced.
    EnumResulAcceso Entra(const QString& clave, std::int16_t empresa) {
        return vigilante->SolicitoAcceso(clave, empresa, usuario, empresa_);
    }

    // Adds a user to the (connected) company's users table, key hashed.
    void AgregaUsuario(std::int16_t empresa, const QString& clave, const QString& nombre, const QString& perfil) {
        // The number only picks the table name. The row goes to the database now connected, so a
        // login to that company must come just before.
        CnnBDEmp()->Ejecuta(QStringLiteral("INSERT INTO %1 (ClvAcceso, Nombre, Perfil) VALUES (?, ?, ?)")
                                .arg(BiblioFunc().ArmaNomTabla(utilvex::USU_DAT, empresa)),
                            {HashDeClave(clave), nombre, perfil});
    }

    // Empty text means that no company was stored, which no number can be confused with.
    QString UltEmpSel() {
        std::int16_t n = -1;
        return BiblioFunc().ObtClvUltEmpSel(n) ? QString::number(n) : QString();
    }

    std::unique_ptr<ClsUsuario> usuario;
    std::unique_ptr<ClsEmpresa> empresa_;
};

}  // namespace

TEST_F(Acceso, SinBaseDeDatosSoloElAdministradorLaCrea) {
    const QStringList antes = BasesDeDatos();
    // QZ7XK is one character short of the real key and QZ7XK99 one too long, so a match on the
    // beginning is not enough.
    for (const char* clave : {"OTRA12", "", "   ", "QZ7XK", "QZ7XK99"}) {
        EXPECT_EQ(Entra(QString::fromUtf8(clave), 1), EMPRESAINVALIDA) << clave;
        EXPECT_EQ(empresa_, nullptr);
        EXPECT_EQ(usuario, nullptr);
    }
    EXPECT_EQ(BasesDeDatos(), antes);
    EXPECT_EQ(UltEmpSel(), QString());

    // Blanks and letter case are evened out before the key is compared.
    ASSERT_EQ(Entra(QStringLiteral("  qz7xk9 "), 1), ACCESOPERMITIDO) << mensajes.textos.join(u'|').toStdString();
    ASSERT_NE(usuario, nullptr);
    ASSERT_NE(empresa_, nullptr);
    EXPECT_EQ(empresa_->Clave(), 1);
    EXPECT_EQ(empresa_->FEstado(), CONECTADA);
    EXPECT_EQ(usuario->Estado(), CREADA);
    EXPECT_EQ(usuario->Perfil(), QString());
    EXPECT_EQ(usuario->Nombre().trimmed(), QStringLiteral("Usuario"));
    EXPECT_EQ(usuario->Clave(), *LeeHashClaveAdmin());  // the stored hash is the identity
    EXPECT_EQ(UltEmpSel(), QStringLiteral("1"));
    EXPECT_EQ(vigilante->ExisteBDEmp(QStringLiteral("Primera")), NOERROR);

    const QString usu = BiblioFunc().ArmaNomTabla(utilvex::USU_DAT, 1);
    const QString per = BiblioFunc().ArmaNomTabla(utilvex::PER_DAT, 1);
    auto rs = CnnBDEmp()->Consulta(QStringLiteral("SELECT ClvAcceso, Perfil FROM %1").arg(usu));
    // The new users table holds one row, the administrator who created it, and the periods table
    // starts empty.
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Valor(QStringLiteral("ClvAcceso")).toString(), usuario->Clave());
    EXPECT_EQ(CnnBDEmp()->Consulta(QStringLiteral("SELECT IDPer FROM %1").arg(per))->RecordCount(), 0);
}

TEST_F(Acceso, SinClaveDeAdministradorNadieCreaLaBase) {
    pruebas::EscribeIni(QStringLiteral("[EMPRESADEF]\nRazonSocial=Primera\n"));  // the setting is gone
    ASSERT_FALSE(ExisteClaveAdmin());
    const QStringList antes = BasesDeDatos();
    // The key that SetUp had set is refused, since no stored hash is left to compare it with.
    EXPECT_EQ(Entra(QStringLiteral("QZ7XK9"), 1), EMPRESAINVALIDA);
    EXPECT_EQ(BasesDeDatos(), antes);
}

TEST_F(Acceso, EmpresaSinRegistro) {
    EXPECT_EQ(Entra(QStringLiteral("QZ7XK9"), 42), EMPRESAINVALIDA);
    EXPECT_EQ(empresa_, nullptr);
}

TEST_F(Acceso, ClavesDeOtraEmpresaYClavesEscritasDeOtraForma) {
    ASSERT_EQ(Entra(QStringLiteral("QZ7XK9"), 1), ACCESOPERMITIDO);
    AgregaUsuario(1, QStringLiteral("ANA001"), QStringLiteral("Ana"), QStringLiteral("010300"));
    const std::int16_t segunda = AgregaEmpresa(QStringLiteral("Segunda"), QStringLiteral("Segunda"));
    // AgregaEmpresa only registers the company; this login creates its database, which the next
    // insert needs.
    ASSERT_EQ(Entra(QStringLiteral("QZ7XK9"), segunda), ACCESOPERMITIDO);
    AgregaUsuario(segunda, QStringLiteral("CLV002"), QStringLiteral("Beto"), QString());

    // Makes company 1 the last one stored and connected, so the refusal below has a known state to
    // preserve.
    ASSERT_EQ(Entra(QStringLiteral("ANA001"), 1), ACCESOPERMITIDO);
    EXPECT_EQ(UltEmpSel(), QStringLiteral("1"));
    EXPECT_EQ(usuario->Perfil(), QStringLiteral("010300"));

    // A key of company 2 on company 1: refused, company 1 stays connected, nothing stored.
    mensajes.textos.clear();
    EXPECT_EQ(Entra(QStringLiteral("CLV002"), 1), CLAVEINVALIDA);
    ASSERT_NE(empresa_, nullptr);
    EXPECT_EQ(empresa_->Clave(), 1);
    EXPECT_EQ(usuario, nullptr);
    EXPECT_EQ(CnnBDEmp()->BaseDatos().toUpper(), QStringLiteral("PRIMERA"));
    EXPECT_EQ(UltEmpSel(), QStringLiteral("1"));
    EXPECT_TRUE(mensajes.textos.isEmpty());

    // Keys compare trimmed and without regard to case.
    ASSERT_EQ(Entra(QStringLiteral(" clv002  "), segunda), ACCESOPERMITIDO);
    // The name column is 35 wide, so Beto comes back with 31 blanks after it.
    EXPECT_EQ(usuario->Nombre(), QStringLiteral("Beto").leftJustified(35));
    EXPECT_EQ(UltEmpSel(), QString::number(segunda));

    // An empty key never admits anyone, also where the database exists.
    EXPECT_EQ(Entra(QString(), segunda), CLAVEINVALIDA);
    EXPECT_EQ(Entra(QStringLiteral("      "), segunda), CLAVEINVALIDA);
    EXPECT_EQ(UltEmpSel(), QString::number(segunda));
}

TEST_F(Acceso, LaClaveNuncaQuedaEnClaro) {
    // Every path that touches the key: creation, admission, refusals, a user of its own.
    ASSERT_EQ(Entra(QStringLiteral("qz7xk9"), 1), ACCESOPERMITIDO);
    EXPECT_EQ(Entra(QStringLiteral("QZ7XK9"), 42), EMPRESAINVALIDA);
    const std::int16_t segunda = AgregaEmpresa(QStringLiteral("Segunda"), QStringLiteral("Segunda"));
    // The second company has no database yet, so a wrong key gives EMPRESAINVALIDA; on line with
    // an existing database the answer is CLAVEINVALIDA.
    EXPECT_EQ(Entra(QStringLiteral("QZ7XK8"), segunda), EMPRESAINVALIDA);
    EXPECT_EQ(Entra(QStringLiteral("QZ7XK9"), segunda), ACCESOPERMITIDO);
    AgregaUsuario(segunda, QStringLiteral("QZ7XK7"), QStringLiteral("Otro"), QString());
    EXPECT_EQ(Entra(QStringLiteral("QZ7XK7"), 1), CLAVEINVALIDA);
    ClsUsuario u;
    u.Crea(QStringLiteral("QZ7XK9"), 99);  // a users table that does not exist: an error report
    EXPECT_EQ(u.Estado(), NOCREADA);
    // Without a message the search through the messages below would prove nothing.
    ASSERT_FALSE(mensajes.textos.isEmpty());

    // Both connections are closed first, so the files are read in their final state.
    CnnBDEmp().reset();
    CnnBDGlobal().reset();
    const QByteArray todo = TodoLoEscrito();
    ASSERT_FALSE(todo.isEmpty());
    // The search in the files minds letter case, so the key typed in lower case is listed too; the
    // search in the messages does not.
    for (const char* clave : {"QZ7XK9", "qz7xk9", "QZ7XK8", "QZ7XK7"}) {
        EXPECT_FALSE(todo.contains(clave)) << clave;
        EXPECT_FALSE(mensajes.textos.join(u'\n').contains(QString::fromUtf8(clave), Qt::CaseInsensitive)) << clave;
    }
}
