// The period administration dialogs met as a user meets them, on the test
// installation (twelve months of kAnio and its adjustment period, January to
// March closed): the list with its buttons, the period detail, the creation of
// the next period and the balance transfer, their messages answered by script.
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "ArnesPantallas.h"
#include "EntornoPruebas.h"
#include "InstalacionPrueba.h"
#include "consultas/FrmCnsPeriodos.h"
#include "consultas/FrmCreaSigPer.h"
#include "periflux/clsCreaSigPer.h"
#include "shell/FrmMainTovalix.h"
#include "shell/ModTovaLib.h"
#include "shell/RejillaQt.h"
#include "umbrava/ClsEmpresa.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace {

using pruebas::Hijo;
using pruebas::InstalacionPrueba;
using pruebas::kAnio;
using umbrava::ClsPeriodo;

// The tests compare these titles letter by letter. The list writes "períodos" with its accent
// while the creation writes "periodo" without it, so the spelling here must follow each dialog's
// own.
const QString kTituloLista = QStringLiteral("Consulta de períodos");
const QString kTituloCrea = QStringLiteral("Creación del siguiente periodo");
const QString kTituloTras = QStringLiteral("Traspaso de saldos");

// A period's key is the year times 100 plus the month: April of 2004 is 200404 and the adjustment
// period, taken as month 13, is 200413. Keys therefore sort in calendar order with the adjustment
// after December, which HastaMarzo relies on.
int Clave(int mes) { return kAnio * 100 + mes; }

// The fixture gives each test a fresh installation in `inst` and leaves the run state unset. A
// test then picks its start: Entra for dialogs that need only a company and a period,
// EntraConVentana when the menu or the status bar takes part, or neither to see what happens with
// no company.
class Periodos : public pruebas::PruebaPantallas {
protected:
    // The screen harness is set up before the installation and TearDown undoes them in reverse, so
    // the installation is released while the harness is still up.
    void SetUp() override {
        PruebaPantallas::SetUp();
        inst = std::make_unique<InstalacionPrueba>();
    }
    void TearDown() override {
        inst.reset();
        PruebaPantallas::TearDown();
    }

    // The run state as a login leaves it, without the main window; the current period is `mes`.
    void Entra(int mes = 4) {
        // The company is a separate object built from the installation's, held by the global run
        // state. A test that changes it, as with setContabilizarEnLinea, does so through
        // EmpresaActual().
        inst->ConectaComponente();
        ledvora::EmpresaActual() = std::make_unique<umbrava::ClsEmpresa>(inst->Empresa());
        ledvora::PeriodoActual() = InstalacionPrueba::Periodo(mes);
    }
    // The administrator logged in through the login dialog, with the main window; the current period is `mes`.
    void EntraConVentana(int mes = 4) {
        // A failed ASSERT here leaves only this helper, not the test that called it; the same
        // holds for Menu, Boton and Activa.
        ASSERT_TRUE(pruebas::ArrancaConAcceso(guion, pruebas::kClaveAdmin));
        // The change of period the main window offers at its first activation is closed unchanged.
        pruebas::Espera([&] { return guion.Dialogos().contains(QStringLiteral("FrmCambPer")); }, 1000);
        // The month is set after the login and its change-of-period dialog are over, so the test's
        // choice is the one that stands. Clearing the script then lets tests count messages and
        // dialogs from zero, without those of the login.
        ledvora::PeriodoActual() = InstalacionPrueba::Periodo(mes);
        guion.Limpia();
    }
    // Triggering the action runs its dialog modally, so the call returns once that dialog has
    // closed. A handler for the dialog must be registered with guion.AlAbrir before calling this.
    void Menu(const char* item) {
        QAction* accion = ledvora::VentanaPrincipal()->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(accion, nullptr) << item;
        accion->trigger();
    }

    // The list dialog, run modally; `manejador` works on it while it is shown.
    void ConLista(std::function<void(QDialog&)> manejador) {
        // The handler has to be registered first, because CorreModal does not return until the
        // list closes. Whatever a test checks after ConLista is therefore the state left behind by
        // the whole visit.
        guion.AlAbrir(QStringLiteral("FrmCnsPeriodos"), std::move(manejador));
        ledvora::FrmCnsPeriodos d;
        ledvora::CorreModal(d);
    }

    void Sql(const QString& sql, const QVariantList& parametros = {}) { inst->Cnn().Ejecuta(sql, parametros); }
    QString Per() const { return InstalacionPrueba::Tabla(utilvex::PER_DAT); }
    // Reads one column of a period straight from the table, past any dialog or grid. The column
    // name goes into the SQL text because an identifier cannot be bound as a parameter. With no
    // such period the answer is an invalid QVariant, which is how a test proves that nothing was
    // created.
    QVariant Dato(const QString& columna, int clave) {
        auto rs =
            inst->Cnn().Consulta(QStringLiteral("SELECT %1 FROM %2 WHERE IDPer = ?").arg(columna, Per()), {clave});
        return rs->EOF_() ? QVariant() : rs->Campos(columna).Valor();
    }
    // Leaves the periods table ending at March, the later months' tables gone.
    void HastaMarzo() {
        // Months 4 to 13 lose their four tables each. Entry lines go before entry headers and
        // departments before accounts, so a table that depends on another is dropped first.
        for (int mes = 4; mes <= pruebas::kMesAjuste; ++mes)
            for (int id : {utilvex::DPZ_DAT, utilvex::CPZ_DAT, utilvex::DPT_DAT, utilvex::CTA_DAT})
                Sql(QStringLiteral("DROP TABLE \"%1\"").arg(InstalacionPrueba::Tabla(id, mes)));
        // Removes keys above 200403, that is 200404 to 200413, leaving three rows. The rows must
        // match the dropped tables, or the list would show periods with nothing behind them.
        Sql(QStringLiteral("DELETE FROM %1 WHERE IDPer > ?").arg(Per()), {Clave(3)});
    }

