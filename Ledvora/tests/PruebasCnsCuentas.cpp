// The chart-of-accounts view on the test installation (mask 4-3-2, April of
// kAnio open): the month tabs and the year picker, the grid's key and money
// texts, the capture's mode and rights, the ledger of the current account, the
// filter dialog and the search bar, through the real query object and widgets.
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "PantallasInstalacion.h"
#include "asentix/clsCnsCtas.h"
#include "cribalo/clsCamposFiltrado.h"
#include "cuentas_polizas/FrmBuscaCtas.h"
#include "cuentas_polizas/FrmCaptCuentas.h"
#include "cuentas_polizas/FrmCnsCuentas.h"
#include "shell/FrmMainTovalix.h"
#include "shell/OpcCaptura.h"
#include "shell/RegistroVentanas.h"
#include "shell/RejillaQt.h"
#include "shell/VentanaDeCuenta.h"
#include "umbrava/ClsPeriodo.h"

namespace {

using ledvora::FrmCnsCuentas;
using pruebas::Hijo;

using pruebas::kAbril;

// Opens the accounts view inside the running program and compares its widgets with the query
// object behind them, pfoCnsCtas, and with the messages and dialogs that guion records.
// AbreCuentas gives a test its view, and Fila, Celda and Claves read the grid by account key. The
// period, the filter fields and the active search column are read from the query, which outlives
// the filter dialog and the search bar, so several tests open one of these twice to see what was
// kept. FiltroCuentas adds the steps for the filter dialog, and LibroPrueba takes the place of the
// ledger window so that its openings can be counted. Handlers for a dialog must be registered
// before the action that opens it.
class Cuentas : public pruebas::PantallasInstalacion {
protected:
    // A user's click on a month tab (0-based).
    static void ClicMes(FrmCnsCuentas& v, int indice) {
        // A real mouse event at the tab's centre. setCurrentIndex() would not do, because a
        // QTabBar signals no change when the tab is already the current one, and a click on that
        // tab has to count as well.
        QTest::mouseClick(v.tabPeriodos(), Qt::LeftButton, {}, v.tabPeriodos()->tabRect(indice).center());
    }
    static QString PeriodoDeConsulta(FrmCnsCuentas& v) { return v.pfoCnsCtas->Periodo()->ObtenIniPerTxt(); }
};

// ---- Month tabs

TEST_F(Cuentas, PestaniasDeMesesConYSinPeriodoDeAjuste) {
    // elegida is a tab index counted from 0, so April gives 3 and the adjustment period gives 12,
    // the thirteenth tab. The year has that tab only when perAjuste is true.
    struct Caso {
        bool perAjuste;
        int mes;
        int pestanias;
        int elegida;
    };
    for (const Caso c :
         {Caso{false, kAbril, 12, 3}, Caso{true, kAbril, 13, 3}, Caso{true, pruebas::kMesAjuste, 13, 12}}) {
        SCOPED_TRACE(c.mes);
        // The adjustment period is a property of the installation, so every case starts from a new
        // one before the view is opened.
        ReiniciaDeNuevo(c.perAjuste);
        FrmCnsCuentas* v = AbreCuentas(c.mes);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->tabPeriodos()->count(), c.pestanias);
        EXPECT_EQ(v->tabPeriodos()->tabText(0), "Enero");
        EXPECT_EQ(v->tabPeriodos()->tabText(11), "Diciembre");
        if (c.pestanias == 13) {
            EXPECT_EQ(v->tabPeriodos()->tabText(12), "Ajuste");
        }
        EXPECT_EQ(v->tabPeriodos()->currentIndex(), c.elegida);
        EXPECT_EQ(v->dtpEjercicio()->date().year(), pruebas::kAnio);
        EXPECT_EQ(v->dtpEjercicio()->displayFormat(), "yyyy");
        // The load's own selection switched nothing.
        EXPECT_EQ(PeriodoDeConsulta(*v),
                  umbrava::ClsPeriodo(pruebas::InstalacionPrueba::Periodo(c.mes)).ObtenIniPerTxt());
        EXPECT_TRUE(v->TodoEstaBien);
    }
}

