// The trial-balance window and its options dialog on the test installation
// (mask 4-3-2, April of kAnio open): the grid's layouts, the options as the
// dialog shows and writes them, the accumulated totals and when they hide.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include "ArnesPantallas.h"
#include "consultas/FrmCnsBalComp.h"
#include "cribalo/clsCampoFiltrado.h"
#include "cribalo/clsCamposFiltrado.h"
#include "shell/FrmMainTovalix.h"
#include "shell/RejillaQt.h"

namespace {

using ledvora::FrmCnsBalComp;
using pruebas::Hijo;

constexpr int kAbril = 4;

class Balanza : public pruebas::PruebaPantallas {
protected:
    void SetUp() override {
        PruebaPantallas::SetUp();
        inst = std::make_unique<pruebas::InstalacionPrueba>();
        pruebas::PolizaPrueba pol;
        pol.fecha = QDate(pruebas::kAnio, kAbril, 6);
        pol.partidas = {
            {"1000-001-03", 1, 100.005, 0.0}, {"1000-001-03", 2, 50.0, 0.0}, {"4000-001-01", 1, 0.0, 150.005}};
        inst->Contabiliza(pol);
    }
    void TearDown() override {
        PruebaPantallas::TearDown();
        inst.reset();
    }

    FrmCnsBalComp* Abre() {
        principal = pruebas::EntraEnInstalacion(guion, kAbril);
        EXPECT_NE(principal, nullptr);
        if (!principal) return nullptr;
        auto* v = qobject_cast<FrmCnsBalComp*>(principal->MuestraHija(QStringLiteral("FrmCnsBalComp")));
        EXPECT_NE(v, nullptr);
        return v;
    }
    static ledvora::RejillaQt* Grid(FrmCnsBalComp& v) { return Hijo<ledvora::RejillaQt>(v, "dgCnsBalComp"); }
    static QString Celda(FrmCnsBalComp& v, int f, int c) { return Grid(v)->model()->index(f, c).data().toString(); }
    static QStringList Columna(FrmCnsBalComp& v, int c) {
        QStringList textos;
        for (int f = 0; f < Grid(v)->NumFilas(); ++f) textos << Celda(v, f, c);
        return textos;
    }
    static void Opcion(FrmCnsBalComp& v, int posicion, const QVariant& valor) {
        v.pfoCnsBalComp->CamposDeFiltrado()[posicion].setValor(valor);
    }
    static QString Valor(FrmCnsBalComp& v, int posicion) {
        return v.pfoCnsBalComp->CamposDeFiltrado()[posicion].Valor().toString();
    }
    static bool TotalesVisibles(FrmCnsBalComp& v) { return Hijo<QLabel>(v, "labTotales")->isVisible(); }
    static QStringList Totales(FrmCnsBalComp& v) {
        QStringList t;
        for (const char* n : {"txtTotSalIni", "txtTotDebe", "txtTotHaber", "txtTotSalFin"})
            t << pruebas::Caja(v, n)->text();
        return t;
    }
    void F8(FrmCnsBalComp& v) {
        principal->activateWindow();
        Grid(v)->setFocus();
        QTest::keyClick(Grid(v), Qt::Key_F8);
    }

    std::unique_ptr<pruebas::InstalacionPrueba> inst;
    ledvora::FrmMainTovalix* principal = nullptr;
};

TEST_F(Balanza, NivelUnoSinDeptoYPorTodosLosDepartamentosLaColumnaDeptoCorreLasDemas) {
    FrmCnsBalComp* v = Abre();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->EstaBien());
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Balanza de comprobación"));
    EXPECT_EQ(Grid(*v)->Titulo(), QStringLiteral("B A L A N Z A   D E  C O M P R O B A C I O N"));
    EXPECT_TRUE(Grid(*v)->isColumnHidden(1));
    EXPECT_EQ(Columna(*v, 0), (QStringList{"1000-000-00", "2000-000-00", "3000-000-00", "4000-000-00", "5000-000-00"}));
    EXPECT_EQ(Celda(*v, 0, 2), QStringLiteral("Activo"));
    EXPECT_EQ(Celda(*v, 0, 4), QStringLiteral("$150.00"));  // 150.005: the half cent to the even one
    EXPECT_FALSE(TotalesVisibles(*v));

