// The change-of-period dialog, met as a user meets it: at the main window's first
// activation (or from its menu item), with the real company database and settings
// file, its messages answered by script.
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <ostream>

#include "ArnesPantallas.h"
#include "EntornoPruebas.h"
#include "base/Regional.h"
#include "shell/FrmCambPer.h"
#include "shell/FrmMainTovalix.h"
#include "shell/ModTovaLib.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/ClsVigilante.h"
#include "umbrava/Conexiones.h"
#include "utilvex/clsBiblioFunc.h"

namespace {

using pruebas::Guion;
using pruebas::kClaveAdmin;
using umbrava::ClsPeriodo;

// The dialog's window title, and also the title of its message boxes. The error raised while the
// tables are created is the exception: it has a title of its own, checked in the failed creation
// test.
const QString kTitulo = QStringLiteral("Cambio de período");
// The tests compare these texts whole, so accents and blanks count, down to the blank that ends
// kNoExiste.
const QString kPregunta1 =
    QStringLiteral("Aun no existe ningún período creado, ¿desea que el período elegido, sea su período de arranque?");
const QString kPregunta2 = QStringLiteral(
    "Si elige este período como período de arranque,no podra crear períodos anteriores a este, ¿Desea "
    "continuar?");
const QString kConsejo = QStringLiteral(
    "Utilice la opción mantenimiento base de datos o Importación de Fiscano a TOVALIX, para iniciar su "
    "contabilidad");
const QString kNoCreado = QStringLiteral("El período solicitado no ha sido creado");
const QString kNoExiste =
    QStringLiteral("El período solicitado no existe, y ya existen otros períodos, seleccione uno que exista ");
const QString kNoSePudo = QStringLiteral("No se pudo crear el periodo, intente de nuevo");
const QString kIniMayor = QStringLiteral("La fecha inicial de un periodo no puede ser mayor a su fecha final");
const QString kFinMenor = QStringLiteral("La fecha final de un periodo no puede ser menor a su fecha inicial");
const QString kDuracion = QStringLiteral("La duración de un período no puede ser mayor a un mes");

using pruebas::Hijo;

QDateEdit* Sel(QDialog& d, const char* nombre) { return Hijo<QDateEdit>(d, nombre); }

// The user enters a picker, sets its date and leaves it (for the Ayuda button,
// which does nothing).
void Deja(QDialog& d, const char* selector, const QDate& fecha) {
    // The picker's date is handled when the focus leaves it, so the three steps must stay in this
    // order: take the focus, set the date, give the focus away. Callers read the messages and the
    // current period right after this returns.
    QDateEdit* s = Sel(d, selector);
    // A fatal assertion in a helper returns from the helper alone; the calling test goes on with
    // its next line.
    ASSERT_TRUE(s->isEnabled()) << selector;
    s->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(s->hasFocus()) << selector;
    s->setDate(fecha);
    // This is the step that sets off the dialog's handling of the date. Without it the current
    // period would stay as it was, which AceptarConFoco checks through Pone.
    Hijo<QPushButton>(d, "btnAyuda")->setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(s->hasFocus()) << selector;
}

// The user enters a picker and sets its date, staying in it.
void Pone(QDialog& d, const char* selector, const QDate& fecha) {
    QDateEdit* s = Sel(d, selector);
    s->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(s->hasFocus()) << selector;
    s->setDate(fecha);
}

// Sends a mouse press and release instead of calling click(), so the button receives the events a
// user's mouse would give it, with any focus change they bring.
void Pulsa(QDialog& d, const char* boton) { QTest::mouseClick(Hijo<QAbstractButton>(d, boton), Qt::LeftButton); }

// The dialog becomes the active window (the window system's state first, then the application's).
void Activa(QDialog& d) {
    // A widget reports hasFocus() only while its window is the active one, so Deja and Pone would
    // fail their assertions in a dialog that had not been activated first.
    d.activateWindow();
    ASSERT_TRUE(pruebas::Espera([&] { return d.isActiveWindow(); }));
}

// The current period as the settings file holds it: first day, last day and whether it is an
// adjustment period. leido is false when the read did not succeed, so a test can tell that from a
// wrong date.
struct Estado {
    QDate ini, fin;
    bool ajt = false;
    bool leido = false;
};

// Reads the stored period back with the counterpart of the call that Prepara uses to write it; the
// two dates and the flag are filled in by reference.
Estado LeeIni() {
    Estado e;
    e.leido = utilvex::BiblioFunc().ObtParPerAct(e.ini, e.fin, e.ajt);
    return e;
}

// The whole text of the settings file. Comparing it with the copy taken as the dialog opened shows
// that nothing in the file changed, not just the period's keys.
QString Ini() { return pruebas::LeeArchivoConfig(QStringLiteral("Ledvora.ini")); }

// Tells whether company 1 has the accounts table of one period. perTxt is the short month name
// with the year, such as "feb2024" or "ene2027".
bool ExisteTablaCta(const QString& perTxt) {
    return ledvora::EmpresaActual()->ExisteTabla(utilvex::BiblioFunc().ArmaNomTabla(utilvex::CTA_DAT, 1, perTxt));
}

// A whole calendar month as a period. Mes(2024, 2) goes from 1 to 29 February 2024, since
// daysInMonth() counts the leap day, and its key is 202402. The month must be 1 to 12.
ClsPeriodo Mes(int anio, int mes) {
    ClsPeriodo p;
    p.CreaConFIniyFFin(QDate(anio, mes, 1), QDate(anio, mes, QDate(anio, mes, 1).daysInMonth()));
    return p;
}

// Sets up a company, starts the program and hands the dialog to the test. Prepara comes before
// Entra, because Entra starts the program on what Prepara stored. The dialog is met inside a
// callback, so what a test needs after it has closed is copied into the members below.
class CambioPeriodo : public pruebas::PruebaPantallas {
protected:
    // Company 1 with its database; its switch PerAjuste; the periods given created
    // (the first with all its tables, the others as rows of its periods table); the
    // current period of the settings file when one is given.
    void Prepara(bool perAjuste = false, const QList<ClsPeriodo>& periodos = {},
                 std::optional<ClsPeriodo> actual = std::nullopt) {
        pruebas::PreparaInstalacion();
        {
            // The inner block ends the life of these two objects before ReiniciaTodo runs, so the
            // setup's own company object is gone when the program starts.
            umbrava::ClsVigilante vigilante;
            ASSERT_TRUE(vigilante.AbreBDGlobal());
            // Done before the company object is created, so that whatever it reads of its row
            // already has the switch.
            if (perAjuste)
                umbrava::CnnBDGlobal()->Ejecuta(QStringLiteral("UPDATE Empresasm SET PerAjuste = 1 WHERE NumEmp = 1"));
            umbrava::ClsEmpresa empresa;
            empresa.Crea(1);
            empresa.ConectaBD();
            ASSERT_EQ(empresa.FEstado(), umbrava::CONECTADA);
            for (int i = 0; i < periodos.size(); ++i) {
                ClsPeriodo p = periodos.at(i);
                // The first period goes through the full creation because the periods table has to
                // exist before the rows of the others can be inserted into it.
                if (i == 0) {
                    ASSERT_TRUE(empresa.CreaTodTab(p));
                } else {
                    // These periods exist as rows only: key, first day and last day. Mes(2024, 3)
                    // gives 202403 with 1 and 31 March. No accounts table is made for them here,
                    // so a test that needs one must put its period first.
                    umbrava::CnnBDEmp()->Ejecuta(QStringLiteral("INSERT INTO ") +
                                                     utilvex::BiblioFunc().ArmaNomTabla(utilvex::PER_DAT, 1) +
                                                     QStringLiteral(" (IDPer, FecIni, FecFin) VALUES (?, ?, ?)"),
                                                 {p.ClvIniPer(), p.FechaInicial(), p.FechaFinal()});
                }
            }
        }
        // Without a given period nothing is written here, and the dialog then opens on today's
        // period, which is 15 January 2027 in these tests.
        if (actual) {
            ASSERT_TRUE(
                utilvex::BiblioFunc().SetParPerAct(actual->FechaInicial(), actual->FechaFinal(), actual->EsPerAjt()));
        }
        // Last on purpose: the database and the settings file must be complete before the restart,
        // since the program is then started on them.
        pruebas::ReiniciaTodo();
    }