TEST_F(Cuentas, UnMesElegidoMueveLaConsultaYUnoQueNoExisteVuelveAlPeriodoMostrado) {
    FrmCnsCuentas* v = AbreCuentas(kAbril);
    ASSERT_NE(v, nullptr);
    ClicMes(*v, 5);  // June
    // The period is read from the query and not from the tab, which proves that the click reached
    // the data and did more than move the highlight.
    EXPECT_EQ(v->pfoCnsCtas->Periodo()->FechaInicial(), QDate(pruebas::kAnio, 6, 1));
    // A new year alone changes nothing; the next click tries it.
    v->dtpEjercicio()->setDate(QDate(pruebas::kAnio + 1, 1, 1));
    EXPECT_EQ(v->pfoCnsCtas->Periodo()->FechaInicial(), QDate(pruebas::kAnio, 6, 1));
    ClicMes(*v, 1);  // February of a year never created
    // The switch failed, so everything returns to the period shown: the query stays in June, the
    // year picker goes back to kAnio and the tab to index 5. No message is given for it.
    EXPECT_EQ(v->pfoCnsCtas->Periodo()->FechaInicial(), QDate(pruebas::kAnio, 6, 1));
    EXPECT_EQ(v->dtpEjercicio()->date().year(), pruebas::kAnio);
    EXPECT_EQ(v->tabPeriodos()->currentIndex(), 5);
    EXPECT_TRUE(guion.Mensajes().isEmpty());
    // A click on the tab already chosen counts too: after a year change it is tried.
    v->dtpEjercicio()->setDate(QDate(pruebas::kAnio + 1, 1, 1));
    // Tab 5 is already current, so only the year differs. That the picker returns to kAnio shows
    // that the click was taken and the missing year tried.
    ClicMes(*v, 5);
    EXPECT_EQ(v->dtpEjercicio()->date().year(), pruebas::kAnio);
    EXPECT_EQ(v->pfoCnsCtas->Periodo()->FechaInicial(), QDate(pruebas::kAnio, 6, 1));
}

TEST_F(Cuentas, DesdeElAjusteUnMesFallidoVuelveAlAjuste) {
    FrmCnsCuentas* v = AbreCuentas(pruebas::kMesAjuste);
    ASSERT_NE(v, nullptr);
    v->dtpEjercicio()->setDate(QDate(pruebas::kAnio - 1, 1, 1));
    ClicMes(*v, 2);
    EXPECT_EQ(v->tabPeriodos()->currentIndex(), 12);
    EXPECT_EQ(v->dtpEjercicio()->date().year(), pruebas::kAnio);
    // The way back must lead to the adjustment period itself, tab 12, and not to an ordinary month
    // of the same year.
    EXPECT_TRUE(v->pfoCnsCtas->Periodo()->EsPerAjt());
    EXPECT_TRUE(guion.Mensajes().isEmpty());
}

// ---- Grid

TEST_F(Cuentas, LaRejillaMuestraCadaNivelDeLaMascaraYElSaldoEnPesos) {
    // The second-level account goes in before the detail account under it. Terrenos gets no
    // movements, which gives the grid its "$0.00" row.
    inst->AgregaCuenta(
        {QStringLiteral("1000-002"), QStringLiteral("Fijo"), QStringLiteral("A"), QStringLiteral("D"), false});
    inst->AgregaCuenta({QStringLiteral("1000-002-01"), QStringLiteral("Terrenos")});
    pruebas::PolizaPrueba pol;
    pol.fecha = QDate(pruebas::kAnio, kAbril, 5);
    // Both lines carry the same amount, so the entry balances. 10.125 is exact in binary, which
    // makes it a true half cent: it is shown as 10.12, where rounding halves up would give 10.13.
    pol.partidas = {{QStringLiteral("1000-001-01"), 0, 0.0, 10.125}, {QStringLiteral("5000-001-01"), 0, 10.125, 0.0}};
    inst->Contabiliza(pol);
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), "Catálogo de cuentas");
    EXPECT_EQ(v->Tag(), "10200");
    const ledvora::RejillaQt* g = v->dgCnsCuentas();
    EXPECT_EQ(g->Titulo(), "C U E N T A S");
    EXPECT_EQ(g->Columna(0).Titulo, "Cuenta");
    EXPECT_EQ(g->Columna(1).Titulo, "Descripción");
    EXPECT_EQ(g->Columna(2).Titulo, "Saldo final");
    const int terrenos = Fila(*v, QStringLiteral("1000-002-01"));
    // Fila must have found the key before its row is used in Celda, since a negative row would
    // read no cell.
    ASSERT_GE(terrenos, 0);
    EXPECT_EQ(Celda(*v, terrenos, 1), "Terrenos");
    EXPECT_EQ(Celda(*v, Fila(*v, QStringLiteral("1000-000-00")), 1), "Activo");
    // Exact halves go to the even cent; the sign follows the "$".
    EXPECT_EQ(Celda(*v, Fila(*v, QStringLiteral("1000-001-01")), 2), "$-10.12");
    EXPECT_EQ(Celda(*v, Fila(*v, QStringLiteral("5000-001-01")), 2), "$10.12");
    EXPECT_EQ(Celda(*v, terrenos, 2), "$0.00");
}

