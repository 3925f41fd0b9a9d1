// The journal-entry list view with its filter dialog and search bar, on the test
// installation, through the real query object and widgets, as a user meets them.
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "PantallasInstalacion.h"
#include "cribalo/clsCamposFiltrado.h"
#include "cuentas_polizas/FrmBuscaPol.h"
#include "umbrava/ClsPeriodo.h"

namespace {

using ledvora::FrmCnsPolizas;
using pruebas::Hijo;
using pruebas::kAbril;
using pruebas::kAnio;

// Fixture for the tests below. They store entries with Guarda, open the view with AbrePolizas,
// press its toolbar through Boton and read `guion`, which supplies the answers to message boxes
// and records what was shown. Entries go in before the view opens, so its first load already lists
// them.
class Polizas : public pruebas::PantallasInstalacion {
protected:
    // Runs the filter dialog from the toolbar; `manejador` works on it as a user.
    void Filtro(FrmCnsPolizas& v, std::function<void(QDialog&)> manejador) {
        // The handler is registered before the button is pressed, because the dialog opens during
        // that press. It has run by the time Filtro returns, so callers may capture locals by
        // reference and check them afterwards. Each handler has to close the dialog itself.
        guion.AlAbrir(QStringLiteral("FrmDialFiltPol"), [manejador](QDialog& d) {
            // Qt gives keyboard focus to widgets of the active window, so the focus changes made
            // in `manejador` count only once the dialog is active. The ASSERT leaves just this
            // lambda: on failure `manejador` is skipped and the test body carries on.
            d.activateWindow();
            ASSERT_TRUE(pruebas::Espera([&] { return d.isActiveWindow(); }));
            manejador(d);
        });
        Boton(v, "IDFILTRAR");
    }
    // Returns a reference to the view's live criteria, numbered from 1. The tests read 1 as the
    // type, 2 as the first number, 5 as the last entry date and 8 as the last capture date.
    static cribalo::clsCamposFiltrado& Campos(FrmCnsPolizas& v) { return v.pfoCnsCabPol->CamposDeFiltrado(); }
    // The user enters a control, changes it and presses Aceptar.
    static void EscribeYAcepta(QDialog& d, QWidget* control, const std::function<void()>& cambio) {
        // Focus comes first, so whatever the control does on entry happens with its old value and
        // the change follows, as with a real user.
        control->setFocus(Qt::MouseFocusReason);
        cambio();
        pruebas::Pulsa(d, "btnAceptar");
    }
};

TEST_F(Polizas, LaColumnaAuditadaMuestraSiYNo) {
    Guarda(QStringLiteral("Dr"), 1);
    Guarda(QStringLiteral("Dr"), 2);
    // Marks just entry 2, so the same column must show No in row 0 and Si in row 1. It runs before
    // the view opens because the view reads the table on loading.
    Ejecuta(QStringLiteral("UPDATE %1 SET BandAudi = 1 WHERE NumPol = 2"));
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Pólizas"));
    EXPECT_EQ(v->Tag(), QStringLiteral("10300"));
    ASSERT_EQ(Filas(*v), 2);
    EXPECT_EQ(Mostrado(*v, 0, 1), QStringLiteral("1"));
    EXPECT_EQ(Mostrado(*v, 0, 4), QStringLiteral("No"));
    EXPECT_EQ(Mostrado(*v, 1, 4), QStringLiteral("Si"));
    // Takes the cell's stored value and formats it here, instead of reading the displayed text.
    // The 5th of April is the date Guarda gives an entry when no month or day is passed.
    EXPECT_EQ(ledvora::RejillaQt::TextoCelda(Grid(*v)->Valor(0, 2), QString()), QStringLiteral("05/04/2004"));
    EXPECT_NE(v->pfoFmtBandAudi, nullptr);
}

TEST_F(Polizas, ModificarYEliminarSinPolizasDicenQueLaTablaEstaVacia) {
    // Opens month 5, where this test stores nothing, so both buttons act on an empty list.
    FrmCnsPolizas* v = AbrePolizas(5);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(Filas(*v), 0);
    Boton(*v, "IDMODIFICAR");
    Boton(*v, "IDELIMINAR");
    EXPECT_EQ(guion.TextosMensajes(),
              QStringList({QStringLiteral("La tabla está vacía"), QStringLiteral("La tabla está vacía")}));
    EXPECT_EQ(guion.Mensajes().first().titulo, QStringLiteral("Consulta de pólizas"));
    // Message boxes and dialogs are recorded separately: two messages and no dialog mean that both
    // buttons stopped before opening an edit form.
    EXPECT_TRUE(guion.Dialogos().isEmpty());
}

TEST_F(Polizas, EliminarPreguntaYBorraSoloEnUnPeriodoAbierto) {
    Guarda(QStringLiteral("Dr"), 1);
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    // No changes nothing.
    guion.Responde(QMessageBox::No);
    Boton(*v, "IDELIMINAR");
    ASSERT_EQ(guion.Mensajes().size(), 1);
    EXPECT_EQ(guion.Mensajes()[0].texto, QStringLiteral("¿Esta seguro de que desea eliminar la póliza?"));
    EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Question);
    EXPECT_EQ(Filas(*v), 1);
    // Yes in April removes it, and the panel tells the posting's outcome.
    guion.Limpia();
    // The answer is set before the press, since the question appears while the button is being
    // handled. The script was cleared first so that the count below covers this attempt alone.
    guion.Responde(QMessageBox::Yes);
    Boton(*v, "IDELIMINAR");
    // The single message is the question itself. Success is reported in the panel, not in a second
    // box.
    EXPECT_EQ(guion.TextosMensajes().size(), 1) << guion.TextosMensajes().join(" | ").toStdString();
    EXPECT_EQ(Filas(*v), 0);
    EXPECT_EQ(Panel1(), QStringLiteral("¡Movimiento registrado con exito!"));
}