    // Mostly joined into failure output, so that a wrong message count also prints which messages
    // were shown.
    QStringList Textos() const { return guion.TextosMensajes(); }

    std::unique_ptr<InstalacionPrueba> inst;
};

ledvora::RejillaQt* Rejilla(QDialog& d) { return Hijo<ledvora::RejillaQt>(d, "dgCnsPeriodos"); }

// Column 0 holds the full key as its value, 200404 for April, though the user sees only the year
// in it. That makes it the one column that tells rows of the same year apart. The answer is -1
// when the period is not listed, and it should be asked again after the list has been reread,
// since rows may have moved.
int FilaDe(ledvora::RejillaQt* grid, int clave) {
    for (int f = 0; f < grid->NumFilas(); ++f)
        if (grid->Valor(f, 0).toInt() == clave) return f;
    return -1;
}

// The text as the user reads it, such as "abril" or "Cerrado", in contrast to Valor, which FilaDe
// uses for the stored key.
QString Celda(ledvora::RejillaQt* grid, int fila, int columna) { return grid->ValorMostrado(fila, columna).toString(); }

// Finds the button by its action's object name and triggers it directly. A disabled action ignores
// the trigger, and a button that opens a modal dialog returns only after that dialog has closed.
void Boton(QDialog& d, const char* clave) {
    QAction* accion = Hijo<QToolBar>(d, "tbCnsPeriodos")->findChild<QAction*>(QString::fromLatin1(clave));
    ASSERT_NE(accion, nullptr) << clave;
    accion->trigger();
}

void Click(QWidget& d, const char* boton) { QTest::mouseClick(Hijo<QAbstractButton>(d, boton), Qt::LeftButton); }

QDateEdit* Sel(QWidget& d, const char* nombre) { return Hijo<QDateEdit>(d, nombre); }

// Qt gives keyboard focus, with its focus-in and focus-out events, only to widgets of the active
// window. Without this wait the checks made on leaving a date picker might not run at all.
void Activa(QDialog& d) {
    d.activateWindow();
    ASSERT_TRUE(pruebas::Espera([&] { return d.isActiveWindow(); }));
}

// ---- The list

TEST_F(Periodos, LaListaMuestraEjercicioMesEstadoYFechasDesdeElMenu) {
    EntraConVentana();
    // The expectations inside the handler count for nothing if the dialog never opens, so this
    // flag is checked after the menu call.
    bool visto = false;
    guion.AlAbrir(QStringLiteral("FrmCnsPeriodos"), [&](QDialog& d) {
        visto = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Períodos"));
        EXPECT_EQ(Hijo<QLabel>(d, "labTitulo")->text(), QStringLiteral("P E R I O D O S"));
        QStringList botones;
        for (QAction* a : Hijo<QToolBar>(d, "tbCnsPeriodos")->actions()) botones << a->objectName() + "=" + a->text();
        EXPECT_EQ(botones, QStringList({"IDABRIR=Abrir", "IDCERRAR=Cerrar", "IDSIGPER=Crear siguiente período",
                                        "IDMODIFICAR=Modificar"}));
        ledvora::RejillaQt* grid = Rejilla(d);
        // Twelve months and the adjustment period.
        ASSERT_EQ(grid->NumFilas(), 13);
        QStringList titulos;
        for (int c = 0; c < grid->NumColumnas(); ++c) titulos << grid->Columna(c).Titulo;
        EXPECT_EQ(titulos, QStringList({"Ejercicio", "Mes", "Estado", "Fecha inicial", "Fecha final"}));
        struct Caso {
            int mes;
            QStringList celdas;
        };
        // The adjustment period shares December's dates and is told apart only by its month text,
        // "Ajuste". February ends on the 29th because 2004 is a leap year, and it is also the
        // closed example.
        const Caso casos[] = {
            {13, {"2004", "Ajuste", "Abierto", "01/12/2004", "31/12/2004"}},
            {2, {"2004", "febrero", "Cerrado", "01/02/2004", "29/02/2004"}},
            {4, {"2004", "abril", "Abierto", "01/04/2004", "30/04/2004"}},
        };
        for (const Caso& c : casos) {
            const int fila = FilaDe(grid, Clave(c.mes));
            ASSERT_GE(fila, 0) << c.mes;
            QStringList vistas;
            for (int col = 0; col < 5; ++col) vistas << Celda(grid, fila, col);
            EXPECT_EQ(vistas, c.celdas) << c.mes;
            // The same cell is read once more through the Qt model's default role, because
            // ValorMostrado could be right while the view painted something else.
            const QModelIndex celda = grid->model()->index(fila, 1);
            EXPECT_EQ(grid->model()->data(celda).toString(), c.celdas[1]) << "shown by the view";
        }
        EXPECT_EQ(ledvora::VentanaPrincipal()->Panel(1)->text(), QStringLiteral("Conexión establecida con exito"));
    });
    Menu("ItmAdmPer");
    EXPECT_TRUE(visto);
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << Textos().join(" | ").toStdString();
}

