// The grid of the screens over a recordset: rows, cell texts, and the current
// row shared with the recordset's cursor.
#include <QItemSelectionModel>

#include "ArnesPantallas.h"
#include "shell/RejillaQt.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/Recordset.h"

namespace {

// Each test starts with a three-row table T in a local database, read into rs and shown by a grid
// bound to that recordset. The grid gets a bare pointer while the fixture owns the recordset, so
// the members are declared connection, recordset, grid, and are destroyed in the reverse order.
class Rejilla : public pruebas::PruebaPantallas {
protected:
    void SetUp() override {
        PruebaPantallas::SetUp();
        creacion = std::make_unique<utilvex::bd::CreacionBD>(QStringLiteral("local"), QStringLiteral("Rejilla"));
        auto& cnn = creacion->Cnn();
        cnn.Ejecuta(QStringLiteral("CREATE TABLE T (Num INTEGER, Nom CHAR(10), Monto MONEY)"));
        // The amounts exercise the mask: 1234.5 needs a thousands separator and a padded decimal,
        // -2.675 is a negative half cent, and -0.004 rounds to zero.
        const QVariantList filas[] = {{1, QStringLiteral("Uno"), 1234.5},
                                      {2, QStringLiteral("Dos"), -2.675},
                                      {3, QStringLiteral("Tres"), -0.004}};
        for (const QVariantList& f : filas)
            cnn.Ejecuta(QStringLiteral("INSERT INTO T (Num, Nom, Monto) VALUES (?, ?, ?)"), f);
        // The order by Num makes grid row f hold Num f + 1, which the tests rely on when they pair
        // rows with values.
        rs = cnn.Consulta(QStringLiteral("SELECT Num, Nom, Monto FROM T ORDER BY Num"));
        rejilla.setColumnas(
            {{QStringLiteral("Clave"), QStringLiteral("Num"), 50, QString(), true},
             {QStringLiteral("Nombre"), QStringLiteral("Nom"), 120, QString(), true},
             {QStringLiteral("Importe"), QStringLiteral("Monto"), 90, QStringLiteral("$#,##0.00;$-#,##0.00"), true}});
        rejilla.setFuenteDatos(rs.get());
        rejilla.show();
    }
    void TearDown() override {
        // The grid lets go of the recordset before it is destroyed, and the recordset goes before
        // the connection that produced it.
        rejilla.setFuenteDatos(nullptr);
        rs.reset();
        creacion.reset();
        PruebaPantallas::TearDown();
    }
    // Reads the model's display role, so the tests compare the formatted text and not the stored
    // value.
    QString Celda(int fila, int columna) { return rejilla.model()->index(fila, columna).data().toString(); }