TEST_F(Polizas, EliminarEnUnPeriodoCerradoMuestraElErrorYLaPolizaSeQueda) {
    // The third argument is the month. The entry goes into March, which is closed here, and the
    // view is opened on that same month to list it.
    Guarda(QStringLiteral("Dr"), 1, 3);
    FrmCnsPolizas* v = AbrePolizas(3);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(Filas(*v), 1);
    guion.Responde(QMessageBox::Yes);
    Boton(*v, "IDELIMINAR");
    const QStringList textos = guion.TextosMensajes();
    // Three messages in order: the confirmation, the numbered error and the closing notice. This
    // is an ASSERT because the lines below index the list and would read past its end if one were
    // absent.
    ASSERT_EQ(textos.size(), 3) << textos.join(" | ").toStdString();
    EXPECT_TRUE(textos[1].startsWith(QStringLiteral("1006: "))) << textos[1].toStdString();
    EXPECT_EQ(guion.Mensajes()[1].titulo, QStringLiteral("Error consulta de pólizas"));
    EXPECT_EQ(textos[2], QStringLiteral("Ocurrio un error al intentar eliminar la póliza"));
    EXPECT_EQ(guion.Mensajes()[2].icono, QMessageBox::NoIcon);
    EXPECT_EQ(Filas(*v), 1);
    EXPECT_EQ(Panel1(), QStringLiteral("¡Ocurrio un error ... !"));
}

TEST_F(Polizas, SinElDerechoDeEliminarNoTieneDerecho) {
    Guarda(QStringLiteral("Dr"), 1);
    // The user has to exist before AbrePolizas opens the view under that name.
    pruebas::AgregaUsuario(1, QStringLiteral("PRU001"), QStringLiteral("Prueba"), QStringLiteral("10300020300"));
    FrmCnsPolizas* v = AbrePolizas(kAbril, QStringLiteral("PRU001"));
    ASSERT_NE(v, nullptr);
    Boton(*v, "IDELIMINAR");
    // Exactly one message: the right is checked before the confirmation, so a user without it is
    // never asked the question.
    EXPECT_EQ(guion.TextosMensajes(), QStringList(QStringLiteral("No tiene derecho")));
    EXPECT_EQ(Filas(*v), 1);
}

