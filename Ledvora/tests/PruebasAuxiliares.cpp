// The subsidiary-ledger screens on the test installation (mask 4-3-2, April of
// kAnio open): the parameters dialog and the ledger it opens, the ledger of an
// account handed over by the accounts view, its colours and running totals, its
// month tabs and the historic balances, through the real query objects and widgets.
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include "ArnesPantallas.h"
#include "asentix/clsCuenta.h"
#include "consultas/FrmCnsAuxiliares.h"
#include "consultas/FrmCnsSldHist.h"
#include "shell/FrmMainTovalix.h"
#include "shell/Interaccion.h"
#include "shell/RegistroVentanas.h"
#include "shell/RejillaQt.h"
#include "umbrava/ClsPeriodo.h"
#include "utilvex/FormatoNumero.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/clsBiblioFunc.h"

namespace {

using ledvora::FrmCnsAuxiliares;
using pruebas::Hijo;

// Drives the ledger windows as a user would and compares their labels, grids and colours with
// entries posted beforehand. Each test posts its entries into a fresh installation, enters the
// main window, and then opens a ledger either through the parameters dialog or by handing an
// account to a new window. Entries go in before the ledger opens, since it shows what it reads
// then. Modal dialogs are worked by handlers given to guion before the dialog runs, and their
// messages are checked afterwards.
constexpr int kAbril = 4;
constexpr int kMayo = 5;

class Auxiliares : public pruebas::PruebaPantallas {
protected:
    void SetUp() override {
        PruebaPantallas::SetUp();
        inst = std::make_unique<pruebas::InstalacionPrueba>();
    }
    // The base class tears down first, while the installation still exists; only then is the
    // installation released.
    void TearDown() override {
        PruebaPantallas::TearDown();
        inst.reset();
    }

    // Posts one entry dated on day 5 + numero of the month, so number 1 in April falls on the 6th
    // and higher numbers sort later. The number must keep that day inside the month: 25 is the
    // limit for April. Each line gives account, department, charge and credit, and the tests keep
    // the two sides equal.
    void Poliza(int numero, int mes, std::vector<pruebas::PartidaPrueba> partidas) {
        pruebas::PolizaPrueba pol;
        pol.numero = numero;
        pol.fecha = QDate(pruebas::kAnio, mes, 5 + numero);
        pol.concepto = QStringLiteral("Póliza %1").arg(numero);
        pol.partidas = std::move(partidas);
        inst->Contabiliza(pol);
    }

    // A failed entry is recorded here but does not stop the test, so callers must still assert the
    // pointer before using it.
    ledvora::FrmMainTovalix* Entra(int mes = kAbril) {
        ledvora::FrmMainTovalix* principal = pruebas::EntraEnInstalacion(guion, mes);
        EXPECT_NE(principal, nullptr);
        return principal;
    }

    // The ledger windows open in the main window.
    static QList<FrmCnsAuxiliares*> Ledgers(ledvora::FrmMainTovalix& principal) {
        // The work area can hold other kinds of window; the cast gives null for those and they are
        // left out.
        QList<FrmCnsAuxiliares*> ventanas;
        for (QMdiSubWindow* sub : principal.findChild<QMdiArea*>()->subWindowList())
            if (auto* v = qobject_cast<FrmCnsAuxiliares*>(sub->widget())) ventanas << v;
        return ventanas;
    }

    // The ledger of `cuenta` opened as the accounts view opens it.
    FrmCnsAuxiliares* AbreDeCuenta(ledvora::FrmMainTovalix& principal, const QString& cuenta, bool departamental,
                                   int moneda = 1) {
        // Hija returns the registered factory and the second pair of parentheses calls it. The
        // window exists but is not shown yet, which leaves room to give it the account first.
        auto* ventana =
            qobject_cast<FrmCnsAuxiliares*>(ledvora::RegistroVentanas::Hija(QStringLiteral("FrmCnsAuxiliares"))());
        auto cta = std::make_unique<asentix::clsCuenta>();
        // The masked text is turned into the stored key, the form in which the queries hold
        // accounts.
        cta->setNumero(pruebas::ClaveCuenta(cuenta));
        cta->setDepartamental(departamental);
        cta->setMoneda(static_cast<std::int16_t>(moneda));
        // Ownership of the account passes to the window, so cta is empty after this line.
        static_cast<ledvora::VentanaDeCuenta*>(ventana)->setpfoCtaAct(std::move(cta));
        return qobject_cast<FrmCnsAuxiliares*>(principal.MuestraNuevaHija(ventana));
    }

