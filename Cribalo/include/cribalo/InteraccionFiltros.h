#pragma once
// The one way the filter administrator's window runs modally and shows a message.
// The component sees neither the program's shell nor Utilvex, so the program
// replaces this with its own message function and modal runner (ledvora::MsgBox
// and ledvora::CorreModal), and the screen tests reach the window through them.
#include <QMessageBox>
#include <QString>

class QDialog;

namespace cribalo {

class InteraccionFiltros {
public:
    virtual ~InteraccionFiltros() = default;
    // Runs the dialog modally (QDialog::exec by default) and answers its result.
    virtual int Modal(QDialog& dialogo);
    // Shows a message box with an OK button.
    virtual void Mensaje(const QString& texto, const QString& titulo, QMessageBox::Icon icono);
};

// Installs the object the window uses (nullptr: the default one).
void FijaInteraccionFiltros(InteraccionFiltros* interaccion);
InteraccionFiltros& InteraccionFiltrosActual();

}  // namespace cribalo