TEST_F(Periodos, AbrirYCerrarSiguenLaSecuenciaYUnRechazoDejaLaFila) {
    Entra();
    // January closed, February and March open.
    Sql(QStringLiteral("UPDATE %1 SET Abierto = 1 WHERE IDPer IN (?, ?)").arg(Per()), {Clave(2), Clave(3)});
    ConLista([&](QDialog& d) {
        ledvora::RejillaQt* grid = Rejilla(d);
        // March is refused because February is still open: periods close from the earliest
        // onwards. The refusal has to leave the row selected and the stored state at 1.
        grid->setFilaActual(FilaDe(grid, Clave(3)));
        Boton(d, "IDCERRAR");
        ASSERT_EQ(guion.Mensajes().size(), 1);
        EXPECT_EQ(guion.Mensajes()[0].texto, QStringLiteral("1007: El período anterior se encuentra abierto"));
        EXPECT_EQ(guion.Mensajes()[0].titulo, kTituloLista);
        EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Warning);
        EXPECT_EQ(grid->FilaActual(), FilaDe(grid, Clave(3)));
        EXPECT_EQ(Dato("Abierto", Clave(3)).toInt(), 1);

        // February may close because January already is. The message count staying at 1 shows that
        // this step raised nothing new.
        grid->setFilaActual(FilaDe(grid, Clave(2)));
        Boton(d, "IDCERRAR");
        EXPECT_EQ(guion.Mensajes().size(), 1) << Textos().join(" | ").toStdString();
        EXPECT_EQ(Dato("Abierto", Clave(2)).toInt(), 0);
        EXPECT_EQ(Celda(grid, FilaDe(grid, Clave(2)), 2), QStringLiteral("Cerrado")) << "the list read again";

        // This step depends on the one before: February has just been closed, so January, the
        // period before it, can no longer be opened. Opening runs from the latest closed period
        // backwards.
        grid->setFilaActual(FilaDe(grid, Clave(1)));
        Boton(d, "IDABRIR");
        ASSERT_EQ(guion.Mensajes().size(), 2);
        EXPECT_EQ(guion.Mensajes()[1].texto, QStringLiteral("1006: El período siguiente se encuentra cerrado"));
        EXPECT_EQ(Dato("Abierto", Clave(1)).toInt(), 0);
    });
}

TEST_F(Periodos, UnaListaQueNoArrancaAbreVaciaConSusBotonesApagados) {
    // No company logged in: the list object refuses to start.
    bool visto = false;
    ConLista([&](QDialog& d) {
        visto = true;
        EXPECT_EQ(Rejilla(d)->NumFilas(), 0);
        for (QAction* a : Hijo<QToolBar>(d, "tbCnsPeriodos")->actions())
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        // With the buttons disabled the detail cannot be reached by clicking, so its entry point
        // is called directly. It must do nothing, which the list of opened dialogs confirms at the
        // end.
        static_cast<ledvora::FrmCnsPeriodos&>(d).CsDetalle(QVariant(), 3);
    });
    EXPECT_TRUE(visto);
    // Two layers report the same failure: first the list object with its numbered error, then the
    // dialog with its own general text.
    ASSERT_EQ(guion.Mensajes().size(), 2) << Textos().join(" | ").toStdString();
    EXPECT_TRUE(guion.Mensajes()[0].texto.startsWith(QStringLiteral("1002: ")));
    EXPECT_EQ(guion.Mensajes()[1].texto, QStringLiteral("Ocurrio un error al inicializar la consulta"));
    EXPECT_EQ(guion.Mensajes()[1].titulo, kTituloLista);
    EXPECT_EQ(guion.Mensajes()[1].icono, QMessageBox::Critical);
    EXPECT_EQ(guion.Dialogos(), QStringList({"FrmCnsPeriodos"})) << "no detail opens";
}

// ---- The period detail

struct CasoFechas {
    // One pair of dates, the picker the user leaves last, and the warning expected for it.
    const char* nombre;
    QDate ini, fin;
    const char* dejado;  // the picker left last
    QString mensaje;     // "" when the dates pass
    QString titulo;
};

