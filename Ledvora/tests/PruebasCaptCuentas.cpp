// The account capture through the accounts view on the test installation (mask
// 4-3-2, posting on line): number entry and the hierarchy rules on screen, the
// handlers that keep the record current, the modify locks, the three writes as
// the tables show them, and Cancelar.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "CuadreConsultas.h"
#include "PantallasInstalacion.h"
#include "cuentas_polizas/FrmCaptCuentas.h"
#include "shell/OpcCaptura.h"

namespace {

using ledvora::FrmCaptCuentas;
using ledvora::FrmCnsCuentas;
using pruebas::Caja;
using pruebas::Hijo;
using pruebas::kAbril;

// Fixture shared by all the tests below. A test opens the accounts view, moves to a row where the
// mode needs one, and passes EnCaptura a lambda that works inside the dialog. Checks on widgets
// and on the record in pfoCtaAct sit in that lambda; checks on tables, on grid rows and on the
// messages gathered by guion come after it returns.
class CapturaCuentas : public pruebas::PantallasInstalacion {
protected:
    void SetUp() override {
        // The base goes first because the switch is written through inst on the next step.
        PantallasInstalacion::SetUp();
        // A new account starts empty unless a test asks for the proposal.
        pruebas::FijaSwitchEmpresa(*inst, QStringLiteral("SugSigNumCta"), false);
    }

