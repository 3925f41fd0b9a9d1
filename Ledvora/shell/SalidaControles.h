#pragma once
// The checks a dialog runs when the user leaves one of its controls (an account
// box, a date picker): the check answers false to refuse, and the focus goes back
// to the control. Qt lets the next click happen even after a refusal, so the
// dialog's Aceptar first asks CompruebaEnfocado, which runs the check of the
// control holding the focus (or, when the click already took the focus, of the
// control whose last check refused) and answers false on a refusal.
//
// A focus lost to a message box, a pop-up or another window is not a leave, and
// a check never starts while another is running (its message box takes the focus).
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace ledvora {

class SalidaControles : public QObject {
    Q_OBJECT

public:
    // The checks of the controls of `ventana` (which owns this object).
    explicit SalidaControles(QWidget* ventana);

    void Vigila(QWidget* control, std::function<bool()> comprueba);
    bool CompruebaEnfocado();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool Comprueba(QWidget* control);

    QWidget* ventana_;
    QHash<QWidget*, std::function<bool()>> comprobaciones_;
    QPointer<QWidget> rehusado_;
    bool comprobando_ = false;
};

}  // namespace ledvora