TEST_F(Periodos, LasFechasDelDetalleSeRevisanAlSalirYAceptarEscribeElPeriodoActual) {
    const QString kDe = QStringLiteral("Detalle de período");
    // A single day, 10 to 10 April, passes, while 1 April to 1 May is already too long. The two
    // reversed cases use the same dates, 20 and 10 April, and differ only in the picker left,
    // which decides the wording. 1 to 31 May passes both order and length and fails only because
    // the period is April; that warning carries a different title.
    const CasoFechas casos[] = {
        {"iguales", QDate(kAnio, 4, 10), QDate(kAnio, 4, 10), "dtpFecFin", "", ""},
        {"fin al mes siguiente", QDate(kAnio, 4, 1), QDate(kAnio, 5, 1), "dtpFecFin",
         "La duración de un período no puede ser mayor a un mes", kDe},
        {"fin antes", QDate(kAnio, 4, 20), QDate(kAnio, 4, 10), "dtpFecFin",
         "La fecha final de un periodo no puede ser menor a su fecha inicial", kDe},
        {"inicio despues", QDate(kAnio, 4, 20), QDate(kAnio, 4, 10), "dtpFecIni",
         "La fecha inicial de un periodo no puede ser mayor a su fecha final", kDe},
        {"ambas en mayo", QDate(kAnio, 5, 1), QDate(kAnio, 5, 31), "dtpFecFin",
         "El mes o año que usted eligio no corresponden al período que está modificando", "Detalle período"},
    };
    for (const CasoFechas& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case starts from a new installation, since an accepted case rewrites April's dates.
        // The old installation is released before the folders are emptied and the new one is built
        // after.
        pruebas::ReiniciaTodo();
        inst.reset();
        pruebas::VaciaCarpetas();
        inst = std::make_unique<InstalacionPrueba>();
        EntraConVentana(4);
        // Both are taken after the login and before the detail opens, so that any later difference
        // could come only from the detail.
        const QString panel3 = ledvora::VentanaPrincipal()->Panel(3)->text();
        const QString ini = pruebas::LeeArchivoConfig(QStringLiteral("Ledvora.ini"));
        guion.AlAbrir(QStringLiteral("FrmDetPer"), [&](QDialog& det) {
            Activa(det);
            EXPECT_EQ(det.windowTitle(), QStringLiteral("Detalle período"));
            EXPECT_EQ(Hijo<QGroupBox>(det, "fraCaracPer")->title(), QStringLiteral("Período abierto"));
            EXPECT_EQ(Hijo<QLabel>(det, "labPeriodo")->text(), QStringLiteral("abril2004"));
            // Both dates set, then the user enters the picker named and leaves it.
            QPushButton* ayuda = Hijo<QPushButton>(det, "btnAyuda");
            // Focus is parked on the help button while both dates are set. Neither picker is then
            // being left, so no check fires on a half-entered pair such as a new start against the
            // old end.
            ayuda->setFocus(Qt::TabFocusReason);
            Sel(det, "dtpFecIni")->setDate(c.ini);
            Sel(det, "dtpFecFin")->setDate(c.fin);
            QDateEdit* ultimo = Sel(det, c.dejado);
            // Entering the picker and moving back to the help button produces the focus-out on
            // which the dates are checked.
            ultimo->setFocus(Qt::MouseFocusReason);
            ayuda->setFocus(Qt::TabFocusReason);
            if (c.mensaje.isEmpty()) {
                EXPECT_TRUE(guion.Mensajes().isEmpty()) << Textos().join(" | ").toStdString();
                Click(det, "btnAceptar");
                EXPECT_FALSE(det.isVisible());
                return;
            }
            ASSERT_EQ(guion.Mensajes().size(), 1) << Textos().join(" | ").toStdString();
            EXPECT_EQ(guion.Mensajes()[0].texto, c.mensaje);
            EXPECT_EQ(guion.Mensajes()[0].titulo, c.titulo);
            EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Warning);
            // The focus comes back through the event loop and not within the check itself, hence
            // the wait. The short pause afterwards gives a repeated warning time to appear before
            // the count is taken again.
            EXPECT_TRUE(pruebas::Espera([&] { return ultimo->hasFocus(); })) << "the focus goes back";
            QTest::qWait(20);
            EXPECT_EQ(guion.Mensajes().size(), 1) << "going back checks nothing";
            // Aceptar runs the focused picker's checks again: refused, nothing written, still open.
            Click(det, "btnAceptar");
            EXPECT_EQ(guion.Mensajes().size(), 2);
            EXPECT_TRUE(det.isVisible());
        });
        ConLista([&](QDialog& d) {
            ledvora::RejillaQt* grid = Rejilla(d);
            grid->setFilaActual(FilaDe(grid, Clave(4)));
            Boton(d, "IDMODIFICAR");
        });
        // The period's month cannot change: the status bar and the settings file stay as they were.
        EXPECT_EQ(ledvora::VentanaPrincipal()->Panel(3)->text(), panel3);
        EXPECT_EQ(pruebas::LeeArchivoConfig(QStringLiteral("Ledvora.ini")), ini);
        // The first ten characters are the date, as in 2004-04-01; the time stored after it is
        // dropped.
        const QString fecIni = Dato("FecIni", Clave(4)).toString().left(10);
        const QString fecFin = Dato("FecFin", Clave(4)).toString().left(10);
        if (c.mensaje.isEmpty()) {
            EXPECT_EQ(fecIni, c.ini.toString(Qt::ISODate));
            EXPECT_EQ(fecFin, c.fin.toString(Qt::ISODate));
            // April is the current period: it takes the new dates.
            EXPECT_EQ(ledvora::PeriodoActual().FechaInicial(), c.ini);
            EXPECT_EQ(ledvora::PeriodoActual().FechaFinal(), c.fin);
        } else {
            // A refused pair must leave April with the dates it was created with, in the table and
            // in the current period alike.
            EXPECT_EQ(fecIni, QStringLiteral("2004-04-01"));
            EXPECT_EQ(fecFin, QStringLiteral("2004-04-30"));
            EXPECT_EQ(ledvora::PeriodoActual().FechaFinal(), QDate(kAnio, 4, 30));
        }
    }
}

