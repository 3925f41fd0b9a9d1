// The account capture dialog, opened through the chart-of-accounts view on the
// test installation (mask 4-3-2, April of kAnio open, posting on line): number
// entry and the parent's values, the detail/accumulative rules, departments,
// currency, budget, the modify locks, Aceptar in its three modes and Cancelar,
// through the real query object, widgets and SQLite files.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "ArnesPantallas.h"
#include "PantallasInstalacion.h"
#include "asentix/clsCnsCtas.h"
#include "cuentas_polizas/FrmCaptCuentas.h"
#include "cuentas_polizas/FrmCnsCuentas.h"
#include "shell/FrmMainTovalix.h"
#include "shell/OpcCaptura.h"
#include "shell/RejillaQt.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace {

using ledvora::FrmCaptCuentas;
using ledvora::FrmCnsCuentas;
using pruebas::Hijo;

using pruebas::kAbril;
const QString kDialogo = QStringLiteral("FrmCaptCuentas");
const QString kTitulo = QStringLiteral("Captura de cuentas");
const QString kInvalida = QStringLiteral("La cuenta es inválida");
const QString kSinAntecedentes =
    QStringLiteral("La cuenta no tiene antecedentes o la cuenta antecedente es de detalle");
const QString kAcumDeptal = QStringLiteral("Las cuentas acumulativas no pueden ser departamentales");

QLineEdit* Caja(QDialog& d, const char* nombre) { return Hijo<QLineEdit>(d, nombre); }
QRadioButton* Opcion(QDialog& d, const char* nombre) { return Hijo<QRadioButton>(d, nombre); }
QCheckBox* Casilla(QDialog& d, const char* nombre) { return Hijo<QCheckBox>(d, nombre); }
QComboBox* Lista(QDialog& d, const char* nombre) { return Hijo<QComboBox>(d, nombre); }
QListWidget* Deptos(QDialog& d) { return Hijo<QListWidget>(d, "lstDepartamentos"); }

// Types into a box as a user would: the focus in it, the box emptied first.
void Teclea(QLineEdit* caja, const QString& texto) {
    caja->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    caja->clear();
    QTest::keyClicks(caja, texto);
}
// Moves the focus to another control of the dialog, as Tab does.
void Pasa(QWidget* hacia) {
    hacia->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}
// A user's check or uncheck of the department with that text.
void MarcaDepto(QDialog& d, const QString& nombre, bool marcado) {
    QListWidgetItem* item = Deptos(d)->findItems(nombre, Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr) << nombre.toStdString();
    item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}
QStringList Marcados(QDialog& d) {
    QStringList marcados;
    for (int i = 0; i < Deptos(d)->count(); ++i)
        if (Deptos(d)->item(i)->checkState() == Qt::Checked) marcados << Deptos(d)->item(i)->text();
    return marcados;
}
QList<int> Ids(const asentix::clsDepartamentos& deptos) {
    QList<int> ids;
    for (const asentix::clsDepartamento& dep : deptos) ids << dep.ID();
    return ids;
}

class CaptCuentas : public pruebas::PantallasInstalacion {
protected:
    FrmCnsCuentas* Abre() {
        vista = AbreCuentas();
        return vista;
    }
    // Runs the capture in mode `opcion` on the account `cuenta` of the grid; the
    // handler works on the dialog shown and active, as a user would.
    void Captura(std::int16_t opcion, const QString& cuenta, const std::function<void(FrmCaptCuentas&)>& manejador) {
        VeA(*vista, cuenta);
        bool abierto = false;
        guion.AlAbrir(kDialogo, [&](QDialog& d) {
            abierto = true;
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            manejador(static_cast<FrmCaptCuentas&>(d));
        });
        vista->CsDetalle(QVariant(), opcion);
        EXPECT_TRUE(abierto);
    }
    // The messages seen since the last look, forgotten.
    QStringList Vistos() {
        QStringList textos = guion.TextosMensajes();
        guion.Limpia();
        return textos;
    }

