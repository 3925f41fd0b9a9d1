/*
 * Checks how a company object is filled, connected to its database and made to create one, with
 * the text of postal codes tested first. The tests work on shared state: the per-thread
 * connections CnnBDGlobal and CnnBDEmp, the defaults held by BiblioFunc, the ini file and the
 * recorded messages in mensajes. The usual order is to set defaults, make the register, construct
 * the object, call Crea, and then connect or create. What the object can do next depends on the
 * state Crea left in FEstado. The second fixture also stores an administrator password, which
 * creating a database needs.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <thread>

#include "EntornoEmpresa.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/bd/Campo.h"

using namespace umbrava;
using pruebas_umbrava::AbreBD;
using pruebas_umbrava::ArchivosDeDatos;
using pruebas_umbrava::EntornoEmpresa;
using pruebas_umbrava::kClaveAdminPrueba;

// Adds nothing to EntornoEmpresa; the derived class gives these tests a suite name of their own,
// apart from CreaBD, which needs more preparation.
class Empresa : public EntornoEmpresa {};

// Postal codes are shown with their five digits: Mexico City's start with 0.
TEST(CodigoPostal, CincoDigitosConSusCerosYNingunoVacio) {
    // As a number the code has lost its leading zero, so the text is padded back to five digits:
    // 3100 gives 03100, while 99999 is already full. Zero means no code and gives an empty text,
    // not 00000.
    const std::pair<std::int32_t, const char*> casos[] = {{3100, "03100"},  {6600, "06600"},  {1000, "01000"},
                                                          {99999, "99999"}, {64000, "64000"}, {0, ""}};
    for (const auto& [codigo, texto] : casos)
        EXPECT_EQ(TextoCodigoPostal(codigo), QString::fromLatin1(texto)) << codigo;
}

TEST_F(Empresa, ObjetoNuevo) {
    ClsEmpresa e;
    EXPECT_EQ(e.FEstado(), INICIALIZADA);
    EXPECT_EQ(e.Clave(), 0);
    EXPECT_TRUE(e.Nombre().isEmpty());
    EXPECT_TRUE(e.NomBaseDatos().isEmpty());
    EXPECT_EQ(e.CodigoPostal(), 0);
    EXPECT_EQ(e.Niveles(), 0);
    EXPECT_FALSE(e.Decimales());
    EXPECT_FALSE(e.ContabilizarEnLinea());
    EXPECT_EQ(e.RsEmpresas(), nullptr);
}

// The register is not made here, so the provisional values have to come without reading it; the
// null RsEmpresas confirms that no row was fetched.
TEST_F(Empresa, CreaVirtualDaLosValoresProvisionales) {
    ClsEmpresa e;
    e.Crea(7, VIRTUAL);
    EXPECT_EQ(e.FEstado(), CREADA);
    EXPECT_EQ(e.Clave(), 7);
    EXPECT_EQ(e.RsEmpresas(), nullptr);
    EXPECT_EQ(e.Nombre(), QStringLiteral("Empresa Inválida S.A. de C.V."));
    EXPECT_EQ(e.NombreCorto(), QStringLiteral("EmpInv"));
    for (const QString& t : {e.Direccion(), e.Ciudad(), e.Poblacion(), e.Estado(), e.RFC(), e.RegPat(), e.NumSegSoc(),
                             e.Telefonos(), e.Email()})
        EXPECT_EQ(t, QStringLiteral("?"));
    EXPECT_EQ(e.CodigoPostal(), 0);
    EXPECT_EQ(e.Servidor(), utilvex::BiblioFunc().NomSrv());
    EXPECT_EQ(e.Directorio().toString(), utilvex::BiblioFunc().RutaBDGlobal());
    EXPECT_EQ(e.Mascara().toString(), QStringLiteral("4-3-2-0-0-0-0-0-0"));
    // Three levels agree with the mask checked just above, whose first three groups (4, 3 and 2)
    // are the nonzero ones.
    EXPECT_EQ(e.Niveles(), 3);
    EXPECT_TRUE(e.NomBaseDatos().isEmpty());
    EXPECT_FALSE(e.ProponerTC());
    // DesoElimOpc, Decimales, Secuencial, FolioUnico, ContabilizarEnLinea, AltaAutoCETS, PerAjuste,
    // AltaAutoCECP, Departamentos, MonedaExtranjera, SugSigNumCta, UtilCatRanCta.
    const bool esperados[] = {false, true, false, false, true, true, true, true, false, true, true, false};
    // Position is the only link between this array and the expected one, so a new switch has to go
    // in the same place in both. A failure prints the index, to be looked up in this list.
    const bool reales[] = {e.DesoElimOpc(),         e.Decimales(),        e.Secuencial(),   e.FolioUnico(),
                           e.ContabilizarEnLinea(), e.AltaAutoCETS(),     e.PerAjuste(),    e.AltaAutoCECP(),
                           e.Departamentos(),       e.MonedaExtranjera(), e.SugSigNumCta(), e.UtilCatRanCta()};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(reales[i], esperados[i]) << i;
}

// The defaults have to be set before CreaRegistro, because the register's row takes its values
// from them; a later change would not show in the row that Crea reads.
TEST_F(Empresa, CreaRealLeeElRenglonDelRegistro) {
    auto& bf = utilvex::BiblioFunc();
    bf.setNomEmpxDefecto(QStringLiteral("Contadores O'Brien"));
    bf.setNomCEmpxDefecto(QStringLiteral("O'Brien"));
    bf.setCodPostxDefecto(6600);
    bf.setNomBaseDatosxDefecto(QStringLiteral("OBrien"));
    bf.setTelefonosxDefecto(QStringLiteral("55 1234 5678"));
    bf.setRutaBDGlobal(QStringLiteral("/datos/"));
    CreaRegistro();
    // Constructed after CreaRegistro on purpose: an object made before the global connection is
    // open ends in NOCREADA, as a later test shows.
    ClsEmpresa e;
    e.Crea(1);  // Real by default
    ASSERT_EQ(e.FEstado(), CREADA);
    EXPECT_EQ(e.Clave(), 1);
    EXPECT_EQ(e.Nombre(), QStringLiteral("Contadores O'Brien"));  // trimmed of the char(60) padding
    EXPECT_EQ(e.NombreCorto(), QStringLiteral("O'Brien"));
    EXPECT_EQ(e.CodigoPostal(), 6600);
    EXPECT_EQ(e.Telefonos(), QStringLiteral("55 1234 5678"));
    EXPECT_EQ(e.Servidor(), pruebas_umbrava::kServidor);
    EXPECT_EQ(e.NomBaseDatos(), QStringLiteral("OBrien"));
    EXPECT_EQ(e.Directorio().toString(), QStringLiteral("/datos/"));
    EXPECT_EQ(e.Mascara().toString(), QStringLiteral("4-3-2-0-0-0-0-0-0"));
    EXPECT_EQ(e.Niveles(), 3);
    ASSERT_NE(e.RsEmpresas(), nullptr);
    EXPECT_EQ(e.RsEmpresas()->RecordCount(), 1);
    // The column defaults of the register's switches.
    const bool esperados[] = {false, true, false, true, true, true, false, true, false, false, true, false};
    // Several of these differ from the provisional values: FolioUnico is true here and false for a
    // virtual company, and PerAjuste and MonedaExtranjera go the other way. That tells a row
    // really read from one filled with placeholders.
    const bool reales[] = {e.DesoElimOpc(),         e.Decimales(),        e.Secuencial(),   e.FolioUnico(),
                           e.ContabilizarEnLinea(), e.AltaAutoCETS(),     e.PerAjuste(),    e.AltaAutoCECP(),
                           e.Departamentos(),       e.MonedaExtranjera(), e.SugSigNumCta(), e.UtilCatRanCta()};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(reales[i], esperados[i]) << i;

    // Every switch column maps to its own property.
    CnnBDGlobal()->Ejecuta(
        QStringLiteral("UPDATE Empresasm SET DesoElimOpc = 1, Decimales = 0, Secuencial = 1, FolioUnico = 0, "
                       "ContabEnLinea = 0,"
                       " AltaCtasEnTras = 0, PerAjuste = 1, AltaCtasEnPol = 0, Deptos = 1, Multimoneda = 1, "
                       "SugSigNumCta = 0,"
                       " UtilCatRanCta = 1, NumNiveles = 5, RegPat = 'R1', NumSegSoc = 'S2', RFC = "
                       "'XAXX010101000', Email = 'a@b'"));
    // A second object reads the changed row, since e was filled before the UPDATE. The statement
    // needs no WHERE because the register holds one row, as checked above.
    ClsEmpresa f;
    f.Crea(1, Real);
    const bool invertidos[] = {f.DesoElimOpc(),         f.Decimales(),        f.Secuencial(),   f.FolioUnico(),
                               f.ContabilizarEnLinea(), f.AltaAutoCETS(),     f.PerAjuste(),    f.AltaAutoCECP(),
                               f.Departamentos(),       f.MonedaExtranjera(), f.SugSigNumCta(), f.UtilCatRanCta()};
    // The UPDATE flips all twelve switches, so each property must be the opposite of before. One
    // wired to the wrong column could agree by chance in the first pass, but a property that
    // ignores its column fails here.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(invertidos[i], !esperados[i]) << i;
    // The mask was left alone, so 5 can only come from the NumNiveles column: the levels of a real
    // company are read, not counted from the mask.
    EXPECT_EQ(f.Niveles(), 5);
    EXPECT_EQ(f.RegPat(), QStringLiteral("R1"));
    EXPECT_EQ(f.NumSegSoc(), QStringLiteral("S2"));
    EXPECT_EQ(f.RFC(), QStringLiteral("XAXX010101000"));
    EXPECT_EQ(f.Email(), QStringLiteral("a@b"));
}

TEST_F(Empresa, CreaConOtroModoSoloGuardaElNumero) {
    CreaRegistro();
    ClsEmpresa e;
    // The cast passes a mode that is neither Real nor VIRTUAL. The number is kept, but the state
    // stays INICIALIZADA, and that is enough for CreaBaseDatos to refuse.
    e.Crea(1, static_cast<EnumModalCreaObjetos>(7));
    EXPECT_EQ(e.FEstado(), INICIALIZADA);
    EXPECT_EQ(e.Clave(), 1);
    EXPECT_TRUE(e.Nombre().isEmpty());
    EXPECT_FALSE(e.CreaBaseDatos());
}

TEST_F(Empresa, ElPrimerObjetoCorreLaRutinaDeArranque) {
    pruebas::EscribeIni(QStringLiteral("[ACCESO]\nServidor=srv1\n"));
    // The server name is emptied so that constructing the object has to fetch it again from the
    // ini file; a name left by an earlier step would hide a routine that did not run.
    utilvex::BiblioFunc().setNomSrv(QString());
    ClsEmpresa e;
    EXPECT_EQ(utilvex::BiblioFunc().NomSrv(), QStringLiteral("srv1"));
    e.Crea(1, VIRTUAL);
    EXPECT_EQ(e.Servidor(), QStringLiteral("srv1"));
}

TEST_F(Empresa, DefectosDelRegistroComoLiteralesCitados) {
    auto& bf = utilvex::BiblioFunc();
    // The name mixes an apostrophe, a percent sign, a Qt argument marker and SQL text. It must
    // come back unchanged, which fails if the default is pasted unquoted or passed through a later
    // QString::arg.
    bf.setNomEmpxDefecto(QStringLiteral("100% O'Brien %1 '); DROP TABLE x; --"));
    bf.setRutaBDGlobal(QStringLiteral("/") + QString(200, u'd') + QStringLiteral("/"));  // a long data folder fits
    bf.setCodPostxDefecto(6600);
    CreaRegistro();
    ClsEmpresa e;
    e.Crea(1);
    ASSERT_EQ(e.FEstado(), CREADA);
    EXPECT_EQ(e.Nombre(), QStringLiteral("100% O'Brien %1 '); DROP TABLE x; --"));
    // The folder is 200 letters with a slash at each end, 202 characters in all, so a shorter
    // column or a cut value would show here.
    EXPECT_EQ(e.Directorio().toString().size(), 202);
    EXPECT_EQ(e.CodigoPostal(), 6600);

    // A control character is refused: no table definition is written with it.
    CnnBDGlobal().reset();
    // The tab stands in the middle of the short name, where trimming could not remove it. The
    // table list is checked as well as the exception, because a refusal must come before anything
    // is written.
    bf.setNomCEmpxDefecto(QStringLiteral("Emp\tInv"));
    utilvex::bd::CreacionBD creacion(pruebas_umbrava::kServidor, QStringLiteral("OtroRegistro"));
    EXPECT_THROW(esquema::CreaTablaEmpresasm(creacion.Cnn()), utilvex::ErrorLdv);
    EXPECT_TRUE(creacion.Cnn().TablasDeUsuario().isEmpty());
}

TEST_F(Empresa, UnJuegoDeConexionesPorHilo) {
    CreaRegistro();
    bool otroHiloVacio = false;
    // The connections belong to the thread that opened them, so a new thread finds both empty
    // although this one has the global connection open. Code moved to another thread has to open
    // its own.
    std::thread hilo([&] { otroHiloVacio = !CnnBDGlobal() && !CnnBDEmp(); });
    // The flag is a plain bool written by the other thread; joining first is what makes reading it
    // afterwards well defined.
    hilo.join();
    EXPECT_TRUE(otroHiloVacio);
    EXPECT_TRUE(EstaAbierta(CnnBDGlobal()));
}

TEST_F(Empresa, CreaRealDeUnNumeroQueNoEstaEnElRegistro) {
    CreaRegistro();
    ClsEmpresa e;
    e.Crea(9);
    // A number absent from the register is an ordinary outcome, reported by NOCREADA with empty
    // properties and no exception. Callers have to look at FEstado after Crea.
    EXPECT_EQ(e.FEstado(), NOCREADA);
    EXPECT_TRUE(e.Nombre().isEmpty());
    EXPECT_FALSE(e.CreaBaseDatos());
}

TEST_F(Empresa, HechaSinConexionGlobalNuncaLeeElRegistro) {
    ClsEmpresa antes;  // CnnBDGlobal not open yet
    CreaRegistro();
    antes.Crea(1);
    EXPECT_EQ(antes.FEstado(), NOCREADA);
    EXPECT_TRUE(antes.Nombre().isEmpty());
    EXPECT_EQ(antes.RsEmpresas(), nullptr);
    // The password is stored so that its absence cannot be the reason for the refusal below; what
    // remains is that the object was never read from the register.
    ASSERT_TRUE(FijaClaveAdmin(kClaveAdminPrueba));
    const QStringList archivos = ArchivosDeDatos();
    EXPECT_FALSE(antes.CreaBaseDatos());
    EXPECT_EQ(ArchivosDeDatos(), archivos);
}

TEST_F(Empresa, ErrorDelServidorAlLeerLlegaAlLlamador) {
    CreaRegistro();
    ClsEmpresa e;
    // The table goes after the object is constructed, so the failure happens inside Crea. It must
    // throw and leave INICIALIZADA, which keeps a server error distinct from NOCREADA, the answer
    // for a missing row.
    CnnBDGlobal()->Ejecuta(QStringLiteral("DROP TABLE Empresasm"));
    EXPECT_THROW(e.Crea(1), utilvex::ErrorLdv);
    EXPECT_EQ(e.FEstado(), INICIALIZADA);
    ClsEmpresa f;
    // This object was made while the connection was open and loses it before Crea, so it throws.
    // The object made with no connection at all, in the test above, quietly ends in NOCREADA
    // instead.
    CnnBDGlobal().reset();
    EXPECT_THROW(f.Crea(1), utilvex::ErrorLdv);
}

TEST_F(Empresa, PropiedadesGuardanLoQueReciben) {
    ClsEmpresa e;
    e.setNombre(QStringLiteral("  Nombre con blancos  "));
    // Setters store the text as given, blanks included; trimming belongs to reading the padded
    // register columns.
    EXPECT_EQ(e.Nombre(), QStringLiteral("  Nombre con blancos  "));
    e.setNomCorto(QStringLiteral("Corto"));
    EXPECT_EQ(e.NombreCorto(), QStringLiteral("Corto"));
    // Both pairs of accessors work on one value: what setNombreCorto writes is what NomCorto
    // returns, and the other way round just above.
    e.setNombreCorto(QStringLiteral("Otro"));
    EXPECT_EQ(e.NomCorto(), QStringLiteral("Otro"));
    e.setMascara(QVariant(QStringLiteral("2-2-2-0-0-0-0-0-0")));
    EXPECT_EQ(e.Mascara(), QVariant(QStringLiteral("2-2-2-0-0-0-0-0-0")));
    e.setDirectorio(QVariant(QStringLiteral("/x/")));
    EXPECT_EQ(e.Directorio().toString(), QStringLiteral("/x/"));
    e.setProponerTC(true);
    EXPECT_TRUE(e.ProponerTC());
}

TEST_F(Empresa, FormaNomBDQuitaPuntosYBlancos) {
    // Only points and blanks are dropped; accents, hyphens and letter case stay. A short name made
    // of nothing else gives an empty database name, which CreaBaseDatos refuses further down.
    const std::pair<const char*, const char*> casos[] = {
        {"Emp. S.A. de C.V.", "EmpSAdeCV"}, {" . . ", ""}, {"", ""}, {"Ñandú-1", "Ñandú-1"}, {"a b.c", "abc"}};
    for (const auto& [corto, esperado] : casos) {
        ClsEmpresa e;
        e.setNombreCorto(QString::fromUtf8(corto));
        EXPECT_EQ(e.FormaNomBD(), QString::fromUtf8(esperado)) << corto;
    }
}

TEST_F(Empresa, ConectaYDesconectaLaBaseDeLaEmpresa) {
    CreaRegistro();
    FijaNomBaseDatos(1, QStringLiteral("Emp1"));
    CreaBDEmpresa(1, QStringLiteral("Emp1"));
    // Making the company database leaves CnnBDEmp open on it, so it is closed here; otherwise
    // ConectaBD could appear to work without opening anything.
    CnnBDEmp().reset();
    ClsEmpresa e;
    e.Crea(1);
    e.setServidor(QStringLiteral("otro"));  // the settings' server is used, not the company's
    e.ConectaBD();
    EXPECT_EQ(e.FEstado(), CONECTADA);
    ASSERT_TRUE(EstaAbierta(CnnBDEmp()));
    EXPECT_EQ(CnnBDEmp()->BaseDatos(), QStringLiteral("Emp1"));
    EXPECT_EQ(e.NumPerCre(), 0);

    e.DesconectaBD();
    EXPECT_EQ(e.FEstado(), NOCONECTADA);
    EXPECT_FALSE(EstaAbierta(CnnBDEmp()));

    ClsEmpresa g;
    g.Crea(1);
    // Connecting to a missing database must end in NOCONECTADA, with no exception and no message.
    // SQLite by default makes a file when it opens a name that does not exist, hence the check
    // that none appeared.
    g.setNomBaseDatos(QStringLiteral("NoExiste"));
    g.ConectaBD();
    EXPECT_EQ(g.FEstado(), NOCONECTADA);
    EXPECT_FALSE(EstaAbierta(CnnBDEmp()));
    EXPECT_TRUE(mensajes.recibidos.isEmpty());
    EXPECT_FALSE(QFile::exists(pruebas::CarpetaDatos() + QStringLiteral("/NoExiste.sqlite")));
}

// ---- Creation of the company database

class CreaBD : public EntornoEmpresa {
protected:
    // The order matters: the base prepares the environment, the register needs it, and the
    // password comes last so that each test starts with everything CreaBaseDatos asks for. Tests
    // of a missing or unusable password rewrite the ini file afterwards.
    void SetUp() override {
        EntornoEmpresa::SetUp();
        CreaRegistro();
        ASSERT_TRUE(FijaClaveAdmin(kClaveAdminPrueba));
    }
    // Reads the tables through AbreBD rather than CnnBDEmp, so it works while no company
    // connection is open.
    QStringList Tablas(const QString& base) { return AbreBD(base)->TablasDeUsuario(); }
};

TEST_F(CreaBD, CreaLaBaseConElAdministradorYConecta) {
    FijaNomBaseDatos(1, QStringLiteral("Emp1"));
    ClsEmpresa e;
    e.Crea(1);
    ASSERT_TRUE(e.CreaBaseDatos());
    EXPECT_EQ(e.FEstado(), CONECTADA);
    EXPECT_TRUE(mensajes.recibidos.isEmpty());
    ASSERT_TRUE(EstaAbierta(CnnBDEmp()));
    EXPECT_EQ(CnnBDEmp()->BaseDatos(), QStringLiteral("Emp1"));
    EXPECT_EQ(CnnBDEmp()->TablasDeUsuario(), (QStringList{QStringLiteral("Per001"), QStringLiteral("Usu001")}));

    auto usu = CnnBDEmp()->Consulta(QStringLiteral("SELECT ClvAcceso, Nombre, Perfil, Fotografia FROM Usu001"));
    ASSERT_EQ(usu->RecordCount(), 1);
    // The administrator row carries the very hash kept in the ini file, not a new one computed
    // from the password, so both places accept the same login.
    EXPECT_EQ(usu->Campos(QStringLiteral("ClvAcceso")).Valor().toString(), *LeeHashClaveAdmin());
    EXPECT_TRUE(VerificaClave(QStringLiteral(" adm01 "), usu->Campos(QStringLiteral("ClvAcceso")).Valor().toString()));
    // The name is padded to the width of its column: 7 letters and 28 blanks make 35. The empty
    // profile on the next line denies nothing, so this first user holds every right.
    EXPECT_EQ(usu->Campos(QStringLiteral("Nombre")).Valor().toString(), QStringLiteral("Usuario") + QString(28, u' '));
    EXPECT_EQ(usu->Campos(QStringLiteral("Perfil")).Valor().toString(), QString());
    EXPECT_TRUE(usu->Campos(QStringLiteral("Fotografia")).EsNulo());
    EXPECT_EQ(e.NumPerCre(), 0);

    // The global connection stays on the global database and the register stays readable.
    ASSERT_TRUE(EstaAbierta(CnnBDGlobal()));
    EXPECT_EQ(CnnBDGlobal()->BaseDatos(), utilvex::BiblioFunc().BaseDatosEmp());
    ClsEmpresa otra;
    otra.Crea(1);
    EXPECT_EQ(otra.FEstado(), CREADA);
}

TEST_F(CreaBD, UnNombreConBlancosPuntosYApostrofes) {
    for (const QString& nombre : {QStringLiteral("Empresa Invalida S.A"), QStringLiteral("Contadores O'Brien")}) {
        CnnBDGlobal()->Ejecuta(QStringLiteral("INSERT INTO Empresasm (NomBaseDatos) VALUES (?)"), {nombre});
        // The register numbers the new row itself, so the number is read back as the highest
        // NumEmp before Crea can ask for it.
        const auto num =
            static_cast<std::int16_t>(CnnBDGlobal()
                                          ->Consulta(QStringLiteral("SELECT max(NumEmp) AS NumEmp FROM Empresasm"))
                                          ->Valor(QStringLiteral("NumEmp"))
                                          .toInt());
        ClsEmpresa e;
        e.Crea(num);
        ASSERT_EQ(e.NomBaseDatos(), nombre);
        EXPECT_TRUE(e.CreaBaseDatos()) << nombre.toStdString();
        EXPECT_TRUE(utilvex::bd::ExisteBaseDatos(pruebas_umbrava::kServidor, nombre));
        EXPECT_EQ(CnnBDEmp()->BaseDatos(), nombre);
    }
}

// A valid database name is not enough. The virtual company has one and is still refused, as is an
// object that never called Crea, and neither case shows a message or leaves a file.
TEST_F(CreaBD, SoloParaUnaEmpresaLeidaDelRegistro) {
    const QStringList archivos = ArchivosDeDatos();
    ClsEmpresa virtual_;
    virtual_.Crea(1, VIRTUAL);
    virtual_.setNomBaseDatos(QStringLiteral("Virt"));
    EXPECT_FALSE(virtual_.CreaBaseDatos());
    ClsEmpresa sinCrear;
    EXPECT_FALSE(sinCrear.CreaBaseDatos());
    EXPECT_EQ(ArchivosDeDatos(), archivos);
    EXPECT_TRUE(mensajes.recibidos.isEmpty());
}

TEST_F(CreaBD, SinClaveDeAdministradorNoCreaNada) {
    // Rewriting the ini file with the server alone removes the password that SetUp stored. This
    // refusal does show a message, unlike the one for a company not read from the register.
    pruebas::EscribeIni(QStringLiteral("[ACCESO]\nServidor=") + pruebas_umbrava::kServidor + u'\n');
    FijaNomBaseDatos(1, QStringLiteral("Emp1"));
    const QStringList archivos = ArchivosDeDatos();
    ClsEmpresa e;
    e.Crea(1);
    EXPECT_FALSE(e.CreaBaseDatos());
    EXPECT_EQ(ArchivosDeDatos(), archivos);
    EXPECT_EQ(mensajes.recibidos.size(), 1);
    EXPECT_FALSE(EstaAbierta(CnnBDEmp()));
}

TEST_F(CreaBD, UnaBaseQueYaExisteNoSeToca) {
    FijaNomBaseDatos(1, QStringLiteral("Emp1"));
    // Company 7 is used so that its tables are Per007 and Usu007; had the existing database been
    // replaced or added to for company 1, the table list below would show Per001 or Usu001.
    CreaBDEmpresa(7, QStringLiteral("EMP1"));  // the same name but for letter case
    CnnBDEmp().reset();
    ClsEmpresa e;
    e.Crea(1);
    EXPECT_FALSE(e.CreaBaseDatos());
    ASSERT_EQ(mensajes.recibidos.size(), 1);
    EXPECT_FALSE(mensajes.recibidos[0].texto.isEmpty());
    EXPECT_TRUE(mensajes.recibidos[0].titulo.isEmpty());
    EXPECT_EQ(Tablas(QStringLiteral("EMP1")), (QStringList{QStringLiteral("Per007"), QStringLiteral("Usu007")}));
    EXPECT_NE(e.FEstado(), CONECTADA);
}

TEST_F(CreaBD, UnaFallaDespuesDeEmpezarElArchivoNoDejaNadaYSePuedeRepetir) {
    FijaNomBaseDatos(1, QStringLiteral("Emp1"));
    // A stored hash that the users table cannot hold: the administrator row fails,
    // after the file of the new database was begun.
    pruebas::EscribeIni(QStringLiteral("[ACCESO]\nServidor=") + pruebas_umbrava::kServidor +
                        QStringLiteral("\n[INSTALACION]\nClaveAdmin=") + QString(200, u'h') + u'\n');
    const QStringList archivos = ArchivosDeDatos();
    ClsEmpresa e;
    e.Crea(1);
    EXPECT_FALSE(e.CreaBaseDatos());
    EXPECT_EQ(mensajes.recibidos.size(), 1);
    // The unfinished file must be gone, because a leftover would count as an existing database and
    // block the second attempt below. The company goes back to CREADA, not to a failed state.
    EXPECT_EQ(ArchivosDeDatos(), archivos);
    EXPECT_FALSE(utilvex::bd::ExisteBaseDatos(pruebas_umbrava::kServidor, QStringLiteral("Emp1")));
    EXPECT_EQ(e.FEstado(), CREADA);

    // The next administrator login can create it.
    ASSERT_TRUE(FijaClaveAdmin(kClaveAdminPrueba));
    ClsEmpresa otra;
    otra.Crea(1);
    EXPECT_TRUE(otra.CreaBaseDatos());
    EXPECT_TRUE(utilvex::bd::ExisteBaseDatos(pruebas_umbrava::kServidor, QStringLiteral("Emp1")));
}

TEST_F(CreaBD, NombreDeBaseInseguroSeRehusa) {
    // The three names are a path that climbs out of the data folder, one that begins with a point,
    // and an empty one. Each refusal shows one message, which gives the three counted after the
    // loop.
    for (const QString& nombre : {QStringLiteral("../fuera"), QStringLiteral(".oculta"), QString()}) {
        FijaNomBaseDatos(1, nombre);
        ClsEmpresa e;
        e.Crea(1);
        EXPECT_FALSE(e.CreaBaseDatos()) << nombre.toStdString();
    }
    EXPECT_EQ(mensajes.recibidos.size(), 3);
    EXPECT_FALSE(QFile::exists(pruebas::CarpetaDatos() + QStringLiteral("/../fuera.sqlite")));
}

TEST_F(CreaBD, TodoElCicloDeUnaEmpresaNueva) {
    FijaNomBaseDatos(1, QStringLiteral("Ciclo"));
    ClsEmpresa e;
    e.Crea(1);
    ASSERT_TRUE(e.CreaBaseDatos());
    ClsPeriodo periodo;
    periodo.CreaConFIniyFFin(QDate(2001, 1, 1), QDate(2001, 1, 31));
    EXPECT_FALSE(e.ExistePeriodo(periodo));
    ASSERT_TRUE(e.CreaTodTab(periodo));
    EXPECT_TRUE(e.ExistePeriodo(periodo));
    EXPECT_EQ(e.NumPerCre(), 1);
    // Creation gives two tables, users and periods, and CreaTodTab adds nine for January, so
    // eleven in all.
    EXPECT_EQ(CnnBDEmp()->TablasDeUsuario().size(), 11);
}
