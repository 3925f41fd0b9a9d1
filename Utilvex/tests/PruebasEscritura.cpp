// The failure every write tells, on a real database file.
#include <gtest/gtest.h>

#include "EntornoPruebas.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/Escritura.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/Recordset.h"

using namespace utilvex;
using Origen = FalloEscritura::Origen;

namespace {

struct Caso {
    const char* nombre;
    std::function<void(bd::Conexion&)> falla;  // runs inside the write, after its own insert
    bool esFallo;                              // a failure of a write (else another exception)
    Origen origen;
    long numero;
};

TEST(Escritura, UnFalloSeCuentaUnaVezYNadaDeLaEscrituraQueda) {
    {
        bd::CreacionBD c(QStringLiteral("SRV"), QStringLiteral("Escr"));
        c.Cnn().Ejecuta(QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY)"));
        c.Publica();
    }
    bd::Conexion cnn;
    cnn.Abrir(QStringLiteral("SQLOLEDB"), QStringLiteral("SRV"), QStringLiteral("Escr"));
    const Caso casos[] = {
        // A refusal is told by itself, even with the connection's list holding errors.
        {"rechazo",
         [](bd::Conexion& c) {
             try {
                 c.Ejecuta(QStringLiteral("INSERT INTO T (K) VALUES (1)"));
             } catch (const ErrorLdv&) {}
             throw RechazoEscritura{1009, QStringLiteral("propio")};
         },
         true, Origen::Rechazo, 1009},
        // A database failure: the first error of the list, as it stood before the rollback.
        {"base", [](bd::Conexion& c) { c.Ejecuta(QStringLiteral("INSERT INTO T (K) VALUES (1)")); }, true,
         Origen::Conexion, 0},
        // A failure of the layer that entered nothing in the list: the thrown error.
        {"lanzado", [](bd::Conexion&) { throw ErrorLdv(30001, QStringLiteral("argumento")); }, true, Origen::Lanzado,
         30001},
        {"otra", [](bd::Conexion&) { throw 7; }, false, Origen::Conexion, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::optional<bd::TransaccionEnCurso> trans;
        std::optional<FalloEscritura> fallo;
        QStringList vistos;
        try {
            trans.emplace(cnn);
            cnn.Ejecuta(QStringLiteral("INSERT INTO T (K) VALUES (1)"));
            c.falla(cnn);
            trans->Confirma();
        } catch (...) {
            fallo = FalloDeEscritura(trans, cnn, [&](const FalloEscritura&) {
                vistos << (cnn.EnTransaccion() ? QStringLiteral("abierta") : QStringLiteral("cerrada"));
            });
        }
        EXPECT_FALSE(trans.has_value());
        EXPECT_FALSE(cnn.EnTransaccion());
        EXPECT_TRUE(cnn.Errores().isEmpty());
        EXPECT_EQ(cnn.Consulta(QStringLiteral("SELECT K FROM T"))->RecordCount(), 0);
        ASSERT_EQ(fallo.has_value(), c.esFallo);
        if (!fallo) continue;
        EXPECT_EQ(vistos, QStringList{QStringLiteral("abierta")});
        EXPECT_EQ(fallo->origen, c.origen);
        if (c.numero != 0) {
            EXPECT_EQ(fallo->Numero, c.numero);
        }
        EXPECT_FALSE(fallo->Descripcion.isEmpty());
    }
}

}  // namespace