    FrmCnsCuentas* vista = nullptr;
};

// ---- Number entry

TEST_F(CaptCuentas, ElNumeroSeConvierteYTomaLosValoresDeSuPadre) {
    // An accumulative account in euros and a level-1 detail account.
    inst->AgregaCuenta({QStringLiteral("1000-002"), QStringLiteral("En euros"), QStringLiteral("A"),
                        QStringLiteral("D"), false, false, 3});
    inst->AgregaCuenta(
        {QStringLiteral("6000"), QStringLiteral("De detalle"), QStringLiteral("O"), QStringLiteral("A")});
    ASSERT_NE(Abre(), nullptr);
    Captura(ledvora::opcAgregar, QStringLiteral("1000-001-01"), [&](FrmCaptCuentas& d) {
        struct Caso {
            const char* tecleado;
            QString mensaje;  // empty: taken
            QMessageBox::Icon icono;
            const char* mostrado;
            int clase;
            bool deudora;
            bool bloqueada;  // classification and nature follow a parent
            int moneda;
        };
        const Caso casos[] = {
            {"1000-0001", kInvalida, QMessageBox::Critical, nullptr, 0, true, false, 0},
            {"1a00", kInvalida, QMessageBox::Critical, nullptr, 0, true, false, 0},
            {"0000", kInvalida, QMessageBox::Critical, nullptr, 0, true, false, 0},
            {"2000-5", {}, QMessageBox::NoIcon, "2000-005-00", 1, false, true, 1},
            {"1000-002-1", {}, QMessageBox::NoIcon, "1000-002-01", 0, true, true, 3},
            {"1000-001-7", {}, QMessageBox::NoIcon, "1000-001-07", 0, true, true, 1},
            {"7", {}, QMessageBox::NoIcon, "0007-000-00", 0, true, false, 1},
            {"6000-1", kSinAntecedentes, QMessageBox::Warning, nullptr, 0, true, false, 1},
            {"7000-1", kSinAntecedentes, QMessageBox::Warning, nullptr, 0, true, false, 1},
        };
        QLineEdit* numero = Caja(d, "txtNumCta");
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.tecleado);
            // Each case starts from a level-1 number under the top-level defaults.
            if (c.mostrado == nullptr) {
                Teclea(numero, QStringLiteral("9"));
                Pasa(Caja(d, "txtDescripcion"));
            }
            guion.Limpia();
            Teclea(numero, QString::fromLatin1(c.tecleado));
            Pasa(Caja(d, "txtDescripcion"));
            QApplication::processEvents();
            if (!c.mensaje.isEmpty()) {
                ASSERT_EQ(guion.TextosMensajes(), QStringList{c.mensaje});
                EXPECT_EQ(guion.Mensajes()[0].icono, c.icono);
                EXPECT_EQ(guion.Mensajes()[0].titulo, kTitulo);
                EXPECT_EQ(d.focusWidget(), numero);
                EXPECT_EQ(d.pfoCtaAct->Numero(), pruebas::ClaveCuenta(QStringLiteral("0009")));
                continue;
            }
            EXPECT_TRUE(guion.Mensajes().isEmpty());
            EXPECT_EQ(numero->text(), QString::fromLatin1(c.mostrado));
            EXPECT_EQ(d.pfoCtaAct->Numero(), pruebas::ClaveCuenta(QString::fromLatin1(c.mostrado)));
            EXPECT_EQ(Lista(d, "cmbClasificacion")->currentIndex(), c.clase);
            EXPECT_EQ(Opcion(d, "optDeudora")->isChecked(), c.deudora);
            EXPECT_EQ(d.pfoCtaAct->Naturaleza(), c.deudora ? "D" : "A");
            EXPECT_EQ(d.pfoCtaAct->Tipo(), QString(QStringLiteral("APCREO")[c.clase]));
            EXPECT_EQ(Lista(d, "cmbClasificacion")->isEnabled(), !c.bloqueada);
            EXPECT_EQ(Opcion(d, "optDeudora")->isEnabled(), !c.bloqueada);
            EXPECT_EQ(Opcion(d, "optAcreedora")->isEnabled(), !c.bloqueada);
            EXPECT_EQ(d.pfoCtaAct->Moneda(), c.moneda);
            EXPECT_EQ(Casilla(d, "chkMultimoneda")->isChecked(), c.moneda >= 2);
            // Under a parent the currency list stays disabled; only the top level frees Multimoneda.
            EXPECT_EQ(Casilla(d, "chkMultimoneda")->isEnabled(), !c.bloqueada);
            EXPECT_FALSE(Lista(d, "cmbMonedas")->isEnabled());
            EXPECT_EQ(Casilla(d, "chkAfePolAjtCam")->isEnabled(), c.moneda >= 2);
            if (c.moneda >= 2) {
                EXPECT_EQ(Lista(d, "cmbMonedas")->currentText(), "Euros");
            }
        }
    });
}

