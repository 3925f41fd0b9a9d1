#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "EntornoPruebas.h"
#include "Procesos.h"
#include "base/Carpetas.h"
#include "base/Perfil.h"
#include "base/Regional.h"
#include "base/Reloj.h"

namespace {

QString Ini() { return base::RutaConfiguracion(QStringLiteral("Ledvora.ini")); }

TEST(Perfil, LecturaRecortaCortaYDistingueVacio) {
    pruebas::EscribeIni(
        QStringLiteral("[acceso]\n UltEmpSel = 1234 \nVacia=\nNombre=  Ñandú años  \n"
                       "Otra\n[EMPRESADEF]\nRazonSocial=\"Con comillas\"\n"));
    EXPECT_EQ(base::LeeValor(Ini(), "ACCESO", "ultempsel", {3}), QStringLiteral("123"));
    EXPECT_EQ(base::LeeValor(Ini(), "ACCESO", "Vacia"), QString());
    EXPECT_FALSE(base::LeeValorNoVacio(Ini(), "ACCESO", "Vacia", 5).has_value());
    EXPECT_FALSE(base::LeeValor(Ini(), "ACCESO", "Falta").has_value());
    EXPECT_FALSE(base::LeeValor(Ini(), "NOHAY", "UltEmpSel").has_value());
    // Cut by characters, then trimmed again: "Ñandú " -> "Ñandú".
    EXPECT_EQ(base::LeeValor(Ini(), "ACCESO", "Nombre", {6}), QStringLiteral("Ñandú"));
    EXPECT_EQ(base::LeeValor(Ini(), "EMPRESADEF", "RazonSocial", {-1, true}), QStringLiteral("Con comillas"));
}

TEST(Perfil, EscrituraConservaLasDemasLineas) {
    pruebas::EscribeIni(QStringLiteral("; comentario\n[ACCESO]\nServidor=local\n\n[EMPRESADEF]\nEmail=a@b\n"));
    ASSERT_TRUE(base::EscribeValores(Ini(), "acceso", {{"UltEmpSel", "7"}, {"Servidor", "otro"}}));
    ASSERT_TRUE(base::EscribeValor(Ini(), "NUEVA", "K", "v"));
    EXPECT_EQ(pruebas::LeeArchivoConfig("Ledvora.ini"),
              QStringLiteral("; comentario\n[ACCESO]\nServidor=otro\nUltEmpSel=7\n\n[EMPRESADEF]\nEmail=a@b\n"
                             "[NUEVA]\nK=v\n"));
}

// A name or value that would add or break lines is refused, and the file stays as it was.
TEST(Perfil, EscrituraRechazaLoQueRomperiaLasLineas) {
    pruebas::EscribeIni(QStringLiteral("[A]\nK=v\n"));
    const base::ParesClaveValor malos[] = {
        {{"Leyenda", "uno\n[ACCESO]\nUltEmpSel=9"}},
        {{"Leyenda", "uno\rdos"}},
        {{"K=1", "v"}},
        {{"", "v"}},
        {{"  ", "v"}},
        {{"[X]", "v"}},
        {{"Bien", "v"}, {"Mal\nK", "v"}},
    };
    for (const auto& pares : malos) EXPECT_FALSE(base::EscribeValores(Ini(), "A", pares)) << qPrintable(pares[0].first);
    EXPECT_FALSE(base::EscribeValor(Ini(), "B]\n[A", "K", "v"));
    EXPECT_FALSE(base::EscribeValor(Ini(), "", "K", "v"));
    EXPECT_EQ(pruebas::LeeArchivoConfig("Ledvora.ini"), QStringLiteral("[A]\nK=v\n"));
}

// A path that exists but cannot be read as a file is never replaced nor taken as empty.
TEST(Perfil, ArchivoQueNoSePuedeLeerNoSeReemplaza) {
    ASSERT_TRUE(QDir(pruebas::CarpetaConfig()).mkdir(QStringLiteral("Ledvora.ini")));
    EXPECT_FALSE(base::EscribeValor(Ini(), "A", "K", "v"));
    EXPECT_FALSE(base::BorraSeccion(Ini(), "A"));
    EXPECT_TRUE(QFileInfo(Ini()).isDir());
    // A file that does not exist has no section to remove.
    EXPECT_TRUE(base::BorraSeccion(pruebas::CarpetaConfig() + QStringLiteral("/Otro.flt"), "A"));
}

TEST(Perfil, ArchivoLatin1SeLeeComoLatin1) {
    QFile f(Ini());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[A]\nK=a\xf1o\n");
    f.close();
    EXPECT_EQ(base::LeeValor(Ini(), "A", "K"), QStringLiteral("año"));
}

TEST(Perfil, CarpetaNuevaConModo0700) {
    qputenv("LEDVORA_DIR", (pruebas::CarpetaConfig() + "/sub/dir").toUtf8());
    ASSERT_TRUE(base::EscribeValor(Ini(), "A", "K", "v"));
    EXPECT_EQ(QFile::permissions(pruebas::CarpetaConfig() + "/sub/dir") & 0x0FFF,
              QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

// The settings hold the administrator key's hash: owner only, in a folder that was wider
// already, under a lax umask, and after the mode was widened by hand.
TEST(Perfil, ElArchivoSoloLoLeeSuDuenio) {
    auto modo = [](const QString& ruta) {
        struct stat st {};
        return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 ? (st.st_mode & 07777) : 0u;
    };
    ASSERT_EQ(::chmod(QFile::encodeName(pruebas::CarpetaConfig()).constData(), 0755), 0);
    const mode_t antes = ::umask(0);
    ASSERT_TRUE(base::EscribeValor(Ini(), "INSTALACION", "ClaveAdmin", "hash"));
    EXPECT_EQ(modo(Ini()), 0600u);
    ASSERT_EQ(::chmod(QFile::encodeName(Ini()).constData(), 0644), 0);
    ASSERT_TRUE(base::EscribeValor(Ini(), "ACCESO", "UltEmpSel", "1"));
    EXPECT_EQ(modo(Ini()), 0600u);
    ::umask(antes);
    EXPECT_EQ(base::LeeValor(Ini(), "INSTALACION", "ClaveAdmin"), QStringLiteral("hash"));
}

// The file parsed once answers every read as the key-by-key reader does.
TEST(Perfil, LecturaDeUnaVezComoLaDeCadaClave) {
    pruebas::EscribeIni(
        QStringLiteral("K=sin seccion\n[ACCESO]\n UltEmpSel = 1234 \nVacia=\nNombre=  Ñandú años  \n"
                       "Otra\nultempsel=segunda\n[ empresadef ]\nRazonSocial=\"Con comillas\"\n"
                       "[Acceso]\nServidor=local\nVacia=tarde\n"));
    const base::PerfilLeido leido(Ini());
    EXPECT_TRUE(leido.Leido());
    EXPECT_EQ(leido.Secciones(), QStringList({"ACCESO", "empresadef", "Acceso"}));
    const struct {
        const char* seccion;
        const char* clave;
        base::OpcionesLectura op;
    } casos[] = {
        {"ACCESO", "ultempsel", {3}},
        {"acceso", "UltEmpSel", {}},
        {"ACCESO", "Vacia", {}},
        {"ACCESO", "Falta", {}},
        {"NOHAY", "K", {}},
        {"ACCESO", "Nombre", {6}},
        {"EMPRESADEF", "RazonSocial", {-1, true}},
        {"EMPRESADEF", "RazonSocial", {}},
        {"ACCESO", "Servidor", {}},
        {"", "K", {}},
        {"ACCESO", "Otra", {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(leido.Valor(c.seccion, c.clave, c.op), base::LeeValor(Ini(), c.seccion, c.clave, c.op))
            << c.seccion << " " << c.clave;
    EXPECT_FALSE(base::PerfilLeido(pruebas::CarpetaConfig() + QStringLiteral("/no.ini")).Leido());
}

// Several sections in one write: existing keys replaced in place, a missing
// section added at the end in the order given; one bad value and nothing is written.
TEST(Perfil, VariasSeccionesEnUnaEscritura) {
    pruebas::EscribeIni(QStringLiteral("[clsCnsCtas]\nTotFilt=1\n[clsCnsCtasF001]\nLeyenda=a\n"));
    ASSERT_TRUE(base::EscribeSecciones(Ini(), {{"clsCnsBalCompF001", {{"Leyenda", "b"}, {"Activo", "A"}}},
                                               {"clsCnsBalComp", {{"TotFilt", "1"}}},
                                               {"CLSCNSCTAS", {{"TotFilt", "2"}}}}));
    const QString esperado = QStringLiteral(
        "[clsCnsCtas]\nTotFilt=2\n[clsCnsCtasF001]\nLeyenda=a\n[clsCnsBalCompF001]\nLeyenda=b\nActivo=A\n"
        "[clsCnsBalComp]\nTotFilt=1\n");
    EXPECT_EQ(pruebas::LeeArchivoConfig("Ledvora.ini"), esperado);
    EXPECT_FALSE(base::EscribeSecciones(Ini(), {{"clsCnsCtas", {{"TotFilt", "3"}}}, {"X", {{"K", "a\nb"}}}}));
    EXPECT_EQ(pruebas::LeeArchivoConfig("Ledvora.ini"), esperado);
}

// Names with blanks around them, in the call or in the file, are the trimmed name:
// the second write replaces the first and the read finds it.
TEST(Perfil, NombresConBlancosSeRecortanAlLeerYAlEscribir) {
    pruebas::EscribeIni(QStringLiteral("[ ACCESO ]\n  Hecha  = a\n"));
    ASSERT_TRUE(base::EscribeValor(Ini(), "ACCESO", " Espacio ", "v"));
    ASSERT_TRUE(base::EscribeValor(Ini(), " ACCESO\t", "Espacio", "w"));
    ASSERT_TRUE(base::EscribeValor(Ini(), "  Nueva ", " K ", "1"));
    ASSERT_TRUE(base::EscribeValor(Ini(), "nueva", "k", "2"));
    EXPECT_EQ(base::LeeValor(Ini(), " ACCESO ", " Espacio "), QStringLiteral("w"));
    EXPECT_EQ(base::LeeValor(Ini(), "ACCESO", " Hecha "), QStringLiteral("a"));
    EXPECT_EQ(base::Claves(Ini(), " acceso "), (QStringList{"Hecha", "Espacio"}));
    EXPECT_EQ(pruebas::LeeArchivoConfig("Ledvora.ini"),
              QStringLiteral("[ ACCESO ]\n  Hecha  = a\nEspacio=w\n[Nueva]\nk=2\n"));
    ASSERT_TRUE(base::BorraSeccion(Ini(), " Nueva "));
    EXPECT_EQ(base::Secciones(Ini()), QStringList{"ACCESO"});
}

// Several running copies writing one settings file at once: every write that
// answered True is in the file.
TEST(Perfil, EscriturasDeVariosProcesosNoSePierden) {
    constexpr int procesos = 4, claves = 200;
    const auto codigos = pruebas::EnProcesos(procesos, [](int p) {
        for (int k = 0; k < claves; ++k)
            if (!base::EscribeValor(Ini(), "ACCESO", QStringLiteral("P%1K%2").arg(p).arg(k), QString::number(k)))
                return 1;
        return 0;
    });
    EXPECT_EQ(codigos, std::vector<int>(procesos, 0));
    EXPECT_EQ(base::Claves(Ini(), "ACCESO").size(), procesos * claves);
    EXPECT_EQ(base::LeeValor(Ini(), "ACCESO", "P3K199"), QStringLiteral("199"));
}

TEST(Regional, FechasYMeses) {
    using namespace base::regional;
    EXPECT_EQ(FechaCorta(QDate(2002, 2, 1)), QStringLiteral("01/02/2002"));
    EXPECT_EQ(FechaLarga(QDate(2002, 1, 31)), QStringLiteral("jueves, 31 de enero de 2002"));
    EXPECT_EQ(MesAbreviado(9), QStringLiteral("sep"));
    EXPECT_EQ(MesCompleto(2), QStringLiteral("febrero"));
    EXPECT_EQ(LeeFecha("01/03/2024"), QDate(2024, 3, 1));
    EXPECT_EQ(LeeFecha("2024-03-05"), QDate(2024, 3, 5));
    EXPECT_FALSE(LeeFecha("31/02/2024").has_value());
    EXPECT_FALSE(LeeFecha("abc").has_value());
    EXPECT_EQ(LeeFechaHora("31/12/2024 18:05"), QDateTime(QDate(2024, 12, 31), QTime(18, 5)));
}

TEST(Reloj, SePuedeFijar) {
    base::FijaReloj(QDateTime(QDate(2027, 1, 15), QTime(10, 0)));
    EXPECT_EQ(base::Hoy(), QDate(2027, 1, 15));
    base::LiberaReloj();
    EXPECT_EQ(base::Hoy(), QDate::currentDate());
}

}  // namespace
