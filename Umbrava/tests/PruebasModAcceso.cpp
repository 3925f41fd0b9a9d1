// The start routine of the access component: what it takes from the settings
// file, and that it runs once in each thread.
#include <gtest/gtest.h>

#include <thread>

#include "EntornoPruebas.h"
#include "umbrava/ModAcceso.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/clsBiblioFunc.h"

using utilvex::BiblioFunc;

namespace {

// Checks which default company values the start routine leaves in the shared values, with and
// without a published global database, and that repeated starts in one thread have no effect. The
// order matters: the settings file and the database must be in place before the routine runs,
// because it reads them then. Each test resets the shared values and the routine's own state
// first, or an earlier start would hide the new one.
class ModAcceso : public ::testing::Test {
protected:
    void SetUp() override {
        utilvex::ReiniciaValoresCompartidos();
        umbrava::ReiniciaModAcceso();
    }
    void TearDown() override { umbrava::ReiniciaModAcceso(); }
};

// The expected lists depend on this order of thirteen values. The postal code is held as a number,
// so 06600 in the file comes back as "6600".
QStringList Valores() {
    auto& bf = BiblioFunc();
    return {bf.NomEmpxDefecto(),
            bf.NomCEmpxDefecto(),
            bf.DireccionxDefecto(),
            bf.CiudadxDefecto(),
            bf.PoblacionxDefecto(),
            bf.EstadoxDefecto(),
            QString::number(bf.CodPostxDefecto()),
            bf.RegFedConxDefecto(),
            bf.RegPatxDefecto(),
            bf.NumSegSocxDefecto(),
            bf.TelefonosxDefecto(),
            bf.EmailxDefecto(),
            bf.NomBaseDatosxDefecto()};
}

}  // namespace

TEST_F(ModAcceso, SinRegistroTomaLosValoresDelArchivo) {
    pruebas::EscribeIni(QStringLiteral(
        "[ACCESO]\nServidor=LOCAL\n[EMPRESADEF]\nRazonSocial=Contadores O'Brien\nNombreCorto=COB\n"
        "Direccion=Reforma 1\nCiudad=CDMX\nPoblacion=Centro\nEstado=CDMX\nCodPost=06600\nRegFedCon=COB010101AAA\n"
        "RegPatronal=RP1\nNumSegSoc=NSS1\nTelefonos=5555\nEmail=a@b.mx\nNomBaseDatos=CobBD\n"));
    umbrava::MainModAcceso();
    EXPECT_EQ(BiblioFunc().NomSrv(), QStringLiteral("LOCAL"));
    EXPECT_EQ(BiblioFunc().RutaBDGlobal(), pruebas::CarpetaDatos() + u'/');  // the folder of master
    EXPECT_EQ(Valores(), (QStringList{"Contadores O'Brien", "COB", "Reforma 1", "CDMX", "Centro", "CDMX", "6600",
                                      "COB010101AAA", "RP1", "NSS1", "5555", "a@b.mx", "CobBD"}));
}

TEST_F(ModAcceso, SinEmpresaDefLosValoresPorOmisionDeLosLectores) {
    umbrava::MainModAcceso();
    EXPECT_EQ(BiblioFunc().NomEmpxDefecto(), QStringLiteral("Empresa Invalida S.A. de C.V."));
    // This default is the first 20 characters of the default company name above.
    EXPECT_EQ(BiblioFunc().NomBaseDatosxDefecto(), QStringLiteral("Empresa Invalida S.A"));
}

TEST_F(ModAcceso, ConRegistroUsaLosMarcadores) {
    pruebas::EscribeIni(QStringLiteral("[EMPRESADEF]\nRazonSocial=Contadores O'Brien\nCodPost=06600\n"));
    {
        utilvex::bd::CreacionBD global(QString(), BiblioFunc().BaseDatosEmp());
        global.Publica();
    }
    umbrava::MainModAcceso();
    EXPECT_EQ(BiblioFunc().RutaBDGlobal(), pruebas::CarpetaDatos() + u'/');
    // The file's name and postal code are ignored once the global database exists; the number
    // falls to 0 and most texts to "?".
    EXPECT_EQ(Valores(), (QStringList{"Empresa Invalida S.A. de C.V.", "EmpInv", "?", "?", "?", "?", "0", "?", "?", "?",
                                      "?", "?", "EmpInv"}));
}

TEST_F(ModAcceso, UnaVezPorHilo) {
    pruebas::EscribeIni(QStringLiteral("[ACCESO]\nServidor=UNO\n"));
    umbrava::AseguraInicioModAcceso();
    // The file changes between the two calls, so a second run would show as DOS.
    pruebas::EscribeIni(QStringLiteral("[ACCESO]\nServidor=DOS\n"));
    umbrava::AseguraInicioModAcceso();
    EXPECT_EQ(BiblioFunc().NomSrv(), QStringLiteral("UNO"));

    // Another thread has shared values of its own and runs the routine itself.
    QString antes = QStringLiteral("x"), despues;
    std::thread hilo([&] {
        antes = BiblioFunc().NomSrv();
        umbrava::AseguraInicioModAcceso();
        despues = BiblioFunc().NomSrv();
    });
    // Both strings are written by the thread through references, so they may be read only after
    // the join.
    hilo.join();
    EXPECT_EQ(antes, QString());
    EXPECT_EQ(despues, QStringLiteral("DOS"));
    EXPECT_EQ(BiblioFunc().NomSrv(), QStringLiteral("UNO"));
}