TEST_F(CaptCuentas, UnNumeroDeNivelUnoDejaLosValoresDeUnaCuentaDeMayor) {
    ASSERT_NE(Abre(), nullptr);
    Captura(ledvora::opcAgregar, QStringLiteral("1000-001-01"), [&](FrmCaptCuentas& d) {
        // A detail account in dollars, departmental, with a budget and a description...
        Teclea(Caja(d, "txtNumCta"), QStringLiteral("1000-001-8"));
        Teclea(Caja(d, "txtDescripcion"), QStringLiteral("Anterior"));
        Casilla(d, "chkDepartamental")->click();
        MarcaDepto(d, QStringLiteral("Ventas"), true);
        Teclea(Caja(d, "txtPreAnual"), QStringLiteral("600"));
        Pasa(Caja(d, "txtDescripcion"));
        ASSERT_EQ(d.pfoCtaAct->Departamentos().Count(), 1);
        // ...turned into a top-level account shows and keeps the defaults.
        Teclea(Caja(d, "txtNumCta"), QStringLiteral("8000"));
        Pasa(Caja(d, "txtDescripcion"));
        const asentix::clsCuenta& c = *d.pfoCtaAct;
        EXPECT_EQ(c.Numero(), pruebas::ClaveCuenta(QStringLiteral("8000")));
        EXPECT_EQ(c.Tipo(), "A");
        EXPECT_EQ(c.Naturaleza(), "D");
        EXPECT_TRUE(c.Detalle());
        EXPECT_FALSE(c.Departamental());
        EXPECT_EQ(c.Departamentos().Count(), 0);
        EXPECT_EQ(c.Moneda(), 1);
        EXPECT_EQ(c.PreAnual(), 0);
        EXPECT_TRUE(c.Descripcion().isEmpty());
        EXPECT_TRUE(Caja(d, "txtDescripcion")->text().isEmpty());
        EXPECT_TRUE(Opcion(d, "optDetalle")->isChecked());
        EXPECT_FALSE(Casilla(d, "chkDepartamental")->isChecked());
        EXPECT_TRUE(Marcados(d).isEmpty());
        EXPECT_FALSE(Deptos(d)->isEnabled());
        EXPECT_TRUE(Lista(d, "cmbClasificacion")->isEnabled());
        EXPECT_TRUE(Casilla(d, "chkMultimoneda")->isEnabled());
        EXPECT_FALSE(Casilla(d, "chkMultimoneda")->isChecked());
        EXPECT_EQ(Caja(d, "txtPreAnual")->text(), "$0.00");
        EXPECT_TRUE(guion.Mensajes().isEmpty());
    });
}

// ---- Detail and accumulative