// ---- Capture: mode and rights

TEST_F(Cuentas, ModificarOEliminarEnCatalogoVacioAvisaYAgrega) {
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    VaciaCatalogo(*v);
    // aviso tells whether the user is informed that the mode was changed. Adding to an empty
    // catalog is what was asked for, so it passes without a message.
    struct Caso {
        std::int16_t opcion;
        bool aviso;
    };
    for (const Caso c :
         {Caso{ledvora::opcModificar, true}, Caso{ledvora::opcEliminar, true}, Caso{ledvora::opcAgregar, false}}) {
        guion.Limpia();
        std::int16_t modo = 0;
        // The mode is read as the dialog opens, after CsDetalle has settled it: asked to modify or
        // delete with no account to work on, the capture must open to add.
        guion.AlAbrir(QStringLiteral("FrmCaptCuentas"),
                      [&](QDialog& d) { modo = static_cast<ledvora::FrmCaptCuentas&>(d).pfintOpcion; });
        v->CsDetalle(QVariant(), c.opcion);
        EXPECT_EQ(modo, ledvora::opcAgregar) << c.opcion;
        ASSERT_EQ(guion.Mensajes().size(), c.aviso ? 1 : 0);
        if (c.aviso) {
            EXPECT_EQ(guion.Mensajes()[0].texto,
                      "El catálogo está vacío, la opción ha cambiado al registro de una nueva cuenta");
            EXPECT_EQ(guion.Mensajes()[0].titulo, "Consulta de cuentas");
            EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Information);
        }
    }
}

TEST_F(Cuentas, UnDerechoNegadoNoAbreLaCaptura) {
    // The profile lists denied rights. This one closes Agregar and leaves Modificar open, and both
    // sides are checked below with the same user.
    pruebas::AgregaUsuario(pruebas::kEmpresa, QStringLiteral("CAP001"), QStringLiteral("Capturista"),
                           QStringLiteral("10200020100"));
    FrmCnsCuentas* v = AbreCuentas(kAbril, QStringLiteral("CAP001"));
    ASSERT_NE(v, nullptr);
    // The handler does nothing; what counts is whether guion records the dialog as opened.
    guion.AlAbrir(QStringLiteral("FrmCaptCuentas"), [](QDialog&) {});
    v->Barra()->findChild<QAction*>(QStringLiteral("IDAGREGAR"))->trigger();
    ASSERT_EQ(guion.TextosMensajes(), QStringList{"No tiene derecho"});
    EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::NoIcon);
    EXPECT_TRUE(guion.Dialogos().isEmpty());
    // Modify stays allowed, and the double click asks for modify.
    guion.Limpia();
    pruebas::DobleClic(v->dgCnsCuentas(), 2, 0);
    EXPECT_EQ(guion.Dialogos(), QStringList{"FrmCaptCuentas"});
    EXPECT_TRUE(guion.Mensajes().isEmpty());
}

TEST_F(Cuentas, ModificarEntregaLosDepartamentosDeLaCuenta) {
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    v->dgCnsCuentas()->setFilaActual(Fila(*v, QStringLiteral("1000-001-03")));
    QList<int> originales;
    int enCuenta = -1;
    // Everything is copied out inside the handler, while the dialog and its account exist. The
    // original departments and the account's own list are read apart, because the dialog changes
    // the second.
    guion.AlAbrir(QStringLiteral("FrmCaptCuentas"), [&](QDialog& d) {
        auto& c = static_cast<ledvora::FrmCaptCuentas&>(d);
        for (const asentix::clsDepartamento& dep : c.pfoDeptosOrig()) originales << dep.ID();
        enCuenta = c.pfoCtaAct->Departamentos().Count();
    });
    v->CsDetalle(QVariant(), ledvora::opcModificar);
    EXPECT_EQ(originales, (QList<int>{1, 2}));
    EXPECT_EQ(enCuenta, 2);  // emptied by the view, rebuilt by the dialog from its checked list
}

