// The settings side of the function library: the readers and writers of Ledvora.ini
// and the shared values of the thread.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <thread>

#include "EntornoPruebas.h"
#include "base/Reloj.h"
#include "utilvex/clsBiblioFunc.h"

using utilvex::BiblioFunc;
using utilvex::clsBiblioFunc;

namespace {

// The bool exists to run its initializer while static objects are built, before main starts a
// test. The hook it registers resets the shared values, which live as long as the thread. Without
// that reset a value such as the "SRVCONTA" stored by one test would still be there when
// ValoresIniciales expects an empty NomSrv, and results would depend on test order.
const bool g_registrado = [] {
    pruebas::AntesDeCadaPrueba([] { utilvex::ReiniciaValoresCompartidos(); });
    return true;
}();

// The day that stands for today in this suite. It differs from the dates written to the settings
// file below, so a result equal to kHoy can come only from the fallback and not from a date that
// was read.
const QDate kHoy(2027, 3, 15);

class Ajustes : public ::testing::Test {
protected:
    // The clock is fixed because ObtParPerAct answers today's date when it cannot read the period.
    // With the real clock the expected value would change from day to day, and a run across
    // midnight could fail.
    void SetUp() override { base::FijaReloj(QDateTime(kHoy, QTime(9, 30))); }
};

// Gives the whole settings file as text, so a test can compare it character by character. An
// absent file is expected to read as an empty text, which is how the first test checks that
// reading created nothing.
QString Ini() { return pruebas::LeeArchivoConfig(QStringLiteral("Ledvora.ini")); }

// ---- No settings file at all

TEST_F(Ajustes, SinArchivoCadaLectorDaSuResultadoDeAusencia) {
    clsBiblioFunc& bf = BiblioFunc();
    // The output variables start with values that are not the expected ones (77, two dates of
    // 2001, true). The checks therefore prove that a reader which returns false still overwrites
    // its arguments with the defaults: company 1, today twice and false.
    std::int16_t numEmp = 77;
    EXPECT_FALSE(bf.ObtClvUltEmpSel(numEmp));
    EXPECT_EQ(numEmp, 1);
    QDate ini(2001, 1, 1), fin(2001, 1, 31);
    bool ajt = true;
    EXPECT_FALSE(bf.ObtParPerAct(ini, fin, ajt));
    EXPECT_EQ(ini, kHoy);
    EXPECT_EQ(fin, kHoy);
    EXPECT_FALSE(ajt);
    EXPECT_EQ(bf.NombreServidor(), "?");
    EXPECT_EQ(bf.NomEmpxDef(), "Empresa Invalida S.A. de C.V.");
    // The short name is the first 20 characters of the full default "Empresa Invalida S.A. de
    // C.V.", which is why it ends without the last period. The database name falls back to the
    // short name in turn.
    EXPECT_EQ(bf.NomCEmpxDef(), "Empresa Invalida S.A");
    EXPECT_EQ(bf.NomBaseDatosxDef(), "Empresa Invalida S.A");
    EXPECT_EQ(bf.CodPostxDef(), 0);
    for (const QString& v :
         {bf.DireccionxDef(), bf.CiudadxDef(), bf.PoblacionxDef(), bf.EstadoxDef(), bf.RegFedConxDef(),
          bf.RegPatronalxDef(), bf.NumSegSocxDef(), bf.TelefonosxDef(), bf.EmailxDef()})
        EXPECT_EQ(v, "?");
    EXPECT_TRUE(Ini().isEmpty()) << "reading never creates the file";
}

// ---- ACCESO UltEmpSel

struct CasoUltEmp {
    const char* linea;  // the key's line, or "" for no such line
    bool resultado;
    // What the argument must hold after the call, also for a false result, where it is 1.
    std::int16_t numEmp;
};

TEST_F(Ajustes, UltEmpSelFaltanteCortadoRecortadoYNoConvertible) {
    // The value is trimmed, cut to 3 characters, trimmed again and then converted. So "1234" gives
    // 123, and "12 3" becomes "12 " and gives 12, while "1x2" fits in the cut but is no number.
    // The padded 42 shows that trimming comes before the cut, because cutting first would leave "
    // 4". A negative number is accepted.
    const CasoUltEmp casos[] = {
        {"UltEmpSel=7", true, 7},   {"UltEmpSel=1234", true, 123}, {"  ultempsel =  42  ", true, 42},
        {"UltEmpSel=", false, 1},   {"UltEmpSel=   ", false, 1},   {"", false, 1},
        {"UltEmpSel=x", false, 1},  {"UltEmpSel=1x2", false, 1},   {"UltEmpSel=12 3", true, 12},
        {"UltEmpSel=-5", true, -5},
    };
    for (const auto& c : casos) {
        // The section is written in lower case here and in capitals elsewhere, so the lookup of
        // sections has to ignore case, as the "ultempsel" row asks of keys.
        pruebas::EscribeIni(QStringLiteral("[acceso]\nServidor=uno\n%1\n").arg(QString::fromUtf8(c.linea)));
        std::int16_t numEmp = 99;
        EXPECT_EQ(BiblioFunc().ObtClvUltEmpSel(numEmp), c.resultado) << c.linea;
        EXPECT_EQ(numEmp, c.numEmp) << c.linea;
    }
}

// The writer edits one value in place. Comparing the whole text shows that the comment line, the
// blanks around "Servidor = Central ", the empty line, the other section and the letters outside
// ASCII all come back untouched. A writer that rebuilt the file from parsed keys would lose some
// of them.
TEST_F(Ajustes, SetClvUltEmpSelSeLeeDeVueltaYConservaLasDemasLineas) {
    pruebas::EscribeIni(
        QStringLiteral("; instalación\n[ACCESO]\nServidor = Central \nUltEmpSel=5\n\n"
                       "[EMPRESADEF]\nRazonSocial=Compañía\n"));
    ASSERT_TRUE(BiblioFunc().SetClvUltEmpSel(123));
    EXPECT_EQ(Ini(), QStringLiteral("; instalación\n[ACCESO]\nServidor = Central \nUltEmpSel=123\n\n"
                                    "[EMPRESADEF]\nRazonSocial=Compañía\n"));
    std::int16_t numEmp = 0;
    EXPECT_TRUE(BiblioFunc().ObtClvUltEmpSel(numEmp));
    EXPECT_EQ(numEmp, 123);
    EXPECT_EQ(BiblioFunc().NombreServidor(), "Central");
}

// ---- ACCESO PerAjt, FecIniPer, FecFinPer

struct CasoPeriodo {
    // One or more lines of the ACCESO section, joined by line breaks and placed under its heading
    // as they are.
    const char* lineas;
    bool resultado;
    QDate ini, fin;  // invalid: today
    bool ajt;
};

TEST_F(Ajustes, ObtParPerActSoloDaVerdaderoConLasTresClaves) {
    // The default QDate h is invalid and marks "today" in the table; the loop replaces it with
    // kHoy when it compares.
    const QDate i(2002, 2, 1), f(2002, 2, 28), h;
    // The three keys are read as a unit: one that is missing, blank or not convertible discards
    // the other two. In the last row the flag and the first date are good, yet 31/02/2002 is no
    // calendar day, so the caller gets today, today and false and not half a period.
    const CasoPeriodo casos[] = {
        {"PerAjt=1\nFecIniPer=01/02/2002\nFecFinPer=28/02/2002", true, i, f, true},
        {"PerAjt=0\nFecIniPer=01/02/2002\nFecFinPer=28/02/2002", true, i, f, false},
        {"PerAjt=2\nFecIniPer=01/02/2002\nFecFinPer=28/02/2002", true, i, f, false},
        // Only the first character of PerAjt is read.
        {"PerAjt=10\nFecIniPer=01/02/2002\nFecFinPer=28/02/2002", true, i, f, true},
        {"PerAjt=01\nFecIniPer=01/02/2002\nFecFinPer=28/02/2002", true, i, f, false},
        // Blanks around the dates, short forms and a time part cut off at 11 characters.
        {"PerAjt= 1 \nFecIniPer=  1/2/2002  \nFecFinPer=28/02/2002 23:59", true, i, f, true},
        // Any missing key, or a value that does not convert, gives today, today and False.
        {"FecIniPer=01/02/2002\nFecFinPer=28/02/2002", false, h, h, false},
        {"PerAjt=\nFecIniPer=01/02/2002\nFecFinPer=28/02/2002", false, h, h, false},
        {"PerAjt=s\nFecIniPer=01/02/2002\nFecFinPer=28/02/2002", false, h, h, false},
        {"PerAjt=1\nFecFinPer=28/02/2002", false, h, h, false},
        {"PerAjt=1\nFecIniPer=abc\nFecFinPer=28/02/2002", false, h, h, false},
        {"PerAjt=1\nFecIniPer=01/02/2002", false, h, h, false},
        {"PerAjt=1\nFecIniPer=01/02/2002\nFecFinPer=   ", false, h, h, false},
        {"PerAjt=1\nFecIniPer=01/02/2002\nFecFinPer=31/02/2002", false, h, h, false},
    };
    for (const auto& c : casos) {
        pruebas::EscribeIni(QStringLiteral("[ACCESO]\n%1\n").arg(QString::fromUtf8(c.lineas)));
        QDate ini(1999, 9, 9), fin(1999, 9, 9);
        // The flag starts as the opposite of the expected one, so a reader that left it alone
        // would fail in each row, including those where false is expected.
        bool ajt = !c.ajt;
        EXPECT_EQ(BiblioFunc().ObtParPerAct(ini, fin, ajt), c.resultado) << c.lineas;
        EXPECT_EQ(ini, c.ini.isValid() ? c.ini : kHoy) << c.lineas;
        EXPECT_EQ(fin, c.fin.isValid() ? c.fin : kHoy) << c.lineas;
        EXPECT_EQ(ajt, c.ajt) << c.lineas;
    }
}

// FecFinPer already exists and keeps its place with a new value. PerAjt and FecIniPer are missing,
// so they are added at the end of the ACCESO section, before the EMPRESADEF heading. Added at the
// end of the file, they would belong to the wrong section and would not be found again.
TEST_F(Ajustes, SetParPerActEscribeLasTresClavesYSeLeeDeVuelta) {
    pruebas::EscribeIni(
        QStringLiteral("[ACCESO]\nServidor=Central\nFecFinPer=31/12/1999\n[EMPRESADEF]\nCiudad=León\n"));
    ASSERT_TRUE(BiblioFunc().SetParPerAct(QDate(2002, 2, 1), QDate(2002, 2, 28), false));
    EXPECT_EQ(Ini(), QStringLiteral("[ACCESO]\nServidor=Central\nFecFinPer=28/02/2002\nPerAjt=0\n"
                                    "FecIniPer=01/02/2002\n[EMPRESADEF]\nCiudad=León\n"));
    // This second write finds the three keys present, so it covers replacement alone, with the
    // flag changed from 0 to 1.
    ASSERT_TRUE(BiblioFunc().SetParPerAct(QDate(2002, 12, 1), QDate(2002, 12, 31), true));
    QDate ini, fin;
    bool ajt = false;
    EXPECT_TRUE(BiblioFunc().ObtParPerAct(ini, fin, ajt));
    EXPECT_EQ(ini, QDate(2002, 12, 1));
    EXPECT_EQ(fin, QDate(2002, 12, 31));
    EXPECT_TRUE(ajt);
    EXPECT_EQ(BiblioFunc().CiudadxDef(), "León");
}

// A write that cannot be done reports false and leaves the file as it was.
TEST_F(Ajustes, EscrituraFallidaDevuelveFalso) {
    // The settings file's name is taken by a folder.
    ASSERT_TRUE(QDir(pruebas::CarpetaConfig()).mkdir(QStringLiteral("Ledvora.ini")));
    EXPECT_FALSE(BiblioFunc().SetParPerAct(QDate(2002, 2, 1), QDate(2002, 2, 28), true));
    EXPECT_FALSE(BiblioFunc().SetClvUltEmpSel(3));

    // The settings folder cannot be created: a file stands where a parent folder should be.
    QFile estorbo(pruebas::CarpetaConfig() + QStringLiteral("/archivo"));
    ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
    estorbo.close();
    // The path leads through "archivo", which is a plain file, so no folder can be created below
    // it. Both writers must report this as false, the same way as a file that cannot be opened.
    qputenv("LEDVORA_DIR", (pruebas::CarpetaConfig() + QStringLiteral("/archivo/ajustes")).toUtf8());
    EXPECT_FALSE(BiblioFunc().SetParPerAct(QDate(2002, 2, 1), QDate(2002, 2, 28), true));
    EXPECT_FALSE(BiblioFunc().SetClvUltEmpSel(3));
}

// Each call has one valid date and one invalid one, so both arguments are checked on their own.
// The comparison with the earlier text also covers PerAjt: it is valid here, but it must not be
// written alone, or the file would mix the new flag with the old period.
TEST_F(Ajustes, SetParPerActRechazaUnaFechaInvalidaSinEscribir) {
    pruebas::EscribeIni(QStringLiteral("[ACCESO]\nPerAjt=0\nFecIniPer=01/01/2002\nFecFinPer=31/01/2002\n"));
    const QString antes = Ini();
    EXPECT_FALSE(BiblioFunc().SetParPerAct(QDate(), QDate(2002, 2, 28), true));
    EXPECT_FALSE(BiblioFunc().SetParPerAct(QDate(2002, 2, 1), QDate(), true));
    EXPECT_EQ(Ini(), antes);
}

// ---- ACCESO Servidor and the EMPRESADEF readers

TEST_F(Ajustes, ServidorRecortadoYCortadoA20) {
    // The leading blanks are dropped before the 20 characters are counted; otherwise three places
    // would go to blanks and the name would end at "Conta".
    pruebas::EscribeIni(QStringLiteral("[ACCESO]\nServidor=   Servidor Contable Año Ñu   \n"));
    // 20 characters: "Servidor Contable Añ" (a cut by bytes would split the "ñ").
    EXPECT_EQ(BiblioFunc().NombreServidor(), QStringLiteral("Servidor Contable Añ"));
    pruebas::EscribeIni(QStringLiteral("[ACCESO]\nServidor=\n"));
    EXPECT_EQ(BiblioFunc().NombreServidor(), "?");
}

struct LectorTexto {
    const char* clave;
    int caracteres;
    // A pointer to the reader, so that one loop can put the nine text readers through the same
    // checks. It is called as (object.*pointer)().
    QString (clsBiblioFunc::*lector)();
};

TEST_F(Ajustes, LectoresDeEmpresaDefCortanRecortanYDanInterrogacion) {
    // Each row pairs a key with the longest text its reader may return, counted in characters. A
    // change of one of these widths in the library has to be made here too.
    const LectorTexto lectores[] = {
        {"Direccion", 60, &clsBiblioFunc::DireccionxDef}, {"Ciudad", 20, &clsBiblioFunc::CiudadxDef},
        {"Poblacion", 20, &clsBiblioFunc::PoblacionxDef}, {"Estado", 20, &clsBiblioFunc::EstadoxDef},
        {"RegFedCon", 15, &clsBiblioFunc::RegFedConxDef}, {"RegPatronal", 20, &clsBiblioFunc::RegPatronalxDef},
        {"NumSegSoc", 20, &clsBiblioFunc::NumSegSocxDef}, {"Telefonos", 40, &clsBiblioFunc::TelefonosxDef},
        {"Email", 30, &clsBiblioFunc::EmailxDef},
    };
    for (const auto& l : lectores) {
        const QString clave = QString::fromLatin1(l.clave);
        // The Nth character is an "ñ": it is kept whole.
        const QString conEnie = QString(l.caracteres - 1, u'x') + QStringLiteral("ñ");
        pruebas::EscribeIni(QStringLiteral("[EMPRESADEF]\n%1=  %2más\n").arg(clave, conEnie));
        EXPECT_EQ((BiblioFunc().*l.lector)(), conEnie) << l.clave;
        // The Nth character is a blank: the cut is trimmed again.
        const QString sinBlanco = QString(l.caracteres - 1, u'x');
        pruebas::EscribeIni(QStringLiteral("[EMPRESADEF]\n%1=%2 resto\n").arg(clave, sinBlanco));
        EXPECT_EQ((BiblioFunc().*l.lector)(), sinBlanco) << l.clave;
        pruebas::EscribeIni(QStringLiteral("[EMPRESADEF]\n%1=  Valor  \n").arg(clave));
        EXPECT_EQ((BiblioFunc().*l.lector)(), "Valor") << l.clave;
        // A value of blanks counts as missing and gives "?", not an empty text.
        pruebas::EscribeIni(QStringLiteral("[EMPRESADEF]\n%1=    \n").arg(clave));
        EXPECT_EQ((BiblioFunc().*l.lector)(), "?") << l.clave;
    }
}

// The text is cut to 5 characters before it is converted, so "123456" gives 12345, and the leading
// zero of "06600" is lost in the number. "12a" gives 0 and not 12, because the whole text has to
// be a number. A caller cannot tell a missing code from an unreadable one, since both give 0.
TEST_F(Ajustes, CodPostConvierteCortaYSinNumeroDaCero) {
    const std::pair<const char*, std::int32_t> casos[] = {
        {"06600", 6600}, {" 45 ", 45}, {"123456", 12345}, {"abc", 0}, {"12a", 0}, {"", 0},
    };
    for (const auto& [valor, esperado] : casos) {
        pruebas::EscribeIni(QStringLiteral("[EMPRESADEF]\nCodPost=%1\n").arg(QString::fromUtf8(valor)));
        EXPECT_EQ(BiblioFunc().CodPostxDef(), esperado) << valor;
    }
}

TEST_F(Ajustes, CadenaDeValoresPorOmisionDeEmpresaDef) {
    clsBiblioFunc& bf = BiblioFunc();
    // RazonSocial of 70 characters: its first 60, trimmed (the 60th is a blank).
    const QString razon59 = QStringLiteral("Compañía Comercializadora del Noreste y Asociados de Monter");
    // The next checks rest on the 60th character being the blank of " rey". If the sample text
    // were edited to another length they would test something else, so its length is asserted
    // first.
    ASSERT_EQ(razon59.size(), 59);
    pruebas::EscribeIni(QStringLiteral("[EMPRESADEF]\nRazonSocial=%1 rey S.A.\n").arg(razon59));
    EXPECT_EQ(bf.NomEmpxDef(), razon59);
    // NombreCorto and NomBaseDatos missing: the first 20 of NomEmpxDef, trimmed.
    EXPECT_EQ(bf.NomCEmpxDef(), QStringLiteral("Compañía Comercializ"));
    EXPECT_EQ(bf.NomBaseDatosxDef(), QStringLiteral("Compañía Comercializ"));

    pruebas::EscribeIni(QStringLiteral("[EMPRESADEF]\nRazonSocial=Contadores del Norte Asociados\n"));
    EXPECT_EQ(bf.NomCEmpxDef(), QStringLiteral("Contadores del Norte"));

    // NomBaseDatos is missing and takes the short name "Ñan", not the start of "Ñandú". The
    // fallback therefore goes one step at a time: database name, short name, company name, fixed
    // text.
    pruebas::EscribeIni(QStringLiteral("[EMPRESADEF]\nRazonSocial=Ñandú\nNombreCorto= Ñan \n"));
    EXPECT_EQ(bf.NomCEmpxDef(), "Ñan");
    EXPECT_EQ(bf.NomBaseDatosxDef(), "Ñan");

    // A RazonSocial of blanks is treated as absent, so both names derived from it fall back to the
    // fixed text, while a database name of its own is used without looking at the others.
    pruebas::EscribeIni(QStringLiteral("[EMPRESADEF]\nRazonSocial=      \nNomBaseDatos=  BDNorte  \n"));
    EXPECT_EQ(bf.NomEmpxDef(), "Empresa Invalida S.A. de C.V.");
    EXPECT_EQ(bf.NomCEmpxDef(), "Empresa Invalida S.A");
    EXPECT_EQ(bf.NomBaseDatosxDef(), "BDNorte");
}

// ---- Shared values

TEST_F(Ajustes, ValoresIniciales) {
    clsBiblioFunc& bf = BiblioFunc();
    EXPECT_EQ(bf.NomArchIni(), "Ledvora.ini");
    EXPECT_EQ(bf.BaseDatosEmp(), "BDGlobalLdv");
    EXPECT_EQ(bf.RutaArchIni(), pruebas::CarpetaConfig() + QStringLiteral("/Ledvora.ini"));
    EXPECT_TRUE(bf.NomSrv().isEmpty());
    EXPECT_TRUE(bf.RutaBDGlobal().isEmpty());
    EXPECT_TRUE(bf.NomEmpxDefecto().isEmpty());
    EXPECT_EQ(bf.CodPostxDefecto(), 0);
    EXPECT_TRUE(bf.MascCanMon().isEmpty());
}

// Every property: what one instance stores, another reads back unchanged.
struct Propiedad {
    const char* nombre;
    void (clsBiblioFunc::*escribe)(const QString&);
    QString (clsBiblioFunc::*lee)() const;
};

// Builds one row from a property name: the text for failure messages, the setter by pasting "set"
// before the name, and the getter of the same name. The setter and getter must keep that naming to
// be listed here.
#define PROPIEDAD(N) \
    { #N, &clsBiblioFunc::set##N, &clsBiblioFunc::N }
// The text properties; a new one needs a row here to be covered by the sharing test.
// CodPostxDefecto holds a number, does not fit these pointer types and is checked separately.
const Propiedad kPropiedades[] = {
    PROPIEDAD(NomSrv),
    PROPIEDAD(RutaBDGlobal),
    PROPIEDAD(NomEmpxDefecto),
    PROPIEDAD(NomCEmpxDefecto),
    PROPIEDAD(DireccionxDefecto),
    PROPIEDAD(CiudadxDefecto),
    PROPIEDAD(PoblacionxDefecto),
    PROPIEDAD(EstadoxDefecto),
    PROPIEDAD(RegFedConxDefecto),
    PROPIEDAD(RegPatxDefecto),
    PROPIEDAD(NumSegSocxDefecto),
    PROPIEDAD(TelefonosxDefecto),
    PROPIEDAD(EmailxDefecto),
    PROPIEDAD(NomBaseDatosxDefecto),
    PROPIEDAD(MascCanPosyCero),
    PROPIEDAD(MascCanNeg),
    PROPIEDAD(MascCan),
    PROPIEDAD(MascCanMonPosyCero),
    PROPIEDAD(MascCanMonNeg),
    PROPIEDAD(MascCanMon),
    PROPIEDAD(MascPorc),
    PROPIEDAD(MascTipoCamb),
};
#undef PROPIEDAD

TEST_F(Ajustes, DosInstanciasCompartenUnMismoEstado) {
    clsBiblioFunc& defecto = BiblioFunc();
    defecto.setNomSrv(QStringLiteral("SRVCONTA"));
    clsBiblioFunc otra;  // a new instance leaves the values as they were
    EXPECT_EQ(otra.NomSrv(), "SRVCONTA");

    // Each property stores a text with its own name in it, and all are written before the first is
    // read. Two properties that shared one storage place by mistake would then show the name of
    // the later one. The outer blanks check that values are stored without trimming.
    for (const auto& p : kPropiedades) (otra.*p.escribe)(QStringLiteral("  valor de %1 ").arg(p.nombre));
    otra.setCodPostxDefecto(6600);
    clsBiblioFunc tercera;
    for (const auto& p : kPropiedades) {
        EXPECT_EQ((defecto.*p.lee)(), QStringLiteral("  valor de %1 ").arg(p.nombre)) << p.nombre;
        EXPECT_EQ((tercera.*p.lee)(), QStringLiteral("  valor de %1 ").arg(p.nombre)) << p.nombre;
    }
    EXPECT_EQ(defecto.CodPostxDefecto(), 6600);
    EXPECT_EQ(tercera.NomArchIni(), "Ledvora.ini");
    EXPECT_EQ(tercera.BaseDatosEmp(), "BDGlobalLdv");
}

// The shared values belong to a thread, not to the process. The new thread must start from the
// initial values although the main one has already stored its own, and what the new thread writes
// must not come back.
TEST_F(Ajustes, OtroHiloTieneSuPropioJuegoDeValores) {
    BiblioFunc().setNomSrv(QStringLiteral("PRINCIPAL"));
    BiblioFunc().setMascCanMon(QStringLiteral("$#,##0.00"));
    // The first two texts start non-empty, so finding them empty later proves that the thread
    // assigned them.
    QString srvEnHilo = QStringLiteral("sin leer"), mascEnHilo = QStringLiteral("sin leer"), archEnHilo;
    const clsBiblioFunc* instanciaHilo = nullptr;
    std::thread hilo([&] {
        srvEnHilo = BiblioFunc().NomSrv();
        mascEnHilo = BiblioFunc().MascCanMon();
        archEnHilo = BiblioFunc().NomArchIni();
        // Just the address is kept. It is compared after the thread has ended and is not
        // dereferenced, since the object behind it belonged to that thread.
        instanciaHilo = &BiblioFunc();
        clsBiblioFunc propia;
        propia.setNomSrv(QStringLiteral("HILO"));
    });
    // The join must come before the checks: it makes the thread's writes to the captured variables
    // visible here, and destroying a thread that was not joined would end the program.
    hilo.join();
    EXPECT_TRUE(srvEnHilo.isEmpty());
    EXPECT_TRUE(mascEnHilo.isEmpty());
    EXPECT_EQ(archEnHilo, "Ledvora.ini");
    EXPECT_NE(instanciaHilo, &BiblioFunc());
    EXPECT_EQ(BiblioFunc().NomSrv(), "PRINCIPAL");
}

}  // namespace