// ---- The filter dialog

TEST_F(Polizas, ElFiltroMuestraLosValoresPorDefectoYCancelarLosDeja) {
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    // Proves that the handler ran. If the dialog failed to open, none of the checks inside the
    // lambda would execute and the test would pass without testing anything.
    bool visto = false;
    Filtro(*v, [&](QDialog& d) {
        visto = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Filtrar pólizas"));
        EXPECT_TRUE(Hijo<QRadioButton>(d, "optTodTip")->isChecked());
        EXPECT_EQ(Hijo<QRadioButton>(d, "optTodTip")->text(), QStringLiteral("Inc&luye todas"));
        EXPECT_FALSE(Hijo<QComboBox>(d, "cmbTipoPol")->isEnabled());
        EXPECT_TRUE(Hijo<QRadioButton>(d, "optTodNum")->isChecked());
        EXPECT_EQ(Hijo<QRadioButton>(d, "optTodNum")->text(), QStringLiteral("Incluye tod&os"));
        EXPECT_EQ(pruebas::Caja(d, "txtDesde")->text(), QStringLiteral("1"));
        // One below 2147483647, the largest signed 32-bit integer.
        EXPECT_EQ(pruebas::Caja(d, "txtHasta")->text(), QStringLiteral("2147483646"));
        EXPECT_FALSE(pruebas::Caja(d, "txtDesde")->isEnabled());
        EXPECT_FALSE(pruebas::Caja(d, "txtHasta")->isEnabled());
        EXPECT_EQ(Hijo<QDateEdit>(d, "dtpFecDesde")->date(), QDate(kAnio, 4, 1));
        EXPECT_EQ(Hijo<QDateEdit>(d, "dtpFecHasta")->date(), QDate(kAnio, 4, 30));
        EXPECT_EQ(Hijo<QDateEdit>(d, "dtpFecDesde")->text(), QStringLiteral("01abril2004"));
        EXPECT_TRUE(Hijo<QRadioButton>(d, "optAudiyNoAudi")->isChecked());
        EXPECT_EQ(Hijo<QRadioButton>(d, "optAudiyNoAudi")->text(), QStringLiteral("Auditadas &y no auditadas"));
        // The two date ranges differ by default: entry dates cover the open month, 1 to 30 April,
        // while capture dates cover the whole year.
        EXPECT_EQ(Hijo<QDateEdit>(d, "dtpFecCapDesde")->date(), QDate(kAnio, 1, 1));
        EXPECT_EQ(Hijo<QDateEdit>(d, "dtpFecCapHasta")->date(), QDate(kAnio, 12, 31));
        pruebas::Pulsa(d, "btnCancelar");
    });
    EXPECT_TRUE(visto);
    // Walks the eight criteria, comparing them as text; the streamed number tells which one
    // differs.
    for (int n = 1; n <= 8; ++n) {
        const cribalo::clsCampoFiltrado& c = Campos(*v).Item(n);
        EXPECT_EQ(c.Valor().toString(), c.Defecto().toString()) << n;
    }
    EXPECT_TRUE(guion.TextosMensajes().isEmpty());
}