    // Logs the administrator into company 1; the dialog that the main window opens
    // at its first activation meets `manejador`. Answers whether the dialog ran.
    bool Entra(std::function<void(QDialog&)> manejador) {
        // The handler is registered before the login because the dialog opens by itself once the
        // main window becomes active. It could not be added in time afterwards.
        corrio = false;
        // manejador is captured by copy, so the stored handler does not depend on this function's
        // parameter still being alive.
        guion.AlAbrir(QStringLiteral("FrmCambPer"), [this, manejador](QDialog& d) {
            // Set before anything that can fail, so a failed check in the handler is not also
            // reported as a dialog that did not open.
            corrio = true;
            Activa(d);
            // Both copies are taken before the test touches anything; they are what the refused
            // and cancelled cases compare with.
            iniAlAbrir = Ini();
            panelAlAbrir = Panel3();
            manejador(d);
            // Read as soon as the test's steps end. A handler that leaves the dialog open gives
            // false here, and result() is then still 0, which is QDialog::Rejected.
            cerradoAlFinal = !d.isVisible();
            resultado = d.result();
        });
        EXPECT_TRUE(pruebas::ArrancaConAcceso(guion, kClaveAdmin));
        // The dialog may open only after the login call has returned, so this waits until the
        // handler has been through it.
        return pruebas::Espera([&] { return corrio; });
    }

    // The text of the status bar panel that shows the current period, or an empty string while
    // there is no main window.
    static QString Panel3() {
        ledvora::FrmMainTovalix* v = ledvora::VentanaPrincipal();
        return v ? v->Panel(3)->text() : QString();
    }
    QStringList Textos() const { return guion.TextosMensajes(); }