// ---- Subsidiary ledger

class LibroPrueba : public ledvora::FrmHija, public ledvora::VentanaDeCuenta {
public:
    // Takes over the account. It has to arrive before Carga, which writes down its number.
    void setpfoCtaAct(std::unique_ptr<asentix::clsCuenta> c) override { cuenta = std::move(c); }
    void Carga() override {
        // A window loaded without an account leaves an empty string, so the comparison in the test
        // fails instead of the program crashing.
        Abiertas() << (cuenta ? cuenta->Numero() : QString());
        TodoEstaBien = true;
    }
    // Lets a second request open a second window. If only one were allowed, the existing one could
    // come forward without a Carga, and the second opening would leave no entry.
    bool VariasInstancias() const override { return true; }
    // The list belongs to the class and not to a window, so it survives the windows it describes.
    // It also survives from one test to the next, so it must be cleared before use.
    static QStringList& Abiertas() {
        static QStringList abiertas;
        return abiertas;
    }
    std::unique_ptr<asentix::clsCuenta> cuenta;
};

TEST_F(Cuentas, ElAuxiliarSoloSeAbreEnUnaCuentaAfectable) {
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    // The registry is shared by the whole program, so the former maker of this window is kept and
    // put back at the end; if there was none, the entry is removed.
    const auto anterior = ledvora::RegistroVentanas::Hija(QStringLiteral("FrmCnsAuxiliares"));
    LibroPrueba::Abiertas().clear();
    ledvora::RegistroVentanas::RegistraHija(QStringLiteral("FrmCnsAuxiliares"), [] { return new LibroPrueba; });
    v->dgCnsCuentas()->setFilaActual(Fila(*v, QStringLiteral("1000-000-00")));
    // An accumulating account takes no movements, so the request ends in a message and no window
    // is made.
    v->CsAuxiliar();
    EXPECT_EQ(guion.TextosMensajes(), QStringList{"No se registran movimientos en cuentas acumulativas"});
    v->dgCnsCuentas()->setFilaActual(Fila(*v, QStringLiteral("1000-001-01")));
    v->CsAuxiliar();
    v->Barra()->findChild<QAction*>(QStringLiteral("IDCNSAUXILIAR"))->trigger();
    // Two entries of the same account: one opened by the method and one by the toolbar action.
    // Both ways must lead to the same place.
    EXPECT_EQ(LibroPrueba::Abiertas(), QStringList(2, pruebas::ClaveCuenta(QStringLiteral("1000-001-01"))));
    guion.Limpia();
    VaciaCatalogo(*v);
    v->CsAuxiliar();
    ASSERT_EQ(guion.TextosMensajes(), QStringList{"El catálogo de cuentas está vacío"});
    EXPECT_EQ(guion.Mensajes()[0].titulo, "Catálogo de cuentas");
    EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Warning);
    // Still two, so the request on the empty catalog opened nothing besides showing its message.
    EXPECT_EQ(LibroPrueba::Abiertas().size(), 2);
    if (anterior)
        ledvora::RegistroVentanas::RegistraHija(QStringLiteral("FrmCnsAuxiliares"), anterior);
    else
        ledvora::RegistroVentanas::QuitaHija(QStringLiteral("FrmCnsAuxiliares"));
    // With no ledger window registered the messages show all the same.
    guion.Limpia();
    v->CsAuxiliar();
    EXPECT_EQ(guion.TextosMensajes(), QStringList{"El catálogo de cuentas está vacío"});
}

