// The main window: its menus, rights, first activation, child windows, Edit
// dispatch, shortcuts and exit.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "ArnesPantallas.h"
#include "VentanasPrueba.h"
#include "shell/FrmMainTovalix.h"
#include "shell/IconoPrograma.h"
#include "shell/ModCnsCat.h"
#include "shell/ModTovaLib.h"
#include "shell/OpcCaptura.h"
#include "umbrava/ClsVigilante.h"
#include "umbrava/Conexiones.h"

namespace {

using ledvora::FrmMainTovalix;
using pruebas::Llamadas;

class VentanaPrincipal : public pruebas::PruebaPantallas {
protected:
    // Logs in with `clave` (the administrator's by default) after preparing the
    // installation, and waits for the window to be active.
    FrmMainTovalix* Entra(const QString& perfil = QString(), const QString& clave = pruebas::kClaveAdmin) {
        pruebas::PreparaInstalacion();
        QString usada = clave;
        // Only a null profile keeps `clave`. With any other value, even an empty one, user PRU001
        // is added with that profile and replaces `clave` for the login.
        if (!perfil.isNull()) {
            usada = QStringLiteral("PRU001");
            pruebas::AgregaUsuario(1, usada, QStringLiteral("Prueba"), perfil);
        }
        // Google Test's ASSERT_ macros need a function that returns void, so failures here are
        // only recorded with EXPECT_. The caller has to check the returned pointer before using
        // it.
        EXPECT_TRUE(pruebas::ArrancaConAcceso(guion, usada));
        FrmMainTovalix* v = ledvora::VentanaPrincipal();
        EXPECT_NE(v, nullptr);
        if (v) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(v));
            QTest::qWait(30);  // the first activation's request, when there is one, is answered
            // A dialog answered during the pause can have taken the activation, and the shortcuts
            // and focus the tests rely on need the main window active again.
            EXPECT_TRUE(QTest::qWaitForWindowActive(v));
        }
        return v;
    }
    // Needs a main window that already exists: the pointer is not checked, so call it only after a
    // login.
    QAction* E(const char* control) { return ledvora::VentanaPrincipal()->Elemento(QString::fromUtf8(control)); }
    // Opens a stand-in window and gives the focus to its grid (or its edit box).
    pruebas::VentanaPrueba* Abre(const char* forma, bool focoEnCaja = false) {
        // The cast is unchecked. It holds because the forms opened this way are registered by
        // RegistroPrueba, whose factories build VentanaPrueba objects; a form with any other class
        // must not be opened through here.
        auto* w =
            static_cast<pruebas::VentanaPrueba*>(ledvora::VentanaPrincipal()->MuestraHija(QString::fromUtf8(forma)));
        if (w) {
            // A window built without a grid, such as FrmCnsMonedas, gets the focus in its edit box
            // even when `focoEnCaja` is false.
            QWidget* foco = focoEnCaja || !w->grid ? static_cast<QWidget*>(w->caja) : w->grid;
            foco->setFocus();
            QApplication::processEvents();
        }
        return w;
    }
    // The key goes to the focused widget, as real typing does, so a text box can claim it before a
    // menu shortcut acts. With no focus it goes to the main window.
    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod) {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : ledvora::VentanaPrincipal(), tecla, mod);
        QApplication::processEvents();
    }

    pruebas::RegistroPrueba registro;
};