    // The parameters dialog, active, worked by `manejador`, run from the main window.
    void Parametros(ledvora::FrmMainTovalix& principal, std::function<void(QDialog&)> manejador) {
        // The handler is registered before the dialog is run below, because that call works the
        // dialog through it. Waiting for activation matters: focus moves and typed keys depend on
        // the dialog being the active window. The assertion leaves only this lambda, not the test.
        guion.AlAbrir(QStringLiteral("FrmParamCnsAux"), [manejador](QDialog& d) {
            d.activateWindow();
            ASSERT_TRUE(pruebas::Espera([&] { return d.isActiveWindow(); }));
            manejador(d);
        });
        ASSERT_TRUE(principal.MuestraDialogo(QStringLiteral("FrmParamCnsAux")));
    }

    static QString Texto(QWidget& v, const char* etiqueta) { return Hijo<QLabel>(v, etiqueta)->text(); }
    static QColor Color(QWidget& v, const char* etiqueta) {
        return Hijo<QLabel>(v, etiqueta)->palette().color(QPalette::WindowText);
    }
    // Keys go to the grid itself, where the user's navigation takes place.
    static void Tecla(FrmCnsAuxiliares& v, Qt::Key tecla) {
        QTest::keyClick(v.findChild<ledvora::RejillaQt*>(QStringLiteral("dgCnsAuxiliares")), tecla);
    }

