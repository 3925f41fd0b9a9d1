// What a write pays at the floor of the layer: the statements a connection keeps
// (the least recently run one makes room), the transaction statements prepared once,
// one-value reads without a recordset, and a begin that does not wait.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "../bd/ConexionSqlite.h"
#include "../bd/Proveedor.h"
#include "EntornoPruebas.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"

using namespace utilvex::bd;

namespace {

class Suelo : public ::testing::Test {
protected:
    void SetUp() override {
        CreacionBD c(QStringLiteral("SRV"), QStringLiteral("Suelo"));
        c.Cnn().Ejecuta(QStringLiteral("CREATE TABLE t (k INTEGER PRIMARY KEY, v INTEGER)"));
        c.Cnn().Ejecuta(QStringLiteral("INSERT INTO t (k, v) VALUES (1, 10), (2, NULL)"));
        c.Publica();
        cnn_.Abrir(QString(), QStringLiteral("SRV"), QStringLiteral("Suelo"));
    }
    ProveedorSqlite& Prov() { return static_cast<ProveedorSqlite&>(AccesoProveedor::De(cnn_)); }
    static QString Texto(int i) { return QStringLiteral("SELECT v FROM t WHERE k = %1").arg(i); }
    Conexion cnn_;
};

TEST_F(Suelo, LaSentenciaMenosUsadaHaceLugarYLasRecientesSeQuedan) {
    cnn_.Ejecuta(QStringLiteral("UPDATE t SET v = v WHERE k = ?"), {1});
    // Far more texts than the connection keeps, the first one run again between them.
    for (int i = 0; i < 200; ++i) {
        cnn_.LeeEntero(Texto(i));
        cnn_.Ejecuta(QStringLiteral("UPDATE t SET v = v WHERE k = ?"), {1});
    }
    ProveedorSqlite& p = Prov();
    EXPECT_TRUE(p.sentencias.contains(QStringLiteral("UPDATE t SET v = v WHERE k = ?")));
    EXPECT_TRUE(p.sentencias.contains(Texto(199)));
    EXPECT_FALSE(p.sentencias.contains(Texto(0)));
    EXPECT_LE(p.sentencias.size(), 64);
    EXPECT_EQ(static_cast<qsizetype>(p.usos.size()), p.sentencias.size());
    // A kept statement is found again as it was prepared.
    sqlite3_stmt* antes = ConexionSqlite::PreparaUna(p, Texto(199));
    EXPECT_EQ(ConexionSqlite::PreparaUna(p, Texto(199)), antes);
}

TEST_F(Suelo, LaTransaccionUsaSusSentenciasPreparadasUnaVezYAlCerrarSeVan) {
    cnn_.IniciaTrans();
    sqlite3_stmt* inicio = Prov().inicio;
    ASSERT_NE(inicio, nullptr);
    cnn_.Ejecuta(QStringLiteral("UPDATE t SET v = ? WHERE k = 1"), {11});
    cnn_.ConfirmaTrans();
    cnn_.IniciaTrans();
    cnn_.Ejecuta(QStringLiteral("UPDATE t SET v = ? WHERE k = 1"), {99});
    cnn_.DeshaceTrans();
    EXPECT_EQ(Prov().inicio, inicio);
    EXPECT_NE(Prov().confirmacion, nullptr);
    EXPECT_NE(Prov().reversion, nullptr);
    EXPECT_EQ(cnn_.LeeEntero(QStringLiteral("SELECT v FROM t WHERE k = ?"), {1}), 11);
    cnn_.Cerrar();
    cnn_.Abrir(QString(), QStringLiteral("SRV"), QStringLiteral("Suelo"));
    EXPECT_EQ(Prov().inicio, nullptr);
    cnn_.IniciaTrans();
    cnn_.ConfirmaTrans();
}

TEST_F(Suelo, UnValorSinRecordset) {
    EXPECT_EQ(cnn_.LeeEntero(QStringLiteral("SELECT v FROM t WHERE k = ?"), {1}), 10);
    EXPECT_EQ(cnn_.LeeEntero(QStringLiteral("SELECT v FROM t WHERE k = ?"), {2}), std::nullopt);  // NULL
    EXPECT_EQ(cnn_.LeeEntero(QStringLiteral("SELECT v FROM t WHERE k = ?"), {3}), std::nullopt);  // no row
    EXPECT_EQ(cnn_.LeeEntero(QStringLiteral("SELECT MAX(v) FROM t")), 10);
    EXPECT_THROW(cnn_.LeeEntero(QStringLiteral("SELECT v FROM nada")), utilvex::ErrorLdv);
    EXPECT_EQ(cnn_.Errores().size(), 1);
    EXPECT_THROW(cnn_.LeeEntero(QStringLiteral("SELECT v FROM t WHERE k = ?")),
                 utilvex::ErrorLdv);  // one value missing
}

TEST_F(Suelo, ElInicioSinEsperaNoEsperaAOtroEscritor) {
    Conexion otra;
    otra.Abrir(QString(), QStringLiteral("SRV"), QStringLiteral("Suelo"));
    otra.IniciaTrans();
    EXPECT_FALSE(cnn_.IntentaTrans());
    EXPECT_FALSE(cnn_.EnTransaccion());
    EXPECT_TRUE(cnn_.Errores().isEmpty());
    otra.DeshaceTrans();
    ASSERT_TRUE(cnn_.IntentaTrans());
    EXPECT_TRUE(cnn_.EnTransaccion());
    EXPECT_THROW(cnn_.IntentaTrans(), utilvex::ErrorLdv);  // one already begun
    cnn_.DeshaceTrans();
}

}  // namespace
