// The user record: rights, reading by typed key, virtual records, existence.
#include "ApoyoAcceso.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsUsuario.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Recordset.h"

using namespace umbrava;
using pruebas_acceso::PruebaAcceso;
using utilvex::BiblioFunc;

// Checks the user record from its in-memory use up to reading and searching the users table. A
// profile lists the ids that are denied, separated by semicolons, so an empty profile grants
// everything. The stored key is a hash: Crea and ClaveNueva take a key as typed, while Clave holds
// the stored form. Failures while reading appear as a state and a recorded message, but Existe
// throws.
TEST(Usuario, TengoDerechoPorIdsEnteros) {
    ClsUsuario u;
    u.CreaUsuVirtual(QString(), QString(), QStringLiteral("010100;020100"), 1);
    const struct {
        const char* id;
        bool derecho;
    } casos[] = {{"020100", false}, {"010100", false}, {"010300", true}, {"0100", true}, {"", true}};
    for (const auto& c : casos) EXPECT_EQ(u.TengoDerecho(QString::fromUtf8(c.id)), c.derecho) << c.id;

    u.setPerfil(QString());
    for (const char* id : {"010100", "2000", "7000", "SEPARADOR", ""})
        EXPECT_TRUE(u.TengoDerecho(QString::fromUtf8(id))) << id;

    u.setPerfil(QStringLiteral("abc123"));
    EXPECT_TRUE(u.TengoDerecho(QStringLiteral("ABC123")));  // compared with case
    EXPECT_FALSE(u.TengoDerecho(QStringLiteral("abc123")));
}

TEST(Usuario, NuevoYVirtual) {
    ClsUsuario u;
    EXPECT_EQ(u.Estado(), INICIALIZADA);
    EXPECT_EQ(u.Clave(), QString());
    EXPECT_EQ(u.NomArchFoto(), QString());

    // The texts are kept with their spaces and letter case, since no typed key is being read here.
    u.CreaUsuVirtual(QStringLiteral(" abC "), QStringLiteral(" Ana  "), QStringLiteral(" x;Y "), 3);
    EXPECT_EQ(u.Estado(), CREADA);
    EXPECT_EQ(u.Clave(), QStringLiteral(" abC "));
    EXPECT_EQ(u.Nombre(), QStringLiteral(" Ana  "));
    EXPECT_EQ(u.Perfil(), QStringLiteral(" x;Y "));
    // A virtual record has no row behind it, so there is no recordset to hand out.
    EXPECT_EQ(u.RsUsuarios(), nullptr);

    u.setNombre(QStringLiteral("  b "));
    u.setClaveNueva(QStringLiteral(" nueva "));
    EXPECT_EQ(u.Nombre(), QStringLiteral("  b "));
    EXPECT_EQ(u.ClaveNueva(), QStringLiteral(" nueva "));
}

namespace {

// A company with its database, its administrator and one more user.
class UsuarioEnBase : public PruebaAcceso {
protected:
    void SetUp() override {
        PruebaAcceso::SetUp();
        // A failed ASSERT in SetUp makes the framework skip the test body, so the tests can rely
        // on both hashes.
        ASSERT_TRUE(FijaClaveAdmin(QStringLiteral("ADM123")));
        Arranca();
        std::unique_ptr<ClsUsuario> admin;
        std::unique_ptr<ClsEmpresa> empresa;
        ASSERT_EQ(vigilante->SolicitoAcceso(QStringLiteral("ADM123"), 1, admin, empresa), ACCESOPERMITIDO);
        hashAdmin = admin->Clave();
        hashAna = HashDeClave(QStringLiteral("ANA001"));
        // The table name is put into the text because SQL parameters stand for values only; the
        // hash goes in as a parameter.
        CnnBDEmp()->Ejecuta(QStringLiteral("INSERT INTO %1 (ClvAcceso, Nombre, Perfil) VALUES (?, 'Ana', '010300')")
                                .arg(BiblioFunc().ArmaNomTabla(utilvex::USU_DAT, 1)),
                            {hashAna});
        // The tests count messages from zero, so whatever was recorded during the start is
        // dropped.
        mensajes.textos.clear();
    }
    QString hashAdmin, hashAna;
};

}  // namespace