TEST_F(Polizas, ElFiltroRechazaNumerosYFechasFueraDeOrdenODeRango) {
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    // Each case drives the open dialog into one refusal. The title is kept per case because the
    // dialog uses both "Filtrar póliza" and "Filtrar pólizas".
    struct Caso {
        const char* nombre;
        std::function<void(QDialog&)> accion;
        const char* mensaje;
        const char* titulo;
    } casos[] = {
        {"número cero",
         [](QDialog& d) {
             // The number boxes are disabled while every number is included, and a disabled widget
             // takes no focus, so the range option has to be chosen first.
             Hijo<QRadioButton>(d, "optRanNum")->click();
             // The case lambdas capture nothing, not even `this`; they can call EscribeYAcepta
             // because it is static.
             EscribeYAcepta(d, pruebas::Caja(d, "txtDesde"), [&] { pruebas::Caja(d, "txtDesde")->setText("0"); });
         },
         "El número de una póliza tiene que ser mayor que cero", "Filtrar póliza"},
        {"número inicial mayor",
         [](QDialog& d) {
             Hijo<QRadioButton>(d, "optRanNum")->click();
             pruebas::Caja(d, "txtHasta")->setText("5");
             // 9 against an upper limit of 5 puts the range in reverse. Both numbers are valid by
             // themselves, so only the order check can refuse them.
             EscribeYAcepta(d, pruebas::Caja(d, "txtDesde"), [&] { pruebas::Caja(d, "txtDesde")->setText("9"); });
         },
         "El número inicial de la póliza debe ser menor o igual al número final", "Filtrar póliza"},
        {"texto",
         [](QDialog& d) {
             Hijo<QRadioButton>(d, "optRanNum")->click();
             EscribeYAcepta(d, pruebas::Caja(d, "txtHasta"), [&] { pruebas::Caja(d, "txtHasta")->setText("x"); });
         },
         "Capture un número de póliza", "Filtrar pólizas"},
        {"fin antes del inicio",
         [](QDialog& d) {
             auto* f = Hijo<QDateEdit>(d, "dtpFecHasta");
             // 31 March falls before the default start, 1 April, so the order of the two dates is
             // what gets reported.
             EscribeYAcepta(d, f, [&] { f->setDate(QDate(kAnio, 3, 31)); });
         },
         "La fecha final debe ser mayor o igual a la fecha inicial", "Filtrar pólizas"},
        {"fecha del mes anterior",
         [](QDialog& d) {
             auto* f = Hijo<QDateEdit>(d, "dtpFecDesde");
             // The same 31 March as a start date is in order, since it precedes 30 April. The
             // refusal therefore comes from the date lying outside the open month.
             EscribeYAcepta(d, f, [&] { f->setDate(QDate(kAnio, 3, 31)); });
         },
         "Fecha inválida", "Filtrar pólizas"},
        {"fecha del mes anterior, tecleada",
         [](QDialog& d) {
             auto* f = Hijo<QDateEdit>(d, "dtpFecDesde");
             // Tab focus makes QDateEdit select its first section, the day, so the typed digits
             // start there. April has no day 31, so the check on the date also proves that the day
             // survives until the month is typed.
             f->setFocus(Qt::TabFocusReason);
             QTest::keyClicks(f, QStringLiteral("31/03"));
             EXPECT_EQ(f->date(), QDate(kAnio, 3, 31));
             pruebas::Pulsa(d, "btnAceptar");
         },
         "Fecha inválida", "Filtrar pólizas"},
        {"captura del año siguiente",
         [](QDialog& d) {
             auto* f = Hijo<QDateEdit>(d, "dtpFecCapHasta");
             // 2 January of the next year lies just past the default upper limit, 31 December.
             EscribeYAcepta(d, f, [&] { f->setDate(QDate(kAnio + 1, 1, 2)); });
         },
         "Fecha inválida", "Filtrar pólizas"},
    };
    // All cases share one view, so the messages are cleared on each pass and the dialog is opened
    // afresh.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        guion.Limpia();
        bool abierto = false;
        Filtro(*v, [&](QDialog& d) {
            c.accion(d);
            // Read after the refused Aceptar and before Cancelar closes the dialog; any later it
            // would be false regardless.
            abierto = d.isVisible();
            pruebas::Pulsa(d, "btnCancelar");
        });
        ASSERT_FALSE(guion.Mensajes().isEmpty());
        EXPECT_EQ(guion.Mensajes().last().texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(guion.Mensajes().last().titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(guion.Mensajes().last().icono, QMessageBox::Warning);
        EXPECT_TRUE(abierto) << "a refusal keeps the dialog";
    }
    // No refusal wrote its field.
    EXPECT_EQ(Campos(*v).Item(2).Valor().toInt(), 1);
    // The refused values were 31 March here and 2 January 2005 below; both criteria still hold
    // their defaults.
    EXPECT_EQ(Campos(*v).Item(5).Valor().toDate(), QDate(kAnio, 4, 30));
    EXPECT_EQ(Campos(*v).Item(8).Valor().toDate(), QDate(kAnio, 12, 31));
}

TEST_F(Polizas, CancelarNoFiltraPeroElSiguienteAceptarAplicaElCambio) {
    Guarda(QStringLiteral("Dr"), 1);
    Guarda(QStringLiteral("Dr"), 2);
    Guarda(QStringLiteral("In"), 1);
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(Filas(*v), 3);
    Filtro(*v, [](QDialog& d) {
        Hijo<QRadioButton>(d, "optRanNum")->click();
        pruebas::Caja(d, "txtDesde")->setFocus(Qt::MouseFocusReason);
        pruebas::Caja(d, "txtDesde")->setText("2");
        // Moving the focus away ends the edit of txtDesde, and that stores the 2 in the criterion
        // although the dialog is cancelled afterwards.
        pruebas::Caja(d, "txtHasta")->setFocus(Qt::TabFocusReason);
        // A type chosen while "every type" holds writes nothing.
        Hijo<QRadioButton>(d, "optTipEsp")->click();
        Hijo<QRadioButton>(d, "optTodTip")->click();
        pruebas::Pulsa(d, "btnCancelar");
    });
    EXPECT_TRUE(guion.TextosMensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
    EXPECT_EQ(Campos(*v).Item(2).Valor().toInt(), 2);
    EXPECT_EQ(Campos(*v).Item(1).Valor().toString(), QStringLiteral("T"));
    // The criterion has changed but the query has not been filtered again, so all three entries
    // remain listed.
    EXPECT_EQ(Filas(*v), 3);
    // The next opening shows the range and Aceptar applies it.
    Filtro(*v, [](QDialog& d) {
        EXPECT_TRUE(Hijo<QRadioButton>(d, "optRanNum")->isChecked());
        EXPECT_EQ(pruebas::Caja(d, "txtDesde")->text(), QStringLiteral("2"));
        pruebas::Pulsa(d, "btnAceptar");
    });
    // From 2 upwards leaves Dr 2 alone, as Dr 1 and In 1 fall below the range.
    ASSERT_EQ(Filas(*v), 1);
    EXPECT_EQ(Mostrado(*v, 0, 1), QStringLiteral("2"));
    // A specific type, chosen by the user, joins the criterion.
    Filtro(*v, [](QDialog& d) {
        // Lifts the range kept from the previous opening; with it still in force, In 1 would be
        // excluded by its number.
        Hijo<QRadioButton>(d, "optTodNum")->click();
        Hijo<QRadioButton>(d, "optTipEsp")->click();
        auto* tipos = Hijo<QComboBox>(d, "cmbTipoPol");
        tipos->setCurrentIndex(tipos->findText(QStringLiteral("In")));
        // QComboBox emits `activated` only for a user's choice, not for setCurrentIndex, so the
        // signal is raised by hand.
        emit tipos->activated(tipos->currentIndex());
        pruebas::Pulsa(d, "btnAceptar");
    });
    ASSERT_EQ(Filas(*v), 1);
    EXPECT_EQ(Mostrado(*v, 0, 0), QStringLiteral("In"));
    Boton(*v, "IDRESTAURAR");
    EXPECT_EQ(Filas(*v), 3);
}

TEST_F(Polizas, ConLosValoresPorDefectoUnaPolizaCapturadaDespuesDelAnioQuedaOculta) {
    Guarda(QStringLiteral("Dr"), 1);
    Guarda(QStringLiteral("Dr"), 2);
    Ejecuta(QStringLiteral("UPDATE %1 SET FechaCapt = '2005-01-10 00:00:00' WHERE NumPol = 2"));
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    // Opening the view does not apply the default criteria, so the entry captured in 2005 is still
    // listed.
    ASSERT_EQ(Filas(*v), 2);
    // Accepting untouched defaults does apply them, and 10 January 2005 lies beyond the capture
    // limit of 31 December 2004.
    Filtro(*v, [](QDialog& d) { pruebas::Pulsa(d, "btnAceptar"); });
    ASSERT_EQ(Filas(*v), 1);
    EXPECT_EQ(Mostrado(*v, 0, 1), QStringLiteral("1"));
}

// ---- The search bar

TEST_F(Polizas, LaBarraEncuentraLaPolizaConAmbosBotonesYQuitaElFiltro) {
    Guarda(QStringLiteral("Dr"), 1);
    Guarda(QStringLiteral("Dr"), 2, kAbril, 50.0, 9);
    Guarda(QStringLiteral("In"), 1);
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    // A filter first: only type "In".
    Campos(*v).Item(1).setValor(QStringLiteral("In"));
    // Setting the criterion does not narrow the list by itself; Filtrar applies it.
    v->pfoCnsCabPol->Filtrar();
    ASSERT_EQ(Filas(*v), 1);

    Boton(*v, "IDBUSCAR");
    ledvora::FrmBuscaPol* b = v->BarraBusqueda();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Buscar póliza"));
    EXPECT_EQ(pruebas::Caja(*b, "txtNumPol")->text(), QStringLiteral("1"));
    EXPECT_EQ(Hijo<QDateEdit>(*b, "dtpFechaPol")->date(), QDate(kAnio, 4, 1));
    Hijo<QComboBox>(*b, "cmbTipoPol")->setCurrentIndex(Hijo<QComboBox>(*b, "cmbTipoPol")->findText("Dr"));
    pruebas::Caja(*b, "txtNumPol")->setText(QStringLiteral("2"));
    // Type, number and date together identify the entry: Dr 2 was stored on 9 April.
    Hijo<QDateEdit>(*b, "dtpFechaPol")->setDate(QDate(kAnio, 4, 9));
    for (const char* boton : {"btnAdelante", "btnAtras"}) {
        SCOPED_TRACE(boton);
        // Each button starts from the first row, so btnAtras cannot pass merely because
        // btnAdelante left the cursor on the right entry.
        Grid(*v)->setFilaActual(0);
        Hijo<QToolButton>(*b, boton)->click();
        EXPECT_TRUE(guion.TextosMensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
        EXPECT_EQ(Filas(*v), 3) << "the search leaves the list unfiltered";
        const int fila = Grid(*v)->FilaActual();
        ASSERT_GE(fila, 0);
        EXPECT_EQ(Mostrado(*v, fila, 0), QStringLiteral("Dr"));
        EXPECT_EQ(Mostrado(*v, fila, 1), QStringLiteral("2"));
    }
    // The number with another date, and a number that is no 32-bit integer.
    Hijo<QDateEdit>(*b, "dtpFechaPol")->setDate(QDate(kAnio, 4, 5));
    // The number box still holds 2, but Dr 2 is dated the 9th, so searching for the 5th finds
    // nothing.
    Hijo<QToolButton>(*b, "btnAdelante")->click();
    pruebas::Caja(*b, "txtNumPol")->setText(QStringLiteral("99999999999"));
    Hijo<QToolButton>(*b, "btnAdelante")->click();
    EXPECT_EQ(guion.TextosMensajes(), QStringList({QStringLiteral("La póliza no existe"),
                                                   QStringLiteral("El número está fuera del rango permitido")}));
    EXPECT_EQ(guion.Mensajes().first().titulo, QStringLiteral("Buscar póliza"));
    // The bar goes with the view.
    QPointer<ledvora::FrmBuscaPol> barra(b);
    // The QPointer turns null once the bar is destroyed. The wait allows for a deletion that
    // happens later in the event loop.
    v->parentWidget()->close();
    EXPECT_TRUE(pruebas::Espera([&] { return barra.isNull(); }));
}

// The grid follows the cursor a search moves: the row found is the one highlighted,
// so the keys and Eliminar act on the entry the user sees.
TEST_F(Polizas, TrasBuscarElRenglonMarcadoEsLaPolizaEncontradaYEliminarLaBorra) {
    // Number and day are equal, so Dr 12 is dated 12 April and `busca` can be given matching
    // values.
    for (int n = 10; n <= 14; ++n) Guarda(QStringLiteral("Dr"), n, kAbril, 100.0, n);
    FrmCnsPolizas* v = AbrePolizas();
    ASSERT_NE(v, nullptr);
    ledvora::RejillaQt* grid = Grid(*v);
    const auto numeros = [&] {
        QStringList vistos;
        for (int f = 0; f < Filas(*v); ++f) vistos << Mostrado(*v, f, 1);
        return vistos.join(u' ');
    };
    ASSERT_EQ(numeros(), QStringLiteral("10 11 12 13 14"));
    // Reads the grid's own current index, the row the user sees marked, and not FilaActual. An
    // empty result means that no row is current.
    const auto marcado = [&] {
        return grid->currentIndex().row() < 0 ? QString() : Mostrado(*v, grid->currentIndex().row(), 1);
    };
    // A real click on the first row gives the highlight a known start, 10, so a search that fails
    // to move it is noticed.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
    ASSERT_EQ(marcado(), QStringLiteral("10"));

    Boton(*v, "IDBUSCAR");
    ledvora::FrmBuscaPol* b = v->BarraBusqueda();
    ASSERT_NE(b, nullptr);
    const auto busca = [&](const QString& numero, int dia) {
        QLineEdit* caja = pruebas::Caja(*b, "txtNumPol");
        caja->setFocus(Qt::MouseFocusReason);
        // Selects the old number so that typing replaces it instead of adding to it.
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(caja, numero);
        Hijo<QDateEdit>(*b, "dtpFechaPol")->setDate(QDate(kAnio, kAbril, dia));
        Hijo<QToolButton>(*b, "btnAdelante")->click();
    };
    const auto elimina = [&] {
        guion.Responde(QMessageBox::Yes);
        Boton(*v, "IDELIMINAR");
    };
    busca(QStringLiteral("12"), 12);
    EXPECT_TRUE(guion.TextosMensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
    EXPECT_TRUE(pruebas::Espera([&] { return marcado() == QStringLiteral("12"); })) << marcado().toStdString();
    // The arrow key walks on from the row found.
    grid->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(grid, Qt::Key_Down);
    // Down from 12 gives 13 only if the search moved the index the keyboard works from.
    EXPECT_EQ(marcado(), QStringLiteral("13"));
    elimina();
    // The removed entry is 13, where the arrow key led, and not 12, where the search ended.
    EXPECT_EQ(numeros(), QStringLiteral("10 11 12 14"));
    // Found again, Eliminar removes the entry found.
    busca(QStringLiteral("12"), 12);
    // The highlight must come back to 12 after the deletion has shifted the rows; the next
    // Eliminar then removes 12 and leaves 10, 11 and 14.
    EXPECT_TRUE(pruebas::Espera([&] { return marcado() == QStringLiteral("12"); })) << marcado().toStdString();
    elimina();
    EXPECT_EQ(numeros(), QStringLiteral("10 11 14"));
}

}  // namespace