    std::unique_ptr<utilvex::bd::CreacionBD> creacion;
    std::unique_ptr<utilvex::bd::Recordset> rs;
    ledvora::RejillaQt rejilla;
};

TEST_F(Rejilla, MuestraLasFilasConSusTitulosYFormatos) {
    ASSERT_EQ(rejilla.model()->rowCount(), 3);
    EXPECT_EQ(rejilla.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nombre"));
    // As a binary double 2.675 lies slightly below the half, so "$-2.68" needs rounding on the
    // decimal value. -0.004 becomes "$0.00", with no minus sign left over.
    const QString esperado[3][3] = {{"1", "Uno", "$1,234.50"}, {"2", "Dos", "$-2.68"}, {"3", "Tres", "$0.00"}};
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(Celda(f, c), esperado[f][c]) << f << "," << c;
    EXPECT_EQ(rejilla.columnWidth(1), 120);
}

TEST_F(Rejilla, LaFilaElegidaEnLaVistaMueveElCursorYAlReves) {
    // Binding alone has already made the first row current.
    EXPECT_EQ(rejilla.currentIndex().row(), 0);
    rejilla.setCurrentIndex(rejilla.model()->index(2, 1));
    EXPECT_EQ(rs->Valor(QStringLiteral("Num")).toInt(), 3);
    EXPECT_EQ(rejilla.Bookmark(), QVariant(rs->Bookmark()));
    rejilla.setFilaActual(1);
    EXPECT_EQ(rejilla.currentIndex().row(), 1);
    EXPECT_EQ(rs->Valor(QStringLiteral("Num")).toInt(), 2);
}

TEST_F(Rejilla, UnaColumnaOcultaYUnFiltroSeVenAlReenlazar) {
    // c is a copy, so a change reaches the grid only through setColumna.
    auto c = rejilla.Columna(0);
    c.Visible = false;
    rejilla.setColumna(0, c);
    EXPECT_TRUE(rejilla.isColumnHidden(0));
    rs->setFilter(QStringLiteral("Num > 1"));
    rejilla.ReBind();
    EXPECT_EQ(rejilla.model()->rowCount(), 2);
    // The filter drops Num 1, so Num 2 moves up to row 0. Hiding column 0 does not renumber the
    // model's columns: Nom is still column 1.
    EXPECT_EQ(Celda(0, 1), QStringLiteral("Dos"));
    EXPECT_EQ(rejilla.currentIndex().row(), 0);
    rejilla.setFuenteDatos(nullptr);
    EXPECT_EQ(rejilla.model()->rowCount(), 0);
    EXPECT_FALSE(rejilla.Bookmark().isValid());
}

// Money cells come from the stored value; a column that asks for cents rounds an
// exact half to the even cent before its mask, the others round half away from zero.
TEST_F(Rejilla, LaMonedaSeEscribeDesdeSuValorGuardadoYAlCentavoParValSiLaColumnaLoPide) {
    auto& cnn = creacion->Cnn();
    for (double monto : {10.125, 10.135, 1000.005, -0.005})
        cnn.Ejecuta(QStringLiteral("INSERT INTO T (Num, Nom, Monto) VALUES (9, 'Medio', ?)"), {monto});
    // Assigning rs destroys the recordset the grid points to, so the grid is unbound first.
    rejilla.setFuenteDatos(nullptr);
    // All the new rows share Num 9, so only rowid keeps them in insertion order, matching the
    // expected lists.
    rs = cnn.Consulta(QStringLiteral("SELECT Num, Nom, Monto FROM T WHERE Num = 9 ORDER BY rowid"));
    rejilla.setFuenteDatos(rs.get());
    const QStringList sinCentavos = {"$10.13", "$10.14", "$1,000.01", "$-0.01"};
    // 10.125 goes down to 10.12 and 10.135 up to 10.14, both even cents; -0.005 goes to zero and
    // loses its sign.
    const QStringList conCentavos = {"$10.12", "$10.14", "$1,000.00", "$0.00"};
    for (int f = 0; f < 4; ++f) EXPECT_EQ(Celda(f, 2), sinCentavos[f]) << f;
    auto c = rejilla.Columna(2);
    c.Centavos = true;
    rejilla.setColumna(2, c);
    for (int f = 0; f < 4; ++f) EXPECT_EQ(Celda(f, 2), conCentavos[f]) << f;
    // With no mask the rounding to cents still applies: 10.125 is written as 10.12, without the
    // currency sign.
    c.FormatoNumero.clear();
    rejilla.setColumna(2, c);
    EXPECT_EQ(Celda(0, 2), QStringLiteral("10.12"));
}

// A rate column (smallmoney) is money too: written from its stored value, four
// decimals kept when the mask has them.
TEST_F(Rejilla, UnTipoDeCambioSeEscribeDesdeSuValorGuardado) {
    auto& cnn = creacion->Cnn();
    cnn.Ejecuta(QStringLiteral("CREATE TABLE M (Num INTEGER, TipoCambio SMALLMONEY)"));
    cnn.Ejecuta(QStringLiteral("INSERT INTO M VALUES (1, ?)"), {12.3456});
    rejilla.setFuenteDatos(nullptr);
    rs = cnn.Consulta(QStringLiteral("SELECT Num, TipoCambio FROM M"));
    rejilla.setColumnas(
        {{QStringLiteral("Moneda"), QStringLiteral("Num")},
         {QStringLiteral("Tipo de cambio"), QStringLiteral("TipoCambio"), 90, QStringLiteral("$#,##0.00;$-#,##0.00")}});
    rejilla.setFuenteDatos(rs.get());
    EXPECT_TRUE(rejilla.EsMoneda(1));
    EXPECT_FALSE(rejilla.EsMoneda(0));
    EXPECT_EQ(Celda(0, 1), QStringLiteral("$12.35"));
    auto c = rejilla.Columna(1);
    // The two-decimal mask shortened only the text: with four decimals the same cell shows 12.3456
    // again, without rebinding.
    c.FormatoNumero = QStringLiteral("#,##0.0000");
    rejilla.setColumna(1, c);
    EXPECT_EQ(Celda(0, 1), QStringLiteral("12.3456"));
}

}  // namespace