TEST_F(VentanaPrincipal, LosMenusTienenCadaElementoConSuTagYAtajo) {
    FrmMainTovalix* v = Entra();
    ASSERT_NE(v, nullptr);
    QStringList barra;
    for (QAction* a : v->menuBar()->actions()) barra << a->text();
    EXPECT_EQ(barra, (QStringList{"&Archivo", "&Edición", "&Consultas", "&Reportes", "&Procesos", "&Herramientas",
                                  "&Ventanas"}));
    // Compared as a whole and in order, so an extra, missing or moved element fails the test. Each
    // menu comes just before its own items, and SubMnuTipos sits between its neighbours with its
    // two items after it. The separator numbers go from 5 to 7.
    const QStringList controles = {
        "MnuArchivo",     "ItmEmpresas",      "ItmUsuarios",      "ItmPeriodo",     "ItmSeparador1",    "ItmCatCtas",
        "ItmPolizas",     "ItmPolPlantilla",  "SubMnuTipos",      "ItmTiposdeCta",  "ItmTiposdePoliza", "ItmSeparador2",
        "ItmDeptos",      "ItmTablaINPC",     "ItmMonedas",       "ItmSeparador3",  "ItmSalir",         "MnuEdicion",
        "ItmAgregar",     "ItmModificar",     "ItmEliminar",      "ItmSeparador4",  "ItmBuscar",        "ItmFiltrar",
        "MnuConsultas",   "ItmCnsAuxiliares", "ItmCnsBalanza",    "MnuReportes",    "ItmEdoResult",     "ItmBalGral",
        "ItmLibMayor",    "ItmSeparador5",    "ItmBalComp",       "ItmAuxiliares",  "MnuProcesos",      "ItmAdmPer",
        "ItmSeparador7",  "ItmDiagTras",      "ItmTraspSaldos",   "ItmConsolEmp",   "ItmSeparador8",    "ItmGenerar",
        "ItmAjustCamb",   "ItmCierre",        "MnuHerramientas",  "ItmExportacion", "ItmImportación",   "ItmSeparador9",
        "ItmRespaldo",    "ItmGeneracion",    "ItmReinstalacion", "ItmAdmTablas",   "ItmSeparador10",   "ItmEditor",
        "ItmCalculadora", "MnuVentanas",      "ItmCascada",       "ItmMosaico",     "ItmOrganizar"};
    QStringList vistos;
    for (QAction* a : v->Elementos()) vistos << a->objectName();
    EXPECT_EQ(vistos, controles);
    // A sample of the elements with their caption, Tag and shortcut. An empty shortcut means the
    // item must have none, and ItmOrganizar must have no Tag either.
    const struct {
        const char* control;
        const char* caption;
        const char* tag;
        const char* atajo;
    } casos[] = {
        {"ItmPeriodo", "&Cambio de período...", "010300", ""},
        {"ItmSeparador4", "", "SEPARADOR", ""},
        {"ItmTiposdePoliza", "&Póliza", "010702", ""},
        {"MnuEdicion", "&Edición", "2000", ""},
        {"ItmAgregar", "&Agregar", "020100", "Shift+Ins"},
        {"ItmModificar", "&Modificar", "020200", "Alt+Backspace"},
        {"ItmEliminar", "&Eliminar", "020300", "Shift+Del"},
        {"ItmBuscar", "&Buscar...", "020400", "F3"},
        {"ItmFiltrar", "&Filtrar...", "020500", "F4"},
        {"ItmCnsAuxiliares", "Au&xiliares", "060100", ""},
        {"ItmGenerar", "&Generar póliza de", "040500", ""},
        {"ItmEditor", "&Editor...", "050500", "Ctrl+E"},
        {"ItmCalculadora", "&Calculadora...", "050600", "Ctrl+C"},
        {"MnuVentanas", "&Ventanas", "7000", ""},
        {"ItmOrganizar", "&Organizar iconos", "", ""},
    };
    for (const auto& c : casos) {
        QAction* a = E(c.control);
        ASSERT_NE(a, nullptr) << c.control;
        EXPECT_EQ(a->text(), QString::fromUtf8(c.caption)) << c.control;
        EXPECT_EQ(a->property("Tag").toString(), QString::fromUtf8(c.tag)) << c.control;
        // PortableText gives the same key names on every platform and language, so "Shift+Ins" can
        // be compared literally.
        EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText), QString::fromUtf8(c.atajo)) << c.control;
    }
    // The tool bar's four buttons, the status bar's three panels.
    auto* barraHerr = v->findChild<QToolBar*>(QStringLiteral("tbMainTovalix"));
    ASSERT_NE(barraHerr, nullptr);
    QStringList botones;
    for (QAction* a : barraHerr->actions()) botones << a->text();
    EXPECT_EQ(botones, (QStringList{"Catálogo de cuentas", "Pólizas", "Empresas", "Calculadora"}));
    EXPECT_EQ(v->Panel(1)->text(), QStringLiteral("Mensajes de error"));
    EXPECT_TRUE(v->isMaximized());
}