    bool corrio = false;  // the handler has met the dialog (guion.Limpia() forgets the dialogs run)
    QString iniAlAbrir;
    QString panelAlAbrir;
    bool cerradoAlFinal = false;
    // Neither Rejected (0) nor Accepted (1), so a handler that was not run cannot pass for either.
    int resultado = -1;
};

// ---- The first period of a company

TEST_F(CambioPeriodo, PrimerPeriodoConSiYSiCreaLasTablasGuardaElPeriodoYLoMuestra) {
    Prepara();
    // The assertions inside this lambda return from the lambda, not from the test, so the checks
    // after Entra still run when one of them fails.
    ASSERT_TRUE(Entra([&](QDialog& d) {
        // No period yet: the dates wait for the month picker.
        EXPECT_FALSE(Sel(d, "dtpFecIniPer")->isEnabled());
        EXPECT_FALSE(Sel(d, "dtpFecFinPer")->isEnabled());
        Deja(d, "dtpPeriodo", QDate(2024, 2, 1));
        // Any day of the month will do for the picker; leaving it proposes the whole month.
        // February 2024 has 29 days, so the end also checks the leap year.
        EXPECT_EQ(Sel(d, "dtpFecIniPer")->date(), QDate(2024, 2, 1));
        EXPECT_EQ(Sel(d, "dtpFecFinPer")->date(), QDate(2024, 2, 29));
        // The dates open for editing because the company has no periods. With periods already
        // created they stay disabled, as the tests further down check.
        EXPECT_TRUE(Sel(d, "dtpFecIniPer")->isEnabled());
        EXPECT_TRUE(Sel(d, "dtpFecFinPer")->isEnabled());
        EXPECT_TRUE(guion.Mensajes().isEmpty());
        // Answers are queued before the click because the questions come up while the click is
        // being handled. They are used in order: the first for kPregunta1, the second for
        // kPregunta2.
        guion.Responde(QMessageBox::Yes);
        guion.Responde(QMessageBox::Yes);
        Pulsa(d, "btnAceptar");
    }));
    EXPECT_TRUE(cerradoAlFinal);
    EXPECT_EQ(resultado, QDialog::Accepted);
    ASSERT_EQ(guion.Mensajes().size(), 2) << Textos().join(" | ").toStdString();
    EXPECT_EQ(guion.Mensajes()[0].texto, kPregunta1);
    EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Question);
    EXPECT_EQ(guion.Mensajes()[1].texto, kPregunta2);
    EXPECT_EQ(guion.Mensajes()[1].icono, QMessageBox::Critical);
    for (const auto& m : guion.Mensajes()) {
        EXPECT_EQ(m.titulo, kTitulo);
        EXPECT_EQ(m.botones, QMessageBox::Yes | QMessageBox::No);
    }
    // The company's tables and its period 202402.
    umbrava::ClsEmpresa& empresa = *ledvora::EmpresaActual();
    EXPECT_EQ(empresa.NumPerCre(), 1);
    ClsPeriodo guardado;
    // The lookup starts from a single day, 20 February, and must come back with the stored period:
    // the key 202402 and the dates 1 and 29. The period passed in is filled from the row found.
    guardado.CreaConFIniyFFin(QDate(2024, 2, 20), QDate(2024, 2, 20));
    ASSERT_TRUE(empresa.ExistePeriodo(guardado));
    EXPECT_EQ(guardado.ClvIniPer(), 202402);
    EXPECT_EQ(guardado.FechaInicial(), QDate(2024, 2, 1));
    EXPECT_EQ(guardado.FechaFinal(), QDate(2024, 2, 29));
    EXPECT_TRUE(ExisteTablaCta(QStringLiteral("feb2024")));
    // This table's name has no period in it, unlike the accounts table above, so it shows that the
    // company's common tables were created as well.
    EXPECT_TRUE(empresa.ExisteTabla(utilvex::BiblioFunc().ArmaNomTabla(utilvex::MON_DAT, 1)));
    // The settings file and the status bar.
    const Estado ini = LeeIni();
    EXPECT_TRUE(ini.leido);
    EXPECT_EQ(ini.ini, QDate(2024, 2, 1));
    EXPECT_EQ(ini.fin, QDate(2024, 2, 29));
    EXPECT_FALSE(ini.ajt);
    // Checked in the raw text too, because reading the value back with the matching library call
    // would not show a change in the day/month/year form of the file.
    EXPECT_TRUE(Ini().contains(QStringLiteral("FecFinPer=29/02/2024")));
    EXPECT_EQ(Panel3(), QStringLiteral("Período actual: febrero2024"));
    EXPECT_EQ(ledvora::PeriodoActual().ClvIniPer(), 202402);
}

// The first period typed as a user types it: the month and year into the month
// picker, Tab out of it, then the start day over the date it proposes.
TEST_F(CambioPeriodo, PrimerPeriodoTecleadoConSuDiaDeInicio) {
    Prepara();
    ASSERT_TRUE(Entra([&](QDialog& d) {
        QDateEdit* periodo = Sel(d, "dtpPeriodo");
        periodo->setFocus(Qt::TabFocusReason);
        // The digits fill the month and then the year without a separator: 02, then 2024. The
        // picker shows no day, so the checks below compare only the month and the year.
        QTest::keyClicks(periodo, QStringLiteral("022024"));
        QTest::keyClick(periodo, Qt::Key_Tab);
        EXPECT_FALSE(periodo->hasFocus());
        EXPECT_EQ(periodo->date().month(), 2);
        EXPECT_EQ(periodo->date().year(), 2024);
        QDateEdit* inicio = Sel(d, "dtpFecIniPer");
        ASSERT_TRUE(inicio->isEnabled());
        inicio->setFocus(Qt::TabFocusReason);
        // The day is the first part of this picker, so two digits change 1 February to the 3rd.
        // The end stays on the 29th, and as both dates are in order within the month no message
        // appears.
        QTest::keyClicks(inicio, QStringLiteral("03"));
        QTest::keyClick(inicio, Qt::Key_Tab);
        EXPECT_FALSE(inicio->hasFocus());
        EXPECT_EQ(inicio->date(), QDate(2024, 2, 3));
        EXPECT_EQ(Sel(d, "dtpFecFinPer")->date(), QDate(2024, 2, 29));
        Pulsa(d, "btnCancelar");
    }));
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << Textos().join(" | ").toStdString();
}

// One way of not confirming the first period: the answers in the order they are used, and the
// messages expected in the order they appear.
struct SinConfirmar {
    const char* nombre;
    QList<QMessageBox::StandardButton> respuestas;
    QStringList mensajes;
};
// GoogleTest finds this overload through the namespace of its argument and uses it to show the
// case by name instead of as raw bytes. It must stay in the same namespace as the struct.
void PrintTo(const SinConfirmar& c, std::ostream* os) { *os << c.nombre; }
class PrimerPeriodoSinConfirmar : public CambioPeriodo, public ::testing::WithParamInterface<SinConfirmar> {};

// Refusing the creation is not refusing the period. No period or table is made and the advice
// appears, yet the dialog closes as accepted and April 2024 becomes the stored period.
TEST_P(PrimerPeriodoSinConfirmar, NoCreaNadaDaElConsejoYAceptaElPeriodo) {
    Prepara();
    ASSERT_TRUE(Entra([&](QDialog& d) {
        Deja(d, "dtpPeriodo", QDate(2024, 4, 1));
        for (auto r : GetParam().respuestas) guion.Responde(r);
        Pulsa(d, "btnAceptar");
    }));
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_EQ(Textos(), GetParam().mensajes);
    EXPECT_EQ(guion.Mensajes().last().icono, QMessageBox::Warning);
    EXPECT_EQ(guion.Mensajes().last().titulo, kTitulo);
    umbrava::ClsEmpresa& empresa = *ledvora::EmpresaActual();
    EXPECT_EQ(empresa.NumPerCre(), 0);
    EXPECT_FALSE(empresa.ExisteTabla(utilvex::BiblioFunc().ArmaNomTabla(utilvex::MON_DAT, 1)));
    EXPECT_FALSE(ExisteTablaCta(QStringLiteral("abr2024")));
    // Accepted all the same: stored and shown.
    const Estado ini = LeeIni();
    EXPECT_EQ(ini.ini, QDate(2024, 4, 1));
    EXPECT_EQ(ini.fin, QDate(2024, 4, 30));
    EXPECT_EQ(Panel3(), QStringLiteral("Período actual: abril2024"));
}

