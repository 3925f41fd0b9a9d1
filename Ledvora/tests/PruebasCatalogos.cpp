// The catalog screens on the test installation, logged in through the program's
// start: the types, departments and currencies lists opened from their menu
// items, their captures in each mode, the rights their CsDetalle tests, the rate
// box's checks and the money format of the rate column.
#include <QAction>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <memory>

#include "ArnesPantallas.h"
#include "InstalacionPrueba.h"
#include "consultas/FrmCapDeptos.h"
#include "consultas/FrmCapMonedas.h"
#include "consultas/FrmCapTipPol.h"
#include "consultas/FrmCnsDeptos.h"
#include "consultas/FrmCnsMonedas.h"
#include "consultas/FrmCnsTipPol.h"
#include "shell/FrmMainTovalix.h"
#include "shell/ModCnsCat.h"
#include "shell/ModTovaLib.h"
#include "shell/RejillaQt.h"
#include "umbrava/ClsEmpresa.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace {

using ledvora::FrmCapDeptos;
using ledvora::FrmCapMonedas;
using ledvora::FrmCapTipPol;
using ledvora::FrmCnsDeptos;
using ledvora::FrmCnsMonedas;
using ledvora::FrmCnsTipPol;
using pruebas::Caja;
using pruebas::InstalacionPrueba;

// Drives the real catalog windows as a user would and checks what they show against what the
// tables hold. Entra builds the installation and logs in, DelMenu opens a list from its menu item,
// and Pulsa presses a toolbar button while a handler kept by guion plays the user inside the
// dialog. Checks within a handler see the dialog while it is open; checks after Pulsa read the
// messages and dialogs guion recorded, the grid and the database. Entra must run first, because
// the other helpers use the main window and the installation it sets. Tests clear guion between
// phases so that each count of messages covers one phase.
const QString kClavePrueba = QStringLiteral("PRU001");
// Compared letter for letter with the message box, after the specific error that comes before it,
// so a change of wording in the capture has to be made here too.
const QString kFallaTipo = QStringLiteral("Ocurrío un error al intentar registrar el tipo de póliza, intente de nuevo");

// An ASSERT that fails inside Entra or Pulsa returns from that helper only, and the test body goes
// on. For that reason principal stays null until the login has succeeded: DelMenu and TearDown
// test it, and the ASSERT_NE on the list then ends the test without touching a window that was
// never made.
class Catalogos : public pruebas::PruebaPantallas {
protected:
    // The installation, then the program's start as the administrator (or as the
    // user "Prueba" with `perfil`), the current period April of its year.
    void Entra(const QString& perfil = QString(), bool comoPrueba = false) {
        inst = std::make_unique<InstalacionPrueba>();
        pruebas::ReiniciaTodo();
        // The user has to exist before the start below can log in with this key. It is added on
        // administrator runs too, which simply do not log in with it.
        pruebas::AgregaUsuario(pruebas::kEmpresa, kClavePrueba, QStringLiteral("Prueba"), perfil);
        ASSERT_TRUE(pruebas::ArrancaConAcceso(guion, comoPrueba ? kClavePrueba : pruebas::kClaveAdmin));
        principal = ledvora::VentanaPrincipal();
        ASSERT_NE(principal, nullptr);
        // Activation arrives through the event loop, so it is waited for here; otherwise work
        // triggered by it could fall in the middle of a test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
        QTest::qWait(30);  // the first activation's request is answered
        // Whatever the login and the first activation recorded is dropped, since the tests compare
        // exact numbers of messages and dialogs.
        guion.Limpia();
        // Set after the start and before a list is opened. The types table is one per month, so
        // the lists opened later read the same table that the tests reach with
        // Tabla(utilvex::TPZ_DAT, 4).
        ledvora::PeriodoActual() = InstalacionPrueba::Periodo(4);
    }
    // The windows go before the installation they read from, and the base class cleans up last.
    // The test on principal covers a login that failed, where there is no window to close.
    void TearDown() override {
        if (principal) {
            principal->findChild<QMdiArea*>()->closeAllSubWindows();
            principal->close();
        }
        inst.reset();
        pruebas::PruebaPantallas::TearDown();
    }