// A tool-bar action that opens the window of a menu entry asks for the entry's right
// and that of every menu above it, as the hidden menu would: "No tiene derecho", nothing opened.
TEST_F(Cuentas, LasAccionesQueAbrenLaVentanaDeUnMenuPidenSusDerechos) {
    // One row for each action to be checked. The loops below take all names from here, so a new
    // action of this kind needs only a new row.
    const struct Accion {
        const char* ventana;  // the child window, opened through the main window
        const char* accion;   // its tool-bar action, clicked
        const char* abre;     // the window it opens, which a menu entry opens too
        const char* entrada;  // that entry's id
        const char* menu;     // the id of the menu above it
    } acciones[] = {{"FrmCnsCuentas", "IDCNSAUXILIAR", "FrmCnsAuxiliares", "060100", "060000"}};
    const QString clave = QStringLiteral("PRU001");
    for (const Accion& a : acciones) {
        const QString entrada = QString::fromLatin1(a.entrada), menu = QString::fromLatin1(a.menu);
        // The entry denied, the menu above it denied, both denied, and nothing denied. The first
        // two show that either one alone is enough to refuse; a semicolon separates the ids in a
        // profile.
        for (const QString& perfil : {entrada, menu, menu + u';' + entrada, QString()}) {
            SCOPED_TRACE((QString::fromLatin1(a.accion) + QStringLiteral(" con ") + perfil).toStdString());
            // The same user key is added on each pass with another profile, so the installation
            // has to be new each time.
            ReiniciaDeNuevo(false);
            pruebas::AgregaUsuario(pruebas::kEmpresa, clave, QStringLiteral("Prueba"), perfil);
            Guarda(QStringLiteral("Dr"), 1);  // the ledger has a line to show
            ledvora::FrmMainTovalix* principal = pruebas::EntraEnInstalacion(guion, kAbril, clave);
            ASSERT_NE(principal, nullptr);
            ledvora::FrmHija* v = principal->MuestraHija(QString::fromLatin1(a.ventana));
            ASSERT_NE(v, nullptr);
            // Moves to an account that takes movements. On an accumulating one the ledger would be
            // refused for another reason and the test would see the wrong message.
            if (auto* cuentas = qobject_cast<FrmCnsCuentas*>(v)) VeA(*cuentas, QStringLiteral("1000-001-01"));
            guion.Limpia();
            QAction* accion = v->findChild<QAction*>(QString::fromLatin1(a.accion));
            ASSERT_NE(accion, nullptr);
            QWidget* boton = nullptr;
            // An action can be present without a button the user could press, so the button that
            // shows it is looked up in the window's toolbars and the click goes to that widget.
            for (QToolBar* barra : v->findChildren<QToolBar*>())
                if (QWidget* w = barra->widgetForAction(accion)) boton = w;
            ASSERT_NE(boton, nullptr);
            QTest::mouseClick(boton, Qt::LeftButton);
            bool abierta = false;
            // All subwindows are searched by object name, so the ledger is found whether or not it
            // is the active window.
            for (QMdiSubWindow* sub : principal->AreaMdi()->subWindowList())
                abierta = abierta || (sub->widget() && sub->widget()->objectName() == QLatin1String(a.abre));
            // The control case: with nothing denied the same click must open the ledger. Without
            // it, the refusals below could pass although the action never worked.
            if (perfil.isEmpty()) {
                EXPECT_TRUE(abierta);
                EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(u'|').toStdString();
                continue;
            }
            EXPECT_FALSE(abierta);
            ASSERT_EQ(guion.TextosMensajes(), QStringList{QStringLiteral("No tiene derecho")});
            EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::NoIcon);
            EXPECT_EQ(guion.Mensajes()[0].botones, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
    }
}

}  // namespace

// ---- Filter dialog

namespace {

// Adds what the filter tests share: running the dialog with steps done inside it, choosing an
// option, and reading the filter fields as text to compare them before and after.
class FiltroCuentas : public Cuentas {
protected:
    // Runs the filter dialog with `trabajo` done in it, as a user would.
    void EnDialogo(FrmCnsCuentas& v, std::function<void(QDialog&)> trabajo) {
        // Registered before the trigger, because the dialog opens and closes within it and the
        // handler has to press the button that ends it.
        guion.AlAbrir(QStringLiteral("FrmDialFiltCta"), std::move(trabajo));
        v.Barra()->findChild<QAction*>(QStringLiteral("IDFILTRAR"))->trigger();
    }
    // click() acts like the user and sends clicked(), which setChecked() does not, so code tied to
    // the user's choice runs as well.
    static void Elige(QDialog& d, const char* opcion) { Hijo<QRadioButton>(d, opcion)->click(); }
    static QStringList ValoresFiltro(FrmCnsCuentas& v) {
        QStringList valores;
        cribalo::clsCamposFiltrado& campos = v.pfoCnsCtas->CamposDeFiltrado();
        // The fields are numbered from 1 and the list from 0, so at(7) in a test is field 8.
        for (int n = 1; n <= campos.Count(); ++n) valores << campos[QVariant(n)].Valor().toString();
        return valores;
    }
};

}  // namespace