// No to the first question skips the second, so that case has one answer and two messages; Yes and
// then No goes through both questions to the advice.
INSTANTIATE_TEST_SUITE_P(
    Respuestas, PrimerPeriodoSinConfirmar,
    ::testing::Values(SinConfirmar{"SiNo", {QMessageBox::Yes, QMessageBox::No}, {kPregunta1, kPregunta2, kConsejo}},
                      SinConfirmar{"No", {QMessageBox::No}, {kPregunta1, kConsejo}}));

// Checks that a failed creation leaves nothing half made, and that the user can correct the dates
// in the same dialog and accept again.
TEST_F(CambioPeriodo, UnaCreacionFallidaLoDiceDejaElDialogoAbiertoYSinNadaGuardado) {
    Prepara();
    ASSERT_TRUE(Entra([&](QDialog& d) {
        Deja(d, "dtpPeriodo", QDate(2024, 2, 1));
        // An end in another month: warned, kept, and refused by the periods table.
        Deja(d, "dtpFecFinPer", QDate(2024, 3, 15));
        EXPECT_EQ(Textos(), QStringList{kDuracion});
        // Drops the duration warning, so that messages 0 to 3 below are those of the click: two
        // questions, the creation error and the request to try again.
        guion.Limpia();
        guion.Responde(QMessageBox::Yes);
        guion.Responde(QMessageBox::Yes);
        Pulsa(d, "btnAceptar");
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(guion.Mensajes().size(), 4) << Textos().join(" | ").toStdString();
        EXPECT_EQ(guion.Mensajes()[2].titulo, QStringLiteral("Error al intentar crear las tablas"));
        EXPECT_EQ(guion.Mensajes()[2].icono, QMessageBox::Critical);
        // Only the separator is required, so the test does not depend on the wording of the error.
        EXPECT_TRUE(guion.Mensajes()[2].texto.contains(QStringLiteral(": ")));
        EXPECT_EQ(guion.Mensajes()[3].texto, kNoSePudo);
        EXPECT_EQ(guion.Mensajes()[3].titulo, kTitulo);
        EXPECT_EQ(guion.Mensajes()[3].icono, QMessageBox::Warning);
        // The creation must be undone as a whole: no period counted and no accounts table left
        // behind for February.
        EXPECT_EQ(ledvora::EmpresaActual()->NumPerCre(), 0);
        EXPECT_FALSE(ExisteTablaCta(QStringLiteral("feb2024")));
        EXPECT_EQ(Ini(), iniAlAbrir);
        EXPECT_EQ(Panel3(), panelAlAbrir);
        // The same choice, mended, goes through.
        EXPECT_EQ(ledvora::PeriodoActual().FechaFinal(), QDate(2024, 3, 15));
        Deja(d, "dtpFecFinPer", QDate(2024, 2, 29));
        // Both questions are asked again because the company still has no period, so two new
        // answers are needed.
        guion.Responde(QMessageBox::Yes);
        guion.Responde(QMessageBox::Yes);
        Pulsa(d, "btnAceptar");
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(ledvora::EmpresaActual()->NumPerCre(), 1);
    EXPECT_EQ(Panel3(), QStringLiteral("Período actual: febrero2024"));
}

// ---- Months of a company that has periods

TEST_F(CambioPeriodo, UnMesNuncaCreadoSeAdvierteAlDejarloYSeRechazaAlAceptar) {
    // February and March exist and May does not. Leaving the picker and pressing Aceptar are
    // checked apart, as each gives its own warning: kNoCreado for the first, kNoExiste for the
    // second.
    Prepara(false, {Mes(2024, 2), Mes(2024, 3)}, Mes(2024, 3));
    ASSERT_TRUE(Entra([&](QDialog& d) {
        Deja(d, "dtpPeriodo", QDate(2024, 5, 1));
        EXPECT_EQ(Textos(), QStringList{kNoCreado});
        EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Warning);
        EXPECT_FALSE(Sel(d, "dtpFecIniPer")->isEnabled());
        EXPECT_FALSE(Sel(d, "dtpFecFinPer")->isEnabled());
        // Without this the warning from leaving the picker would still be in the list compared
        // after Aceptar.
        guion.Limpia();
        Pulsa(d, "btnAceptar");
        EXPECT_EQ(Textos(), QStringList{kNoExiste});
        EXPECT_EQ(guion.Mensajes()[0].titulo, kTitulo);
        EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Warning);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Ini(), iniAlAbrir);
        Pulsa(d, "btnCancelar");
    }));
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_EQ(ledvora::EmpresaActual()->NumPerCre(), 2);
}

