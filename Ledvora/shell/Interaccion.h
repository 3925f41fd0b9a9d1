#pragma once
// Every message box and every modal dialog of the program goes through one
// object, so that the screen tests can answer them by script. The program uses
// the default object (real message boxes, QDialog::exec); a test installs its own.
#include <QDialog>
#include <QMessageBox>
#include <QString>

namespace ledvora {

class Interaccion {
public:
    virtual ~Interaccion() = default;
    // Shows a message box and answers the button pressed.
    virtual QMessageBox::StandardButton Mensaje(const QString& texto, const QString& titulo, QMessageBox::Icon icono,
                                                QMessageBox::StandardButtons botones);
    // Runs a dialog modally and answers its result (QDialog::Accepted or Rejected).
    virtual int Modal(QDialog& dialogo);
};

// Installs the object that answers messages and modal dialogs (nullptr: the default).
void FijaInteraccion(Interaccion* interaccion);
Interaccion& InteraccionActual();

// The one message function of the program: text, title, icon and buttons.
QMessageBox::StandardButton MsgBox(const QString& texto, const QString& titulo = QString(),
                                   QMessageBox::Icon icono = QMessageBox::NoIcon,
                                   QMessageBox::StandardButtons botones = QMessageBox::Ok);
// The one way to run a modal dialog.
int CorreModal(QDialog& dialogo);

// Makes a dialog fixed in size, with a title and a close box but no minimise or
// maximise buttons.
void HazDialogoFijo(QDialog& dialogo);

// Places a dialog over the centre of its owner, or of the screen when it has none.
void CentraDialogo(QDialog& dialogo);

// Connects the message sink of the components (utilvex::MuestraMensaje) to MsgBox,
// and the filter administrator's window to MsgBox and CorreModal.
void ConectaReceptorMensajes();

}  // namespace ledvora
