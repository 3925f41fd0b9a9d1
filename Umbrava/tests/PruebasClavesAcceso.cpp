/*
 * Exercises the access-key functions: normalizing what was typed, hashing it with a salt, keeping
 * the administrator key in the settings file, and finding a user by key alone. Since the same key
 * hashes to a different text each time, a typed key is checked by verifying it against a stored
 * hash, not by hashing it again and comparing. The settings tests write their ini file first, and
 * the search test runs on a company database built by its fixture.
 */
#include <gtest/gtest.h>

#include "EntornoEmpresa.h"
#include "EntornoPruebas.h"
#include "umbrava/ClavesAcceso.h"
#include "utilvex/ErrorLdv.h"

using namespace umbrava;
using pruebas_umbrava::EntornoEmpresa;

TEST(ClavesAcceso, NormalizaRecortaMayusculasYLongitud) {
    struct Caso {
        const char* tecleada;
        const char* esperada;  // nullptr: refused
    };
    // Trimming comes before the length check, and only the ends are trimmed: " 12345 6" keeps its
    // inner blank, is seven characters long and is refused. Length counts characters, not bytes:
    // "ñandú" takes seven bytes in UTF-8 but passes as five characters.
    const Caso casos[] = {
        {" abc ", "ABC"},      {"\tx1\n", "X1"},     {"123456", "123456"},
        {" 12345 6", nullptr}, {"1234567", nullptr}, {"", nullptr},
        {"   ", nullptr},      {"ñandú", "ÑANDÚ"},   {"a", "A"},
    };
    for (const auto& c : casos) {
        const auto r = NormalizaClave(QString::fromUtf8(c.tecleada));
        if (c.esperada) {
            ASSERT_TRUE(r.has_value()) << c.tecleada;
            EXPECT_EQ(*r, QString::fromUtf8(c.esperada)) << c.tecleada;
        } else {
            EXPECT_FALSE(r.has_value()) << c.tecleada;
        }
    }
}