TEST_F(CambioPeriodo, UnMesExistenteMuestraSusFechasGuardadasYSeAceptaDesdeElMenu) {
    ClsPeriodo marzo;  // stored from the 2nd: the stored dates are the ones that count
    marzo.CreaConFIniyFFin(QDate(2024, 3, 2), QDate(2024, 3, 31));
    Prepara(false, {Mes(2024, 2), marzo}, Mes(2024, 2));
    ASSERT_TRUE(Entra([&](QDialog&) {}));  // the first activation: closed by its close box
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_EQ(Panel3(), QStringLiteral("Período actual: febrero2024"));

    // The menu opens a second dialog, which needs its own handler. This one does not go through
    // Entra, so resultado and the copies taken at opening still belong to the first run.
    guion.AlAbrir(QStringLiteral("FrmCambPer"), [&](QDialog& d) {
        Activa(d);
        EXPECT_EQ(Sel(d, "dtpPeriodo")->date(), QDate(2024, 2, 1));
        Deja(d, "dtpPeriodo", QDate(2024, 3, 20));
        EXPECT_TRUE(guion.Mensajes().isEmpty()) << Textos().join(" | ").toStdString();
        EXPECT_FALSE(Sel(d, "dtpFecIniPer")->isEnabled());
        EXPECT_FALSE(Sel(d, "dtpFecFinPer")->isEnabled());
        // The picker was left on 20 March and moves to the 2nd, the first day of the stored
        // period. Neither the day chosen nor the first of the month is kept.
        EXPECT_EQ(Sel(d, "dtpPeriodo")->date(), QDate(2024, 3, 2));
        EXPECT_EQ(Sel(d, "dtpFecIniPer")->date(), QDate(2024, 3, 2));
        EXPECT_EQ(Sel(d, "dtpFecFinPer")->date(), QDate(2024, 3, 31));
        Pulsa(d, "btnAceptar");
        EXPECT_FALSE(d.isVisible());
    });
    ledvora::VentanaPrincipal()->Elemento(QStringLiteral("ItmPeriodo"))->trigger();
    // One dialog from the first activation and one from the menu item.
    EXPECT_EQ(guion.Dialogos().count(QStringLiteral("FrmCambPer")), 2);
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << Textos().join(" | ").toStdString();
    const Estado ini = LeeIni();
    EXPECT_EQ(ini.ini, QDate(2024, 3, 2));
    EXPECT_EQ(ini.fin, QDate(2024, 3, 31));
    EXPECT_FALSE(ini.ajt);
    EXPECT_EQ(Panel3(), QStringLiteral("Período actual: marzo2024"));
    EXPECT_EQ(ledvora::PeriodoActual().ClvIniPer(), 202403);
}

// ---- Cancelling

enum class Cierre { Cancelar, Esc, CajaDeCierre };
// Gives the three ways of closing a readable name in GoogleTest's output, found in the same way as
// the overload for SinConfirmar.
void PrintTo(Cierre c, std::ostream* os) {
    *os << (c == Cierre::Cancelar ? "Cancelar" : c == Cierre::Esc ? "Esc" : "CajaDeCierre");
}
class Cancela : public CambioPeriodo, public ::testing::WithParamInterface<Cierre> {};