TEST_F(FiltroCuentas, UnDialogoNuevoMuestraLosValoresPorDefectoYCancelarLosDeja) {
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    const QStringList defecto = ValoresFiltro(*v);
    EnDialogo(*v, [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Filtrar cuentas");
        EXPECT_EQ(pruebas::Caja(d, "txtNumCtaDesde")->text(), "0000-000-00");
        EXPECT_EQ(pruebas::Caja(d, "txtNumCtaHasta")->text(), "9999-999-99");
        // The four options that take in everything, one from each group, which together mean that
        // nothing is filtered.
        for (const char* todas : {"optMonLocyMonExt", "optAcumyDet", "optDeuyAcre", "optDeptalyNoDeptal"})
            EXPECT_TRUE(Hijo<QRadioButton>(d, todas)->isChecked()) << todas;
        EXPECT_EQ(Hijo<QComboBox>(d, "cmbClasificacion")->currentText(), "Todos");
        // The comparison with the balance is closed while local and foreign currencies are shown
        // together.
        EXPECT_FALSE(Hijo<QComboBox>(d, "cmbOperador")->isEnabled());
        EXPECT_FALSE(pruebas::Caja(d, "txtSaldoFin")->isEnabled());
        // Only the foreign currencies are offered, since the local one has an option of its own.
        EXPECT_EQ(Hijo<QComboBox>(d, "cmbMonedas")->count(), 2);  // "Dólares", "Euros"
        EXPECT_FALSE(Hijo<QComboBox>(d, "cmbDeptos")->isVisible());
        pruebas::Pulsa(d, "btnCancelar");
    });
    EXPECT_EQ(ValoresFiltro(*v), defecto);
    // The range limits are stored as 21 digits, although the boxes show them cut to the mask
    // 4-3-2, as in "0000-000-00".
    EXPECT_EQ(defecto, (QStringList{QString(21, u'0'), QString(21, u'9'), "T", "T", "T", "T", "0", "0"}));
}

TEST_F(FiltroCuentas, MonedaLocalConSaldoNegativoYTodasQuitaAmbasCondiciones) {
    // Caja pays 100 out: it and its ancestors end with -100 (national accounts).
    pruebas::PolizaPrueba pol;
    pol.fecha = QDate(pruebas::kAnio, kAbril, 5);
    pol.partidas = {{QStringLiteral("1000-001-01"), 0, 0.0, 100.0}, {QStringLiteral("5000-001-01"), 0, 100.0, 0.0}};
    inst->Contabiliza(pol);
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    const int todas = v->dgCnsCuentas()->NumFilas();
    EnDialogo(*v, [](QDialog& d) {
        // The currency comes first, because the operator and the amount start disabled under the
        // default option.
        Elige(d, "optMonLocal");
        Hijo<QComboBox>(d, "cmbOperador")->setCurrentIndex(1);  // "<"
        pruebas::Caja(d, "txtSaldoFin")->setText(QStringLiteral("0"));
        pruebas::Pulsa(d, "btnAceptar");
    });
    // The three accounts at -100 remain. The other side of the entry, 5000-001-01, ends at +100
    // and drops out, and so do accounts at zero, since the comparison is strict.
    EXPECT_EQ(Claves(*v), (QStringList{"1000-000-00", "1000-001-00", "1000-001-01"}));
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join("|").toStdString();
    EnDialogo(*v, [](QDialog& d) {
        EXPECT_TRUE(Hijo<QRadioButton>(d, "optMonLocal")->isChecked());
        EXPECT_EQ(Hijo<QComboBox>(d, "cmbOperador")->currentText(), "<");
        Elige(d, "optMonLocyMonExt");
        pruebas::Pulsa(d, "btnAceptar");
    });
    // Going back to all currencies removes the balance condition too. Had "< 0" stayed behind,
    // there would still be three rows here.
    EXPECT_EQ(v->dgCnsCuentas()->NumFilas(), todas);
}

