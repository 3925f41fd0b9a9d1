/*
 * Runs the check registered for a control when the focus leaves it, from an event filter that
 * Vigila installs. The filter and Pendiente search the same list of watched controls, and both go
 * through Revisa, which keeps checks from nesting. A leave onto an exempt control is only noted in
 * dejado_, and the next Pendiente call takes it up.
 */
#include "shell/RevisionSalida.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>

namespace ledvora {

RevisionSalida::RevisionSalida(QObject* padre) : QObject(padre) {}

RevisionSalida::~RevisionSalida() = default;

void RevisionSalida::Vigila(QWidget* control, Revision revision) {
    control->installEventFilter(this);
    vigilados_.push_back({control, std::move(revision)});
}

void RevisionSalida::Exenta(QWidget* control) { exentos_.push_back(control); }

bool RevisionSalida::Pendiente() {
    QWidget* foco = QApplication::focusWidget();
    // The window is not the active one (or none is): its own focus child counts.
    if (!vigilados_.empty() && vigilados_.front().control) {
        QWidget* ventana = vigilados_.front().control->window();
        if (!foco || foco->window() != ventana) foco = ventana->focusWidget();
    }
    QWidget* dejado = dejado_;
    // Cleared before any check runs, so a noted leave serves one Pendiente call at most, even when
    // that call ends up checking the focused control instead.
    dejado_ = nullptr;
    for (Vigilado& v : vigilados_)
        if (v.control && v.control == foco && v.control->isEnabled()) return Revisa(v);
    for (Vigilado& v : vigilados_) {
        if (!v.control || v.control != dejado || !v.control->isEnabled()) continue;
        const bool bien = Revisa(v);
        if (!bien) v.control->setFocus(Qt::OtherFocusReason);
        return bien;
    }
    return true;
}

bool RevisionSalida::Revisa(Vigilado& v) {
    // A nested request counts as passed, so a focus-out raised while a check runs neither repeats
    // the check nor queues a return of the focus.
    if (revisando_) return true;
    revisando_ = true;
    const bool bien = v.revision();
    revisando_ = false;
    return bien;
}

bool RevisionSalida::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::FocusOut) return QObject::eventFilter(objeto, evento);
    const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
    if (volviendo_ || razon == Qt::PopupFocusReason || razon == Qt::ActiveWindowFocusReason) return false;
    for (Vigilado& v : vigilados_) {
        if (v.control != objeto || !v.control->isEnabled()) continue;
        // The focus may be leaving the window altogether (a dialog closing, a box opening).
        QWidget* nuevo = QApplication::focusWidget();
        if (nuevo && nuevo->window() != v.control->window()) return false;
        dejado_ = nullptr;
        for (const QPointer<QWidget>& e : exentos_)
            if (e && nuevo && (e == nuevo || e->isAncestorOf(nuevo))) dejado_ = v.control;
        if (dejado_) break;
        if (!Revisa(v)) {
            // Back once the move that left it is over.
            QPointer<QWidget> control = v.control;
            // The control is both the timer's context and a QPointer, so nothing is touched if it
            // is destroyed before the event loop turns.
            QTimer::singleShot(0, control, [this, control] {
                if (!control || !control->isEnabled()) return;
                volviendo_ = true;
                control->setFocus(Qt::OtherFocusReason);
                volviendo_ = false;
            });
        }
        break;
    }
    // False even after a refusal: the control must still receive its focus-out event.
    return false;
}

}  // namespace ledvora
