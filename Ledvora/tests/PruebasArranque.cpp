// The program's start, the first-start key dialog and the login dialog.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ArnesPantallas.h"
#include "EntornoPruebas.h"
#include "shell/FrmDialAcceso.h"
#include "shell/FrmMainTovalix.h"
#include "shell/ModTovaLib.h"
#include "shell/RegistroVentanas.h"
#include "shell/RejillaQt.h"
#include "umbrava/ClavesAcceso.h"
#include "umbrava/ClsVigilante.h"
#include "umbrava/Conexiones.h"

namespace {

using pruebas::Guion;
using pruebas::kClaveAdmin;

// Runs the start routine Main() against a scratch set of databases and checks what the user is
// asked, what is stored and whether a main window results. Since Main() does not return while a
// dialog is up, each test first hands the script object guion a handler per dialog name; the
// handler fills boxes and presses buttons when that dialog opens. After Main() returns, the test
// reads back the dialogs and messages guion recorded, the database list and the settings file. The
// last test builds the login dialog itself instead.
QStringList Bases() { return pruebas::BasesDeDatos(pruebas::kServidor); }

using pruebas::Hijo;
using pruebas::Pulsa;

void Teclea(QDialog& d, const char* caja, const QString& texto) { Hijo<QLineEdit>(d, caja)->setText(texto); }

// The change-of-period dialog comes with its own screen; until then a stand-in
// shows that the main window asks for it.
class ConDialogoPeriodo : public pruebas::PruebaPantallas {
protected:
    void SetUp() override {
        PruebaPantallas::SetUp();
        previo_ = ledvora::RegistroVentanas::Dialogo(QStringLiteral("FrmCambPer"));
        ledvora::RegistroVentanas::RegistraDialogo(QStringLiteral("FrmCambPer"), [] { return new QDialog; });
    }
    void TearDown() override {
        if (previo_)
            ledvora::RegistroVentanas::RegistraDialogo(QStringLiteral("FrmCambPer"), previo_);
        else
            ledvora::RegistroVentanas::QuitaDialogo(QStringLiteral("FrmCambPer"));
        PruebaPantallas::TearDown();
    }
    bool PidioPeriodo() { return guion.Dialogos().contains(QStringLiteral("FrmCambPer")); }

private:
    ledvora::RegistroVentanas::FabricaDialogo previo_;
};

using Arranque = ConDialogoPeriodo;

TEST_F(Arranque, PrimerArranqueCreaLaBaseGlobalPideLaClaveYAdmiteAlAdministrador) {
    // Starts at -1 so that a login dialog that never opened cannot pass for one that listed a
    // number of companies.
    int filasListadas = -1;
    guion.AlAbrir(QStringLiteral("FrmClaveAdmin"), [](QDialog& d) {
        // The global database exists before the key is asked for.
        EXPECT_TRUE(Bases().contains(QStringLiteral("BDGlobalLdv")));
        // The two boxes differ in case and outer blanks yet must be accepted, so the key is
        // trimmed and upper-cased before the comparison.
        Teclea(d, "txtClave", QStringLiteral(" qz7xk9 "));
        Teclea(d, "txtConfirma", QStringLiteral("QZ7XK9"));
        Pulsa(d, "btnAceptar");
    });
    guion.AlAbrir(QStringLiteral("FrmDialAcceso"), [&](QDialog& d) {
        auto* rejilla = Hijo<ledvora::RejillaQt>(d, "dgEmpresas");
        filasListadas = rejilla->NumFilas();
        EXPECT_EQ(rejilla->FilaActual(), 0);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Acceso"));
        Teclea(d, "txtClave", QStringLiteral("qz7xk9"));
        Pulsa(d, "btnAceptar");
    });

    ASSERT_TRUE(ledvora::Main());
    // Only the first two dialogs are compared, in order, since the change-of-period dialog may
    // already have been recorded after them.
    EXPECT_EQ(guion.Dialogos().mid(0, 2), (QStringList{"FrmClaveAdmin", "FrmDialAcceso"}));
    EXPECT_EQ(filasListadas, 1);
    EXPECT_TRUE(guion.Mensajes().isEmpty()) << guion.TextosMensajes().join(" | ").toStdString();
    // The key is kept only as its hash, and the company's database was created.
    EXPECT_TRUE(umbrava::EsClaveAdmin(kClaveAdmin));
    EXPECT_FALSE(pruebas::LeeArchivoConfig(QStringLiteral("Ledvora.ini")).contains(kClaveAdmin));
    // Two databases: the global one and that of the single company listed.
    EXPECT_EQ(Bases().size(), 2);

    ledvora::FrmMainTovalix* principal = ledvora::VentanaPrincipal();
    ASSERT_NE(principal, nullptr);
    EXPECT_TRUE(principal->isVisible());
    EXPECT_TRUE(principal->windowTitle().startsWith(QStringLiteral("Quorad Ver. 1.0 ")));
    EXPECT_EQ(principal->Panel(2)->text(), QStringLiteral("Usuario actual: Usuario"));
    EXPECT_EQ(principal->Panel(3)->text(), QStringLiteral("Período actual: enero2027"));
    // At its first activation it asks for the change-of-period dialog (answered by its close box).
    EXPECT_TRUE(pruebas::Espera([&] { return PidioPeriodo(); }));
}

TEST_F(Arranque, UnaInstalacionConClaveNoLaVuelveAPedir) {
    pruebas::PreparaInstalacion();
    ASSERT_TRUE(pruebas::ArrancaConAcceso(guion, kClaveAdmin));
    EXPECT_FALSE(guion.Dialogos().contains(QStringLiteral("FrmClaveAdmin")));
}

// Both boxes first hold six characters and differ, which gives the mismatch message. The
// confirmation is not typed again, so the blank key and the seven-character key differ from it
// too, yet both get the length message: length is checked before the match.
TEST_F(Arranque, LaClaveDelAdministradorSeRevisaYCancelarTerminaLaCorrida) {
    guion.AlAbrir(QStringLiteral("FrmClaveAdmin"), [&](QDialog& d) {
        Teclea(d, "txtClave", QStringLiteral("ABC123"));
        Teclea(d, "txtConfirma", QStringLiteral("ABC124"));
        Pulsa(d, "btnAceptar");
        Teclea(d, "txtClave", QStringLiteral("   "));
        Pulsa(d, "btnAceptar");
        Teclea(d, "txtClave", QStringLiteral("ABCDEFG"));
        Pulsa(d, "btnAceptar");
        // Three refusals leave the dialog open, so the run ends only through the cancel button
        // below.
        EXPECT_TRUE(d.isVisible());
        Pulsa(d, "btnCancelar");
    });
    EXPECT_FALSE(ledvora::Main());
    EXPECT_EQ(guion.TextosMensajes(),
              (QStringList{"Las claves no coinciden", umbrava::kTextoLongitudClave, umbrava::kTextoLongitudClave}));
    for (const auto& m : guion.Mensajes()) EXPECT_EQ(m.titulo, QStringLiteral("Clave del administrador"));
    EXPECT_EQ(guion.Dialogos(), QStringList{"FrmClaveAdmin"});
    // Neither the refused attempts nor the cancellation may leave a key behind; otherwise the next
    // start would skip this dialog.
    EXPECT_FALSE(umbrava::ExisteClaveAdmin());
    EXPECT_EQ(ledvora::VentanaPrincipal(), nullptr);
}

TEST_F(Arranque, CancelarElAccesoTerminaLaCorridaSinVentanaPrincipal) {
    pruebas::PreparaInstalacion();
    guion.AlAbrir(QStringLiteral("FrmDialAcceso"), [](QDialog& d) { Pulsa(d, "btnCancelar"); });
    EXPECT_FALSE(ledvora::Main());
    EXPECT_EQ(ledvora::VentanaPrincipal(), nullptr);
    EXPECT_FALSE(PidioPeriodo());
}

TEST_F(Arranque, SinBaseGlobalPosibleElArranqueLoDiceYTermina) {
    // Nowhere to keep databases: the global database cannot be created.
    pruebas::SinLugarParaBases();
    EXPECT_FALSE(ledvora::Main());
    // Stops here on an empty list, because last() needs at least one element. Only the last
    // message is examined, so earlier ones from the failed creation are allowed.
    ASSERT_FALSE(guion.Mensajes().isEmpty());
    const pruebas::MensajeVisto& ultimo = guion.Mensajes().last();
    EXPECT_EQ(ultimo.texto, QStringLiteral("Error al intentar crear la base de datos global"));
    EXPECT_EQ(ultimo.icono, QMessageBox::NoIcon);
    EXPECT_EQ(ultimo.botones, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The failure comes before the key dialog, so nothing is asked of the user.
    EXPECT_TRUE(guion.Dialogos().isEmpty());
}

TEST_F(Arranque, UnaClaveEquivocadaSeRechazaYConservaFilaClaveYFoco) {
    pruebas::PreparaInstalacion({{QStringLiteral("Contadores O'Brien"), QStringLiteral("OBrien")}});
    // The settings text is taken before the attempts, to be compared whole at the end.
    const QString ajustes = pruebas::LeeArchivoConfig(QStringLiteral("Ledvora.ini"));
    guion.AlAbrir(QStringLiteral("FrmDialAcceso"), [&](QDialog& d) {
        auto* rejilla = Hijo<ledvora::RejillaQt>(d, "dgEmpresas");
        auto* clave = Hijo<QLineEdit>(d, "txtClave");
        ASSERT_EQ(rejilla->NumFilas(), 2);
        rejilla->setFilaActual(1);
        // Repeating the attempt shows that refusals neither close the dialog nor reset it: row,
        // typed key and focus must be the same after the third as after the first.
        for (int intento = 0; intento < 3; ++intento) {
            clave->setText(QStringLiteral("XX1234"));
            Pulsa(d, "btnAceptar");
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(rejilla->FilaActual(), 1);
            EXPECT_EQ(rejilla->currentIndex().row(), 1);
            EXPECT_EQ(clave->text(), QStringLiteral("XX1234"));
            EXPECT_EQ(d.focusWidget(), clave);
        }
        // An empty key is refused before any database work.
        clave->setText(QStringLiteral("  "));
        Pulsa(d, "btnAceptar");
        EXPECT_EQ(d.focusWidget(), clave);
        Pulsa(d, "btnCancelar");
    });
    EXPECT_FALSE(ledvora::Main());
    // Three wrong keys and one blank key give four messages; cancelling adds none.
    ASSERT_EQ(guion.Mensajes().size(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(guion.Mensajes()[i].texto, QStringLiteral("Clave inválida"));
        EXPECT_EQ(guion.Mensajes()[i].titulo, QStringLiteral("Acceso denegado"));
        EXPECT_EQ(guion.Mensajes()[i].icono, QMessageBox::Warning);
    }
    EXPECT_EQ(guion.Mensajes()[3].texto, umbrava::kTextoLongitudClave);
    // Only an admission stores the last company chosen: the settings file is as it was.
    EXPECT_EQ(pruebas::LeeArchivoConfig(QStringLiteral("Ledvora.ini")), ajustes);
}

TEST_F(Arranque, UnaEmpresaSinBaseEsInvalidaConUnaClaveComunYLaCreaElAdministrador) {
    // The false leaves this company listed without a database, so the grid has it on row 1 while
    // the server does not.
    pruebas::PreparaInstalacion({{QStringLiteral("Nueva"), QStringLiteral("Nueva"), false}});
    pruebas::AgregaUsuario(1, QStringLiteral("ANA1"), QStringLiteral("Ana"), QString());
    guion.AlAbrir(QStringLiteral("FrmDialAcceso"), [&](QDialog& d) {
        auto* rejilla = Hijo<ledvora::RejillaQt>(d, "dgEmpresas");
        rejilla->setFilaActual(1);
        Teclea(d, "txtClave", QStringLiteral("ANA1"));
        Pulsa(d, "btnAceptar");
        EXPECT_EQ(rejilla->FilaActual(), 1);
        // Here the company is at fault, not the key, so the focus goes to the grid; a wrong key
        // leaves it in the key box.
        EXPECT_EQ(d.focusWidget(), rejilla);
        EXPECT_FALSE(Bases().contains(QStringLiteral("Nueva")));
        // Same dialog and same row, now with the administrator's key in lower case: this admission
        // creates the missing database.
        Teclea(d, "txtClave", kClaveAdmin.toLower());
        Pulsa(d, "btnAceptar");
    });
    ASSERT_TRUE(ledvora::Main());
    // A single message proves that the second attempt was accepted without complaint.
    EXPECT_EQ(guion.TextosMensajes(), QStringList{"Empresa inválida"});
    EXPECT_EQ(guion.Mensajes().value(0).titulo, QStringLiteral("Acceso denegado"));
    EXPECT_TRUE(Bases().contains(QStringLiteral("Nueva")));
    EXPECT_EQ(ledvora::VentanaPrincipal()->windowTitle(), QStringLiteral("Quorad Ver. 1.0 Nueva"));
}

TEST_F(Arranque, UnaListaQueNoSeLeyoCuentaComoSinEmpresas) {
    pruebas::PreparaInstalacion();
    umbrava::ClsVigilante vigilante;  // the start routine ran; the global database is not opened
    // The constructor reads the company list, so the message is already recorded before show() is
    // called.
    ledvora::FrmDialAcceso acceso;
    EXPECT_EQ(guion.TextosMensajes(), QStringList{"No se establecio la conexion a la base de datos global"});
    auto* rejilla = acceso.findChild<ledvora::RejillaQt*>(QStringLiteral("dgEmpresas"));
    EXPECT_EQ(rejilla->NumFilas(), 0);
    acceso.show();
    acceso.findChild<QLineEdit*>(QStringLiteral("txtClave"))->setText(kClaveAdmin);
    acceso.findChild<QPushButton*>(QStringLiteral("btnAceptar"))->click();
    // value(1) gives an empty text if there is no second message, so the check fails instead of
    // reading past the end.
    EXPECT_EQ(guion.TextosMensajes().value(1), QStringLiteral("No existen empresas registradas"));
    EXPECT_EQ(acceso.focusWidget(), rejilla);
    // Even the right administrator's key admits nobody while the list is empty.
    EXPECT_EQ(ledvora::UsuarioActual(), nullptr);
}

}  // namespace