TEST_F(CaptCuentas, AcumulativaEnUltimoNivelOEnDepartamentalVuelveAAfectable) {
    ASSERT_NE(Abre(), nullptr);
    Captura(ledvora::opcAgregar, QStringLiteral("1000-001-01"), [&](FrmCaptCuentas& d) {
        // The company's last level.
        Teclea(Caja(d, "txtNumCta"), QStringLiteral("1000-001-9"));
        Pasa(Caja(d, "txtDescripcion"));
        Opcion(d, "optAcumulativa")->click();
        EXPECT_EQ(Vistos(), QStringList{"Las cuentas de ultimo nivel solo pueden ser de detalle"});
        EXPECT_TRUE(Opcion(d, "optDetalle")->isChecked());
        EXPECT_TRUE(d.pfoCtaAct->Detalle());
        // A departmental account of level 2.
        Teclea(Caja(d, "txtNumCta"), QStringLiteral("1000-9"));
        Pasa(Caja(d, "txtDescripcion"));
        Casilla(d, "chkDepartamental")->click();
        EXPECT_TRUE(Deptos(d)->isEnabled());
        Opcion(d, "optAcumulativa")->click();
        EXPECT_EQ(Vistos(), QStringList{kAcumDeptal});
        EXPECT_TRUE(Opcion(d, "optDetalle")->isChecked());
        EXPECT_TRUE(d.pfoCtaAct->Detalle());
        // Departamental on an accumulative account is unchecked again.
        Casilla(d, "chkDepartamental")->click();
        Opcion(d, "optAcumulativa")->click();
        EXPECT_FALSE(d.pfoCtaAct->Detalle());
        Casilla(d, "chkDepartamental")->click();
        EXPECT_EQ(Vistos(), QStringList{kAcumDeptal});
        EXPECT_FALSE(Casilla(d, "chkDepartamental")->isChecked());
        EXPECT_FALSE(d.pfoCtaAct->Departamental());
        EXPECT_FALSE(Deptos(d)->isEnabled());
    });
}

TEST_F(CaptCuentas, UnaCadenaDeClicksNoVuelveAEmpezarSuPrimerManejador) {
    // Stored data the dialog would never write: an accumulative departmental account with children.
    inst->Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET Deptal = 1 WHERE NumCta = ?")
                            .arg(pruebas::InstalacionPrueba::Tabla(utilvex::CTA_DAT, kAbril)),
                        {pruebas::ClaveCuenta(QStringLiteral("1000-001"))});
    ASSERT_NE(Abre(), nullptr);
    Captura(ledvora::opcModificar, QStringLiteral("1000-001-00"), [&](FrmCaptCuentas& d) {
        // Acumulativa refuses the departmental account, Afectable refuses the children,
        // and the chain ends there with the record as the options show it; then the
        // Departamental box, shown checked, refuses the accumulative account.
        EXPECT_EQ(Vistos(), (QStringList{kAcumDeptal, "La cuenta tiene hijas no puede ser de detalle", kAcumDeptal}));
        EXPECT_TRUE(Opcion(d, "optAcumulativa")->isChecked());
        EXPECT_FALSE(d.pfoCtaAct->Detalle());
        EXPECT_FALSE(Casilla(d, "chkDepartamental")->isChecked());
        EXPECT_FALSE(d.pfoCtaAct->Departamental());
    });
}

// ---- Aceptar in add mode

