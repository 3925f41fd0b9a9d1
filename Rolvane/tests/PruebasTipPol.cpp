// The journal-entry type record and what only the types catalog does: the period
// step, the thirteen counters, a description-only change, and the year's table
// named at the moment of each write.
#include "ApoyoCatalogos.h"
#include "rolvane/NumerosError.h"
#include "rolvane/clsCnsTipPol.h"

using namespace pruebas_catalogos;
using rolvane::clsCnsTipPol;
using rolvane::clsTipPol;

namespace {

TEST(TipPol, ContadoresPorMesYFueraDeRango) {
    clsTipPol t;
    for (int mes = 1; mes <= 13; ++mes) EXPECT_EQ(t.UltNumPolMes(mes), 0);
    for (int mes = 1; mes <= 13; ++mes) t.SetUltNumPolMes(mes, mes * 10);
    struct Caso {
        int mes;
        std::int32_t esperado;
    };
    for (const Caso& c : {Caso{1, 10}, Caso{3, 30}, Caso{12, 120}, Caso{13, 130},
                          // any other month reads January's
                          Caso{0, 10}, Caso{14, 10}, Caso{-1, 10}})
        EXPECT_EQ(t.UltNumPolMes(c.mes), c.esperado) << c.mes;
    t.SetUltNumPolMes(0, 99);
    t.SetUltNumPolMes(14, 99);
    const clsTipPol::Contadores copia = t.UltNumPol();
    for (int i = 0; i < 13; ++i) EXPECT_EQ(copia[i], (i + 1) * 10) << i;
    t.SetUltNumPolMes(2, 7);
    EXPECT_EQ(copia[1], 20);  // a copy, not a view
}

class CatalogoTipos : public EntornoCatalogos {
protected:
    void Abre() {
        cns = std::make_unique<clsCnsTipPol>(&oyente);
        oyente.rejilla = &rejilla;
        oyente.alInitCtls = [this] { cns->setGridTipPol(&rejilla); };
        ASSERT_TRUE(cns->Inicializa(&emp, &per));
        cns->Despliega();
        oyente.Limpia();
    }
    void TearDown() override {
        cns.reset();
        EntornoCatalogos::TearDown();
    }
    // The type on row `fila` of the grid.
    clsTipPol EnFila(int fila) {
        rejilla.setFilaActual(fila);
        auto t = cns->ObtTipPolAct();
        EXPECT_TRUE(t.has_value());
        return t.value_or(clsTipPol());
    }
    QString Tpz() const { return Tabla(utilvex::TPZ_DAT, 4); }