    Opcion(*v, FrmCnsBalComp::opcPorDepto, QStringLiteral("S"));
    Opcion(*v, FrmCnsBalComp::opcNivel, 3);
    v->pfoCnsBalComp->Filtrar();
    EXPECT_FALSE(Grid(*v)->isColumnHidden(1));
    EXPECT_EQ(Columna(*v, 0).mid(0, 2), (QStringList{"1000-001-03", "1000-001-03"}));
    EXPECT_EQ(Columna(*v, 1).mid(0, 2), (QStringList{"1", "2"}));
    EXPECT_EQ(Celda(*v, 0, 2), QStringLiteral("Clientes"));
    EXPECT_EQ(Celda(*v, 0, 4), QStringLiteral("$100.00"));
    EXPECT_EQ(Celda(*v, 1, 4), QStringLiteral("$50.00"));

    Opcion(*v, FrmCnsBalComp::opcQueDepto, 2);  // one department: the plain layout
    v->pfoCnsBalComp->Filtrar();
    EXPECT_TRUE(Grid(*v)->isColumnHidden(1));
    EXPECT_EQ(Celda(*v, 0, 2), QStringLiteral("Clientes"));
    EXPECT_EQ(Celda(*v, 0, 4), QStringLiteral("$50.00"));
}

// F8 sums from the first row through the current one, each amount and the sums
// to the cent; the four navigation keys and a click hide the line, others do not.
TEST_F(Balanza, LosTotalesAcumuladosLleganALaFilaActualYSeOcultanAlMoverse) {
    FrmCnsBalComp* v = Abre();
    ASSERT_NE(v, nullptr);
    F8(*v);
    ASSERT_TRUE(TotalesVisibles(*v));
    EXPECT_EQ(Totales(*v), (QStringList{"$0.00", "$150.00", "$0.00", "$150.00"}));
    QTest::keyClick(Grid(*v), Qt::Key_Right);
    EXPECT_TRUE(TotalesVisibles(*v));
    QTest::keyClick(Grid(*v), Qt::Key_Down);
    EXPECT_FALSE(TotalesVisibles(*v));

    Grid(*v)->setFilaActual(Grid(*v)->NumFilas() - 1);
    F8(*v);
    EXPECT_EQ(Totales(*v), (QStringList{"$0.00", "$150.00", "$150.00", "$0.00"}));
    QTest::mouseClick(Grid(*v)->viewport(), Qt::LeftButton, {},
                      Grid(*v)->visualRect(Grid(*v)->model()->index(0, 2)).center());
    EXPECT_FALSE(TotalesVisibles(*v));

    // The toolbar's button does the same; an empty result hides the line.
    F8(*v);
    Opcion(*v, FrmCnsBalComp::opcCtaDesde, QString(21, u'9'));
    v->pfoCnsBalComp->Filtrar();
    ASSERT_EQ(Grid(*v)->NumFilas(), 0);
    v->findChild<QToolBar*>(QStringLiteral("tbCnsBalComp"))
        ->findChild<QAction*>(QStringLiteral("IDTOTACUM"))
        ->trigger();
    EXPECT_FALSE(TotalesVisibles(*v));
}

