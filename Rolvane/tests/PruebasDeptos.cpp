// What only the departments catalog does: row 0 is never listed, changed or
// deleted, and a change has no check.
#include "ApoyoCatalogos.h"
#include "rolvane/clsCnsDeptos.h"

using namespace pruebas_catalogos;
using asentix::clsDepartamento;
using rolvane::clsCnsDeptos;

namespace {

// Runs the departments catalog against a test installation, with a recording grid and listener.
// Its Abre hides the base's static Abre, which Uno still uses for its own connections.
class CatalogoDeptos : public EntornoCatalogos {
protected:
    void TearDown() override {
        // The catalog goes first, because the base then drops the installation and the shared
        // connections.
        cns.reset();
        EntornoCatalogos::TearDown();
    }
    void Abre(umbrava::ClsEmpresa& e) {
        cns = std::make_unique<clsCnsDeptos>(&oyente);
        oyente.rejilla = &rejilla;
        // InitCtls fires inside Inicializa, so the grid must be handed over from there.
        oyente.alInitCtls = [this] { cns->setGridDeptos(&rejilla); };
        ASSERT_TRUE(cns->Inicializa(&e));
        cns->Despliega();
        oyente.Limpia();
    }
    QString Descripcion(int numero) {
        return Uno(QStringLiteral("SELECT Descripcion FROM %1 WHERE NumDepto = ?").arg(Tabla(utilvex::DEP_DAT)),
                   {numero})
            .toString()
            .trimmed();
    }

    // Declared before the catalog, which points to it, so it is destroyed after it.
    Oyente<rolvane::clsCnsDeptosEventos> oyente;
    std::unique_ptr<clsCnsDeptos> cns;
};

TEST_F(CatalogoDeptos, EmpresaNuevaNoListaLaFilaCeroYAgregaLaUno) {
    umbrava::ClsEmpresa nueva = EmpresaNueva();
    Abre(nueva);
    // The table already has row 0, but the list leaves it out.
    EXPECT_EQ(rejilla.NumFilas(), 0);
    EXPECT_FALSE(cns->ObtDepAct().has_value());
    clsDepartamento d;
    d.setNombre(QStringLiteral("Ventas"));
    EXPECT_TRUE(cns->Agregar(d));
    cns->Refresca();
    ASSERT_EQ(rejilla.NumFilas(), 1);
    rejilla.setFilaActual(0);
    const clsDepartamento leido = cns->ObtDepAct().value();
    EXPECT_EQ(leido.ID(), 1);
    EXPECT_EQ(leido.Nombre(), QStringLiteral("Ventas").leftJustified(40));  // as stored, padded
}

TEST_F(CatalogoDeptos, ModificarSinRevisionYLaFilaCeroNoSeToca) {
    Abre(emp);
    // Grid rows count from 0, so row 1 is the second department, number 2.
    rejilla.setFilaActual(1);
    clsDepartamento admin = cns->ObtDepAct().value();
    EXPECT_EQ(admin.ID(), 2);
    admin.setNombre(QString());
    EXPECT_TRUE(cns->Modificar(admin));
    EXPECT_EQ(Descripcion(2), QString());

    clsDepartamento cero;
    cero.setNombre(QStringLiteral("Otro"));
    EXPECT_TRUE(cns->Modificar(cero));
    EXPECT_TRUE(cns->Eliminar(0));
    // Neither call raised an event: matching no row is not an error.
    EXPECT_TRUE(oyente.vistos.isEmpty());
    EXPECT_EQ(Descripcion(0), QStringLiteral("Ningún departamento"));
}

TEST_F(CatalogoDeptos, EliminarUnoSinUsoYUnoUsadoSeRehusa) {
    Abre(emp);
    EXPECT_TRUE(cns->Eliminar(3));
    EXPECT_FALSE(cns->Eliminar(1));  // account-by-department rows use it
    // The one event comes from the refused deletion; the successful one raises none.
    EXPECT_EQ(oyente.vistos.size(), 1);
    cns->Refresca();
    EXPECT_EQ(PrimeraColumna(rejilla), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
}

}  // namespace