TEST_F(FiltroCuentas, UnaMonedaExtranjeraSeEscribeConSuNumeroYSeVuelveAMostrar) {
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    EnDialogo(*v, [](QDialog& d) {
        auto* monedas = Hijo<QComboBox>(d, "cmbMonedas");
        Elige(d, "optMonExtran");
        monedas->setCurrentIndex(1);
        // setCurrentIndex() does not send activated(), which QComboBox keeps for choices made by
        // the user, so the signal is sent by hand.
        emit monedas->activated(1);  // the user's choice: "Euros"
        pruebas::Pulsa(d, "btnAceptar");
    });
    // The field keeps the currency's number and not its place in the list: Euros stands at index 1
    // but is number 3. Reopening the dialog has to find the way back from 3 to "Euros".
    EXPECT_EQ(ValoresFiltro(*v).at(7), "3");
    EXPECT_EQ(v->dgCnsCuentas()->NumFilas(), 0);  // no account in euros
    EnDialogo(*v, [](QDialog& d) {
        EXPECT_TRUE(Hijo<QRadioButton>(d, "optMonExtran")->isChecked());
        EXPECT_EQ(Hijo<QComboBox>(d, "cmbMonedas")->currentText(), "Euros");
        // Filling and showing the list wrote nothing else.
        pruebas::Pulsa(d, "btnCancelar");
    });
    EXPECT_EQ(ValoresFiltro(*v).at(7), "3");
}

TEST_F(FiltroCuentas, ValoresGuardadosComoTextoSeMuestranComoSiFueranNumeros) {
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    // A saved filter comes back from its file as text.
    cribalo::clsCamposFiltrado& campos = v->pfoCnsCtas->CamposDeFiltrado();
    // Text is put where the dialog itself might store other types. Both "-1" and "True" have to be
    // read as true, and "-5.5" and "3" as numbers.
    campos[QVariant(3)].setValor(QStringLiteral("P"));
    campos[QVariant(5)].setValor(QStringLiteral("-1"));
    campos[QVariant(6)].setValor(QStringLiteral("True"));
    campos[QVariant(7)].setOperador(cribalo::opMenor);
    campos[QVariant(7)].setValor(QStringLiteral("-5.5"));
    campos[QVariant(8)].setValor(QStringLiteral("3"));
    EnDialogo(*v, [](QDialog& d) {
        EXPECT_EQ(Hijo<QComboBox>(d, "cmbClasificacion")->currentText(), "Pasivo");
        EXPECT_TRUE(Hijo<QRadioButton>(d, "optDetalle")->isChecked());
        EXPECT_TRUE(Hijo<QRadioButton>(d, "optDeptal")->isChecked());
        EXPECT_TRUE(Hijo<QRadioButton>(d, "optMonExtran")->isChecked());
        EXPECT_EQ(Hijo<QComboBox>(d, "cmbMonedas")->currentText(), "Euros");
        EXPECT_EQ(Hijo<QComboBox>(d, "cmbOperador")->currentText(), "<");
        // The box shows the amount in money format while the criterion below contains "<-5.5", so
        // the "$" and the added zero must be taken off on the way back.
        EXPECT_EQ(pruebas::Caja(d, "txtSaldoFin")->text(), "$-5.50");
        pruebas::Pulsa(d, "btnAceptar");
    });
    // The criterion got the plain number, and nothing refused it.
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join("|").toStdString();
    EXPECT_TRUE(v->pfoCnsCtas->CriEvalFilt().contains(QStringLiteral("<-5.5")))
        << v->pfoCnsCtas->CriEvalFilt().toStdString();
    EXPECT_EQ(v->dgCnsCuentas()->NumFilas(), 0);
}