TEST_F(Balanza, ElDialogoMuestraLoGuardadoSinEscribirYCancelarConservaLoCambiado) {
    FrmCnsBalComp* v = Abre();
    ASSERT_NE(v, nullptr);
    Opcion(*v, FrmCnsBalComp::opcMoneda, 3);
    Opcion(*v, FrmCnsBalComp::opcMonEquiMN, QStringLiteral("N"));
    Opcion(*v, FrmCnsBalComp::opcPorDepto, QStringLiteral("S"));
    Opcion(*v, FrmCnsBalComp::opcQueDepto, 2);
    Opcion(*v, FrmCnsBalComp::opcTipSaldos, 2);
    guion.AlAbrir(QStringLiteral("FrmDialFiltBalComp"), [&](QDialog& d) {
        d.activateWindow();
        ASSERT_TRUE(pruebas::Espera([&] { return d.isActiveWindow(); }));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Filtrar balanza de comprobación"));
        auto* niveles = Hijo<QComboBox>(d, "cmbNivel");
        QStringList textos;
        for (int i = 0; i < niveles->count(); ++i) textos << niveles->itemText(i);
        EXPECT_EQ(textos, (QStringList{"Mayor", "Nivel1", "Auxiliar"}));
        EXPECT_EQ(pruebas::Caja(d, "txtNumCtaDesde")->text(), QStringLiteral("0000-000-00"));
        EXPECT_TRUE(Hijo<QRadioButton>(d, "optExtranjera")->isChecked());
        EXPECT_EQ(Hijo<QComboBox>(d, "cmbMoneda")->currentText(), QStringLiteral("Euros"));
        EXPECT_TRUE(Hijo<QRadioButton>(d, "optCanEnMonExt")->isChecked());
        EXPECT_TRUE(Hijo<QCheckBox>(d, "chkPorDepto")->isChecked());
        EXPECT_TRUE(Hijo<QRadioButton>(d, "optDeptoEspecifico")->isChecked());
        EXPECT_EQ(Hijo<QComboBox>(d, "cmbDeptos")->currentText(), QStringLiteral("Administración"));
        EXPECT_TRUE(Hijo<QComboBox>(d, "cmbDeptos")->isEnabled());
        EXPECT_TRUE(Hijo<QRadioButton>(d, "optSinSalyoMov")->isChecked());
        EXPECT_EQ(Valor(*v, FrmCnsBalComp::opcMoneda), QStringLiteral("3"));  // showing wrote nothing
        EXPECT_EQ(Valor(*v, FrmCnsBalComp::opcQueDepto), QStringLiteral("2"));

        // The user's changes are written at once.
        Hijo<QRadioButton>(d, "optTodas")->click();
        EXPECT_EQ(Valor(*v, FrmCnsBalComp::opcMoneda), QStringLiteral("-1"));
        EXPECT_EQ(Valor(*v, FrmCnsBalComp::opcMonEquiMN), QStringLiteral("S"));
        Hijo<QRadioButton>(d, "optTodosDeptos")->click();
        EXPECT_EQ(Valor(*v, FrmCnsBalComp::opcQueDepto), QStringLiteral("-1"));
        niveles->setCurrentIndex(2);
        EXPECT_EQ(Valor(*v, FrmCnsBalComp::opcNivel), QStringLiteral("3"));
        QLineEdit* desde = pruebas::Caja(d, "txtNumCtaDesde");
        desde->setFocus();
        desde->setText(QStringLiteral("1000-   -01"));  // an empty middle level
        pruebas::Pulsa(d, "btnAceptar");                // refused: the dialog stays
        EXPECT_TRUE(d.isVisible());
        desde->selectAll();
        QTest::keyClicks(desde, QStringLiteral("4000"));
        EXPECT_TRUE(Hijo<QWidget>(d, "btnAyuda")->isEnabled());
        pruebas::Pulsa(d, "btnCancelar");
    });
    const QStringList antes = Columna(*v, 0);
    v->CsFiltrar();
    EXPECT_EQ(guion.TextosMensajes(), QStringList{QStringLiteral("Cuenta es inválida, capturela de nuevo")});
    EXPECT_EQ(guion.Mensajes().value(0).titulo, QStringLiteral("Filtro de balanza de comprobación"));
    EXPECT_EQ(guion.Mensajes().value(0).icono, QMessageBox::Critical);
    EXPECT_EQ(Columna(*v, 0), antes);  // Cancelar: the grid as it was
    EXPECT_EQ(Valor(*v, FrmCnsBalComp::opcNivel), QStringLiteral("3"));

    // The next Filtrar applies what the dialog left: from 4000 on, detail accounts, every
    // department, only rows with neither balance nor movements (department 2 of Ventas).
    v->pfoCnsBalComp->Filtrar();
    EXPECT_FALSE(Grid(*v)->isColumnHidden(1));
    EXPECT_EQ(Celda(*v, 0, 0), QStringLiteral("4000-001-01"));
    EXPECT_EQ(Celda(*v, 0, 1), QStringLiteral("2"));
}

