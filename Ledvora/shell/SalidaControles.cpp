/*
 * Checks a control as it loses the focus and keeps the last refusal in rehusado_, so that
 * CompruebaEnfocado can repeat that check once the focus has moved on. Both routes meet in
 * Comprueba, which prevents nesting and queues the return of the focus.
 */
#include "shell/SalidaControles.h"

#include <QFocusEvent>
#include <QTimer>
#include <QWidget>

namespace ledvora {

SalidaControles::SalidaControles(QWidget* ventana) : QObject(ventana), ventana_(ventana) {}

void SalidaControles::Vigila(QWidget* control, std::function<bool()> comprueba) {
    // Watching a control a second time replaces its check, since the map holds one per control.
    comprobaciones_.insert(control, std::move(comprueba));
    control->installEventFilter(this);
}

bool SalidaControles::CompruebaEnfocado() {
    // The window's own focus child: the window need not be the active one.
    QWidget* enfocado = ventana_->focusWidget();
    if (enfocado && comprobaciones_.contains(enfocado)) return Comprueba(enfocado);
    if (rehusado_) return Comprueba(rehusado_);
    return true;
}

bool SalidaControles::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        auto* control = static_cast<QWidget*>(objeto);
        const bool salida = razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason;
        if (salida && control->isEnabled()) Comprueba(control);
    }
    return QObject::eventFilter(objeto, evento);
}

bool SalidaControles::Comprueba(QWidget* control) {
    // A request made during a check is answered as a refusal, but it leaves rehusado_ and the
    // focus as they are.
    if (comprobando_) return false;
    comprobando_ = true;
    const bool bien = comprobaciones_.value(control)();
    comprobando_ = false;
    if (bien) {
        // Another control's pass leaves the pending refusal standing.
        if (rehusado_ == control) rehusado_ = nullptr;
        return true;
    }
    rehusado_ = control;
    // Queued: the focus may be on its way to another control right now.
    QTimer::singleShot(0, control, [control] { control->setFocus(Qt::OtherFocusReason); });
    return false;
}

}  // namespace ledvora