TEST(ClavesAcceso, HashSaladoQueVerificaLaClaveNormalizada) {
    // Both spellings normalize to ABC12, so the salt alone makes the two hashes differ.
    const QString h1 = HashDeClave(QStringLiteral("abc12"));
    const QString h2 = HashDeClave(QStringLiteral("ABC12"));
    EXPECT_TRUE(h1.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_LE(h1.size(), 128);
    EXPECT_NE(h1, h2);  // salted
    EXPECT_FALSE(h1.contains(QStringLiteral("ABC12"), Qt::CaseInsensitive));
    EXPECT_TRUE(VerificaClave(QStringLiteral(" abc12 "), h1));
    EXPECT_TRUE(VerificaClave(QStringLiteral("abc12"), h2));
    EXPECT_FALSE(VerificaClave(QStringLiteral("abc13"), h1));
    EXPECT_FALSE(VerificaClave(QStringLiteral(""), h1));
    // A stored value that is no hash, be it a plain key, a null string or 300 dollar signs, must
    // give false rather than an exception, so one bad row cannot break a search through the table.
    EXPECT_FALSE(VerificaClave(QStringLiteral("abc12"), QStringLiteral("ABC12")));  // a key in the clear
    EXPECT_FALSE(VerificaClave(QStringLiteral("abc12"), QString()));
    EXPECT_FALSE(VerificaClave(QStringLiteral("abc12"), QString(300, u'$')));
}

TEST(ClavesAcceso, HashDeClaveInvalidaSeRehusa) {
    // A null string, blanks that trim to nothing, and seven characters, one over the limit.
    // HashDeClave throws for these, whereas NormalizaClave returns an empty optional.
    for (const QString& mala : {QString(), QStringLiteral("  "), QStringLiteral("1234567")}) {
        try {
            HashDeClave(mala);
            ADD_FAILURE() << "aceptó " << mala.toStdString();
        } catch (const utilvex::ErrorLdv& e) {
            EXPECT_EQ(e.Descripcion(), QStringLiteral("La clave de acceso debe tener de uno a seis caracteres"));
        }
    }
}

TEST(ClavesAcceso, ClaveAdminSeGuardaSoloComoHashYSeLeeEntera) {
    pruebas::EscribeIni(QStringLiteral("[ACCESO]\nServidor=local\nUltEmpSel=3\n"));
    EXPECT_FALSE(ExisteClaveAdmin());
    EXPECT_FALSE(LeeHashClaveAdmin().has_value());
    // With no key set, the check answers false instead of throwing.
    EXPECT_FALSE(EsClaveAdmin(QStringLiteral("adm1")));

    ASSERT_TRUE(FijaClaveAdmin(QStringLiteral(" adm1 ")));
    const QString ini = pruebas::LeeArchivoConfig(QStringLiteral("Ledvora.ini"));
    EXPECT_TRUE(ini.contains(QStringLiteral("[INSTALACION]")));
    EXPECT_TRUE(ini.contains(QStringLiteral("ClaveAdmin=$argon2id$")));
    EXPECT_FALSE(ini.contains(QStringLiteral("ADM1"), Qt::CaseInsensitive));
    EXPECT_TRUE(ini.contains(QStringLiteral("UltEmpSel=3")));  // the rest of the file stays

    const auto hash = LeeHashClaveAdmin();
    ASSERT_TRUE(hash.has_value());
    EXPECT_GT(hash->size(), 60);  // whole, not cut to a key's length
    EXPECT_TRUE(VerificaClave(QStringLiteral("ADM1"), *hash));
    EXPECT_TRUE(EsClaveAdmin(QStringLiteral("adm1")));
    EXPECT_FALSE(EsClaveAdmin(QStringLiteral("adm2")));

    EXPECT_THROW(FijaClaveAdmin(QStringLiteral("")), utilvex::ErrorLdv);
    EXPECT_EQ(*LeeHashClaveAdmin(), *hash);  // a refused key leaves the setting as it was
}

TEST(ClavesAcceso, ClaveAdminVaciaCuentaComoFaltante) {
    pruebas::EscribeIni(QStringLiteral("[INSTALACION]\nClaveAdmin=\n"));
    EXPECT_FALSE(ExisteClaveAdmin());
}

class BuscaUsuario : public EntornoEmpresa {};

TEST_F(BuscaUsuario, VerificaContraCadaRenglonDeLaTablaDeUsuarios) {
    // The administrator's row goes in here, so the table holds four users once the loop has added
    // its three.
    CreaBDEmpresa(4, QStringLiteral("Emp4"));
    auto& cnn = *umbrava::CnnBDEmp();
    QStringList hashes;
    for (const char* clave : {"ana", "beto", "CELIA"}) {
        hashes << HashDeClave(QString::fromLatin1(clave));
        cnn.Ejecuta(QStringLiteral("INSERT INTO Usu004 (ClvAcceso, Nombre) VALUES (?, ?)"),
                    {hashes.last(), QString::fromLatin1(clave)});
    }
    // The search returns the stored hash of the matching row, which is the value clsCnsUsuarios
    // uses in its WHERE clauses to name a user.
    EXPECT_EQ(BuscaUsuarioPorClave(cnn, 4, QStringLiteral(" Beto")), hashes[1]);
    EXPECT_EQ(BuscaUsuarioPorClave(cnn, 4, QStringLiteral("celia")), hashes[2]);
    EXPECT_TRUE(BuscaUsuarioPorClave(cnn, 4, pruebas_umbrava::kClaveAdminPrueba).has_value());
    EXPECT_FALSE(BuscaUsuarioPorClave(cnn, 4, QStringLiteral("david")).has_value());
    EXPECT_FALSE(BuscaUsuarioPorClave(cnn, 4, QStringLiteral("")).has_value());
    // Another company's table does not exist: the error reaches the caller.
    EXPECT_THROW(BuscaUsuarioPorClave(cnn, 5, QStringLiteral("ana")), utilvex::ErrorLdv);
}