// The totals line stands only beside the result it was summed from: a new query
// of the grid (the options, the query's Restaurar, a month tab) hides it.
TEST_F(Balanza, LosTotalesSeOcultanCuandoLaRejillaSeConsultaDeNuevo) {
    FrmCnsBalComp* v = Abre();
    ASSERT_NE(v, nullptr);
    const auto boton = [&](const char* clave) {
        v->findChild<QToolBar*>(QStringLiteral("tbCnsBalComp"))
            ->findChild<QAction*>(QString::fromLatin1(clave))
            ->trigger();
    };
    // The options dialog, Aceptar with another level.
    F8(*v);
    ASSERT_TRUE(TotalesVisibles(*v));
    guion.AlAbrir(QStringLiteral("FrmDialFiltBalComp"), [&](QDialog& d) {
        d.activateWindow();
        ASSERT_TRUE(pruebas::Espera([&] { return d.isActiveWindow(); }));
        Hijo<QComboBox>(d, "cmbNivel")->setCurrentIndex(0);
        pruebas::Pulsa(d, "btnAceptar");
    });
    boton("IDFILTRAR");
    EXPECT_FALSE(TotalesVisibles(*v));
    // The query's Restaurar, as the "General" tab runs it.
    F8(*v);
    ASSERT_TRUE(TotalesVisibles(*v));
    v->pfoCnsBalComp->Restaurar();
    EXPECT_FALSE(TotalesVisibles(*v));
    // Another month's tab.
    F8(*v);
    ASSERT_TRUE(TotalesVisibles(*v));
    QTabBar* meses = v->tabPeriodos();
    QTest::mouseClick(meses, Qt::LeftButton, {}, meses->tabRect(kAbril - 2).center());
    ASSERT_EQ(meses->currentIndex(), kAbril - 2);
    EXPECT_FALSE(TotalesVisibles(*v));
    EXPECT_TRUE(guion.TextosMensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
}

// In a main window smaller than the trial balance, the window opens inside the work
// area, at its top left and shrunk to it; where it fits it keeps its own size.
TEST_F(Balanza, LaVentanaAbreDentroDelAreaDeTrabajo) {
    principal = pruebas::EntraEnInstalacion(guion, kAbril);
    ASSERT_NE(principal, nullptr);
    QSize propio;  // the window's own size, where it fits
    for (const QSize tamano : {QSize(1600, 1100), QSize(520, 400)}) {
        SCOPED_TRACE(tamano.width());
        principal->resize(tamano);
        QMdiArea* area = principal->findChild<QMdiArea*>();
        ASSERT_TRUE(pruebas::Espera([&] { return area->viewport()->width() > 0; }));
        auto* v = qobject_cast<FrmCnsBalComp*>(principal->MuestraHija(QStringLiteral("FrmCnsBalComp")));
        ASSERT_NE(v, nullptr);
        auto* sub = qobject_cast<QMdiSubWindow*>(v->parentWidget());
        ASSERT_NE(sub, nullptr);
        const QRect trabajo = area->viewport()->rect();
        EXPECT_TRUE(trabajo.contains(sub->geometry())) << sub->geometry().width() << "x" << sub->geometry().height()
                                                       << " in " << trabajo.width() << "x" << trabajo.height();
        if (!propio.isValid()) {
            propio = sub->size();
        } else {
            EXPECT_EQ(sub->geometry().topLeft(), trabajo.topLeft());
            EXPECT_EQ(sub->size(), propio.boundedTo(trabajo.size()));
        }
        sub->close();
        ASSERT_TRUE(pruebas::Espera([&] { return area->subWindowList().isEmpty(); }));
    }
}

}  // namespace