    std::unique_ptr<pruebas::InstalacionPrueba> inst;
};

TEST_F(Auxiliares, AceptarSinCuentaComprobadaNoDejaVentanaYUnaCuentaCapturadaLlegaComoSuClave) {
    inst->AgregaCuenta(
        {QStringLiteral("1000-002"), QStringLiteral("Fijo"), QStringLiteral("A"), QStringLiteral("D"), false});
    inst->AgregaCuenta({QStringLiteral("1000-002-01"), QStringLiteral("Equipo")});
    // One movement on the new account, so that its ledger has a line to show in the second half of
    // the test.
    Poliza(1, kAbril, {{"1000-002-01", 0, 250.0, 0.0}, {"3000-001-01", 0, 0.0, 250.0}});
    ledvora::FrmMainTovalix* principal = Entra();
    ASSERT_NE(principal, nullptr);

    // The box shows the zero account, but no check has given a key.
    Parametros(*principal, [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Parámetros consulta de auxiliares"));
        EXPECT_EQ(pruebas::Caja(d, "txtNumCta")->text(), QStringLiteral("0000-000-00"));
        EXPECT_FALSE(Hijo<QLineEdit>(d, "txtNumDepto")->isEnabled());
        EXPECT_EQ(Hijo<QLineEdit>(d, "txtDescripDepto")->text(), QStringLiteral("Ventas"));
        // The account box is left as it came up, with its zeros unchecked, and Aceptar must answer
        // with a message and open no window.
        Hijo<QWidget>(d, "btnAceptar")->setFocus();
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_EQ(guion.TextosMensajes(), QStringList{QStringLiteral("2007: No existen registros auxiliares")});
    EXPECT_EQ(guion.Mensajes().value(0).icono, QMessageBox::NoIcon);
    EXPECT_TRUE(Ledgers(*principal).isEmpty());

    // A bad account is refused where it is typed; a good one reaches the ledger as its stored key.
    guion.Limpia();
    Parametros(*principal, [](QDialog& d) {
        QLineEdit* caja = pruebas::Caja(d, "txtNumCta");
        caja->setFocus();
        caja->selectAll();
        // Nine digits without hyphens fill the 4-3-2 mask: 1000, 002 and 01. They replace the
        // zeros because the whole text was selected.
        QTest::keyClicks(caja, QStringLiteral("100000201"));
        // Ticking the box enables the choice of one department. It is unticked again before
        // accepting, so the ledger must open without departments: PorDepto false and QueDepto 0.
        Hijo<QCheckBox>(d, "chkAuxPorDepto")->setChecked(true);
        EXPECT_TRUE(Hijo<QRadioButton>(d, "optDeptoEsp")->isEnabled());
        Hijo<QCheckBox>(d, "chkAuxPorDepto")->setChecked(false);
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_TRUE(guion.TextosMensajes().isEmpty()) << guion.TextosMensajes().join(u'|').toStdString();
    const QList<FrmCnsAuxiliares*> abiertas = Ledgers(*principal);
    ASSERT_EQ(abiertas.size(), 1);
    FrmCnsAuxiliares& v = *abiertas.first();
    EXPECT_EQ(v.pfoCnsAux->CtaDesde(), pruebas::ClaveCuenta(QStringLiteral("1000-002-01")));
    // One account is asked for, so both ends of the range hold the same key.
    EXPECT_EQ(v.pfoCnsAux->CtaHasta(), v.pfoCnsAux->CtaDesde());
    EXPECT_FALSE(v.pfoCnsAux->PorDepto());
    EXPECT_EQ(v.pfoCnsAux->QueDepto(), 0);
    EXPECT_EQ(Texto(v, "labNumCtaDin"), QStringLiteral("1000-002-01"));
    EXPECT_EQ(Texto(v, "labDescripcionDin"), QStringLiteral("Equipo"));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Consulta auxiliares"));
    EXPECT_EQ(v.Tag(), QStringLiteral("10400"));
}

TEST_F(Auxiliares, LasFechasFueraDelPeriodoOAlRevesSeRehusanAlSalir) {
    ledvora::FrmMainTovalix* principal = Entra();
    ASSERT_NE(principal, nullptr);
    Parametros(*principal, [](QDialog& d) {
        auto* desde = Hijo<QDateEdit>(d, "dtpFecDesde");
        auto* hasta = Hijo<QDateEdit>(d, "dtpFecHasta");
        // The boxes start at the two ends of the open period, April 1 and April 30.
        EXPECT_EQ(desde->date(), QDate(pruebas::kAnio, 4, 1));
        EXPECT_EQ(hasta->date(), QDate(pruebas::kAnio, 4, 30));
        desde->setFocus();
        // One day before the period begins, so the first press of Aceptar is refused for the date
        // itself.
        desde->setDate(QDate(pruebas::kAnio, 3, 31));
        pruebas::Pulsa(d, "btnAceptar");
        // Both dates now lie inside April, but the 10th comes before the 20th, so only the order
        // is wrong and the second message differs from the first.
        desde->setDate(QDate(pruebas::kAnio, 4, 20));
        hasta->setFocus();
        hasta->setDate(QDate(pruebas::kAnio, 4, 10));
        pruebas::Pulsa(d, "btnAceptar");
        // The final date is still the refused one, yet cancelling must not check it again: the
        // list below has two messages, not three.
        pruebas::Pulsa(d, "btnCancelar");
    });
    EXPECT_EQ(guion.TextosMensajes(),
              (QStringList{QStringLiteral("Fecha inválida"),
                           QStringLiteral("La fecha final debe ser mayor o igual a la fecha inicial")}));
    for (const pruebas::MensajeVisto& m : guion.Mensajes()) {
        EXPECT_EQ(m.titulo, QStringLiteral("Parámetros de consulta de auxiliares"));
        EXPECT_EQ(m.icono, QMessageBox::Warning);
    }
    EXPECT_TRUE(Ledgers(*principal).isEmpty());
}

TEST_F(Auxiliares, LaCuentaDelCatalogoPideSusDepartamentosYPintaSusImportes) {
    Poliza(1, kAbril, {{"1000-001-03", 1, 100.0, 0.0}, {"1000-001-01", 0, 0.0, 100.0}});
    Poliza(2, kAbril, {{"1000-001-03", 2, 0.0, 40.0}, {"1000-001-01", 0, 40.0, 0.0}});
    // An opening balance below zero for Caja.
    inst->Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET SaldoIni = ?, SaldoIniComp = 0 WHERE NumCta = ?")
                            .arg(pruebas::InstalacionPrueba::Tabla(utilvex::CTA_DAT, kAbril)),
                        {-75.5, pruebas::ClaveCuenta(QStringLiteral("1000-001-01"))});
    // The opening balance was written straight into April's account table before this point, so
    // that the ledger reads it when it opens. The table name is put in with arg() because a bound
    // parameter can stand only for a value.
    ledvora::FrmMainTovalix* principal = Entra();
    ASSERT_NE(principal, nullptr);

    FrmCnsAuxiliares* depto = AbreDeCuenta(*principal, QStringLiteral("1000-001-03"), true);
    ASSERT_NE(depto, nullptr);
    EXPECT_TRUE(depto->pfoCnsAux->PorDepto());
    // -1 stands for every department; the ledger opened below without departments has 0 instead.
    EXPECT_EQ(depto->pfoCnsAux->QueDepto(), -1);
    EXPECT_EQ(Texto(*depto, "labDeptoDin"), QStringLiteral("Ventas"));

    FrmCnsAuxiliares* caja = AbreDeCuenta(*principal, QStringLiteral("1000-001-01"), false);
    ASSERT_NE(caja, nullptr);
    EXPECT_FALSE(caja->pfoCnsAux->PorDepto());
    EXPECT_EQ(caja->pfoCnsAux->QueDepto(), 0);
    EXPECT_EQ(Ledgers(*principal).size(), 2);  // several ledgers at once

    const QString mascara = utilvex::BiblioFunc().MascCanMon();
    // Amounts are integers in ten-thousandths: -75.5 * 10000 = -755000. The expected text is built
    // with the same mask as the window, sign included.
    EXPECT_EQ(Texto(*caja, "labSaldoIniDin"), utilvex::FormateaNumero(std::int64_t{-755000}, mascara));
    // Red marks an amount below zero; the charges on the next line are not negative and stay blue.
    EXPECT_EQ(Color(*caja, "labSaldoIniDin"), QColor(255, 0, 0));
    EXPECT_EQ(Color(*caja, "labCargosDin"), QColor(0, 0, 255));
    EXPECT_EQ(Color(*depto, "labSaldoIniDin"), QColor(0, 0, 255));  // zero is blue
    EXPECT_EQ(Texto(*caja, "labTotCargosDin"), QStringLiteral("$0.00"));
}

// Totals from the first line through the one the grid stands on, after every
// move of the user and every navigation key, the line moved or not; amounts and
// sums rounded to the cent with halves to the even cent.
TEST_F(Auxiliares, LosTotalesLleganHastaLaLineaActualConCadaTeclaYCadaClic) {
    // 10.125 is an exact tie between two cents: to the even cent it gives 10.12, while rounding
    // halves up would give 10.13.
    Poliza(1, kAbril, {{"1000-001-01", 0, 10.125, 0.0}, {"4000-001-01", 1, 0.0, 10.125}});
    Poliza(2, kAbril, {{"1000-001-01", 0, 0.0, 3.0}, {"5000-001-01", 0, 3.0, 0.0}});
    Poliza(3, kAbril, {{"1000-001-01", 0, 20.0, 0.0}, {"4000-001-01", 2, 0.0, 20.0}});
    ledvora::FrmMainTovalix* principal = Entra();
    ASSERT_NE(principal, nullptr);
    FrmCnsAuxiliares* v = AbreDeCuenta(*principal, QStringLiteral("1000-001-01"), false);
    ASSERT_NE(v, nullptr);
    auto* grid = v->findChild<ledvora::RejillaQt*>(QStringLiteral("dgCnsAuxiliares"));
    // One row per entry in date order, the 6th, 7th and 8th of April, which the row numbers below
    // rely on.
    ASSERT_EQ(grid->NumFilas(), 3);
    auto celda = [grid](int f, int c) { return grid->model()->index(f, c).data().toString(); };
    EXPECT_EQ(celda(0, 7), QStringLiteral("$10.12"));  // the half cent to the even one
    EXPECT_EQ(celda(1, 8), QStringLiteral("$3.00"));
    EXPECT_EQ(Texto(*v, "labTotCargosDin"), QStringLiteral("$0.00"));  // 0 until the user moves

    struct Paso {
        Qt::Key tecla;
        int fila;
        const char* cargos;
        const char* abonos;
    };
    // Up on row 0 cannot move but still fills the totals. Down adds the 3.00 credit of row 1, and
    // PageDown reaches row 2, where charges are 10.12 + 20.00 = 30.12. Down on the last row
    // changes nothing, and PageUp returns to row 0, dropping the later amounts again.
    for (const Paso& p : {Paso{Qt::Key_Up, 0, "$10.12", "$0.00"}, Paso{Qt::Key_Down, 1, "$10.12", "$3.00"},
                          Paso{Qt::Key_PageDown, 2, "$30.12", "$3.00"}, Paso{Qt::Key_Down, 2, "$30.12", "$3.00"},
                          Paso{Qt::Key_PageUp, 0, "$10.12", "$0.00"}}) {
        SCOPED_TRACE(p.fila);
        Tecla(*v, p.tecla);
        EXPECT_EQ(grid->FilaActual(), p.fila);
        EXPECT_EQ(Texto(*v, "labTotCargosDin"), QString::fromLatin1(p.cargos));
        EXPECT_EQ(Texto(*v, "labTotAbonosDin"), QString::fromLatin1(p.abonos));
    }
    // A click on a line; the entry's header follows the line.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 3)).center());
    // PageUp had left the credits at $0.00 on row 0, so $3.00 shows that the click itself summed
    // again through row 1.
    EXPECT_EQ(Texto(*v, "labTotAbonosDin"), QStringLiteral("$3.00"));
    EXPECT_EQ(Hijo<QLineEdit>(*v, "txtConcepto")->text(), QStringLiteral("Póliza 2"));
    EXPECT_EQ(Color(*v, "labTotCargosDin"), QColor(0, 0, 255));
}

TEST_F(Auxiliares, UnLibroMovidoAMayoAbreLosSaldosHistoricosEnMayo) {
    Poliza(1, kAbril, {{"1000-001-01", 0, 100.0, 0.0}, {"3000-001-01", 0, 0.0, 100.0}});
    // The same number is used again in another month; only its charge and credit amounts and its
    // date in May set it apart.
    Poliza(1, kMayo, {{"1000-001-01", 0, 0.0, 30.0}, {"5000-001-01", 0, 30.0, 0.0}});
    ledvora::FrmMainTovalix* principal = Entra();
    ASSERT_NE(principal, nullptr);
    FrmCnsAuxiliares* v = AbreDeCuenta(*principal, QStringLiteral("1000-001-01"), false);
    ASSERT_NE(v, nullptr);
    auto* meses = Hijo<QTabBar>(*v, "tabDetPol");
    // Tabs count from 0, so May, month 5, is tab 4.
    QTest::mouseClick(meses, Qt::LeftButton, {}, meses->tabRect(kMayo - 1).center());
    ASSERT_EQ(v->pfoCnsAux->Periodo()->FechaInicial(), QDate(pruebas::kAnio, kMayo, 1));
    // Only May's movement is listed; April's stays out once the tab has changed.
    EXPECT_EQ(v->findChild<ledvora::RejillaQt*>(QStringLiteral("dgCnsAuxiliares"))->NumFilas(), 1);

    QStringList periodos;
    QString cuenta, saldoFinal;
    // The texts are copied out while the dialog is open and checked after it has closed.
    guion.AlAbrir(QStringLiteral("FrmCnsSldHist"), [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Saldos históricos"));
        auto* grid = Hijo<ledvora::RejillaQt>(d, "dgCnsSldHist");
        for (int f = 0; f < grid->NumFilas(); ++f) periodos << grid->model()->index(f, 0).data().toString();
        saldoFinal = grid->model()->index(0, 4).data().toString();
        cuenta = Hijo<QLabel>(d, "labNumCtaDin")->text();
    });
    // The first button of the toolbar opens the historic balances for the month the ledger stands
    // on, not for the month the main window was entered with.
    v->findChild<QToolBar*>(QStringLiteral("tbCnsAuxiliares"))->actions().first()->trigger();
    EXPECT_TRUE(guion.TextosMensajes().isEmpty()) << guion.TextosMensajes().join(u'|').toStdString();
    ASSERT_FALSE(periodos.isEmpty());
    EXPECT_EQ(periodos.first(), QStringLiteral("may2004")) << periodos.join(u',').toStdString();
    // April's charge of 100 less May's credit of 30.
    EXPECT_EQ(saldoFinal, QStringLiteral("70"));  // unmasked, to the cent
    EXPECT_EQ(cuenta, QStringLiteral("1000-001-01"));
}

TEST_F(Auxiliares, SaldosHistoricosSinFilasAvisanYQuedanAbiertosVacios) {
    ASSERT_NE(Entra(), nullptr);
    const umbrava::ClsPeriodo abril = pruebas::InstalacionPrueba::Periodo(kAbril);
    // The dialog receives the address of this object, so it is declared ahead of the dialog and is
    // destroyed after it.
    umbrava::ClsPeriodo periodo = abril;
    ledvora::FrmCnsSldHist dialogo;
    // A key of 21 nines lies beyond the accounts of the installation, and with both ends set to it
    // the query finds no rows.
    dialogo.pfoCnsSldHist->setCtaDesde(QString(21, u'9'));
    dialogo.pfoCnsSldHist->setCtaHasta(QString(21, u'9'));
    dialogo.pfoCnsSldHist->setPerIniCon(&periodo);
    // Both start at values the checks below reject, so a dialog that never opened fails the test.
    bool abierto = false;
    int filas = -1;
    guion.AlAbrir(QStringLiteral("FrmCnsSldHist"), [&](QDialog& d) {
        abierto = d.isVisible();
        filas = Hijo<ledvora::RejillaQt>(d, "dgCnsSldHist")->NumFilas();
    });
    // The dialog lives on the stack and is run directly; the error must be reported without
    // keeping it from opening with an empty grid.
    ledvora::CorreModal(dialogo);
    EXPECT_TRUE(abierto);
    EXPECT_EQ(filas, 0);
    ASSERT_EQ(guion.Mensajes().size(), 1);
    EXPECT_EQ(guion.Mensajes()[0].texto, QStringLiteral("Ocurrio un error al intentar inicializar el objeto"));
    EXPECT_EQ(guion.Mensajes()[0].titulo, QStringLiteral("Saldos históricos"));
    EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Critical);
}

// In a main window smaller than the ledger, the ledger opens inside the work area,
// at its top left and shrunk to it, though its layout asks for more.
TEST_F(Auxiliares, ElAuxiliarAbreDentroDelAreaDeTrabajo) {
    Poliza(1, kAbril, {{"1000-001-03", 1, 100.0, 0.0}, {"1000-001-01", 0, 0.0, 100.0}});
    ledvora::FrmMainTovalix* principal = Entra();
    ASSERT_NE(principal, nullptr);
    principal->resize(640, 480);
    QMdiArea* area = principal->findChild<QMdiArea*>();
    // The work area gets its new size through the layout, so the test waits until it has the full
    // width before opening the ledger.
    ASSERT_TRUE(pruebas::Espera([&] { return area->viewport()->width() == 640; }));
    FrmCnsAuxiliares* v = AbreDeCuenta(*principal, QStringLiteral("1000-001-01"), false);
    ASSERT_NE(v, nullptr);
    // The ledger's parent is its frame in the work area. The frame's geometry is relative to the
    // viewport, so it can be compared directly with the viewport's own rectangle.
    QWidget* sub = v->parentWidget();
    const QRect trabajo = area->viewport()->rect();
    EXPECT_TRUE(trabajo.contains(sub->geometry()));
    EXPECT_EQ(sub->geometry().topLeft(), trabajo.topLeft());
    EXPECT_EQ(sub->size(), trabajo.size());  // its layout is wider and taller than the area
}

}  // namespace