TEST_F(Periodos, UnPeriodoCerradoODeAjusteNoSeEditaYElRequerimientoTomaSuColor) {
    Entra(4);
    struct Caso {
        int mes;
        bool enLinea;
        QString marco;
        QString requerimiento;
    };
    // February is locked because it is closed, with posting on line and no transfer needed. The
    // adjustment period is open and still cannot be edited, and with posting off line it reports
    // that January has not been created.
    const Caso casos[] = {
        {2, true, "Período cerrado", "No requiere traspaso de saldos"},
        {13, false, "Período abierto", "El siguiente período no ha sido creado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mes);
        ledvora::EmpresaActual()->setContabilizarEnLinea(c.enLinea);
        guion.AlAbrir(QStringLiteral("FrmDetPer"), [&](QDialog& det) {
            EXPECT_EQ(Hijo<QGroupBox>(det, "fraCaracPer")->title(), c.marco);
            EXPECT_FALSE(Sel(det, "dtpFecIni")->isEnabled());
            EXPECT_FALSE(Sel(det, "dtpFecFin")->isEnabled());
            QLabel* req = Hijo<QLabel>(det, "labRequerimiento");
            EXPECT_EQ(req->text(), c.requerimiento);
            EXPECT_EQ(req->isEnabled(), !c.enLinea);
            const QColor esperado = c.enLinea ? QColor(0, 0, 255) : QColor(255, 0, 0);
            // A disabled label is painted from the palette's Disabled group, so the colour has to
            // be read from the group that matches its state: blue in the disabled case, red in the
            // enabled one.
            EXPECT_EQ(
                req->palette().color(req->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText),
                esperado);
            EXPECT_TRUE(req->font().italic() && req->font().underline());
            EXPECT_TRUE(Hijo<QLabel>(det, "labPeriodo")->font().bold());
            // Code can still change a disabled picker, which a user could not. Moving the start
            // three days, from 1 to 4 February for instance, shows that Aceptar closes the dialog
            // without writing what the picker holds.
            Sel(det, "dtpFecIni")->setDate(Sel(det, "dtpFecIni")->date().addDays(3));
            Click(det, "btnAceptar");
            EXPECT_FALSE(det.isVisible());
        });
        ConLista([&](QDialog& d) {
            ledvora::RejillaQt* grid = Rejilla(d);
            grid->setFilaActual(FilaDe(grid, Clave(c.mes)));
            Boton(d, "IDMODIFICAR");
        });
        // Month 13 is not a calendar month, so the adjustment period's start is expected on 1
        // December.
        EXPECT_EQ(Dato("FecIni", Clave(c.mes)).toString().left(10),
                  QDate(kAnio, c.mes == 13 ? 12 : c.mes, 1).toString(Qt::ISODate));
    }
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << Textos().join(" | ").toStdString();
}

TEST_F(Periodos, UnaEscrituraFallidaSeMuestraDosVecesYElDetalleSigueAbierto) {
    Entra(5);
    // The refusal is tied to FecIni although the test alters only the final date: saving the
    // detail writes both columns together.
    pruebas::RehusaEnTabla(inst->Cnn(), Per(), QStringLiteral("UPDATE OF FecIni"));
    bool abiertoTrasAceptar = false;
    guion.AlAbrir(QStringLiteral("FrmDetPer"), [&](QDialog& det) {
        // 29 April satisfies every date rule, so the only thing left to fail is the write. May is
        // the current period here, which keeps April's detail apart from the run state.
        Sel(det, "dtpFecFin")->setDate(QDate(kAnio, 4, 29));
        Click(det, "btnAceptar");
        abiertoTrasAceptar = det.isVisible();
    });
    ConLista([&](QDialog& d) {
        ledvora::RejillaQt* grid = Rejilla(d);
        grid->setFilaActual(FilaDe(grid, Clave(4)));
        Boton(d, "IDMODIFICAR");
    });
    EXPECT_TRUE(abiertoTrasAceptar);
    // The database error arrives first, under the list's title, and the detail adds its own
    // warning under its own. The table must still hold 30 April.
    ASSERT_EQ(guion.Mensajes().size(), 2) << Textos().join(" | ").toStdString();
    EXPECT_TRUE(guion.Mensajes()[0].texto.contains(QStringLiteral("Un disparador de la tabla rechazó el cambio")));
    EXPECT_EQ(guion.Mensajes()[0].titulo, kTituloLista);
    EXPECT_EQ(guion.Mensajes()[1].texto,
              QStringLiteral("No se pudo actualizar la fecha inicial y final del período, intente de nuevo"));
    EXPECT_EQ(guion.Mensajes()[1].titulo, QStringLiteral("Detalle período"));
    EXPECT_EQ(guion.Mensajes()[1].icono, QMessageBox::Warning);
    EXPECT_EQ(Dato("FecFin", Clave(4)).toString().left(10), QStringLiteral("2004-04-30"));
}

// ---- The creation of the next period

TEST_F(Periodos, LaCreacionDeAbrilCorreConSuBarraYLaListaLoMuestra) {
    HastaMarzo();
    Entra(3);
    // Values are copied out while the creation dialog exists and checked after the list has
    // closed. The defaults make `cerrado` fail if the dialog never opened.
    struct Visto {
        QString fuente, destino;
        QDate ini, finDest;
        bool barraOculta = false, soloLectura = false, cerrado = false;
        int valor = -1, maximo = -1;
        QList<int> pasos;  // the bar's value at every step the dialog took
    } v;
    guion.AlAbrir(QStringLiteral("FrmCreaSigPer"), [&](QDialog& c) {
        EXPECT_EQ(c.windowTitle(), kTituloCrea);
        v.fuente = Hijo<QLabel>(c, "labPerFte")->text();
        v.destino = Hijo<QLabel>(c, "labPerDest")->text();
        v.ini = Sel(c, "dtpFecIni")->date();
        v.finDest = Sel(c, "dtpFecFinDest")->date();
        QProgressBar* barra = Hijo<QProgressBar>(c, "pbAvance");
        v.barraOculta = barra->isHidden();
        v.soloLectura = Sel(c, "dtpFecIni")->isReadOnly() && Sel(c, "dtpFecFinDest")->isReadOnly();
        // Cancelar before the run: only the flag, which the run's start clears.
        Click(c, "btnCancelar");
        EXPECT_TRUE(c.isVisible());
        // The bar signals only when its value changes, so the list holds each step once. The
        // connection is made before Aceptar because the click does not return until the run is
        // over.
        QObject::connect(barra, &QProgressBar::valueChanged, barra, [&](int valor) { v.pasos << valor; });
        Click(c, "btnAceptar");
        v.cerrado = !c.isVisible();
        v.valor = barra->value();
        v.maximo = barra->maximum();
        // isHidden tells whether the bar itself was hidden. isVisible would be false here in any
        // case, since the dialog around it has closed.
        EXPECT_FALSE(barra->isHidden());
    });
    int filas = 0;
    QString ultimoMes;
    ConLista([&](QDialog& d) {
        // The creation runs to its end inside this call, so the rows read next are those of the
        // refreshed list: January to March and the new April, which comes last.
        Boton(d, "IDSIGPER");
        ledvora::RejillaQt* grid = Rejilla(d);
        filas = grid->NumFilas();
        ultimoMes = Celda(grid, filas - 1, 1);
    });
    EXPECT_EQ(v.fuente, QStringLiteral("marzo2004"));
    EXPECT_EQ(v.destino, QStringLiteral("abril2004"));
    EXPECT_EQ(v.ini, QDate(kAnio, 3, 1));
    EXPECT_EQ(v.finDest, QDate(kAnio, 4, 30));
    EXPECT_TRUE(v.barraOculta);
    EXPECT_TRUE(v.soloLectura);
    EXPECT_TRUE(v.cerrado);
    EXPECT_EQ(v.valor, v.maximo);
    EXPECT_EQ(v.pasos, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9})) << "Ini at the start, then every step";
    ASSERT_EQ(guion.Mensajes().size(), 1) << Textos().join(" | ").toStdString();
    EXPECT_EQ(guion.Mensajes()[0].texto, QStringLiteral("Periodo creado con éxito"));
    EXPECT_EQ(guion.Mensajes()[0].titulo, kTituloCrea);
    EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Information);
    EXPECT_EQ(filas, 4);
    EXPECT_EQ(ultimoMes, QStringLiteral("abril"));
}

