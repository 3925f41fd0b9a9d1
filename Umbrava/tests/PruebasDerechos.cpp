// Rights are whole ";"-separated ids of the profile, compared exactly.
#include <gtest/gtest.h>

#include "umbrava/ClsUsuario.h"
#include "umbrava/ClsVigilante.h"
#include "umbrava/Derechos.h"
#include "umbrava/MenuApp.h"

using umbrava::IdsDelPerfil;
using umbrava::PerfilNiega;

TEST(Derechos, IdsEnterosYExactos) {
    struct Caso {
        const char* perfil;
        const char* id;
        bool niega;
    };
    const Caso casos[] = {
        {"010100;020100", "020100", true},
        {"010100;020100", "010100", true},
        {"010100;020100", "010300", false},
        {"010100;020100", "0100", false},     // inside 010100: not the same id
        {"010100;020100", "100;020", false},  // across the ";"
        {"010100;020100", "", false},         // the empty id is always held
        {"", "", false},
        {"", "010100", false},           // the empty profile holds every right
        {"10200020100", "2000", false},  // the Edit menu is not denied by an account action
        {"10200020100", "10200020100", true},
        {";;010300;", "010300", true},  // empty pieces are ignored
        {"abc", "ABC", false},          // case-sensitive
        {"ABC", "ABC", true},
        {"010300", "010300 ", false},  // exact: no trimming
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PerfilNiega(QString::fromUtf8(c.perfil), QString::fromUtf8(c.id)), c.niega)
            << "perfil '" << c.perfil << "' id '" << c.id << "'";
}

TEST(Derechos, IdsDelPerfilSinPiezasVacias) {
    EXPECT_EQ(IdsDelPerfil(";010100;;020100;"), (QStringList{"010100", "020100"}));
    EXPECT_TRUE(IdsDelPerfil("").isEmpty());
}