    Oyente<rolvane::clsCnsTipPolEventos> oyente;
    std::unique_ptr<clsCnsTipPol> cns;
};

TEST_F(CatalogoTipos, SinPeriodoNoHayIniConsulta) {
    clsCnsTipPol sinPer(&oyente);
    oyente.rejilla = &rejilla;
    oyente.alInitCtls = [&] { sinPer.setGridTipPol(&rejilla); };
    EXPECT_FALSE(sinPer.Inicializa(&emp, nullptr));
    EXPECT_EQ(oyente.vistos, QStringList({QStringLiteral("FinConsulta(False)"), QStringLiteral("Error(3003)")}));
    EXPECT_EQ(oyente.descripciones, QStringList{rolvane::errores::kTextoPeriodo});
}

TEST_F(CatalogoTipos, UnaEmpresaNuevaTieneLosTresTiposEnCero) {
    umbrava::ClsEmpresa nueva = EmpresaNueva();
    umbrava::ClsPeriodo enero = InstalacionPrueba::Periodo(1);
    clsCnsTipPol c(&oyente);
    oyente.rejilla = &rejilla;
    oyente.alInitCtls = [&] { c.setGridTipPol(&rejilla); };
    ASSERT_TRUE(c.Inicializa(&nueva, &enero));
    c.Despliega();
    EXPECT_EQ(PrimeraColumna(rejilla), QStringList({QStringLiteral("Dr"), QStringLiteral("Eg"), QStringLiteral("In")}));
    rejilla.setFilaActual(0);
    const clsTipPol dr = c.ObtTipPolAct().value();
    EXPECT_EQ(dr.Descripcion(), QStringLiteral("Póliza de diario    "));  // as stored, padded
    for (std::int32_t n : dr.UltNumPol()) EXPECT_EQ(n, 0);
}

TEST_F(CatalogoTipos, ContadoresEnOrdenDeMesYElCursorNoSeMueve) {
    QStringList asigna;
    const char* meses[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic", "Ajt"};
    for (int i = 0; i < 13; ++i) asigna << QStringLiteral("UltNumPol%1 = %2").arg(QLatin1String(meses[i])).arg(100 + i);
    inst->Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET %2 WHERE TipoPol = 'Eg'").arg(Tpz(), asigna.join(u',')));
    Abre();
    const clsTipPol eg = EnFila(1);
    EXPECT_EQ(eg.Tipo(), QStringLiteral("Eg"));
    for (int mes = 1; mes <= 13; ++mes) EXPECT_EQ(eg.UltNumPolMes(mes), 99 + mes) << mes;
    EXPECT_EQ(rejilla.FilaActual(), 1);
}

TEST_F(CatalogoTipos, ModificarCambiaSoloLaDescripcion) {
    inst->Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET UltNumPolAbr = 5 WHERE TipoPol = 'In'").arg(Tpz()));
    Abre();
    clsTipPol in = EnFila(2);
    in.setDescripcion(QStringLiteral("Ingresos"));
    for (int mes = 1; mes <= 13; ++mes) in.SetUltNumPolMes(mes, 77);
    EXPECT_TRUE(cns->Modificar(in));
    cns->Refresca();
    const clsTipPol leido = EnFila(2);
    EXPECT_EQ(leido.Descripcion().trimmed(), QStringLiteral("Ingresos"));
    for (int mes = 1; mes <= 13; ++mes) EXPECT_EQ(leido.UltNumPolMes(mes), mes == 4 ? 5 : 0) << mes;
}

// A type deleted meanwhile (another workstation): a change saved nothing and says so; a
// deletion finds nothing left to do.
TEST_F(CatalogoTipos, ClaveAusenteNoSeModificaYSeEliminaSinMas) {
    Abre();
    clsTipPol zz;
    zz.setTipo(QStringLiteral("Zz"));
    zz.setDescripcion(QStringLiteral("Nada"));
    EXPECT_FALSE(cns->Modificar(zz));
    EXPECT_EQ(oyente.vistos, QStringList{QStringLiteral("Error(3007)")});
    EXPECT_EQ(oyente.descripciones,
              QStringList{QStringLiteral("El tipo de póliza ya no existe, no puede ser modificado")});
    oyente.Limpia();
    EXPECT_TRUE(cns->Eliminar(QStringLiteral("Zz")));
    EXPECT_TRUE(oyente.vistos.isEmpty());
    EXPECT_EQ(Uno(QStringLiteral("SELECT COUNT(*) FROM ") + Tpz()).toInt(), 3);
}

TEST_F(CatalogoTipos, AgregarConDescripcionVaciaYEliminarUnoUsadoSeRehusa) {
    Abre();
    clsTipPol ch;
    ch.setTipo(QStringLiteral("Ch"));
    EXPECT_TRUE(cns->Agregar(ch));
    EXPECT_EQ(Uno(QStringLiteral("SELECT UltNumPolDic FROM %1 WHERE TipoPol = 'Ch'").arg(Tpz())).toInt(), 0);
    EXPECT_TRUE(cns->Eliminar(QStringLiteral("Ch")));

    pruebas::PolizaPrueba pol;
    pol.fecha = QDate(pruebas::kAnio, 5, 3);
    pol.partidas = {{QStringLiteral("1000-001-01"), 0, 10.0, 0.0}, {QStringLiteral("5000-001-01"), 0, 0.0, 10.0}};
    inst->Contabiliza(pol);
    EXPECT_FALSE(cns->Eliminar(QStringLiteral("Dr")));
    EXPECT_EQ(oyente.vistos.size(), 1);
    EXPECT_EQ(Uno(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TipoPol = 'Dr'").arg(Tpz())).toInt(), 1);
}

// The list keeps the year it was opened on; a write names the table from the
// period as it is at the call (a year without a types table: the provider's error).
TEST_F(CatalogoTipos, LaEscrituraNombraLaTablaDelPeriodoAlMomento) {
    Abre();
    per.CreaConFIniyFFin(QDate(pruebas::kAnio + 1, 1, 1), QDate(pruebas::kAnio + 1, 1, 31));
    clsTipPol ch;
    ch.setTipo(QStringLiteral("Ch"));
    EXPECT_FALSE(cns->Agregar(ch));
    EXPECT_EQ(oyente.vistos.size(), 1);
    cns->Refresca();
    EXPECT_EQ(rejilla.NumFilas(), 3);
}

}  // namespace
