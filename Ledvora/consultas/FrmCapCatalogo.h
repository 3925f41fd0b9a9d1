#pragma once
// What the three catalog capture dialogs share (journal-entry types, departments,
// currencies): a fixed, modal dialog centred on its owner, loaded on its first
// showing in the mode pfintOpcion that its opener set, with "&Aceptar" (the
// write), "&Cancelar" (closes, writes nothing) and "A&yuda" (no action).
//
// Aceptar's end: a write that answered True has the list object query again and
// closes the dialog; False shows the dialog's failure text (OK, critical icon,
// its title) and leaves it open with the user's input (the list object has
// already shown its own error through the list window). An error raised inside
// a handler is shown "<number>: <text>" and never reaches the event loop.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

#include "shell/OpcCaptura.h"

class QPushButton;
class QShowEvent;

namespace ledvora {

class FrmCapCatalogo : public QDialog {
    Q_OBJECT

public:
    ~FrmCapCatalogo() override;

    // Capture mode (EnumOpcCaptura), set before the dialog is shown.
    std::int16_t pfintOpcion = opcAgregar;

protected:
    explicit FrmCapCatalogo(QWidget* padre);

    // Once the form is set up: fixed size, the buttons' steps.
    void ArmaBotones(QPushButton* aceptar, QPushButton* cancelar);
    // The load of the dialog, on its first showing.
    virtual void IniciaCaptura() = 0;
    // Aceptar's work: the dialog's checks, the write, then Termina.
    virtual void Aceptar() = 0;
    // Aceptar's end (see above).
    void Termina(bool resultado, const std::function<void()>& refresca, const QString& texto, const QString& titulo);
    // A fixed-width text as a box shows it: without the blanks that pad it.
    static QString SinRelleno(QString texto);
    // Runs a handler; an ErrorLdv raised inside is shown.
    void Protegido(const std::function<void()>& trabajo);

    void showEvent(QShowEvent* evento) override;

private:
    bool cargado_ = false;
};

}  // namespace ledvora
