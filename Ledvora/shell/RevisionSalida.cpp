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

bool RevisionSalida::Pendiente() {
    QWidget* foco = QApplication::focusWidget();
    for (Vigilado& v : vigilados_)
        if (v.control && v.control == foco && v.control->isEnabled()) return Revisa(v);
    return true;
}

bool RevisionSalida::Revisa(Vigilado& v) {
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
        if (!Revisa(v)) {
            // Back once the move that left it is over.
            QPointer<QWidget> control = v.control;
            QTimer::singleShot(0, control, [this, control] {
                if (!control || !control->isEnabled()) return;
                volviendo_ = true;
                control->setFocus(Qt::OtherFocusReason);
                volviendo_ = false;
            });
        }
        break;
    }
    return false;
}

}  // namespace ledvora