TEST_P(Cancela, RestauraElPeriodoYNoGuardaNiMuestraNada) {
    // The adjustment switch is on because the steps below use the check box, which is disabled
    // without it.
    Prepara(true, {Mes(2024, 2), Mes(2024, 3)}, Mes(2024, 2));
    ASSERT_TRUE(Entra([&](QDialog& d) {
        // Several changes: another month, the adjustment period, another year.
        Deja(d, "dtpPeriodo", QDate(2024, 3, 1));
        QTest::mouseClick(Hijo<QCheckBox>(d, "chkPerAjt"), Qt::LeftButton);
        Deja(d, "dtpAnioPerAjt", QDate(2026, 12, 1));
        // Makes sure there is something to restore. An adjustment period counts as month 13 of its
        // year, so the December 2026 set above gives 202613.
        EXPECT_EQ(ledvora::PeriodoActual().ClvIniPer(), 202613);
        switch (GetParam()) {
        case Cierre::Cancelar: Pulsa(d, "btnCancelar"); break;
        // The key goes to the dialog itself; QDialog takes Escape as a rejection, and closing its
        // visible window ends the same way.
        case Cierre::Esc: QTest::keyClick(&d, Qt::Key_Escape); break;
        case Cierre::CajaDeCierre: d.close(); break;
        }
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(resultado, QDialog::Rejected);
    // The period in memory had changed three times, so this shows that it was put back and not
    // merely left unsaved.
    const ClsPeriodo& p = ledvora::PeriodoActual();
    EXPECT_FALSE(p.EsPerAjt());
    EXPECT_EQ(p.FechaInicial(), QDate(2024, 2, 1));
    EXPECT_EQ(p.FechaFinal(), QDate(2024, 2, 29));
    EXPECT_EQ(p.ClvIniPer(), 202402);
    EXPECT_EQ(Ini(), iniAlAbrir);
    EXPECT_EQ(Panel3(), QStringLiteral("Período actual: febrero2024"));
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << Textos().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formas, Cancela, ::testing::Values(Cierre::Cancelar, Cierre::Esc, Cierre::CajaDeCierre));

// The settings file names the adjustment period of 2024, but the company does not use them. The
// dialog opens on December instead, 202412 in place of 202413, with the adjustment controls
// disabled.
TEST_F(CambioPeriodo, SinPeriodosDeAjusteUnPeriodoDeAjusteGuardadoAbreEnDiciembreYCancelarLoConserva) {
    ClsPeriodo ajuste;
    ajuste.CreaPerAjt(2024);
    Prepara(false, {Mes(2024, 12)}, ajuste);
    ASSERT_TRUE(Entra([&](QDialog& d) {
        const ClsPeriodo& p = ledvora::PeriodoActual();
        EXPECT_FALSE(p.EsPerAjt());
        EXPECT_EQ(p.ClvIniPer(), 202412);
        EXPECT_FALSE(Hijo<QCheckBox>(d, "chkPerAjt")->isEnabled());
        EXPECT_FALSE(Hijo<QCheckBox>(d, "chkPerAjt")->isChecked());
        EXPECT_FALSE(Sel(d, "dtpAnioPerAjt")->isEnabled());
        EXPECT_TRUE(Sel(d, "dtpPeriodo")->isEnabled());
        EXPECT_EQ(Sel(d, "dtpPeriodo")->date(), QDate(2024, 12, 1));
        EXPECT_EQ(Sel(d, "dtpFecFinPer")->date(), QDate(2024, 12, 31));
        Deja(d, "dtpPeriodo", QDate(2024, 11, 1));
        Pulsa(d, "btnCancelar");
    }));
    const ClsPeriodo& p = ledvora::PeriodoActual();
    EXPECT_FALSE(p.EsPerAjt());
    // Cancelling returns to the December that the dialog opened with, not to the adjustment period
    // in the file. The file keeps its flag because opening the dialog does not rewrite it.
    EXPECT_EQ(p.ClvIniPer(), 202412);
    EXPECT_EQ(p.FechaInicial(), QDate(2024, 12, 1));
    EXPECT_EQ(p.FechaFinal(), QDate(2024, 12, 31));
    EXPECT_TRUE(LeeIni().ajt);  // nothing stored
}

// ---- The adjustment period

TEST_F(CambioPeriodo, LaCasillaDeAjusteHaceDelMesElPeriodoDeAjusteYQuitarlaDaDiciembre) {
    Prepara(true, {Mes(2024, 3)}, Mes(2024, 3));
    ASSERT_TRUE(Entra([&](QDialog& d) {
        auto* chk = Hijo<QCheckBox>(d, "chkPerAjt");
        EXPECT_TRUE(chk->isEnabled());
        EXPECT_FALSE(chk->isChecked());
        EXPECT_FALSE(Sel(d, "dtpAnioPerAjt")->isEnabled());
        EXPECT_TRUE(Sel(d, "dtpPeriodo")->isEnabled());
        EXPECT_EQ(Sel(d, "dtpAnioPerAjt")->date().year(), 2024);
        // A reference to the current period, not a copy: the checks below see each change the
        // dialog makes without asking for it again.
        const ClsPeriodo& p = ledvora::PeriodoActual();

        QTest::mouseClick(chk, Qt::LeftButton);
        EXPECT_TRUE(chk->isChecked());
        EXPECT_TRUE(p.EsPerAjt());
        // 2024 with 13 in the month's place. The dates are those of December 2024, so the key and
        // the flag are what tell the two periods apart.
        EXPECT_EQ(p.ClvIniPer(), 202413);
        EXPECT_EQ(p.ClvFinPer(), 202413);
        EXPECT_EQ(p.FechaInicial(), QDate(2024, 12, 1));
        EXPECT_EQ(p.FechaFinal(), QDate(2024, 12, 31));
        EXPECT_TRUE(Sel(d, "dtpAnioPerAjt")->isEnabled());
        EXPECT_FALSE(Sel(d, "dtpPeriodo")->isEnabled());
        EXPECT_FALSE(Sel(d, "dtpFecIniPer")->isEnabled());
        EXPECT_FALSE(Sel(d, "dtpFecFinPer")->isEnabled());
        EXPECT_EQ(Sel(d, "dtpPeriodo")->date(), QDate(2024, 12, 1));
        EXPECT_EQ(Sel(d, "dtpFecIniPer")->date(), QDate(2024, 12, 1));
        EXPECT_EQ(Sel(d, "dtpFecFinPer")->date(), QDate(2024, 12, 31));
        EXPECT_EQ(Sel(d, "dtpAnioPerAjt")->date().year(), 2024);

        // The year picker left on 2025: the adjustment period of 2025.
        Deja(d, "dtpAnioPerAjt", QDate(2025, 6, 1));
        // Only the year of the picker counts: 1 June 2025 gives 202513, with December's dates.
        EXPECT_EQ(p.ClvIniPer(), 202513);
        EXPECT_EQ(Sel(d, "dtpFecFinPer")->date(), QDate(2025, 12, 31));

        QTest::mouseClick(chk, Qt::LeftButton);
        EXPECT_FALSE(chk->isChecked());
        EXPECT_FALSE(p.EsPerAjt());
        // Clearing the box goes to December of the year last chosen, 202512, and not back to the
        // March 2024 the dialog opened with.
        EXPECT_EQ(p.ClvIniPer(), 202512);
        EXPECT_EQ(p.FechaInicial(), QDate(2025, 12, 1));
        EXPECT_EQ(p.FechaFinal(), QDate(2025, 12, 31));
        EXPECT_FALSE(Sel(d, "dtpAnioPerAjt")->isEnabled());
        EXPECT_TRUE(Sel(d, "dtpPeriodo")->isEnabled());
        EXPECT_FALSE(Sel(d, "dtpFecIniPer")->isEnabled());
        EXPECT_EQ(Sel(d, "dtpPeriodo")->date(), QDate(2025, 12, 1));
        // December 2025 was not created, yet the check box gives no warning. Leaving the month
        // picker on a month like that does.
        EXPECT_TRUE(guion.Mensajes().isEmpty()) << Textos().join(" | ").toStdString();
        Pulsa(d, "btnCancelar");
    }));
}

TEST_F(CambioPeriodo, UnPeriodoDeAjusteExistenteAbreMarcadoYSeAcepta) {
    ClsPeriodo ajuste;
    ajuste.CreaPerAjt(2024);
    // December and the adjustment period have the same dates and are stored as two rows, 202412
    // and 202413. The dialog must open on the second.
    Prepara(true, {Mes(2024, 12), ajuste}, ajuste);
    ASSERT_TRUE(Entra([&](QDialog& d) {
        EXPECT_TRUE(Hijo<QCheckBox>(d, "chkPerAjt")->isChecked());
        EXPECT_TRUE(Sel(d, "dtpAnioPerAjt")->isEnabled());
        EXPECT_FALSE(Sel(d, "dtpPeriodo")->isEnabled());
        EXPECT_EQ(Sel(d, "dtpAnioPerAjt")->date().year(), 2024);
        EXPECT_EQ(Sel(d, "dtpFecIniPer")->date(), QDate(2024, 12, 1));
        Pulsa(d, "btnAceptar");
    }));
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << Textos().join(" | ").toStdString();
    EXPECT_TRUE(LeeIni().ajt);
    EXPECT_EQ(Panel3(), QStringLiteral("Período actual: Ajt2024"));
}

// ---- The date pickers

TEST_F(CambioPeriodo, LasFechasDelPrimerPeriodoSeAdviertenYQuedanComoSeEscribieron) {
    // Each case changes one date of a period from 1 to 29 February 2024. A start on 10 March is
    // after the end and gives kIniMayor; a start on 15 January is in order but makes the period
    // too long and gives kDuracion. A start on the 29th or an end on the 1st makes a one-day
    // period, which is accepted without a message.
    const struct {
        const char* selector;
        QDate fecha;
        QString mensaje;  // empty: none
        // The state expected after the date is left: the first and last day of the current period,
        // and the date in the month picker.
        QDate ini, fin, mes;
    } casos[] = {
        {"dtpFecIniPer", QDate(2024, 3, 10), kIniMayor, QDate(2024, 3, 10), QDate(2024, 2, 29), QDate(2024, 3, 1)},
        {"dtpFecIniPer", QDate(2024, 1, 15), kDuracion, QDate(2024, 1, 15), QDate(2024, 2, 29), QDate(2024, 1, 1)},
        {"dtpFecIniPer", QDate(2024, 2, 29), QString(), QDate(2024, 2, 29), QDate(2024, 2, 29), QDate(2024, 2, 1)},
        {"dtpFecFinPer", QDate(2024, 1, 31), kFinMenor, QDate(2024, 2, 1), QDate(2024, 1, 31), QDate(2024, 1, 1)},
        {"dtpFecFinPer", QDate(2024, 3, 15), kDuracion, QDate(2024, 2, 1), QDate(2024, 3, 15), QDate(2024, 3, 1)},
        {"dtpFecFinPer", QDate(2024, 2, 1), QString(), QDate(2024, 2, 1), QDate(2024, 2, 1), QDate(2024, 2, 1)},
    };
    Prepara();
    ASSERT_TRUE(Entra([&](QDialog& d) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.fecha.toString(Qt::ISODate).toStdString() + " " + c.selector);
            Deja(d, "dtpPeriodo", QDate(2024, 2, 1));  // 1 to 29 February, dates editable
            // The list must hold just the message of the date under test, with nothing left from
            // the reset or the case before.
            guion.Limpia();
            Deja(d, c.selector, c.fecha);
            EXPECT_EQ(Textos(), c.mensaje.isEmpty() ? QStringList{} : QStringList{c.mensaje});
            if (!c.mensaje.isEmpty()) {
                EXPECT_EQ(guion.Mensajes()[0].titulo, kTitulo);
                EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Warning);
            }
            EXPECT_EQ(ledvora::PeriodoActual().FechaInicial(), c.ini);
            EXPECT_EQ(ledvora::PeriodoActual().FechaFinal(), c.fin);
            // The month picker follows the date's month and year (its day kept where the month has it).
            EXPECT_EQ(Sel(d, "dtpPeriodo")->date(), c.mes);
            EXPECT_EQ(Sel(d, c.selector)->date(), c.fecha);
        }
        Pulsa(d, "btnCancelar");
    }));
}