TEST_F(VentanaPrincipal, ElCambioDePeriodoSePideUnaSolaVezEnLaCorrida) {
    FrmMainTovalix* v = Entra();
    ASSERT_TRUE(pruebas::Espera([&] { return guion.Dialogos().contains(QStringLiteral("FrmCambPer")); }));
    // Another window takes the activation, then the main window again.
    QWidget otra;
    otra.show();
    otra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    // Leaves time for a second request to appear; counting at once could pass before a wrong one
    // had opened.
    QTest::qWait(50);
    EXPECT_EQ(guion.Dialogos().count(QStringLiteral("FrmCambPer")), 1);
    // The menu item opens it again.
    E("ItmPeriodo")->trigger();
    // Read right after trigger() with no wait, so the dialog has to open before trigger() returns.
    EXPECT_EQ(guion.Dialogos().count(QStringLiteral("FrmCambPer")), 2);
}

TEST_F(VentanaPrincipal, SinElDerechoDelCambioDePeriodoNoSePideYSuElementoNoSeAlcanza) {
    // The profile lists what is denied: 010300 is the Tag of ItmPeriodo.
    FrmMainTovalix* v = Entra(QStringLiteral("010300"));
    ASSERT_NE(v, nullptr);
    QTest::qWait(100);
    EXPECT_FALSE(guion.Dialogos().contains(QStringLiteral("FrmCambPer")));
    QAction* periodo = E("ItmPeriodo");
    // Either state is accepted, because a denied item may be hidden or disabled depending on how
    // the installation is set.
    EXPECT_TRUE(!periodo->isVisible() || !periodo->isEnabled());
    EXPECT_FALSE(v->Accesible(periodo));
    EXPECT_EQ(v->Panel(2)->text(), QStringLiteral("Usuario actual: Prueba"));
}

TEST_F(VentanaPrincipal, LosDerechosSonIdsCompletosYNoOcultanMenusPorUnaAccion) {
    // These ids join a window's Tag and an item's Tag: 10200 with 020100, and 10700 with 020300. A
    // search for part of the text would go wrong, since 10200020100 contains 2000, the Tag of
    // MnuEdicion, and ends in the Tag of ItmAgregar, while 10700020300 contains 7000, the Tag of
    // MnuVentanas. Only a whole id may deny an element.
    FrmMainTovalix* v = Entra(QStringLiteral("10200020100;10700020300"));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->Accesible(E("ItmAgregar")));
    EXPECT_TRUE(E("MnuEdicion")->isVisible());
    EXPECT_TRUE(E("MnuVentanas")->isVisible());
}