TEST_F(Periodos, CancelarDuranteLaCorridaLaDetieneYNadaLaCierraNiLaRepite) {
    HastaMarzo();
    Entra(3);
    struct Visto {
        bool corria = false, sigueAbierto = false, barraOculta = false, abiertoAlFinal = false;
        int mensajesDuranteLaCorrida = -1;
    } v;
    // Every message box notes whether a run was on when it opened.
    struct Espia : pruebas::Guion {
        // Stands in for the usual script, forwarding every message so that it is recorded and
        // answered as before, and noting whether the creation was running at that moment. With no
        // dialog set it notes false.
        ledvora::FrmCreaSigPer* dialogo = nullptr;
        QList<bool> enCorrida;
        QMessageBox::StandardButton Mensaje(const QString& texto, const QString& titulo, QMessageBox::Icon icono,
                                            QMessageBox::StandardButtons botones) override {
            enCorrida << (dialogo && dialogo->Corriendo());
            return Guion::Mensaje(texto, titulo, icono, botones);
        }
    } espia;
    // This local name hides the fixture's script, so what follows registers on the spy. ConLista
    // would register on the fixture's own, which is why the list is opened by hand further down.
    pruebas::Guion& guion = espia;
    guion.AlAbrir(QStringLiteral("FrmCreaSigPer"), [&](QDialog& c) {
        auto& dlg = static_cast<ledvora::FrmCreaSigPer&>(c);
        espia.dialogo = &dlg;
        // Handled at the run's first step, when the dialog pumps its events.
        QTimer::singleShot(0, &c, [&] {
            // These lines run nested inside the click on Aceptar below. Closing, rejecting, Escape
            // and a second Aceptar must all be ignored while the run is on; Cancelar comes last
            // because it is the one that stops the run.
            v.corria = dlg.Corriendo();
            c.close();
            c.reject();
            QTest::keyClick(&c, Qt::Key_Escape);
            Click(c, "btnAceptar");
            v.sigueAbierto = c.isVisible();
            // Counted before Cancelar is pressed, so a zero shows that the four ignored attempts
            // raised no message either.
            v.mensajesDuranteLaCorrida = static_cast<int>(guion.Mensajes().size());
            Click(c, "btnCancelar");
        });
        Click(c, "btnAceptar");
        v.barraOculta = Hijo<QProgressBar>(c, "pbAvance")->isHidden();
        v.abiertoAlFinal = c.isVisible();
        // The pointer is cleared while the dialog still exists, so a message shown after it has
        // gone does not reach through it.
        espia.dialogo = nullptr;
    });
    {
        guion.AlAbrir(QStringLiteral("FrmCnsPeriodos"), [&](QDialog& d) { Boton(d, "IDSIGPER"); });
        ledvora::FrmCnsPeriodos d;
        ledvora::CorreModal(d);
    }
    EXPECT_EQ(espia.enCorrida, QList<bool>({false, false})) << "shown once the run is over";
    EXPECT_TRUE(v.corria);
    EXPECT_TRUE(v.sigueAbierto);
    EXPECT_EQ(v.mensajesDuranteLaCorrida, 0);
    EXPECT_TRUE(v.barraOculta);
    EXPECT_TRUE(v.abiertoAlFinal);
    ASSERT_EQ(guion.Mensajes().size(), 2) << Textos().join(" | ").toStdString();
    EXPECT_EQ(guion.Mensajes()[0].texto,
              QStringLiteral("1007: Proceso creación del siguiente periodo abortado, por el usuario"));
    EXPECT_EQ(guion.Mensajes()[0].titulo, kTituloCrea);
    EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Critical);
    EXPECT_EQ(guion.Mensajes()[1].texto,
              QStringLiteral("Ocurrío un error al intentar crear el siguiente periodo, intente de nuevo"));
    EXPECT_EQ(guion.Mensajes()[1].icono, QMessageBox::Critical);
    // An invalid value means April has no row at all, so the aborted run left the periods table
    // without it.
    EXPECT_FALSE(Dato("IDPer", Clave(4)).isValid()) << "nothing created";
}