    // Runs the capture in `modo` on the view's current row with `trabajo` done in
    // the dialog, active, as a user would.
    void EnCaptura(FrmCnsCuentas& v, std::int16_t modo, std::function<void(FrmCaptCuentas&)> trabajo) {
        // The script has to be registered before CsDetalle, which is the call that opens the
        // dialog. The tests read their captured locals right after EnCaptura returns, so the
        // lambda has to have run by then.
        guion.AlAbrir(QStringLiteral("FrmCaptCuentas"), [trabajo](QDialog& d) {
            d.activateWindow();
            // Qt gives real keyboard focus only to widgets of an active window. Without this wait
            // the keys, the Tab and the focus checks could act on a dialog that has not received
            // focus yet.
            EXPECT_TRUE(pruebas::Espera([&] { return d.isActiveWindow(); }));
            // The cast is not checked at run time, so the name given to AlAbrir must stay that of
            // this dialog class.
            trabajo(static_cast<FrmCaptCuentas&>(d));
        });
        v.CsDetalle(QVariant(), modo);
    }
    // Types into a box (its text replaced) and leaves it with Tab.
    static void Teclea(QWidget& d, const char* caja, const QString& texto, bool sale = true) {
        QLineEdit* c = Caja(d, caja);
        c->setFocus();
        // With everything selected the first key replaces the old text, so a second number typed
        // in the same box is not appended to the first.
        c->selectAll();
        QTest::keyClicks(c, texto);
        // The Tab is what makes the box lose focus, and the checks on the record that follow a
        // number or a budget count on it. With sale false the text is typed but the cursor stays
        // in the box, as when a user goes straight to a button.
        if (sale) QTest::keyClick(c, Qt::Key_Tab);
    }
    static QRadioButton* Opcion(QWidget& d, const char* nombre) { return Hijo<QRadioButton>(d, nombre); }
    static QCheckBox* Casilla(QWidget& d, const char* nombre) { return Hijo<QCheckBox>(d, nombre); }
    static QListWidget* Deptos(QWidget& d) { return Hijo<QListWidget>(d, "lstDepartamentos"); }
    // Rows count from 0 while the departments of the test data count from 1: row 0 is department 1
    // and row 2 is department 3.
    static void Marca(QWidget& d, int fila, bool marcada) {
        Deptos(d)->item(fila)->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
    }
};

// ---- Number entry (add mode)

TEST_F(CapturaCuentas, NumerosInvalidosOSinAntecedenteSeRehusanYElFocoSeQueda) {
    inst->AgregaCuenta({QStringLiteral("1000-004"), QStringLiteral("Inversiones")});  // a detail account
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    struct Caso {
        const char* numero;
        const char* mensaje;
        QMessageBox::Icon icono;
    };
    // The last two cases reach one message by different ways: 1000-004 exists but is a detail
    // account, and 6000 does not exist in this test. The first two fail on the number itself,
    // before any parent matters, and with a critical icon instead of a warning.
    const Caso casos[] = {
        {"10000-001", "La cuenta es inválida", QMessageBox::Critical},  // a segment longer than its level
        {"1000-0a1", "La cuenta es inválida", QMessageBox::Critical},   // not numeric
        {"1000-004-01", "La cuenta no tiene antecedentes o la cuenta antecedente es de detalle", QMessageBox::Warning},
        {"6000-001", "La cuenta no tiene antecedentes o la cuenta antecedente es de detalle", QMessageBox::Warning},
    };
    for (const Caso& c : casos) {
        // Clears the messages of the previous case, so that the count of 1 and index 0 below refer
        // to this case alone.
        guion.Limpia();
        bool foco = false;
        EnCaptura(*v, ledvora::opcAgregar, [&](FrmCaptCuentas& d) {
            Teclea(d, "txtNumCta", QString::fromLatin1(c.numero));
            // Lets the event loop run briefly, so that a focus change still waiting in it takes
            // effect before the focus is read.
            QTest::qWait(10);
            // Kept in a local because the focus has to be read while the dialog is up, though it
            // is asserted afterwards.
            foco = d.focusWidget() == Caja(d, "txtNumCta");
        });
        // ASSERT and not EXPECT: with no message in the list, index 0 below would be out of range.
        ASSERT_EQ(guion.Mensajes().size(), 1) << c.numero;
        EXPECT_EQ(guion.Mensajes()[0].texto, QString::fromUtf8(c.mensaje)) << c.numero;
        EXPECT_EQ(guion.Mensajes()[0].titulo, "Captura de cuentas");
        EXPECT_EQ(guion.Mensajes()[0].icono, c.icono);
        EXPECT_TRUE(foco) << c.numero;
    }
}

TEST_F(CapturaCuentas, UnNumeroDeNivelUnoTomaLosValoresDeUnaCuentaDeMayor) {
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    EnCaptura(*v, ledvora::opcAgregar, [&](FrmCaptCuentas& d) {
        // First under a parent in dollars, then over it a top-level number.
        Teclea(d, "txtNumCta", QStringLiteral("2000-002"));
        // Chosen so that the later check on optDetalle proves something: the level-1 number has to
        // undo this click, not just find the initial state of the dialog.
        Opcion(d, "optAcumulativa")->click();
        Teclea(d, "txtNumCta", QStringLiteral("7000"));
        // The segments not typed are filled with zeros up to the 4-3-2 mask: 7000 becomes
        // 7000-000-00.
        EXPECT_EQ(Caja(d, "txtNumCta")->text(), "7000-000-00");
        EXPECT_EQ(d.pfoCtaAct->Tipo(), "A");
        EXPECT_EQ(d.pfoCtaAct->Naturaleza(), "D");
        EXPECT_TRUE(d.pfoCtaAct->Detalle());
        // Currency 1 is the national one, which is why chkMultimoneda has to be unchecked below.
        EXPECT_EQ(d.pfoCtaAct->Moneda(), 1);
        EXPECT_TRUE(Hijo<QComboBox>(d, "cmbClasificacion")->isEnabled());
        EXPECT_EQ(Hijo<QComboBox>(d, "cmbClasificacion")->currentText(), "Activo");
        EXPECT_TRUE(Opcion(d, "optDeudora")->isEnabled());
        EXPECT_TRUE(Opcion(d, "optDeudora")->isChecked());
        EXPECT_TRUE(Opcion(d, "optDetalle")->isChecked());
        EXPECT_TRUE(Casilla(d, "chkMultimoneda")->isEnabled());
        EXPECT_FALSE(Casilla(d, "chkMultimoneda")->isChecked());
    });
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join("|").toStdString();
}

TEST_F(CapturaCuentas, BajoUnaCuentaAcumulativaSeHeredanTipoNaturalezaYMoneda) {
    // P, A and currency 3 all differ from the A, D and 1 that a level-1 number gets, so finding
    // them in the child shows they came from this parent and not from the defaults.
    inst->AgregaCuenta({QStringLiteral("2000-003"), QStringLiteral("En euros"), QStringLiteral("P"),
                        QStringLiteral("A"), false, false, 3});
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    EnCaptura(*v, ledvora::opcAgregar, [&](FrmCaptCuentas& d) {
        Teclea(d, "txtNumCta", QStringLiteral("2000-003-01"));
        EXPECT_EQ(d.pfoCtaAct->Tipo(), "P");
        EXPECT_EQ(d.pfoCtaAct->Naturaleza(), "A");
        EXPECT_EQ(d.pfoCtaAct->Moneda(), 3);
        EXPECT_EQ(Hijo<QComboBox>(d, "cmbClasificacion")->currentText(), "Pasivo");
        // Inherited values are shown but locked, since a child may not differ from its parent in
        // them. The same holds for the nature, the currency and chkMultimoneda below.
        EXPECT_FALSE(Hijo<QComboBox>(d, "cmbClasificacion")->isEnabled());
        EXPECT_TRUE(Opcion(d, "optAcreedora")->isChecked());
        EXPECT_FALSE(Opcion(d, "optAcreedora")->isEnabled());
        EXPECT_TRUE(Casilla(d, "chkMultimoneda")->isChecked());
        EXPECT_FALSE(Casilla(d, "chkMultimoneda")->isEnabled());
        EXPECT_EQ(Hijo<QComboBox>(d, "cmbMonedas")->currentText(), "Euros");
        EXPECT_FALSE(Hijo<QComboBox>(d, "cmbMonedas")->isEnabled());
        EXPECT_TRUE(Casilla(d, "chkAfePolAjtCam")->isEnabled());
        // Under a national-currency parent Multimoneda goes unchecked.
        Teclea(d, "txtNumCta", QStringLiteral("2000-001-02"));
        EXPECT_FALSE(Casilla(d, "chkMultimoneda")->isChecked());
        // The record has to follow the new parent too: it goes from 3 back to 1, with nothing left
        // over from the number under the euro account.
        EXPECT_EQ(d.pfoCtaAct->Moneda(), 1);
        Teclea(d, "txtDescripcion", QStringLiteral("Acreedores"), false);
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_EQ(ValorCuenta(QStringLiteral("2000-001-02"), QStringLiteral("Descripcion")).toString().trimmed(),
              "Acreedores");
    // The test never picks a type, so the stored P can only have come through the parent.
    EXPECT_EQ(ValorCuenta(QStringLiteral("2000-001-02"), QStringLiteral("Tipo")).toString(), "P");
    // Posting on line: every open period of the year gets the account.
    EXPECT_TRUE(ValorCuenta(QStringLiteral("2000-001-02"), QStringLiteral("NumCta"), 12).isValid());
    EXPECT_GE(Fila(*v, QStringLiteral("2000-001-02")), 0);
}

// ---- Handlers

TEST_F(CapturaCuentas, AcumulativaEnUltimoNivelOEnDepartamentalVuelveAAfectable) {
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    struct Caso {
        const char* numero;
        bool departamental;
        const char* mensaje;
    };
    // 1000-001-09 uses all three segments, so it is at the last level and could have no children.
    // 1000-009 is at level 2, where an accumulative account is otherwise allowed, so there the
    // department alone causes the refusal.
    const Caso casos[] = {{"1000-001-09", false, "Las cuentas de ultimo nivel solo pueden ser de detalle"},
                          {"1000-009", true, "Las cuentas acumulativas no pueden ser departamentales"}};
    for (const Caso& c : casos) {
        guion.Limpia();
        EnCaptura(*v, ledvora::opcAgregar, [&](FrmCaptCuentas& d) {
            Teclea(d, "txtNumCta", QString::fromLatin1(c.numero));
            if (c.departamental) {
                Casilla(d, "chkDepartamental")->click();
                Marca(d, 0, true);
            }
            // The refusal comes with the click itself, without waiting for btnAceptar. The button
            // and the record are both checked, because a button that went back alone would leave
            // the wrong value to be saved.
            Opcion(d, "optAcumulativa")->click();
            EXPECT_TRUE(Opcion(d, "optDetalle")->isChecked()) << c.numero;
            EXPECT_TRUE(d.pfoCtaAct->Detalle()) << c.numero;
        });
        EXPECT_EQ(guion.TextosMensajes(), QStringList{QString::fromUtf8(c.mensaje)}) << c.numero;
    }
}

TEST_F(CapturaCuentas, LaDescripcionTecleadaAlUltimoSeGuarda) {
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    EnCaptura(*v, ledvora::opcAgregar, [&](FrmCaptCuentas& d) {
        Teclea(d, "txtNumCta", QStringLiteral("6000"));
        // The box is not left with Tab, so the description has to reach the record by some other
        // moment before btnAceptar writes it.
        Teclea(d, "txtDescripcion", QStringLiteral("Orden"), false);
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_EQ(ValorCuenta(QStringLiteral("6000"), QStringLiteral("Descripcion")).toString().trimmed(), "Orden");
    // The grid is searched by the full masked number, while the table helper above takes the short
    // form. Column 1 of the grid shows the description.
    EXPECT_EQ(Celda(*v, Fila(*v, QStringLiteral("6000-000-00")), 1), "Orden");
}

TEST_F(CapturaCuentas, ElPresupuestoNegativoQuedaEnCeroYElAnualDaElMensual) {
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    EnCaptura(*v, ledvora::opcAgregar, [&](FrmCaptCuentas& d) {
        Teclea(d, "txtNumCta", QStringLiteral("6000"));
        // Leaving the box with a negative amount gives the message and sets both the record and
        // the text to zero; the -5 is not kept for correction.
        Teclea(d, "txtPreAnual", QStringLiteral("-5"));
        EXPECT_EQ(d.pfoCtaAct->PreAnual(), 0);
        EXPECT_EQ(Caja(d, "txtPreAnual")->text(), "$0.00");
        Teclea(d, "txtPreAnual", QStringLiteral("1200"));
        EXPECT_EQ(d.pfoCtaAct->PreAnual(), 1200);
        // The monthly budget is the annual one over twelve months: 1200 / 12 = 100.
        EXPECT_EQ(d.pfoCtaAct->PreMensual(), 100);
        EXPECT_EQ(Caja(d, "txtPreMen")->text(), "$100.00");
        pruebas::Pulsa(d, "btnCancelar");
    });
    // The whole list is compared, so the valid 1200 and Cancelar must not add a message of their
    // own.
    EXPECT_EQ(guion.TextosMensajes(), QStringList{"El presupuesto asignado a una cuenta no puede ser negativo"});
    // Cancelar saved nothing.
    EXPECT_FALSE(ValorCuenta(QStringLiteral("6000"), QStringLiteral("NumCta")).isValid());
}

// ---- Modify

TEST_F(CapturaCuentas, ModificarCambiaLosDepartamentosSinRepetirlos) {
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    // CsDetalle works on the current row of the view, so the row has to be chosen before the
    // capture starts.
    VeA(*v, QStringLiteral("1000-001-03"));  // departments 1 and 2
    EnCaptura(*v, ledvora::opcModificar, [&](FrmCaptCuentas& d) {
        EXPECT_EQ(Deptos(d)->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(Deptos(d)->item(1)->checkState(), Qt::Checked);
        // Nothing checked: the departmental message, and the dialog stays.
        Marca(d, 0, false);
        Marca(d, 1, false);
        // Refused because the account is still departmental with no department checked. The dialog
        // stays open, which lets the same run go on and correct the selection.
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_TRUE(d.isVisible());
        Marca(d, 1, true);
        Marca(d, 2, true);
        pruebas::Pulsa(d, "btnAceptar");
        // The account had {1, 2} and now has {2, 3} checked, so 1 is to be removed and 3 inserted.
        // Department 2 is in both sets and appears in neither list, which keeps it from being
        // written twice.
        EXPECT_EQ(d.pfoDeptosAElim().Count(), 1);
        EXPECT_EQ(d.pfoDeptosAElim().Item(QVariant(1)).ID(), 1);
        EXPECT_EQ(d.pfoDeptosAIns().Count(), 1);
        // The 1 passed to Item is a position counted from 1, not a department: here it returns the
        // one with ID 3.
        EXPECT_EQ(d.pfoDeptosAIns().Item(QVariant(1)).ID(), 3);
    });
    EXPECT_EQ(guion.TextosMensajes(), QStringList{"La cuenta es departamental, seleccione un departamento"});
    EXPECT_EQ(DeptosCuenta(QStringLiteral("1000-001-03")), (QList<int>{2, 3}));
}

TEST_F(CapturaCuentas, UnDepartamentoConMovimientosNoSeQuita) {
    pruebas::PolizaPrueba pol;
    pol.fecha = QDate(pruebas::kAnio, kAbril, 6);
    // A balanced entry of 40 against 40, with the first line in department 2. That movement is
    // what forbids removing department 2 while department 1 stays free to go.
    pol.partidas = {{QStringLiteral("1000-001-03"), 2, 40, 0}, {QStringLiteral("3000-001-01"), 0, 0, 40}};
    inst->Contabiliza(pol);
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    VeA(*v, QStringLiteral("1000-001-03"));  // departments 1 and 2
    EnCaptura(*v, ledvora::opcModificar, [&](FrmCaptCuentas& d) {
        // Row 1 is department 2, the one with the movement.
        Marca(d, 1, false);
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_EQ(guion.TextosMensajes(),
              QStringList{"1013: La cuenta tiene saldo o movimientos en el departamento 2, no puede quitarse"});
    // A refused removal must leave the departments as they were, with none of the change applied.
    EXPECT_EQ(DeptosCuenta(QStringLiteral("1000-001-03")), (QList<int>{1, 2}));
    // Department 1 has nothing: it goes.
    guion.Limpia();
    VeA(*v, QStringLiteral("1000-001-03"));
    EnCaptura(*v, ledvora::opcModificar, [&](FrmCaptCuentas& d) {
        Marca(d, 0, false);
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_TRUE(guion.TextosMensajes().isEmpty());
    EXPECT_EQ(DeptosCuenta(QStringLiteral("1000-001-03")), QList<int>{2});
    umbrava::ClsEmpresa emp = inst->Empresa();
    // Removing department 1 must not disturb the posted entry: the books and the queries still
    // have to agree afterwards.
    const QStringList faltas = pruebas::RevisaLibrosYConsultas(inst->Cnn(), emp);
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

TEST_F(CapturaCuentas, BloqueosDeModificar) {
    inst->AgregaCuenta({QStringLiteral("6000"), QStringLiteral("Orden"), QStringLiteral("O"), QStringLiteral("D")});
    // The budget is put straight into the April accounts table, so the capture opens on an account
    // that already has one. Giving it through the dialog would test another path.
    inst->Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET PreAnual = ? WHERE NumCta = ?")
                            .arg(pruebas::InstalacionPrueba::Tabla(utilvex::CTA_DAT, kAbril)),
                        {1200.0, pruebas::ClaveCuenta(QStringLiteral("5000-001-01"))});
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    // An account with children cannot become a detail account.
    VeA(*v, QStringLiteral("1000-001-00"));
    EnCaptura(*v, ledvora::opcModificar, [&](FrmCaptCuentas& d) {
        // In modify mode the number stays fixed. The classification is locked here as well,
        // because this account is at level 2 and has children.
        EXPECT_FALSE(Caja(d, "txtNumCta")->isEnabled());
        EXPECT_FALSE(Hijo<QComboBox>(d, "cmbClasificacion")->isEnabled());
        Opcion(d, "optDetalle")->click();
        // The click is undone at once in the button and in the record, as its children would be
        // left under a detail account.
        EXPECT_TRUE(Opcion(d, "optAcumulativa")->isChecked());
        EXPECT_FALSE(d.pfoCtaAct->Detalle());
    });
    EXPECT_EQ(guion.TextosMensajes(), QStringList{"La cuenta tiene hijas no puede ser de detalle"});
    // A level-1 account without children may change its classification and nature.
    VeA(*v, QStringLiteral("6000-000-00"));
    EnCaptura(*v, ledvora::opcModificar, [&](FrmCaptCuentas& d) {
        EXPECT_TRUE(Hijo<QComboBox>(d, "cmbClasificacion")->isEnabled());
        EXPECT_EQ(Hijo<QComboBox>(d, "cmbClasificacion")->currentText(), "Orden");
        EXPECT_TRUE(Opcion(d, "optAcreedora")->isEnabled());
        // The account was added with nature D, so the A read from the table below proves that the
        // change was written.
        Opcion(d, "optAcreedora")->click();
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_EQ(ValorCuenta(QStringLiteral("6000"), QStringLiteral("Naturaleza")).toString(), "A");
    // A budget given cannot be edited.
    VeA(*v, QStringLiteral("5000-001-01"));
    EnCaptura(*v, ledvora::opcModificar, [&](FrmCaptCuentas& d) {
        // The box is locked because the amount is already 1200, yet it still shows it, formatted
        // as currency.
        EXPECT_FALSE(Caja(d, "txtPreAnual")->isEnabled());
        EXPECT_EQ(Caja(d, "txtPreAnual")->text(), "$1,200.00");
    });
}

// ---- Delete

TEST_F(CapturaCuentas, EliminarConCancelarSiYNo) {
    pruebas::PolizaPrueba pol;
    pol.fecha = QDate(pruebas::kAnio, kAbril, 5);
    // Leaves 1000-001-01 with a balance of 50, which is what makes its deletion fail further down.
    // Account 6000 takes no part in the entry, so it can be deleted.
    pol.partidas = {{QStringLiteral("1000-001-01"), 0, 0.0, 50.0}, {QStringLiteral("5000-001-01"), 0, 50.0, 0.0}};
    inst->Contabiliza(pol);
    inst->AgregaCuenta({QStringLiteral("6000"), QStringLiteral("Orden")});
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    const int todas = v->dgCnsCuentas()->NumFilas();
    // Cancel: nothing happens and the dialog stays.
    VeA(*v, QStringLiteral("6000-000-00"));
    // The answer has to be queued before the capture, because the question appears inside
    // EnCaptura when btnAceptar is pressed.
    guion.Responde(QMessageBox::Cancel);
    EnCaptura(*v, ledvora::opcEliminar, [&](FrmCaptCuentas& d) {
        EXPECT_FALSE(Caja(d, "txtDescripcion")->isEnabled());
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_TRUE(d.isVisible());
    });
    // The row count taken before the capture shows that Cancel removed nothing from the list.
    EXPECT_EQ(v->dgCnsCuentas()->NumFilas(), todas);
    ASSERT_EQ(guion.Mensajes().size(), 1);
    EXPECT_EQ(guion.Mensajes()[0].texto, "¿Desea eliminar la cuenta de manera permanente?");
    EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Question);
    // Yes on a balance that is not zero: 1005 in the view's box, and the dialog stays.
    guion.Limpia();
    VeA(*v, QStringLiteral("1000-001-01"));
    guion.Responde(QMessageBox::Yes);
    bool abierto = false;
    EnCaptura(*v, ledvora::opcEliminar, [&](FrmCaptCuentas& d) {
        pruebas::Pulsa(d, "btnAceptar");
        abierto = d.isVisible();
    });
    EXPECT_TRUE(abierto);
    // Message 0 is the question and message 1 the error, so both must be present before index 1 is
    // read.
    ASSERT_EQ(guion.Mensajes().size(), 2);
    EXPECT_EQ(guion.Mensajes()[1].texto, "1005: El saldo de la cuenta es diferente de cero, no puede ser eliminada");
    EXPECT_EQ(guion.Mensajes()[1].titulo, "Error consulta de cuentas");
    // No: the logical-delete notice, and the account leaves the list.
    guion.Limpia();
    VeA(*v, QStringLiteral("6000-000-00"));
    guion.Responde(QMessageBox::No);
    EnCaptura(*v, ledvora::opcEliminar, [&](FrmCaptCuentas& d) { pruebas::Pulsa(d, "btnAceptar"); });
    ASSERT_EQ(guion.Mensajes().size(), 2);
    EXPECT_EQ(guion.Mensajes()[1].texto, "La cuenta se eliminará logicamente de la tabla");
    EXPECT_EQ(guion.Mensajes()[1].icono, QMessageBox::Information);
    // Fila gives -1 when the account is not in the grid.
    EXPECT_EQ(Fila(*v, QStringLiteral("6000-000-00")), -1);
    EXPECT_EQ(ValorCuenta(QStringLiteral("6000"), QStringLiteral("Estatus")).toInt(), 0);
}

// ---- The proposal of the next account

TEST_F(CapturaCuentas, LaPropuestaDeLaSiguienteCuenta) {
    // SetUp turned the proposal off, so this test turns it on again before the view is opened.
    pruebas::FijaSwitchEmpresa(*inst, QStringLiteral("SugSigNumCta"), true);
    inst->AgregaCuenta({QStringLiteral("6000"), QStringLiteral("Orden")});
    FrmCnsCuentas* v = AbreCuentas();
    ASSERT_NE(v, nullptr);
    QString numero;
    // Only copies the proposed number out of the dialog; it saves nothing, so the following
    // captures start from the same accounts.
    auto tomaNumero = [&](FrmCaptCuentas& d) { numero = Caja(d, "txtNumCta")->text(); };
    VeA(*v, QStringLiteral("1000-001-00"));  // accumulative, level 2
    EnCaptura(*v, ledvora::opcAgregar, tomaNumero);
    // On an accumulative account the proposal is its next child: 1000-001-03 is already in use, so
    // 04 follows.
    EXPECT_EQ(numero, "1000-001-04");
    VeA(*v, QStringLiteral("6000-000-00"));  // detail, level 1
    EnCaptura(*v, ledvora::opcAgregar, tomaNumero);
    // No number is proposed from this account, and the box shows just the two separators of the
    // empty 4-3-2 mask.
    EXPECT_EQ(numero, "--");
    // From a departmental detail account its departments come checked; a level-1
    // number typed over it shows the defaults and stores no department.
    VeA(*v, QStringLiteral("1000-001-03"));
    EnCaptura(*v, ledvora::opcAgregar, [&](FrmCaptCuentas& d) {
        // From a detail account the proposal is the next number beside it, under the same parent:
        // 03 gives 04.
        EXPECT_EQ(Caja(d, "txtNumCta")->text(), "1000-001-04");
        EXPECT_TRUE(Casilla(d, "chkDepartamental")->isChecked());
        EXPECT_EQ(Deptos(d)->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(d.pfoCtaAct->Departamentos().Count(), 2);
        // The new number has to clear the departments in three places: the check box, the list and
        // the record. If the record kept them, they would be stored under 7000 although the screen
        // shows none.
        Teclea(d, "txtNumCta", QStringLiteral("7000"));
        EXPECT_FALSE(Casilla(d, "chkDepartamental")->isChecked());
        EXPECT_EQ(Deptos(d)->item(0)->checkState(), Qt::Unchecked);
        EXPECT_EQ(d.pfoCtaAct->Departamentos().Count(), 0);
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_TRUE(ValorCuenta(QStringLiteral("7000"), QStringLiteral("NumCta")).isValid());
    // Read from the table, since a cleared screen alone would not prove that no department was
    // saved.
    EXPECT_TRUE(DeptosCuenta(QStringLiteral("7000")).isEmpty());
}

}  // namespace