TEST_F(CaptCuentas, LoQueSeTecleaAlUltimoSeGuardaYLaCuentaApareceEnLaRejilla) {
    ASSERT_NE(Abre(), nullptr);
    Captura(ledvora::opcAgregar, QStringLiteral("1000-001-01"), [&](FrmCaptCuentas& d) {
        Teclea(Caja(d, "txtNumCta"), QStringLiteral("1000-001-9"));
        // A negative budget becomes 0; 1200 gives 100 a month.
        Teclea(Caja(d, "txtPreAnual"), QStringLiteral("-5"));
        Pasa(Caja(d, "txtDescripcion"));
        ASSERT_EQ(Vistos(), QStringList{"El presupuesto asignado a una cuenta no puede ser negativo"});
        EXPECT_EQ(d.pfoCtaAct->PreAnual(), 0);
        EXPECT_EQ(Caja(d, "txtPreMen")->text(), "$0.00");
        Teclea(Caja(d, "txtPreAnual"), QStringLiteral("1200"));
        Pasa(Caja(d, "txtDescripcion"));
        EXPECT_EQ(d.pfoCtaAct->PreMensual(), 100);
        EXPECT_EQ(Caja(d, "txtPreMen")->text(), "$100.00");
        EXPECT_EQ(Caja(d, "txtPreAnual")->text(), "$1,200.00");
        // The description typed last, Aceptar pressed at once.
        Teclea(Caja(d, "txtDescripcion"), QStringLiteral("Caja chica"));
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(u'|').toStdString();
    EXPECT_EQ(ValorCuenta(QStringLiteral("1000-001-09"), QStringLiteral("Descripcion")).toString().trimmed(),
              "Caja chica");
    EXPECT_EQ(ValorCuenta(QStringLiteral("1000-001-09"), QStringLiteral("PreAnual")).toDouble(), 1200);
    EXPECT_EQ(ValorCuenta(QStringLiteral("1000-001-09"), QStringLiteral("ReqTrasSaldos")).toInt(), 1);
    // Posting on line: the later open months have it too.
    EXPECT_TRUE(ValorCuenta(QStringLiteral("1000-001-09"), QStringLiteral("NumCta"), 12).isValid());
    EXPECT_GE(Fila(*vista, QStringLiteral("1000-001-09")), 0);
}

TEST_F(CaptCuentas, AceptarRevisaElNumeroYPideDepartamento) {
    pruebas::FijaSwitchEmpresa(*inst, QStringLiteral("SugSigNumCta"), false);
    ASSERT_NE(Abre(), nullptr);
    Captura(ledvora::opcAgregar, QStringLiteral("1000-001-01"), [&](FrmCaptCuentas& d) {
        // A new record shows only the mask's dashes: Aceptar refuses it and keeps the dialog.
        EXPECT_EQ(Caja(d, "txtNumCta")->text(), "--");
        EXPECT_EQ(d.focusWidget(), Caja(d, "txtNumCta"));
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_EQ(Vistos(), QStringList{kInvalida});
        EXPECT_TRUE(d.isVisible());
        // A typed number not yet left is taken by Aceptar; a departmental one needs a department.
        Teclea(Caja(d, "txtNumCta"), QStringLiteral("2000-001-5"));
        Casilla(d, "chkDepartamental")->click();
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_EQ(Vistos(), QStringList{"La cuenta es departamental, seleccione un departamento"});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), Deptos(d));
        // Leaving the list with nothing checked says so and changes nothing.
        Pasa(Caja(d, "txtDescripcion"));
        EXPECT_EQ(Vistos(), QStringList{"Seleccione un departamento"});
        MarcaDepto(d, QStringLiteral("Producción"), true);
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(u'|').toStdString();
    EXPECT_EQ(ValorCuenta(QStringLiteral("2000-001-05"), QStringLiteral("Naturaleza")).toString(), "A");
    EXPECT_EQ(ValorCuenta(QStringLiteral("2000-001-05"), QStringLiteral("Tipo")).toString(), "P");
    EXPECT_EQ(DeptosCuenta(QStringLiteral("2000-001-05")), QList<int>{3});
}

// ---- Modify

TEST_F(CaptCuentas, ModificarGuardaSoloLasDiferenciasDeDepartamentos) {
    ASSERT_NE(Abre(), nullptr);
    Captura(ledvora::opcModificar, QStringLiteral("1000-001-03"), [&](FrmCaptCuentas& d) {
        // The account's departments come checked, and the record holds them.
        EXPECT_EQ(Marcados(d), (QStringList{"Ventas", "Administración"}));
        EXPECT_EQ(Ids(d.pfoCtaAct->Departamentos()), (QList<int>{1, 2}));
        EXPECT_FALSE(Caja(d, "txtNumCta")->isEnabled());
        // Nothing checked: refused, the sets computed for that press.
        MarcaDepto(d, QStringLiteral("Ventas"), false);
        MarcaDepto(d, QStringLiteral("Administración"), false);
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_EQ(Vistos(), QStringList{"La cuenta es departamental, seleccione un departamento"});
        EXPECT_EQ(Ids(d.pfoDeptosAElim()), (QList<int>{1, 2}));
        // The second press computes them afresh.
        MarcaDepto(d, QStringLiteral("Administración"), true);
        MarcaDepto(d, QStringLiteral("Producción"), true);
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(Ids(d.pfoDeptosAElim()), QList<int>{1});
        EXPECT_EQ(Ids(d.pfoDeptosAIns()), QList<int>{3});
    });
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(u'|').toStdString();
    EXPECT_EQ(DeptosCuenta(QStringLiteral("1000-001-03")), (QList<int>{2, 3}));
    EXPECT_EQ(DeptosCuenta(QStringLiteral("1000-001-03"), 12), (QList<int>{2, 3}));
}

// An account deleted from another workstation while its capture was open: the view
// tells the query's error and nothing reads as saved.
TEST_F(CaptCuentas, ModificarUnaCuentaYaEliminadaMuestraElError) {
    ASSERT_NE(Abre(), nullptr);
    const QString clave = pruebas::ClaveCuenta(QStringLiteral("1000-001-09"));
    for (int mes = pruebas::kAbril; mes <= 12; ++mes)
        inst->Cnn().Ejecuta(QStringLiteral("INSERT INTO %1 (NumCta, Tipo, Naturaleza, Descripcion, Afectable) "
                                           "VALUES (?, 'A', 'D', 'Fondo fijo', 1)")
                                .arg(pruebas::InstalacionPrueba::Tabla(utilvex::CTA_DAT, mes)),
                            {clave});
    vista->pfoCnsCtas->Refresca();
    Captura(ledvora::opcModificar, QStringLiteral("1000-001-09"), [&](FrmCaptCuentas& d) {
        inst->Cnn().Ejecuta(QStringLiteral("DELETE FROM %1 WHERE NumCta = ?")
                                .arg(pruebas::InstalacionPrueba::Tabla(utilvex::CTA_DAT, pruebas::kAbril)),
                            {clave});
        Caja(d, "txtDescripcion")->setText(QStringLiteral("Caja chica"));
        pruebas::Pulsa(d, "btnAceptar");
    });
    EXPECT_TRUE(
        Vistos().contains(QStringLiteral("1011: La cuenta ya no existe en el período, no puede ser modificada")));
    EXPECT_NE(Panel1(), QStringLiteral("!Períodos actualizados con exito¡"));
    EXPECT_NE(Panel1(), QStringLiteral("!Período actualizado¡"));
    EXPECT_EQ(ValorCuenta(QStringLiteral("1000-001-09"), QStringLiteral("Descripcion"), 5).toString().trimmed(),
              QStringLiteral("Fondo fijo"));
}

TEST_F(CaptCuentas, BloqueosDeModificar) {
    inst->AgregaCuenta(
        {QStringLiteral("6000"), QStringLiteral("Sin hijas"), QStringLiteral("R"), QStringLiteral("D"), false});
    inst->Cnn().Ejecuta(QStringLiteral("UPDATE %1 SET PreAnual = ? WHERE NumCta = ?")
                            .arg(pruebas::InstalacionPrueba::Tabla(utilvex::CTA_DAT, kAbril)),
                        {1200.0, pruebas::ClaveCuenta(QStringLiteral("5000-001-01"))});
    ASSERT_NE(Abre(), nullptr);
    struct Caso {
        const char* cuenta;
        bool claseLibre;
        bool presupuestoLibre;
    };
    for (const Caso c :
         {Caso{"1000-000-00", false, true}, Caso{"1000-001-00", false, true}, Caso{"1000-001-01", false, true},
          Caso{"5000-001-01", false, false}, Caso{"6000-000-00", true, true}}) {
        SCOPED_TRACE(c.cuenta);
        Captura(ledvora::opcModificar, QString::fromLatin1(c.cuenta), [&](FrmCaptCuentas& d) {
            EXPECT_EQ(Lista(d, "cmbClasificacion")->isEnabled(), c.claseLibre);
            EXPECT_EQ(Opcion(d, "optDeudora")->isEnabled(), c.claseLibre);
            EXPECT_EQ(Opcion(d, "optAcreedora")->isEnabled(), c.claseLibre);
            EXPECT_EQ(Caja(d, "txtPreAnual")->isEnabled(), c.presupuestoLibre);
        });
    }
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(u'|').toStdString();
    // An account with children cannot become a detail account.
    Captura(ledvora::opcModificar, QStringLiteral("1000-001-00"), [&](FrmCaptCuentas& d) {
        Opcion(d, "optDetalle")->click();
        EXPECT_EQ(Vistos(), QStringList{"La cuenta tiene hijas no puede ser de detalle"});
        EXPECT_TRUE(Opcion(d, "optAcumulativa")->isChecked());
        EXPECT_FALSE(d.pfoCtaAct->Detalle());
    });
    // A level-1 account without children changes classification and nature.
    Captura(ledvora::opcModificar, QStringLiteral("6000-000-00"), [&](FrmCaptCuentas& d) {
        QComboBox* clase = Lista(d, "cmbClasificacion");
        EXPECT_EQ(clase->currentText(), "Resultado");
        clase->setFocus(Qt::TabFocusReason);
        clase->setCurrentIndex(1);  // Pasivo, left without a choice: taken when leaving
        Opcion(d, "optAcreedora")->click();
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(ValorCuenta(QStringLiteral("6000"), QStringLiteral("Tipo")).toString(), "P");
    EXPECT_EQ(ValorCuenta(QStringLiteral("6000"), QStringLiteral("Naturaleza")).toString(), "A");
}

// ---- Delete and Cancelar

TEST_F(CaptCuentas, EliminarConCancelarSiYNo) {
    pruebas::PolizaPrueba pol;
    pol.fecha = QDate(pruebas::kAnio, kAbril, 5);
    pol.partidas = {{QStringLiteral("1000-001-01"), 0, 100.0, 0.0}, {QStringLiteral("2000-001-01"), 0, 0.0, 100.0}};
    inst->Contabiliza(pol);
    ASSERT_NE(Abre(), nullptr);
    // Cancel changes nothing and keeps the dialog.
    Captura(ledvora::opcEliminar, QStringLiteral("3000-001-01"), [&](FrmCaptCuentas& d) {
        EXPECT_FALSE(Caja(d, "txtDescripcion")->isEnabled());
        EXPECT_FALSE(Casilla(d, "chkDepartamental")->isEnabled());
        guion.Responde(QMessageBox::Cancel);
        pruebas::Pulsa(d, "btnAceptar");
        ASSERT_EQ(guion.Mensajes().size(), 1);
        EXPECT_EQ(guion.Mensajes()[0].texto, "¿Desea eliminar la cuenta de manera permanente?");
        EXPECT_EQ(guion.Mensajes()[0].icono, QMessageBox::Question);
        EXPECT_EQ(guion.Mensajes()[0].botones, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_TRUE(d.isVisible());
        guion.Limpia();
    });
    EXPECT_EQ(ValorCuenta(QStringLiteral("3000-001-01"), QStringLiteral("Estatus")).toInt(), 1);
    // Yes on a balance: 1005 in the view's box, the dialog stays.
    Captura(ledvora::opcEliminar, QStringLiteral("1000-001-01"), [&](FrmCaptCuentas& d) {
        guion.Responde(QMessageBox::Yes);
        pruebas::Pulsa(d, "btnAceptar");
        ASSERT_EQ(guion.Mensajes().size(), 2);
        EXPECT_TRUE(guion.Mensajes()[1].texto.startsWith(QStringLiteral("1005: ")));
        EXPECT_EQ(guion.Mensajes()[1].titulo, FrmCnsCuentas::kTituloError);
        EXPECT_TRUE(d.isVisible());
        guion.Limpia();
    });
    EXPECT_TRUE(ValorCuenta(QStringLiteral("1000-001-01"), QStringLiteral("NumCta")).isValid());
    // No: the notice, then the account is marked inactive and leaves the list.
    Captura(ledvora::opcEliminar, QStringLiteral("3000-001-01"), [&](FrmCaptCuentas& d) {
        guion.Responde(QMessageBox::No);
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(guion.Mensajes().size(), 2) << guion.TextosMensajes().join(u'|').toStdString();
    EXPECT_EQ(guion.Mensajes()[1].texto, "La cuenta se eliminará logicamente de la tabla");
    EXPECT_EQ(guion.Mensajes()[1].icono, QMessageBox::Information);
    EXPECT_EQ(guion.Mensajes()[1].titulo, kTitulo);
    EXPECT_EQ(ValorCuenta(QStringLiteral("3000-001-01"), QStringLiteral("Estatus")).toInt(), 0);
    EXPECT_LT(Fila(*vista, QStringLiteral("3000-001-01")), 0);
}

TEST_F(CaptCuentas, CancelarNoGuardaNada) {
    ASSERT_NE(Abre(), nullptr);
    Captura(ledvora::opcModificar, QStringLiteral("1000-001-03"), [&](FrmCaptCuentas& d) {
        Teclea(Caja(d, "txtDescripcion"), QStringLiteral("Cambiada"));
        MarcaDepto(d, QStringLiteral("Producción"), true);
        Pasa(Caja(d, "txtPreAnual"));
        pruebas::Pulsa(d, "btnCancelar");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(ValorCuenta(QStringLiteral("1000-001-03"), QStringLiteral("Descripcion")).toString().trimmed(),
              "Clientes");
    EXPECT_EQ(DeptosCuenta(QStringLiteral("1000-001-03")), (QList<int>{1, 2}));
    EXPECT_TRUE(ledvora::VentanaPrincipal()->Panel(1)->text().isEmpty());
}

// ---- Proposal of the next account

TEST_F(CaptCuentas, PropuestaDeLaSiguienteCuenta) {
    pruebas::FijaSwitchEmpresa(*inst, QStringLiteral("SugSigNumCta"), true);
    inst->AgregaCuenta({QStringLiteral("6000"), QStringLiteral("De detalle")});
    ASSERT_NE(Abre(), nullptr);
    // Under an accumulative account of level 2: its next child, a detail account.
    Captura(ledvora::opcAgregar, QStringLiteral("1000-001-00"), [&](FrmCaptCuentas& d) {
        EXPECT_EQ(Caja(d, "txtNumCta")->text(), "1000-001-04");
        EXPECT_TRUE(Opcion(d, "optDetalle")->isChecked());
    });
    // A level-1 detail account: an empty number.
    Captura(ledvora::opcAgregar, QStringLiteral("6000-000-00"), [&](FrmCaptCuentas& d) {
        EXPECT_EQ(Caja(d, "txtNumCta")->text(), "--");
        EXPECT_TRUE(d.pfoCtaAct->Numero().isEmpty());
    });
    // From a departmental detail account its departments come checked; a level-1
    // number typed over it shows the defaults and stores no department.
    Captura(ledvora::opcAgregar, QStringLiteral("1000-001-03"), [&](FrmCaptCuentas& d) {
        EXPECT_EQ(Caja(d, "txtNumCta")->text(), "1000-001-04");
        EXPECT_TRUE(Casilla(d, "chkDepartamental")->isChecked());
        EXPECT_EQ(Marcados(d), (QStringList{"Ventas", "Administración"}));
        EXPECT_EQ(Ids(d.pfoCtaAct->Departamentos()), (QList<int>{1, 2}));
        Teclea(Caja(d, "txtNumCta"), QStringLiteral("7000"));
        pruebas::Pulsa(d, "btnAceptar");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(u'|').toStdString();
    EXPECT_EQ(ValorCuenta(QStringLiteral("7000"), QStringLiteral("Deptal")).toInt(), 0);
    EXPECT_TRUE(DeptosCuenta(QStringLiteral("7000")).isEmpty());
}

}  // namespace