TEST_F(VentanaPrincipal, ElDespachoDeEdicionLlamaALaVentanaActivaSegunSuTag) {
    ASSERT_NE(Entra(), nullptr);
    // No child window: nothing happens.
    Tecla(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_TRUE(Llamadas().isEmpty());

    pruebas::VentanaPrueba* empresas = Abre("FrmEmpresas");
    ASSERT_NE(empresas, nullptr);
    empresas->grid->setFilaActual(0);
    Tecla(Qt::Key_Insert, Qt::ShiftModifier);
    Tecla(Qt::Key_Backspace, Qt::AltModifier);
    Tecla(Qt::Key_Delete, Qt::ShiftModifier);
    // After the form's name come the bookmark of the current row, 1 for row 0, and the mode: 1 for
    // ItmAgregar, 3 for ItmModificar and 2 for ItmEliminar. The modes do not follow the order of
    // the menu.
    EXPECT_EQ(Llamadas(),
              (QStringList{"CsDetalle FrmEmpresas 1 1", "CsDetalle FrmEmpresas 1 3", "CsDetalle FrmEmpresas 1 2"}));
    Llamadas().clear();
    for (const char* forma : {"FrmCnsUsuarios", "FrmCnsCuentas", "FrmCnsPolizas"}) {
        ASSERT_NE(Abre(forma), nullptr);
        E("ItmAgregar")->trigger();
    }
    EXPECT_EQ(Llamadas(), (QStringList{"CsDetalle FrmCnsUsuarios 1 1", "CsDetalle FrmCnsCuentas 1 1",
                                       "CsDetalle FrmCnsPolizas 1 1"}));
    // No Tag, a Tag that is no number, a Tag outside the table: nothing happens.
    Llamadas().clear();
    // FrmCnsMonedas has no Tag, FrmCnsDeptos has "10600x" and FrmCnsAuxiliares has 10400. Each is
    // tried by shortcut and by calling the dispatch directly, so the menu is not what stops it.
    for (const char* forma : {"FrmCnsMonedas", "FrmCnsDeptos", "FrmCnsAuxiliares"}) {
        ASSERT_NE(Abre(forma), nullptr);
        Tecla(Qt::Key_Insert, Qt::ShiftModifier);
        ledvora::DetalleCatActivo(ledvora::opcModificar);
    }
    EXPECT_TRUE(Llamadas().isEmpty()) << Llamadas().join(" | ").toStdString();
    // The request is dropped silently, unlike a denied right, which shows a message.
    EXPECT_TRUE(guion.Mensajes().isEmpty());
}

TEST_F(VentanaPrincipal, ElDespachoNiegaLaAccionQueElPerfilNiega) {
    // 10000 is the Tag of FrmEmpresas and 020100 that of ItmAgregar, so adding is denied in that
    // window only. The menu item stays within reach and the refusal comes from the dispatch.
    ASSERT_NE(Entra(QStringLiteral("10000020100")), nullptr);
    ASSERT_NE(Abre("FrmEmpresas"), nullptr);
    Tecla(Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_EQ(guion.Mensajes().size(), 1);
    EXPECT_EQ(guion.Mensajes()[0].texto, QStringLiteral("No tiene derecho"));
    EXPECT_EQ(guion.Mensajes()[0].titulo, QString());
    EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::NoIcon);
    EXPECT_EQ(guion.Mensajes()[0].botones, QMessageBox::StandardButtons(QMessageBox::Ok));
    Tecla(Qt::Key_Backspace, Qt::AltModifier);
    // The log holds only the modify call, mode 3, which shows that the refused add never reached
    // the window.
    EXPECT_EQ(Llamadas(), QStringList{"CsDetalle FrmEmpresas 1 3"});
}

// A denied entry, or one under a denied menu, never fires by its shortcut, hidden or disabled.
TEST_F(VentanaPrincipal, NingunAtajoDisparaUnElementoQueNoSeAlcanza) {
    // 2000 denies the whole Edit menu and 020100 only its add item; each is tried with denied
    // elements hidden and then disabled.
    const struct {
        const char* perfil;
        bool deshabilita;
    } casos[] = {{"2000", false}, {"020100", false}, {"2000", true}, {"020100", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + (c.deshabilita ? " deshabilita" : " oculta"));
        // Each case is a complete run of its own, so state and folders from the one before are
        // cleared before the installation is prepared again.
        pruebas::ReiniciaTodo();
        pruebas::VaciaCarpetas();
        pruebas::PreparaInstalacion();
        pruebas::AgregaUsuario(1, QStringLiteral("PRU001"), QStringLiteral("Prueba"), QString::fromUtf8(c.perfil));
        if (c.deshabilita) {
            umbrava::ClsVigilante vigilante;
            ASSERT_TRUE(vigilante.AbreBDGlobal());
            // Has to be stored before the login below, which is the one expected to disable denied
            // elements instead of hiding them. The reset after it lets that login start from fresh
            // state.
            umbrava::CnnBDGlobal()->Ejecuta(QStringLiteral("UPDATE Empresasm SET DesoElimOpc = 1"));
            pruebas::ReiniciaTodo();
        }
        ASSERT_TRUE(pruebas::ArrancaConAcceso(guion, QStringLiteral("PRU001")));
        ASSERT_TRUE(QTest::qWaitForWindowActive(ledvora::VentanaPrincipal()));
        QTest::qWait(30);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ledvora::VentanaPrincipal()));
        Llamadas().clear();
        QSignalSpy disparos(E("ItmAgregar"), &QAction::triggered);
        ASSERT_NE(Abre("FrmEmpresas"), nullptr);
        Tecla(Qt::Key_Insert, Qt::ShiftModifier);
        E("ItmAgregar")->trigger();
        EXPECT_TRUE(Llamadas().isEmpty()) << Llamadas().join(" | ").toStdString();
        // The other items of the Edit menu keep working when only the one item is denied.
        Tecla(Qt::Key_Backspace, Qt::AltModifier);
        // With 2000 denied, ItmModificar lies under the denied menu and nothing is logged; with
        // 020100 denied, its one call gets through.
        EXPECT_EQ(Llamadas().size(), QString::fromUtf8(c.perfil) == QLatin1String("2000") ? 0 : 1);
    }
}

