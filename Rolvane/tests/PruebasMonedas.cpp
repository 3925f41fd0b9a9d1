// What only the currencies catalog does: the national currency's fixed rate, the
// identity numbering, the date to the minute and the rate to four decimals.
#include "ApoyoCatalogos.h"
#include "base/Reloj.h"
#include "rolvane/clsCnsMonedas.h"

using namespace pruebas_catalogos;
using rolvane::clsCnsMonedas;
using rolvane::clsMoneda;

namespace {

class CatalogoMonedas : public EntornoCatalogos {
protected:
    void TearDown() override {
        cns.reset();
        base::LiberaReloj();
        EntornoCatalogos::TearDown();
    }
    void Abre(umbrava::ClsEmpresa& e) {
        cns = std::make_unique<clsCnsMonedas>(&oyente);
        oyente.rejilla = &rejilla;
        oyente.alInitCtls = [this] { cns->setGridMonedas(&rejilla); };
        ASSERT_TRUE(cns->Inicializa(&e));
        cns->Despliega();
        oyente.Limpia();
    }
    clsMoneda EnFila(int fila) {
        rejilla.setFilaActual(fila);
        return cns->ObtMonAct().value_or(clsMoneda());
    }
    QVariant Columna(const QString& columna, int numero, const QString& base = pruebas::kBaseDatos) {
        return Uno(QStringLiteral("SELECT %1 FROM %2 WHERE NumMoneda = ?").arg(columna, Tabla(utilvex::MON_DAT)),
                   {numero}, base);
    }

    Oyente<rolvane::clsCnsMonedasEventos> oyente;
    std::unique_ptr<clsCnsMonedas> cns;
};

TEST(Moneda, ValoresAlCrearse) {
    const QDateTime ahora(QDate(2004, 6, 7), QTime(9, 30, 15));
    base::FijaReloj(ahora);
    const clsMoneda m;
    base::LiberaReloj();
    EXPECT_EQ(m.Moneda(), 0);
    EXPECT_EQ(m.Descripcion(), QString());
    EXPECT_EQ(m.FechaAlta(), ahora);
    EXPECT_EQ(m.TipoDeCambio(), 1.0);
}

TEST_F(CatalogoMonedas, EmpresaNuevaListaPesosYAgregaLaDos) {
    umbrava::ClsEmpresa nueva = EmpresaNueva();
    Abre(nueva);
    ASSERT_EQ(rejilla.NumFilas(), 1);
    const clsMoneda pesos = EnFila(0);
    EXPECT_EQ(pesos.Moneda(), 1);
    EXPECT_EQ(pesos.Descripcion().trimmed(), QStringLiteral("Pesos Mexicanos"));
    EXPECT_EQ(pesos.TipoDeCambio(), 1.0);

    base::FijaReloj(QDateTime(QDate(2004, 6, 7), QTime(10, 15, 42)));
    clsMoneda dolar;
    dolar.setDescripcion(QStringLiteral("Dólares"));
    dolar.setTipoDeCambio(1.5);
    dolar.setMoneda(9);  // the table numbers it
    EXPECT_TRUE(cns->Agregar(dolar));
    cns->Refresca();
    ASSERT_EQ(rejilla.NumFilas(), 2);
    const clsMoneda leida = EnFila(1);
    EXPECT_EQ(leida.Moneda(), 2);
    EXPECT_EQ(leida.TipoDeCambio(), 1.5);
    // smalldatetime keeps the nearest minute
    EXPECT_EQ(leida.FechaAlta(), QDateTime(QDate(2004, 6, 7), QTime(10, 16)));
}

TEST_F(CatalogoMonedas, TipoDeCambioACuatroDecimales) {
    Abre(emp);
    clsMoneda m;
    m.setDescripcion(QStringLiteral("Yenes"));
    m.setTipoDeCambio(1.23456);
    EXPECT_TRUE(cns->Agregar(m));
    cns->Refresca();
    EXPECT_EQ(EnFila(3).TipoDeCambio(), 1.2346);
}

TEST_F(CatalogoMonedas, LaMonedaNacionalConservaSuTipoDeCambio) {
    Abre(emp);
    const QDateTime fecha(QDate(2004, 2, 1), QTime(8, 0));
    clsMoneda pesos = EnFila(0);
    pesos.setDescripcion(QStringLiteral("Pesos"));
    pesos.setFechaAlta(fecha);
    pesos.setTipoDeCambio(3.0);
    EXPECT_TRUE(cns->Modificar(pesos));
    EXPECT_EQ(Columna(QStringLiteral("Nombre"), 1).toString().trimmed(), QStringLiteral("Pesos"));
    EXPECT_EQ(Columna(QStringLiteral("FechaAlta"), 1).toDateTime(), fecha);
    EXPECT_EQ(Columna(QStringLiteral("TipoCambio"), 1).toDouble(), 1.0);

    clsMoneda dolar = EnFila(1);
    dolar.setDescripcion(QStringLiteral("Dólar"));
    dolar.setFechaAlta(fecha);
    dolar.setTipoDeCambio(12.75);
    EXPECT_TRUE(cns->Modificar(dolar));
    EXPECT_EQ(Columna(QStringLiteral("Nombre"), 2).toString().trimmed(), QStringLiteral("Dólar"));
    EXPECT_EQ(Columna(QStringLiteral("FechaAlta"), 2).toDateTime(), fecha);
    EXPECT_EQ(Columna(QStringLiteral("TipoCambio"), 2).toDouble(), 12.75);
    EXPECT_TRUE(oyente.vistos.isEmpty());
}

TEST_F(CatalogoMonedas, LaMonedaCeroNoCambiaNingunaFila) {
    Abre(emp);
    clsMoneda cero;
    cero.setDescripcion(QStringLiteral("Nada"));
    EXPECT_TRUE(cns->Modificar(cero));
    EXPECT_TRUE(oyente.vistos.isEmpty());
    EXPECT_EQ(Uno(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Nombre = 'Nada'").arg(Tabla(utilvex::MON_DAT))).toInt(),
              0);
}

}  // namespace