TEST_F(UsuarioEnBase, CreaConClaveTecleada) {
    ClsUsuario u;
    // Spaces around the key and its letter case do not matter: this finds the user stored under
    // the hash of ANA001.
    u.Crea(QStringLiteral("  ana001 "), 1);
    ASSERT_EQ(u.Estado(), CREADA);
    EXPECT_EQ(u.Clave(), hashAna);
    EXPECT_EQ(u.Nombre(), QStringLiteral("Ana").leftJustified(35));  // as stored in the char(35) column
    EXPECT_EQ(u.Perfil(), QStringLiteral("010300"));
    ASSERT_NE(u.RsUsuarios(), nullptr);
    EXPECT_EQ(u.RsUsuarios()->RecordCount(), 1);
    EXPECT_TRUE(mensajes.textos.isEmpty());

    // The record reads its row once.
    u.Crea(QStringLiteral("ADM123"), 1);
    // Even a valid key is refused on a record already read, and the state drops from CREADA to
    // NOCREADA.
    EXPECT_EQ(u.Estado(), NOCREADA);
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(mensajes.textos[0].startsWith(QString::number(utilvex::errores::kRegistroUsado) + u':'))
        << mensajes.textos[0].toStdString();
}

TEST_F(UsuarioEnBase, CreaSinUsuario) {
    // ANA0011 and ANA00 are one character longer and one shorter than a real key, so a match on
    // part of it would show up.
    for (const char* clave : {"NADIE1", "", "    ", "ANA0011", "ANA00"}) {
        ClsUsuario u;
        u.setNombre(QStringLiteral("antes"));
        u.Crea(QString::fromUtf8(clave), 1);
        EXPECT_EQ(u.Estado(), NOCREADA) << clave;
        // A failed lookup leaves the earlier fields as they were.
        EXPECT_EQ(u.Nombre(), QStringLiteral("antes"));
        EXPECT_EQ(u.Clave(), QString()) << clave;
    }
    // An unknown key is an ordinary result, told by the state alone.
    EXPECT_TRUE(mensajes.textos.isEmpty());

    // An empty key reads nothing: without a connection there is no error either.
    CnnBDEmp().reset();
    ClsUsuario vacio;
    vacio.Crea(QString(), 1);
    EXPECT_EQ(vacio.Estado(), NOCREADA);
    EXPECT_TRUE(mensajes.textos.isEmpty());

    // A key that can be looked up, without a connection: the error as "number:description".
    ClsUsuario sinConexion;
    sinConexion.Crea(QStringLiteral("ANA001"), 1);
    EXPECT_EQ(sinConexion.Estado(), NOCREADA);
    ASSERT_EQ(mensajes.textos.size(), 1);
    EXPECT_TRUE(mensajes.textos[0].startsWith(QStringLiteral("3709:"))) << mensajes.textos[0].toStdString();
    // Pins the format: no space may follow the colon.
    EXPECT_FALSE(mensajes.textos[0].startsWith(QStringLiteral("3709: ")));
}

TEST_F(UsuarioEnBase, Existe) {
    ClsUsuario leido;
    leido.Crea(QStringLiteral("ana001"), 1);
    EXPECT_TRUE(leido.Existe());  // by its stored key

    ClsUsuario v;
    v.CreaUsuVirtual(hashAdmin, QStringLiteral("Usuario"), QString(), 1);
    EXPECT_TRUE(v.Existe());
    // One character short of a stored key, to rule out a match on its beginning.
    v.setClave(hashAdmin.left(hashAdmin.size() - 1));
    EXPECT_FALSE(v.Existe());
    v.setClave(hashAdmin.toLower());  // stored keys compare exactly
    ASSERT_NE(hashAdmin.toLower(), hashAdmin);
    EXPECT_FALSE(v.Existe());
    v.setClave(QStringLiteral("ADM123"));  // a key in the clear is nobody's stored key
    EXPECT_FALSE(v.Existe());

    // A typed key is verified against every user.
    ClsUsuario nuevo;
    nuevo.CreaUsuVirtual(QString(), QStringLiteral("Nuevo"), QString(), 1);
    EXPECT_FALSE(nuevo.Existe());
    for (const char* clave : {"ANA001", " ana001 ", "adm123"}) {
        // Clave stays empty here, so the answer comes from the new key, which is accepted in any
        // letter case and with spaces around it.
        nuevo.setClaveNueva(QString::fromUtf8(clave));
        EXPECT_TRUE(nuevo.Existe()) << clave;
    }
    for (const char* clave : {"ANA002", "ANA0011"}) {
        nuevo.setClaveNueva(QString::fromUtf8(clave));
        EXPECT_FALSE(nuevo.Existe()) << clave;
    }

    CnnBDEmp().reset();
    // Without a connection the search cannot answer, and an exception keeps that apart from "does
    // not exist".
    EXPECT_THROW(nuevo.Existe(), utilvex::ErrorLdv);
}