// Shift+Ins, Shift+Del and Ctrl+C are editing keys of a text box and also the shortcuts of
// ItmAgregar, ItmEliminar and ItmCalculadora. While the box has the focus, the box must win.
TEST_F(VentanaPrincipal, PegarCortarYCopiarSeQuedanEnLaCajaDeTexto) {
    ASSERT_NE(Entra(), nullptr);
    pruebas::VentanaPrueba* w = Abre("FrmEmpresas", true);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), w->caja);
    QSignalSpy calculadora(E("ItmCalculadora"), &QAction::triggered);
    QApplication::clipboard()->setText(QStringLiteral("pegado"));
    Tecla(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(w->caja->text(), QStringLiteral("pegado"));
    w->caja->selectAll();
    Tecla(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(w->caja->text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pegado"));
    w->caja->setText(QStringLiteral("copia"));
    w->caja->selectAll();
    Tecla(Qt::Key_C, Qt::ControlModifier);
    // The clipboard held "pegado" until now, so the new text proves that the box did the copy.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("copia"));
    EXPECT_EQ(calculadora.count(), 0);
    EXPECT_TRUE(Llamadas().isEmpty()) << Llamadas().join(" | ").toStdString();
}

TEST_F(VentanaPrincipal, CadaVentanaDeListaSeAbreUnaVezYLaQueFallaSeCierra) {
    FrmMainTovalix* v = Entra();
    ASSERT_NE(v, nullptr);
    E("ItmCatCtas")->trigger();
    ledvora::FrmHija* primera = qobject_cast<ledvora::FrmHija*>(v->AreaMdi()->currentSubWindow()->widget());
    E("ItmPolizas")->trigger();
    // Minimises the policies window, which still counts as one of the two subwindows below.
    v->AreaMdi()->currentSubWindow()->showMinimized();
    E("ItmCatCtas")->trigger();
    EXPECT_EQ(v->AreaMdi()->subWindowList().size(), 2);
    // Comparing pointers shows that the second request brought back the existing window instead of
    // building another.
    EXPECT_EQ(v->AreaMdi()->currentSubWindow()->widget(), primera);
    // The trial balance's load fails: it is closed again.
    Llamadas().clear();
    E("ItmCnsBalanza")->trigger();
    EXPECT_EQ(v->AreaMdi()->subWindowList().size(), 2);
    // The line is written by the window's destructor, which may run later than its removal from
    // the list, so it is polled for.
    EXPECT_TRUE(pruebas::Espera([] { return Llamadas() == QStringList{"Cierra FrmCnsBalComp"}; }));
    // A menu item whose window is not there yet does nothing.
    ledvora::RegistroVentanas::QuitaHija(QStringLiteral("FrmCnsDeptos"));
    E("ItmDeptos")->trigger();
    E("ItmPolPlantilla")->trigger();
    EXPECT_EQ(v->AreaMdi()->subWindowList().size(), 2);
}

// The program's own icon, not Qt's logo, on the main window and its child windows.
TEST_F(VentanaPrincipal, LaVentanaYSusHijasLlevanElIconoDelPrograma) {
    FrmMainTovalix* v = Entra();
    ASSERT_NE(v, nullptr);
    E("ItmCatCtas")->trigger();
    ASSERT_NE(v->AreaMdi()->currentSubWindow(), nullptr);
    // QIcon has no equality operator, so the icons are compared by their 32-pixel images. The null
    // check keeps two empty images from passing as equal.
    const QImage propio = ledvora::IconoPrograma().pixmap(32).toImage();
    ASSERT_FALSE(propio.isNull());
    EXPECT_EQ(v->windowIcon().pixmap(32).toImage(), propio);
    EXPECT_EQ(v->AreaMdi()->currentSubWindow()->windowIcon().pixmap(32).toImage(), propio);
}

TEST_F(VentanaPrincipal, ExisteFrmVisibleCuentaMinimizadasYDialogos) {
    FrmMainTovalix* v = Entra();
    ASSERT_NE(v, nullptr);
    // 10200 is the Tag of the accounts window, FrmCnsCuentas.
    EXPECT_FALSE(ledvora::ExisteFrmVisible(10200));
    ASSERT_NE(Abre("FrmCnsCuentas"), nullptr);
    EXPECT_TRUE(ledvora::ExisteFrmVisible(10200));
    v->AreaMdi()->currentSubWindow()->showMinimized();
    EXPECT_TRUE(ledvora::ExisteFrmVisible(10200));
    // "Au&xiliares" with the accounts window open, even minimised: its ledger.
    E("ItmCnsAuxiliares")->trigger();
    EXPECT_EQ(Llamadas(), QStringList{"CsAuxiliar FrmCnsCuentas"});
    v->AreaMdi()->currentSubWindow()->close();
    QApplication::processEvents();
    EXPECT_FALSE(ledvora::ExisteFrmVisible(10200));
    // ... and with it closed, the parameters dialog.
    E("ItmCnsAuxiliares")->trigger();
    EXPECT_EQ(guion.Dialogos().last(), QStringLiteral("FrmParamCnsAux"));

    QDialog dialogo;
    dialogo.setProperty("Tag", QStringLiteral("10500"));
    EXPECT_FALSE(ledvora::ExisteFrmVisible(10500));
    dialogo.show();
    EXPECT_TRUE(ledvora::ExisteFrmVisible(10500));
}

TEST_F(VentanaPrincipal, ElMenuVentanasListaYAcomodaLasVentanas) {
    FrmMainTovalix* v = Entra();
    ASSERT_NE(v, nullptr);
    ASSERT_NE(Abre("FrmEmpresas"), nullptr);
    ASSERT_NE(Abre("FrmCnsCuentas"), nullptr);
    auto* menu = v->findChild<QMenu*>(QStringLiteral("MnuVentanas"));
    // The menu is never really opened here, so the signal that refreshes its list of windows is
    // sent by hand.
    emit menu->aboutToShow();
    QStringList textos;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) textos << a->text();
    EXPECT_EQ(textos, (QStringList{"&Cascada", "&Mosaico", "&Organizar iconos", "&1 FrmEmpresas", "&2 FrmCnsCuentas"}));
    E("ItmMosaico")->trigger();
    const auto subs = v->AreaMdi()->subWindowList();
    EXPECT_EQ(subs[0]->width(), v->AreaMdi()->viewport()->width());
    // QRect::bottom() is the last row inside the rectangle, so windows that touch differ by one: a
    // window 100 high at 0 has bottom 99 and the next starts at 100.
    EXPECT_EQ(subs[0]->geometry().bottom() + 1, subs[1]->geometry().top());
    E("ItmCascada")->trigger();
    EXPECT_LT(subs[0]->pos().y(), subs[1]->pos().y());
    subs[0]->showMinimized();
    E("ItmOrganizar")->trigger();
    EXPECT_EQ(subs[0]->geometry().bottom(), v->AreaMdi()->viewport()->rect().bottom());
}

TEST_F(VentanaPrincipal, CerrarPreguntaCancelarConservaTodoYAceptarTerminaLaCorrida) {
    FrmMainTovalix* v = Entra();
    ASSERT_NE(v, nullptr);
    ASSERT_NE(Abre("FrmCnsCuentas"), nullptr);
    QString texto;
    // Must be set before close(), because the question is answered while close() is still running.
    guion.AlAbrir(QStringLiteral("FrmSalir"), [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Salir"));
        for (QLabel* l : d.findChildren<QLabel*>())
            if (!l->text().isEmpty()) texto = l->text();
        d.findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
    });
    v->close();
    EXPECT_EQ(texto, QStringLiteral("Desea salir de Tovalix"));
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->AreaMdi()->subWindowList().size(), 1);
    // The question's own close box counts as Cancelar, from the Salir item too.
    E("ItmSalir")->trigger();
    EXPECT_TRUE(v->isVisible());

    guion.AlAbrir(QStringLiteral("FrmSalir"),
                  [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("btnAceptar"))->click(); });
    Llamadas().clear();
    // Closed inside the event loop, the run ends: the loop returns when no window is left.
    QTimer plazo;
    plazo.setSingleShot(true);
    QObject::connect(&plazo, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    plazo.start(5000);
    // Queued so that the close happens inside exec(); closing before the loop starts would not
    // test that it ends.
    QTimer::singleShot(0, v, [v] { v->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    plazo.stop();
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(v->AreaMdi()->subWindowList().isEmpty());
    EXPECT_TRUE(pruebas::Espera([] { return Llamadas() == QStringList{"Cierra FrmCnsCuentas"}; }));
    // One question from the cancelled close, one from the Salir item and one from the accepted
    // close.
    EXPECT_EQ(guion.Dialogos().count(QStringLiteral("FrmSalir")), 3);
}

}  // namespace