TEST_F(Periodos, UnaCreacionQueNoArrancaMuestraSuErrorYElDelDialogo) {
    Entra(4);
    ConLista([&](QDialog& d) {
        // The database goes out of reach once the list is read: the process cannot connect.
        pruebas::ApartaBase(pruebas::kServidor, pruebas::kBaseDatos);
        // The base is returned right after the click, while the list is still open, so that
        // closing the list and tearing down the test find it in place.
        Boton(d, "IDSIGPER");
        pruebas::DevuelveBase(pruebas::kServidor, pruebas::kBaseDatos);
    });
    const QList<pruebas::MensajeVisto>& m = guion.Mensajes();
    // Other messages may come before these, so the last two are read from the end; the check on
    // the size keeps those positions valid.
    ASSERT_GE(m.size(), 2) << Textos().join(" | ").toStdString();
    EXPECT_EQ(m[m.size() - 2].texto, QStringLiteral("1006: No fue posible establecer la conexión a la base de datos"));
    EXPECT_EQ(m[m.size() - 2].titulo, kTituloCrea);
    EXPECT_EQ(m[m.size() - 2].icono, QMessageBox::Critical);
    EXPECT_EQ(m.last().texto, QStringLiteral("Ocurrío un error al intentar inicializar el objeto"));
    EXPECT_EQ(m.last().titulo, QStringLiteral("Periodos"));
    EXPECT_EQ(m.last().icono, QMessageBox::Critical);
    EXPECT_FALSE(guion.Dialogos().contains(QStringLiteral("FrmCreaSigPer")));
}

// ---- The balance transfer

TEST_F(Periodos, ElTraspasoDelAjusteAEneroCorreDesdeElMenu) {
    EntraConVentana(pruebas::kMesAjuste);
    {
        // January of the next year, made from the adjustment period.
        umbrava::ClsEmpresa empresa = inst->Empresa();
        // The creation objects live in their own block and are destroyed before the transfer
        // dialog opens. Inicializa has to succeed before Ejecuta is called.
        ClsPeriodo actual = InstalacionPrueba::Periodo(pruebas::kMesAjuste);
        periflux::clsCreaSigPer crea;
        ASSERT_TRUE(crea.Inicializa(&empresa, &actual));
        ASSERT_TRUE(crea.Ejecuta());
    }
    bool cerrado = false;
    guion.AlAbrir(QStringLiteral("FrmTrasSaldos"), [&](QDialog& t) {
        EXPECT_EQ(t.windowTitle(), kTituloTras);
        // Starting from the adjustment period, the dialog proposes that period as source by year
        // alone, with the month picker off, and January 2005 as destination by month, with the
        // adjustment choice off.
        EXPECT_TRUE(Hijo<QCheckBox>(t, "chkDelPerAjt")->isChecked());
        EXPECT_TRUE(Sel(t, "dtpDelAnioAjt")->isEnabled());
        EXPECT_FALSE(Sel(t, "dtpPerDesde")->isEnabled());
        EXPECT_EQ(Sel(t, "dtpDelAnioAjt")->date().year(), kAnio);
        EXPECT_FALSE(Hijo<QCheckBox>(t, "chkAlPerAjt")->isChecked());
        EXPECT_FALSE(Sel(t, "dtpAlAnioAjt")->isEnabled());
        EXPECT_TRUE(Sel(t, "dtpPerHasta")->isEnabled());
        EXPECT_EQ(Sel(t, "dtpPerHasta")->date(), QDate(kAnio + 1, 1, 1));
        EXPECT_FALSE(Hijo<QCheckBox>(t, "chkAlPerAjt")->isTristate());
        EXPECT_TRUE(Hijo<QProgressBar>(t, "pbAvance")->isHidden());
        Click(t, "btnAceptar");
        cerrado = !t.isVisible();
    });
    Menu("ItmTraspSaldos");
    EXPECT_TRUE(cerrado);
    ASSERT_EQ(guion.Mensajes().size(), 1) << Textos().join(" | ").toStdString();
    EXPECT_EQ(guion.Mensajes()[0].texto, QStringLiteral("Traspaso de saldos ejecutado con éxito"));
    EXPECT_EQ(guion.Mensajes()[0].titulo, kTituloTras);
    EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Information);
}

