#pragma once
// The harness of the screen tests: message boxes and modal dialogs answered by
// script (and written down), the run state and the components reset before
// every test, a fixed clock, and a prepared installation (global database,
// administrator key, company databases) made through the real components.
#include <gtest/gtest.h>
#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <deque>
#include <functional>

#include "InstalacionPrueba.h"
#include "shell/Interaccion.h"

class QLineEdit;
class QWidget;

namespace ledvora {
class FrmMainTovalix;
class RejillaQt;
}  // namespace ledvora

namespace pruebas {

struct MensajeVisto {
    QString texto;
    QString titulo;
    QMessageBox::Icon icono;
    QMessageBox::StandardButtons botones;
};

// Installed for its lifetime as the program's message function and modal-dialog
// runner; the components' message sink reaches it too.
class Guion : public ledvora::Interaccion {
public:
    Guion();
    ~Guion() override;

    // Answers of the next message boxes, in order. With none left, a box is
    // answered with its first button (Ok, Yes).
    void Responde(QMessageBox::StandardButton respuesta) { respuestas_.push_back(respuesta); }

    // What the next modal dialog named `nombre` meets: the handler works on the
    // dialog (shown, not run) as a user would; the dialog's result is the answer.
    // A dialog still open when its handler returns is closed by its close box;
    // one with no handler left is closed by its close box at once.
    void AlAbrir(const QString& nombre, std::function<void(QDialog&)> manejador);

    const QList<MensajeVisto>& Mensajes() const { return mensajes_; }
    QStringList TextosMensajes() const;
    // Object names of the modal dialogs run, in order.
    const QStringList& Dialogos() const { return dialogos_; }
    void Limpia();

    QMessageBox::StandardButton Mensaje(const QString& texto, const QString& titulo, QMessageBox::Icon icono,
                                        QMessageBox::StandardButtons botones) override;
    int Modal(QDialog& dialogo) override;

private:
    std::deque<QMessageBox::StandardButton> respuestas_;
    QHash<QString, std::deque<std::function<void(QDialog&)>>> manejadores_;
    QList<MensajeVisto> mensajes_;
    QStringList dialogos_;
};

// The moment every screen test runs at.
QDateTime MomentoFijo();  // 15 January 2027, 10:00

// Resets the program's run state and the shared state of the components, as a
// fresh process would have them (done before and after every test).
void ReiniciaTodo();

// A prepared installation, made through the real components and then forgotten
// by them (the next start finds it as a later run would): the global database
// with company 1 (database created) and the companies of `otras` (name,
// database name; their databases created when `conBase` is true), and the
// administrator key kClaveAdmin of InstalacionPrueba.h.
struct EmpresaPrueba {
    QString nombre;
    QString nomBaseDatos;
    bool conBase = true;
};
void PreparaInstalacion(const QList<EmpresaPrueba>& otras = {});
// Empties this test's settings and data folders and the test server (a case of a
// table starts afresh), the settings naming the installation's server again.
void VaciaCarpetas();
// Adds a user to a company's users table (its key stored as a hash).
void AgregaUsuario(std::int16_t empresa, const QString& clave, const QString& nombre, const QString& perfil);

// Runs the program's start with a login handler: answers whether a window was left open.
bool ArrancaConAcceso(Guion& guion, const QString& clave, int fila = 0);

// ---- On the test installation (InstalacionPrueba.h), for the account, journal-entry,
// ledger and catalog screens.
// Sets a switch (a bit column of Empresasm: "PerAjuste", "SugSigNumCta", ...) of the
// installation's company before the login reads it.
void FijaSwitchEmpresa(InstalacionPrueba& inst, const QString& columna, bool valor);
// Logs into the installation's company with the key `clave` (the administrator's by
// default) and month `mes` of kAnio (13: its adjustment period) as the current
// period; answers the main window, active, with the messages so far forgotten
// (nullptr when no window was left open).
ledvora::FrmMainTovalix* EntraEnInstalacion(Guion& guion, int mes, const QString& clave = kClaveAdmin);

// Processes events until `condicion` holds or the time runs out.
bool Espera(const std::function<bool()>& condicion, int milisegundos = 2000);

// The child of `ventana` named `nombre`; a missing one fails the test (nullptr).
template <class T>
T* Hijo(QWidget& ventana, const char* nombre) {
    T* hijo = ventana.findChild<T*>(QString::fromUtf8(nombre));
    EXPECT_NE(hijo, nullptr) << nombre;
    return hijo;
}
// The text box of `ventana` named `nombre`.
QLineEdit* Caja(QWidget& ventana, const char* nombre);
// A click on the push button of `ventana` named `boton`.
void Pulsa(QWidget& ventana, const char* boton);
// A double click on a cell of a grid as a user makes it: a click, then the second one.
void DobleClic(ledvora::RejillaQt* grid, int fila, int columna);

// A test of the screens: fixed clock and a fresh run state, a Guion installed, the
// settings file naming the installation's server (kServidor).
class PruebaPantallas : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    Guion guion;
};

}  // namespace pruebas