// The parameter is the way of accepting: true for the Enter key, false for a click.
class AceptarConFoco : public CambioPeriodo, public ::testing::WithParamInterface<bool> {};

TEST_P(AceptarConFoco, EnElSelectorDelMesCorreSuSalidaPrimero) {
    Prepara();
    ASSERT_TRUE(Entra([&](QDialog& d) {
        // Pone and not Deja: the focus must still be in the picker when the dialog is accepted.
        Pone(d, "dtpPeriodo", QDate(2024, 6, 1));
        // Changing the value is not leaving: nothing happened yet.
        EXPECT_EQ(ledvora::PeriodoActual().FechaInicial(), QDate(2027, 1, 15));
        guion.Responde(QMessageBox::No);
        if (GetParam())
            QTest::keyClick(Sel(d, "dtpPeriodo"), Qt::Key_Return);
        else
            Pulsa(d, "btnAceptar");
    }));
    EXPECT_EQ(resultado, QDialog::Accepted);
    // The extra parentheses keep the preprocessor from taking the comma between the braces as one
    // between macro arguments.
    EXPECT_EQ(Textos(), (QStringList{kPregunta1, kConsejo}));
    const Estado ini = LeeIni();
    // June is stored, so the picker's pending date was taken before the acceptance. Otherwise the
    // period of January 2027 would have been saved.
    EXPECT_EQ(ini.ini, QDate(2024, 6, 1));
    EXPECT_EQ(ini.fin, QDate(2024, 6, 30));
    EXPECT_EQ(Panel3(), QStringLiteral("Período actual: junio2024"));
}

// With the Enter key (the default button) and with a click on Aceptar.
INSTANTIATE_TEST_SUITE_P(TeclaOClic, AceptarConFoco, ::testing::Bool());

// ---- The dialog itself