TEST_F(Periodos, ElTraspasoRehusaUnMesDosVecesYUnSoloPeriodoTerminaConLaBarraVacia) {
    EntraConVentana(4);
    bool cerrado = false;
    // The starting values of -1 cannot pass the closing checks: an unread bar would have equal
    // minimum and maximum, and the last expectation asks for a true range.
    int minimo = -1, maximo = -1, valor = -1;
    guion.AlAbrir(QStringLiteral("FrmTrasSaldos"), [&](QDialog& t) {
        EXPECT_EQ(Sel(t, "dtpPerDesde")->date(), QDate(kAnio, 4, 1));
        EXPECT_EQ(Sel(t, "dtpPerHasta")->date(), QDate(kAnio, 5, 1));
        // April to April is refused before anything runs, so the dialog stays open with its bar
        // hidden and the same dialog can be used for a second try.
        Sel(t, "dtpPerHasta")->setDate(QDate(kAnio, 4, 1));
        Click(t, "btnAceptar");
        EXPECT_TRUE(t.isVisible());
        EXPECT_TRUE(Hijo<QProgressBar>(t, "pbAvance")->isHidden()) << "nothing ran";
        // From a month before the first period to the first: a range of one period.
        Sel(t, "dtpPerDesde")->setDate(QDate(kAnio - 1, 12, 1));
        // December 2003 to January 2004 passes the order check, but only January is stored, so
        // there is no pair of periods to carry a balance between. The run still ends in success
        // and its bar never leaves the minimum.
        Sel(t, "dtpPerHasta")->setDate(QDate(kAnio, 1, 1));
        Click(t, "btnAceptar");
        QProgressBar* barra = Hijo<QProgressBar>(t, "pbAvance");
        minimo = barra->minimum();
        maximo = barra->maximum();
        valor = barra->value();
        cerrado = !t.isVisible();
    });
    Menu("ItmTraspSaldos");
    ASSERT_EQ(guion.Mensajes().size(), 2) << Textos().join(" | ").toStdString();
    EXPECT_EQ(guion.Mensajes()[0].texto, QStringLiteral("El periodo fuente tiene que ser menor al periodo destino"));
    // Unlike the other messages here, this refusal comes in a plain box with no title, no icon and
    // a single Ok.
    EXPECT_EQ(guion.Mensajes()[0].titulo, QString());
    EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::NoIcon);
    EXPECT_EQ(guion.Mensajes()[0].botones, QMessageBox::Ok);
    EXPECT_EQ(guion.Mensajes()[1].texto, QStringLiteral("Traspaso de saldos ejecutado con éxito"));
    EXPECT_TRUE(cerrado);
    EXPECT_EQ(valor, minimo) << "empty";
    EXPECT_LT(minimo, maximo);
}

TEST_F(Periodos, UnTraspasoQueNoArrancaNoAbreElDialogo) {
    // The current period is past every stored one: no range to propose.
    EntraConVentana(4);
    // Only the current period in memory is moved, to January 2030; the stored ones still end with
    // 2004.
    ledvora::PeriodoActual().CreaConFIniyFFin(QDate(2030, 1, 1), QDate(2030, 1, 31));
    Menu("ItmTraspSaldos");
    ASSERT_EQ(guion.Mensajes().size(), 2) << Textos().join(" | ").toStdString();
    EXPECT_EQ(guion.Mensajes()[0].texto,
              QStringLiteral("1005: El periodo fuente o el periodo destino no pudieron ser establecidos"));
    EXPECT_EQ(guion.Mensajes()[0].titulo, kTituloTras);
    EXPECT_EQ(guion.Mensajes()[1].texto, QStringLiteral("Ocurrío un error al intentar inicializar el objeto"));
    EXPECT_EQ(guion.Mensajes()[1].icono, QMessageBox::Critical);
    // This holds only because EntraConVentana cleared the script after the login, whose own
    // dialogs would otherwise be listed.
    EXPECT_TRUE(guion.Dialogos().isEmpty());
}

}  // namespace
