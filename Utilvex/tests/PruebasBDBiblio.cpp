// The function library's connections and table names, over real files of the
// temporary data folder and a real settings file.
#include <gtest/gtest.h>

#include <QDir>

#include "EntornoPruebas.h"
#include "utilvex/Mensajes.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/clsBiblioFunc.h"

using namespace utilvex;

namespace {

const bool g_registro = [] {
    pruebas::AntesDeCadaPrueba([] { utilvex::ReiniciaValoresCompartidos(); });
    return true;
}();

struct Grabadora : ReceptorMensajes {
    QStringList textos;
    QStringList titulos;
    void Mensaje(const QString& texto, const QString& titulo, IconoMensaje) override {
        textos << texto;
        titulos << titulo;
    }
};

// Records what reaches the message sink while it lives.
struct MensajesGrabados {
    Grabadora g;
    MensajesGrabados() { FijaReceptorMensajes(&g); }
    ~MensajesGrabados() { FijaReceptorMensajes(nullptr); }
};

void CreaBD(const QString& nombre) {
    bd::CreacionBD c(QStringLiteral("SRV"), nombre);
    c.Publica();
}

QStringList Archivos() { return QDir(pruebas::CarpetaDatos()).entryList(QDir::Files | QDir::Hidden); }

}  // namespace

TEST(NomTabla, NombresDeTablas) {
    clsBiblioFunc bf;
    struct Caso {
        std::int32_t tabla;
        std::int16_t emp;
        const char* per;
        const char* nombre;
    };
    for (const Caso& c : {Caso{CTA_DAT, 1, "Ajt2002", "Cta001Ajt2002"},
                          Caso{DPZ_DAT, 1, "Ajt2002", "Dpz001Ajt2002"},
                          Caso{TPZ_DAT, 1, "Ajt2002", "Tpz0012002"},
                          Caso{TPZ_DAT, 1, "ene2002", "Tpz0012002"},
                          Caso{CTA_DAT, 1, "ene2002", "Cta001ene2002"},
                          Caso{DPT_DAT, 2, "feb2003", "Cdp002feb2003"},
                          Caso{CPZ_DAT, 3, "mar2004", "Cpz003mar2004"},
                          Caso{DEP_DAT, 4, "", "Dpt004"},
                          Caso{MON_DAT, 12, "", "Mon012"},
                          Caso{RAN_DAT, 1, "", "Ran001"},
                          Caso{TPA_DAT, 1, "", "Tpa001"},
                          Caso{INP_DAT, 1, "", "Inp001"},
                          Caso{ACT_DAT, 1, "ene2002", "Act0012002"},
                          Caso{USU_DAT, 255, "", "Usu255"},
                          Caso{PER_DAT, 3, "Ajt2002", "Per003"},
                          Caso{EMP_DAT, 7, "", "Empresasm"},
                          Caso{EMP_DAT, 1, "Ajt2002", "Empresasm"},
                          Caso{TPZ_DAT, 1, "", "Tpz001"},
                          Caso{TPZ_DAT, 1, "02", "Tpz00102"},
                          Caso{15, 1, "", ""},
                          Caso{0, 1, "ene2002", ""},
                          Caso{-1, 1, "", ""},
                          Caso{CTA_DAT, 1000, "ene2002", "Cta1000ene2002"}}) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(bf.ArmaNomTabla(c.tabla, c.emp, QString::fromUtf8(c.per)), QString::fromUtf8(c.nombre));
    }
    EXPECT_EQ(bf.ArmaNomTabla(CTA_DAT, 1), QStringLiteral("Cta001"));
    EXPECT_EQ(bf.ArmaClvEmpComoStr(1000), QStringLiteral("1000"));
    EXPECT_EQ(bf.ArmaClvEmpComoStr(1), QStringLiteral("001"));
    EXPECT_EQ(bf.ArmaClvEmpComoStr(45), QStringLiteral("045"));
    EXPECT_EQ(bf.ArmaClvEmpComoStr(255), QStringLiteral("255"));
    EXPECT_EQ(bf.ArmaClvEmpComoStr(0), QStringLiteral("000"));
}

TEST(NomTabla, Iguales) {
    clsBiblioFunc bf;
    EXPECT_TRUE(bf.Iguales(1.0, 1.000005));
    EXPECT_FALSE(bf.Iguales(1.0, 1.00002));
    EXPECT_TRUE(bf.Iguales(0.1 + 0.2, 0.3));
    EXPECT_TRUE(bf.Iguales(-5.0, -5.0));
    EXPECT_FALSE(bf.Iguales(-1.0, 1.0));
}

TEST(AbreBaseDatos, UnaBaseInexistenteNoDaConexionNiMensajeNiArchivo) {
    MensajesGrabados m;
    auto cnn = BiblioFunc().AbreBaseDatos(QStringLiteral("NoExiste"), QStringLiteral("NT"), QString(), QString(),
                                          QStringLiteral("SQLOLEDB"), QStringLiteral("SRV"));
    EXPECT_EQ(cnn, nullptr);
    EXPECT_TRUE(m.g.textos.isEmpty());
    EXPECT_TRUE(Archivos().isEmpty());
    // Nor does an unsafe name reach outside the data folder.
    cnn = BiblioFunc().AbreBaseDatos(QStringLiteral("../../etc/passwd"));
    EXPECT_EQ(cnn, nullptr);
    EXPECT_TRUE(m.g.textos.isEmpty());
}