TEST_F(FiltroCuentas, CancelarNoFiltraPeroGuardaLosCambiosParaLaSiguienteVez) {
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    const int todas = v->dgCnsCuentas()->NumFilas();
    EnDialogo(*v, [](QDialog& d) {
        Elige(d, "optAcreedoras");
        Elige(d, "optDetalle");
        pruebas::Pulsa(d, "btnCancelar");
    });
    // The list is untouched although two options were changed. The next dialog shows both of them
    // still chosen, and only its Aceptar applies them.
    EXPECT_EQ(v->dgCnsCuentas()->NumFilas(), todas);
    EnDialogo(*v, [](QDialog& d) {
        EXPECT_TRUE(Hijo<QRadioButton>(d, "optAcreedoras")->isChecked());
        EXPECT_TRUE(Hijo<QRadioButton>(d, "optDetalle")->isChecked());
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_EQ(Claves(*v), (QStringList{"2000-001-01", "3000-001-01", "4000-001-01"}));
}

TEST_F(FiltroCuentas, UnaCuentaInvalidaEnElRangoSeRehusaYElDialogoSigue) {
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    bool abierto = false;
    EnDialogo(*v, [&](QDialog& d) {
        QLineEdit* desde = pruebas::Caja(d, "txtNumCtaDesde");
        desde->setFocus();
        // The middle level is left blank between two filled ones, so the text has the shape of the
        // mask but names no account.
        desde->setText(QStringLiteral("1000-   -01"));
        pruebas::Pulsa(d, "btnAceptar");
        abierto = d.isVisible();
        // Corrected, it is taken.
        desde->setText(QStringLiteral("2000"));
        // "2000" alone is accepted and completed with zeros, so the list starts at 2000-000-00.
        // The single message counted below belongs to the first press.
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_TRUE(abierto);
    ASSERT_EQ(guion.Mensajes().size(), 1);
    EXPECT_EQ(guion.Mensajes()[0].texto, "Cuenta es inválida, capturela de nuevo");
    EXPECT_EQ(guion.Mensajes()[0].titulo, "Captura de cuentas");
    EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Critical);
    EXPECT_EQ(Claves(*v).first(), "2000-000-00");
}

// ---- Search bar

TEST_F(Cuentas, LaBarraDeBusquedaMueveElCursorYRecuerdaElCampo) {
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    v->CsBuscar();
    ledvora::FrmBuscaCtas* b = v->BarraBusqueda();
    ASSERT_NE(b, nullptr);
    auto* campo = Hijo<QComboBox>(*b, "cmbCampo");
    auto* operador = Hijo<QComboBox>(*b, "cmbOperador");
    QLineEdit* valor = pruebas::Caja(*b, "txtCriterio");
    EXPECT_EQ(campo->currentText(), "Cuenta");
    EXPECT_EQ(operador->count(), 6);
    EXPECT_EQ(operador->itemText(5), "like");
    EXPECT_EQ(valor->inputMask(), "0000-000-00");
    operador->setCurrentIndex(2);  // "="
    valor->setText(QStringLiteral("1000-001-02"));
    // The argument gives the direction: 1 searches forward and -1 backward from the current row.
    b->Busca(1);
    EXPECT_EQ(v->pfoCnsCtas->ObtCtaAct()->Numero(), pruebas::ClaveCuenta(QStringLiteral("1000-001-02")));
    // The view shows the cursor's row at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(v->dgCnsCuentas(), QEvent::MetaCall);
    EXPECT_EQ(v->dgCnsCuentas()->currentIndex().row(), Fila(*v, QStringLiteral("1000-001-02")));
    // Nothing like it backwards from the first account.
    v->dgCnsCuentas()->setFilaActual(0);
    // The criterion is still 1000-001-02, which lies after row 0, so a search backward from there
    // cannot find it.
    b->Busca(-1);
    EXPECT_EQ(guion.TextosMensajes(), QStringList{"El registro no fue encontrado"});
    // A button pressed while the field list still has the focus searches the field chosen.
    guion.Limpia();
    b->activateWindow();
    campo->setFocus();
    campo->setCurrentIndex(1);
    operador->setCurrentIndex(5);  // "like"
    // click() does not move the focus, so the field list has not been left when the search starts.
    // The search must take up the new field by itself.
    Hijo<QToolButton>(*b, "btnAdelante")->click();
    EXPECT_EQ(v->pfoCnsCtas->ColumnaActiva(), 1);
    // The account mask would not let a description be typed, so it has to go when the field
    // changes.
    EXPECT_TRUE(valor->inputMask().isEmpty());
    EXPECT_EQ(guion.TextosMensajes(), QStringList{"El registro no fue encontrado"});  // no empty description
    valor->setFocus();
    // The asterisk stands for any ending, so "Bancos*" finds "Bancos en dólares". The text is
    // typed key by key to show that the box now accepts letters.
    QTest::keyClicks(valor, QStringLiteral("Bancos*"));
    b->Busca(1);
    QCoreApplication::sendPostedEvents(v->dgCnsCuentas(), QEvent::MetaCall);
    EXPECT_EQ(Celda(*v, v->dgCnsCuentas()->currentIndex().row(), 1), "Bancos en dólares");
    // Reopened, the bar shows the field chosen.
    b->close();
    // The bar goes away after close() has returned. Calling CsBuscar before that could bring back
    // the old bar, and the check on the remembered field would prove nothing.
    ASSERT_TRUE(pruebas::Espera([&] { return v->BarraBusqueda() == nullptr; }));
    v->CsBuscar();
    ASSERT_NE(v->BarraBusqueda(), nullptr);
    EXPECT_EQ(Hijo<QComboBox>(*v->BarraBusqueda(), "cmbCampo")->currentText(), "Descripción");
}