    // A list window opened from its menu item.
    template <class Ventana>
    Ventana* DelMenu(const char* elemento) {
        if (!principal) return nullptr;  // the login failed already
        principal->Elemento(QString::fromLatin1(elemento))->trigger();
        auto* sub = principal->findChild<QMdiArea*>()->activeSubWindow();
        // qobject_cast gives null for a window of another class, so the caller's ASSERT_NE covers
        // both no window and the wrong window.
        return sub ? qobject_cast<Ventana*>(sub->widget()) : nullptr;
    }

    // Presses a toolbar button of `ventana`; the dialog `dialogo` meets `manejador`.
    template <class Dialogo>
    void Pulsa(QWidget* ventana, const char* barra, const char* boton, const char* dialogo,
               std::function<void(Dialogo&)> manejador = {}) {
        // A handler given must meet its dialog.
        auto visto = std::make_shared<bool>(!manejador);
        // Without a handler the flag starts true and the last check passes by itself; with one it
        // starts false and turns true only when the dialog opens. It is held by shared_ptr because
        // the lambda handed to guion may outlive this call, for instance when the dialog never
        // appears.
        if (manejador)
            guion.AlAbrir(QString::fromLatin1(dialogo), [manejador, visto](QDialog& d) {
                *visto = true;
                // An unchecked cast: the name in `dialogo` must be that of a dialog of class
                // Dialogo, or the handler works on an object of the wrong type.
                manejador(static_cast<Dialogo&>(d));
            });
        auto* tb = ventana->findChild<QToolBar*>(QString::fromLatin1(barra));
        ASSERT_NE(tb, nullptr) << barra;
        QAction* accion = nullptr;
        // The button is found by its object name, such as IDAGREGAR, and not by its text or
        // position, so captions and order can change without touching the callers.
        for (QAction* a : tb->actions())
            if (a->objectName() == QLatin1String(boton)) accion = a;
        ASSERT_NE(accion, nullptr) << boton;
        // The dialog has to run from start to end inside this call, because the flag is read on
        // the next line without waiting.
        accion->trigger();
        EXPECT_TRUE(*visto) << dialogo;
    }

    // The shown text of every row of a grid's first column, or of column `col`.
    static QStringList Columna(ledvora::RejillaQt* grid, int col = 0) {
        // data() without a role asks for the display role, so the result is the formatted text the
        // user sees, for instance "$11.50", and not the stored value.
        QStringList r;
        for (int f = 0; f < grid->model()->rowCount(); ++f) r << grid->model()->index(f, col).data().toString();
        return r;
    }
    QVariant Uno(const QString& sql, const QVariantList& p = {}) { return pruebas::Valor(inst->Cnn(), sql, p); }
    // Gives the table name in double quotes, ready to be put into SQL as an identifier. The month
    // is passed for the types table; departments and currencies are asked for without one.
    static QString Tabla(std::int32_t id, int mes = 0) {
        return QStringLiteral("\"%1\"").arg(InstalacionPrueba::Tabla(id, mes));
    }

    std::unique_ptr<InstalacionPrueba> inst;
    // Not owned here. Null means that the login did not get as far as a main window.
    ledvora::FrmMainTovalix* principal = nullptr;
};