TEST(AbreBaseDatos, MasterAbreYUnProveedorDesconocidoSeAnuncia) {
    MensajesGrabados m;
    auto cnn = BiblioFunc().AbreBaseDatos(QStringLiteral("master"), QStringLiteral("NT"), QString(), QString(),
                                          QStringLiteral("SQLOLEDB"), QStringLiteral("SRV"));
    ASSERT_NE(cnn, nullptr);
    EXPECT_TRUE(cnn->EsCatalogo());
    BiblioFunc().CierraBaseDatos(cnn);
    EXPECT_EQ(cnn, nullptr);
    BiblioFunc().CierraBaseDatos(cnn);  // nothing to close

    cnn = BiblioFunc().AbreBaseDatos(QStringLiteral("master"), QStringLiteral("NT"), QString(), QString(),
                                     QStringLiteral("Oracle.Proveedor"));
    EXPECT_EQ(cnn, nullptr);
    ASSERT_EQ(m.g.textos.size(), 1);
    EXPECT_TRUE(m.g.textos.at(0).startsWith(QStringLiteral("3706: "))) << m.g.textos.at(0).toStdString();
    EXPECT_EQ(m.g.titulos.at(0), QString());
}

TEST(AbreBaseDatos, NtExactoPideSeguridadIntegradaYLoDemasUsuarioYClave) {
    CreaBD(QStringLiteral("Empresa1"));
    pruebas::EscribeIni(QStringLiteral("[INSTALACION]\nLoginBD=contador\nClaveBD=s3creta\nServidorBD=anfitrion\n"));
    clsBiblioFunc bf;
    auto nt = bf.AbreBaseDatos(QStringLiteral("Empresa1"), QStringLiteral("NT"));
    ASSERT_NE(nt, nullptr);
    EXPECT_EQ(nt->Propiedad(QStringLiteral("Integrated Security")).toString(), QStringLiteral("SSPI"));
    EXPECT_FALSE(nt->TienePropiedad(QStringLiteral("User ID")));
    EXPECT_FALSE(nt->TienePropiedad(QStringLiteral("Password")));
    EXPECT_EQ(nt->Propiedad(QStringLiteral("Data Source")).toString(), QStringLiteral("anfitrion"));
    EXPECT_EQ(nt->Propiedad(QStringLiteral("Initial Catalog")).toString(), QStringLiteral("Empresa1"));
    for (const QString& aut : {QStringLiteral("nt"), QString(""), QStringLiteral("SQL")}) {
        SCOPED_TRACE(aut.toStdString());
        auto cnn = bf.AbreBaseDatos(QStringLiteral("Empresa1"), aut);
        ASSERT_NE(cnn, nullptr);
        EXPECT_FALSE(cnn->TienePropiedad(QStringLiteral("Integrated Security")));
        EXPECT_EQ(cnn->Propiedad(QStringLiteral("User ID")).toString(), QStringLiteral("contador"));
        EXPECT_TRUE(cnn->TienePropiedad(QStringLiteral("Password")));
        EXPECT_FALSE(cnn->Propiedad(QStringLiteral("Password")).isValid());  // never read back
    }
    // Arguments given on purpose win over the settings, an empty one included.
    auto propia = bf.AbreBaseDatos(QStringLiteral("Empresa1"), QStringLiteral("SQL"), QString(""), QStringLiteral("x"),
                                   QStringLiteral("SQLOLEDB"), QStringLiteral("OTRO"));
    ASSERT_NE(propia, nullptr);
    EXPECT_EQ(propia->Propiedad(QStringLiteral("User ID")).toString(), QString());
    EXPECT_EQ(propia->Propiedad(QStringLiteral("Data Source")).toString(), QStringLiteral("OTRO"));
}

TEST(ObtenRutaBDGlobalTvx, CarpetaDelArchivoOVacioSiNoExiste) {
    MensajesGrabados m;
    clsBiblioFunc bf;
    bf.setNomSrv(QStringLiteral("SRV"));
    EXPECT_EQ(bf.ObtenRutaBDGlobalTvx(bf.BaseDatosEmp()), QString());
    EXPECT_EQ(bf.ObtenRutaBDGlobalTvx(), QString());
    const QString carpeta = QDir::cleanPath(pruebas::CarpetaDatos()) + u'/';
    EXPECT_EQ(bf.ObtenRutaBDGlobalTvx(QStringLiteral("master")), carpeta);
    CreaBD(QStringLiteral("BDGlobalLdv"));
    EXPECT_EQ(bf.ObtenRutaBDGlobalTvx(QStringLiteral("bdgloballdv")), carpeta);
    EXPECT_TRUE(m.g.textos.isEmpty());
    EXPECT_EQ(Archivos(), QStringList{QStringLiteral("BDGlobalLdv.sqlite")});
}
