// The filter file through clsArchIniFilt, on real files of the test's settings folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "EntornoPruebas.h"
#include "ErroresPrueba.h"
#include "cribalo/NumerosError.h"
#include "cribalo/clsArchIniFilt.h"

using namespace cribalo;
using pruebas::NumeroError;

namespace {

QString Contenido(const QString& archivo) {
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void Escribe(const QString& archivo, const QString& texto) {
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto.toUtf8());
}

// A file object pointed at company 7's filter file.
struct ArchivoEmpresa7 : clsArchIniFilt {
    ArchivoEmpresa7() {
        const UbicacionFiltros u = ArchivoFiltros(7);
        setRuta(u.Ruta);
        setNombre(u.Nombre);
    }
};

TEST(ArchivoFiltros, LugarYNombrePorEmpresa) {
    const QString carpeta = pruebas::CarpetaConfig() + u'/';
    EXPECT_EQ(ArchivoFiltros(7).Ruta, carpeta);
    EXPECT_EQ(ArchivoFiltros(7).Nombre, "FiltPers007.flt");
    EXPECT_EQ(ArchivoFiltros(123).Nombre, "FiltPers123.flt");
    EXPECT_EQ(ArchivoFiltros(1234).Nombre, "FiltPers1234.flt");
    EXPECT_EQ(&ArchIniFiltDelHilo(), &ArchIniFiltDelHilo());
}

TEST(ArchivoFiltros, LecturasSegunElValor) {
    ArchivoEmpresa7 a;
    a.setBuffer("previo");
    EXPECT_TRUE(a.LeeSecEnt("clsCnsCtas", "TotFilt"));  // no file
    EXPECT_EQ(a.Buffer(), "Defecto");
    EXPECT_FALSE(a.Encontrada());
    const QString largo(150, u'x');
    Escribe(a.Archivo(), "[clsCnsCtasF001]\nLeyenda=  \"Mis cuentas\"  \nDescripcion=\nC001=" + largo + "\nActivo=A\n");
    struct Caso {
        const char* seccion;
        const char* clave;
        bool resultado;
        QString buffer;
    };
    const Caso casos[] = {
        {"CLSCNSCTASF001", "leyenda", true, "Mis cuentas"},
        {"clsCnsCtasF001", "Descripcion", false, ""},  // nothing left of the key read before
        {"clsCnsCtasF001", "C001", true, QString(100, u'x')},
        {"clsCnsCtasF001", "C002", true, "Defecto"},
        {"clsCnsCtasF002", "Activo", true, "Defecto"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(a.LeeSecEnt(c.seccion, c.clave), c.resultado) << c.clave;
        EXPECT_EQ(a.Buffer(), c.buffer) << c.clave;
    }
    // One parse answers alike, and sees the object's own writes.
    {
        clsArchIniFilt::LecturaUnica una(a);
        for (const Caso& c : casos) {
            EXPECT_EQ(a.LeeSecEnt(c.seccion, c.clave), c.resultado) << c.clave;
            EXPECT_EQ(a.Buffer(), c.buffer) << c.clave;
        }
        a.setBuffer("I");
        ASSERT_TRUE(a.EscSecEnt("clsCnsCtasF001", "Activo"));
        a.LeeSecEnt("clsCnsCtasF001", "Activo");
        EXPECT_EQ(a.Buffer(), "I");
        EXPECT_EQ(a.Secciones(), QStringList({"clsCnsCtasF001"}));
    }
}

TEST(ArchivoFiltros, EscribeYBorra) {
    ArchivoEmpresa7 a;
    a.setBuffer("0");
    ASSERT_TRUE(a.EscSecEnt("clsCnsCtas", "TotFilt"));
    EXPECT_EQ(a.Buffer(), "0");
    EXPECT_TRUE(
        a.EscSecciones({{"clsCnsCtasF001", {{"Leyenda", "L"}, {"Activo", "A"}}}, {"clsCnsCtas", {{"TotFilt", "1"}}}}));
    EXPECT_EQ(Contenido(a.Archivo()), "[clsCnsCtas]\nTotFilt=1\n[clsCnsCtasF001]\nLeyenda=L\nActivo=A\n");
    EXPECT_TRUE(a.EliminaSec("clsCnsCtasF001"));
    EXPECT_EQ(Contenido(a.Archivo()), "[clsCnsCtas]\nTotFilt=1\n");
}

// No value forges a line: control characters are written as blanks, and a "["
// in a value is no section, because the line starts with its key.
TEST(ArchivoFiltros, UnValorNoFalsificaClavesNiSecciones) {
    ArchivoEmpresa7 a;
    a.setBuffer("0");
    ASSERT_TRUE(a.EscSecEnt("clsCnsCtas", "TotFilt"));
    a.setBuffer("uno\n[clsCnsCtas]\r\nTotFilt=99\tfin");
    ASSERT_TRUE(a.EscSecEnt("clsCnsCtasF001", "Leyenda"));
    a.setBuffer("[clsCnsCtas]");
    ASSERT_TRUE(a.EscSecEnt("clsCnsCtasF001", "C001"));
    EXPECT_EQ(a.Secciones(), QStringList({"clsCnsCtas", "clsCnsCtasF001"}));
    a.LeeSecEnt("clsCnsCtas", "TotFilt");
    EXPECT_EQ(a.Buffer(), "0");
    a.LeeSecEnt("clsCnsCtasF001", "Leyenda");
    EXPECT_EQ(a.Buffer(), "uno [clsCnsCtas]  TotFilt=99 fin");
    a.LeeSecEnt("clsCnsCtasF001", "C001");
    EXPECT_EQ(a.Buffer(), "[clsCnsCtas]");
}

TEST(ArchivoFiltros, CreaSoloLoQueFalta) {
    // The settings folder itself is made, private to the user.
    const QString carpeta = pruebas::CarpetaConfig() + QStringLiteral("/nueva/ledvora");
    qputenv("LEDVORA_DIR", carpeta.toUtf8());
    ArchivoEmpresa7 a;
    EXPECT_FALSE(a.Existo());
    a.Crea();
    EXPECT_TRUE(a.Existo());
    EXPECT_EQ(Contenido(a.Archivo()), "");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(carpeta).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // An existing file is left as it was.
    Escribe(a.Archivo(), "[clsCnsCtas]\nTotFilt=3\n");
    a.Crea();
    EXPECT_EQ(Contenido(a.Archivo()), "[clsCnsCtas]\nTotFilt=3\n");
    // A folder that cannot be made is the caller's error.
    Escribe(pruebas::CarpetaConfig() + QStringLiteral("/archivo"), "x");
    a.setRuta(pruebas::CarpetaConfig() + QStringLiteral("/archivo/sub/"));
    EXPECT_EQ(NumeroError([&] { a.Crea(); }), errores::kArchivoFiltros);
}

}  // namespace