TEST_F(Catalogos, LasTresListasDesdeSuMenuSinTagYUnaSolaVez) {
    Entra();
    struct Caso {
        const char* elemento;
        const char* forma;
        const char* titulo;
        const char* barra;
        // Each entry is the action's object name, a slash and its tooltip, in toolbar order. The
        // whole list is compared, so an extra, missing or moved button fails; departments and
        // currencies have no delete button.
        QStringList botones;
        const char* rejilla;
        QStringList encabezados;
        QStringList primeraColumna;
    };
    const QList<Caso> casos = {
        {"ItmTiposdePoliza",
         "FrmCnsTipPol",
         "Tipos de póliza",
         "tbCnsTipPol",
         {"IDAGREGAR/Agregar", "IDMODIFICAR/Modificar", "IDELIMINAR/Eliminar"},
         "dgCnsTipPol",
         {"Tipo", "Descripción"},
         {"Dr", "Eg", "In"}},
        {"ItmDeptos",
         "FrmCnsDeptos",
         "Departamentos",
         "tbCnsDeptos",
         {"IDAGREGAR/Agregar", "IDMODIFICAR/Modificar"},
         "dgCnsDeptos",
         {"Depto", "Descripción"},
         {"1", "2", "3"}},
        {"ItmMonedas",
         "FrmCnsMonedas",
         "Divisas",
         "tbCnsMonedas",
         {"IDAGREGAR/Agregar", "IDMODIFICAR/Modificar"},
         "dgCnsMonedas",
         {"Moneda", "Descripción", "Tipo de cambio"},
         {"1", "2", "3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        principal->Elemento(QString::fromLatin1(c.elemento))->trigger();
        auto* sub = principal->findChild<QMdiArea*>()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        // The cast goes to the common base class, so one loop serves the three windows; the object
        // name then tells which of them was opened.
        auto* ventana = qobject_cast<ledvora::FrmHija*>(sub->widget());
        ASSERT_NE(ventana, nullptr);
        EXPECT_EQ(ventana->objectName(), QLatin1String(c.forma));
        EXPECT_EQ(ventana->windowTitle(), QString::fromUtf8(c.titulo));
        // The other half of this rule is checked after the loop: with an empty Tag the three open
        // windows must not be found under 10500.
        EXPECT_TRUE(ventana->Tag().isEmpty());
        QStringList botones;
        for (QAction* a : ventana->findChild<QToolBar*>(QString::fromLatin1(c.barra))->actions())
            botones << a->objectName() + u'/' + a->toolTip();
        EXPECT_EQ(botones, c.botones);
        auto* grid = ventana->findChild<ledvora::RejillaQt*>(QString::fromLatin1(c.rejilla));
        ASSERT_NE(grid, nullptr);
        QStringList encabezados;
        for (int i = 0; i < grid->model()->columnCount(); ++i)
            encabezados << grid->model()->headerData(i, Qt::Horizontal).toString();
        EXPECT_EQ(encabezados, c.encabezados);
        EXPECT_EQ(Columna(grid), c.primeraColumna);

        // Chosen again: the same window comes forward, without a new query.
        inst->Cnn().Ejecuta(
            QStringLiteral("INSERT INTO %1 (Descripcion) VALUES ('Nuevo')").arg(Tabla(utilvex::DEP_DAT)));
        // A department was added behind the window's back. On the departments pass a second query
        // would show it as a fourth row, so an unchanged column proves that the window only came
        // forward.
        principal->Elemento(QString::fromLatin1(c.elemento))->trigger();
        EXPECT_EQ(principal->findChild<QMdiArea*>()->activeSubWindow(), sub);
        EXPECT_EQ(Columna(grid), c.primeraColumna);
        // Taken out again before the next pass. The types pass runs first, and a row left by it
        // would make the departments list open with four rows instead of "1", "2", "3".
        inst->Cnn().Ejecuta(QStringLiteral("DELETE FROM %1 WHERE Descripcion = 'Nuevo'").arg(Tabla(utilvex::DEP_DAT)));
    }
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(u'|').toStdString();
    // The Edit menu never sees them.
    EXPECT_FALSE(ledvora::ExisteFrmVisible(10500));
}

// A year without a types table: the catalog's error is shown and the window does not stay.
TEST_F(Catalogos, UnInicioFallidoNoDejaLaVentana) {
    Entra();
    ledvora::PeriodoActual() = umbrava::ClsPeriodo();  // today's month, of a year the company lacks
    principal->Elemento(QStringLiteral("ItmTiposdePoliza"))->trigger();
    // The window may leave the area only after trigger() has returned, so the list of subwindows
    // is polled instead of read once.
    EXPECT_TRUE(pruebas::Espera([&] { return principal->findChild<QMdiArea*>()->subWindowList().isEmpty(); }));
    ASSERT_EQ(guion.Mensajes().size(), 1);
    // Only the separator between the error's number and its text is required, because the text
    // comes from below the screen and is not fixed here.
    EXPECT_TRUE(guion.Mensajes()[0].texto.contains(QStringLiteral(": "))) << guion.Mensajes()[0].texto.toStdString();
    EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::NoIcon);
    EXPECT_EQ(principal->Panel(1)->text(), QStringLiteral("Ocurrio un error"));
}

TEST_F(Catalogos, TipoSinClaveMuestraAmbosAvisosYElDialogoSigue) {
    Entra();
    auto* lista = DelMenu<FrmCnsTipPol>("ItmTiposdePoliza");
    ASSERT_NE(lista, nullptr);
    bool abierto = false;
    // The handler stores in abierto whether the dialog survived the first Aceptar, so the test can
    // still check it once the dialog is gone.
    Pulsa<FrmCapTipPol>(lista, "tbCnsTipPol", "IDAGREGAR", "FrmCapTipPol", [&](FrmCapTipPol& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Captura de tipos de póliza"));
        EXPECT_TRUE(Caja(d, "txtTipoPol")->isEnabled());
        Caja(d, "txtDescripcion")->setText(QStringLiteral("Sin clave"));
        // First refusal, with the key box empty. The text typed in the description must still be
        // there afterwards, since the user is expected to correct the key and go on.
        pruebas::Pulsa(d, "btnAceptar");
        abierto = d.isVisible();
        EXPECT_EQ(Caja(d, "txtDescripcion")->text(), QStringLiteral("Sin clave"));
        // A key of two blanks is no key either.
        QTest::keyClicks(Caja(d, "txtTipoPol"), QStringLiteral("  "));
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_TRUE(abierto);
    ASSERT_EQ(guion.Mensajes().size(), 4);
    // Two presses of Aceptar give two messages each: 0 and 2 are the specific error, 1 and 3 the
    // general failure that follows it.
    for (int i : {0, 2}) {
        EXPECT_EQ(guion.Mensajes()[i].texto, QStringLiteral("3006: Error, proporcione una clave"));
        EXPECT_EQ(guion.Mensajes()[i + 1].texto, kFallaTipo);
        EXPECT_EQ(guion.Mensajes()[i + 1].titulo, QStringLiteral("Captura de tipos de póliza"));
        EXPECT_EQ(guion.Mensajes()[i + 1].icono, QMessageBox::Critical);
    }
    // Read from the table and not from the grid: still the three types Dr, Eg and In, so neither
    // refusal wrote a row.
    EXPECT_EQ(Uno(QStringLiteral("SELECT COUNT(*) FROM ") + Tabla(utilvex::TPZ_DAT, 4)).toInt(), 3);

    // A key that exists: the provider's error, then the same failure text.
    guion.Limpia();
    Pulsa<FrmCapTipPol>(lista, "tbCnsTipPol", "IDAGREGAR", "FrmCapTipPol", [&](FrmCapTipPol& d) {
        Caja(d, "txtTipoPol")->setText(QStringLiteral("Dr"));
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_TRUE(d.isVisible());
    });
    // The first message is the provider's own, so only its presence is counted; the text of the
    // second one is fixed.
    ASSERT_EQ(guion.Mensajes().size(), 2);
    EXPECT_EQ(guion.Mensajes()[1].texto, kFallaTipo);

    // A new key is added, listed, and the dialog closes.
    guion.Limpia();
    Pulsa<FrmCapTipPol>(lista, "tbCnsTipPol", "IDAGREGAR", "FrmCapTipPol", [&](FrmCapTipPol& d) {
        Caja(d, "txtTipoPol")->setText(QStringLiteral("Ch"));
        Caja(d, "txtDescripcion")->setText(QStringLiteral("Cheques"));
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(guion.Mensajes().isEmpty());
    // The list has been read again after the save, and the new type stands in key order, before
    // "Dr", not at the end.
    EXPECT_EQ(Columna(lista->dgCnsTipPol()), (QStringList{"Ch", "Dr", "Eg", "In"}));
}

TEST_F(Catalogos, ModificarYEliminarTipo) {
    Entra();
    // Gives Eg a counter other than zero before the list is opened, so that the dialog has
    // something to show and the save something to lose.
    inst->Cnn().Ejecuta(
        QStringLiteral("UPDATE %1 SET UltNumPolAbr = 7 WHERE TipoPol = 'Eg'").arg(Tabla(utilvex::TPZ_DAT, 4)));
    auto* lista = DelMenu<FrmCnsTipPol>("ItmTiposdePoliza");
    ASSERT_NE(lista, nullptr);
    // Registered directly and not through Pulsa, because here a double click on the row opens the
    // dialog and no toolbar button is pressed.
    guion.AlAbrir(QStringLiteral("FrmCapTipPol"), [](QDialog& dialogo) {
        auto& d = static_cast<FrmCapTipPol&>(dialogo);
        EXPECT_FALSE(Caja(d, "txtTipoPol")->isEnabled());
        EXPECT_TRUE(Caja(d, "txtDescripcion")->isEnabled());
        EXPECT_EQ(Caja(d, "txtTipoPol")->text(), QStringLiteral("Eg"));
        // The month boxes count from 0, so April, month 4, is box 3. It shows the 7 written above
        // and cannot be edited.
        EXPECT_EQ(d.txtMes(3)->text(), QStringLiteral("7"));
        EXPECT_FALSE(d.txtMes(3)->isEnabled());
        Caja(d, "txtDescripcion")->setText(QStringLiteral("Egresos"));
        pruebas::Pulsa(d, "btnAceptar");
    });
    pruebas::DobleClic(lista->dgCnsTipPol(), 1, 0);
    ASSERT_EQ(guion.Mensajes().size(), 0u);
    EXPECT_EQ(guion.Dialogos(), QStringList{QStringLiteral("FrmCapTipPol")});
    EXPECT_EQ(Columna(lista->dgCnsTipPol(), 1), (QStringList{"Póliza de diario", "Egresos", "Póliza de ingresos"}));
    // Changing the description must leave the counter alone: a save that wrote the whole row from
    // defaults would turn the 7 into something else.
    EXPECT_EQ(
        Uno(QStringLiteral("SELECT UltNumPolAbr FROM %1 WHERE TipoPol = 'Eg'").arg(Tabla(utilvex::TPZ_DAT, 4))).toInt(),
        7);

    // Delete: both boxes disabled; Aceptar deletes at once, asking nothing.
    lista->dgCnsTipPol()->setFilaActual(1);
    // Row 1 was made current just before, as the save may have reloaded the grid. Both keys around
    // it, Dr and In, must survive the delete.
    Pulsa<FrmCapTipPol>(lista, "tbCnsTipPol", "IDELIMINAR", "FrmCapTipPol", [](FrmCapTipPol& d) {
        EXPECT_FALSE(Caja(d, "txtTipoPol")->isEnabled());
        EXPECT_FALSE(Caja(d, "txtDescripcion")->isEnabled());
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_TRUE(guion.Mensajes().isEmpty());
    EXPECT_EQ(Columna(lista->dgCnsTipPol()), (QStringList{"Dr", "In"}));
}

// Another workstation deleted the type while its dialog was open: nothing is saved,
// the user is told, and the dialog stays.
TEST_F(Catalogos, ModificarUnTipoQueYaNoExisteLoDiceYElDialogoSigue) {
    Entra();
    auto* lista = DelMenu<FrmCnsTipPol>("ItmTiposdePoliza");
    ASSERT_NE(lista, nullptr);
    lista->dgCnsTipPol()->setFilaActual(1);
    Pulsa<FrmCapTipPol>(lista, "tbCnsTipPol", "IDMODIFICAR", "FrmCapTipPol", [&](FrmCapTipPol& d) {
        // Runs while the dialog is open and the grid still lists Eg, so the save meets a row that
        // was there when the dialog was filled.
        inst->Cnn().Ejecuta(QStringLiteral("DELETE FROM %1 WHERE TipoPol = 'Eg'").arg(Tabla(utilvex::TPZ_DAT, 4)));
        Caja(d, "txtDescripcion")->setText(QStringLiteral("Egresos"));
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(
        guion.TextosMensajes(),
        (QStringList{QStringLiteral("3007: El tipo de póliza ya no existe, no puede ser modificado"), kFallaTipo}));
    // Three types less the one deleted. A count of 3 would mean that the save had put the type
    // back as a new row.
    EXPECT_EQ(Uno(QStringLiteral("SELECT COUNT(*) FROM ") + Tabla(utilvex::TPZ_DAT, 4)).toInt(), 2);
}

TEST_F(Catalogos, FormaAvanzadaConDoceOTreceContadores) {
    Entra();
    auto* lista = DelMenu<FrmCnsTipPol>("ItmTiposdePoliza");
    ASSERT_NE(lista, nullptr);
    for (const bool ajuste : {false, true}) {
        SCOPED_TRACE(ajuste);
        // Changed before the button is pressed, as each pass opens its own dialog and the number
        // of counters follows the company's setting at that time.
        ledvora::EmpresaActual()->setPerAjuste(ajuste);
        Pulsa<FrmCapTipPol>(lista, "tbCnsTipPol", "IDAGREGAR", "FrmCapTipPol", [&](FrmCapTipPol& d) {
            auto* boton = pruebas::Hijo<QPushButton>(d, "btnModalidad");
            EXPECT_EQ(boton->text(), QStringLiteral("A&vanzado >>"));
            EXPECT_FALSE(d.findChild<QGroupBox*>(QStringLiteral("fraMeses"))->isVisible());
            // Taken while the dialog is folded; the same height must come back after unfolding and
            // folding again.
            const int simple = d.height();
            boton->click();
            EXPECT_EQ(boton->text(), QStringLiteral("<<&Simple"));
            EXPECT_GT(d.height(), simple);
            int visibles = 0;
            // isVisible() is true only if the parents are visible too, so the count makes sense
            // only with the group unfolded. It gives 12, or 13 when the company has an adjustment
            // period, whose box and label have index 12.
            for (int i = 0; i < 13; ++i) visibles += d.txtMes(i)->isVisible() ? 1 : 0;
            EXPECT_EQ(visibles, ajuste ? 13 : 12);
            EXPECT_EQ(d.labMes(12)->isVisible(), ajuste);
            EXPECT_EQ(d.labMes(12)->text(), QStringLiteral("Ajt"));
            boton->click();
            EXPECT_EQ(boton->text(), QStringLiteral("&A&vanzado>>"));
            EXPECT_EQ(d.height(), simple);
        });
    }
}

TEST_F(Catalogos, ModificarOEliminarSobreUnaListaVaciaNoAbreNada) {
    Entra();
    inst->Cnn().Ejecuta(QStringLiteral("DELETE FROM ") + Tabla(utilvex::TPZ_DAT, 4));
    auto* lista = DelMenu<FrmCnsTipPol>("ItmTiposdePoliza");
    ASSERT_NE(lista, nullptr);
    // No handler is given, so Pulsa only presses the button; the empty list of dialogs below is
    // what proves that nothing opened.
    Pulsa<FrmCapTipPol>(lista, "tbCnsTipPol", "IDMODIFICAR", "FrmCapTipPol");
    Pulsa<FrmCapTipPol>(lista, "tbCnsTipPol", "IDELIMINAR", "FrmCapTipPol");
    EXPECT_TRUE(guion.Dialogos().isEmpty());
    EXPECT_TRUE(guion.Mensajes().isEmpty());
}

TEST_F(Catalogos, ElDerechoDeAgregarDepartamentosNoQuitaElDeModificar) {
    // The profile names rights that are taken away, not granted: with this one Agregar is refused,
    // while Modificar still opens the capture.
    Entra(QStringLiteral("10600020100"), true);
    auto* lista = DelMenu<FrmCnsDeptos>("ItmDeptos");
    ASSERT_NE(lista, nullptr);
    Pulsa<FrmCapDeptos>(lista, "tbCnsDeptos", "IDAGREGAR", "FrmCapDeptos");
    ASSERT_EQ(guion.Mensajes().size(), 1);
    EXPECT_EQ(guion.Mensajes()[0].texto, QStringLiteral("No tiene derecho"));
    EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::NoIcon);
    // The refusal comes before the dialog, so the user never fills in a capture that could not be
    // saved.
    EXPECT_TRUE(guion.Dialogos().isEmpty());

    guion.Limpia();
    Pulsa<FrmCapDeptos>(lista, "tbCnsDeptos", "IDMODIFICAR", "FrmCapDeptos", [](FrmCapDeptos& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Captura departamentos"));
        EXPECT_EQ(Caja(d, "txtDescripcion")->text(), QStringLiteral("Ventas"));
        Caja(d, "txtDescripcion")->setText(QStringLiteral("Ventas al público"));
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_EQ(guion.Dialogos(), QStringList{QStringLiteral("FrmCapDeptos")});
    // value(0) returns an empty string if the grid has no rows, so an empty list fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(Columna(lista->dgCnsDeptos(), 1).value(0), QStringLiteral("Ventas al público"));
}

TEST_F(Catalogos, DepartamentoSinDescripcion) {
    Entra();
    auto* lista = DelMenu<FrmCnsDeptos>("ItmDeptos");
    ASSERT_NE(lista, nullptr);
    const int antes = Uno(QStringLiteral("SELECT COUNT(*) FROM ") + Tabla(utilvex::DEP_DAT)).toInt();
    Pulsa<FrmCapDeptos>(lista, "tbCnsDeptos", "IDAGREGAR", "FrmCapDeptos", [](FrmCapDeptos& d) {
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_TRUE(d.isVisible());
        // Blanks alone are no description.
        QTest::keyClicks(Caja(d, "txtDescripcion"), QStringLiteral("   "));
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_TRUE(d.isVisible());
    });
    const QStringList dos = {
        QStringLiteral("3005: Error, proporcione una descripción del departamento"),
        QStringLiteral("Ocurrío un error al intentar registrar el departamento, intente de nuevo")};
    // Each of the two presses gives the same pair, the specific error and then the general one, so
    // four texts are expected in that order.
    EXPECT_EQ(guion.TextosMensajes(), dos + dos);
    EXPECT_EQ(guion.Mensajes()[1].titulo, QStringLiteral("Captura de departamentos"));
    EXPECT_EQ(Uno(QStringLiteral("SELECT COUNT(*) FROM ") + Tabla(utilvex::DEP_DAT)).toInt(), antes);
}

TEST_F(Catalogos, ElTipoDeCambioSeRevisaAlSalirYAlAceptar) {
    Entra();
    auto* lista = DelMenu<FrmCnsMonedas>("ItmMonedas");
    ASSERT_NE(lista, nullptr);
    Pulsa<FrmCapMonedas>(lista, "tbCnsMonedas", "IDAGREGAR", "FrmCapMonedas", [&](FrmCapMonedas& d) {
        QLineEdit* tc = Caja(d, "txtTipoCambio");
        EXPECT_EQ(tc->text(), QStringLiteral("1.0000"));
        EXPECT_EQ(d.findChild<QDateTimeEdit*>(QStringLiteral("dtpFechaAlta"))->dateTime(), pruebas::MomentoFijo());
        // The text put in the box and the notice it must bring. 214748.3648 is the tight case:
        // counted in ten-thousandths it is 2147483648, which is 2 to the power 31 and one more
        // than a signed 32-bit integer holds.
        struct Caso {
            const char* texto;
            QString aviso;
        };
        // Past what the rate column holds, and past money itself: refused in the box.
        for (const Caso& c :
             {Caso{"abc", FrmCapMonedas::kTextoNoNumerico}, Caso{"0.5", FrmCapMonedas::kTextoMenorAUno},
              Caso{"99999999999999999999", FrmCapMonedas::kTextoMayorAlMaximo},
              Caso{"9999999999", FrmCapMonedas::kTextoMayorAlMaximo},
              Caso{"214748.3648", FrmCapMonedas::kTextoMayorAlMaximo}, Caso{"0.5", FrmCapMonedas::kTextoMenorAUno}}) {
            guion.Limpia();
            tc->setFocus();
            // The check runs when the box loses the focus, so the box must really have it first;
            // otherwise moving to the description would set off nothing.
            ASSERT_TRUE(pruebas::Espera([&] { return tc->hasFocus(); }));
            tc->setText(QString::fromLatin1(c.texto));
            Caja(d, "txtDescripcion")->setFocus();  // the user leaves the box
            // The notice may come after setFocus() has returned, so it is waited for. Afterwards
            // the focus must be back in the rate box, which keeps the user there until the value
            // is right.
            ASSERT_TRUE(pruebas::Espera([&] { return !guion.Mensajes().isEmpty(); }));
            EXPECT_EQ(guion.Mensajes()[0].texto, c.aviso);
            EXPECT_EQ(guion.Mensajes()[0].titulo, QStringLiteral("Captura de divisas"));
            EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Warning);
            EXPECT_TRUE(pruebas::Espera([&] { return tc->hasFocus(); }));
        }
        // Aceptar checks again and writes nothing.
        guion.Limpia();
        // The box still holds the 0.5 of the last case, which is why that case stands at the end
        // of the list. Exactly one notice is expected, so leaving the box and Aceptar must not
        // both report.
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_EQ(guion.TextosMensajes(), QStringList{FrmCapMonedas::kTextoMenorAUno});
        EXPECT_TRUE(d.isVisible());
        guion.Limpia();
        tc->setText(QStringLiteral("99999999999999999999"));
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_EQ(guion.TextosMensajes(), QStringList{FrmCapMonedas::kTextoMayorAlMaximo});
        EXPECT_TRUE(d.isVisible());

        guion.Limpia();
        Caja(d, "txtDescripcion")->setText(QStringLiteral("Libras"));
        tc->setText(QStringLiteral("1.5"));
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(u'|').toStdString();
    // Listed with the next number, its rate in the company's money format.
    EXPECT_EQ(Columna(lista->dgCnsMonedas()), (QStringList{"1", "2", "3", "4"}));
    const bool decimales = ledvora::EmpresaActual()->Decimales();
    // The rates are 1, 11.50, 13.25 and the new 1.5. Without decimals 13.25 becomes 13, while 11.5
    // and 1.5 become 12 and 2, which is the result both for halves rounded up and for halves
    // rounded to even.
    EXPECT_EQ(Columna(lista->dgCnsMonedas(), 2), decimales ? (QStringList{"$1.00", "$11.50", "$13.25", "$1.50"})
                                                           : (QStringList{"$1", "$12", "$13", "$2"}));
}

TEST_F(Catalogos, LaMonedaNacionalConservaSuTipoDeCambio) {
    Entra();
    auto* lista = DelMenu<FrmCnsMonedas>("ItmMonedas");
    ASSERT_NE(lista, nullptr);
    // Row 0 is currency number 1, the national one, whose rate the save has to leave at 1.
    lista->dgCnsMonedas()->setFilaActual(0);
    Pulsa<FrmCapMonedas>(lista, "tbCnsMonedas", "IDMODIFICAR", "FrmCapMonedas", [](FrmCapMonedas& d) {
        EXPECT_FALSE(Caja(d, "txtTipoCambio")->isEnabled());
        EXPECT_EQ(Caja(d, "txtDescripcion")->text(), QStringLiteral("Pesos Mexicanos"));
        Caja(d, "txtDescripcion")->setText(QStringLiteral("Pesos"));
        // setText() works on a disabled box too. The 3 therefore reaches the save, which must keep
        // the stored rate by itself and not count on the box being closed to the user.
        Caja(d, "txtTipoCambio")->setText(QStringLiteral("3"));
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(
        Uno(QStringLiteral("SELECT TipoCambio FROM %1 WHERE NumMoneda = 1").arg(Tabla(utilvex::MON_DAT))).toDouble(),
        1.0);
    EXPECT_EQ(Columna(lista->dgCnsMonedas(), 1).value(0), QStringLiteral("Pesos"));
}

}  // namespace