TEST_F(CambioPeriodo, ElDialogoLlevaSusControlesTextosYNombresDeMesYAyudaNoHaceNada) {
    // No period is created but the settings file names February 2024, so the expected texts do not
    // depend on today's date.
    Prepara(true, {}, Mes(2024, 2));
    ASSERT_TRUE(Entra([&](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("FrmCambPer"));
        EXPECT_EQ(d.windowTitle(), kTitulo);
        EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(Hijo<QCheckBox>(d, "chkPerAjt")->text(), QStringLiteral("Período de ajuste"));
        // The ampersand marks the shortcut letter, and the buddy checked below is the control that
        // the shortcut moves to.
        EXPECT_EQ(Hijo<QLabel>(d, "labPeriodo")->text(), QStringLiteral("&Período:"));
        EXPECT_EQ(Hijo<QLabel>(d, "labPeriodo")->buddy(), Sel(d, "dtpPeriodo"));
        EXPECT_EQ(Hijo<QGroupBox>(d, "fraFechas")->title(), QStringLiteral("Fechas"));
        EXPECT_EQ(Hijo<QLabel>(d, "labInicio")->text(), QStringLiteral("Inicio:"));
        EXPECT_EQ(Hijo<QLabel>(d, "labFin")->text(), QStringLiteral("Fin:"));
        EXPECT_EQ(Hijo<QPushButton>(d, "btnAceptar")->text(), QStringLiteral("&Aceptar"));
        EXPECT_EQ(Hijo<QPushButton>(d, "btnCancelar")->text(), QStringLiteral("&Cancelar"));
        EXPECT_EQ(Hijo<QPushButton>(d, "btnAyuda")->text(), QStringLiteral("A&yuda"));
        for (const char* s : {"dtpAnioPerAjt", "dtpPeriodo", "dtpFecIniPer", "dtpFecFinPer"})
            EXPECT_TRUE(Sel(d, s)->calendarPopup()) << s;
        // The year only; the month name and year; day, month name and year.
        EXPECT_EQ(Sel(d, "dtpAnioPerAjt")->text(), QStringLiteral("2024"));
        for (int mes = 1; mes <= 12; ++mes) {
            const QDate fecha(2024, mes, 1);
            // Set directly, without the focus, to check the text alone. It also works on the start
            // date, which is disabled at this point.
            Sel(d, "dtpPeriodo")->setDate(fecha);
            Sel(d, "dtpFecIniPer")->setDate(fecha);
            // The expected name comes from the application's own month names, so the picker must
            // show those whatever the language of the system.
            const QString nombre = base::regional::MesCompleto(mes);
            EXPECT_EQ(Sel(d, "dtpPeriodo")->text(), nombre + QStringLiteral(" 2024"));
            EXPECT_EQ(Sel(d, "dtpFecIniPer")->text(), QStringLiteral("1 de ") + nombre + QStringLiteral(" de 2024"));
        }
        // "A&yuda" does nothing.
        Sel(d, "dtpPeriodo")->setDate(QDate(2024, 2, 1));
        Pulsa(d, "btnAyuda");
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(guion.Mensajes().isEmpty());
        // The pickers went through twelve months without being entered and left, so the current
        // period is still the one from the settings file.
        EXPECT_EQ(ledvora::PeriodoActual().ClvIniPer(), 202402);
        Pulsa(d, "btnCancelar");
    }));
}

TEST_F(CambioPeriodo, UnFalloDeLaBaseDeDatosSeMuestraYElDialogoSigueAbierto) {
    Prepara(false, {Mes(2024, 2)}, Mes(2024, 2));
    ASSERT_TRUE(Entra([&](QDialog& d) {
        // With the company's connection closed, the lookup of the chosen month fails. This stands
        // for a database lost while the dialog is open.
        umbrava::CnnBDEmp()->Cerrar();
        Deja(d, "dtpPeriodo", QDate(2024, 3, 1));
        ASSERT_EQ(guion.Mensajes().size(), 1);
        EXPECT_EQ(guion.Mensajes()[0].titulo, kTitulo);
        EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Critical);
        EXPECT_TRUE(guion.Mensajes()[0].texto.contains(QStringLiteral(": "))) << Textos().join("").toStdString();
        EXPECT_TRUE(d.isVisible());
        Pulsa(d, "btnAceptar");
        // A total, not a new count: the error from leaving the picker and the one from Aceptar.
        // The list is not cleared in between.
        EXPECT_EQ(guion.Mensajes().size(), 2);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Ini(), iniAlAbrir);
        Pulsa(d, "btnCancelar");
    }));
    // The period was restored while the connection was still closed, so cancelling must not depend
    // on the database.
    EXPECT_EQ(ledvora::PeriodoActual().ClvIniPer(), 202402);
}

// ---- From a fresh start

TEST_F(CambioPeriodo, DesdeUnArranqueNuevoSeAceptaElPrimerPeriodoYSeVeEnLaBarraDeEstado) {
    // Prepara and Entra are not used here. The program starts with nothing set up, so the dialog
    // that creates the administrator's password comes first and needs its own handler.
    guion.AlAbrir(QStringLiteral("FrmClaveAdmin"), [](QDialog& d) {
        Hijo<QLineEdit>(d, "txtClave")->setText(kClaveAdmin);
        Hijo<QLineEdit>(d, "txtConfirma")->setText(kClaveAdmin);
        Hijo<QPushButton>(d, "btnAceptar")->click();
    });
    guion.AlAbrir(QStringLiteral("FrmDialAcceso"), [](QDialog& d) {
        Hijo<QLineEdit>(d, "txtClave")->setText(kClaveAdmin);
        Hijo<QPushButton>(d, "btnAceptar")->click();
    });
    guion.AlAbrir(QStringLiteral("FrmCambPer"), [&](QDialog& d) {
        Activa(d);
        EXPECT_EQ(Sel(d, "dtpPeriodo")->date(), QDate(2027, 1, 15));  // today's period
        // The month is the one already shown, but leaving the picker still turns the single day of
        // today's period into the whole month, 1 to 31 January.
        Deja(d, "dtpPeriodo", QDate(2027, 1, 1));
        guion.Responde(QMessageBox::Yes);
        guion.Responde(QMessageBox::Yes);
        Pulsa(d, "btnAceptar");
    });
    ASSERT_TRUE(ledvora::Main());
    ASSERT_TRUE(pruebas::Espera([&] { return guion.Dialogos().contains(QStringLiteral("FrmCambPer")); }));
    // The order matters as well: the password is created, then used to log in, and only then is
    // the period asked for.
    EXPECT_EQ(guion.Dialogos(), (QStringList{"FrmClaveAdmin", "FrmDialAcceso", "FrmCambPer"}));
    EXPECT_EQ(Textos(), (QStringList{kPregunta1, kPregunta2}));
    EXPECT_EQ(Panel3(), QStringLiteral("Período actual: enero2027"));
    EXPECT_EQ(ledvora::EmpresaActual()->NumPerCre(), 1);
    // The accounts table of the new period shows that the creation went through from an empty
    // start, without any of the fixture's preparation.
    EXPECT_TRUE(ExisteTablaCta(QStringLiteral("ene2027")));
    const Estado ini = LeeIni();
    EXPECT_EQ(ini.ini, QDate(2027, 1, 1));
    EXPECT_EQ(ini.fin, QDate(2027, 1, 31));
}

}  // namespace
